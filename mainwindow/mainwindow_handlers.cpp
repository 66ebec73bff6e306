// The main window's handlers: the buttons of the control strip, the two timers' ticks and the
// window's keys.
#include "mainwindow.h"

#include "evolution/rebuild.h"
#include "mainwindow/editdateclass.h"
#include "mainwindow/mapcanvas.h"
#include "mainwindow/stripbutton.h"
#include "mainwindow/viewrules.h"
#include "render/displaymap.h"
#include "render/fadeid.h"
#include "render/headline.h"
#include "render/pending.h"
#include "services/routes.h"
#include "services/services.h"

#include <utility>

namespace varn2a {

void MainWindow::timeCtlPress(int x) {
    // The command is chosen from the press column together with the current running state and
    // direction, then run against evo_.
    runTimeCommand(timeCommandAt(x, evo_.running(), timeforward), x, evo_);
    TimeCtl->update();
}

void MainWindow::timeCtlRelease() { TimeCtl->update(); }

void MainWindow::zoomCtlRelease(int x) {
    // zoomDirectionAt turns the release column into a zoom-table step. Focus then goes back to the
    // map, so arrow and page keys act on it.
    setzoom(zoomDirectionAt(x, ZoomCtl->width(), scaleindex));
    mapCanvas->setFocus(Qt::OtherFocusReason);
}

void MainWindow::stepRelease(QPoint at) {
    // A release outside the button does nothing. The bounds include the width and height
    // themselves.
    if (at.x() < 0 || at.y() < 0 || at.x() > IncDecCtl->width() || at.y() > IncDecCtl->height())
        return;
    // Rows above 8 step forward: a release at y 5 gives stepDate(true), one at y 12 gives
    // stepDate(false).
    stepDate(at.y() < 8);
}

void MainWindow::swapRelease(QPoint at) {
    // Only a release strictly inside the button swaps. Drawing that is still pending is finished
    // first, while maindate is unchanged.
    if (at.x() > 0 && at.y() > 0 && at.x() < SwapCtl->width() && at.y() < SwapCtl->height()) {
        drawPendingNow();
        std::swap(maindate, swapdate);
        jumpdate();
    }
    SwapCtl->update();
}

void MainWindow::leaveDateField(QWidget *newFocus) {
    // A press on a button may or may not have taken the keyboard from the date field already: its
    // leaving rules run before the typed date is read.
    if (NewEditDate->editfocus) {
        // Setting the focus may already run the field's leaving rules. loseFocus runs only if the
        // field still has the keyboard afterwards, so the rules run once.
        newFocus->setFocus(Qt::MouseFocusReason);
        if (NewEditDate->editfocus) NewEditDate->loseFocus();
    }
}

void MainWindow::jumpRelease() {
    leaveDateField(JmpBtn);
    JmpBtn->update();
    jumpToTyped(NewEditDate->EditText());
}

void MainWindow::goRelease() {
    leaveDateField(GoBtn);
    GoBtn->update();
    // Only a successful go moves the focus to the time control, whose picture then changes.
    if (goToTyped(NewEditDate->EditText(), evo_)) {
        TimeCtl->setFocus(Qt::OtherFocusReason);
        TimeCtl->update();
    }
}

void MainWindow::dlgRelease() {
    // The button is refreshed before the options window opens and again after showOptions returns.
    DlgB->update();
    routes().showOptions();
    DlgB->update();
}

void MainWindow::narrRelease() {
    routes().showNarration(true);
    NarrB->update();
}

void MainWindow::helpRelease() {
    routes().showHelp();
    HelpB->update();
}

void MainWindow::animationTick() {
    if (varn2a::animationTick(evo_)) {
        TimeCtl->update();
        mapCanvas->update();
    }
}

void MainWindow::housekeepingTick() {
    // A fade runs only while its counter is 1 or more.
    if (hfadeout >= 1) displayhead();
    if (IDfadeout >= 1) fadeID();
    mapCanvas->housekeepingTick();
}

bool MainWindow::keyDown(int key, Qt::KeyboardModifiers modifiers) {
    // While the date field has the keyboard, every key is taken and none acts on the map.
    if (NewEditDate->editfocus) return true;
    // Shift does not count as a modifier, so Shift+E still switches the language.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    auto language = [this](const char *tag) {
        // The switch happens only when the language actually changes and a switcher is installed.
        if (LanguageTag != tag && services().switchLanguage) services().switchLanguage(tag);
    };
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        stepDate(true);
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        stepDate(false);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        stopAnimation(evo_);
        TimeCtl->update();
        break;
    case Qt::Key_E:
        if (plain) language("en");
        break;
    case Qt::Key_D:
        if (plain) language("de");
        break;
    case Qt::Key_L:
        if (plain) language("el");
        break;
    case Qt::Key_PageUp:
    case Qt::Key_ZoomIn:
        setzoom(-1);
        break;
    case Qt::Key_PageDown:
    case Qt::Key_ZoomOut:
        setzoom(1);
        break;
    case Qt::Key_Help:
    case Qt::Key_F1:
        routes().showHelp();
        break;
    case Qt::Key_Left:
        keyPan(-1, 0);
        break;
    case Qt::Key_Right:
        keyPan(1, 0);
        break;
    case Qt::Key_Up:
        keyPan(0, -1);
        break;
    case Qt::Key_Down:
        keyPan(0, 1);
        break;
    default:
        break;
    }
    // Every key, known or not, is reported as handled.
    return true;
}

} // namespace varn2a
