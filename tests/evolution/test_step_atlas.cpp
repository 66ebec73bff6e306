// Over the whole date range of the generated atlas, one-tenth steps forward and then back reach
// at every tenth the state a rebuild at that date gives: the same active borders with their
// thickness and boxes, the same regions with their palette indices, shown names, membership flags
// and click names (a click name only from the first token of its history on). Slot order differs
// and is not compared.
#include "tests/evolution/atlas_fixture.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/state.h"
#include "store/text.h"
#include "store/tokens.h"

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace varn2a;

// Every rebuild comparison costs a scan of all histories; every tenth is stepped through, every
// kEvery-th is compared.
constexpr Integer kEvery = 149;

struct Snapshot {
    std::vector<Integer> borders;
    std::vector<std::array<double, 4>> boxes;
    std::vector<Integer> points, colours;
    std::vector<char> names, members;
    std::vector<std::string> clicks;

    static Snapshot take() {
        Snapshot s;
        for (Integer k = 1; k <= NActiveBdrs; ++k) {
            s.borders.push_back(ActiveBdr[k]);
            const zonetype &b = *ActiveBzone[k];
            s.boxes.push_back({b.x1, b.y1, b.x2, b.y2});
        }
        for (Integer k = 1; k <= NActivePts; ++k) {
            s.points.push_back(ActivePt[k]);
            s.colours.push_back(ActiveClr[k]);
        }
        for (Integer k = 1; k <= place.capacity() && place[k]; ++k)
            s.names.push_back(place[k]->active);
        for (Integer n = 1; n <= kPaletteSize; ++n)
            s.members.push_back(EUmem[n] && EUmem[n]->status);
        for (Integer k = 1; k <= clicknames.capacity() && clicknames[k]; ++k)
            s.clicks.push_back(clicknames[k]->name);
        return s;
    }
    // Puts the state back as it was taken, slot for slot.
    void restore() const {
        NActiveBdrs = Integer(borders.size());
        for (std::size_t i = 0; i < borders.size(); ++i) {
            ActiveBdr[Integer(i) + 1] = borders[i];
            zonetype &b = *ActiveBzone[Integer(i) + 1];
            std::tie(b.x1, b.y1, b.x2, b.y2) =
                std::tie(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]);
        }
        NActivePts = Integer(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            ActivePt[Integer(i) + 1] = points[i];
            ActiveClr[Integer(i) + 1] = colours[i];
        }
        for (std::size_t i = 0; i < names.size(); ++i) place[Integer(i) + 1]->active = names[i];
        for (std::size_t i = 0; i < members.size(); ++i)
            if (EUmem[Integer(i) + 1]) EUmem[Integer(i) + 1]->status = members[i];
        for (std::size_t i = 0; i < clicks.size(); ++i)
            clicknames[Integer(i) + 1]->name = clicks[i];
    }
    std::multiset<std::tuple<Integer, double, double, double, double>> borderSet() const {
        std::multiset<std::tuple<Integer, double, double, double, double>> s;
        for (std::size_t i = 0; i < borders.size(); ++i)
            s.insert({borders[i], boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]});
        return s;
    }
    std::multiset<std::pair<Integer, Integer>> pointSet() const {
        std::multiset<std::pair<Integer, Integer>> s;
        for (std::size_t i = 0; i < points.size(); ++i) s.insert({points[i], colours[i]});
        return s;
    }
};

// Date code of the first token of each click-name history (before it the name may differ).
std::vector<Integer> firstClickDates() {
    std::vector<Integer> d;
    for (Integer k = 1; k <= clicknames.capacity() && clicknames[k]; ++k) {
        const auto tokens = historyTokens(clicknames[k]->evodata);
        d.push_back(tokens.empty() ? Integer(1) << 40 : readClickToken(tokens.front()).date);
    }
    return d;
}

class StepAgreement : public varntest::GeneratedAtlasTest {
protected:
    void SetUp() override {
        GeneratedAtlasTest::SetUp();
        if (IsSkipped()) return;
        // A small map picture at the start view: the steps redraw it as they go.
        mapView(320, 200);
        firstClick = firstClickDates();
    }

    // The stepped state against a rebuild at the same date; the stepped state is kept.
    int compareWithRebuild() {
        const Integer code = dateCodeOf(maindate);
        const Snapshot stepped = Snapshot::take();
        jumptodate();
        const Snapshot rebuilt = Snapshot::take();
        stepped.restore();
        int faults = 0;
        auto fault = [&](const std::string &what) {
            if (++faults <= 3) ADD_FAILURE() << what << " differ at " << dateText(maindate);
        };
        if (stepped.borderSet() != rebuilt.borderSet()) fault("active borders");
        if (stepped.pointSet() != rebuilt.pointSet()) fault("active regions");
        if (stepped.names != rebuilt.names) fault("shown names");
        if (stepped.members != rebuilt.members) fault("membership flags");
        for (std::size_t k = 0; k < stepped.clicks.size(); ++k)
            if (firstClick[k] <= code && stepped.clicks[k] != rebuilt.clicks[k])
                fault("click name " + std::to_string(k + 1));
        ++compared;
        return faults;
    }

    std::vector<Integer> firstClick;
    int compared = 0;
};

TEST_F(StepAgreement, ForwardThroughTheWholeRangeAndBack) {
    maindate = mindate;
    jumptodate();
    displaymap(p, true);
    const Integer first = dateCodeOf(mindate), last = dateCodeOf(maxdate);
    int faults = compareWithRebuild();
    Integer steps = 0, tokens = 0;
    for (Integer code = first + 1; code <= last && faults < 10; ++code) {
        maindate += 0.1;
        timeforward = true;
        gotodate();
        ++steps;
        tokens += lastStepTimes().tokenCount;
        ASSERT_EQ(dateCodeOf(maindate), code);
        if (code % kEvery == 0 || code == last) faults += compareWithRebuild();
    }
    for (Integer code = last - 1; code >= first && faults < 10; --code) {
        maindate -= 0.1;
        timeforward = false;
        gotodate();
        ++steps;
        ASSERT_EQ(dateCodeOf(maindate), code);
        if (code % kEvery == 0 || code == first) faults += compareWithRebuild();
    }
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(steps, 2 * (last - first));
    EXPECT_GT(tokens, 1000) << "the atlas should change over its range";
    RecordProperty("compared", compared);
}

} // namespace
