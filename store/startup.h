// The headless start-up of the atlas core: the steps of the application's start that belong to
// the store, in their order. The desktop program adds the settings file and the splash through
// the hooks; tools and tests run it as it is.
#pragma once

#include "random.h"

#include <functional>
#include <memory>

namespace varn2a {

struct StartupHooks {
    // Runs where the settings file is read (after LanguageTag = "de"); may set x0, y0, maindate,
    // scaleindex and LanguageTag.
    std::function<void()> readSettings;
    // Runs after gamma is set, before the map data are loaded (the splash picture).
    std::function<void()> showSplash;
    // The random generator; null = a new, unseeded one.
    std::shared_ptr<RandomGenerator> random;
};

// grandom, default view and dates, FillCfileList, language, settings hook, loadtextdata, date
// range and range checks, gamma, splash hook, loadmapdata. Failures of the loaders pass through.
void startCore(const StartupHooks &hooks = {});

} // namespace varn2a
