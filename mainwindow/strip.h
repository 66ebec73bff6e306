// The plain canvases of the main window: the control strip behind the buttons and the headline
// strip along the bottom.
#pragma once

#include <QWidget>

namespace varn2a {

// The control strip: filled with ctlbackcolor; a press on its bare part does nothing.
class CtlCanvas : public QWidget {
public:
    explicit CtlCanvas(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
};

// The headline strip: shows headpic from its top left corner, clipped to the strip.
class HeadStrip : public QWidget {
public:
    explicit HeadStrip(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace varn2a
