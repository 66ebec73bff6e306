#include "output.h"

#include <QBuffer>
#include <QImageWriter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace varn2a {

namespace {

namespace fs = std::filesystem;

std::string errnoText(int e) { return std::strerror(e); }

// Every byte of bytes into fd; 0 or the errno of the write that failed (ENOSPC for a write that
// takes nothing).
int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += std::size_t(n);
    }
    return 0;
}

// The path that the chain of symbolic links starting at path ends in (the name a new file takes
// when the last link dangles).
fs::path linkTarget(fs::path path, std::string &error) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;
            error = errnoText(errno);
            return {};
        }
        if (!S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = errnoText(ELOOP);
    return {};
}

// A name for a new file beside target that no one else uses (the open is exclusive anyway).
fs::path temporaryName(const fs::path &target) {
    static std::atomic<unsigned> counter{0};
    const auto now = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char tag[32];
    std::snprintf(tag, sizeof tag, "%x%x%llx", unsigned(::getpid()), counter++, now & 0xffffff);
    // Appended piece by piece: "." + name trips a false warning of GCC 12 at -O3.
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += tag;
    name += ".partial";
    return target.parent_path() / name;
}

// The bytes into a new file beside target, renamed over target once written and on the disk.
// old: what stands at target now (a regular file), or null.
std::string replaceAtomically(const fs::path &target, std::string_view bytes,
                              const struct stat *old) {
    if (target.filename().empty()) return "no file name in " + target.string();
    if (old && ::access(target.c_str(), W_OK) != 0) return errnoText(errno);
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errnoText(errno);
    }
    if (fd < 0) return errnoText(EEXIST);
    const auto fail = [&](int e) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return errnoText(e);
    };
    if (old) {
        // The file keeps its permissions and, where the writer may give it, its owner.
        if (::fchmod(fd, old->st_mode & 07777) != 0) return fail(errno);
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
            // Only root may give a file away; anyone else writes a file of their own.
            if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            }
        }
    }
    if (const int e = writeAll(fd, bytes)) return fail(e);
    if (::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    // The new name on the disk as well; a folder that cannot be synced still holds the file.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

// The bytes written into the device, pipe or socket at path (st: what stat saw there).
std::string writeInto(const fs::path &path, std::string_view bytes, const struct stat &st,
                      const OutputOptions &options) {
    int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (!options.followLinks) flags |= O_NOFOLLOW;
    if (!options.waitForReader) flags |= O_NONBLOCK;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENXIO && S_ISFIFO(st.st_mode)) return "a pipe that no program reads";
        if (errno == ENXIO && S_ISSOCK(st.st_mode)) return "a socket, which cannot be written as a file";
        return errnoText(errno);
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        ::close(fd);
        return "changed while it was being opened";
    }
    if (!options.waitForReader) {
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    }
    const int e = writeAll(fd, bytes);
    const int closed = ::close(fd);
    if (e) return errnoText(e);
    if (closed != 0 && errno != EINTR) return errnoText(errno);
    return {};
}

} // namespace

std::string writeOutput(const fs::path &path, std::string_view bytes, const OutputOptions &options) {
    if (path.empty()) return "no file name";
    struct stat st {};
    const int r = options.followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (r != 0) {
        if (errno != ENOENT) return errnoText(errno);
        // Nothing there yet (or a link to nothing): a new file where the links lead.
        if (!options.followLinks) return replaceAtomically(path, bytes, nullptr);
        std::string error;
        const fs::path target = linkTarget(path, error);
        if (target.empty()) return error;
        return replaceAtomically(target, bytes, nullptr);
    }
    if (S_ISDIR(st.st_mode)) return path.string() + " is a folder, not a file";
    if (S_ISLNK(st.st_mode)) return replaceAtomically(path, bytes, nullptr); // replaced, not followed
    if (S_ISREG(st.st_mode)) {
        if (!options.followLinks) return replaceAtomically(path, bytes, &st);
        std::string error;
        const fs::path target = linkTarget(path, error);
        if (target.empty()) return error;
        return replaceAtomically(target, bytes, &st);
    }
    return writeInto(path, bytes, st, options);
}

std::string encodePng(const QImage &picture, QByteArray &png) {
    png.clear();
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly)) return buffer.errorString().toStdString();
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) return writer.errorString().toStdString();
    return {};
}

} // namespace varn2a
