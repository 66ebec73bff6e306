// The map export: the plan of each resolution, the picture with its frame, band and caption, and
// the three destinations through their seams (no dialog ever opens).
#include "options/mapexport.h"
#include "render/view.h"
#include "services/services.h"
#include "tests/io_support.h"
#include "tests/render/map_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace {

using namespace varn2a;
using varntest::kBlack;
using varntest::political;

// Sets up a 70 by 60 map picture around a 30 by 20 canvas and one region that covers it all. The
// message texts are known, and the printing and file hooks answer without any dialog.
class ExportTest : public varntest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The scale table is filled first, so scale can be set from index 11 and expectViewBack
        // can compare against scales[11].
        fillScales();
        scaleicloseup = 7;
        scaleiwideview = 22;
        scaleindex = 11;
        scale = scales[11];
        pictures(70, 60);
        seam.canvasW = 30;
        seam.canvasH = 20;
        x0 = 0;
        varn2a::y0 = 0;
        // xc and yc are half the picture size; expectViewBack checks that these, with scale, come
        // back after every export.
        xc = 35;
        yc = 30;
        maindate = 1830.5;
        varnstring[46] = "Map of ";
        varnstring[26] = "Printed.";
        varnstring[27] = "Copied.";
        varnstring[28] = "Saved.";
        // With the whole map in region 5, every pixel inside the frame is political(3), and the
        // tests can check any point of the map part.
        addRegion(5, "1,1,10", 3); // fills the whole map: there are no borders
        // The hooks are reset before these stubs go in, so hooks set by an earlier test cannot
        // leak in. chooseFile returning an empty name stands for a cancelled file dialog.
        resetServices();
        services().pageSetup = [](QPrinter &) { return true; };
        services().printDialog = [](QPrinter &) { return true; };
        services().chooseFile = [](const QString &) { return QString(); };
    }
    void TearDown() override {
        resetServices();
        MapTest::TearDown();
    }
    void expectViewBack() {
        EXPECT_EQ(scale, scales[11]);
        EXPECT_EQ(xc, 35);
        EXPECT_EQ(yc, 30);
    }
    varntest::TempDir dir;
};

// exportPlan makes the picture the canvas times f, where f is 1, 1, 2 and 4 for resolutions 0 to
// 3. The plan's scale depends on the scale index and the displayed scale together. At index 11
// with 0.21 shown, resolutions up to 2 keep 0.21 while resolution 3 takes 0.4. At index 13 with
// 0.033 shown, resolution 2 takes 0.13 and resolution 3 takes 0.26.
TEST_F(ExportTest, PlanOfEachResolution) {
    struct Case {
        Integer index, resolution;
        double displayed;
        int f;
        double scale;
    } cases[] = {
        {11, 0, 0.21, 1, 0.21}, {11, 1, 0.21, 1, 0.21}, {11, 2, 0.21, 2, 0.21},
        {11, 3, 0.21, 4, 0.4},  {7, 2, 0.26, 2, 0.5},   {7, 3, 0.26, 4, 0.5},
        {7, 1, 0.8, 1, 0.5},    {3, 3, 0.5, 4, 0.5},    {2, 2, 0.8, 2, 0.5},
        {13, 2, 0.033, 2, 0.13}, {13, 3, 0.033, 4, 0.26},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " resolution " << c.resolution);
        // Both the index and the displayed scale are set, because the cases pair an index with a
        // scale that is not its table entry.
        scaleindex = c.index;
        scale = c.displayed;
        const ExportPlan plan = exportPlan(c.resolution, 300, 200);
        EXPECT_EQ(plan.f, c.f);
        EXPECT_DOUBLE_EQ(plan.scale, c.scale);
        EXPECT_EQ(plan.width, 300 * c.f);
        EXPECT_EQ(plan.height, 200 * c.f);
    }
}

// exportYear rounds half up, so 1830.5 gives 1831 and 1830.4 gives 1830. The caption and the file
// name start with varnstring[46]. When that text is empty, both start with the year itself.
TEST_F(ExportTest, YearCaptionAndFileName) {
    EXPECT_EQ(exportYear(1830.4), 1830);
    EXPECT_EQ(exportYear(1830.5), 1831);
    EXPECT_EQ(exportYear(1830.0), 1830);
    EXPECT_EQ(exportCaption(1830.5), "Map of 1831.   Drawn with Varnholt.");
    EXPECT_EQ(exportFileName(1830.5), "Map of 1831.png");
    varnstring[46] = "";
    EXPECT_EQ(exportCaption(1830.4).rfind("1830.   ", 0), 0u);
    EXPECT_EQ(exportFileName(1830.4), "1830.png");
}

// Dark pixels of the caption's glyphs inside the band, and none in the band's first rows.
int captionPixels(const QImage &pic, int f) {
    int dark = 0;
    const int h = pic.height();
    // The band is 13 * f rows high; columns 0 and w - 1 are left out, so only glyph pixels inside
    // the band are counted. Dark means red below 128.
    for (int y = h - 13 * f; y < h; ++y)
        for (int x = 1; x < pic.width() - 1; ++x)
            if (varntest::pixelAt(pic, x, y).red() < 128) ++dark;
    return dark;
}

// At each resolution the picture is the canvas times f. Its top h - 13 * f rows hold the framed
// map and the rest is the white band; at f = 1 that is 20 - 13 = 7 map rows. Making the picture
// must also put the screen's view back.
TEST_F(ExportTest, PictureFrameBandAndCaptionAtEachResolution) {
    for (Integer resolution : {1, 2, 3}) {
        SCOPED_TRACE(resolution);
        const ExportPlan plan = exportPlan(resolution, 30, 20);
        const QImage pic = makeExportPicture(plan, exportCaption(maindate));
        // mapH is the height of the map part; its last row, mapH - 1, carries the bottom of the
        // frame.
        const int f = plan.f, w = 30 * f, h = 20 * f, mapH = h - 13 * f;
        ASSERT_EQ(pic.size(), QSize(w, h));
        expectViewBack();
        // Frame: the outline of the map part.
        for (int x : {0, w / 2, w - 1}) {
            EXPECT_EQ(varntest::pixelAt(pic, x, 0), kBlack);
            EXPECT_EQ(varntest::pixelAt(pic, x, mapH - 1), kBlack);
        }
        EXPECT_EQ(varntest::pixelAt(pic, 0, mapH / 2), kBlack);
        EXPECT_EQ(varntest::pixelAt(pic, w - 1, mapH / 2), kBlack);
        // The map inside the frame, the band below it.
        EXPECT_EQ(varntest::pixelAt(pic, 1, 1), political(3));
        EXPECT_EQ(varntest::pixelAt(pic, w - 2, mapH - 2), political(3));
        EXPECT_EQ(varntest::pixelAt(pic, 0, mapH), Color::hex(0xFFFFFF));
        EXPECT_EQ(varntest::pixelAt(pic, w - 1, h - 1), Color::hex(0xFFFFFF));
        EXPECT_GT(captionPixels(pic, f), 0);
    }
}

TEST_F(ExportTest, CaptionSitsOnItsBaseline) {
    // Resolution 3 gives f = 4, so the picture is 240 by 160 and drawFrameAndBand gets the same
    // factor.
    const ExportPlan plan = exportPlan(3, 60, 40);
    QImage pic(plan.width, plan.height, QImage::Format_RGB32);
    pic.fill(Qt::white);
    drawFrameAndBand(pic, 4, QStringLiteral("HHHH"));
    // Capital H of pixel size 32 stands on the baseline y = H - 16: dark pixels just above it,
    // none below it.
    int above = 0, below = 0;
    // At H = 160, row 142 lies two rows above the baseline. Rows 146 to 159 must stay white, so
    // nothing of the caption hangs down to the picture's edge.
    for (int x = 16; x < 120; ++x) {
        if (varntest::pixelAt(pic, x, pic.height() - 18).red() < 128) ++above;
        for (int y = pic.height() - 14; y < pic.height(); ++y)
            if (varntest::pixelAt(pic, x, y).red() < 128) ++below;
    }
    EXPECT_GT(above, 0);
    EXPECT_EQ(below, 0);
    // The band starts 52 rows (13 * 4) from the bottom; its first 14 columns must be white, so the
    // caption begins right of x = 13.
    for (int y = pic.height() - 52; y < pic.height(); ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(varntest::pixelAt(pic, x, y), Color::hex(0xFFFFFF)) << x << "," << y;
}

// printTarget scales the image to the largest size that fits the page with its aspect kept, placed
// at the page's origin. A 100 by 100 image on a 1000 by 500 page is bound by the height and gets
// 500 by 500, and a 200 by 100 image on an 800 by 1000 page is bound by the width and gets 800 by
// 400.
TEST_F(ExportTest, PrintTargetKeepsTheAspect) {
    EXPECT_EQ(printTarget(QSizeF(1000, 500), QSize(100, 100)), QRectF(0, 0, 500, 500));
    EXPECT_EQ(printTarget(QSizeF(500, 1000), QSize(100, 100)), QRectF(0, 0, 500, 500));
    EXPECT_EQ(printTarget(QSizeF(800, 1000), QSize(200, 100)), QRectF(0, 0, 800, 400));
}

TEST_F(ExportTest, SaveWritesThePngAndTellsIt) {
    const QString path = QString::fromStdString((dir.path / "map.png").string());
    QString offered;
    double scaleDuringDialog = 0, xcDuringDialog = 0;
    // The hook records the offered name and the view at the moment the dialog would be showing,
    // then answers with a path in the temporary folder.
    services().chooseFile = [&](const QString &name) {
        offered = name;
        scaleDuringDialog = scale;
        xcDuringDialog = xc;
        return path;
    };
    // Resolution 3 gives f = 4: the saved file is 120 by 80, and the offered name comes from
    // exportFileName(1830.5).
    const ExportPlan plan = saveMap(kExportFile, 3);
    EXPECT_EQ(offered, QStringLiteral("Map of 1831.png"));
    // Whatever runs while the dialog is up sees the screen's view.
    EXPECT_EQ(scaleDuringDialog, scales[11]);
    EXPECT_EQ(xcDuringDialog, 35);
    expectViewBack();
    ASSERT_EQ(seam.messages, std::vector<std::string>{"Saved."});
    const QImage back(path);
    ASSERT_EQ(back.size(), QSize(120, 80));
    EXPECT_EQ(plan.width, 120);
    EXPECT_EQ(varntest::pixelAt(back.convertToFormat(QImage::Format_RGB32), 5, 5), political(3));
    // The screen map is drawn again and the overview has the screen's area last.
    ASSERT_FALSE(seam.viewRects.empty());
    // 20 is half the 40 pixels by which the 70-pixel picture is wider than the 30-pixel canvas, so
    // the last rectangle starts at the screen canvas's left edge.
    EXPECT_EQ(seam.viewRects.back().x1, static_cast<std::int64_t>(mapx(20)));
}

// The default chooseFile answers with an empty name, so this save is cancelled: no message, no
// file and the view back.
TEST_F(ExportTest, CancelledSaveWritesNothingAndSaysNothing) {
    saveMap(kExportFile, 1);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
    expectViewBack();
}

// The chosen file sits in a folder that does not exist, so writing fails. Exactly one message is
// shown, and it begins with kSaveFailed.
TEST_F(ExportTest, FailedSaveSaysSoAndNotSaved) {
    services().chooseFile = [&](const QString &) {
        return QString::fromStdString((dir.path / "missing" / "map.png").string());
    };
    saveMap(kExportFile, 1);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].rfind(kSaveFailed, 0), 0u) << seam.messages[0];
    expectViewBack();
}

// withPngExtension adds ".png" only when the last path part has no extension; a trailing dot is
// replaced rather than doubled. An extension is kept whatever its case or type, and an empty
// (cancelled) name stays empty.
TEST(ExportFileName, AChosenNameWithoutExtensionGetsPng) {
    const struct {
        const char *chosen, *saved;
    } cases[] = {
        {"/tmp/x/map", "/tmp/x/map.png"},
        {"/tmp/x/map.", "/tmp/x/map.png"},
        {"map", "map.png"},
        {"/tmp/x.d/map", "/tmp/x.d/map.png"}, // a dot in a folder is no extension
        {"/tmp/x/map.png", "/tmp/x/map.png"},
        {"/tmp/x/map.PNG", "/tmp/x/map.PNG"},
        {"/tmp/x/Map of 1831.jpeg", "/tmp/x/Map of 1831.jpeg"},
        {"", ""}, // cancelled
    };
    for (const auto &c : cases)
        EXPECT_EQ(withPngExtension(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved)) << c.chosen;
}

// The name the user typed gets ".png", and at resolution 1 the file holds a 30 by 20 picture.
TEST_F(ExportTest, ANameTypedWithoutExtensionIsSavedAsPng) {
    services().chooseFile = [&](const QString &) {
        return QString::fromStdString((dir.path / "my map").string());
    };
    saveMap(kExportFile, 1);
    EXPECT_EQ(seam.messages, std::vector<std::string>{"Saved."});
    EXPECT_FALSE(std::filesystem::exists(dir.path / "my map"));
    EXPECT_EQ(QImage(QString::fromStdString((dir.path / "my map.png").string())).size(), QSize(30, 20));
}

// What stands at the chosen path: a full disk (a small tmpfs) or a full device (a private node)
// says why in words and loses nothing; a pipe is written into; a folder is refused naming it.
// The cases that need root are left out without it.
TEST_F(ExportTest, ASaveThatCannotBeWrittenSaysWhyAndLosesNothing) {
    namespace fs = std::filesystem;
    // The disk is made inside the temporary folder; when it cannot be made here, ok() is false and
    // that case is left out.
    varntest::SmallDisk disk(dir.path / "disk", 64);
    const struct {
        const char *name;
        std::function<fs::path()> make; // the path to choose; empty: cannot be made here
        std::string message;
        std::function<bool()> kept;
    } cases[] = {
        {"a full disk",
         [&] {
             if (!disk.ok()) return fs::path();
             // The old file is written before the disk is filled; kept then checks that its bytes
             // are still there after the failed save.
             varntest::writeFile(disk.path / "map.png", "the old picture");
             disk.fill();
             return disk.path / "map.png";
         },
         kSaveFailed + std::string(std::strerror(ENOSPC)),
         [&] { return varntest::readFile(disk.path / "map.png") == "the old picture"; }},
        {"a full device",
         [&] {
             return varntest::makeDeviceNode(dir.path / "full.png", 1, 7) ? dir.path / "full.png" : fs::path();
         },
         kSaveFailed + std::string(std::strerror(ENOSPC)),
         [&] { return varntest::isCharDevice(dir.path / "full.png"); }},
        {"a folder",
         [&] {
             fs::create_directories(dir.path / "pictures.png");
             return dir.path / "pictures.png";
         },
         kSaveFailed + (dir.path / "pictures.png").string() + " is a folder, not a file",
         [&] { return fs::is_directory(dir.path / "pictures.png"); }},
        {"a pipe nobody reads",
         [&] {
             ::mkfifo((dir.path / "pipe.png").c_str(), 0644);
             return dir.path / "pipe.png";
         },
         kSaveFailed + std::string("a pipe that no program reads"),
         [&] { return varntest::isFifo(dir.path / "pipe.png"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes its own path; an empty path means that case cannot be set up here, and
        // the loop goes on to the next.
        const fs::path path = c.make();
        if (path.empty()) continue;
        // The recording seam is shared by all cases, so its messages are cleared first; each case
        // must leave exactly its one message.
        seam.messages.clear();
        services().chooseFile = [&](const QString &) { return QString::fromStdString(path.string()); };
        saveMap(kExportFile, 1);
        EXPECT_EQ(seam.messages, std::vector<std::string>{c.message});
        // kept checks that what stood at the path is still there afterwards: the old file's bytes,
        // the device node, the folder or the pipe.
        EXPECT_TRUE(c.kept());
        expectViewBack();
    }
}

// The reader takes the pipe's bytes while the save writes into it. The bytes must decode as a 30
// by 20 PNG, and the path must still be a pipe afterwards, not a file put in its place.
TEST_F(ExportTest, APipeGetsThePicture) {
    const auto pipe = dir.path / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    varntest::PipeReader reader(pipe);
    services().chooseFile = [&](const QString &) { return QString::fromStdString(pipe.string()); };
    saveMap(kExportFile, 1);
    EXPECT_EQ(seam.messages, std::vector<std::string>{"Saved."});
    const std::string bytes = reader.take();
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bytes), "png").size(), QSize(30, 20));
    EXPECT_TRUE(varntest::isFifo(pipe));
}

// A high-resolution printer that writes a PDF file, so printing runs to the end without any
// device.
std::unique_ptr<QPrinter> pdfPrinter(const std::filesystem::path &file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(file.string()));
    return printer;
}

// Printing at resolution 2 must tell "Printed." and leave a PDF larger than 500 bytes.
TEST_F(ExportTest, PrintToAPdfPrinter) {
    const auto pdf = dir.path / "map.pdf";
    services().makePrinter = [&] { return pdfPrinter(pdf); };
    saveMap(kExportPrint, 2);
    EXPECT_EQ(seam.messages, std::vector<std::string>{"Printed."});
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
    expectViewBack();
}

// A refused page setup ends the print early: the print dialog never comes, the plan's width stays
// 0 because no picture is drawn, and the single view rectangle is the screen map drawn again.
TEST_F(ExportTest, CancelledPageSetupDrawsNoPicture) {
    bool printDialogShown = false;
    services().makePrinter = [&] { return pdfPrinter(dir.path / "map.pdf"); };
    services().pageSetup = [](QPrinter &) { return false; };
    services().printDialog = [&](QPrinter &) { return printDialogShown = true; };
    const ExportPlan plan = saveMap(kExportPrint, 3);
    EXPECT_FALSE(printDialogShown);
    EXPECT_EQ(plan.width, 0);
    EXPECT_EQ(seam.viewRects.size(), 1u); // only the screen map, drawn again
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path / "map.pdf"));
    expectViewBack();
}

// The PDF's folder does not exist, so printing fails and the only message is kPrintFailed itself.
TEST_F(ExportTest, FailedPrintSaysSo) {
    services().makePrinter = [&] { return pdfPrinter(dir.path / "missing" / "map.pdf"); };
    saveMap(kExportPrint, 1);
    EXPECT_EQ(seam.messages, std::vector<std::string>{kPrintFailed});
    expectViewBack();
}

// Resolution 2 doubles the 30 by 20 canvas, so the clipboard holds a 60 by 40 image.
TEST_F(ExportTest, CopyPutsThePictureOnTheClipboard) {
    saveMap(kExportClipboard, 2);
    EXPECT_EQ(seam.messages, std::vector<std::string>{"Copied."});
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(60, 40));
}

// With the "Copied." text emptied, the copy shows no message box at all.
TEST_F(ExportTest, EmptyMessageTextShowsNothing) {
    varnstring[27] = "";
    saveMap(kExportClipboard, 1);
    EXPECT_TRUE(seam.messages.empty());
}

// The failing seam throws while the export picture is being drawn. scaleSeen shows that the export
// scale was in force at that moment, and expectViewBack shows that the screen's view still comes
// back after the throw.
TEST_F(ExportTest, FailureWhileDrawingStillPutsTheViewBack) {
    struct FailingSeam : varntest::RecordingSeam {
        double scaleSeen = 0;
        void hideIDLabel() override {
            scaleSeen = scale;
            throw std::runtime_error("drawing failed");
        }
    } failing;
    setSeam(&failing);
    const ExportPlan plan = exportPlan(3, 30, 20);
    EXPECT_THROW(makeExportPicture(plan, "x"), std::runtime_error);
    // The recording seam goes back in before the checks, while failing is still alive.
    setSeam(&seam);
    EXPECT_EQ(failing.scaleSeen, plan.scale);
    expectViewBack();
}

} // namespace
