// The main window's opening, its controls' places at the opening and at the minimum size, the
// resize, and the controls' pictures as the window shows them.
#include "tests/mainwindow/window_fixture.h"

#include "mainwindow/edgestrip.h"
#include "mainwindow/mapcanvas.h"
#include "mainwindow/rollercanvas.h"
#include "mainwindow/strip.h"
#include "render/fadeid.h"
#include "render/pixels.h"
#include "tests/render/map_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace varn2a;

namespace {

using varntest::pixelAt;

class Opening : public varntest::WindowTest {
protected:
    // The control's rectangle in the content area's coordinates.
    QRect inWindow(QWidget *w) const {
        return QRect(w->mapTo(win->centralWidget(), QPoint(0, 0)), w->size());
    }
};

TEST_F(Opening, SixtyByEightyPerCentOfTheScreenAndTheControlsFollow) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QSize content(static_cast<int>(0.6 * screen.width()), static_cast<int>(0.8 * screen.height()));
    ASSERT_EQ(win->contentSize(), content);
    const int dw = content.width() - 1000, dh = content.height() - 600;
    struct Row {
        QWidget *w;
        QRect r;
    };
    const Row rows[] = {
        {win->ctlCanvas, {0, 0, 998 + dw, 54}},
        {win->NewEditDate, {21, 14, 60, 22}},
        {win->TimeCtl, {120, 14, 101, 25}},
        {win->ZoomCtl, {835 + dw, 14, 68, 25}},
        {win->IncDecCtl, {10, 18, 11, 22}},
        {win->SwapCtl, {36, 39, 28, 14}},
        {win->JmpBtn, {88, 14, 20, 12}},
        {win->GoBtn, {88, 26, 20, 12}},
        {win->DlgB, {807 + dw, 30, 16, 12}},
        {win->NarrB, {807 + dw, 10, 16, 12}},
        {win->HelpB, {782 + dw, 19, 16, 13}},
        {win->rollerCanvas, {946 + dw, 0, 54, 54}},
        {win->mapCanvas, {20, 54, 959 + dw, 515 + dh}},
        {win->topedge, {0, 0, 1000 + dw, 3}},
        {win->leftedge, {0, 3, 3, 594 + dh}},
        {win->rightedge, {998 + dw, 3, 3, 594 + dh}},
        {win->lowedge, {0, 597 + dh, 1000 + dw, 3}},
        {win->Head, {15, 571 + dh, 969 + dw, 24}},
    };
    for (const Row &r : rows) EXPECT_EQ(inWindow(r.w), r.r) << r.w->metaObject()->className();

    // The opening's state: the view at half the canvas, the pictures at the screen's size, the
    // date shown, the label hidden, the map focused, resizing allowed.
    EXPECT_EQ(xc, win->mapCanvas->width() / 2.0);
    EXPECT_EQ(yc, win->mapCanvas->height() / 2.0);
    EXPECT_EQ(p.size(), screen);
    EXPECT_EQ(headpic.size(), QSize(screen.width(), 100));
    EXPECT_EQ(win->ZoomCtl->picture().size(), QSize(68, 25));
    EXPECT_EQ(win->TimeCtl->picture().size(), QSize(101, 25));
    EXPECT_EQ(win->HelpB->picture().size(), QSize(16, 13));
    EXPECT_EQ(field(), "1830.9");
    EXPECT_FALSE(win->IDcanvas->isVisible());
    EXPECT_EQ(win->IDcanvas->width(), 0);
    EXPECT_TRUE(NarrWinOpen);
    EXPECT_NE(desktop().narrWinIfOpen(), nullptr);
    EXPECT_EQ(win->focusWidget(), win->mapCanvas);
    EXPECT_TRUE(win->allowresize);
    EXPECT_FALSE(win->evoTimer().running());
    EXPECT_EQ(win->evoTimer().period(), 1);
    EXPECT_EQ(speedi, 4);
    for (QWidget *hidden : std::initializer_list<QWidget *>{win->EditingMenu, win->CheckBox1,
                                                            win->SaveBtn, win->StaticText1})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(win->EditingMenu->count(), 16);
    EXPECT_EQ(win->EditingMenu->itemText(10), "SelectingBorder");
    EXPECT_TRUE(win->windowTitle().startsWith("Varnholt"));
}

TEST_F(Opening, AtTheMinimumSizeTheRightGroupMovesLeft) {
    win->resize(450, 200);
    QApplication::processEvents();
    ASSERT_EQ(win->contentSize(), QSize(450, 200));
    EXPECT_EQ(inWindow(win->HelpB).topLeft(), QPoint(232, 19));
    EXPECT_EQ(inWindow(win->DlgB).topLeft(), QPoint(257, 30));
    EXPECT_EQ(inWindow(win->NarrB).topLeft(), QPoint(257, 10));
    EXPECT_EQ(inWindow(win->ZoomCtl).topLeft(), QPoint(285, 14));
    EXPECT_EQ(inWindow(win->rollerCanvas).topLeft(), QPoint(396, 0));
    EXPECT_EQ(win->mapCanvas->size(), QSize(409, 115));
    EXPECT_GT(inWindow(win->HelpB).left(), inWindow(win->TimeCtl).right());
    // Smaller than the minimum is refused.
    win->resize(300, 100);
    QApplication::processEvents();
    EXPECT_EQ(win->contentSize(), QSize(450, 200));
}

TEST_F(Opening, ACompletedResizeHidesTheLabelAndDrawsTheMap) {
    win->IDcanvas->setGeometry(10, 10, 100, 22);
    win->IDcanvas->show();
    IDfadeout = 150;
    const double before = x0;
    win->resize(700, 500);
    QApplication::processEvents();
    EXPECT_TRUE(win->resizePending()); // drawn once the size has settled
    win->resizeCompleted();
    EXPECT_FALSE(win->IDcanvas->isVisible());
    EXPECT_EQ(x0, before);
    EXPECT_EQ(win->mapCanvas->size(), QSize(700 - 41, 500 - 85));
}

TEST_F(Opening, ResizeBeforeTheOpeningEndsChangesNothing) {
    MainWindow fresh;
    EXPECT_FALSE(fresh.allowresize);
    fresh.IDcanvas->setGeometry(0, 0, 50, 20);
    fresh.IDcanvas->show();
    fresh.show();
    fresh.resize(800, 500);
    QApplication::processEvents();
    EXPECT_FALSE(fresh.resizePending());
    EXPECT_TRUE(fresh.IDcanvas->isVisibleTo(&fresh));
}

TEST_F(Opening, TheMapCanvasShowsTheMapShiftedByTwenty) {
    const QImage shown = win->mapCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 50), QPoint(200, 300)})
        EXPECT_EQ(pixelAt(shown, at.x(), at.y()), pixelAt(p, at.x() + 20, at.y() + 20));
}

TEST_F(Opening, TheStripAndTheHeadlineShowTheirPictures) {
    const QImage strip = win->ctlCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(strip, 5, 5), ctlbackcolor);
    EXPECT_EQ(pixelAt(strip, strip.width() - 300, 50), ctlbackcolor);
    PixelSurface(headpic).fillRect(0, 0, 30, 30, Color::hex(0x123456));
    const QImage head = win->Head->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(head, 0, 0), Color::hex(0x123456));
    EXPECT_EQ(pixelAt(head, 29, 23), Color::hex(0x123456));
}

TEST_F(Opening, TheButtonsShareOneHoverFlag) {
    const auto lit = [](StripButton *b, QPoint at) {
        const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return pixelAt(img, at.x(), at.y()) == Color::hex(0xFFFFFF);
    };
    EXPECT_FALSE(lit(win->DlgB, {10, 0}));
    win->NarrB->hoverEnter(); // the pointer on the narration button
    EXPECT_EQ(win->BStatus, 1);
    EXPECT_TRUE(lit(win->DlgB, {10, 0}));    // full title bar
    EXPECT_TRUE(lit(win->TimeCtl, {30, 0})); // white edges
    EXPECT_TRUE(lit(win->ZoomCtl, {30, 24}));
    win->narrRelease(); // a click clears the flag
    EXPECT_EQ(win->BStatus, 0);
    EXPECT_FALSE(lit(win->NarrB, {10, 0}));
    win->NarrB->hoverEnter();
    win->NarrB->hoverExit();
    EXPECT_EQ(win->BStatus, 0);
}

TEST_F(Opening, TheHousekeepingTickRunsTheHeadlineAndTheLabelFade) {
    currenthead = "A headline";
    hfadeout = 0;
    win->housekeepingTick();
    EXPECT_EQ(hfadeout, 0); // nothing due
    hfadeout = 5;
    IDfadeout = 21;
    win->housekeepingTick();
    EXPECT_EQ(hfadeout, 4);
    EXPECT_EQ(IDfadeout, 20);
    IDfadeout = 1;
    win->IDcanvas->setGeometry(10, 10, 100, 22);
    win->IDcanvas->show();
    win->housekeepingTick();
    EXPECT_EQ(IDfadeout, 0);
    EXPECT_FALSE(win->IDcanvas->isVisible());
}

} // namespace
