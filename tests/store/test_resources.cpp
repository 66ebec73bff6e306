#include "tests/support.h"

#include "store/resources.h"

#include <QBuffer>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <set>

using namespace varn2a;
using varntest::crlfText;
using varntest::installResources;
using varntest::scrambled;

namespace {

// Has no members of its own; every test uses the shared state and the seam of varntest::AtlasTest.
class ResourcesTest : public varntest::AtlasTest {};

// The checked indices pin the order of the list: the en block runs from index 10 to 44, the de
// block starts at 45, and images start by 115. The set check shows no key appears twice, and the
// loop shows every key is stored in lower case, while lookups may use any case (see
// KeyLookUpIgnoresLetterCase).
TEST_F(ResourcesTest, ResourcePathsAreTheHundredThirtyFour) {
    const auto &paths = resourcePaths();
    ASSERT_EQ(paths.size(), 134u);
    EXPECT_EQ(paths.front(), "bdr2.txt");
    EXPECT_EQ(paths[10], "en\\varnstr.mit");
    EXPECT_EQ(paths[17], "en\\t150.htm");
    EXPECT_EQ(paths[43], "en\\t176.htm");
    EXPECT_EQ(paths[44], "en\\vreg.mit");
    EXPECT_EQ(paths[45], "de\\varnstr.mit");
    EXPECT_EQ(paths[115], "im\\0.png");
    EXPECT_EQ(paths.back(), "im\\zmroll.png");
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 134u);
    for (const auto &k : paths) {
        for (char c : k) EXPECT_FALSE(c >= 'A' && c <= 'Z') << k;
    }
}

// Three ways of naming an entry: a name plus the language folder en, a bare name with an empty
// folder, and an image name that GetPNGimage looks up under im\\. Content that is not a PNG gives
// a null image, leaves its text in filestring and raises no message.
TEST_F(ResourcesTest, KeyFormsOpenTheirEntries) {
    installResources({{"en\\places.mit", "places-en-content"},
                      {"bdr2.txt", "border-file-content"},
                      {"im\\date.png", "not-a-real-png-at-all"}});
    OpenThisFile("places.mit", "en", true, true);
    EXPECT_EQ(filestring, "places-en-content");
    OpenThisFile("bdr2.txt", "", false, true);
    EXPECT_EQ(filestring, "border-file-content");
    EXPECT_TRUE(GetPNGimage("date.png").isNull());
    EXPECT_EQ(filestring, "not-a-real-png-at-all");
    EXPECT_TRUE(seam.messages.empty());
}

// Content of fewer than ten bytes is refused and leaves filestring empty. A missing or empty entry
// gives one message, and a nine-byte entry gives another that states its size and echoes its
// stored bytes. Ten and eleven bytes are accepted and descrambled without a message.
TEST_F(ResourcesTest, ShortOrMissingContentReportsAndLeavesEmptyText) {
    installResources({});
    cfilelist["nine.txt"] = "123456789";
    cfilelist["ten.txt"] = scrambled("0123456789");
    cfilelist["eleven.txt"] = scrambled("0123456789a");
    cfilelist["empty.txt"] = "";

    const struct {
        const char *key;
        const char *message; // nullptr: no message
        const char *text;
    } cases[] = {
        {"missing.txt", "Error 1: (missing.txt is missing or empty)", ""},
        {"empty.txt", "Error 1: (empty.txt is missing or empty)", ""},
        {"nine.txt", "Error 1: 123456789 (nine.txt holds only 9 bytes)", ""},
        {"ten.txt", nullptr, "0123456789"},
        {"eleven.txt", nullptr, "0123456789a"},
    };
    // The messages are cleared for each case so that each case's single message is counted on its
    // own.
    for (const auto &c : cases) {
        seam.messages.clear();
        OpenThisFile(c.key, "", false, true);
        if (c.message) {
            ASSERT_EQ(seam.messages.size(), 1u) << c.key;
            EXPECT_EQ(seam.messages[0], c.message) << c.key;
        } else {
            EXPECT_TRUE(seam.messages.empty()) << c.key;
        }
        EXPECT_EQ(filestring, c.text) << c.key;
        // a short text reads as one empty line and then the end
        if (c.message) {
            // After a refused open, a fresh open reads back exactly as empty text does: one empty
            // line, and the end at once.
            fileClose();
            OpenThisFile(c.key, "", false, true);
            EXPECT_EQ(GetLine(), "");
            EXPECT_TRUE(fileEOF());
        }
    }
}

// The stored form is built by hand: byte k is XORed with the low byte of kScrambleMask[k % 9].
// With twenty bytes the mask cycles twice, and bytes 18 and 19 use elements 0 and 1 again.
TEST_F(ResourcesTest, DescramblingWrapsTheMaskEveryNineBytes) {
    installResources({});
    std::string plain = "abcdefghijklmnopqrst"; // 20 bytes
    std::string stored = plain;
    for (std::size_t k = 0; k < stored.size(); ++k)
        stored[k] = char(stored[k] ^ char(kScrambleMask[k % 9] & 0xFF));
    cfilelist["twenty.txt"] = stored;
    OpenThisFile("twenty.txt", "", false, true);
    EXPECT_EQ(filestring, plain);
    // A second open gives the same text and the table entry stays as stored, so the decoding works
    // on a copy. With the last argument false, the stored bytes come back unchanged.
    OpenThisFile("twenty.txt", "", false, true);
    EXPECT_EQ(filestring, plain) << "opening twice gives the same text";
    EXPECT_EQ(cfilelist["twenty.txt"], stored) << "the table entry is never modified";
    OpenThisFile("twenty.txt", "", false, false);
    EXPECT_EQ(filestring, stored);
}

TEST_F(ResourcesTest, OnlyTheLowEightBitsOfAMaskElementCount) {
    installResources({});
    cfilelist["x.txt"] = std::string(12, '\0');
    // xmask counts from 1, so xmask[1] serves byte positions 0 and 9. On zero bytes, 0x1FF gives
    // 0xFF at both, showing that only 0x1FF & 0xFF is applied.
    xmask[1] = 0x1FF;
    OpenThisFile("x.txt", "", false, true);
    EXPECT_EQ(static_cast<unsigned char>(filestring[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(filestring[9]), 0xFF);
}

// Sets filestring directly and calls GetLine up to maxLines times, pairing each line with the
// fileEOF state right after it. It stops at the first end, so the wrap-around shown in
// GetLineAfterTheLastLineReadsLineOneAgain never appears, and maxLines bounds the loop should the
// end never come.
std::vector<std::pair<std::string, bool>> readAll(const std::string &text, int maxLines = 10) {
    filestring = text;
    std::vector<std::pair<std::string, bool>> out;
    for (int i = 0; i < maxLines; ++i) {
        std::string l = GetLine();
        out.emplace_back(l, fileEOF());
        if (fileEOF()) break;
    }
    return out;
}

// Only "\r\n" splits lines; a lone "\n" or "\r" stays inside the line. One trailing CRLF adds no
// line ("a\r\n" gives just "a", with the end reached), two give a final empty line, and empty text
// gives one empty line.
TEST_F(ResourcesTest, GetLineCases) {
    using L = std::vector<std::pair<std::string, bool>>;
    const struct {
        std::string text;
        L lines;
    } cases[] = {
        {"a\r\nb", L{{"a", false}, {"b", true}}},
        {"a\r\n", L{{"a", true}}},
        {"a\r\n\r\n", L{{"a", false}, {"", true}}},
        {"a\nb\n", L{{"a\nb\n", true}}},
        {"a\rb\r\nc", L{{"a\rb", false}, {"c", true}}},
        {"", L{{"", true}}},
        {"\r\n", L{{"", true}}},
        {"one\r\ntwo\r\nthree\r\n", L{{"one", false}, {"two", false}, {"three", true}}},
    };
    for (const auto &c : cases) {
        // readAll does not reset the read position, and the case before left it at its end.
        filereadpos = 0;
        EXPECT_EQ(readAll(c.text), c.lines) << c.text;
    }
}

// Once the end is reached, the next GetLine starts again from the first line instead of giving an
// empty string. crlf holds the separator in use.
TEST_F(ResourcesTest, GetLineAfterTheLastLineReadsLineOneAgain) {
    filestring = "first\r\nsecond";
    filereadpos = 0;
    EXPECT_EQ(GetLine(), "first");
    EXPECT_EQ(GetLine(), "second");
    EXPECT_TRUE(fileEOF());
    EXPECT_EQ(GetLine(), "first");
    EXPECT_EQ(crlf, "\r\n");
}

// With nothing opened, fileEOF is still false. fileClose empties filestring and marks the end.
TEST_F(ResourcesTest, EofFalseAtStartTrueAfterClose) {
    EXPECT_FALSE(fileEOF());
    filestring = "abc";
    fileClose();
    EXPECT_TRUE(fileEOF());
    EXPECT_EQ(filestring, "");
}

// Encodes a w by h picture of one colour as PNG bytes in memory through QBuffer, so GetPNGimage
// can be fed without a file on disk.
QByteArray pngBytes(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

TEST_F(ResourcesTest, GetPNGimageDecodesARealPicture) {
    const QByteArray png = pngBytes(7, 5, qRgb(10, 20, 30));
    installResources({{"im\\date.png", std::string(png.constData(), size_t(png.size()))}});
    const QImage img = GetPNGimage("date.png");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 7);
    EXPECT_EQ(img.height(), 5);
    // Compares the colour channels only, leaving out the alpha byte; (3, 2) is a pixel inside the
    // 7 by 5 picture.
    EXPECT_EQ(img.pixel(3, 2) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
}

TEST_F(ResourcesTest, GetPNGimageGivesNoPictureForShortBrokenOrMissing) {
    const QByteArray png = pngBytes(7, 5, qRgb(10, 20, 30));
    installResources({{"im\\ten.png", "0123456789"},
                      {"im\\broken.png", "this is definitely not a png file"},
                      {"im\\cut.png", std::string(png.constData(), 30)}});
    EXPECT_TRUE(GetPNGimage("ten.png").isNull());
    EXPECT_TRUE(seam.messages.empty()) << "exactly 10 bytes: no message";
    EXPECT_TRUE(GetPNGimage("broken.png").isNull());
    EXPECT_TRUE(GetPNGimage("cut.png").isNull());
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(GetPNGimage("missing.png").isNull());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0], "Error 1: (im\\missing.png is missing or empty)");
}

// The entry is stored under a lower-case key, yet an upper-case name in folder en still finds it.
TEST_F(ResourcesTest, KeyLookUpIgnoresLetterCase) {
    installResources({{"en\\t150.htm", "<p>chapter</p>"}});
    OpenThisFile("T150.HTM", "en", false, true);
    EXPECT_EQ(filestring, "<p>chapter</p>");
}

// Backslash keys become subfolders joined with "/" under the folder. Every rejected key gives an
// empty path: an empty key, parent or dot segments, absolute paths, forward slashes, empty
// segments, spaces, control bytes and a drive-like colon. An empty folder yields an empty path
// even for a valid key.
TEST(ResourceFileTest, KeysMapUnderTheFolderAndNeverOutside) {
    const std::filesystem::path f = "/res";
    EXPECT_EQ(resourceFile(f, "en\\places.mit"), std::filesystem::path("/res/en/places.mit"));
    EXPECT_EQ(resourceFile(f, "bdr2.txt"), std::filesystem::path("/res/bdr2.txt"));
    EXPECT_EQ(resourceFile(f, "im\\quon-de-full.png"),
              std::filesystem::path("/res/im/quon-de-full.png"));
    for (const char *bad : {"", "..\\etc\\passwd", "en\\..\\..\\x", "/etc/passwd", "en/places.mit",
                            "en\\\\x", ".", "a\\.", "a b", "en\\pl\x01" "aces", "c:x"})
        EXPECT_TRUE(resourceFile(f, bad).empty()) << bad;
    EXPECT_TRUE(resourceFile({}, "bdr2.txt").empty());
}

// FillCfileList also loads the nine mask elements into xmask[1..9] and sets Nxmasks. It stores
// file bytes unchanged, so scrambled text stays scrambled and the image stays raw. Keys without a
// file get an empty entry, so the table always holds all 134; OpenThisFile then descrambles on
// reading.
TEST_F(ResourcesTest, FillCfileListReadsTheFolderAndEntersMissingFilesEmpty) {
    varntest::TempDir dir;
    varntest::writeFile(dir.path / "bdr2.txt", scrambled("1:a\r\n"));
    varntest::writeFile(dir.path / "en" / "places.mit", scrambled("header line\r\n"));
    varntest::writeFile(dir.path / "im" / "vureg1.png", "raw");
    setResourceFolder(dir.path);
    FillCfileList();
    EXPECT_EQ(Nxmasks, 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(xmask[i + 1], kScrambleMask[i]);
    EXPECT_EQ(cfilelist.size(), 134u);
    EXPECT_EQ(cfilelist["bdr2.txt"], scrambled("1:a\r\n"));
    EXPECT_EQ(cfilelist["im\\vureg1.png"], "raw");
    EXPECT_EQ(cfilelist["hta1.txt"], "");
    OpenThisFile("places.mit", "en", true, true);
    EXPECT_EQ(GetLine(), "header line");
}

// A folder that does not exist raises no failure, and every one of the 134 entries is empty.
TEST_F(ResourcesTest, MissingFolderGivesEmptyContents) {
    setResourceFolder("/nonexistent/varnholt/folder");
    FillCfileList();
    EXPECT_EQ(cfilelist.size(), 134u);
    for (const auto &[k, v] : cfilelist) EXPECT_TRUE(v.empty()) << k;
}

// With an empty path set, resourceFolder falls back to a folder named Resources whose parent is
// the parent of the executable's folder.
TEST(ResourceFolderTest, DefaultsToResourcesBesideTheExecutablesFolder) {
    setResourceFolder({});
    const auto folder = resourceFolder();
    EXPECT_EQ(folder.filename(), "Resources");
    // the tests run from bin/ of the build tree
    EXPECT_EQ(folder.parent_path().filename(), std::filesystem::path(VARNHOLT_BIN_DIR)
                                                   .parent_path()
                                                   .filename());
}

// Runs the varnholt-resources tool twice. pack scrambles the text resource bdr2.txt but copies the
// .bmp unchanged. unpack then restores every file byte for byte, including an image holding all
// 256 byte values. A source folder that does not exist makes pack exit non-zero. Tool output goes
// to /dev/null.
TEST(PackToolTest, RoundTripsAFolderByteForByte) {
    varntest::TempDir plain, packed, back;
    std::string binary;
    for (int i = 0; i < 256; ++i) binary.push_back(char(i));
    varntest::writeFile(plain.path / "bdr2.txt", "1:x\r\n0 0 1 1\r\n");
    varntest::writeFile(plain.path / "en" / "places.mit", "h\r\n1:^Name\r\n");
    varntest::writeFile(plain.path / "im" / "0.png", binary);
    varntest::writeFile(plain.path / "btn3f.bmp", "BMplain");
    const std::string tool = std::string(VARNHOLT_BIN_DIR) + "/varnholt-resources";
    ASSERT_EQ(std::system((tool + " pack " + plain.path.string() + " " + packed.path.string() +
                           " >/dev/null")
                              .c_str()),
              0);
    EXPECT_EQ(varntest::readFile(packed.path / "bdr2.txt"), scrambled("1:x\r\n0 0 1 1\r\n"));
    EXPECT_EQ(varntest::readFile(packed.path / "btn3f.bmp"), "BMplain");
    ASSERT_EQ(std::system((tool + " unpack " + packed.path.string() + " " + back.path.string() +
                           " >/dev/null")
                              .c_str()),
              0);
    for (const char *f : {"bdr2.txt", "en/places.mit", "im/0.png", "btn3f.bmp"})
        EXPECT_EQ(varntest::readFile(back.path / f), varntest::readFile(plain.path / f)) << f;
    EXPECT_NE(std::system((tool + " pack /nonexistent/x " + back.path.string() + " 2>/dev/null")
                              .c_str()),
              0);
}

} // namespace

namespace {

// Resources that cannot be read as files stop the filling with a failure naming the path; a
// missing file is an empty content, as before.
TEST_F(ResourcesTest, ResourcesThatAreNoReadableFilesFailNamingThePath) {
    namespace fs = std::filesystem;
    // Each case puts one thing that is not a readable file in place of a resource, beside a
    // readable clrs.txt. FillCfileList must then throw an AtlasFailure whose text holds that full
    // path and a fragment naming the kind of problem.
    const struct {
        const char *name;
        std::function<void(const fs::path &)> make; // in the resource folder
        const char *file;
        const char *fragment;
    } cases[] = {
        {"a folder", [](const fs::path &r) { fs::create_directories(r / "bdr2.txt"); },
         "bdr2.txt", "a folder, not a file"},
        {"a named pipe", [](const fs::path &r) { mkfifo((r / "pt1.txt").c_str(), 0644); },
         "pt1.txt", "not a regular file"},
        {"a link to a device", [](const fs::path &r) { fs::create_symlink("/dev/zero", r / "wt1.txt"); },
         "wt1.txt", "not a regular file"},
        {"a link loop", [](const fs::path &r) { fs::create_symlink(r / "eus.txt", r / "eus.txt"); },
         "eus.txt", "symbolic links"},
        {"beyond the size bound",
         [](const fs::path &r) {
             std::ofstream(r / "geo2.txt") << "x";
             fs::resize_file(r / "geo2.txt", kMaxResourceBytes + 1); // sparse: no disk used
         },
         "geo2.txt", "larger than 256 MiB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        varntest::TempDir dir;
        const fs::path res = dir.path / "Resources";
        fs::create_directories(res);
        std::ofstream(res / "clrs.txt") << "a readable resource";
        c.make(res);
        setResourceFolder(res);
        try {
            FillCfileList();
            ADD_FAILURE() << "no failure";
        } catch (const AtlasFailure &e) {
            const std::string what = e.what();
            EXPECT_NE(what.find((res / c.file).string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
        }
        // Restores the default folder so the next case or test does not read a temporary folder
        // that is gone.
        setResourceFolder({});
    }
}

// A missing file in an existing folder and a missing folder both give empty content without
// throwing. A readable file is stored verbatim, and a refill replaces content loaded earlier, so
// clrs.txt becomes empty once the folder is gone.
TEST_F(ResourcesTest, AMissingFileOrFolderIsAnEmptyContent) {
    varntest::TempDir dir;
    std::filesystem::create_directories(dir.path / "Resources");
    std::ofstream(dir.path / "Resources" / "clrs.txt") << "the colour table";
    setResourceFolder(dir.path / "Resources");
    ASSERT_NO_THROW(FillCfileList());
    EXPECT_EQ(cfilelist["clrs.txt"], "the colour table");
    EXPECT_EQ(cfilelist["bdr2.txt"], "");
    setResourceFolder(dir.path / "none");
    ASSERT_NO_THROW(FillCfileList());
    EXPECT_EQ(cfilelist["clrs.txt"], "");
    setResourceFolder({});
}

} // namespace
