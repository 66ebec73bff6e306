// The options dialog over the generated atlas: its opening, the query list and its commands, the
// overview map, the view regions, the display options, the colour schemes, full screen and the
// export buttons.
#include "tests/options/dialog_fixture.h"

#include "mainwindow/mainwindow.h"
#include "options/overviewcanvas.h"
#include "options/querypane.h"
#include "render/displaymap.h"
#include "services/services.h"
#include "store/text.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace varn2a;
using varntest::pixelAt;

// Turns a text from varnstring into a QString to compare it with a control's caption.
QString qs(const std::string &s) { return QString::fromStdString(s); }

// A click on a check box or radio button, on its indicator.
void clickBox(QAbstractButton *b) {
    // The press lands 6 pixels from the left at half height, where the indicator is drawn; QTest
    // sends a press and a release, so the button's signals fire as they do for a user.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The names in row order, to compare with the list box's items.
std::vector<std::string> rowNames(const std::vector<QueryRow> &rows) {
    std::vector<std::string> out;
    for (const auto &r : rows) out.push_back(r.name);
    return out;
}

// The list box's item texts from top to bottom.
std::vector<std::string> listNames(const QListWidget &list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
    return out;
}

class MainDlgTest : public varntest::DialogTest {
protected:
    // Selects the first row of the people list whose item has a box.
    int selectPersonWithBox() {
        // The change handler is called after setting the index, so the list holds the people rows
        // before it is searched.
        parts().Qtype->setCurrentIndex(kQueryPeople);
        dlg->Qtype_Change();
        // rows() is in the list box's order, so the row index found here is also the list row to
        // select; if no row has a box, the test fails and -1 comes back.
        for (int i = 0; i < int(dlg->rows().size()); ++i)
            if (!dlg->rows()[std::size_t(i)].box.empty()) {
                parts().QListBox->setCurrentRow(i);
                return i;
            }
        ADD_FAILURE() << "no person with a box";
        return -1;
    }
};

// ---- The opening -------------------------------------------------------------------------------

class OpeningPerLanguage : public MainDlgTest,
                          public ::testing::WithParamInterface<const char *> {};

// The dialog is made hidden, with every caption taken from the loaded language's varnstring. It
// opens on the events sorted by date with the first row selected, its dates and description shown;
// the people and places lists follow the same order.
TEST_P(OpeningPerLanguage, CaptionsTextSizeAndRowsOfEachType) {
    start(GetParam());
    // An ASSERT that fails inside start returns only from start, so the test checks for a fatal
    // failure itself before going on.
    if (HasFatalFailure() || IsSkipped()) return;
    MainDlg &d = *dlg;
    const MainDlgParts ui{d};
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ui.StaticText1->text(), qs(varnstring[2]));
    ASSERT_EQ(ui.Qtype->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui.Qtype->itemText(i), qs(varnstring[3 + i]));
    EXPECT_EQ(ui.QSortOrder->itemText(1), qs(varnstring[8]));
    EXPECT_EQ(ui.PushButton3->text(), qs(varnstring[11]));
    EXPECT_EQ(ui.res3->text(), qs(varnstring[23]));
    EXPECT_EQ(ui.CheckBox1->text(), qs(varnstring[25]));
    ASSERT_EQ(ui.SelectCS->count(), 4);
    EXPECT_EQ(ui.SelectCS->itemText(3), qs(varnstring[45]));
    EXPECT_EQ(ui.SelectCS->currentIndex(), 0);
    EXPECT_FALSE(varnstring[3].empty());

    // Greek text is set one pixel smaller (10) than the other languages (11) in every control
    // listed.
    const int size = std::string(GetParam()) == "el" ? 10 : 11;
    for (QWidget *w : std::initializer_list<QWidget *>{ui.StaticText1, ui.Qtype, ui.QListBox,
                                                       ui.PriDates, ui.CheckBox1, ui.res3,
                                                       ui.SelectReg, ui.SelectCS})
        EXPECT_EQ(w->font().pixelSize(), size);
    EXPECT_EQ(d.QHTML().fontSize(), 14);

    // The events in date order, the first selected and shown.
    EXPECT_EQ(ui.Qtype->currentIndex(), kQueryEvents);
    EXPECT_EQ(ui.QSortOrder->currentIndex(), kSortByDate);
    auto events = queryRows(kQueryEvents);
    sortQueryRows(events, kSortByDate, false);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(listNames(*ui.QListBox), rowNames(events));
    EXPECT_EQ(ui.QListBox->currentRow(), 0);
    // The dates label is built from the cell numbers of the first row's start and end.
    EXPECT_EQ(ui.PriDates->text().toStdString(),
              priDatesText(cellNumber(events[0].start), cellNumber(events[0].end)));
    EXPECT_NE(d.QHTML().page().find(events[0].description), std::string::npos);

    for (int type : {kQueryPeople, kQueryPlaces}) {
        SCOPED_TRACE(type);
        ui.Qtype->setCurrentIndex(type);
        d.Qtype_Change();
        auto rows = queryRows(type);
        sortQueryRows(rows, kSortByDate, false);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(listNames(*ui.QListBox), rowNames(rows));
        // No displayed name keeps a '^' or a ']' character.
        for (const auto &r : rows) EXPECT_EQ(r.name.find_first_of("^]"), std::string::npos);
        EXPECT_EQ(ui.QListBox->currentRow(), 0);
    }
}

// Runs the opening test once for each of the three languages.
INSTANTIATE_TEST_SUITE_P(Languages, OpeningPerLanguage, ::testing::Values("en", "de", "el"));

// The state is changed before the dialog is made again: citieson off must untick CheckBox4 and
// disable CheckBox5, and scheme 3 shows as popup row 2. Making the dialog must change no global,
// draw nothing and start at resolution 0.
TEST_F(MainDlgTest, OpeningMirrorsTheStateAndChangesNone) {
    start();
    if (IsSkipped()) return;
    citieson = false;
    colorscheme = 3;
    const double x = x0, date = maindate;
    const auto draws = seam.viewRects.size();
    makeDialog();
    EXPECT_FALSE(parts().CheckBox4->isChecked());
    EXPECT_FALSE(parts().CheckBox5->isEnabled());
    EXPECT_TRUE(parts().CheckBox3->isChecked());
    EXPECT_FALSE(parts().CheckBox1->isChecked());
    EXPECT_EQ(parts().SelectCS->currentIndex(), 2);
    EXPECT_EQ(colorscheme, 3);
    EXPECT_EQ(x0, x);
    EXPECT_EQ(maindate, date);
    EXPECT_EQ(seam.viewRects.size(), draws);
    EXPECT_EQ(parts().resolution, 0);
    EXPECT_TRUE(parts().res1->isChecked());
    // View regions: row 0 is the title, the rows end at the first empty name.
    int regions = 0;
    while (regions <= int(vregname.capacity()) && !vregname[regions].empty()) ++regions;
    EXPECT_EQ(parts().SelectReg->count(), regions);
    EXPECT_EQ(parts().SelectReg->currentIndex(), 0);
}

// With the desktop as the seam, a full drawing makes the dialog when none is open. It stays
// hidden, takes the screen canvas's rectangle and fills its list. The canvas is 40 pixels smaller
// than the picture, so its edges sit 20 pixels in.
TEST_F(MainDlgTest, TheFirstFullDrawingCreatesTheDialogHidden) {
    start();
    if (IsSkipped()) return;
    dlg.reset();
    ASSERT_EQ(desktop().mainDlgIfOpen(), nullptr);
    setSeam(&desktop());
    displaymap(p, true);
    // The recording seam goes back at once, so the checks below do not run through the desktop.
    setSeam(&seam);
    MainDlg *made = desktop().mainDlgIfOpen();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isVisible());
    EXPECT_EQ(MainDlgParts{*made}.vmx1, static_cast<Integer>(mapx(20)));
    EXPECT_EQ(MainDlgParts{*made}.vmy2, static_cast<Integer>(mapy(int(mapscreenht) - 40 + 20)));
    EXPECT_GT(MainDlgParts{*made}.QListBox->count(), 0);
    // dlg was reset and the desktop only adopts the dialog, so the test deletes the dialog it
    // made.
    delete made;
}

// ---- Selection and the location commands -----------------------------------------------------

TEST_F(MainDlgTest, SelectingARowShowsItsDatesPageAndBox) {
    // Selecting a row copies its parsed box into vqx1 to vqy2, fills the dates label and puts the
    // description on a white page. The overview picture shows ctlgrey2 at the box's corner, mapped
    // through vux and vuy.
    start();
    if (IsSkipped()) return;
    const int row = selectPersonWithBox();
    ASSERT_GE(row, 0);
    const QueryRow &r = dlg->rows()[std::size_t(row)];
    const MapBox box = *parseBox(r.box);
    EXPECT_EQ(parts().vqx1, box.x1);
    EXPECT_EQ(parts().vqy2, box.y2);
    EXPECT_EQ(parts().PriDates->text().toStdString(),
              priDatesText(cellNumber(r.start), cellNumber(r.end)));
    EXPECT_EQ(dlg->QHTML().page(), "<body bgcolor='#ffffff'><br>" + r.description);
    // The overview shows the item box.
    EXPECT_EQ(pixelAt(parts().VuRegPic, vux(double(box.x1)), vuy(double(box.y1))), ctlgrey2);
}

// The scroll bar's maximum is the page height less half the pane, never below 0; a 300-pixel page
// in a 200-pixel pane scrolls up to 200. The step is one pane. Its value and the page's ybase move
// together in both directions.
TEST_F(MainDlgTest, DescriptionScrollBarFollowsThePage) {
    start();
    if (IsSkipped()) return;
    const int paneH = dlg->QHTML().widget()->height();
    EXPECT_EQ(parts().QScroll->maximum(), std::max(dlg->QHTML().ytext() - paneH / 2, 0));
    EXPECT_EQ(parts().QScroll->pageStep(), paneH);
    EXPECT_EQ(parts().QScroll->value(), dlg->QHTML().ybase());
    parts().QScroll->setMaximum(500);
    parts().QScroll->setValue(7);
    EXPECT_EQ(dlg->QHTML().ybase(), 7);
}

// Every description starts at its top: a page shorter than half the pane keeps the range at 0
// and the offset with it, never above the page's start.
TEST_F(MainDlgTest, EveryDescriptionStartsAtItsTop) {
    // For every row of every type, selecting it must put the page at its top, with the bar's
    // minimum and value at 0. A page shorter than half the pane leaves the maximum at 0.
    start();
    if (IsSkipped()) return;
    for (const int type : {int(kQueryPeople), int(kQueryPlaces), int(kQueryEvents)}) {
        parts().Qtype->setCurrentIndex(type);
        dlg->Qtype_Change();
        int shortPages = 0;
        for (int i = 0; i < int(dlg->rows().size()); ++i) {
            parts().QListBox->setCurrentRow(i);
            SCOPED_TRACE(dlg->rows()[std::size_t(i)].name);
            ASSERT_EQ(dlg->QHTML().ybase(), 0);
            ASSERT_EQ(parts().QScroll->minimum(), 0);
            ASSERT_EQ(parts().QScroll->value(), 0);
            if (parts().QScroll->maximum() == 0) ++shortPages;
        }
        // The shipped lists hold short descriptions of every type.
        EXPECT_GT(shortPages, 0) << "type " << type;
    }
}

// The location button centres the map on the middle of the item's box. It picks a table scale
// between the close-up and wide-view indexes, draws the map exactly once and invalidates the
// screen.
TEST_F(MainDlgTest, LocationFitsTheMapToTheItem) {
    start();
    if (IsSkipped()) return;
    ASSERT_GE(selectPersonWithBox(), 0);
    const auto draws = seam.viewRects.size();
    QTest::mouseClick(parts().PushButton2, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(x0, (parts().vqx1 + parts().vqx2) / 2.0);
    EXPECT_DOUBLE_EQ(varn2a::y0, (parts().vqy1 + parts().vqy2) / 2.0);
    EXPECT_EQ(scale, scales[scaleindex]);
    EXPECT_GE(scaleindex, scaleicloseup);
    EXPECT_LE(scaleindex, scaleiwideview);
    EXPECT_EQ(seam.viewRects.size(), draws + 1);
    EXPECT_GT(seam.invalidates, 0);
}

// When locationDate gives a date, the date moves to it, rounded to a tenth and held within mindate
// and maxdate. With no date it stays where it was. In both cases the map is centred on the box and
// a date text is posted.
TEST_F(MainDlgTest, LocationDateJumpsToTheMiddleOfTheDatesThenFits) {
    start();
    if (IsSkipped()) return;
    ASSERT_GE(selectPersonWithBox(), 0);
    const QueryRow &r = dlg->rows()[std::size_t(parts().QListBox->currentRow())];
    const std::optional<double> target = locationDate(r.start, r.end);
    const double before = maindate;
    QTest::mouseClick(parts().PushButton3, Qt::LeftButton);
    if (target) {
        const double expected = std::clamp(std::round(*target * 10) / 10, mindate, maxdate);
        EXPECT_NEAR(maindate, expected, 0.1);
    } else {
        EXPECT_EQ(maindate, before);
    }
    EXPECT_DOUBLE_EQ(x0, (parts().vqx1 + parts().vqx2) / 2.0);
    ASSERT_FALSE(seam.dateTexts.empty());
}

TEST_F(MainDlgTest, WithoutASelectedRowTheCommandsDoNothing) {
    start();
    if (IsSkipped()) return;
    // Row -1 clears the selection; vqx2 at -1 marks that there is no box, and both commands then
    // change nothing and draw nothing.
    parts().QListBox->setCurrentRow(-1);
    EXPECT_EQ(parts().vqx2, -1);
    const double x = x0, date = maindate;
    const auto draws = seam.viewRects.size();
    dlg->PushButton2_Action();
    dlg->PushButton3_Action();
    EXPECT_EQ(x0, x);
    EXPECT_EQ(maindate, date);
    EXPECT_EQ(seam.viewRects.size(), draws);
}

TEST_F(MainDlgTest, AnItemThatNamesNoPlaceHasNoBoxAndLocationDoesNothing) {
    start();
    if (IsSkipped()) return;
    // Every person loses its place, so no people row gets a box. The list is still filled with
    // dates or a page shown, but the location command does nothing.
    for (Integer k = 1; people[k]; ++k) people[k]->placeID = 0;
    parts().Qtype->setCurrentIndex(kQueryPeople);
    dlg->Qtype_Change();
    ASSERT_GT(parts().QListBox->count(), 0);
    EXPECT_EQ(parts().vqx2, -1);
    EXPECT_FALSE(parts().PriDates->text().isEmpty() && dlg->QHTML().page().empty());
    const double x = x0;
    const auto draws = seam.viewRects.size();
    dlg->PushButton2_Action();
    EXPECT_EQ(x0, x);
    EXPECT_EQ(seam.viewRects.size(), draws);
}

// Each arrow click flips sortup, turns the arrow between facing 2 and 3, reverses the list and
// selects its first row again. Choosing sort by name orders the list as sortQueryRows does.
TEST_F(MainDlgTest, SortArrowFlipsTheOrderAndBack) {
    start();
    if (IsSkipped()) return;
    const auto ascending = listNames(*parts().QListBox);
    QTest::mouseClick(parts().PopupArrow1, Qt::LeftButton);
    EXPECT_TRUE(parts().sortup);
    EXPECT_EQ(parts().arrowFacing, 2);
    const auto descending = listNames(*parts().QListBox);
    EXPECT_NE(descending, ascending);
    EXPECT_EQ(parts().QListBox->currentRow(), 0);
    QTest::mouseClick(parts().PopupArrow1, Qt::LeftButton);
    EXPECT_FALSE(parts().sortup);
    EXPECT_EQ(parts().arrowFacing, 3);
    EXPECT_EQ(listNames(*parts().QListBox), ascending);
    // By name.
    parts().QSortOrder->setCurrentIndex(kSortByName);
    dlg->QSortOrder_Change();
    auto byName = queryRows(kQueryEvents);
    sortQueryRows(byName, kSortByName, false);
    EXPECT_EQ(listNames(*parts().QListBox), rowNames(byName));
}

// ---- The overview map and the view regions ------------------------------------------------------

TEST_F(MainDlgTest, OverviewPaintsTheViewRectangle) {
    // The view rectangle's aspect is its height over its width, 4980 / 6640. The dialog is resized
    // so that the overview is laid out before it is grabbed. The outer colour marks the
    // rectangle's corners, the inner colour lies one pixel in, and other pixels come from the
    // overview picture vureg1.png.
    start();
    if (IsSkipped()) return;
    dlg->setViewRect(3320, 4980, 9960, 9960); // pixels (31, 43) to (71, 73)
    EXPECT_DOUBLE_EQ(parts().aspect, 4980.0 / 6640.0);
    dlg->resize(707, 482);
    const QImage shown = parts().VuReg->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(shown, 31, 43), kViewOuter);
    EXPECT_EQ(pixelAt(shown, 71, 73), kViewOuter);
    EXPECT_EQ(pixelAt(shown, 32, 44), kViewInner);
    const QImage base = GetPNGimage("vureg1.png").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(shown, 50, 60), pixelAt(base, 50, 60));
}

// Dragging either way shows the same box, normalised to run from the left. Its height follows the
// aspect 0.5: the 100-pixel width gives 50 rows, so the box ends at y = 150, not at the mouse's
// 130. On release the box goes, vdragx returns to -1 and the map is centred on the box's middle.
TEST_F(MainDlgTest, DragOnTheOverviewZoomsToTheBoxSeen) {
    start();
    if (IsSkipped()) return;
    dlg->setViewRect(0, 0, 10000, 5000); // aspect 0.5
    for (bool leftward : {false, true}) {
        SCOPED_TRACE(leftward);
        const QPoint from = leftward ? QPoint(150, 100) : QPoint(50, 100);
        const QPoint to = leftward ? QPoint(50, 130) : QPoint(150, 130);
        QTest::mousePress(parts().VuReg, Qt::LeftButton, {}, from);
        QTest::mouseMove(parts().VuReg, to);
        EXPECT_TRUE(parts().VuReg->dragBoxShown());
        EXPECT_EQ(parts().VuReg->dragBoxShownAt(), QRect(QPoint(50, 100), QPoint(150, 150)));
        QTest::mouseRelease(parts().VuReg, Qt::LeftButton, {}, to);
        EXPECT_FALSE(parts().VuReg->dragBoxShown());
        EXPECT_EQ(parts().vdragx, -1);
        EXPECT_DOUBLE_EQ(x0, (unvux(50) + unvux(150)) / 2.0);
        EXPECT_DOUBLE_EQ(varn2a::y0, (unvuy(100) + unvuy(150)) / 2.0);
    }
}

// A click without a drag centres the map on the clicked point and picks the close-up scale index.
TEST_F(MainDlgTest, ClickOnTheOverviewCentresAtTheClosestStep) {
    start();
    if (IsSkipped()) return;
    QTest::mouseClick(parts().VuReg, Qt::LeftButton, {}, QPoint(100, 120));
    EXPECT_DOUBLE_EQ(x0, double(unvux(100)));
    EXPECT_DOUBLE_EQ(varn2a::y0, double(unvuy(120)));
    EXPECT_EQ(scaleindex, scaleicloseup);
}

// Choosing region 1 centres the map between its first and third numbers and puts the popup back on
// its title. Choosing the title row again changes and draws nothing.
TEST_F(MainDlgTest, ViewRegionFitsAndThePopupReturnsToItsTitle) {
    start();
    if (IsSkipped()) return;
    ASSERT_GT(parts().SelectReg->count(), 1);
    const std::vector<std::string_view> f = splitOn(vregxy[1], ' ');
    ASSERT_GE(f.size(), 4u);
    parts().SelectReg->setCurrentIndex(1);
    dlg->SelectReg_Change();
    EXPECT_DOUBLE_EQ(x0, (double(cellNumber(f[0])) + double(cellNumber(f[2]))) / 2);
    EXPECT_EQ(parts().SelectReg->currentIndex(), 0);
    const double x = x0;
    const auto draws = seam.viewRects.size();
    dlg->SelectReg_Change();
    EXPECT_EQ(x0, x);
    EXPECT_EQ(seam.viewRects.size(), draws);
}

// A region box with only three numbers fits nothing and draws nothing, but the popup still returns
// to its title.
TEST_F(MainDlgTest, ARegionBoxWithFewerThanFourNumbersFitsNothing) {
    start();
    if (IsSkipped()) return;
    ASSERT_GT(parts().SelectReg->count(), 1);
    vregxy[1] = "100 200 300";
    const double x = x0;
    const auto draws = seam.viewRects.size();
    parts().SelectReg->setCurrentIndex(1);
    dlg->SelectReg_Change();
    EXPECT_EQ(x0, x);
    EXPECT_EQ(seam.viewRects.size(), draws);
    EXPECT_EQ(parts().SelectReg->currentIndex(), 0);
}

// A scheme outside the popup's four entries leaves the palette untouched and takes the second set
// of water and coast colours.
TEST_F(MainDlgTest, ASchemeOutsideTheFourKeepsThePaletteAndTakesTheSecondColourSet) {
    start();
    if (IsSkipped()) return;
    clrlist[9] = Color::hex(0x123456);
    colorscheme = 7; // as a command link may leave it
    dlg->SetColor();
    EXPECT_EQ(clrlist[9], Color::hex(0x123456));
    EXPECT_EQ(watercolor, watercolor1);
    EXPECT_EQ(coastcolor, coastcolor1);
}

// With vureg3.png gone from the file list, scheme row 2 (scheme 4) needs it, yet only one error
// message is shown. The overview is then blank white while the view rectangle is still drawn on
// it.
TEST_F(MainDlgTest, AMissingOverviewPictureIsReportedOnceAndLeavesABlankOverview) {
    start();
    if (IsSkipped()) return;
    cfilelist.erase("im\\vureg3.png");
    dlg->setViewRect(0, 0, 1660, 1660);
    parts().SelectCS->setCurrentIndex(2);
    dlg->SelectCS_Change();
    EXPECT_EQ(colorscheme, 4);
    dlg->setViewRect(0, 0, 3320, 3320);
    parts().VuReg->repaint();
    ASSERT_EQ(seam.messages, std::vector<std::string>{"Error: missing picture vureg3.png"});
    EXPECT_EQ(pixelAt(parts().VuRegPic, 100, 100), Color::hex(0xFFFFFF));
    EXPECT_EQ(pixelAt(parts().VuRegPic, 11, 13), kViewOuter);
}

// ---- Display options, colour schemes, full screen -----------------------------------------------

TEST_F(MainDlgTest, NameOptionsRedrawOnlyTheNames) {
    // Turning the cities off disables CheckBox5 but keeps its tick. Turning the country names off
    // leaves p equal to p1 without a full redraw, and ticking them again puts the names back. The
    // headlines go off without invalidating the screen.
    start();
    if (IsSkipped()) return;
    const auto draws = seam.viewRects.size();
    clickBox(parts().CheckBox4);
    EXPECT_FALSE(citieson);
    EXPECT_FALSE(parts().CheckBox5->isEnabled());
    EXPECT_TRUE(parts().CheckBox5->isChecked());
    clickBox(parts().CheckBox3);
    EXPECT_FALSE(countrynameson);
    EXPECT_EQ(p, p1); // no names left on the map
    EXPECT_EQ(seam.viewRects.size(), draws);
    clickBox(parts().CheckBox3);
    EXPECT_NE(p, p1);
    const int invalidates = seam.invalidates;
    clickBox(parts().CheckBox6);
    EXPECT_FALSE(headlineson);
    EXPECT_EQ(seam.invalidates, invalidates);
}

TEST_F(MainDlgTest, SchemePopupAppliesAllEntriesAndTheLineColours) {
    start();
    if (IsSkipped()) return;
    // Make every other polity a member so that both sources show in the EU scheme.
    for (int n = 1; n <= 256; ++n) EUmem[n]->status = n % 2 == 0;
    const QImage political = p.copy();
    struct Case {
        int row;
        Integer scheme;
    } cases[] = {{3, 5}, {1, 2}, {2, 4}, {0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        // Every entry is set to a marker first, so a scheme that left an entry unwritten would
        // show it.
        for (int n = 1; n <= 256; ++n) clrlist[n] = Color::hex(0x123456);
        const auto draws = seam.viewRects.size();
        parts().SelectCS->setCurrentIndex(c.row);
        // QComboBox sends activated only when a user chooses, so the test emits it itself to reach
        // the handler.
        emit parts().SelectCS->activated(c.row);
        EXPECT_EQ(colorscheme, c.scheme);
        for (int n = 1; n <= 256; ++n) {
            Color expected = clrlist0[n];
            if (c.scheme == 2) expected = clrlist1[n];
            if (c.scheme == 4) expected = clrlist2[n];
            // Scheme 5 gives members their clrlist0 colour and the others their clrlist2 colour.
            if (c.scheme == 5) expected = n % 2 == 0 ? clrlist0[n] : clrlist2[n];
            ASSERT_EQ(clrlist[n], expected) << n;
        }
        // Only scheme 0 takes the first set of line colours and gives back the political picture
        // from the start; each choice draws the map once.
        const bool first = c.scheme == 0;
        EXPECT_EQ(watercolor, first ? watercolor0 : watercolor1);
        EXPECT_EQ(lakecolor, first ? lakecolor0 : lakecolor1);
        EXPECT_EQ(coastcolor, first ? coastcolor0 : coastcolor1);
        EXPECT_EQ(rivercolor, first ? rivercolor0 : rivercolor1);
        EXPECT_EQ(bordercolor, first ? bordercolor0 : bordercolor1);
        EXPECT_EQ(seam.viewRects.size(), draws + 1);
        if (first) EXPECT_EQ(p, political);
        else EXPECT_NE(p, political);
    }
}

// The main window is adopted so that the desktop can go full screen. Ticking the box hides the
// dialog and closes the narration, and untickFullScreenBox clears the tick again. The window is
// released before it is destroyed at the end of the test.
TEST_F(MainDlgTest, FullScreenBoxHidesTheDialogAndStopsTheNarration) {
    start();
    if (IsSkipped()) return;
    MainWindow w;
    w.move(130, 90);
    desktop().adopt(&w);
    dlg->show();
    NarrWinOpen = true;
    clickBox(parts().CheckBox1);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(NarrWinOpen);
    EXPECT_TRUE(parts().CheckBox1->isChecked());
    desktop().untickFullScreenBox();
    EXPECT_FALSE(parts().CheckBox1->isChecked());
    desktop().adopt(static_cast<MainWindow *>(nullptr));
}

// ---- Export buttons and the menu's resolution ---------------------------------------------------

TEST_F(MainDlgTest, MenuResolutionLeavesTheDialogsChoice) {
    // The menu's SaveMap at resolution 3 makes a picture four times the canvas but leaves the
    // dialog's choice at 2 and its button ticked. The copy button then uses that 2 and gives twice
    // the canvas.
    start();
    if (IsSkipped()) return;
    clickBox(parts().res2);
    EXPECT_EQ(parts().resolution, 2);
    dlg->SaveMap(kExportClipboard, 3); // what the menu's commands call
    EXPECT_EQ(parts().resolution, 2);
    EXPECT_TRUE(parts().res2->isChecked());
    const int cw = int(mapscreenwid) - 40, ch = int(mapscreenht) - 40;
    EXPECT_EQ(parts().wid, 4 * cw);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(4 * cw, 4 * ch));
    QTest::mouseClick(parts().ClipBtn, Qt::LeftButton);
    EXPECT_EQ(parts().wid, 2 * cw);
    EXPECT_EQ(parts().ht, 2 * ch);
}

// Resolution 3 saves four times the canvas. A message is expected only when the "Saved." text is
// not empty, since an empty text shows nothing.
TEST_F(MainDlgTest, SaveButtonWritesThePngAtTheChosenResolution) {
    start();
    if (IsSkipped()) return;
    varntest::TempDir dir;
    const QString path = QString::fromStdString((dir.path / "out.png").string());
    services().chooseFile = [&](const QString &) { return path; };
    clickBox(parts().res3);
    QTest::mouseClick(parts().SaveBtn, Qt::LeftButton);
    const QImage back(path);
    EXPECT_EQ(back.size(), QSize(4 * (int(mapscreenwid) - 40), 4 * (int(mapscreenht) - 40)));
    ASSERT_EQ(seam.messages.size(), std::size_t(varnstring[28].empty() ? 0 : 1));
}

} // namespace
