// The main window's controls and keys on the generated atlas: step, swap, jump and go buttons,
// the zoom control and setzoom, the window buttons, the date field and every key of the window.
#include "tests/mainwindow/window_fixture.h"

#include "evolution/rebuild.h"
#include "mainwindow/mapcanvas.h"
#include "mainwindow/viewrules.h"
#include "tests/render/map_fixture.h"

#include <cmath>

using namespace varn2a;

namespace {

using varntest::pixelAt;

// The fixture drives the real window: click sends a left-button click with no modifier at a point
// in the widget's own coordinates, and key sends a key to the map canvas, optionally with
// modifiers.
class Controls : public varntest::WindowTest {
protected:
    void click(QWidget *w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }
    // The key is taken as an int and cast to Qt::Key, so table rows that hold Qt key values as int
    // can be passed straight in.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(parts().mapCanvas, static_cast<Qt::Key>(k), m);
    }
};

TEST_F(Controls, StepButtonByRowAndItsWidenedEdges) {
    click(parts().IncDecCtl, {5, 3});
    EXPECT_EQ(maindate, 1831.0);
    EXPECT_EQ(field(), "1831.0");
    EXPECT_TRUE(timeforward);
    click(parts().IncDecCtl, {5, 8});
    EXPECT_EQ(maindate, 1830.9);
    EXPECT_FALSE(timeforward);
    win->stepRelease({5, 7});
    EXPECT_EQ(maindate, 1831.0);
    win->stepRelease({11, 22}); // one beyond the right and bottom edges still steps
    EXPECT_EQ(maindate, 1830.9);
    win->stepRelease({12, 3});
    win->stepRelease({5, -1});
    EXPECT_EQ(maindate, 1830.9);
    maindate = 2003.0;
    jumpdate();
    win->stepRelease({5, 3});
    EXPECT_EQ(maindate, 2003.0);
}

// Column 0 lies on the edge, so that press swaps nothing but still puts out the hover light. (27,
// 13) is inside the 28 by 14 button, so it exchanges maindate with swapdate. A second swap
// restores both.
TEST_F(Controls, SwapExchangesTheDatesOnlyStrictlyInside) {
    parts().hover.enter();
    click(parts().SwapCtl, {0, 5});
    EXPECT_EQ(maindate, 1830.9);
    EXPECT_FALSE(parts().hover.lit());
    click(parts().SwapCtl, {27, 13});
    EXPECT_EQ(maindate, 1938.0);
    EXPECT_EQ(swapdate, 1830.9);
    EXPECT_EQ(field(), "1938.0");
    win->swapRelease({1, 1});
    EXPECT_EQ(maindate, 1830.9);
    EXPECT_EQ(swapdate, 1938.0);
}

// Typing starts editing, and the jump then sets both maindate and targetdate. The field is
// rewritten with one decimal and editing ends, with no message box.
TEST_F(Controls, JumpToATypedDate) {
    clearField();
    type("1900");
    EXPECT_TRUE(parts().NewEditDate->editfocus);
    click(parts().JmpBtn, {5, 5});
    EXPECT_EQ(maindate, 1900.0);
    EXPECT_EQ(targetdate, 1900.0);
    EXPECT_EQ(field(), "1900.0");
    EXPECT_FALSE(parts().NewEditDate->editfocus);
    EXPECT_TRUE(boxes.empty());
}

// While the field shows the current date, each button posts its own non-empty message:
// varnstring[39] for jump and varnstring[40] for go. The refused go starts no timer.
TEST_F(Controls, JumpAndGoRefuseTheShownDateWithTheirMessages) {
    win->jumpRelease();
    win->goRelease();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], varnstring[39]);
    EXPECT_EQ(boxes[1], varnstring[40]);
    EXPECT_FALSE(boxes[0].empty());
    EXPECT_NE(boxes[0], boxes[1]);
    EXPECT_FALSE(win->evoTimer().running());
}

// With the field cleared mid-edit, the saved 1830.9 returns, matches the date, and jump is refused
// with one message. A typed 2050 is likewise put back, so go is refused too. setDateText skips
// editing, so only the clamp to 2003.0 applies.
TEST_F(Controls, AnEmptyOrOutOfRangeFieldIsPutBackBeforeTheButtonsReadIt) {
    clearField(); // still editing: the button's leaving rules bring the saved text back
    win->jumpRelease();
    EXPECT_EQ(maindate, 1830.9);
    ASSERT_EQ(boxes.size(), 1u);
    type("2050");
    win->goRelease();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(win->evoTimer().running());
    // A stale text beyond the range that reaches the button anyway is clamped.
    win->setDateText("2050.0");
    win->jumpRelease();
    EXPECT_EQ(maindate, 2003.0);
}

// Go to 1835 from 1830.9 sets speed 8, 25 tenths per step and a 1 ms timer. The first tick gives
// 1830.9 + 2.5 = 1833.4. The next would pass the target, so it lands on 1835.0 and the timer
// stops. Focus moves to the time control, and the hover stays lit because the pointer rests on the
// button.
TEST_F(Controls, GoAnimatesTwentyFiveTenthsATickAndStopsAtTheTarget) {
    type(""); // a press on the field, then the go button
    clearField();
    type("1835");
    parts().hover.enter(); // the pointer rests on the go button
    click(parts().GoBtn, {5, 5});
    EXPECT_TRUE(parts().hover.lit());
    EXPECT_TRUE(win->evoTimer().running());
    EXPECT_EQ(win->evoTimer().period(), 1);
    EXPECT_EQ(speedi, 8);
    EXPECT_EQ(timesteps, 25);
    EXPECT_EQ(maindate, 1830.9); // the release itself moves nothing
    EXPECT_EQ(win->focusWidget(), parts().TimeCtl);
    win->animationTick();
    EXPECT_EQ(maindate, 1833.4);
    EXPECT_EQ(field(), "1833.4");
    win->animationTick();
    EXPECT_EQ(maindate, 1835.0);
    EXPECT_FALSE(win->evoTimer().running());
}

// The press at (70, 3) starts the timer at 400 ms, and speedBandX then reports column 64. The
// press at (80, 20) sets speed 4 with a 150 ms period, and one tick moves a tenth forward. A press
// near the middle, (50, 12), stops it.
TEST_F(Controls, TimeControlPressesRunTheCommands) {
    click(parts().TimeCtl, {70, 3});
    EXPECT_TRUE(win->evoTimer().running());
    EXPECT_EQ(win->evoTimer().period(), 400);
    EXPECT_EQ(speedBandX(timeforward, speedi), 64); // the band as shown
    click(parts().TimeCtl, {80, 20});
    EXPECT_EQ(speedi, 4);
    EXPECT_EQ(win->evoTimer().period(), 150);
    win->animationTick();
    EXPECT_EQ(maindate, 1831.0);
    click(parts().TimeCtl, {50, 12});
    EXPECT_FALSE(win->evoTimer().running());
}

// Every marker position shown fits x = 78 - 3 * index: 13 gives 39, 12 gives 42, 25 gives 3. A
// release on the marker lowers the index (closer), and one left of it raises the index (wider).
// The limits are 7 to 22, so index 7 at the right edge stays 7, and 22 stays 22 for a release far
// outside. From outside the range one step back toward it is taken (3 to 4, 25 to 24). A step
// further away is clamped instead (25 widened to 22).
TEST_F(Controls, ZoomControlAgainstItsMarkerAndItsLimits) {
    ASSERT_EQ(scaleindex, 13);
    const auto marker = [this] { return zoomMarkerX(parts().ZoomCtl->width(), scaleindex); };
    EXPECT_EQ(marker(), 39);
    win->zoomCtlRelease(39); // on the marker: closer
    EXPECT_EQ(scaleindex, 12);
    EXPECT_EQ(scale, scales[12]);
    EXPECT_EQ(marker(), 42);
    win->zoomCtlRelease(41); // left of it: wider
    EXPECT_EQ(scaleindex, 13);
    EXPECT_EQ(win->focusWidget(), parts().mapCanvas);
    scaleindex = 22;
    win->zoomCtlRelease(-40); // released far left of the control
    EXPECT_EQ(scaleindex, 22);
    scaleindex = 7;
    click(parts().ZoomCtl, {67, 12});
    EXPECT_EQ(scaleindex, 7);
    // An index from the settings outside 7..22: the marker lies outside the control.
    scaleindex = 3;
    EXPECT_EQ(marker(), 69);
    win->zoomCtlRelease(60);
    EXPECT_EQ(scaleindex, 4);
    scaleindex = 25;
    win->zoomCtlRelease(3);
    EXPECT_EQ(scaleindex, 24);
    scaleindex = 25;
    win->zoomCtlRelease(2);
    EXPECT_EQ(scaleindex, 22);
}

// setzoom moves the index by one and reloads scale from scales without moving x0 or y0. An index
// outside 7..22 is clamped rather than stepped: 2 becomes 7 and 30 becomes 22.
TEST_F(Controls, SetzoomKeepsTheMiddleAndClampsIntoTheRange) {
    const double mx = x0, my = varn2a::y0;
    win->setzoom(1);
    EXPECT_EQ(scaleindex, 14);
    EXPECT_EQ(scale, scales[14]);
    EXPECT_EQ(x0, mx);
    EXPECT_EQ(varn2a::y0, my);
    scaleindex = 2;
    win->setzoom(-1);
    EXPECT_EQ(scaleindex, 7);
    scaleindex = 30;
    win->setzoom(1);
    EXPECT_EQ(scaleindex, 22);
}

// Once the narration window is deleted, the release builds a new one, shows it and sets
// NarrWinOpen. The help button opens the same window and puts out its hover light. dlgRelease
// shows the main dialog.
TEST_F(Controls, WindowButtonsReachTheOtherWindows) {
    NarrWinOpen = false;
    delete desktop().narrWinIfOpen();
    win->narrRelease();
    ASSERT_NE(desktop().narrWinIfOpen(), nullptr);
    EXPECT_TRUE(desktop().narrWinIfOpen()->isVisible());
    EXPECT_TRUE(NarrWinOpen);
    delete desktop().narrWinIfOpen();
    NarrWinOpen = false;
    parts().hover.enter();
    click(parts().HelpB, {3, 3});
    EXPECT_NE(desktop().narrWinIfOpen(), nullptr);
    EXPECT_TRUE(NarrWinOpen);
    EXPECT_FALSE(parts().hover.lit());
    win->dlgRelease();
    ASSERT_NE(desktop().mainDlgIfOpen(), nullptr);
    EXPECT_TRUE(desktop().mainDlgIfOpen()->isVisible());
}

// Pressing starts editing and saves "1830.9" as the text to restore. The field is drawn as a dark
// red ground inside a grey1 frame. insertx gives the x of each insertion point, and after End and
// two Lefts the caret is the single grey2 column at that x on row 18.
TEST_F(Controls, DateFieldFocusRules) {
    EditDateClass &f = *parts().NewEditDate;
    click(&f, {50, 10});
    EXPECT_TRUE(f.editfocus);
    EXPECT_EQ(f.preedittext(), "1830.9");
    EXPECT_EQ(f.BackColor, ctldarkred);
    EXPECT_EQ(f.LineColor, ctlgrey1);
    const QImage editing = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(editing, 0, 0), ctlgrey1);      // the frame
    EXPECT_EQ(pixelAt(editing, 58, 20), ctldarkred);  // the ground
    f.key(datekey::End);
    f.key(datekey::Left);
    f.key(datekey::Left);
    const int caretX = f.insertx()[f.insertionpoint()];
    const QImage caret = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(caret, caretX, 18), ctlgrey2); // the caret, below the baseline
    EXPECT_EQ(pixelAt(caret, caretX + 1, 18), ctldarkred);
    // Keys go to the field; the window leaves them alone while it edits.
    QTest::keyClick(&f, Qt::Key_Plus);
    EXPECT_EQ(maindate, 1830.9);
    QTest::keyClick(&f, Qt::Key_Delete);
    type("1700");
    EXPECT_EQ(field(), "1700");
    parts().mapCanvas->setFocus();
    // Moving focus to the canvas may already have ended editing, so loseFocus runs only if it has
    // not.
    if (f.editfocus) f.loseFocus();
    EXPECT_FALSE(f.editfocus);
    // The field has no jump here, so maindate keeps 1830.9 while the text stays as entered.
    EXPECT_EQ(field(), "1700.0"); // completed, kept without a jump
    EXPECT_EQ(maindate, 1830.9);
    const QImage idle = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(idle, 0, 0), ctlbackcolor);
    EXPECT_EQ(pixelAt(idle, 8, 18), ctlbackcolor); // no caret while idle
    // Out of range at focus loss: the saved text comes back.
    clearField();
    type("999");
    f.loseFocus();
    EXPECT_EQ(field(), "1700.0");
}

// Return ends editing, jumps to the typed date and moves focus to the map. Enter with an empty
// field restores the saved text, which equals the date, so neither a jump nor a message follows.
TEST_F(Controls, DateFieldReturnJumpsAndHandsTheFocusToTheMap) {
    clearField();
    type("1650.5");
    QTest::keyClick(parts().NewEditDate, Qt::Key_Return);
    EXPECT_EQ(maindate, 1650.5);
    EXPECT_FALSE(parts().NewEditDate->editfocus);
    EXPECT_EQ(win->focusWidget(), parts().mapCanvas);
    // Within 0.01 of the date: no jump; an empty text puts the saved one back.
    const int before = static_cast<int>(boxes.size());
    clearField();
    QTest::keyClick(parts().NewEditDate, Qt::Key_Enter);
    EXPECT_EQ(field(), "1650.5");
    EXPECT_EQ(maindate, 1650.5);
    EXPECT_EQ(static_cast<int>(boxes.size()), before);
}

TEST_F(Controls, AFirstPressOnTheDateFieldKeepsItsText) {
    click(parts().NewEditDate, {30, 10});
    EXPECT_TRUE(parts().NewEditDate->editfocus);
    EXPECT_EQ(field(), "1830.9");
}

// The clock is replaced by the local now, so the gap between presses is exact. insertx[0] is 8,
// and the entry past the six characters of "1830.9" holds 9999. A press at 0 lands at point 0, one
// at 500 lands at the end (6), and one just right of insertx[2] lands at 2. Presses 600000 apart
// count as single. A press 499999 after the last is a double press and empties the field.
TEST_F(Controls, DateFieldCaretAndDoublePress) {
    EditDateClass &f = *parts().NewEditDate;
    double now = 1e9;
    varn2a::services().clock = [&now] { return now; };
    f.gainFocus();
    ASSERT_EQ(f.insertx()[0], 8);
    EXPECT_EQ(f.insertx()[7], 9999);
    f.press(0);
    EXPECT_EQ(f.insertionpoint(), 0);
    now += 600000;
    f.press(500);
    EXPECT_EQ(f.insertionpoint(), 6);
    now += 600000;
    f.press(f.insertx()[2] + 1);
    EXPECT_EQ(f.insertionpoint(), 2);
    now += 499999; // a double press empties the field
    f.press(40);
    EXPECT_EQ(field(), "");
    EXPECT_EQ(f.insertionpoint(), 0);
}

// Each row runs from the date the previous row left. Plus and Equal both step forward (1830.9,
// then 1831.0, then 1831.1), and Minus and Underscore both step back. At 1000.0 Minus leaves the
// date unchanged.
TEST_F(Controls, StepKeysAndTheirTwins) {
    struct Row {
        int key;
        double after;
    };
    for (const Row r : {Row{Qt::Key_Plus, 1831.0}, Row{Qt::Key_Equal, 1831.1},
                        Row{Qt::Key_Minus, 1831.0}, Row{Qt::Key_Underscore, 1830.9}}) {
        key(r.key);
        EXPECT_EQ(maindate, r.after) << r.key;
    }
    EXPECT_EQ(field(), "1830.9");
    maindate = 1000.0;
    jumpdate();
    key(Qt::Key_Minus);
    EXPECT_EQ(maindate, 1000.0);
}

TEST_F(Controls, StopKeys) {
    // Each pass restarts the timer at column 98 and ticks once, so the key must stop a moving
    // animation. Stopping leaves targetdate equal to maindate.
    for (const int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        win->timeCtlPress(98);
        ASSERT_TRUE(win->evoTimer().running());
        win->animationTick();
        key(k);
        EXPECT_FALSE(win->evoTimer().running()) << k;
        EXPECT_EQ(targetdate, maindate);
    }
}

// With "en" current, E records nothing. Shift+D records "de" and L records "el". Ctrl+D is left to
// the menu, so exactly two requests remain.
TEST_F(Controls, LanguageKeys) {
    LanguageTag = "en";
    key(Qt::Key_E);
    EXPECT_TRUE(languages.empty());
    key(Qt::Key_D, Qt::ShiftModifier);
    key(Qt::Key_L);
    key(Qt::Key_D, Qt::ControlModifier); // a menu's shortcut, not a language key
    EXPECT_EQ(languages, (std::vector<std::string>{"de", "el"}));
}

// PageUp lowers the index and PageDown raises it. After setzoom(-1) the scale is 0.064, so each
// arrow pans 25 / 0.064 = 390.625. Left and Up subtract from x0 and y0, and Right and Down add it
// back. F1 opens the narration, and Q changes nothing.
TEST_F(Controls, ZoomPanAndHelpKeys) {
    key(Qt::Key_PageUp);
    EXPECT_EQ(scaleindex, 12);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    EXPECT_EQ(scaleindex, 14);
    win->setzoom(-1);
    ASSERT_EQ(scale, 0.064);
    const double mx = x0, my = varn2a::y0;
    key(Qt::Key_Left);
    EXPECT_EQ(x0, mx - 390.625);
    key(Qt::Key_Right);
    EXPECT_EQ(x0, mx);
    key(Qt::Key_Up);
    EXPECT_EQ(varn2a::y0, my - 390.625);
    key(Qt::Key_Down);
    EXPECT_EQ(varn2a::y0, my);
    NarrWinOpen = false;
    key(Qt::Key_F1);
    EXPECT_TRUE(NarrWinOpen);
    key(Qt::Key_Q); // no shortcut
    EXPECT_EQ(maindate, 1830.9);
}

// A button holding focus passes step and stop keys on to the window's own handling.
TEST_F(Controls, KeysOnAFocusedButtonReachTheWindow) {
    parts().GoBtn->setFocus();
    QTest::keyClick(parts().GoBtn, Qt::Key_Plus);
    EXPECT_EQ(maindate, 1831.0);
    win->timeCtlPress(98);
    QTest::keyClick(parts().GoBtn, Qt::Key_Space);
    EXPECT_FALSE(win->evoTimer().running());
}

} // namespace
