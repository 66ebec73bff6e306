// The edge strips act only in full screen: there a press leaves full screen and pointing shows the
// resize arrow of the strip's direction; outside full screen they change nothing.
#include "tests/support.h"

#include "app/desktop.h"
#include "mainwindow/edgestrip.h"
#include "mainwindow/mainwindow.h"
#include "services/services.h"
#include "tests/mainwindow/window_parts.h"

#include <QEnterEvent>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

using namespace varn2a;

class EdgeStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop(); // made and installed as the seam and the routes, as the program does
        services().messageBox = [](std::string_view) {};
        window = new MainWindow();
        desktop().adopt(window);
        for (auto side : {EdgeStrip::Side::Top, EdgeStrip::Side::Left, EdgeStrip::Side::Right,
                          EdgeStrip::Side::Low})
            strips.push_back(std::make_unique<EdgeStrip>(side));
    }
    void TearDown() override {
        strips.clear();
        delete window;
    }
    static void enter(QWidget *w) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &e);
    }
    static void leave(QWidget *w) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
    QPointer<MainWindow> window;
    std::vector<std::unique_ptr<EdgeStrip>> strips;
};

TEST_F(EdgeStripTest, OutsideFullScreenTheStripsDoNothing) {
    ASSERT_FALSE(desktop().isFullScreen());
    for (auto &s : strips) {
        s->setCursor(Qt::CrossCursor);
        enter(s.get());
        EXPECT_EQ(s->cursor().shape(), Qt::CrossCursor);
        EXPECT_FALSE(s->pressed());
        QTest::mouseClick(s.get(), Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_FALSE(desktop().isFullScreen());
        leave(s.get());
        EXPECT_EQ(s->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(EdgeStripTest, InFullScreenPointingShowsTheResizeArrows) {
    window->setWindowState(Qt::WindowFullScreen);
    ASSERT_TRUE(desktop().isFullScreen());
    const Qt::CursorShape want[] = {Qt::SizeVerCursor, Qt::SizeHorCursor, Qt::SizeHorCursor,
                                    Qt::SizeVerCursor};
    for (std::size_t i = 0; i < strips.size(); ++i) {
        enter(strips[i].get());
        EXPECT_EQ(strips[i]->cursor().shape(), want[i]) << i;
        leave(strips[i].get());
        EXPECT_EQ(strips[i]->cursor().shape(), Qt::ArrowCursor) << i;
    }
}

TEST_F(EdgeStripTest, InFullScreenAPressOnAnyStripLeavesIt) {
    for (auto &s : strips) {
        window->setWindowState(Qt::WindowFullScreen);
        ASSERT_TRUE(desktop().isFullScreen());
        EXPECT_TRUE(s->pressed());
    }
}

} // namespace

namespace {

TEST_F(EdgeStripTest, LeavingFullScreenRestoresTheSavedPlace) {
    window->move(40, 30);
    window->show();
    desktop().setFullScreen(true);
    ASSERT_TRUE(desktop().isFullScreen());
    MainWindowParts{*window}.saveLeft = 40;
    MainWindowParts{*window}.saveTop = 30;
    EXPECT_TRUE(strips[2]->pressed()); // the right strip
    EXPECT_FALSE(desktop().isFullScreen());
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    EXPECT_FALSE(strips[2]->pressed()); // now outside full screen
}

// The windowed size goes back with the place: the program asks for it itself, since a window
// manager answers the end of full screen only later and the window still has the screen's size
// when the place is set (here the saved size differs from what the platform keeps, to tell them
// apart).
TEST_F(EdgeStripTest, LeavingFullScreenRestoresTheWindowedSize) {
    window->resize(700, 450);
    window->move(40, 30);
    window->show();
    desktop().setFullScreen(true);
    ASSERT_TRUE(desktop().isFullScreen());
    EXPECT_EQ(MainWindowParts{*window}.saveWidth, 700);
    EXPECT_EQ(MainWindowParts{*window}.saveHeight, 450);
    MainWindowParts{*window}.saveWidth = 640;
    MainWindowParts{*window}.saveHeight = 420;
    EXPECT_TRUE(strips[0]->pressed());
    EXPECT_FALSE(desktop().isFullScreen());
    EXPECT_EQ(window->size(), QSize(640, 420));
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    // Leaving once more (the box cleared after the strip) keeps a size given since.
    window->resize(800, 500);
    desktop().setFullScreen(false);
    EXPECT_EQ(window->size(), QSize(800, 500));
    EXPECT_EQ(window->pos(), QPoint(40, 30));
}

} // namespace
