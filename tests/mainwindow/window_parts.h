// The tests' view of the main window's private controls and fields (the window names this struct
// its friend), by reference.
#pragma once

#include "mainwindow/mainwindow.h"

namespace varn2a {

// Every member is a reference bound to the window's own member, so a read or an assignment through
// it reaches the window itself. For pointer members this includes which control the window holds.
// Copies made by parts() bind the same members.
struct MainWindowParts {
    // w is declared first, so it is bound before the other members' initializers read it.
    MainWindow &w;
    CtlCanvas *&ctlCanvas = w.ctlCanvas;
    EditDateClass *&NewEditDate = w.NewEditDate;
    StripButton *&TimeCtl = w.TimeCtl;
    StripButton *&ZoomCtl = w.ZoomCtl;
    StripButton *&IncDecCtl = w.IncDecCtl;
    StripButton *&SwapCtl = w.SwapCtl;
    StripButton *&JmpBtn = w.JmpBtn;
    StripButton *&GoBtn = w.GoBtn;
    StripButton *&DlgB = w.DlgB;
    StripButton *&NarrB = w.NarrB;
    StripButton *&HelpB = w.HelpB;
    RollerCanvas *&rollerCanvas = w.rollerCanvas;
    QComboBox *&EditingMenu = w.EditingMenu;
    QCheckBox *&CheckBox1 = w.CheckBox1;
    QPushButton *&SaveBtn = w.SaveBtn;
    QLabel *&StaticText1 = w.StaticText1;
    MapCanvas *&mapCanvas = w.mapCanvas;
    LabelCanvas *&IDcanvas = w.IDcanvas;
    EdgeStrip *&topedge = w.topedge;
    EdgeStrip *&leftedge = w.leftedge;
    EdgeStrip *&rightedge = w.rightedge;
    EdgeStrip *&lowedge = w.lowedge;
    HeadStrip *&Head = w.Head;
    HoverGroup &hover = w.hover_;
    int &saveLeft = w.saveLeft;
    int &saveTop = w.saveTop;
    int &saveWidth = w.saveWidth;
    int &saveHeight = w.saveHeight;
    bool &allowresize = w.allowresize;
    bool &showciamap = w.showciamap;
};

} // namespace varn2a
