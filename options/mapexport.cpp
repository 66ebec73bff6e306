/*
 * Draws the current map into a picture of its own and sends it to the printer, the clipboard or a
 * PNG file. saveMap drives the steps: for printing it first gets a printer and runs the page setup
 * and print dialogs, then exportPlan picks the picture's size and scale. makeExportPicture draws
 * the map with the global scale, xc and yc swapped for the export's values, which KeepExportView
 * puts back, and drawFrameAndBand adds the frame and caption. The screen map is redrawn before the
 * picture goes out, and the outcome is shown through tell.
 */
#include "mapexport.h"

#include "evolution/rebuild.h"
#include "render/displaymap.h"
#include "render/pixels.h"
#include "render/qtext.h"
#include "render/view.h"
#include "services/services.h"
#include "store/output.h"
#include "store/seam.h"
#include "store/strings.h"
#include "store/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <filesystem>

namespace varn2a {

namespace {

// An empty string-table text shows no message at all, so a success message can be silenced by
// leaving its entry empty.
void tell(const std::string &text) {
    if (!text.empty()) seam().message(text);
}

} // namespace

ExportPlan exportPlan(Integer resolution, int canvasW, int canvasH) {
    ExportPlan plan;
    if (resolution == 2) {
        plan.f = 2;
        // The zoom-table index is held at 1 or more: scaleindex 10 gives entry 7, while scaleindex
        // 3 would give 0 and becomes entry 1.
        plan.scale = scales[std::max<Integer>(scaleindex - 3, 1)];
    } else if (resolution == 3) {
        plan.f = 4;
        plan.scale = scales[std::max<Integer>(scaleindex - 6, 1)];
    } else {
        plan.scale = scale;
    }
    // The cap holds for all three resolutions, the displayed scale included.
    plan.scale = std::min(plan.scale, 0.5);
    plan.width = plan.f * canvasW;
    // The height covers the whole picture, and drawFrameAndBand takes its 13f-row caption band
    // from the bottom of it.
    plan.height = plan.f * canvasH;
    return plan;
}

Integer exportYear(double date) {
    const Integer code = dateCodeOf(date);
    // Halves upward: floor((code + 5) / 10).
    const Integer n = code + 5;
    // C++ division truncates toward zero, so a negative n needs its own branch to floor: code
    // 17895 gives n 17900 and 1790, while code -16 gives n -11 and -((11 + 9) / 10) = -2, which is
    // floor(-1.1).
    return n >= 0 ? n / 10 : -((-n + 9) / 10);
}

std::string exportCaption(double date) {
    return varnstring[kStrExportName] + dec(exportYear(date)) + ".   Drawn with Varnholt.";
}

std::string exportFileName(double date) { return varnstring[kStrExportName] + dec(exportYear(date)) + ".png"; }

void drawFrameAndBand(QImage &pic, int f, const QString &caption) {
    const int w = pic.width(), h = pic.height(), band = 13 * f;
    {
        const PixelSurface s(pic);
        const Color black = Color::hex(0x000000), white = Color::hex(0xFFFFFF);
        const int mapH = h - band;
        // fillRect takes left, top, right, bottom with right and bottom exclusive, so each call
        // here draws a one-pixel line of the frame.
        s.fillRect(0, 0, w, 1, black);
        // This is the last row of the map part, just above the band. With f = 1 and h = 400, mapH
        // is 387, so this is row 386.
        s.fillRect(0, mapH - 1, w, mapH, black);
        s.fillRect(0, 0, 1, mapH, black);
        s.fillRect(w - 1, 0, w, mapH, black);
        s.fillRect(0, mapH, w, h, white);
    }
    QPainter painter(&pic);
    QFont font = painter.font();
    font.setPixelSize(8 * f);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // With f = 2 the text is 16 pixels high and its baseline starts at (8, h - 8).
    painter.drawText(QPointF(4 * f, h - 4 * f), caption);
}

QImage makeExportPicture(const ExportPlan &plan, const std::string &caption) {
    QImage pic(plan.width, plan.height, QImage::Format_RGB32);
    {
        // The destructor restores the screen's scale, xc and yc even if drawing throws. The braces
        // end that scope before the frame is drawn.
        const KeepExportView keep;
        scale = plan.scale;
        // The view's middle is placed at the middle of the picture.
        xc = plan.width / 2.0;
        yc = plan.height / 2.0;
        displaymap(pic, false);
    }
    drawFrameAndBand(pic, plan.f, qtext(caption));
    return pic;
}

QRectF printTarget(QSizeF page, QSize picture) {
    const double pw = page.width(), ph = page.height();
    const double w = picture.width(), h = picture.height();
    // The side that limits the fit sets the factor. For a 600 x 800 page and a 1000 x 500 picture,
    // 0.75 > 2 is false, so s = 0.6 and the target is 600 x 300.
    const double s = pw / ph > w / h ? ph / h : pw / w;
    return QRectF(0, 0, w * s, h * s);
}

bool printPicture(const QImage &pic, QPrinter &printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The printable area in printer device pixels, so the picture is scaled to the printer's
    // resolution.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    painter.drawImage(printTarget(QSizeF(page.size()), pic.size()), pic);
    // Success needs the painter to finish and the printer to be out of its error state.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool copyPicture(const QImage &pic) {
    QClipboard *clip = QGuiApplication::clipboard();
    if (!clip) return false;
    clip->setImage(pic);
    // setImage reports nothing, so the clipboard is asked afterwards whether it now holds an
    // image.
    const QMimeData *data = clip->mimeData();
    return data && data->hasImage();
}

QString savePng(const QImage &pic, const QString &path) {
    QByteArray png;
    // Encoding first means an encoding error returns before anything at path is touched.
    const std::string encodeError = encodePng(pic, png);
    if (!encodeError.empty()) return QString::fromStdString(encodeError);
    // A pipe nobody reads is reported, never waited for: the window would hang.
    OutputOptions options;
    options.waitForReader = false;
    // writeOutput gives back its error text, which is empty on success.
    return QString::fromStdString(writeOutput(std::filesystem::path(path.toStdString()), png, options));
}

QString withPngExtension(const QString &path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    // Names with a dot inside or at the end but not the last character ("a.b", "map.PNG") and
    // empty names are returned unchanged.
    if (name.isEmpty() || (name.contains(QLatin1Char('.')) && !name.endsWith(QLatin1Char('.'))))
        return path;
    // "map." only needs "png", while "map" needs ".png".
    return path + (name.endsWith(QLatin1Char('.')) ? QStringLiteral("png") : QStringLiteral(".png"));
}

ExportPlan saveMap(ExportMode mode, Integer resolution) {
    Services &io = services();
    std::unique_ptr<QPrinter> printer;
    if (mode == kExportPrint) {
        // A missing makePrinter service counts as a failure, just like a cancelled dialog.
        printer = io.makePrinter ? io.makePrinter() : nullptr;
        if (!printer || !io.pageSetup(*printer) || !io.printDialog(*printer)) {
            // On a cancel the screen map is redrawn and the default plan with zero sizes is
            // returned, so no picture was made.
            displaymap(p, true);
            return {};
        }
    }
    const ExportPlan plan = exportPlan(resolution, viewCanvasWidth(), viewCanvasHeight());
    QImage pic = makeExportPicture(plan, exportCaption(maindate));
    // The view is back: the screen map is drawn at once, so that whatever runs during the dialogs
    // and messages below sees the screen's own view.
    displaymap(p, true);
    if (mode == kExportPrint) {
        if (printPicture(pic, *printer)) tell(varnstring[kStrPrinted]);
        else tell(kPrintFailed);
    } else if (mode == kExportClipboard) {
        if (copyPicture(pic)) tell(varnstring[kStrCopied]);
        else tell(kCopyFailed);
    } else {
        // A cancelled save dialog gives an empty path, which stays empty here; nothing is saved
        // and nothing is shown.
        const QString path = withPngExtension(io.chooseFile(qtext(exportFileName(maindate))));
        if (!path.isEmpty()) {
            const QString error = savePng(pic, path);
            if (error.isEmpty()) tell(varnstring[kStrSaved]);
            else tell(kSaveFailed + error.toStdString());
        }
    }
    return plan;
}

} // namespace varn2a
