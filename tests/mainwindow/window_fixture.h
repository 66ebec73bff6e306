// The real main window on the generated atlas, opened as the desktop opens it, with the desktop as
// the window seam and message boxes recorded instead of shown.
#pragma once

#include "tests/evolution/atlas_fixture.h"

#include "app/desktop.h"
#include "mainwindow/editdateclass.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/stripbutton.h"
#include "tests/mainwindow/window_parts.h"
#include "narration/narrwin.h"
#include "options/maindlg.h"
#include "services/services.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace varntest {

class WindowTest : public GeneratedAtlasTest {
protected:
    void SetUp() override {
        GeneratedAtlasTest::SetUp();
        if (IsSkipped()) return;
        varn2a::setSeam(&varn2a::desktop());
        varn2a::desktop(); // made and installed as the seam and the routes, as the program does
        varn2a::services().messageBox = [this](std::string_view t) { boxes.emplace_back(t); };
        win = new varn2a::MainWindow();
        varn2a::desktop().adopt(win);
        varn2a::services().switchLanguage = [this](std::string_view tag) { languages.emplace_back(tag); };
        win->show();
        win->open();
        // Timers tick only when a test calls them.
        win->otherTimer().stop();
    }
    void TearDown() override {
        delete win;
        delete varn2a::desktop().narrWinIfOpen();
        delete varn2a::desktop().mainDlgIfOpen();
        varn2a::resetServices();
        GeneratedAtlasTest::TearDown();
    }
    // The window's private controls and fields.
    varn2a::MainWindowParts parts() const { return {*win}; }
    // The date shown by the date field.
    std::string field() const { return parts().NewEditDate->EditText(); }
    // Types into the date field as the user does: a press on it, then the keys.
    void type(const char *keys) {
        parts().NewEditDate->setFocus();
        if (!parts().NewEditDate->editfocus) parts().NewEditDate->gainFocus();
        for (const char *k = keys; *k; ++k) {
            const int qtKey = *k == '.' ? Qt::Key_Period : Qt::Key_0 + (*k - '0');
            QTest::keyClick(parts().NewEditDate, static_cast<Qt::Key>(qtKey));
        }
    }
    void clearField() {
        parts().NewEditDate->setFocus();
        if (!parts().NewEditDate->editfocus) parts().NewEditDate->gainFocus();
        QTest::keyClick(parts().NewEditDate, Qt::Key_Delete);
    }

    varn2a::MainWindow *win = nullptr;
    std::vector<std::string> boxes;
    std::vector<std::string> languages;
};

} // namespace varntest
