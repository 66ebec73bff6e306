// One-tenth steps on the shipped atlas, at several zooms across the date range: after every step
// p1 is the p1 a full drawing of the same date gives, apart from pockets that no seed reaches
// (which the atlas's geometry decides), and p is p1 with the names. The first four runs are
// single steps after a jump that once repainted a whole polity in another's colour; the last run
// once left border ends lengthened (or short) where removals had moved other borders into earlier
// slots. On the generated atlas, a step whose new border once left a strip of 720 pixels along
// the picture's top edge in the colour of a region whose seeds lie off the picture.
#include "tests/evolution/atlas_fixture.h"
#include "tests/evolution/step_fixture.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/names.h"
#include "render/view.h"
#include "store/state.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace varn2a;

struct SampleRun {
    double start; // drawn whole first
    int tenths;   // steps: forward when positive, backward when negative; then as many back
    int zoom;     // zoom table entry
    int width, height;
};

class StepsOnShippedAtlas : public varntest::ShippedAtlasTest,
                            public ::testing::WithParamInterface<SampleRun> {};
class StepsOnGeneratedAtlas : public varntest::GeneratedAtlasTest,
                              public ::testing::WithParamInterface<SampleRun> {};

// A differing patch of at most this many pixels where a seed reaches is a seam the repair does
// not compare (a zone's top corners); a recoloured area is far larger.
constexpr int kMostPatch = 4;

// The run's steps, each compared with a full drawing of its date; with mostPocket set, a differing
// patch that no seed reaches may not be larger either.
void stepsKeepTheFullDrawing(const SampleRun &r, std::optional<int> mostPocket) {
    scaleindex = r.zoom;
    openMapView(r.width + 40, r.height + 40, r.width, r.height);
    NarrWinOpen = false;
    maindate = r.start;
    jumptodate();
    displaymap(p, true);
    int bad = 0, largestPocket = 0;
    auto step = [&](bool forward) {
        maindate += forward ? 0.1 : -0.1;
        timeforward = forward;
        gotodate();
        const QImage stepped = p1.copy(), shown = p.copy(), keepP2 = p2.copy();
        const bool changed = lastStepTimes().changed;
        displaymap(p, true);
        const QImage fresh = p1.copy();
        p = shown;
        p1 = stepped;
        p2 = keepP2;
        const varntest::StepDifferences d(stepped, fresh, p2);
        largestPocket = std::max(largestPocket, d.largestSeedless);
        int shownOff = 0;
        if (changed) {
            QImage composed = p1.copy();
            displaymaptext(composed, false);
            shownOff = varntest::pictureDiff(p, composed).count;
        }
        const bool pocket = mostPocket && d.largestSeedless > *mostPocket;
        if (d.largestWrong <= kMostPatch && !pocket && shownOff == 0) return;
        if (++bad <= 3)
            ADD_FAILURE() << (forward ? "forward" : "backward") << " to " << dateText(maindate)
                          << ": a patch of " << d.largestWrong << " pixels at (" << d.wrongX
                          << ", " << d.wrongY << ") differs from the full drawing, the largest "
                          << "that no seed reaches has " << d.largestSeedless << "; p is "
                          << shownOff << " pixels off";
    };
    const bool forward = r.tenths > 0;
    const int n = std::abs(r.tenths);
    for (int i = 0; i < n; ++i) step(forward);
    for (int i = 0; i < n; ++i) step(!forward);
    EXPECT_EQ(bad, 0);
    ::testing::Test::RecordProperty("largest_pocket", largestPocket);
}

TEST_P(StepsOnShippedAtlas, StepsKeepTheFullDrawing) { stepsKeepTheFullDrawing(GetParam(), {}); }

TEST_P(StepsOnGeneratedAtlas, StepsKeepTheFullDrawing) { stepsKeepTheFullDrawing(GetParam(), 4); }

std::string runName(const ::testing::TestParamInfo<SampleRun> &run) {
    return "From" + std::to_string(int(run.param.start * 10)) + "Zoom" +
           std::to_string(run.param.zoom) + (run.param.tenths > 0 ? "Forward" : "Backward");
}

INSTANTIATE_TEST_SUITE_P(
    Sample, StepsOnShippedAtlas,
    ::testing::Values(SampleRun{1530.0, -1, 13, 1280, 800}, SampleRun{1879.9, 1, 16, 1280, 800},
                      SampleRun{1815.0, -1, 16, 1280, 800}, SampleRun{1529.9, 1, 7, 1280, 800},
                      SampleRun{1100.0, 12, 7, 640, 400},
                      SampleRun{1300.0, 12, 10, 640, 400}, SampleRun{1450.0, 12, 13, 640, 400},
                      SampleRun{1620.0, 12, 16, 640, 400}, SampleRun{1790.0, 12, 10, 640, 400},
                      SampleRun{1914.0, 12, 13, 640, 400}, SampleRun{1990.0, 12, 16, 640, 400},
                      SampleRun{1937.5, 10, 7, 1280, 800}),
    runName);

INSTANTIATE_TEST_SUITE_P(Sample, StepsOnGeneratedAtlas,
                         ::testing::Values(SampleRun{1077.5, 1, 7, 1280, 800}), runName);

} // namespace
