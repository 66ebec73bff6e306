// The map renderer as a program: its options, its failures and the picture it writes.
#include "tests/support.h"
#include "tests/tools/tool_run.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <utility>

namespace {

using varntest::ToolRun;

// Runs the built varnholt-render with the given arguments and returns its exit code, standard
// output and error text as one ToolRun.
ToolRun render(const QStringList &args) { return varntest::runTool("varnholt-render", args); }

class RenderTool : public ::testing::Test {
protected:
    // Skips every test of the fixture when the program is absent from VARNHOLT_BIN_DIR, so a build
    // without the tool still passes.
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(VARNHOLT_BIN_DIR) / "varnholt-render"))
            GTEST_SKIP() << "varnholt-render not built";
    }
    varntest::TempDir dir;
    // Gives a path inside this test's temporary folder as a QString, ready to pass as a
    // command-line argument.
    QString folder(const char *name) const {
        return QString::fromStdString((dir.path / name).string());
    }
};

TEST_F(RenderTool, BadOptionsAreRefused) {
    // Each argument list is one misuse the option parser must refuse before doing any work. These
    // include a value out of range, a bad form, an unknown option, a conflicting pair and --out
    // with no value after it.
    for (const QStringList &args :
         {QStringList{"--zoom", "31"}, QStringList{"--size", "100"}, QStringList{"--date", "x"},
          QStringList{"--scheme", "6"}, QStringList{"--lang", "fr"}, QStringList{"--bogus"},
          QStringList{"--zoom", "7", "--scale", "0.5"}, QStringList{"--out"}}) {
        const ToolRun r = render(args);
        // Exit code 2 marks a usage error, distinct from the 1 that the loading and writing
        // failures below give.
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
}

// --steps-to draws the start date whole and moves to the target by one-tenth steps, either way.
TEST_F(RenderTool, StepsMoveTheMapToTheTargetDate) {
    // The generated atlas sits beside the binary folder; without it there is nothing real to step
    // through, so the test is skipped.
    const std::filesystem::path atlas = std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated";
    if (!std::filesystem::exists(atlas / "bdr2.txt")) GTEST_SKIP() << "no generated atlas";
    const QString resources = QString::fromStdString(atlas.string());
    // Both directions are run: forward from 1500.0 to 1501.0 and backward from 1501.0 to 1500.0.
    for (const auto &[from, to] : {std::pair{"1500.0", "1501.0"}, std::pair{"1501.0", "1500.0"}}) {
        const ToolRun r = render({"--resources", resources, "--date", from, "--steps-to", to,
                                  "--size", "320x200", "--out", folder("steps.png")});
        ASSERT_EQ(r.code, 0) << r.err;
        // The summary line must name the target date followed by " at", so the last step lands on
        // the target.
        EXPECT_NE(r.out.find(std::string(": ") + to + " at"), std::string::npos) << r.out;
        // A one-year gap at one-tenth steps gives 1.0 / 0.1 = 10 steps, in either direction.
        EXPECT_NE(r.out.find("(10 one-tenth steps)"), std::string::npos) << r.out;
        EXPECT_EQ(QImage(folder("steps.png")).size(), QSize(320, 200));
    }
}

TEST_F(RenderTool, MissingFolderFails) {
    // The resource folder does not exist, so loading fails with exit 1 and no picture may appear.
    const ToolRun r = render({"--resources", folder("none"), "--out", folder("map.png")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "map.png"));
}

TEST_F(RenderTool, LoaderFailurePrintsItsTextAndFails) {
    varntest::writeFile(dir.path / "atlas" / "wt1.txt", varntest::scrambled("20000:1,2,3\r\n"));
    const ToolRun r = render({"--resources", folder("atlas"), "--out", folder("map.png")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("wt1.txt line 1"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "map.png"));
}

TEST_F(RenderTool, WritesThePictureOfTheView) {
    // An atlas of one sea seed: everything else is missing, which the reader reports and skips.
    varntest::writeFile(dir.path / "atlas" / "wt1.txt", varntest::scrambled("1:100,100,50\r\n"));
    const ToolRun r = render({"--resources", folder("atlas"), "--x0", "100", "--y0", "100", "--zoom",
                          "10", "--size", "64x48", "--date", "1500", "--out", folder("map.png")});
    // The date given as 1500 is echoed as 1500.0 on standard output.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("1500.0"), std::string::npos) << r.out;
    const QImage img(folder("map.png"));
    ASSERT_FALSE(img.isNull());
    // The picture must have exactly the requested --size of 64x48.
    EXPECT_EQ(img.size(), QSize(64, 48));
    // The sea colour of scheme 0: RGBgamma(48, 112, 160).
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFFu, 0x174E83u);
}

} // namespace
