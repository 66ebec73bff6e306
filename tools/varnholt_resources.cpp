// varnholt-resources pack PLAIN_DIR RESOURCES_DIR | unpack RESOURCES_DIR PLAIN_DIR
// Turns a folder of plain files into a scrambled resource folder and back. Every regular file
// below the source folder is converted; the compass-rose pictures btn*.bmp stay plain.
//
// The tool never writes outside the target folder: the source is walked without following any
// link, and a symbolic link in it (or a pipe, socket or device) is refused before anything is
// written. In the target a symbolic link where a folder or file goes is replaced, never followed.
// Each file is written to a new temporary file beside it and renamed over its name only when
// every byte has been written and the file closed, so a failure leaves no partial file. Every
// failure names its path and ends the run with exit code 1.
#include "store/output.h"
#include "store/resources.h"
#include "store/scramble_mask.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A failure of the run: its text names the path.
struct Failure {
    std::string text;
};

[[noreturn]] void fail(const fs::path &path, const std::string &what) {
    throw Failure{path.string() + ": " + what};
}

std::string errnoText(int e) { return std::strerror(e); }

bool keptPlain(const fs::path &rel) {
    const std::string name = rel.filename().string();
    return rel.parent_path().empty() && name.rfind("btn", 0) == 0 && rel.extension() == ".bmp";
}

// Every regular file below from, by its path relative to from; links and special files refused.
std::vector<fs::path> sourceFiles(const fs::path &from) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(from, fs::directory_options::none, ec);
    if (ec) fail(from, ec.message());
    for (; it != fs::end(it); it.increment(ec)) {
        if (ec) break;
        const fs::path path = it->path();
        const fs::file_status st = it->symlink_status(ec);
        if (ec) fail(path, ec.message());
        if (fs::is_symlink(st)) fail(path, "a symbolic link in the source: refused");
        if (fs::is_directory(st)) continue;
        if (!fs::is_regular_file(st)) fail(path, "not a regular file (a pipe, socket or device)");
        const fs::path rel = path.lexically_relative(from);
        if (rel.empty() || *rel.begin() == "..") fail(path, "outside the source folder");
        files.push_back(rel);
    }
    if (ec) fail(from, ec.message());
    return files;
}

std::string readFile(const fs::path &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) fail(path, "cannot be read: " + errnoText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(path, "not a regular file");
    }
    if (std::uintmax_t(st.st_size) > varn2a::kMaxResourceBytes) {
        ::close(fd);
        fail(path, "larger than 256 MiB, the largest resource");
    }
    std::string bytes(std::size_t(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = n < 0 ? errno : 0;
            ::close(fd);
            fail(path, "read failed after " + std::to_string(done) + " of " +
                           std::to_string(bytes.size()) + " bytes" +
                           (e ? ": " + errnoText(e) : std::string()));
        }
        done += std::size_t(n);
    }
    ::close(fd);
    return bytes;
}

// The folder dir below root exists as a real folder: a symbolic link in its place is removed and
// replaced by a folder, never followed.
void makeFolders(const fs::path &root, const fs::path &relDir) {
    fs::path at = root;
    for (const fs::path &part : relDir) {
        at /= part;
        struct stat st {};
        if (::lstat(at.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            if (!S_ISLNK(st.st_mode)) fail(at, "in the target but not a folder");
            if (::unlink(at.c_str()) != 0) fail(at, "cannot replace the link: " + errnoText(errno));
        } else if (errno != ENOENT) {
            fail(at, errnoText(errno));
        }
        if (::mkdir(at.c_str(), 0777) != 0) fail(at, "cannot create the folder: " + errnoText(errno));
    }
}

// Writes bytes as path through writeOutput (store/output.h): a new file beside it, renamed over
// the name once every byte is on the disk, which replaces a file or a link there without writing
// through the link; a device or pipe at the name itself is written into.
void writeFile(const fs::path &path, const std::string &bytes) {
    varn2a::OutputOptions options;
    options.followLinks = false;
    const std::string error = varn2a::writeOutput(path, bytes, options);
    if (!error.empty()) fail(path, "write failed: " + error);
}

int convert(const fs::path &from, const fs::path &to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        std::cerr << "varnholt-resources: not a folder: " << from.string()
                  << (ec ? ": " + ec.message() : std::string()) << "\n";
        return 2;
    }
    try {
        const std::vector<fs::path> files = sourceFiles(from);
        fs::create_directories(to, ec);
        if (ec) fail(to, "cannot create the folder: " + ec.message());
        for (const fs::path &rel : files) {
            std::string bytes = readFile(from / rel);
            if (!keptPlain(rel)) varn2a::scrambleBytes(bytes);
            makeFolders(to, rel.parent_path());
            writeFile(to / rel, bytes);
        }
        std::cout << files.size() << " files\n";
        return 0;
    } catch (const Failure &f) {
        std::cerr << "varnholt-resources: " << f.text << "\n";
    } catch (const std::exception &e) {
        std::cerr << "varnholt-resources: " << e.what() << "\n";
    }
    return 1;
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
