#include "rebuild.h"

#include "render/clickname.h"
#include "render/displaymap.h"
#include "render/zones.h"
#include "store/seam.h"
#include "store/text.h"
#include "store/tokens.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace varn2a {

namespace {

// Calls f(token) for each blank-separated token of a history until f returns false. An empty
// history has no tokens.
template <typename F> void scanHistory(std::string_view history, F &&f) {
    if (!history.empty()) forEachPiece(history, ' ', f);
}

int borderStep(char letter) {
    switch (letter) {
    case 'i': case 'u': return 1;
    case 'o': case 'd': return -1;
    case 's': return 2;
    case 'k': return -2;
    default: return 0;
    }
}

// Every history is read by the token readers of the loaders (store/tokens.h): a token that breaks
// their rules (which the loaders refuse) applies nothing.

void rebuildBorders(Integer D) {
    NActiveBdrs = 0;
    bool full = false; // the capacity message is shown once per rebuild
    for (Integer id = 0; id <= bdract.highWater(); ++id) { // empty histories add nothing
        int k = 0;
        scanHistory(std::as_const(bdract)[id], [&](std::string_view tok) {
            const LetterToken t = readLetterToken(tok);
            if (!t.valid) return true;
            if (t.date > D) return false;
            k += borderStep(t.letter);
            return true;
        });
        if (k < 1) continue;
        if (NActiveBdrs >= kMaxActiveBorders) {
            if (!full) seam().message("Error: too many active borders.");
            full = true;
            continue;
        }
        const Integer n = ++NActiveBdrs;
        ActiveBdr[n] = id;
        setActiveB(n, id);
        if (k >= 2) ActiveBdr[n] = -id;
    }
}

void rebuildFillPoints(Integer D) {
    NActivePts = 0;
    bool full = false;
    for (Integer id = 0; id <= ptact.highWater(); ++id) { // empty histories add nothing
        std::string_view value = "0";
        Integer palette = 0;
        scanHistory(std::as_const(ptact)[id], [&](std::string_view tok) {
            const FillToken t = readFillToken(tok);
            if (!t.valid) return true; // not a fill entry: nothing to apply
            if (t.date > D) return false;
            value = t.palette;
            palette = t.paletteIndex;
            return true;
        });
        if (value == "0") continue;
        if (NActivePts >= kMaxActivePoints) {
            if (!full) seam().message("Error: too many active points.");
            full = true;
            continue;
        }
        const Integer n = ++NActivePts;
        ActivePt[n] = id;
        ActiveClr[n] = palette;
    }
}

void rebuildPlaceNames(Integer D) {
    for (Integer k = 1; k <= place.capacity() && place[k]; ++k) {
        placetype &pl = *place[k];
        pl.active = false;
        scanHistory(pl.evodata, [&](std::string_view tok) {
            const LetterToken t = readLetterToken(tok);
            if (!t.valid) return true;
            if (t.date > D) return false;
            if (t.letter == 'i') pl.active = true;
            else if (t.letter == 'o') pl.active = false;
            return true;
        });
    }
}

void rebuildClickNames(Integer D) {
    for (Integer m = 1; m <= clicknames.capacity() && clicknames[m]; ++m) {
        Integer source = 0;
        scanHistory(clicknames[m]->evodata, [&](std::string_view tok) {
            const ClickToken t = readClickToken(tok);
            if (!t.valid) return true;
            if (t.date > D) return false;
            source = t.sourceValue;
            return true;
        });
        setclickname(m, source);
    }
}

void rebuildMembership(Integer D) {
    for (Integer n = 1; n <= kPaletteSize; ++n) {
        EUmemtype &eu = *EUmem[n];
        if (eu.evodata.size() <= 1) continue;
        eu.status = false;
        scanHistory(eu.evodata, [&](std::string_view tok) {
            const LetterToken t = readLetterToken(tok);
            if (!t.valid) return true;
            if (t.date > D) return false;
            if (t.letter == 'i') eu.status = true;
            else if (t.letter == 'o') eu.status = false;
            return true;
        });
    }
    if (colorscheme == 5)
        for (Integer n = 1; n <= kPaletteSize; ++n)
            clrlist[n] = EUmem[n]->status ? clrlist0[n] : clrlist2[n];
}

} // namespace

void showdate() {
    maindate = static_cast<double>(dateCodeOf(maindate)) / 10.0;
    seam().setDateText(dateText(maindate));
}

void setActiveB(Integer slot, Integer id) {
    const std::uint64_t writes = ActiveBzone.writeCount();
    zonetype &box = *ActiveBzone[slot];
    const std::array<double, 4> &edge = borderEdges(std::llabs(id));
    box.x1 = edge[0];
    box.y1 = edge[1];
    box.x2 = edge[2];
    box.y2 = edge[3];
    borderBoxesWritten(writes, {slot});
}

void NarrWinJump() {
    if (!NarrWinOpen) return;
    const Integer y = static_cast<Integer>(std::llround(maindate));
    seam().narrationUpdate(anchorinfo[y] + "#" + dec(y * 10));
}

void jumptodate() {
    if (!(maindate >= mindate)) maindate = mindate; // a date that is not a number too
    if (maindate > maxdate) maindate = maxdate;
    showdate();
    // The date code of the rounded date: every token of this code or earlier applies.
    const Integer D = dateCodeOf(maindate);
    rebuildBorders(D);
    rebuildFillPoints(D);
    rebuildPlaceNames(D);
    rebuildClickNames(D);
    rebuildMembership(D);
    NarrWinJump();
}

void jumpdate() {
    jumptodate();
    displaymap(p, true);
    seam().invalidateMap();
}

} // namespace varn2a
