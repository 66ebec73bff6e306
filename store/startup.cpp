/*
 * Runs the store's part of start-up in a fixed order: default view and dates, the resource table,
 * the settings hook, text data, range checks and gamma, the splash hook, and map data last.
 */
#include "startup.h"

#include "heap.h"
#include "loaders.h"
#include "resources.h"
#include "state.h"

namespace varn2a {

void startCore(const StartupHooks &hooks) {
    const StartupHeapScope heap;
    grandom = hooks.random ? hooks.random : std::make_shared<RandomGenerator>();
    x0 = 10500.0;
    y0 = 12000.0;
    maindate = 1830.9;
    swapdate = 1938.0;
    cfilelist.clear();
    FillCfileList();
    LanguageTag = "de";
    if (hooks.readSettings) hooks.readSettings();

    loadtextdata();

    // Set after the settings hook and loadtextdata, so any date range or swap date they set is
    // overwritten here.
    mindate = 1000.0;
    maxdate = 2003.0;
    swapdate = 1938.0;
    cosR = 1.0;
    sinR = 0.0;
    // Values of the settings file outside their ranges fall back to the defaults (bounds allowed).
    const auto within = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    if (!within(x0, -5000.0, 37000.0)) x0 = 10500.0;
    if (!within(y0, -1000.0, 37000.0)) y0 = 12000.0;
    // A maindate of 2050 from the settings lies beyond 2003 and becomes 1010.0.
    if (!within(maindate, mindate, maxdate)) maindate = mindate + 10.0;
    if (!within(swapdate, mindate, maxdate)) swapdate = maxdate - 10.0;
    if (scaleindex < 2 || scaleindex > kScaleSlots) scaleindex = kScaleStart;
    gamma = 0.7;
    if (hooks.showSplash) hooks.showSplash();

    loadmapdata();
}

} // namespace varn2a
