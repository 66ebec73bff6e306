// varnholt-resources pack PLAIN_DIR RESOURCES_DIR | unpack RESOURCES_DIR PLAIN_DIR
// Turns a folder of plain files into a scrambled resource folder and back. Every regular file
// below the source folder is converted; the compass-rose pictures btn*.bmp stay plain.
#include "store/scramble_mask.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

bool keptPlain(const fs::path &rel) {
    const std::string name = rel.filename().string();
    return rel.parent_path().empty() && name.rfind("btn", 0) == 0 && rel.extension() == ".bmp";
}

int convert(const fs::path &from, const fs::path &to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        std::cerr << "varnholt-resources: not a folder: " << from << "\n";
        return 2;
    }
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path rel = fs::relative(it->path(), from);
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!keptPlain(rel)) varn2a::scrambleBytes(bytes);
        const fs::path out = to / rel;
        fs::create_directories(out.parent_path(), ec);
        std::ofstream o(out, std::ios::binary | std::ios::trunc);
        o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!o) {
            std::cerr << "varnholt-resources: cannot write " << out << "\n";
            return 1;
        }
        ++files;
    }
    if (ec) {
        std::cerr << "varnholt-resources: " << ec.message() << "\n";
        return 1;
    }
    std::cout << files << " files\n";
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 4) {
        const std::string verb = argv[1];
        if (verb == "pack" || verb == "unpack") return convert(argv[2], argv[3]);
    }
    std::cerr << "usage: varnholt-resources pack PLAIN_DIR RESOURCES_DIR\n"
                 "       varnholt-resources unpack RESOURCES_DIR PLAIN_DIR\n";
    return 2;
}
