/*
 * Turns a click on the map canvas into the text of the identification label and draws that label.
 * identifyClick calls drawPendingNow, reads the clicked colour from p1, and sets aside sea clicks
 * and colours outside the palette. It then gathers the smallest matching active place, a city of
 * the current date near the click and the palette entry's click name. labelText merges these,
 * drawLabel paints the text with a frame into IDpic, and placeLabel sets it beside the click
 * within the canvas. A shown label sets IDfadeout to kLabelLife for fadeID to count down.
 */
#include "identify.h"

#include "pending.h"
#include "pixels.h"
#include "render/qtext.h"
#include "view.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varn2a {

namespace {

constexpr double kNoArea = 1000000000.0;
constexpr double kCityReach = 25.0;
constexpr int kTextX = 9;
constexpr int kTextBaseline = 15;
constexpr int kLabelTextPixels = 12;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The label's font: Verdana at the size a fresh picture gives its text.
QFont labelFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(kLabelTextPixels);
    return font;
}

} // namespace

bool pictureColor(const QImage &img, std::int64_t x, std::int64_t y, Color &out) {
    if (img.isNull() || x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
    // The pixel is read as a 32-bit word, so img is taken to hold four-byte pixels.
    out = Color(reinterpret_cast<const std::uint32_t *>(img.constScanLine(int(y)))[x]);
    return true;
}

// The lowest palette index holding the colour, or 0 when none does, which identifyClick treats as
// nothing to identify.
Integer paletteIndexOf(Color c) {
    for (Integer k = 1; k <= kPaletteSize; ++k)
        if (clrlist[k] == c) return k;
    return 0;
}

std::string clickNameOf(Integer k) {
    if (!clicknames.inRange(k) || !clicknames[k]) return {};
    return clicknames[k]->name;
}

std::string placeAt(double mx, double my, Color c) {
    double best = kNoArea;
    std::string name;
    // The scan stops at the first empty slot of place.
    for (Integer k = 1; k <= place.capacity() && place[k]; ++k) {
        const placetype &pl = *place[k];
        if (!pl.active) continue;
        // Strict comparisons: a click exactly on a box edge does not count.
        if (!(pl.x1 < mx && mx < pl.x2 && pl.y1 < my && my < pl.y2)) continue;
        const std::int64_t sx = truncPixel(screenxR(pl.xseed, pl.yseed));
        const std::int64_t sy = truncPixel(screenyR(pl.xseed, pl.yseed));
        Color seed;
        // A place counts only when the pixel of its seed in p1 has the clicked colour.
        if (!pictureColor(p1, sx, sy, seed) || !(seed == c)) continue;
        const double area = (pl.x2 - pl.x1) * (pl.y2 - pl.y1);
        // Of several matches the smallest box wins, and ties keep the earlier place. A box of area
        // kNoArea or more is never chosen.
        if (area < best) {
            best = area;
            name = pl.name;
        }
    }
    return name;
}

std::string cityAt(double mx, double my) {
    // Dates are compared as 10 * maindate, inclusive at both ends; maindate 1815.5 gives 18155.
    const double code = 10.0 * maindate;
    for (Integer k = 1; k <= city.capacity() && city[k]; ++k) {
        const citiestype &c = *city[k];
        if (!(double(c.date1) <= code && code <= double(c.date2))) continue;
        // The reach is the sum of the x and y distances, under 25 map units, and the first city in
        // the list within it wins.
        if (std::abs(c.x - mx) + std::abs(c.y - my) < kCityReach) return c.name;
    }
    return {};
}

std::string dropLastCharacter(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && isContinuationByte(s[n - 1])) --n;
    if (n > 0) --n; // the lead byte (or a lone byte)
    return std::string(s.substr(0, n));
}

// Counts every byte that is not a continuation byte, which is one per character in UTF-8.
std::size_t characterCount(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return !isContinuationByte(c); }));
}

std::string labelText(std::string_view placeName, std::string_view cityName,
                      std::string_view clickName, std::string_view word) {
    std::string n(clickName);
    std::string w(word);
    // A '$' in the click name drops word and the name's last character.
    if (n.find('$') != std::string::npos) {
        w.clear();
        n = dropLastCharacter(n);
    }
    std::string t(placeName);
    // The city comes first: city "A" with place "B" gives "A, B".
    if (!cityName.empty()) t = t.empty() ? std::string(cityName) : std::string(cityName) + ", " + t;
    if (!t.empty()) {
        std::replace(t.begin(), t.end(), ']', ' ');
        // Text from a '^' after the first character onward is cut, then a leading '^' is removed:
        // "^X^Y" becomes "X".
        const std::size_t caret = t.find('^', 1);
        if (caret != std::string::npos) t.resize(caret);
        if (!t.empty() && t[0] == '^') t.erase(0, 1);
        const std::string head = n.substr(0, 4);
        // The click name is added only when its first four bytes are not already in t and it has
        // at least two characters.
        if (t.find(head) == std::string::npos && characterCount(n) >= 2)
            t += " (" + w + n + ")";
    } else {
        t = n;
    }
    if (!t.empty() && t[0] == ':') t.erase(0, 1);
    return t;
}

int drawLabel(std::string_view t) {
    if (IDpic.isNull()) IDpic = QImage(500, 50, QImage::Format_RGB32);
    IDpic.fill(QColor::fromRgb(ctlbackcolor.value));
    double textWidth = 0.0;
    if (canDrawText()) {
        const QFont font = labelFont();
        const QString s = qtext(t);
        textWidth = QFontMetricsF(font).horizontalAdvance(s);
        QPainter painter(&IDpic);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(ctlgrey2.value));
        painter.drawText(QPointF(kTextX, kTextBaseline), s);
    }
    // The width is 20 plus the text's advance, truncated; when canDrawText is false it is 20.
    const int width = static_cast<int>(20.0 + textWidth);
    // The frame: the outline of (0, 0) .. (width - 1, 21), what lies off the picture left out.
    const PixelSurface s(IDpic);
    s.fillRect(0, 0, width, 1, ctlgrey1);
    s.fillRect(0, kLabelHeight - 1, width, kLabelHeight, ctlgrey1);
    s.fillRect(0, 0, 1, kLabelHeight, ctlgrey1);
    s.fillRect(width - 1, 0, width, kLabelHeight, ctlgrey1);
    return width;
}

LabelPlace placeLabel(int X, int Y, int width, int canvasWidth) {
    LabelPlace at;
    // The label starts 22 right of the click and at least at 21, and is pulled left past
    // canvasWidth + 19: X 700, width 120, canvasWidth 780 gives 679.
    at.left = std::max(X + 22, 21);
    if (at.left + width > canvasWidth + 19) at.left = canvasWidth + 19 - width;
    at.top = std::max(Y + 33, 55);
    return at;
}

Identification identifyClick(int X, int Y, std::string_view word, int canvasWidth) {
    drawPendingNow();
    Identification r;
    Color c;
    // X and Y are canvas coordinates; kMapMargin shifts them into p1.
    if (!pictureColor(p1, std::int64_t(X) + kMapMargin, std::int64_t(Y) + kMapMargin, c)) return r;
    if (c == watercolor) {
        // A sea click leaves the label up but moves a longer fade on to step 10, halfway into the
        // blend.
        if (IDfadeout > 10) IDfadeout = 10;
        r.outcome = Identification::Outcome::Sea;
        return r;
    }
    const Integer k = paletteIndexOf(c);
    if (k == 0) return r;
    const double mx = std::round(mapx(double(X) + kMapMargin));
    const double my = std::round(mapy(double(Y) + kMapMargin));
    r.text = labelText(placeAt(mx, my, c), cityAt(mx, my), clickNameOf(k), word);
    if (r.text.empty()) {
        // No text stops any fade.
        IDfadeout = 0;
        r.outcome = Identification::Outcome::Hidden;
        return r;
    }
    r.width = drawLabel(r.text);
    r.place = placeLabel(X, Y, r.width, canvasWidth);
    IDfadeout = kLabelLife;
    r.outcome = Identification::Outcome::Shown;
    return r;
}

} // namespace varn2a
