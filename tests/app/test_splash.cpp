// The splash window: its design values, its 20-second timer driven without waiting, a click's
// release and a key closing it.
#include "app/desktop.h"
#include "app/splash.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using varn2a::Splash;

// The size, the minimum and the maximum are all 600 x 245, so the window cannot be resized. The
// single-shot timer is already running after construction, with an interval of 20000 ms, which is
// 20 seconds.
TEST(Splash, FramelessFixedSizeWithItsTimerRunning) {
    Splash s;
    EXPECT_EQ(s.size(), QSize(600, 245));
    EXPECT_EQ(s.minimumSize(), QSize(600, 245));
    EXPECT_EQ(s.maximumSize(), QSize(600, 245));
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(s.isWindow());
    EXPECT_TRUE(s.windowTitle().isEmpty());
    EXPECT_TRUE(s.Timer1.isActive());
    EXPECT_TRUE(s.Timer1.isSingleShot());
    EXPECT_EQ(s.Timer1.interval(), 20000);
}

// Calls the timer's action directly instead of waiting 20 seconds, and checks that the action
// hides the shown window.
TEST(Splash, TheTimerClosesIt) {
    Splash s;
    s.show();
    s.Timer1_Action();
    EXPECT_FALSE(s.isVisible());
}

TEST(Splash, TheTimersShotIsWiredToItsAction) {
    Splash s;
    s.show();
    // The same single shot, due at once: one pass of the event loop delivers it.
    s.Timer1.setInterval(0);
    s.Timer1.start();
    QCoreApplication::processEvents();
    // Nothing else calls Timer1_Action here, so a hidden window shows that the timer's timeout is
    // connected to the action.
    EXPECT_FALSE(s.isVisible());
}

TEST(Splash, AClickClosesItAtTheReleaseNotThePress) {
    Splash s;
    s.show();
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(100, 100));
    // The press alone leaves the splash on screen. Only the release below closes it.
    EXPECT_TRUE(s.isVisible());
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(s.isVisible());
}

TEST(Splash, AKeyClosesItAndIsNotConsumed) {
    Splash s;
    s.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&s, &press);
    EXPECT_FALSE(s.isVisible());
    // The key event is left unaccepted while the splash closes, so it can still pass on to another
    // receiver.
    EXPECT_FALSE(press.isAccepted());
}

// Desktop::splash creates and shows one splash on its first call, then returns that same object
// while it lives.
TEST(Splash, TheDesktopKeepsOneInstanceAndForgetsItWhenClosed) {
    varn2a::Desktop d;
    Splash &first = d.splash();
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(&d.splash(), &first);
    first.close();
    // Closing posts a deferred delete. Dispatching those events destroys the splash, and after
    // that splashIfOpen returns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(d.splashIfOpen(), nullptr);
    Splash &second = d.splash();
    EXPECT_TRUE(second.Timer1.isActive());
    // Nothing closes the second splash, so the test deletes it itself.
    delete &second;
}

} // namespace
