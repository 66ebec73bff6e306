// Stand-ins for the texts and pictures of texts.h until their own implementation is merged:
// valid files of the right layouts and sizes with plain content.
#include "texts.h"

#include <QBuffer>
#include <QByteArray>

#include <cmath>
#include <cstdint>

namespace atlasgen {

namespace {

// A w by h opaque picture of diagonal stripes: each pixel is base plus (x + y) mod 32, so the
// value repeats every 32 steps along a row or a column.
QImage plainPicture(int w, int h, std::uint32_t base) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<std::uint32_t *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | (base + std::uint32_t((x + y) % 32));
    }
    return img;
}

} // namespace

// One hundred entries numbered 1 to 100, each of the form k@"<lang> text k" and each ending in
// CRLF.
std::string stringTable(std::string_view lang) {
    std::string s;
    for (int k = 1; k <= 100; ++k)
        s += std::to_string(k) + "@\"" + std::string(lang) + " text " + std::to_string(k) + "\"\r\n";
    return s;
}

std::string helpPage(std::string_view lang) {
    return "<html><body><a name=home><b>Help (" + std::string(lang) + ")</b><br>The atlas.</body></html>\r\n";
}

std::string chapterPage(std::string_view lang, const Chapter &chapter) {
    std::string s = "<html><body><b>" + std::to_string(chapter.number) + " " + chapter.title + " (" +
                    std::string(lang) + ")</b><br>";
    std::size_t next = 0;
    for (int y = chapter.firstYear; y <= chapter.lastYear; ++y) {
        s += "<a name=" + std::to_string(y * 10) + "><b>" + std::to_string(y) + "</b> ";
        // Takes events in list order while their dateCode divided by 10 equals the year, so the
        // events must be sorted by dateCode; the anchor of a year is named year times ten, e.g.
        // 1745 gives 17450.
        for (; next < chapter.events.size() && chapter.events[next].dateCode / 10 == y; ++next) {
            const ChapterEvent &e = chapter.events[next];
            s += e.kind + ": " + e.actor + (e.target.empty() ? "" : " / " + e.target) + " (" + e.placeName + ") ";
        }
        s += "<br>";
    }
    return s + "</body></html>\r\n";
}

QImage splashPicture(std::string_view lang) {
    // 600 by 245, with one base shade for "en", another for "de" and a third for every other
    // language.
    return plainPicture(600, 245, lang == "en" ? 0x203040u : (lang == "de" ? 0x302040u : 0x204030u));
}

std::vector<std::pair<std::string, QImage>> pagePictures() {
    std::vector<std::pair<std::string, QImage>> out;
    std::uint32_t base = 0x404040u;
    for (const char *name : {"0.png", "cs-en.png", "date.png", "help-win-en.png", "map-en.png", "portrait.png",
                             "opt-en.png", "psc-en.png", "qlist-en.png", "timectl.png", "vr-en.png", "zmroll.png"}) {
        out.emplace_back(name, plainPicture(120, 80, base));
        // Each channel of the base steps up, so each of the twelve pictures is lighter than the
        // one before.
        base += 0x081008u;
    }
    return out;
}

std::string compassRoseBmp(int k) {
    QImage img(54, 54, QImage::Format_RGB32);
    for (int y = 0; y < 54; ++y) {
        auto *row = reinterpret_cast<std::uint32_t *>(img.scanLine(y));
        for (int x = 0; x < 54; ++x) {
            const double dx = x - 27, dy = y - 27, r = std::hypot(dx, dy);
            // Angle in degrees from the centre, turned by half a sector so that sector 1 is
            // centred on the direction to the right; negative angles wrap into [0, 360).
            double d = 57.3 * std::atan2(dy, dx) + 22.5;
            if (d < 0) d += 360;
            // Sectors 1 to 8, each 45 degrees wide, run clockwise on the screen because y grows
            // downward; pixels inside radius 7 or beyond 23 are background, and sector k is
            // highlighted.
            const int sector = (r < 7 || r > 23) ? 0 : 1 + int(d / 45);
            row[x] = sector == 0 ? 0xFF101010u : (sector == k ? 0xFFF0C000u : 0xFF707070u);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace atlasgen
