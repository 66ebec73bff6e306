// The one writer of the program and its tools: what stands at the path decides between the
// atomic save, writing into a device or pipe, and refusing; every failure comes back in words
// and leaves what was there whole.
#include "store/output.h"
#include "tests/io_support.h"
#include "tests/support.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <cstring>
#include <functional>

namespace fs = std::filesystem;

namespace {

using varn2a::OutputOptions;
using varn2a::writeOutput;
using varntest::readFile;
using varntest::writeFile;

// Whether any name below dir holds ".partial" (the writer's temporary files).
bool temporaryLeft(const fs::path &dir) {
    for (const auto &e : fs::recursive_directory_iterator(dir))
        if (e.path().filename().string().find(".partial") != std::string::npos) return true;
    return false;
}

class OutputTest : public ::testing::Test {
protected:
    // A folder of the case's own with what make puts in it.
    fs::path caseFolder(const char *name, const std::function<void(const fs::path &)> &make) {
        const fs::path d = dir.path / name;
        fs::create_directories(d);
        make(d);
        return d;
    }
    varntest::TempDir dir;
};

// Regular files and links to them: the content replaced whole, the links kept or replaced as
// asked, nothing beyond a link that is not followed touched, no temporary file left.
TEST_F(OutputTest, RegularFilesAndLinksToThem) {
    const struct {
        const char *name;
        bool followLinks;
        std::function<void(const fs::path &d)> make;
        const char *file;     // where the bytes must land
        bool linkStays;       // "out" is still a symbolic link afterwards
        const char *untouched; // a file that must keep "old"
    } cases[] = {
        {"nothing there", true, [](const fs::path &) {}, "out", false, nullptr},
        {"a regular file", true, [](const fs::path &d) { writeFile(d / "out", "old"); }, "out",
         false, nullptr},
        {"a link to a file", true,
         [](const fs::path &d) {
             writeFile(d / "sub" / "real", "old");
             fs::create_symlink("sub/real", d / "out");
         },
         "sub/real", true, nullptr},
        {"a chain of links", true,
         [](const fs::path &d) {
             writeFile(d / "real", "old");
             fs::create_symlink(d / "real", d / "mid");
             fs::create_symlink("mid", d / "out");
         },
         "real", true, nullptr},
        {"a link to nothing yet", true,
         [](const fs::path &d) {
             fs::create_directories(d / "sub");
             fs::create_symlink("sub/new", d / "out");
         },
         "sub/new", true, nullptr},
        {"a link replaced, not followed", false,
         [](const fs::path &d) {
             writeFile(d / "real", "old");
             fs::create_symlink("real", d / "out");
         },
         "out", false, "real"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path d = caseFolder(c.name, c.make);
        OutputOptions options;
        options.followLinks = c.followLinks;
        EXPECT_EQ(writeOutput(d / "out", std::string_view("new bytes"), options), "");
        EXPECT_EQ(readFile(d / c.file), "new bytes");
        EXPECT_EQ(fs::is_symlink(d / "out"), c.linkStays);
        if (c.untouched) {
            EXPECT_EQ(readFile(d / c.untouched), "old");
        }
        EXPECT_FALSE(temporaryLeft(d));
    }
}

TEST_F(OutputTest, AReplacedFileKeepsItsPermissions) {
    writeFile(dir.path / "out", "old");
    fs::permissions(dir.path / "out", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(writeOutput(dir.path / "out", std::string_view("new")), "");
    EXPECT_EQ(fs::status(dir.path / "out").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What cannot be written: the reason in words, what stands there untouched, nothing left behind.
TEST_F(OutputTest, FailuresAreReportedAndTouchNothing) {
    const struct {
        const char *name;
        std::function<void(const fs::path &d)> make;
        const char *path;     // the path given to the writer, below the case's folder
        std::string reason;   // a part of the reason ("@" stands for the case's folder)
    } cases[] = {
        {"a folder", [](const fs::path &d) { fs::create_directories(d / "out"); }, "out",
         "@/out is a folder, not a file"},
        {"a link to a folder",
         [](const fs::path &d) {
             fs::create_directories(d / "real");
             fs::create_symlink("real", d / "out");
         },
         "out", "@/out is a folder, not a file"},
        {"a missing folder", [](const fs::path &) {}, "missing/out", std::strerror(ENOENT)},
        {"a file where a folder should be",
         [](const fs::path &d) { writeFile(d / "plain", "old"); }, "plain/out",
         std::strerror(ENOTDIR)},
        {"a link loop", [](const fs::path &d) { fs::create_symlink("out", d / "out"); }, "out",
         std::strerror(ELOOP)},
        {"an empty name", [](const fs::path &) {}, "", "no file name"},
        {"a pipe that nobody reads",
         [](const fs::path &d) { ASSERT_EQ(::mkfifo((d / "out").c_str(), 0644), 0); }, "out",
         "a pipe that no program reads"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path d = caseFolder(c.name, c.make);
        OutputOptions options;
        options.waitForReader = false;
        const auto start = std::chrono::steady_clock::now();
        const std::string error =
            writeOutput(*c.path ? d / c.path : fs::path(), std::string_view("bytes"), options);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "no wait";
        std::string reason = c.reason;
        if (const auto at = reason.find('@'); at != std::string::npos)
            reason.replace(at, 1, d.string());
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        if (fs::exists(d / "plain")) {
            EXPECT_EQ(readFile(d / "plain"), "old");
        }
        EXPECT_FALSE(temporaryLeft(d));
        EXPECT_FALSE(fs::exists(d / "missing"));
    }
    EXPECT_TRUE(fs::is_directory(dir.path / "a folder" / "out"));
    EXPECT_TRUE(varntest::isFifo(dir.path / "a pipe that nobody reads" / "out"));
}

// A pipe, or a link to one, is written into and stays a pipe; the reader gets every byte.
TEST_F(OutputTest, APipeIsWrittenIntoNotReplaced) {
    const std::string bytes(200000, 'p'); // more than a pipe holds at once
    ASSERT_EQ(::mkfifo((dir.path / "fifo").c_str(), 0644), 0);
    fs::create_symlink("fifo", dir.path / "link");
    for (const char *name : {"fifo", "link"}) {
        for (const bool wait : {true, false}) {
            SCOPED_TRACE(std::string(name) + (wait ? " waiting" : " not waiting"));
            varntest::PipeReader reader(dir.path / "fifo");
            OutputOptions options;
            options.waitForReader = wait;
            EXPECT_EQ(writeOutput(dir.path / name, bytes, options), "");
            EXPECT_EQ(reader.take(), bytes);
            EXPECT_TRUE(varntest::isFifo(dir.path / "fifo"));
        }
    }
    EXPECT_TRUE(fs::is_symlink(dir.path / "link"));
    EXPECT_FALSE(temporaryLeft(dir.path));
}

TEST_F(OutputTest, ASocketIsRefusedInWords) {
    const fs::path sock = dir.path / "sock";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(sock.string().size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, sock.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    EXPECT_EQ(writeOutput(sock, std::string_view("bytes")), "a socket, which cannot be written as a file");
    ::close(fd);
}

// Devices (private nodes, as root): written into, never replaced; a full one is a failure.
TEST_F(OutputTest, DevicesAreWrittenIntoAndAFullOneFails) {
    if (!varntest::makeDeviceNode(dir.path / "full", 1, 7) ||
        !varntest::makeDeviceNode(dir.path / "null", 1, 3))
        GTEST_SKIP() << "making a device node needs root";
    fs::create_symlink("full", dir.path / "link-to-full");
    const struct {
        const char *name;
        std::string error;
    } cases[] = {
        {"null", ""},
        {"full", std::strerror(ENOSPC)},
        {"link-to-full", std::strerror(ENOSPC)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeOutput(dir.path / c.name, std::string_view("picture bytes")), c.error);
    }
    EXPECT_TRUE(varntest::isCharDevice(dir.path / "full"));
    EXPECT_TRUE(varntest::isCharDevice(dir.path / "null"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "link-to-full"));
    EXPECT_FALSE(temporaryLeft(dir.path));
}

// A full disk (a small tmpfs, as root): the failure in words, the old file whole, no temporary
// file left, and after room is made the same write succeeds.
TEST_F(OutputTest, AFullDiskKeepsTheOldFile) {
    varntest::SmallDisk disk(dir.path / "disk", 64);
    if (!disk.ok()) GTEST_SKIP() << "mounting a tmpfs needs root";
    writeFile(disk.path / "out", "the old content");
    disk.fill();
    const std::string big(20000, 'n');
    EXPECT_EQ(writeOutput(disk.path / "out", big), std::strerror(ENOSPC));
    EXPECT_EQ(readFile(disk.path / "out"), "the old content");
    EXPECT_FALSE(temporaryLeft(disk.path));
    fs::remove(disk.path / "filler");
    EXPECT_EQ(writeOutput(disk.path / "out", big), "");
    EXPECT_EQ(readFile(disk.path / "out"), big);
}

TEST(OutputPng, EncodesThePictureInMemory) {
    QImage pic(3, 2, QImage::Format_RGB32);
    pic.fill(0xFF123456);
    QByteArray png;
    ASSERT_EQ(varn2a::encodePng(pic, png), "");
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage back = QImage::fromData(png, "png").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, pic);
    EXPECT_NE(varn2a::encodePng(QImage(), png), "");
}

} // namespace
