// Helpers of the tests of the writers: a small full disk (a tmpfs, as root), a private device
// node made in a temporary folder (never the machine's own /dev), and a reader at the other end
// of a named pipe.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace varntest {

// A tmpfs of a few KiB mounted at a new folder, unmounted and removed with the object. ok() is
// false where the test does not run as root or the mount fails; the test then skips.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path at, unsigned kib) : path(std::move(at)) {
        if (::geteuid() != 0) return;
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        const std::string options = "size=" + std::to_string(kib) + "k";
        mounted_ = !ec && ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool ok() const { return mounted_; }

    // Takes every byte that is left with a file of its own.
    void fill() const {
        const int fd = ::open((path / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

    std::filesystem::path path;

private:
    bool mounted_ = false;
};

// A character device node (major, minor) at path; false where the test does not run as root or
// mknod fails (the test then skips). Linux's 1,3 is the null device, 1,5 zero and 1,7 full.
inline bool makeDeviceNode(const std::filesystem::path &path, unsigned major, unsigned minor) {
    return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) == 0;
}

inline bool isCharDevice(const std::filesystem::path &path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

inline bool isFifo(const std::filesystem::path &path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Reads a named pipe on a thread of its own from its construction, so a writer finds a reader at
// once, until the writer closes it (or 60 s pass). take() gives what came through.
class PipeReader {
public:
    explicit PipeReader(const std::filesystem::path &fifo) {
        fd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        thread_ = std::thread([this] {
            // Until a writer has come and gone, poll waits for data; afterwards it sees the hang-up.
            bool seenData = false;
            for (;;) {
                pollfd p{fd_, POLLIN, 0};
                const int r = ::poll(&p, 1, 60000);
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) break;
                char buf[4096];
                const ssize_t n = ::read(fd_, buf, sizeof buf);
                if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                if (n > 0) {
                    seenData = true;
                    bytes_.append(buf, std::size_t(n));
                    continue;
                }
                if (n == 0 && (seenData || (p.revents & POLLHUP))) break;
            }
        });
    }
    ~PipeReader() { take(); }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;

    std::string take() {
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return bytes_;
    }

private:
    int fd_ = -1;
    std::string bytes_;
    std::thread thread_;
};

} // namespace varntest
