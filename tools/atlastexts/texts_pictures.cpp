// The pictures of the atlas: the splash picture of each language, the pictures the help page
// shows (drawings of the controls they explain) and the nine compass-rose pictures as BMP files.

#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_draw.h"
#include "tools/atlastexts/texts_lang.h"
#include "tools/atlastexts/texts_strings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cstdint>

namespace atlasgen {

namespace {

using namespace draw;

// Qt QRgb values are 0xAARRGGBB, so each of these colours has full alpha (0xFF) and only the lower
// three bytes vary.
constexpr QRgb kParchment = 0xFFF2EBD9;
constexpr QRgb kInk = 0xFF2A2A40;
constexpr QRgb kDialog = 0xFFECECEC;
constexpr QRgb kFrame = 0xFF8C8C8C;
constexpr QRgb kSelected = 0xFF3875D7;
constexpr QRgb kLink = 0xFF4040C0;
constexpr QRgb kPage = 0xFFF8F8F8;
constexpr QRgb kWindowBack = 0xFF202020;

// Gives the English text of string table entry n. Every caption on these help pictures comes
// through here, which is why their file names end in "-en". A number with no row in the table
// yields an empty string.
std::string en(int n) { return uiString("en", n); }

// ---- controls of the main window, drawn at their own size with exact pixels ----

// The time control, 101 x 25: running forward at speed 4.
QImage timeControl() {
    // The canvas is 101 x 25, so columns run 0..100 and rows 0..24. The two hlines below draw the
    // first and last rows as the control's top and bottom edges.
    QImage img = canvas(101, 25, kCtlBack);
    const QRgb c = kCtlGrey1;
    hline(img, 0, 100, 0, c);
    hline(img, 0, 100, 24, c);
    // Each entry is a column x with a row span y1..y2. Neighbouring columns narrow by one row at
    // each end (5: 8..16, 4: 9..15, 3: 10..14, 2: 11..13), which gives the triangular glyph shapes
    // around the middle row 12.
    const struct {
        int x, y1, y2;
    } verticals[] = {{0, 8, 16},   {5, 8, 16},   {4, 9, 15},   {3, 10, 14}, {2, 11, 13},
                     {12, 8, 16},  {11, 9, 15},  {10, 10, 14}, {9, 11, 13}, {47, 8, 16},
                     {48, 8, 16},  {52, 8, 16},  {53, 8, 16},  {88, 8, 16}, {89, 9, 15},
                     {90, 10, 14}, {91, 11, 13}, {95, 8, 16},  {96, 9, 15}, {97, 10, 14},
                     {98, 11, 13}, {100, 8, 16}};
    for (const auto &v : verticals) vline(img, v.x, v.y1, v.y2, c);
    // These short pieces on row 12, the middle of the 8..16 spans, join the glyph parts at their
    // centre line.
    hline(img, 1, 2, 12, c);
    hline(img, 8, 9, 12, c);
    hline(img, 91, 92, 12, c);
    hline(img, 98, 99, 12, c);
    // Bar k counts as lit when k <= speed. With speed 4, forward bars 1..4 are grey and 5..8 are
    // dark red.
    const int speed = 4;
    for (int k = 1; k <= 8; ++k) {
        // The forward bars step right from x 56 (k = 1) to 84 (k = 8). The backward bars mirror
        // them, stepping left from 43 to 15. Backward bars are always dark red because the control
        // is shown running forward.
        const int fb = 52 + 4 * k, bb = 47 - 4 * k;
        const QRgb lit = k <= speed ? kCtlGrey1 : kCtlDarkRed;
        box(img, fb, 10, 2, 5, lit);
        box(img, bb, 10, 2, 5, kCtlDarkRed);
    }
    return img;
}

// The zoom control, 68 x 25, with its marker at zoom index 13.
QImage zoomControl() {
    QImage img = canvas(68, 25, kCtlBack);
    // m = 25 / 2 + 1 = 13 is the middle row and a = 2 is the half length of the arms. The left
    // minus covers columns 1..5. The right plus spans columns 63..67 and rows 11..15 about column
    // 65.
    const int W = 68, H = 25, a = 2, m = H / 2 + 1;
    hline(img, 0, W - 1, 0, kCtlGrey1);
    hline(img, 0, W - 1, H - 1, kCtlGrey1);
    hline(img, 3 - a, 3 + a, m, kCtlGrey1);
    hline(img, W - 3 - a, W - 3 + a, m, kCtlGrey1);
    vline(img, W - 3, m - a, m + a, kCtlGrey1);
    // zoomx = 68 - 39 + 10 = 39. The marker is therefore the two columns 39 and 40, over rows
    // 4..20.
    const int zoomx = W - 3 * 13 + 10;
    vline(img, zoomx, 4, H - 5, kCtlGrey1);
    vline(img, zoomx + 1, 4, H - 5, kCtlGrey1);
    return img;
}

// The left of the control strip: step button, date field frame, swap, jump and go buttons
// (glyphs only; the date itself is written on the enlarged picture).
QImage dateStrip() {
    // The image covers strip rows 8..53, so every strip row below is written minus oy. For
    // example, strip row 22 becomes image row 14.
    QImage img = canvas(110, 46, kCtlBack); // strip columns 0..109, rows 8..53
    const int oy = 8;
    // Step button at (10, 18): a plus above a minus.
    hline(img, 11, 19, 22 - oy, kCtlGrey1);
    vline(img, 15, 18 - oy, 26 - oy, kCtlGrey1);
    hline(img, 11, 19, 34 - oy, kCtlGrey1);
    // Swap button at (36, 39), 28 x 14: the upper arrow to the left, the lower one to the right.
    hline(img, 40, 59, 42 - oy, kCtlGrey1);
    // Column 40 + i spans i rows above and below row 34, so the head widens away from its tip at x
    // 40 and points left. The second loop mirrors this at x 59 to point right.
    for (int i = 1; i <= 3; ++i) vline(img, 40 + i, 42 - oy - i, 42 - oy + i, kCtlGrey1);
    hline(img, 40, 59, 49 - oy, kCtlGrey1);
    for (int i = 1; i <= 3; ++i) vline(img, 59 - i, 49 - oy - i, 49 - oy + i, kCtlGrey1);
    // Jump button at (88, 14): a hollow arrow; go button at (88, 26): a solid arrow.
    const int jy = 20 - oy, gy = 32 - oy;
    // The jump arrow is hollow: its shaft is outlined by rows jy - 2 and jy + 2 and closed at x
    // 90. Its head is two single-pixel diagonals that meet at (105, jy) when i = 5.
    hline(img, 90, 99, jy - 2, kCtlGrey1);
    hline(img, 90, 99, jy + 2, kCtlGrey1);
    vline(img, 90, jy - 2, jy + 2, kCtlGrey1);
    for (int i = 0; i <= 5; ++i) {
        vline(img, 100 + i, jy - 5 + i, jy - 5 + i, kCtlGrey1);
        vline(img, 100 + i, jy + 5 - i, jy + 5 - i, kCtlGrey1);
    }
    box(img, 90, gy - 2, 10, 5, kCtlGrey1);
    // Here each head column 100 + i is filled from gy - 5 + i to gy + 5 - i. This gives a solid
    // triangle whose last column, x 105, is the single pixel gy.
    for (int i = 0; i <= 5; ++i) vline(img, 100 + i, gy - 5 + i, gy + 5 - i, kCtlGrey1);
    return img;
}

// ---- pieces of windows and dialogs ----

void frame(QPainter &p, const QRect &r, QRgb fill, QRgb line = kFrame) {
    p.setPen(QColor(line));
    p.setBrush(QColor(fill));
    // A Qt drawRect with a one-pixel pen covers width + 1 by height + 1 pixels. Shrinking by one
    // keeps the outline inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void button(QPainter &p, const QRect &r, const std::string &caption, int px = 12) {
    frame(p, r, 0xFFFAFAFA, 0xFF9A9A9A);
    p.setPen(QColor(kInk));
    const QFont f = font("Arial", px);
    // The caption is centred by its measured width, but it starts at least 4 pixels in. The
    // baseline sits at the middle plus px / 3 + 1. For a 124 x 22 button at px 12 with a 60-pixel
    // caption, that is x + 32 and y + 16.
    const int w = QFontMetrics(f).horizontalAdvance(QString::fromUtf8(caption.c_str()));
    text(p, r.x() + std::max(4, (r.width() - w) / 2), r.y() + r.height() / 2 + px / 3 + 1, caption,
         f, r.width() - 8);
}

void popup(QPainter &p, const QRect &r, const std::string &row, int px = 12) {
    frame(p, r, 0xFFFAFAFA, 0xFF9A9A9A);
    p.setPen(QColor(kInk));
    // The text gets r.width() - 22 rather than the full width. The arrow occupies the right end,
    // from right - 14 to right - 6.
    text(p, r.x() + 6, r.y() + r.height() / 2 + px / 3 + 1, row, font("Arial", px), r.width() - 22);
    const int ax = r.right() - 10, ay = r.y() + r.height() / 2;
    p.setBrush(QColor(kInk));
    p.setPen(Qt::NoPen);
    // Two points at ay - 2 and a tip at ay + 3 form a downward-pointing triangle.
    p.drawPolygon(QPolygon({QPoint(ax - 4, ay - 2), QPoint(ax + 4, ay - 2), QPoint(ax, ay + 3)}));
}

void check(QPainter &p, int x, int y, const std::string &caption, bool on, int px = 12) {
    // The box is 12 x 12. When on, the tick is two lines inside it. The caption starts 17 pixels
    // right of the box, with its baseline at y + 11 near the box's bottom.
    frame(p, QRect(x, y, 12, 12), kWhite, 0xFF7A7A7A);
    if (on) {
        p.setPen(QPen(QColor(kInk), 2));
        p.drawLine(x + 3, y + 6, x + 5, y + 9);
        p.drawLine(x + 5, y + 9, x + 9, y + 3);
    }
    p.setPen(QColor(kInk));
    text(p, x + 17, y + 11, caption, font("Arial", px));
}

void radio(QPainter &p, int x, int y, const std::string &caption, bool on, int px = 12) {
    p.setPen(QColor(0xFF7A7A7A));
    p.setBrush(QColor(kWhite));
    // When on, a 6 x 6 dot inset by 3 pixels sits centred in the 12 x 12 circle.
    p.drawEllipse(QRect(x, y, 12, 12));
    if (on) {
        p.setBrush(QColor(kSelected));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(x + 3, y + 3, 6, 6));
    }
    p.setPen(QColor(kInk));
    text(p, x + 17, y + 11, caption, font("Arial", px));
}

void label(QPainter &p, int x, int y, const std::string &caption, int px = 12, bool bold = false) {
    p.setPen(QColor(kInk));
    text(p, x, y, caption, font("Arial", px, bold));
}

// The overview map: the motif with the view rectangle (two yellows) and an item box (two greys).
void overview(QImage &img, const QRect &r) {
    mapMotif(img, r, 7);
    QPainter p(&img);
    p.setBrush(Qt::NoBrush);
    // Both boxes are placed by fractions of r. For the 250 x 250 map at (10, 8), the view
    // rectangle starts at (85, 88) and is 90 x 65, and the item box starts at (140, 153) and is 31
    // x 27. Each box gets an outer outline and a second outline one pixel inside it in the lighter
    // shade.
    const QRect view(r.x() + r.width() * 30 / 100, r.y() + r.height() * 32 / 100,
                     r.width() * 36 / 100, r.height() * 26 / 100);
    p.setPen(QColor(0xFFE0B000));
    p.drawRect(view);
    p.setPen(QColor(0xFFFFF060));
    p.drawRect(view.adjusted(1, 1, -1, -1));
    const QRect item(r.x() + r.width() * 52 / 100, r.y() + r.height() * 58 / 100, r.width() / 8,
                     r.height() / 9);
    p.setPen(QColor(0xFF404040));
    p.drawRect(item);
    p.setPen(QColor(0xFFA0A0A0));
    p.drawRect(item.adjusted(1, 1, -1, -1));
}

// ---- the page pictures ----

QImage bannerPicture() {
    QImage img = canvas(440, 90, kParchment);
    // The motif's rectangle runs from y -75 to 165, so its middle row 45 is the middle of the
    // 90-pixel canvas.
    mapMotif(img, QRect(0, -75, 440, 240), 3); // the continent cut by the frame
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // The panel is parchment with alpha 215, so the motif shows faintly behind the title.
    p.setBrush(QColor(242, 235, 217, 215));
    p.drawRoundedRect(QRect(120, 22, 200, 46), 6, 6);
    p.setPen(QColor(kInk));
    const QFont f = font("Times", 36, true);
    // x = 220 - w / 2 centres the title on the middle of the 440-pixel width.
    const int w = QFontMetrics(f).horizontalAdvance(QStringLiteral("Varnholt"));
    text(p, 220 - w / 2, 58, "Varnholt", f);
    return img;
}

QImage colourSchemesPicture() {
    QImage img = canvas(260, 112, kDialog);
    QPainter p(&img);
    frame(p, QRect(8, 8, 244, 96), kWhite);
    const QRgb swatches[4][3] = {{0xFFE8C27A, 0xFFB9D38F, 0xFFE3A3A0},
                                 {0xFF9A9A9A, 0xFFB4B4B4, 0xFF7E7E7E},
                                 {0xFFF4F4F4, 0xFFEDEDED, 0xFFF8F8F8},
                                 {0xFFE8C27A, 0xFFF4F4F4, 0xFFB9D38F}};
    for (int row = 0; row < 4; ++row) {
        // The rows sit at y 12, 34, 56 and 78. Their captions en(42 + row) are entries 42..45, the
        // colour-scheme names.
        const int y = 12 + row * 22;
        // The selection is filled before the swatches so that they sit on top of it. Its white
        // caption is chosen further down.
        if (row == 0) box(img, 10, y, 240, 22, kSelected);
        for (int k = 0; k < 3; ++k) {
            p.fillRect(QRect(18 + k * 10, y + 6, 10, 10), QColor(swatches[row][k]));
        }
        p.setPen(QColor(0xFF606060));
        p.setBrush(Qt::NoBrush);
        // The three squares fill x 18..47. A 29 x 9 drawRect with a one-pixel pen outlines exactly
        // that 30 x 10 area.
        p.drawRect(QRect(18, y + 6, 29, 9));
        p.setPen(QColor(row == 0 ? kWhite : kInk));
        text(p, 58, y + 16, en(42 + row), font("Arial", 13));
    }
    return img;
}

QImage dateFieldPicture() {
    // Every coordinate below is a strip coordinate times 3, the factor given to enlarged.
    QImage img = enlarged(dateStrip(), 3);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QColor(kCtlGrey2));
    // The date field at (21, 14), 60 x 22: year in Times 18, the tenth smaller and raised.
    const int fx = 21 * 3, base = (14 + 17 - 8) * 3;
    const QFont year = font("Times", 54);
    const QString y = QStringLiteral("1830.");
    text(p, fx + 8 * 3, base, "1830.", year);
    // The tenth starts where the measured "1830." ends and is 12 pixels higher than the year.
    text(p, fx + 8 * 3 + QFontMetrics(year).horizontalAdvance(y), base - 12, "9",
         font("Times", 30));
    return img;
}

QImage helpWindowPicture() {
    QImage img = canvas(300, 212, kWindowBack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    frame(p, QRect(0, 0, 300, 212), kDialog, 0xFF6A6A6A);
    // The title bar fills rows 1..20, and the three circles sit in it at x 8, 24 and 40.
    p.fillRect(QRect(1, 1, 298, 20), QColor(0xFFD6D6D6));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(i == 0 ? 0xFFE0605A : i == 1 ? 0xFFE0B050 : 0xFF60B060));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(8 + i * 16, 5, 11, 11));
    }
    label(p, 130, 15, "Varnholt", 12, true);
    // The page is 282 pixels wide, leaving columns 283..298 for the scroll bar drawn below.
    p.fillRect(QRect(1, 21, 282, 170), QColor(kPage));
    // The text of a chapter: a year link, lines of text, an event link.
    p.setPen(QColor(kInk));
    text(p, 8, 44, "The years 1790 to 1794", font("Verdana", 14, true));
    const int rows[] = {70, 88, 106, 136, 154, 172};
    for (int i = 0; i < 6; ++i) {
        // Rows 0 and 3 start at x 48 to leave room for the year links drawn at x 8. Rows 2 and 5
        // are 150 wide, ending at x 157, and row 2 is followed by "(map)" at 162. All other rows
        // end at x 265.
        const int x = (i == 0 || i == 3) ? 48 : 8;
        const int w = (i == 2 || i == 5) ? 150 : 265 - x;
        p.fillRect(QRect(x, rows[i] - 9, w, 7), QColor(0xFFB8B8B8));
    }
    p.setPen(QColor(kLink));
    for (int r : {70, 136}) {
        const QFont f = font("Verdana", 13, true);
        text(p, 8, r, r == 70 ? "1791" : "1792", f);
        // Each link is underlined two pixels below its baseline.
        p.drawLine(8, r + 2, 42, r + 2);
    }
    text(p, 162, 106, "(map)", font("Verdana", 13));
    p.drawLine(162, 108, 202, 108);
    // Scroll bar and link line.
    frame(p, QRect(283, 21, 16, 170), 0xFFE4E4E4, 0xFFB0B0B0);
    frame(p, QRect(285, 40, 12, 38), 0xFFAAAAAA, 0xFF909090);
    // The strip at rows 191..210 below the page holds the link line.
    p.fillRect(QRect(1, 191, 298, 20), QColor(kDialog));
    p.setPen(QColor(0xFF000000));
    text(p, 6, 205, "cx:17920", font("Arial", 12));
    return img;
}

QImage mapPicture() {
    QImage img = canvas(420, 240, kWindowBack);
    mapMotif(img, QRect(0, 0, 420, 240), 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The identification label beside the pointer.
    const std::string labelText = "Kessany, Orvel (" + en(1) + "Bravia)";
    const QFont f = font("Verdana", 12);
    // The label's width is the measured text plus 20 pixels: the text starts 9 pixels in, which
    // leaves 11 on the right.
    const int w = 20 + QFontMetrics(f).horizontalAdvance(QString::fromUtf8(labelText.c_str()));
    const QRect r(178, 118, w, 22);
    p.fillRect(r, QColor(kCtlBack));
    p.setPen(QColor(kCtlGrey1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(kCtlGrey2));
    text(p, r.x() + 9, r.y() + 15, labelText, f);
    // The pointer, its tip at the label's bottom left.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The tip is two pixels left of the label's left edge at 178, on its bottom row 140 (118 +
    // 22).
    const QPoint tip(176, 140);
    const QPolygon arrow({tip, tip + QPoint(0, 17), tip + QPoint(4, 13), tip + QPoint(7, 20),
                          tip + QPoint(9, 19), tip + QPoint(6, 12), tip + QPoint(11, 12)});
    p.setPen(QColor(kWhite));
    p.setBrush(QColor(0xFF000000));
    // A white outline around a black fill keeps the pointer visible on both dark and light map
    // colours.
    p.drawPolygon(arrow);
    return img;
}

QImage portraitPicture() {
    QImage img = canvas(120, 150, 0xFFD9CBB0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // The shapes are painted back to front: ground, coat, collar, neck and face, hair, then
    // features. The frame goes last so it covers the oval's edge.
    p.setBrush(QColor(0xFFC9B896));
    p.drawEllipse(QRect(10, 8, 100, 134)); // the oval of the frame's ground
    p.setBrush(QColor(0xFF2F3A4F));        // coat
    p.drawRoundedRect(QRect(18, 108, 84, 60), 30, 26);
    p.setBrush(QColor(kWhite)); // collar
    p.drawPolygon(QPolygon({QPoint(50, 108), QPoint(70, 108), QPoint(60, 124)}));
    p.setBrush(QColor(0xFFE9C7A6)); // neck and face
    p.drawRect(QRect(52, 92, 16, 18));
    p.drawEllipse(QRect(38, 38, 44, 58));
    p.setBrush(QColor(0xFF5A3B26)); // hair
    QPainterPath hair;
    hair.moveTo(37, 62);
    hair.cubicTo(32, 30, 60, 22, 76, 32);
    hair.cubicTo(86, 40, 86, 52, 83, 62);
    hair.cubicTo(78, 48, 60, 42, 42, 50);
    hair.closeSubpath();
    p.drawPath(hair);
    p.setBrush(QColor(0xFF2A2A2A)); // eyes
    p.drawEllipse(QRect(49, 62, 5, 4));
    p.drawEllipse(QRect(66, 62, 5, 4));
    p.setPen(QPen(QColor(0xFF9C6B4E), 1.5)); // nose, mouth
    p.drawLine(60, 66, 58, 77);
    p.drawLine(58, 77, 62, 78);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at 200 and spanning 140 gives the lower arc, from 200 to 340 degrees.
    p.drawArc(QRect(52, 78, 16, 8), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(0xFF6B5434), 3)); // the frame
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(10, 8, 100, 134));
    return img;
}

// The options dialog at 0.6 of its size.
QImage optionsPicture() {
    // k scales the dialog's own coordinates, and int() truncates. R(144, 14, 188, 19) becomes (86,
    // 8, 112, 11), and the overview map becomes (245, 90, 150, 150).
    const double k = 0.6;
    QImage img = canvas(425, 290, kDialog);
    overview(img, QRect(int(409 * k), int(150 * k), int(250 * k), int(250 * k)));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    auto R = [&](int x, int y, int w, int h) {
        return QRect(int(x * k), int(y * k), int(w * k), int(h * k));
    };
    const int px = 9;
    label(p, int(20 * k), int(28 * k), en(2), px);
    popup(p, R(144, 14, 188, 19), en(5), px);
    label(p, int(20 * k), int(60 * k), en(6), px);
    popup(p, R(144, 45, 188, 20), en(8), px);
    frame(p, R(20, 84, 312, 93), kWhite);
    const char *rows[] = {"Founding of Orvel", "Peace of Kessany", "Fall of Tarnhold",
                          "Union of the Three Crowns"};
    for (int i = 0; i < 4; ++i) {
        // Only row 0 gets the selection fill, and only its text is white.
        if (i == 0) p.fillRect(R(21, 85 + i * 18, 310, 18), QColor(kSelected));
        p.setPen(QColor(i == 0 ? kWhite : kInk));
        text(p, int(26 * k), int((98 + i * 18) * k), rows[i], font("Arial", px));
    }
    label(p, int(20 * k), int(194 * k), en(12), px);
    label(p, int(127 * k), int(194 * k), "1412 - 1415", px, true);
    frame(p, R(20, 200, 312, 98), kWhite);
    p.fillRect(R(30, 216, 250, 6), QColor(0xFFC0C0C0));
    p.fillRect(R(30, 232, 200, 6), QColor(0xFFC0C0C0));
    button(p, R(20, 311, 145, 21), en(10), px);
    button(p, R(188, 311, 144, 22), en(11), px);
    // The four shown options are ticked. Entry 25, the full-screen box, is left unticked.
    check(p, int(20 * k), int(357 * k), en(13), true, px);
    check(p, int(20 * k), int(383 * k), en(14), true, px);
    check(p, int(20 * k), int(410 * k), en(15), true, px);
    check(p, int(220 * k), int(357 * k), en(16), true, px);
    check(p, int(220 * k), int(383 * k), en(25), false, px);
    p.setPen(QColor(0xFFB8B8B8));
    // This vertical line separates the query part, which ends at dialog x 332, from the right
    // column, which starts at 398.
    p.drawLine(int(368 * k), int(14 * k), int(368 * k), int(454 * k));
    button(p, R(398, 36, 124, 22), en(17), px);
    button(p, R(398, 66, 124, 22), en(18), px);
    button(p, R(398, 95, 124, 22), en(19), px);
    label(p, int(542 * k), int(30 * k), en(20), px);
    radio(p, int(548 * k), int(43 * k), en(21), true, px);
    radio(p, int(548 * k), int(68 * k), en(22), false, px);
    radio(p, int(548 * k), int(92 * k), en(23), false, px);
    popup(p, R(409, 414, 250, 19), "Whole map", px);
    popup(p, R(409, 442, 250, 20), en(42), px);
    return img;
}

// The three export buttons with the resolution group.
QImage exportPicture() {
    QImage img = canvas(300, 112, kDialog);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    button(p, QRect(8, 28, 124, 22), en(17));
    button(p, QRect(8, 58, 124, 22), en(18));
    button(p, QRect(8, 87, 124, 22), en(19));
    label(p, 152, 20, en(20));
    frame(p, QRect(152, 28, 145, 80), 0xFFE4E4E4, 0xFFC4C4C4);
    radio(p, 158, 35, en(21), true);
    radio(p, 158, 60, en(22), false);
    radio(p, 158, 84, en(23), false);
    return img;
}

// The query part of the options dialog.
QImage queryListPicture() {
    QImage img = canvas(344, 340, kDialog);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int ox = 10, oy = 4;
    // ox and oy crop the dialog, so dialog point (10, 4) becomes the picture's corner. Unlike
    // optionsPicture, there is no scaling here.
    auto R = [&](int x, int y, int w, int h) { return QRect(x - ox, y - oy, w, h); };
    label(p, 20 - ox, 28 - oy, en(2));
    popup(p, R(144, 14, 188, 19), en(5));
    label(p, 20 - ox, 60 - oy, en(6));
    popup(p, R(144, 45, 188, 20), en(8));
    p.setBrush(QColor(kInk));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(127 - ox, 52 - oy), QPoint(137 - ox, 52 - oy),
                            QPoint(132 - ox, 59 - oy)})); // the sort arrow
    frame(p, R(20, 84, 312, 93), kWhite);
    const char *rows[] = {"Founding of Orvel", "Peace of Kessany", "Fall of Tarnhold",
                          "Union of the Three Crowns", "Revolt in Lunmark"};
    for (int i = 0; i < 5; ++i) {
        // Row 1, "Peace of Kessany", is selected. The dates, the description and the 1415 link
        // below belong to it.
        if (i == 1) p.fillRect(R(21, 85 + i * 18, 310, 18), QColor(kSelected));
        p.setPen(QColor(i == 1 ? kWhite : kInk));
        text(p, 26 - ox, 98 + i * 18 - oy, rows[i], font("Arial", 12));
    }
    label(p, 20 - ox, 194 - oy, en(12));
    label(p, 127 - ox, 194 - oy, "1412 - 1415", 12, true);
    frame(p, R(20, 200, 312, 98), kWhite);
    p.setPen(QColor(kInk));
    text(p, 26 - ox, 222 - oy, "The peace of Kessany ends the war", font("Verdana", 13));
    text(p, 26 - ox, 240 - oy, "between Bravia and Orvel.", font("Verdana", 13));
    p.setPen(QColor(kLink));
    text(p, 26 - ox, 258 - oy, "1415", font("Verdana", 13));
    p.drawLine(26 - ox, 260 - oy, 58 - ox, 260 - oy);
    button(p, R(20, 311, 145, 21), en(10));
    button(p, R(188, 311, 144, 22), en(11));
    return img;
}

// The overview map with the view-region menu.
QImage viewRegionsPicture() {
    QImage img = canvas(270, 300, kDialog);
    overview(img, QRect(10, 8, 250, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // A fill of 0x00000000 has zero alpha, so only the border is drawn. It sits one pixel outside
    // the 250 x 250 map.
    frame(p, QRect(9, 7, 252, 252), 0x00000000, kFrame);
    popup(p, QRect(10, 270, 250, 20), "Whole map");
    return img;
}

QImage zoomRollerPicture() {
    QImage img = canvas(348, 124, kWindowBack);
    const QImage zoom = enlarged(zoomControl(), 3);
    const QImage rose = enlarged(compassRose(1), 2);
    QPainter p(&img);
    // The zoom control is centred vertically in the 124 rows. The rose goes 20 pixels right of it,
    // 8 pixels from the top.
    p.drawImage(8, (124 - zoom.height()) / 2, zoom);
    p.drawImage(8 + zoom.width() + 20, 8, rose);
    return img;
}

} // namespace

QImage splashPicture(std::string_view lang) {
    // li selects the column of each Tri via in(li).
    const int li = languageIndex(lang);
    requireGui();
    const Tri subtitle{"An atlas of political history", "Ein Atlas der politischen Geschichte",
                       "Άτλαντας πολιτικής ιστορίας"};
    const Tri hint{"Click or press a key to continue", "Klicken oder eine Taste drücken",
                   "Κάντε κλικ ή πατήστε ένα πλήκτρο"};
    QImage img = canvas(600, 245, kParchment);
    mapMotif(img, QRect(346, 14, 240, 217), 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF6B5434), 2));
    p.drawRect(QRect(5, 5, 590, 235));
    p.setPen(QPen(QColor(kInk), 1));
    // This ink rectangle lies one pixel outside the motif's rectangle (346, 14, 240, 217), framing
    // it.
    p.drawRect(QRect(345, 13, 242, 219));
    p.setPen(QColor(kInk));
    text(p, 28, 92, "Varnholt", font("Times", 68, true), 300);
    p.setPen(QPen(QColor(0xFF6B5434), 1.5));
    p.drawLine(30, 108, 320, 108);
    p.setPen(QColor(kInk));
    text(p, 30, 142, subtitle.in(li), font("Times", 24, false, true), 300);
    text(p, 30, 180, "1000 \xE2\x80\x93 2003", font("Times", 24)); // 1000 – 2003
    p.setPen(QColor(0xFF6A6A6A));
    text(p, 30, 222, hint.in(li), font("Verdana", 12), 300);
    return img;
}

std::vector<std::pair<std::string, QImage>> pagePictures() {
    requireGui();
    // Each picture is paired with its file name. The time control is enlarged here rather than in
    // its own function.
    return {
        {"0.png", bannerPicture()},           {"cs-en.png", colourSchemesPicture()},
        {"date.png", dateFieldPicture()},     {"help-win-en.png", helpWindowPicture()},
        {"map-en.png", mapPicture()},         {"portrait.png", portraitPicture()},
        {"opt-en.png", optionsPicture()},     {"psc-en.png", exportPicture()},
        {"qlist-en.png", queryListPicture()}, {"timectl.png", enlarged(timeControl(), 3)},
        {"vr-en.png", viewRegionsPicture()},  {"zmroll.png", zoomRollerPicture()},
    };
}

std::string compassRoseBmp(int k) {
    // Only indices 0..8 are accepted, which makes nine pictures. Any other value throws
    // AtlasFailure naming the index.
    if (k < 0 || k > 8) throw varn2a::AtlasFailure("no compass-rose picture " + std::to_string(k));
    const QImage img = compassRose(k);
    const int w = img.width(), h = img.height();
    // Each row holds 3 bytes per pixel, rounded up to a multiple of 4. For w = 37, 111 bytes
    // become (111 + 3) & ~3 = 112.
    const int rowBytes = (w * 3 + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes * h);
    std::string out;
    auto le16 = [&](std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    auto le32 = [&](std::uint32_t v) {
        le16(v & 0xFFFF);
        le16(v >> 16);
    };
    // File header, then the 40-byte information header: 24 bits a pixel, no compression, rows
    // from the bottom up, each padded to four bytes.
    out += "BM";
    // The file size is the 14-byte file header plus the 40-byte information header, 54 in all,
    // plus the pixel data. It is followed by four reserved zero bytes and the pixel offset, 54.
    le32(54 + dataSize);
    le32(0);
    le32(54);
    le32(40);
    le32(static_cast<std::uint32_t>(w));
    // A positive height means the rows are stored bottom up, which is why the loop below starts at
    // row h - 1.
    le32(static_cast<std::uint32_t>(h));
    // These fields are one plane, 24 bits per pixel, compression 0, the data size, and the
    // horizontal and vertical resolution in pixels per metre. They end with zero colours used and
    // zero important colours.
    le16(1);
    le16(24);
    le32(0);
    le32(dataSize);
    le32(2835); // 72 dots per inch
    le32(2835);
    le32(0);
    le32(0);
    for (int y = h - 1; y >= 0; --y) {
        // Each pixel is written as blue, green, red, the BMP byte order, and its alpha is dropped.
        const QRgb *r = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out += static_cast<char>(qBlue(r[x]));
            out += static_cast<char>(qGreen(r[x]));
            out += static_cast<char>(qRed(r[x]));
        }
        // Each row is padded with zero bytes up to rowBytes.
        out.append(static_cast<std::size_t>(rowBytes - w * 3), '\0');
    }
    return out;
}

} // namespace atlasgen
