// Small hand-made maps for the one-tenth step and the incremental redraw: borders and regions
// with their histories as change tokens, a full drawing to start from, and the comparison of the
// patched p1 with a fresh full drawing of the same state.
#pragma once

#include "tests/render/map_fixture.h"
#include "tools/stepwalk/stepdiff.h"

#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/geometry.h"
#include "render/view.h"
#include "store/state.h"
#include "store/tokens.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace varntest {

class StepTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        using namespace varn2a;
        for (Integer k = 0; k <= zone.capacity(); ++k) zone[k] = Ref<zonetype>::make();
        maindate = 1500.0;
        headlineson = true;
        speedi = 4;
    }

    // A border of the data: its polyline and its box (from the polyline) as the loader keeps them.
    static void border(varn2a::Integer id, const std::string &polyline) {
        using namespace varn2a;
        bdrdata[id] = polyline;
        long x1 = 1L << 40, y1 = 1L << 40, x2 = -(1L << 40), y2 = -(1L << 40);
        std::istringstream in(polyline);
        std::string pt;
        while (in >> pt) {
            const long x = std::stol(pt.substr(0, pt.find(','))),
                       y = std::stol(pt.substr(pt.find(',') + 1));
            x1 = std::min(x1, x);
            y1 = std::min(y1, y);
            x2 = std::max(x2, x);
            y2 = std::max(y2, y);
        }
        bdrzone[id] = std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
                      " " + std::to_string(y2);
    }
    // A region of the data with its seeds ("x,y,s x,y,s").
    static void region(varn2a::Integer id, const std::string &seeds) {
        varn2a::ptinfo[id] = std::to_string(id) + ":" + seeds;
    }
    // Change tokens of one tenth, each followed by one blank.
    static void tokens(varn2a::Integer dateCode, const std::string &blankSeparated) {
        std::istringstream in(blankSeparated);
        std::string t;
        while (in >> t) varn2a::appendChange(dateCode, t);
    }
    // Active border and region slots as the rebuild enters them.
    static void activeBorder(varn2a::Integer signedId) {
        using namespace varn2a;
        const Integer n = ++NActiveBdrs;
        ActiveBdr[n] = signedId;
        const Integer id = signedId < 0 ? -signedId : signedId;
        std::istringstream in(bdrzone[id]);
        in >> ActiveBzone[n]->x1 >> ActiveBzone[n]->y1 >> ActiveBzone[n]->x2 >> ActiveBzone[n]->y2;
    }
    static void activeRegion(varn2a::Integer id, varn2a::Integer palette) {
        using namespace varn2a;
        const Integer n = ++NActivePts;
        ActivePt[n] = id;
        ActiveClr[n] = palette;
    }

    // Map units of a picture point at the fixtures' scale of 1/16 (no end extension).
    static constexpr double kScale = 0.0625;
    static std::string at16(const std::string &pictureText, bool seeds = false) {
        std::string out, num;
        int field = 0;
        auto flush = [&] {
            if (num.empty()) return;
            const bool scaled = !seeds || field % 3 != 2;
            out += scaled ? std::to_string(std::stol(num) * 16) : num;
            num.clear();
        };
        for (char ch : pictureText) {
            if (ch == ',' || ch == ' ') {
                flush();
                out += ch;
                field = ch == ',' ? field + 1 : 0;
            } else {
                num += ch;
            }
        }
        flush();
        return out;
    }

    // A 60 x 40 map at scale 1/16 (given in picture pixels): border 1 splits it at x = 30, border 2
    // splits the left half at y = 20; region 10 top left, 11 bottom left, 12 right. Nothing active.
    static void threeRegionMap() {
        pictures(60, 40);
        identityView(kScale);
        border(1, at16("30,0 30,39"));
        border(2, at16("0,20 29,20"));
        region(10, at16("10,10,5", true));
        region(11, at16("10,30,5", true));
        region(12, at16("45,20,5", true));
    }

    // That map as a start state: borders 1 and 2, regions 10, 11 and 12 in palette 1, 3 and 2.
    static void threeRegionsActive() {
        activeBorder(1);
        activeBorder(2);
        activeRegion(10, 1);
        activeRegion(11, 3);
        activeRegion(12, 2);
    }

    static void stepForward() {
        varn2a::maindate += 0.1;
        varn2a::timeforward = true;
        varn2a::gotodate();
    }
    static void stepBackward() {
        varn2a::maindate -= 0.1;
        varn2a::timeforward = false;
        varn2a::gotodate();
    }

    // The full drawing of the current state with its caches.
    static void drawAll() { varn2a::displaymap(varn2a::p, true); }

    // p1 of a full drawing of the current state and view; the pictures are left as they were.
    static QImage freshP1() {
        using namespace varn2a;
        const QImage keepP = p.copy(), keepP1 = p1.copy(), keepP2 = p2.copy();
        const Integer keepFade = IDfadeout;
        displaymap(p, true);
        QImage fresh = p1.copy();
        p = keepP;
        p1 = keepP1;
        p2 = keepP2;
        IDfadeout = keepFade;
        return fresh;
    }
};

} // namespace varntest
