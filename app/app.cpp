#include "app.h"

#include "app/commands.h"
#include "app/desktop.h"
#include "app/guard.h"
#include "app/menubar.h"
#include "app/settings.h"
#include "app/splash.h"
#include "store/startup.h"
#include "store/state.h"

#include <QApplication>

namespace varn2a {

void installMenuBar(Desktop &d) { bindCommands(d.menuBar(), d); }

void appOpen(Desktop &d) {
    StartupHooks hooks;
    hooks.readSettings = [] { readSettingsFile(); };
    hooks.showSplash = [&d] {
        Splash &s = d.splash();
        s.setLanguagePicture(LanguageTag);
        s.showNow();
    };
    startCore(hooks);
    d.menuBar().applyCaptions();
}

int runApp() {
    Desktop &d = desktop();
    d.closingMainWindowQuits = true;
    try {
        installMenuBar(d);
        appOpen(d);
        d.mainWindow();
        // The splash picture stays in front of the main window that opened behind it.
        if (Splash *s = d.splashIfOpen()) s->raise();
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
    if (unhandledFailureSeen()) return 1;
    const int status = QApplication::exec();
    return unhandledFailureSeen() && status == 0 ? 1 : status;
}

} // namespace varn2a
