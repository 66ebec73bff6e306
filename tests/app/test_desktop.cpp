// The desktop switchboard: routes from the core to windows that may or may not exist.
#include "app/desktop.h"
#include "mainwindow/mainwindow.h"
#include "services/services.h"
#include "store/state.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The desktop's message goes, text unchanged, to whatever function is installed as the services'
// messageBox.
TEST(DesktopTest, MessagesGoThroughTheReplaceableBox) {
    varn2a::Desktop d;
    std::vector<std::string> shown;
    varn2a::services().messageBox = [&](std::string_view t) { shown.emplace_back(t); };
    d.message("Error 1: x");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Error 1: x");
}

// With no main window open, the window-bound calls return without effect and the canvas width
// reports -1; the last check shows that none of them opened a window.
TEST(DesktopTest, SeamCallsWithoutWindowsDoNothing) {
    varn2a::Desktop d;
    EXPECT_EQ(d.mainWindowIfOpen(), nullptr);
    d.setDateText("1830.9");
    d.invalidateMap();
    d.repaintMapNow();
    EXPECT_EQ(d.mapCanvasWidth(), -1);
    EXPECT_EQ(d.mainWindowIfOpen(), nullptr);
}

} // namespace
