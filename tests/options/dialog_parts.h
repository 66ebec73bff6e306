// The tests' view of the options dialog's private controls and fields (the dialog names this
// struct its friend), by reference.
#pragma once

#include "options/maindlg.h"

namespace varn2a {

// Each member is a reference bound by its default initializer to the private member of d with the
// same name, so MainDlgParts{dlg} reads and writes the live dialog. The pointer members are
// references to the dialog's own pointers, so they follow a control the dialog makes again.
// Nothing is copied, and the struct must not outlive the dialog.
struct MainDlgParts {
    // d must stay first: the initializers below read it, and members are initialized in
    // declaration order.
    MainDlg &d;
    QListWidget *&QListBox = d.QListBox;
    QComboBox *&Qtype = d.Qtype;
    QComboBox *&QSortOrder = d.QSortOrder;
    QLabel *&StaticText1 = d.StaticText1;
    QLabel *&StaticText2 = d.StaticText2;
    QFrame *&Separator2 = d.Separator2;
    QPushButton *&PushButton2 = d.PushButton2;
    QPushButton *&PushButton3 = d.PushButton3;
    QWidget *&Canvas1 = d.Canvas1;
    QRadioButton *&res1 = d.res1;
    QRadioButton *&res2 = d.res2;
    QRadioButton *&res3 = d.res3;
    QPushButton *&PrintBtn = d.PrintBtn;
    QPushButton *&SaveBtn = d.SaveBtn;
    QLabel *&StaticText4 = d.StaticText4;
    QPushButton *&ClipBtn = d.ClipBtn;
    QCheckBox *&CheckBox1 = d.CheckBox1;
    OverviewCanvas *&VuReg = d.VuReg;
    QFrame *&Separator1 = d.Separator1;
    QCheckBox *&CheckBox3 = d.CheckBox3;
    QCheckBox *&CheckBox4 = d.CheckBox4;
    QCheckBox *&CheckBox5 = d.CheckBox5;
    QCheckBox *&CheckBox6 = d.CheckBox6;
    QComboBox *&SelectReg = d.SelectReg;
    QLabel *&StaticText6 = d.StaticText6;
    QFrame *&Separator3 = d.Separator3;
    QLabel *&PriDates = d.PriDates;
    QToolButton *&PopupArrow1 = d.PopupArrow1;
    QScrollBar *&QScroll = d.QScroll;
    QComboBox *&SelectCS = d.SelectCS;
    // The tests see resolution as 0 when the dialog opens and as the ticked radio button's number
    // afterwards, and wid and ht as the last export picture's size.
    Integer &resolution = d.resolution;
    Integer &wid = d.wid;
    Integer &ht = d.ht;
    bool &sortup = d.sortup;
    // The tests expect these four to hold the selected row's box, with vqx2 at -1 when no row or
    // no box is selected.
    Integer &vqx1 = d.vqx1;
    Integer &vqy1 = d.vqy1;
    Integer &vqx2 = d.vqx2;
    Integer &vqy2 = d.vqy2;
    Integer &vmx1 = d.vmx1;
    Integer &vmx2 = d.vmx2;
    Integer &vmy1 = d.vmy1;
    Integer &vmy2 = d.vmy2;
    // The tests expect vdragx back at -1 once a drag on the overview ends.
    Integer &vdragx = d.vdragx;
    Integer &vdragy = d.vdragy;
    Integer &vlastx = d.vlastx;
    Integer &vlasty = d.vlasty;
    double &aspect = d.aspect;
    QImage &VuRegPic = d.VuRegPic;
    // The tests see 2 while sortup is set and 3 otherwise.
    int &arrowFacing = d.arrowFacing;
};

} // namespace varn2a
