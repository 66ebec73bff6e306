/*
 * Renders the overview map by sampling the world cell under the centre of each pixel. Points off
 * the grid are water and lake cells get the lake colour. Land cells take a fill chosen by the
 * colour group from the palette index the history gives the cell, with index 0 drawn as blank
 * land. pngBytes turns any such picture into PNG file bytes.
 */
#include "pictures.h"

#include <QBuffer>
#include <QByteArray>

#include <stdexcept>

namespace atlasgen {

QImage overviewPicture(const World &world, const History &history, const std::array<Rgb, 257> &palette,
                       int group) {
    const bool political = group == 1;
    const varn2a::Color water = gammaColor(political ? Rgb{48, 112, 160} : Rgb{187, 187, 192});
    const varn2a::Color lake = gammaColor(political ? Rgb{92, 128, 186} : Rgb{212, 212, 214});
    const varn2a::Color blank = gammaColor(palette[kBlankIndex]);
    // Group 4 reads the cell indexes at the last date and every other group those at the default
    // date; state is indexed by cell number.
    const std::vector<int> &state = group == 4 ? history.paletteAtEnd : history.paletteAtDefaultDate;
    auto fill = [&](int k) {
        switch (group) {
        case 1: return gammaColor(palette[std::size_t(k)]);
        case 2: {
            const Rgb c = palette[std::size_t(k)];
            // Integer average, truncated: {255, 0, 0} gives 85, so the grey tint is {85, 85, 85}
            // before gamma.
            const int avg = (c.r + c.g + c.b) / 3;
            return gammaColor({avg, avg, avg});
        }
        case 3: return nearWhite(k);
        default:
            return history.euAtEnd[std::size_t(k)] ? gammaColor(palette[std::size_t(k)]) : nearWhite(k);
        }
    };

    QImage img(kOverviewSize, kOverviewSize, QImage::Format_RGB32);
    for (int py = 0; py < kOverviewSize; ++py) {
        auto *row = reinterpret_cast<std::uint32_t *>(img.scanLine(py));
        for (int px = 0; px < kOverviewSize; ++px) {
            // Map coordinate of the pixel centre: pixel 11 maps to 83, which is half of one
            // pixel's 166 units past map point 0.
            const double x = (px - kOverviewX0) * kOverviewUnits + kOverviewUnits / 2.0;
            const double y = (py - kOverviewY0) * kOverviewUnits + kOverviewUnits / 2.0;
            const int c = world.cellAt(x, y);
            varn2a::Color colour = water;
            if (c >= 0) {
                const Cell &cell = world.cells[std::size_t(c)];
                if (cell.kind == CellKind::Lake) colour = lake;
                if (cell.kind == CellKind::Land) {
                    const int k = state[std::size_t(c)];
                    colour = k > 0 ? fill(k) : blank;
                }
            }
            row[px] = colour.argb();
        }
    }
    return img;
}

std::string pngBytes(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null image or a failed encode throws rather than returning empty bytes.
    if (image.isNull() || !image.save(&buffer, "PNG")) throw std::runtime_error("atlasgen: cannot encode a PNG picture");
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace atlasgen
