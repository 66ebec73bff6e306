/*
 * Pixel and text helpers that build the atlas's pictures. Pixel writes go straight to scanlines
 * through row, so they expect 32-bit pictures such as canvas makes, and the line helpers clip to
 * the picture. Text goes through QPainter and needs the QGuiApplication that requireGui checks
 * for. compassRose classifies every pixel with roseSector, the same function that maps a hovering
 * pointer to a sector, so a lit sector covers exactly the pixels that light it. mapMotif samples
 * an invented map on a grid, colours pixels from neighbouring samples, then paints rivers and
 * cities over it.
 */
#include "tools/atlastexts/texts_draw.h"

#include "store/failure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace atlasgen::draw {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Reinterprets a scanline as QRgb pixels, which fits only 32-bit formats.
QRgb *row(QImage &img, int y) { return reinterpret_cast<QRgb *>(img.scanLine(y)); }

} // namespace

void requireGui() {
    // qobject_cast yields null both when no application exists and when it is a plain
    // QCoreApplication, so both cases fail.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw varn2a::AtlasFailure("drawing the atlas's pictures needs a QGuiApplication");
}

QImage canvas(int w, int h, QRgb ground) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ground);
    return img;
}

void hline(QImage &img, int x1, int x2, int y, QRgb c) {
    if (y < 0 || y >= img.height()) return;
    // Endpoints may come in either order. A line wholly outside the picture ends with x1 > x2
    // after clipping and draws nothing.
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max(x1, 0);
    x2 = std::min(x2, img.width() - 1);
    QRgb *r = row(img, y);
    for (int x = x1; x <= x2; ++x) r[x] = c;
}

void vline(QImage &img, int x, int y1, int y2, QRgb c) {
    if (x < 0 || x >= img.width()) return;
    if (y1 > y2) std::swap(y1, y2);
    for (int y = std::max(y1, 0); y <= std::min(y2, img.height() - 1); ++y) row(img, y)[x] = c;
}

void box(QImage &img, int x, int y, int w, int h, QRgb c) {
    // A width or height of zero or less draws nothing.
    for (int yy = y; yy < y + h; ++yy) hline(img, x, x + w - 1, yy, c);
}

QImage enlarged(const QImage &img, int factor) {
    QImage out(img.width() * factor, img.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        // Output pixel (x, y) copies source pixel (x/factor, y/factor): with factor 3, output
        // columns 0..2 all repeat source column 0. The source must also be 32 bits a pixel.
        const QRgb *src = reinterpret_cast<const QRgb *>(img.constScanLine(y / factor));
        QRgb *dst = row(out, y);
        for (int x = 0; x < out.width(); ++x) dst[x] = src[x / factor];
    }
    return out;
}

QFont font(const char *family, int pixelSize, bool bold, bool italic) {
    QFont f{QString::fromLatin1(family)};
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void text(QPainter &p, int x, int y, const std::string &utf8, QFont f, int maxWidth) {
    const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Shrinks one pixel at a time and stops at 6 pixels, so text still too wide at that size is
    // drawn wider than maxWidth. A maxWidth of 0 skips the loop.
    while (maxWidth > 0 && f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(s) > maxWidth)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(x, y, s);
}

int roseSector(int x, int y) {
    // Measured from the middle (27, 27) of the 54 x 54 rose. The factor 57.3 converts radians to
    // degrees, and adding 22.5 centres sector 1 on the right.
    const double dx = x - 27, dy = y - 27;
    const double r = std::sqrt(dx * dx + dy * dy);
    double d = 57.3 * std::atan2(dy, dx) + 22.5;
    if (d < 0) d += 360;
    if (r < 7 || r > 23) return 0;
    // Each sector spans 45 degrees, and y grows downward, so sectors run clockwise. Pixel (40, 27)
    // gives d 22.5 and sector 1; pixel (27, 40) gives about 112.5 and sector 3, below the middle.
    return 1 + static_cast<int>(d / 45);
}

QImage compassRose(int lit) {
    QImage img = canvas(54, 54, kRoseGround);
    for (int y = 0; y < 54; ++y) {
        QRgb *r = row(img, y);
        for (int x = 0; x < 54; ++x) {
            const double dx = x - 27, dy = y - 27;
            const double radius = std::sqrt(dx * dx + dy * dy);
            const double deg = std::atan2(dy, dx) * 180 / kPi; // clockwise on the screen
            const int sector = roseSector(x, y);
            // Off the ring: a two-tone hub inside radius 6, a rim between 23.5 and 25, and ground
            // everywhere else.
            if (sector == 0) {
                if (radius < 6)
                    r[x] = radius < 2.5 ? kCtlGrey1 : 0xFF5A5A5A; // the hub
                else if (radius > 23.5 && radius < 25)
                    r[x] = 0xFF6E6E6E; // the rim
                continue;
            }
            // Thin gaps of ground between the sectors.
            double fromEdge = std::fmod(deg + 22.5 + 720, 45.0);
            fromEdge = std::min(fromEdge, 45 - fromEdge);
            if (fromEdge * kPi / 180 * radius < 0.6) continue;
            // An arrowhead pointing outward along the sector's middle.
            double off = deg - (sector - 1) * 45.0;
            while (off > 180) off -= 360;
            while (off < -180) off += 360;
            // The arrow's half-width in pixels is (21 − radius)·0.35: 3.85 at radius 10, narrowing
            // to 0 at radius 21, so the point faces outward.
            const bool arrow = radius >= 10 && radius <= 21 &&
                               std::abs(off) * kPi / 180 * radius <= (21 - radius) * 0.35;
            const bool on = sector == lit;
            r[x] = arrow ? (on ? kRoseLitArrow : kRoseArrow) : (on ? kRoseLit : kRoseSector);
        }
    }
    return img;
}

void mapMotif(QImage &img, const QRect &area, std::uint32_t seed) {
    const int w = area.width(), h = area.height();
    if (w <= 0 || h <= 0) return;
    // seed selects one of 97 phase shifts for the coastline and the border wavering; equal seeds
    // give equal pictures.
    const double s = (seed % 97) * 0.37;
    // State seeds in the unit square around the continent's middle, with their colours.
    struct Seed {
        double x, y;
        QRgb colour;
    };
    const Seed seeds[] = {
        {-0.45, -0.35, 0xFFE8C27A}, {0.05, -0.5, 0xFFB9D38F}, {0.5, -0.3, 0xFFE3A3A0},
        {-0.55, 0.2, 0xFFC3B3DC},   {-0.05, 0.0, 0xFFF0DD8C}, {0.45, 0.15, 0xFF9FC9C0},
        {-0.25, 0.55, 0xFFE7B6D0},  {0.25, 0.55, 0xFFCFD59A}, {0.75, 0.6, 0xFFD9B48F},
    };
    constexpr QRgb kSea = 0xFFB5D3EC, kCoast = 0xFF3F6F9F, kBorder = 0xFF5A5A5A;
    constexpr QRgb kGrid = 0xFFA7C8E4;
    // Maps the pixel into -1..1 across the area and returns -1 for sea or the index of the nearest
    // state seed. Land lies inside a radius that wavers with the angle, plus two small islands.
    auto stateAt = [&](int px, int py) -> int {
        const double X = (px + 0.5) / w * 2 - 1, Y = (py + 0.5) / h * 2 - 1;
        const double r = std::sqrt(X * X + Y * Y), t = std::atan2(Y, X);
        const double edge = 0.72 + 0.07 * std::sin(3 * t + s) + 0.05 * std::sin(5 * t + 2 * s) +
                            0.025 * std::sin(11 * t + s) + 0.012 * std::sin(23 * t);
        bool land = r < edge;
        // Two islands.
        const double i1 = std::hypot(X - 0.82, Y + 0.72), i2 = std::hypot(X + 0.85, Y - 0.78);
        if (i1 < 0.1 + 0.02 * std::sin(7 * t)) land = true;
        if (i2 < 0.08 + 0.015 * std::sin(9 * t)) land = true;
        if (!land) return -1;
        // Ragged borders: the point is wavered before its nearest seed is found.
        const double wx = X + 0.07 * std::sin(9 * Y + s), wy = Y + 0.07 * std::cos(8 * X + s);
        int best = 0;
        double bestD = 1e9;
        for (int k = 0; k < static_cast<int>(std::size(seeds)); ++k) {
            const double d = std::hypot(wx - seeds[k].x, wy - seeds[k].y);
            if (d < bestD) bestD = d, best = k;
        }
        return best;
    };
    // The grid is one sample larger in each direction, so every pixel of the area has a right and
    // a lower neighbour to compare.
    std::vector<int> state(static_cast<std::size_t>(w + 1) * (h + 1));
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x)
            state[static_cast<std::size_t>(y) * (w + 1) + x] = stateAt(x, y);
    auto at = [&](int x, int y) { return state[static_cast<std::size_t>(y) * (w + 1) + x]; };
    for (int y = 0; y < h; ++y) {
        const int iy = area.y() + y;
        if (iy < 0 || iy >= img.height()) continue;
        QRgb *r = row(img, iy);
        for (int x = 0; x < w; ++x) {
            const int ix = area.x() + x;
            if (ix < 0 || ix >= img.width()) continue;
            // Each pixel is classed by itself and its right and lower samples: sea beside land and
            // land beside sea become coast, and land beside another state becomes border.
            const int k = at(x, y), right = at(x + 1, y), below = at(x, y + 1);
            if (k < 0) {
                // Sea grid lines every max(w/6, 8) columns and max(h/5, 8) rows; for an area 300
                // wide that is every 50th column.
                const bool grid = (x % std::max(w / 6, 8) == 0) || (y % std::max(h / 5, 8) == 0);
                r[ix] = (right >= 0 || below >= 0) ? kCoast : grid ? kGrid : kSea;
            } else if (right < 0 || below < 0) {
                r[ix] = kCoast;
            } else {
                r[ix] = (right != k || below != k) ? kBorder : seeds[k].colour;
            }
        }
    }
    // Two rivers and a few cities.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Pen width and city size grow with the area: at width 440 the rivers are 2 pixels wide and
    // the cities are squares of 4.
    p.setPen(QPen(QColor(kCoast), std::max(1.0, w / 220.0)));
    // Converts fractions of the area into picture coordinates.
    auto pt = [&](double u, double v) { return QPointF(area.x() + u * w, area.y() + v * h); };
    QPainterPath river1(pt(0.30, 0.22));
    river1.cubicTo(pt(0.36, 0.36), pt(0.26, 0.48), pt(0.34, 0.62));
    river1.cubicTo(pt(0.38, 0.70), pt(0.33, 0.80), pt(0.36, 0.93));
    QPainterPath river2(pt(0.64, 0.30));
    river2.cubicTo(pt(0.70, 0.42), pt(0.78, 0.46), pt(0.90, 0.52));
    p.drawPath(river1);
    p.drawPath(river2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    const double c = std::max(2.0, w / 110.0);
    for (const QPointF &q : {pt(0.42, 0.40), pt(0.62, 0.62), pt(0.28, 0.70), pt(0.55, 0.25)})
        p.drawRect(QRectF(q.x() - c / 2, q.y() - c / 2, c, c));
}

} // namespace atlasgen::draw
