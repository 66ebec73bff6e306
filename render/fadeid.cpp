/*
 * Runs the identification label's fade one tick per call. The IDfadeout countdown first waits
 * above 20, then, for steps 20 down to 1, blends each IDpic pixel toward the pixel of p behind it,
 * and at 1 hides the label. The no-argument fadeID reads the label's place from the window seam
 * and asks for a repaint only when pixels changed.
 */
#include "fadeid.h"

#include "store/seam.h"

#include <algorithm>
#include <cstdint>

namespace varn2a {

namespace {
constexpr Integer kFadeSteps = 20;
}

int fadeChannel(Integer f, int map, int label) {
    // At f = 20 the map weighs 1/20 and the label 19/20, and at f = 1 the map weighs 1; f = 11,
    // map 200, label 0 gives 100.
    const double mapWeight = static_cast<double>(21 - f) / 20.0;
    const double labelWeight = static_cast<double>(f - 1) / 20.0;
    return static_cast<int>(mapWeight * map + labelWeight * label);
}

Color fadeColor(Integer f, Color map, Color label) {
    return Color::rgb(fadeChannel(f, map.red(), label.red()),
                      fadeChannel(f, map.green(), label.green()),
                      fadeChannel(f, map.blue(), label.blue()));
}

bool fadeID(LabelPlace label) {
    const Integer f = IDfadeout;
    if (f <= 0) return false;
    if (f > kFadeSteps) {
        IDfadeout = f - 1;
        return false;
    }
    if (!IDpic.isNull()) {
        const int w = IDpic.width(), h = IDpic.height();
        const int mapW = p.isNull() ? 0 : p.width(), mapH = p.isNull() ? 0 : p.height();
        for (int j = 0; j < h; ++j) {
            // IDpic is blended in place, so each step starts from the previous step's result.
            auto *row = reinterpret_cast<std::uint32_t *>(IDpic.scanLine(j));
            const int my = label.top + j + kLabelToMapDy;
            if (my < 0 || my >= mapH) continue;
            const auto *mapRow = reinterpret_cast<const std::uint32_t *>(p.constScanLine(my));
            // columns whose map pixel lies on p
            const int i0 = std::clamp(-label.left, 0, w);
            // Columns whose map x falls outside 0..mapW - 1 are skipped; e.g. label.left = -5
            // starts at column 5.
            const int i1 = std::clamp(mapW - label.left, 0, w);
            for (int i = i0; i < i1; ++i)
                row[i] = fadeColor(f, Color(mapRow[label.left + i]), Color(row[i])).argb();
        }
    }
    IDfadeout = f - 1;
    if (f == 1) seam().hideIDLabel();
    return true;
}

void fadeID() {
    WindowSeam &w = seam();
    if (fadeID(LabelPlace{w.labelLeft(), w.labelTop()})) w.invalidateLabel();
}

} // namespace varn2a
