#include "view.h"

#include "store/seam.h"

#include <cmath>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace varn2a {

void fillScales() {
    static constexpr double kSteps[10] = {1, 0.8, 0.64, 0.5, 0.4, 0.33, 0.26, 0.21, 0.17, 0.13};
    for (int i = 0; i < 10; ++i) {
        scales[i + 1] = kSteps[i];
        scales[i + 11] = kSteps[i] / 10.0;
        scales[i + 21] = kSteps[i] / 100.0;
    }
}

namespace {
#if defined(__linux__)
// Pixels in memory that the kernel may back with large pages: a drawing walks the rows of whole
// pictures, which with small pages costs a page-table miss on nearly every row and a fault on
// every first touch. Null when there is no such memory.
QImage largePagePicture(int w, int h) {
    constexpr std::size_t kLargePage = std::size_t(2) << 20;
    const std::size_t line = std::size_t(w) * 4, bytes = line * std::size_t(h);
    if (w <= 0 || h <= 0 || bytes < kLargePage) return {};
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void *mem = std::aligned_alloc(kLargePage, rounded);
    if (!mem) return {};
    madvise(mem, rounded, MADV_HUGEPAGE); // a hint: without it the pages are small
    return QImage(static_cast<uchar *>(mem), w, h, qsizetype(line), QImage::Format_RGB32,
                  [](void *m) { std::free(m); }, mem);
}
#else
QImage largePagePicture(int, int) { return {}; }
#endif

QImage picture(int w, int h) {
    QImage img = largePagePicture(w, h);
    if (img.isNull()) img = QImage(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}
} // namespace

int viewCanvasWidth() {
    const int w = seam().mapCanvasWidth();
    return w < 0 ? int(mapscreenwid) - 40 : w;
}
int viewCanvasHeight() {
    const int h = seam().mapCanvasHeight();
    return h < 0 ? int(mapscreenht) - 40 : h;
}

void fitToBox(double x1, double y1, double x2, double y2, int canvasW, int canvasH) {
    x0 = (x1 + x2) / 2;
    y0 = (y1 + y2) / 2;
    Integer k = scaleicloseup;
    scale = scales[k];
    const auto fits = [&] {
        return screenx(x1) > -40.0 && screenx(x2) < double(canvasW) + 40.0 &&
               screeny(y1) > -40.0 && screeny(y2) < double(canvasH) + 40.0;
    };
    while (!fits()) {
        if (k + 1 > scaleiwideview) break;
        ++k;
        scale = scales[k];
    }
    scaleindex = k;
}

void openMapView(int screenW, int screenH, int canvasW, int canvasH) {
    fillScales();
    scale = scales[scaleindex];
    scaleicloseup = kScaleCloseUp;
    scaleiwideview = kScaleWideView;
    speedi = 4;
    ctlgrey1 = Color::hex(0xB0B0B0);
    ctlgrey2 = Color::hex(0xFDFDFD);
    ctldarkred = Color::hex(0x402020);
    ctlbackcolor = Color::hex(0x101010);
    countrynameson = citieson = citynameson = headlineson = borderext = true;
    const int r0 = ctlbackcolor.red(), r1 = ctlgrey2.red();
    for (int j = 1; j <= 10; ++j) {
        const int v = r0 + static_cast<int>(std::lround(j / 10.0 * (r1 - r0)));
        headcolor[j] = Color::rgb(v, v, v);
    }
    IDpic = picture(500, 50);
    p = picture(screenW, screenH);
    pdrag = picture(screenW, screenH);
    p1 = picture(screenW, screenH);
    p2 = picture(screenW, screenH);
    mapscreenwid = p.width();
    mapscreenht = p.height();
    // The headline strip draws in "Times" at size 16 (its drawing sets the font).
    headpic = picture(screenW, 100);
    xc = canvasW / 2.0;
    yc = canvasH / 2.0;
    NarrWinOpen = true;
}

} // namespace varn2a
