#include "app.h"

#include "app/commands.h"
#include "app/desktop.h"
#include "app/menubar.h"
#include "app/settings.h"
#include "app/splash.h"
#include "app/translation.h"
#include "services/guard.h"
#include "store/startup.h"
#include "store/state.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace varn2a {

void installMenuBar(Desktop &d) { bindCommands(d.menuBar(), d); }

void appOpen(Desktop &d) {
    StartupHooks hooks;
    hooks.readSettings = [] {
        readSettingsFile();
        // The language is final: Qt's own dialogs and buttons speak it from here on.
        loadPlatformTranslation(LanguageTag);
    };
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
    int status = 1;
    if (!unhandledFailureSeen()) {
        status = QApplication::exec();
        if (unhandledFailureSeen() && status == 0) status = 1;
    }
    // The windows go before the application object does (menus and dialogs with their owners).
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) windows.append(w);
    for (const QPointer<QWidget> &w : windows) delete w.data();
    return status;
}

} // namespace varn2a
