// The command-line tools against option misuse and file-system faults: links in the source and
// the target, special files, link loops, read and write failures. A tool never writes outside its
// output, never leaves a partial file, and names the path of every failure with a non-zero exit.
#include "tests/io_support.h"
#include "tests/support.h"
#include "tests/tools/tool_run.h"

#include "store/scramble_mask.h"
#include "tools/atlasgen/atlas.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

using varntest::runTool;
using varntest::ToolRun;

// Converts a filesystem path to the QString form that runTool takes as an argument.
QString q(const fs::path &p) { return QString::fromStdString(p.string()); }

// Reads a whole file as raw bytes. If the file cannot be opened, the stream yields nothing and the
// result is an empty string.
std::string readAll(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates any missing parent folders first, then writes the bytes, truncating any file already
// there.
void write(const fs::path &p, const std::string &bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Applies the same scrambling the packed files carry, so a test can build the exact bytes it
// expects in the target.
std::string scrambledText(std::string s) {
    varn2a::scrambleBytes(s);
    return s;
}

// Every path below dir whose name holds part (the tools' temporary files end in ".partial").
bool anyNamed(const fs::path &dir, const std::string &part) {
    // The error_code form makes iteration stop quietly, with a result of false, on a missing or
    // unreadable folder instead of throwing.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->path().filename().string().find(part) != std::string::npos) return true;
    return false;
}

class ToolFaults : public ::testing::Test {
protected:
    // Both tools must exist or every test here is skipped. The source then gets two files, one in
    // the subfolder en, and a file outside both folders that no tool may touch.
    void SetUp() override {
        for (const char *tool : {"varnholt-resources", "varnholt-render"})
            if (!fs::exists(fs::path(VARNHOLT_BIN_DIR) / tool))
                GTEST_SKIP() << tool << " not built";
        src = dir.path / "src";
        // dst is only named here, not created; each tool must make it itself.
        dst = dir.path / "dst";
        outside = dir.path / "outside";
        write(src / "bdr2.txt", "border text of the source\r\n");
        write(src / "en" / "places.mit", "places of the source\r\n");
        write(outside / "outside.txt", "a file outside both folders");
    }
    varntest::TempDir dir;
    fs::path src, dst, outside;
};

// ---- varnholt-resources -----------------------------------------------------------------------

TEST_F(ToolFaults, PackConvertsEveryFileAndUnpackGivesThemBack) {
    // Two source files, bdr2.txt and en/places.mit, give the success line "2 files".
    const ToolRun packed = runTool("varnholt-resources", {"pack", q(src), q(dst)});
    ASSERT_EQ(packed.code, 0) << packed.err;
    EXPECT_EQ(packed.out, "2 files\n");
    EXPECT_EQ(readAll(dst / "bdr2.txt"), scrambledText("border text of the source\r\n"));
    // Unpacking the packed folder must undo the scrambling, so the round trip returns the source
    // text byte for byte.
    const ToolRun unpacked = runTool("varnholt-resources", {"unpack", q(dst), q(dir.path / "back")});
    ASSERT_EQ(unpacked.code, 0) << unpacked.err;
    EXPECT_EQ(readAll(dir.path / "back" / "en" / "places.mit"), "places of the source\r\n");
    EXPECT_FALSE(anyNamed(dst, ".partial"));
}

// A source that a tool must refuse before it writes anything: the message names the path.
TEST_F(ToolFaults, SourcesWithLinksOrSpecialFilesAreRefused) {
    // Each case adds one offending entry to the valid source, names the path the message must show
    // and gives the text it must contain.
    const struct {
        const char *name;
        std::function<void(const fs::path &src, const fs::path &outside)> make;
        const char *path;     // the path the message names, below the source
        const char *fragment; // what it says
    } cases[] = {
        {"link to a file outside",
         [](const fs::path &s, const fs::path &o) {
             // The link lies inside src but points at the file in outside, which must stay unread
             // and unchanged.
             fs::create_symlink(o / "outside.txt", s / "o");
         },
         "o", "symbolic link"},
        {"link to a folder outside",
         [](const fs::path &s, const fs::path &o) { fs::create_directory_symlink(o, s / "en" / "far"); },
         "en/far", "symbolic link"},
        {"link loop",
         [](const fs::path &s, const fs::path &) { fs::create_symlink(s / "loop", s / "loop"); },
         "loop", "symbolic link"},
        {"named pipe",
         [](const fs::path &s, const fs::path &) { mkfifo((s / "pipe").c_str(), 0644); },
         "pipe", "not a regular file"},
    };
    // Each case starts with dst removed, so output from an earlier run cannot hide a write. The
    // offending entry is removed at the end, so the next case sees only its own fault.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dst);
        const fs::path extra = src / c.path;
        c.make(src, outside);
        for (const char *verb : {"pack", "unpack"}) {
            // Both verbs must refuse the same entry; bdr2.txt missing from dst shows that nothing
            // was written, even though bdr2.txt itself is valid.
            const ToolRun r = runTool("varnholt-resources", {verb, q(src), q(dst)});
            EXPECT_EQ(r.code, 1) << verb;
            EXPECT_NE(r.err.find(extra.string()), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
            EXPECT_EQ(readAll(outside / "outside.txt"), "a file outside both folders");
            EXPECT_FALSE(fs::exists(dst / "bdr2.txt")) << "nothing written";
        }
        // fs::remove deletes the link or pipe itself, not what a link points to.
        fs::remove(extra);
    }
}

// A link already in the target is replaced, never written through.
TEST_F(ToolFaults, LinksInTheTargetAreReplacedNotFollowed) {
    // The target is prepared with a file link and a folder link, both pointing into outside, at
    // the very names that pack writes.
    fs::create_directories(dst);
    fs::create_directories(outside / "en");
    write(outside / "en" / "places.mit", "keep me");
    fs::create_symlink(outside / "outside.txt", dst / "bdr2.txt");
    fs::create_directory_symlink(outside / "en", dst / "en");
    const ToolRun r = runTool("varnholt-resources", {"pack", q(src), q(dst)});
    ASSERT_EQ(r.code, 0) << r.err;
    // Both files in outside keep their content, so neither link was written through.
    EXPECT_EQ(readAll(outside / "outside.txt"), "a file outside both folders");
    EXPECT_EQ(readAll(outside / "en" / "places.mit"), "keep me");
    // The links are gone and real entries with the packed bytes stand in their place.
    EXPECT_FALSE(fs::is_symlink(dst / "bdr2.txt"));
    EXPECT_FALSE(fs::is_symlink(dst / "en"));
    EXPECT_EQ(readAll(dst / "bdr2.txt"), scrambledText("border text of the source\r\n"));
    EXPECT_EQ(readAll(dst / "en" / "places.mit"), scrambledText("places of the source\r\n"));
}

// A write that fails (here beyond a file-size limit, as on a full disk) is reported with the
// file's name and leaves neither a cut file nor a temporary one; a file there before stays.
TEST_F(ToolFaults, AWriteFailureLeavesNoPartialFile) {
    // The 4000-byte source file is far larger than the limit of 1000 that is passed to runTool
    // below, so its write must fail.
    write(src / "big.txt", std::string(4000, 'x'));
    write(dst / "big.txt", "the earlier content");
    for (const char *verb : {"pack", "unpack"}) {
        SCOPED_TRACE(verb);
        // The third argument of runTool is the file-size limit the tool runs under.
        const ToolRun r = runTool("varnholt-resources", {verb, q(src), q(dst)}, 1000);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find((dst / "big.txt").string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("write failed"), std::string::npos) << r.err;
        // The old target file keeps its content, so the new bytes never replaced it.
        EXPECT_EQ(readAll(dst / "big.txt"), "the earlier content");
        EXPECT_FALSE(anyNamed(dst, ".partial"));
        // A failed run must not print the "N files" success line.
        EXPECT_EQ(r.out.find("files"), std::string::npos) << "no success line";
    }
}

TEST_F(ToolFaults, AnUnreadableSourceFileIsReported) {
    // Root ignores permission bits, so as root the file could not be made unreadable.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    write(src / "secret.txt", "secret bytes");
    // With no permissions at all, opening the file fails for an ordinary user.
    fs::permissions(src / "secret.txt", fs::perms::none);
    const ToolRun r = runTool("varnholt-resources", {"pack", q(src), q(dst)});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find((src / "secret.txt").string()), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dst / "secret.txt"));
}

// ---- varnholt-render ---------------------------------------------------------------------------

// Values that are not finite or lie outside the ranges the program uses are refused at once.
TEST_F(ToolFaults, RenderRefusesValuesOutsideTheProgramsRanges) {
    // Every list holds one non-finite or out-of-range value. The nan date together with a valid
    // --steps-to shows that the date is checked on its own.
    const QStringList cases[] = {
        {"--steps-to", "nan"}, {"--date", "nan"}, {"--date", "nan", "--steps-to", "1500"},
        {"--date", "inf"},     {"--date", "999.9"}, {"--date", "2003.1"},
        {"--steps-to", "-inf"}, {"--x0", "1e300"}, {"--x0", "nan"},
        {"--y0", "-inf"},      {"--y0", "-1000000001"}, {"--scale", "inf"},
        {"--scale", "1e300"},  {"--scale", "1e-300"}, {"--scale", "nan"},
        {"--scale", "2"},
    };
    for (const QStringList &args : cases) {
        // A valid --out is appended, so the value under test is the only fault.
        const ToolRun r = runTool("varnholt-render", args + QStringList{"--out", q(dir.path / "m.png")});
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("takes a number from"), std::string::npos)
            << args.join(' ').toStdString() << ": " << r.err;
        // The refusal comes before any output, so no picture file exists afterwards.
        EXPECT_FALSE(fs::exists(dir.path / "m.png"));
    }
}

// Resources that cannot be read as files: a message naming the path and exit 1, never a hang
// or an uncaught failure.
TEST_F(ToolFaults, RenderReportsResourcesThatAreNoFiles) {
    // Each case puts one non-file at a resource name in an otherwise empty folder and gives the
    // text the message must contain.
    const fs::path res = dir.path / "Resources";
    const struct {
        const char *name;
        std::function<void()> make;
        fs::path path;
        const char *fragment;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(res / "bdr2.txt"); }, res / "bdr2.txt",
         "a folder, not a file"},
        {"a named pipe", [&] { mkfifo((res / "pt1.txt").c_str(), 0644); }, res / "pt1.txt",
         "not a regular file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", res / "geo2.txt"); },
         res / "geo2.txt", "not a regular file"},
        {"a link loop", [&] { fs::create_symlink(res / "wt1.txt", res / "wt1.txt"); },
         res / "wt1.txt", "symbolic links"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is rebuilt for every case, so an entry from an earlier case cannot cause the
        // failure.
        fs::remove_all(res);
        fs::create_directories(res);
        c.make();
        const ToolRun r = runTool("varnholt-render", {"--resources", q(res), "--out", q(dir.path / "m.png")});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.path.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir.path / "m.png"));
    }
    // The resource folder itself a link loop.
    fs::remove_all(res);
    // The folder path is made a link to itself, so resolving it loops.
    fs::create_symlink(res, res);
    const ToolRun r = runTool("varnholt-render", {"--resources", q(res), "--out", q(dir.path / "m.png")});
    EXPECT_EQ(r.code, 1);
    // The message must name the looping folder itself.
    EXPECT_NE(r.err.find(res.string()), std::string::npos) << r.err;
}

TEST_F(ToolFaults, RenderMessagesNameTheFileAndEscapeControlBytes) {
    const fs::path res = dir.path / "Resources";
    // Six bytes: ESC, "[2J", BEL and 0x01. The expected message prints the control bytes as \x1B,
    // \x07 and \x01 and keeps "[2J" as it is.
    write(res / "clrs.txt", "\x1b[2J\a\x01");   // below 10 bytes: shown, escaped
    // The lines are 4 + 8 + 8 + 7 = 27 bytes, the count the message reports. None ends in CR LF,
    // so no record is found.
    write(res / "bdr2.txt", scrambledText("1:a\n0 0 1 1\n1,1 2,2\ni15000\n")); // LF line ends
    const ToolRun r = runTool("varnholt-render",
                              {"--resources", q(res), "--lang", "en", "--out", q(dir.path / "m.png")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Error 1: \\x1B[2J\\x07\\x01 (clrs.txt holds only 6 bytes)"),
              std::string::npos)
        << r.err;
    // No raw ESC byte reaches the error stream, so a terminal never sees the escape sequence.
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw control byte";
    // Names with a backslash are reported as written, here en\places.mit under --lang en.
    EXPECT_NE(r.err.find("Error 1: (en\\places.mit is missing or empty)"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("bdr2.txt line 1: the file holds 27 bytes but no record (no line ends in "
                         "CR LF)"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir.path / "m.png"));
}

// The picture is written all or nothing: a failed write leaves the picture that was there.
TEST_F(ToolFaults, RenderWriteFailureKeepsThePreviousPicture) {
    // A real atlas is needed, so that a 640x400 picture is large enough to break the limit of 2000
    // given below.
    const fs::path atlas = fs::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated";
    if (!fs::exists(atlas / "bdr2.txt")) GTEST_SKIP() << "no generated atlas";
    // The old content must survive the failed write byte for byte.
    write(dir.path / "m.png", "the previous picture");
    const ToolRun r = runTool("varnholt-render",
                              {"--resources", q(atlas), "--size", "640x400", "--out", q(dir.path / "m.png")},
                              2000);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write " + (dir.path / "m.png").string()), std::string::npos)
        << r.err;
    EXPECT_TRUE(r.out.empty()) << "no success line: " << r.out;
    EXPECT_EQ(readAll(dir.path / "m.png"), "the previous picture");
    // Only src, outside and m.png exist in the folder: SetUp never creates dst, and no temporary
    // file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 3)
        << "no temporary file left beside it"; // src, outside, m.png
}

// ---- what stands at an output's path ---------------------------------------------------------

// The outputs of varnholt-render: a device or pipe at --out is written into and never replaced
// (a full one is a failure naming the path and the reason), a folder is refused, a full disk
// keeps the old picture, and the program's own standard output takes the picture alone.
TEST_F(ToolFaults, RenderOutputsOfEveryKind) {
    const fs::path atlas = fs::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated";
    if (!fs::exists(atlas / "bdr2.txt")) GTEST_SKIP() << "no generated atlas";
    // A small mounted disk for the full-disk case; ok() is false where it could not be made.
    varntest::SmallDisk disk(dir.path / "disk", 64);
    const fs::path pipe = dir.path / "pipe.png";
    const struct {
        const char *name;
        // An empty path means the case cannot be set up here, and the loop skips it.
        std::function<fs::path()> make; // the --out path; empty: cannot be made here (needs root)
        bool reader;                    // a program reads pipe.png meanwhile
        int code;
        std::string error;              // part of the error stream ("" none)
        std::function<bool(const ToolRun &r)> check;
    } cases[] = {
        {"a full device",
         [&] { return varntest::makeDeviceNode(dir.path / "full", 1, 7) ? dir.path / "full" : fs::path(); },
         false, 1, "cannot write " + (dir.path / "full").string() + ": " + std::strerror(ENOSPC),
         [&](const ToolRun &) { return varntest::isCharDevice(dir.path / "full"); }},
        {"a link to a full device",
         [&] {
             if (!varntest::makeDeviceNode(dir.path / "full2", 1, 7)) return fs::path();
             // The relative link target resolves beside the link, to full2 in the same folder.
             fs::create_symlink("full2", dir.path / "full.png");
             return dir.path / "full.png";
         },
         false, 1, "cannot write " + (dir.path / "full.png").string() + ": " + std::strerror(ENOSPC),
         [&](const ToolRun &) { return varntest::isCharDevice(dir.path / "full2"); }},
        {"a full disk",
         [&] {
             if (!disk.ok()) return fs::path();
             write(disk.path / "m.png", "the previous picture");
             // The old picture is written first and the disk filled afterwards, so a new picture
             // cannot fit while the old one stays readable.
             disk.fill();
             return disk.path / "m.png";
         },
         false, 1, "cannot write " + (disk.path / "m.png").string() + ": " + std::strerror(ENOSPC),
         [&](const ToolRun &) { return readAll(disk.path / "m.png") == "the previous picture"; }},
        {"a folder",
         [&] {
             // A folder at the output name must be refused and left empty.
             fs::create_directories(dir.path / "shelf.png");
             return dir.path / "shelf.png";
         },
         false, 1, (dir.path / "shelf.png").string() + " is a folder, not a file",
         [&](const ToolRun &) { return fs::is_empty(dir.path / "shelf.png"); }},
        {"a pipe",
         [&] {
             ::mkfifo(pipe.c_str(), 0644);
             // The pipe is read by a PipeReader during the run, and the check shows it is still a
             // FIFO afterwards.
             return pipe;
         },
         true, 0, "", [&](const ToolRun &) { return varntest::isFifo(pipe); }},
        {"the standard output",
         [&] {
             // Inside the tool's process, /proc/self/fd/1 resolves to its own standard output,
             // which runTool captures in r.out.
             fs::create_symlink("/proc/self/fd/1", dir.path / "stdout");
             return dir.path / "stdout";
         },
         false, 0, "",
         [&](const ToolRun &r) {
             // r.out must start with the PNG signature and decode to 64x40. The scheme line goes
             // to the error stream, so it cannot mix into the picture.
             return r.out.rfind("\x89PNG", 0) == 0 &&
                    QImage::fromData(QByteArray::fromStdString(r.out), "png").size() == QSize(64, 40) &&
                    r.err.find("scheme 0") != std::string::npos;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = c.make();
        // Cases that need root to be set up are skipped instead of failing.
        if (out.empty()) continue;
        std::optional<varntest::PipeReader> reader;
        // The reader is started before the tool runs; with no reader, opening a FIFO for writing
        // blocks.
        if (c.reader) reader.emplace(pipe);
        const ToolRun r = runTool("varnholt-render",
                                  {"--resources", q(atlas), "--size", "64x40", "--out", q(out)});
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.error.empty()) {
            // Cases that succeed must print no "cannot" message at all.
            EXPECT_EQ(r.err.find("cannot"), std::string::npos) << r.err;
        } else {
            EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        }
        if (c.code != 0) {
            EXPECT_TRUE(r.out.empty()) << "no success line: " << r.out;
        }
        if (reader) {
            // The bytes read from the pipe must decode as the whole 64x40 PNG.
            const std::string png = reader->take();
            EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(png), "png").size(), QSize(64, 40));
        }
        EXPECT_TRUE(c.check(r));
    }
    // After all cases, no temporary file is left anywhere under the test folder.
    EXPECT_FALSE(anyNamed(dir.path, ".partial"));
}

// varnholt-resources into a target where a pipe or a folder stands at a file's name, or on a
// full disk.
TEST_F(ToolFaults, ResourcesIntoPipesFoldersAndAFullDisk) {
    fs::create_directories(dst / "en");
    // A FIFO stands at the name that pack writes for bdr2.txt.
    ASSERT_EQ(::mkfifo((dst / "bdr2.txt").c_str(), 0644), 0);
    {
        varntest::PipeReader reader(dst / "bdr2.txt");
        const ToolRun r = runTool("varnholt-resources", {"pack", q(src), q(dst)});
        EXPECT_EQ(r.code, 0) << r.err;
        // The packed bytes go into the pipe, and the pipe itself stays in place instead of being
        // replaced.
        EXPECT_EQ(reader.take(), scrambledText("border text of the source\r\n"));
        EXPECT_TRUE(varntest::isFifo(dst / "bdr2.txt"));
    }
    fs::remove(dst / "bdr2.txt");
    // The pipe is replaced by a folder of the same name, which pack must refuse while leaving the
    // folder as it is.
    fs::create_directories(dst / "bdr2.txt");
    const ToolRun folder = runTool("varnholt-resources", {"pack", q(src), q(dst)});
    EXPECT_EQ(folder.code, 1);
    EXPECT_NE(folder.err.find((dst / "bdr2.txt").string() + " is a folder"), std::string::npos) << folder.err;
    EXPECT_TRUE(fs::is_directory(dst / "bdr2.txt"));

    varntest::SmallDisk disk(dir.path / "disk", 64);
    // Without root the rest is skipped; the pipe and folder checks above have already run.
    if (!disk.ok()) GTEST_SKIP() << "mounting a tmpfs needs root";
    write(disk.path / "bdr2.txt", "the earlier content");
    disk.fill();
    const ToolRun full = runTool("varnholt-resources", {"pack", q(src), q(disk.path)});
    EXPECT_EQ(full.code, 1);
    EXPECT_NE(full.err.find((disk.path / "bdr2.txt").string()), std::string::npos) << full.err;
    // The message names the file and the system text for ENOSPC.
    EXPECT_NE(full.err.find(std::strerror(ENOSPC)), std::string::npos) << full.err;
    EXPECT_EQ(readAll(disk.path / "bdr2.txt"), "the earlier content");
    EXPECT_FALSE(anyNamed(disk.path, ".partial"));
}

// The atlas writer of varnholt-atlasgen and varnholt-atlasimport: a failure names the file and
// the reason, and leaves the file that was there whole.
TEST_F(ToolFaults, AtlasWriterReportsFailuresAndKeepsOldFiles) {
    // bdr2.txt holds 20000 bytes, far more than fits on the filled disk below. The key
    // "en\places.mit" is written as the file places.mit inside the folder en, as the folder check
    // shows.
    atlasgen::Atlas atlas;
    atlas.resources["bdr2.txt"] = std::string(20000, 'b');
    atlas.resources["en\\places.mit"] = "places\r\n";
    atlas.topFiles["btn0f.bmp"] = "a picture";

    // A folder stands where writeAtlas must put en/places.mit.
    fs::create_directories(dst / "en" / "places.mit");
    // writeAtlas reports its failures by throwing std::runtime_error; returning normally counts as
    // a test failure.
    try {
        atlasgen::writeAtlas(atlas, dst);
        ADD_FAILURE() << "a folder at a file's name is refused";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find((dst / "en" / "places.mit").string() + " is a folder"),
                  std::string::npos) << e.what();
    }

    varntest::SmallDisk disk(dir.path / "disk", 64);
    if (!disk.ok()) GTEST_SKIP() << "mounting a tmpfs needs root";
    write(disk.path / "bdr2.txt", "the earlier atlas");
    disk.fill();
    try {
        atlasgen::writeAtlas(atlas, disk.path);
        ADD_FAILURE() << "a full disk is a failure";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("cannot write " + (disk.path / "bdr2.txt").string() + ": " +
                                             std::strerror(ENOSPC)),
                  std::string::npos) << e.what();
    }
    // The earlier bdr2.txt survives whole on the full disk, and no temporary file remains.
    EXPECT_EQ(readAll(disk.path / "bdr2.txt"), "the earlier atlas");
    EXPECT_FALSE(anyNamed(disk.path, ".partial"));
}

} // namespace
