/*
 * Implements the test helpers that touch the file system: a uniquely named temporary folder that
 * lives as long as its object, and whole-file binary write and read.
 */
#include "support.h"

#include <fstream>
#include <iterator>
#include <random>

namespace varntest {

TempDir::TempDir() {
    // Two draws from random_device make the folder name unlikely to clash.
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           ("varnholt-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
}

void writeFile(const std::filesystem::path &file, const std::string &bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace varntest
