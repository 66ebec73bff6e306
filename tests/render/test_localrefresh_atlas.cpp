// Long runs of one-tenth steps over the generated atlas, forward and back, at scales without end
// extension: after every step p1 is, pixel for pixel, the p1 a full drawing of the same state and
// view gives, and p is p1 with the names whenever the step changed anything under them. A step
// that repaints the canvas in parts names every pixel of p it changed.
//
// Two kinds of difference belong to the redraw itself and are counted apart (StepDifferences):
// areas without a seed the full drawing uses, and seams the repair along the zone edges does not
// compare.
#include "tests/evolution/atlas_fixture.h"
#include "tests/evolution/step_fixture.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/names.h"
#include "render/view.h"
#include "store/state.h"
#include "store/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace varn2a;

struct StepRun {
    double start;     // date drawn whole first
    int tenths;       // steps forward, then as many back
    double scaleNow;  // pixels per map unit
    double x, y;      // view centre
    int scheme = 0;   // colour scheme
};

class StepPixelsOnAtlas : public varntest::GeneratedAtlasTest,
                          public ::testing::WithParamInterface<StepRun> {
protected:
    void SetUp() override {
        GeneratedAtlasTest::SetUp();
        if (IsSkipped()) return;
        mapView(640, 400);
    }

    // Differences of p1 against a fresh full drawing, sorted by cause, and of p against p1 with
    // the names.
    struct Check {
        varntest::StepDifferences p1;
        int pPixels = 0;
    };
    // Pixels that differ between a and b and lie in none of the areas.
    static int changedOutside(const QImage &a, const QImage &b,
                              const std::vector<WindowSeam::MapArea> &areas) {
        int n = 0;
        const int w = std::min(a.width(), b.width());
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            const auto *ra = reinterpret_cast<const std::uint32_t *>(a.constScanLine(y));
            const auto *rb = reinterpret_cast<const std::uint32_t *>(b.constScanLine(y));
            if (std::equal(ra, ra + w, rb)) continue;
            for (int x = 0; x < w; ++x) {
                if (ra[x] == rb[x]) continue;
                const bool in = std::any_of(areas.begin(), areas.end(), [&](const auto &r) {
                    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
                });
                n += in ? 0 : 1;
            }
        }
        return n;
    }

    // Pictures kept from one step to the next, so that a step copies into buffers it already has.
    QImage shown_, stepped_, keptP_, keptP2_, composed_;
    static void copyInto(QImage &dst, const QImage &src) {
        if (dst.size() != src.size() || dst.format() != src.format()) {
            dst = src.copy();
            return;
        }
        for (int y = 0; y < src.height(); ++y)
            std::memcpy(dst.scanLine(y), src.constScanLine(y), std::size_t(src.bytesPerLine()));
    }

    Check check() {
        copyInto(stepped_, p1);
        copyInto(keptP_, p);
        copyInto(keptP2_, p2);
        const Integer keepFade = IDfadeout;
        displaymap(p, true);
        // p1 holds the full drawing now; the stepped pictures come back by a swap.
        Check c{varntest::StepDifferences(stepped_, p1, keptP2_), 0};
        std::swap(p, keptP_);
        std::swap(p1, stepped_);
        std::swap(p2, keptP2_);
        IDfadeout = keepFade;
        if (localrefchanges) {
            copyInto(composed_, p1);
            displaymaptext(composed_, false);
            c.pPixels = varntest::pictureDiff(p, composed_).count;
        }
        return c;
    }
};

TEST_P(StepPixelsOnAtlas, StepsKeepTheFullDrawing) {
    const StepRun r = GetParam();
    scale = r.scaleNow;
    x0 = r.x;
    varn2a::y0 = r.y;
    maindate = r.start;
    jumptodate();
    useColorScheme(r.scheme);
    displaymap(p, true);
    int badSteps = 0, seedless = 0, seam = 0, unshown = 0;
    auto step = [&](bool forward) {
        maindate += forward ? 0.1 : -0.1;
        timeforward = forward;
        copyInto(shown_, p);
        this->seam.repaints = 0;
        gotodate();
        if (this->seam.repaints == 0 || this->seam.repaintAreas)
            unshown += changedOutside(shown_, p, this->seam.repaints == 0 ? std::vector<WindowSeam::MapArea>{}
                                                                        : *this->seam.repaintAreas);
        const Check c = check();
        seedless = std::max(seedless, c.p1.seedless);
        seam = std::max(seam, c.p1.seam);
        if (c.p1.other == 0 && c.pPixels == 0) return;
        if (++badSteps <= 5)
            ADD_FAILURE() << (forward ? "forward" : "backward") << " to " << dateText(maindate)
                          << ": p1 " << c.p1.other << " pixels differ, first at (" << c.p1.firstX
                          << ", " << c.p1.firstY << "); p " << c.pPixels;
    };
    for (int i = 0; i < r.tenths; ++i) step(true);
    for (int i = 0; i < r.tenths; ++i) step(false);
    EXPECT_EQ(badSteps, 0);
    EXPECT_EQ(unshown, 0) << "pixels of p changed outside the parts the canvas repainted";
    RecordProperty("most_seedless_pixels", seedless);
    RecordProperty("most_seam_pixels", seam);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StepPixelsOnAtlas,
    ::testing::Values(
        StepRun{1000.0, 150, 0.08, 10500, 12000}, StepRun{1412.3, 150, 0.064, 10500, 12000},
        StepRun{1640.0, 150, 0.064, 20000, 20000}, StepRun{1788.0, 150, 0.033, 20000, 18000},
        StepRun{1850.0, 150, 0.08, 30000, 25000}, StepRun{1900.0, 60, 0.0064, 19500, 19500},
        StepRun{1940.0, 100, 0.013, 15000, 15000}, StepRun{1950.0, 150, 0.064, 10500, 12000, 5},
        StepRun{1700.0, 100, 0.04, 14000, 16000, 2}),
    [](const ::testing::TestParamInfo<StepRun> &run) {
        std::string name = "From";
        name.append(std::to_string(int(run.param.start * 10)))
            .append("Scale")
            .append(std::to_string(int(run.param.scaleNow * 10000)))
            .append("Scheme")
            .append(std::to_string(run.param.scheme));
        return name;
    });

} // namespace
