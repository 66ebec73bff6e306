/*
 * Builds the options and query dialog and wires its controls to their handlers. The constructor
 * places fixed-geometry controls; Event_Open then fills their texts from the string table, ticks
 * the boxes from the global display flags and loads the first query list. The selected row of
 * rows_ drives the description pane, the principal dates and the item box vqx1..vqy2.
 * refreshOverview composes the overview from the scheme's picture, that box and the view rectangle
 * vmx1..vmy2. A drag on the overview becomes a fitted location through SetLocation, and the option
 * boxes write global flags, then refresh the map text.
 */
#include "maindlg.h"

#include "evolution/rebuild.h"
#include "mainwindow/viewrules.h"
#include "narration/processcmd.h"
#include "options/mapexport.h"
#include "options/overviewcanvas.h"
#include "options/querypane.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/names.h"
#include "render/qtext.h"
#include "services/guard.h"
#include "services/routes.h"
#include "store/resources.h"
#include "store/seam.h"
#include "store/strings.h"
#include "store/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <charconv>
#include <cstring>
#include <map>

namespace varn2a {

namespace {

// A string-table entry by number, as a QString.
QString entry(Integer n) { return qtext(varnstring[n]); }

// Rows of the query list are 18 pixels high.
class RowHeight final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the width the style computes and replaces only the height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(18);
        return s;
    }
};

// Returns the pointer with its own type, so a control is created and placed in one expression; the
// parent given to its constructor owns it.
template <typename W> W *put(W *w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
    return w;
}

QFrame *separator(QWidget *parent, QFrame::Shape shape) {
    auto *f = new QFrame(parent);
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The overview picture of that name, decoded once a run; a missing or broken one gives a null
// picture and is reported the first time it is asked for (never from a paint).
QImage overviewPicture(const std::string &name) {
    struct Decoded {
        std::string stored; // the resource's bytes it was decoded from
        QImage pic;
    };
    // Keyed by name, each entry remembers the bytes it came from, so a picture is decoded again
    // only when the resource under "im\\name" changes; a missing resource compares as empty bytes.
    static std::map<std::string, Decoded> decoded;
    const auto stored = cfilelist.find("im\\" + name);
    const std::string bytes = stored == cfilelist.end() ? std::string() : stored->second;
    const auto found = decoded.find(name);
    if (found != decoded.end() && found->second.stored == bytes) return found->second.pic;
    QImage pic;
    // Resources of 10 bytes or fewer are not decoded and count as missing.
    if (bytes.size() > 10) pic = GetPNGimage(name);
    if (pic.isNull()) seam().message("Error: missing picture " + name);
    // Failures are stored too, so the same missing picture is not reported again until its bytes
    // change.
    decoded[name] = Decoded{bytes, pic};
    return pic;
}

// Facing 2 gives a down arrow and 3 an up arrow; anything else, the 0 at creation included, gives
// a right arrow.
Qt::ArrowType arrowOf(int facing) {
    switch (facing) {
    case 2: return Qt::DownArrow;
    case 3: return Qt::UpArrow;
    default: return Qt::RightArrow;
    }
}

} // namespace

// Controls must exist before Event_Open, which writes into them.
MainDlg::MainDlg(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Varnholt"));
    resize(707, 482);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    createControls();
    Event_Open();
}

MainDlg::~MainDlg() = default;

void MainDlg::createControls() {
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    // Every control has absolute geometry in dialog pixels; there is no layout, so resizing the
    // dialog moves nothing.
    QListBox = put(new QListWidget(this), 20, 84, 312, 93);
    QListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    QListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QListBox->setUniformItemSizes(true);
    // The delegate is parented to the list and goes with it.
    QListBox->setItemDelegate(new RowHeight(QListBox));
    QListBox->setDragEnabled(false);
    // Lets eventFilter see the list losing focus.
    QListBox->installEventFilter(this);
    Qtype = put(new QComboBox(this), 144, 14, 188, 19);
    QSortOrder = put(new QComboBox(this), 144, 45, 188, 20);
    pane_ = makeQueryPane(this);
    put(pane_->widget(), 20, 200, 312, 98);
    StaticText1 = put(new QLabel(this), 20, 14, 95, 20);
    StaticText2 = put(new QLabel(this), 20, 46, 95, 20);
    Separator2 = put(separator(this, QFrame::VLine), 364, 14, 11, 440);
    PushButton2 = put(new QPushButton(this), 20, 311, 145, 21);
    PushButton3 = put(new QPushButton(this), 188, 311, 144, 22);
    Canvas1 = put(new QWidget(this), 542, 36, 145, 86);
    // The radio buttons are children of Canvas1, so Canvas1's origin (542, 36) is subtracted to
    // keep their dialog positions; as siblings they exclude one another.
    res1 = put(new QRadioButton(Canvas1), 548 - 542, 43 - 36, 109, 20);
    res2 = put(new QRadioButton(Canvas1), 548 - 542, 68 - 36, 109, 20);
    res3 = put(new QRadioButton(Canvas1), 548 - 542, 92 - 36, 109, 19);
    res1->setChecked(true);
    PrintBtn = put(new QPushButton(this), 398, 36, 124, 22);
    SaveBtn = put(new QPushButton(this), 398, 66, 124, 22);
    StaticText4 = put(new QLabel(this), 542, 15, 100, 19);
    ClipBtn = put(new QPushButton(this), 398, 95, 124, 22);
    CheckBox1 = put(new QCheckBox(this), 220, 383, 142, 19);
    VuReg = put(new OverviewCanvas(this), 409, 150, kOverviewSize, kOverviewSize);
    Separator1 = put(separator(this, QFrame::HLine), 398, 134, 288, 4);
    CheckBox3 = put(new QCheckBox(this), 20, 357, 160, 20);
    CheckBox4 = put(new QCheckBox(this), 20, 383, 160, 19);
    CheckBox5 = put(new QCheckBox(this), 20, 410, 160, 20);
    CheckBox6 = put(new QCheckBox(this), 220, 357, 142, 20);
    SelectReg = put(new QComboBox(this), 409, 414, 250, 19);
    StaticText6 = put(new QLabel(this), 20, 180, 332, 20);
    Separator3 = put(separator(this, QFrame::HLine), 20, 341, 328, 11);
    PriDates = put(new QLabel(this), 127, 180, 100, 19);
    QFont bold = PriDates->font();
    bold.setBold(true);
    PriDates->setFont(bold);
    PopupArrow1 = put(new QToolButton(this), 127, 50, 10, 10);
    // arrowFacing is still 0 here, so the arrow starts pointing right.
    PopupArrow1->setArrowType(arrowOf(arrowFacing));
    PopupArrow1->setAutoRaise(true);
    QScroll = put(new QScrollBar(Qt::Vertical, this), 332, 200, 16, 99);
    QScroll->setRange(0, 100);
    QScroll->setSingleStep(1);
    QScroll->setPageStep(20);
    // Without tracking, valueChanged comes only when the thumb is released.
    QScroll->setTracking(false);
    SelectCS = put(new QComboBox(this), 409, 442, 250, 20);
    for (QLabel *l : {StaticText1, StaticText2, StaticText4, StaticText6, PriDates}) {
        l->setAutoFillBackground(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
    }

    // Only what the user does runs a handler: clicked and activated are not emitted by code.
    const auto on = [](auto fn) {
        return [fn] { guarded(fn); };
    };
    // currentRowChanged is also emitted when code changes the row, which is why showRows and
    // selectFirstRow block the list's signals.
    connect(QListBox, &QListWidget::currentRowChanged, this, on([this] { QListBox_Change(); }));
    connect(Qtype, &QComboBox::activated, this, on([this] { Qtype_Change(); }));
    connect(QSortOrder, &QComboBox::activated, this, on([this] { QSortOrder_Change(); }));
    connect(PushButton2, &QPushButton::clicked, this, on([this] { PushButton2_Action(); }));
    connect(PushButton3, &QPushButton::clicked, this, on([this] { PushButton3_Action(); }));
    connect(res1, &QRadioButton::clicked, this, on([this] { res1_Action(); }));
    connect(res2, &QRadioButton::clicked, this, on([this] { res2_Action(); }));
    connect(res3, &QRadioButton::clicked, this, on([this] { res3_Action(); }));
    connect(PrintBtn, &QPushButton::clicked, this, on([this] { PrintBtn_Action(); }));
    connect(SaveBtn, &QPushButton::clicked, this, on([this] { SaveBtn_Action(); }));
    connect(ClipBtn, &QPushButton::clicked, this, on([this] { ClipBtn_Action(); }));
    connect(CheckBox1, &QCheckBox::clicked, this, on([this] { CheckBox1_Action(); }));
    connect(CheckBox3, &QCheckBox::clicked, this, on([this] { CheckBox3_Action(); }));
    connect(CheckBox4, &QCheckBox::clicked, this, on([this] { CheckBox4_Action(); }));
    connect(CheckBox5, &QCheckBox::clicked, this, on([this] { CheckBox5_Action(); }));
    connect(CheckBox6, &QCheckBox::clicked, this, on([this] { CheckBox6_Action(); }));
    connect(SelectReg, &QComboBox::activated, this, on([this] { SelectReg_Change(); }));
    connect(SelectCS, &QComboBox::activated, this, on([this] { SelectCS_Change(); }));
    connect(PopupArrow1, &QToolButton::clicked, this, on([this] { PopupArrow1_MouseUp(); }));
    pane_->setScrollBar(QScroll);
    // The overview reports mouse events through callbacks with canvas-local points, not through
    // signals.
    VuReg->pressed = [this](QPoint at) { VuReg_MouseDown(at.x(), at.y()); };
    VuReg->dragged = [this](QPoint at) { VuReg_MouseDrag(at.x(), at.y()); };
    VuReg->released = [this] { VuReg_MouseUp(); };
}

// Only the pixel size changes, so PriDates stays bold; the separators, Canvas1, the overview and
// the pane are left out.
void MainDlg::setTextSize(int size) {
    QWidget *const controls[] = {StaticText1, StaticText2, StaticText4, StaticText6, Qtype,
                                 QSortOrder,  QListBox,    PushButton2, PushButton3, PriDates,
                                 CheckBox1,   CheckBox3,   CheckBox4,   CheckBox5,   CheckBox6,
                                 PrintBtn,    SaveBtn,     ClipBtn,     res1,        res2,
                                 res3,        SelectReg,   SelectCS};
    for (QWidget *w : controls) {
        QFont f = w->font();
        f.setPixelSize(size);
        w->setFont(f);
    }
}

void MainDlg::Event_Open() {
    // The description pane's own opening.
    pane_->setFontSize(14);
    pane_->loadFromString("<html><body bgcolor='#ffffff'><br>");

    StaticText1->setText(entry(kStrQueryType));
    Qtype->clear();
    Qtype->addItems({entry(kStrQueryTypeRows), entry(kStrQueryTypeRows + 1),
                     entry(kStrQueryTypeRows + 2)});
    StaticText2->setText(entry(kStrSortOrder));
    QSortOrder->clear();
    QSortOrder->addItems({entry(kStrSortOrderRows), entry(kStrSortOrderRows + 1)});
    PushButton2->setText(entry(kStrLocation));
    PushButton3->setText(entry(kStrLocationDate));
    StaticText6->setText(entry(kStrPrincipalDates));
    CheckBox3->setText(entry(kStrCountryNames));
    CheckBox4->setText(entry(kStrCities));
    CheckBox5->setText(entry(kStrCityNames));
    CheckBox6->setText(entry(kStrHeadlines));
    PrintBtn->setText(entry(kStrPrint));
    SaveBtn->setText(entry(kStrSave));
    ClipBtn->setText(entry(kStrCopy));
    StaticText4->setText(entry(kStrResolution));
    res1->setText(entry(kStrAsDisplayed));
    res2->setText(entry(kStrFiner));
    res3->setText(entry(kStrFinest));
    CheckBox1->setText(entry(kStrFullScreen));

    // CheckBox1 inherits the 12-pixel font set in createControls, so Greek text gets 10 pixels and
    // every other language 11.
    const int s = CheckBox1->font().pixelSize();
    const int size = LanguageTag == "el" ? s - 2 : s - 1;
    if (size != s) setTextSize(size);

    CheckBox1->setChecked(routes().isFullScreen());
    CheckBox3->setChecked(countrynameson);
    CheckBox4->setChecked(citieson);
    CheckBox5->setChecked(citynameson);
    // City names can only be toggled while cities are shown.
    CheckBox5->setEnabled(citieson);
    CheckBox6->setChecked(headlineson);

    // Combo row k holds vregname[k], up to the first empty name; SelectReg_Change passes that row
    // to viewRegionBox, which rejects 0, so row 0 fits nothing.
    for (Integer k = 0; k <= vregname.capacity() && !vregname[k].empty(); ++k)
        SelectReg->addItem(qtext(vregname[k]));
    SelectCS->addItems({entry(kStrSchemeRows), entry(kStrSchemeRows + 1),
                        entry(kStrSchemeRows + 2), entry(kStrSchemeRows + 3)});
    SelectReg->setCurrentIndex(SelectReg->count() > 0 ? 0 : -1);
    VuRegPic = QImage(kOverviewSize, kOverviewSize, QImage::Format_RGB32);
    VuRegPic.fill(Qt::white);
    // Four rows cover six schemes: 1 and 2 share row 1, 3 and 4 share row 2, and SelectCS_Change
    // writes back 0, 2, 4 or 5, never 1 or 3.
    switch (colorscheme) {
    case 0: SelectCS->setCurrentIndex(0); break;
    case 1:
    case 2: SelectCS->setCurrentIndex(1); break;
    case 3:
    case 4: SelectCS->setCurrentIndex(2); break;
    case 5: SelectCS->setCurrentIndex(3); break;
    default: SelectCS->setCurrentIndex(-1); break;
    }
    Qtype->setCurrentIndex(kQueryEvents);
    QSortOrder->setCurrentIndex(kSortByDate);
    // Fill, then sort, then select: the first row is chosen in sorted order.
    FillQListBox();
    DoQListSort();
    selectFirstRow();
}

// ---- The query list -----------------------------------------------------------------------------

void MainDlg::showRows() {
    // Blocking keeps QListBox_Change from running on a half-built list; row -1 leaves nothing
    // selected until selectFirstRow.
    const QSignalBlocker quiet(QListBox);
    QListBox->clear();
    QStringList names;
    names.reserve(qsizetype(rows_.size()));
    for (const QueryRow &r : rows_) names.push_back(qtext(r.name));
    QListBox->addItems(names);
    QListBox->setCurrentRow(-1);
}

void MainDlg::FillQListBox() {
    rows_ = queryRows(Qtype->currentIndex());
    showRows();
    PriDates->setText(QString());
    // The pane is left as an empty white body until a row is chosen.
    pane_->loadFromString("<body bgcolor='#ffffff'><br>");
    pane_->repaintPane();
}

void MainDlg::DoQListSort() {
    sortQueryRows(rows_, QSortOrder->currentIndex(), sortup);
    showRows();
}

void MainDlg::selectFirstRow() {
    {
        const QSignalBlocker quiet(QListBox);
        // With signals blocked, QListBox_Change runs exactly once below, even when the row does
        // not change or the list is empty.
        QListBox->setCurrentRow(QListBox->count() > 0 ? 0 : -1);
    }
    QListBox_Change();
}

void MainDlg::QListBox_Change() {
    const int row = QListBox->currentRow();
    // vqx2 == -1 is the "no item box" mark that refreshOverview and the Location buttons test.
    if (row < 0 || row >= int(rows_.size())) {
        vqx2 = -1;
        refreshOverview();
        return;
    }
    const QueryRow &r = rows_[std::size_t(row)];
    const Integer d1 = cellNumber(r.start), d2 = cellNumber(r.end);
    pane_->loadFromString("<body bgcolor='#ffffff'><br>" + r.description);
    pane_->updateArea();
    PriDates->setText(qtext(priDatesText(d1, d2)));
    if (const std::optional<MapBox> box = parseBox(r.box)) {
        vqx1 = box->x1;
        vqy1 = box->y1;
        vqx2 = box->x2;
        vqy2 = box->y2;
    } else {
        vqx2 = -1; // an item that names no place has no box
    }
    refreshOverview();
}

void MainDlg::QListBox_LostFocus() { refreshOverview(); }

bool MainDlg::eventFilter(QObject *watched, QEvent *event) {
    // Losing focus recomposes the overview; the event still goes on to QWidget.
    if (watched == QListBox && event->type() == QEvent::FocusOut)
        guarded([this] { QListBox_LostFocus(); });
    return QWidget::eventFilter(watched, event);
}

void MainDlg::Qtype_Change() {
    FillQListBox();
    DoQListSort();
    selectFirstRow();
}

void MainDlg::QSortOrder_Change() {
    DoQListSort();
    selectFirstRow();
}

void MainDlg::PopupArrow1_MouseUp() {
    // sortup true gives facing 2, a down arrow; false gives 3, an up arrow.
    sortup = !sortup;
    arrowFacing = sortup ? 2 : 3;
    PopupArrow1->setArrowType(arrowOf(arrowFacing));
    PopupArrow1->update();
    DoQListSort();
    selectFirstRow();
}

// The Location commands act on the selected row; without one (an empty list) they do nothing,
// and Location fits nothing for an item that names no place.
void MainDlg::PushButton2_Action() {
    if (QListBox->currentRow() < 0 || vqx2 == -1) return;
    SetLocation(double(vqx1), double(vqy1), double(vqx2), double(vqy2), true);
}

void MainDlg::PushButton3_Action() {
    const int row = QListBox->currentRow();
    if (row < 0 || row >= int(rows_.size())) return;
    const QueryRow &r = rows_[std::size_t(row)];
    // The date jump, which draws, comes first; the fit then redraws at the new place. A row
    // without a location date still fits its box.
    if (const std::optional<double> date = locationDate(r.start, r.end)) {
        maindate = *date;
        jumpdate();
    }
    if (vqx2 != -1) SetLocation(double(vqx1), double(vqy1), double(vqx2), double(vqy2), true);
}

// ---- The overview map and the fit ------------------------------------------------------------

void MainDlg::refreshOverview() {
    const std::string name = overviewPictureName(colorscheme);
    // A scheme without a picture keeps the picture of the scheme before.
    if (!name.empty() && name != overviewName_) {
        overviewName_ = name;
        overviewBase_ = overviewPicture(name);
    }
    std::optional<OverviewBox> item, view;
    // The test is > 0, so the -1 mark and a 0 both leave out the item box.
    if (vqx2 > 0) item = OverviewBox{double(vqx1), double(vqy1), double(vqx2), double(vqy2)};
    // During a drag the view rectangle is left out so only the drag box shows; aspect, taken from
    // the view rectangle, is what dragBox shapes the drag box by.
    if (!dragging_ && vmx2 > 0) {
        view = OverviewBox{double(vmx1), double(vmy1), double(vmx2), double(vmy2)};
        aspect = viewAspect(*view);
    }
    VuRegPic = composeOverview(overviewBase_, item, view);
    VuReg->setPicture(VuRegPic);
}

void MainDlg::setViewRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    vmx1 = x1;
    vmy1 = y1;
    vmx2 = x2;
    vmy2 = y2;
    refreshOverview();
}

void MainDlg::SetLocation(double x1, double y1, double x2, double y2, bool redraw) {
    routes().setLocation(x1, y1, x2, y2, redraw);
}

void MainDlg::VuReg_MouseDown(int x, int y) {
    // Start and last point both begin at the press, so a release without a move still has both
    // corners.
    vlastx = vdragx = x;
    vlasty = vdragy = y;
    dragging_ = true;
    VuReg->setFocus();
    VuReg->showDragBox(dragBox(QPoint(x, y), QPoint(x, y), aspect));
    refreshOverview();
}

void MainDlg::VuReg_MouseDrag(int x, int y) {
    // Moves without a press, and repeats of the last point, are ignored.
    if (!dragging_ || (x == vlastx && y == vlasty)) return;
    vlastx = x;
    vlasty = y;
    VuReg->showDragBox(dragBox(QPoint(int(vdragx), int(vdragy)), QPoint(x, y), aspect));
}

void MainDlg::VuReg_MouseUp() {
    if (!dragging_) return;
    // The box fitted is the drag box the user saw, whichever way the drag went.
    const QRect box = dragBox(QPoint(int(vdragx), int(vdragy)), QPoint(int(vlastx), int(vlasty)),
                              aspect);
    // dragging_ is cleared before refreshOverview so the view rectangle is drawn again.
    dragging_ = false;
    vdragx = -1;
    VuReg->hideDragBox();
    // Converts the drag box from overview pixels to map units.
    const OverviewBox m = mapBoxOfDrag(box);
    SetLocation(m.x1, m.y1, m.x2, m.y2, true);
    refreshOverview();
}

void MainDlg::SelectReg_Change() {
    // A region box with fewer than four numbers fits nothing.
    const std::optional<RegionBox> region = viewRegionBox(SelectReg->currentIndex());
    if (region && region->fields >= 4) {
        const auto &b = region->box;
        SetLocation(b[0], b[1], b[2], b[3], true);
    }
    // The combo always returns to row 0 after a choice.
    SelectReg->setCurrentIndex(0);
    SelectReg->update();
}

// ---- Display options, colour schemes, full screen -----------------------------------------------

void MainDlg::RefreshMapText() { refreshMapText(); }

void MainDlg::CheckBox3_Action() {
    countrynameson = CheckBox3->isChecked();
    RefreshMapText();
}

void MainDlg::CheckBox4_Action() {
    citieson = CheckBox4->isChecked();
    CheckBox5->setEnabled(citieson);
    RefreshMapText();
}

void MainDlg::CheckBox5_Action() {
    citynameson = CheckBox5->isChecked();
    RefreshMapText();
}

// Only the flag is stored; unlike the other boxes, the map text is not refreshed.
void MainDlg::CheckBox6_Action() { headlineson = CheckBox6->isChecked(); }

void MainDlg::SelectCS_Change() {
    // Row 0 gives scheme 0, row 1 gives 2, row 2 gives 4 and row 3 gives 5; no row leaves the
    // scheme as it was, but SetColor still runs.
    switch (SelectCS->currentIndex()) {
    case 0: colorscheme = 0; break;
    case 1: colorscheme = 2; break;
    case 2: colorscheme = 4; break;
    case 3: colorscheme = 5; break;
    default: break;
    }
    SetColor();
}

void MainDlg::SetColor() { setColor(); }

// Entering saves the main window's place, hides the narration window and this dialog and the
// menu bar; leaving restores the place (the switchboard's one route for both).
void MainDlg::CheckBox1_Action() { routes().setFullScreen(CheckBox1->isChecked()); }

// setChecked emits no clicked signal, so CheckBox1_Action does not run.
void MainDlg::setFullScreenBox(bool ticked) { CheckBox1->setChecked(ticked); }

// ---- Export -------------------------------------------------------------------------------------

void MainDlg::res1_Action() { resolution = 1; }
void MainDlg::res2_Action() { resolution = 2; }
void MainDlg::res3_Action() { resolution = 3; }
void MainDlg::PrintBtn_Action() { SaveMap(kExportPrint); }
void MainDlg::SaveBtn_Action() { SaveMap(kExportFile); }
void MainDlg::ClipBtn_Action() { SaveMap(kExportClipboard); }

// Uses the dialog's own resolution choice.
void MainDlg::SaveMap(ExportMode mode) { SaveMap(mode, resolution); }

void MainDlg::SaveMap(ExportMode mode, Integer res) {
    const ExportPlan plan = saveMap(mode, res);
    // A plan whose width is 0 or less keeps the size of the last export.
    if (plan.width > 0) {
        wid = plan.width;
        ht = plan.height;
    }
}

} // namespace varn2a
