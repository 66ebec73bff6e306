// The export of the map: the current view drawn into a picture of its own at one of three
// resolutions, with a frame and a caption band, then printed, copied or saved as a PNG file.
// The picture is made by plain functions; the dialogs and the printer are services
// (services/services.h) so that tests never open one.
#pragma once

#include "store/state.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <string>

class QPrinter;

namespace varn2a {

// Where an export goes: the printer, the clipboard or a PNG file.
enum ExportMode : int { kExportPrint = 0, kExportClipboard = 1, kExportFile = 2 };

// The view of the screen map during an export: keeps scale, xc and yc and puts them back, in this
// order, when it goes, whether the export ends or fails.
class KeepExportView {
public:
    KeepExportView() : scale_(scale), xc_(xc), yc_(yc) {}
    ~KeepExportView() {
        scale = scale_;
        xc = xc_;
        yc = yc_;
    }
    KeepExportView(const KeepExportView &) = delete;
    KeepExportView &operator=(const KeepExportView &) = delete;

private:
    double scale_, xc_, yc_;
};

// Size and scale of an export picture.
struct ExportPlan {
    int f = 1;          // 1 as displayed, 2 finer, 4 finest
    double scale = 0.0; // pixels per map unit of the drawing, at most 0.5
    int width = 0;      // f x the canvas width
    int height = 0;     // f x the canvas height, the caption band included
};

// The plan of an export at resolution (0 or 1 as displayed, 2 finer, 3 finest) of a canvas of
// canvasW x canvasH: the displayed scale, or the zoom-table entry 3 or 6 steps closer than
// scaleindex (never before entry 1), capped at 0.5.
ExportPlan exportPlan(Integer resolution, int canvasW, int canvasH);

// The year of the caption and the file name: the date to the nearest whole year, halves upward.
Integer exportYear(double date);
// String-table text kStrExportName, the year, then ".   " and the closing sentence.
std::string exportCaption(double date);
// String-table text kStrExportName, the year, ".png".
std::string exportFileName(double date);

// The export picture: the map of the current view and date drawn at the plan's scale with the
// view's middle in the middle of the picture, then the frame and the caption band. scale, xc and
// yc hold the export's values only while the map is drawn and are put back in every case.
QImage makeExportPicture(const ExportPlan &plan, const std::string &caption);

// The 1-pixel black frame around the map part (H - 13f rows) and the white band below it with
// the caption, black, at text size 8f, its baseline starting at (4f, H - 4f).
void drawFrameAndBand(QImage &pic, int f, const QString &caption);

// Where a picture of size picture lands on a page of printable size page: at (0, 0), aspect
// kept, its height fitted when the page is relatively wider than the picture, else its width.
QRectF printTarget(QSizeF page, QSize picture);

// The destinations. Each returns whether the picture got there; savePng gives the error text,
// empty on success. savePng encodes the picture in memory and writes it with writeOutput
// (store/output.h): a failed write (a full disk) leaves the file that was there whole; a device
// or pipe at the path is written into, never replaced; a folder is refused.
bool printPicture(const QImage &pic, QPrinter &printer);
bool copyPicture(const QImage &pic);
QString savePng(const QImage &pic, const QString &path);
// The path chosen in the save dialog with ".png" added when its name has no extension ("map" and
// "map." become "map.png" and "map.png"; "map.PNG", "a.b" and an empty path stay).
QString withPngExtension(const QString &path);

// The fixed texts of a failed export.
inline constexpr const char *kPrintFailed = "The map could not be printed.";
inline constexpr const char *kCopyFailed = "The map could not be copied to the clipboard.";
inline constexpr const char *kSaveFailed = "The map could not be saved: ";

// The export: kExportPrint prints (page setup and print dialog first), kExportClipboard copies,
// kExportFile saves a PNG file chosen in the save dialog. The screen map is drawn anew as soon as
// the picture is made, before any dialog or message, so that the view is back whatever happens
// next. After a successful output string-table text kStrPrinted, kStrCopied or kStrSaved is shown
// unless it is empty; a failed one shows its failure text. Returns the plan of the picture made
// (zero sizes when cancelled before drawing).
ExportPlan saveMap(ExportMode mode, Integer resolution);

} // namespace varn2a
