// The options and query dialog: the query list, the overview map, view regions, colour schemes,
// display options, full screen and the export of the map.
#pragma once

#include "options/mapexport.h"
#include "options/overview.h"
#include "options/querylist.h"
#include "store/state.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace varn2a {

class OverviewCanvas;
class QueryPane;

class MainDlg : public QWidget {
public:
    explicit MainDlg(QWidget *parent = nullptr);
    ~MainDlg() override;

    // --- What other windows use. ---
    // Exports the current view at resolution to the printer, the clipboard or a PNG file.
    void SaveMap(ExportMode mode);
    // The same at a resolution of the caller's (the menu commands), leaving the dialog's own
    // choice as it is.
    void SaveMap(ExportMode mode, Integer res);
    // The part of the map the main canvas shows (vmx1..vmy2); the overview repaints.
    void setViewRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Fits the main map to a box in map units (x0, y0, scale, scaleindex), with redraw the map
    // drawn at once and the map canvas repainted; the zoom control shows the new step. The
    // desktop's one fit (its routes' setLocation).
    void SetLocation(double x1, double y1, double x2, double y2, bool redraw);
    // Ticks or unticks the full-screen box without running its handler.
    void setFullScreenBox(bool ticked);

    // The description pane (the HTML viewer).
    QueryPane &QHTML() { return *pane_; }

    // --- Handlers, callable directly. ---
    void QListBox_Change();
    void QListBox_LostFocus();
    void Qtype_Change();
    void QSortOrder_Change();
    void PushButton2_Action();
    void PushButton3_Action();
    void res1_Action();
    void res2_Action();
    void res3_Action();
    void PrintBtn_Action();
    void SaveBtn_Action();
    void ClipBtn_Action();
    void CheckBox1_Action();
    void VuReg_MouseDown(int x, int y);
    void VuReg_MouseDrag(int x, int y);
    void VuReg_MouseUp();
    void CheckBox3_Action();
    void CheckBox4_Action();
    void CheckBox5_Action();
    void CheckBox6_Action();
    void SelectReg_Change();
    void PopupArrow1_MouseUp();
    void SelectCS_Change();

    // --- Methods. ---
    void FillQListBox();
    void DoQListSort();
    void RefreshMapText();
    void SetColor();
    // The rows of the list as they stand, in the list's order.
    const std::vector<QueryRow> &rows() const { return rows_; }
    // The overview picture composed again from the scheme's picture, the item box and the view
    // rectangle (or, during a drag, without the view rectangle), then repainted.
    void refreshOverview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tests' view of the controls and fields below.
    friend struct MainDlgParts;

    // --- The controls, by their names. ---
    QListWidget *QListBox = nullptr;
    QComboBox *Qtype = nullptr;
    QComboBox *QSortOrder = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QFrame *Separator2 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton3 = nullptr;
    QWidget *Canvas1 = nullptr;
    QRadioButton *res1 = nullptr;
    QRadioButton *res2 = nullptr;
    QRadioButton *res3 = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *SaveBtn = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *ClipBtn = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    OverviewCanvas *VuReg = nullptr;
    QFrame *Separator1 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QCheckBox *CheckBox6 = nullptr;
    QComboBox *SelectReg = nullptr;
    QLabel *StaticText6 = nullptr;
    QFrame *Separator3 = nullptr;
    QLabel *PriDates = nullptr;
    QToolButton *PopupArrow1 = nullptr;
    QScrollBar *QScroll = nullptr;
    QComboBox *SelectCS = nullptr;

    // --- Fields. ---
    // The size of the last export picture.
    Integer wid = 0, ht = 0;
    bool sortup = false;
    Integer vqx1 = 0, vqy1 = 0, vqx2 = 0, vqy2 = 0;
    Integer vmx1 = 0, vmx2 = 0, vmy1 = 0, vmy2 = 0;
    Integer vdragx = 0, vdragy = 0;
    Integer vlastx = 0, vlasty = 0;
    double aspect = 0.0;
    // The overview's picture with its boxes, composed whenever they or the scheme change.
    QImage VuRegPic;
    // The facing code of the sort-direction arrow: 0 at creation, 2 descending, 3 ascending.
    int arrowFacing = 0;
    // The export resolution SaveMap reads: 0 or 1 as displayed, 2 finer, 3 finest.
    Integer resolution = 0;

    void createControls();
    void Event_Open();
    void selectFirstRow();
    void showRows();
    void setTextSize(int size);

    std::unique_ptr<QueryPane> pane_;
    std::vector<QueryRow> rows_;
    bool dragging_ = false;
    // The scheme's overview picture as decoded, and its name.
    QImage overviewBase_;
    std::string overviewName_;
};

} // namespace varn2a
