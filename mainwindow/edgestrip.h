// The four thin strips along the main window's edges: in full screen a press on one leaves full
// screen, and pointing at one shows the resize arrow of its direction. Outside full screen they do
// nothing. They draw nothing and never take the focus.
#pragma once

#include <QWidget>

namespace varn2a {

class EdgeStrip : public QWidget {
public:
    enum class Side { Top, Left, Right, Low };
    explicit EdgeStrip(Side side, QWidget *parent = nullptr);
    ~EdgeStrip() override;
    Side side() const { return side_; }

    // The pointer enters: in full screen the resize arrow of the strip's direction.
    void pointerEntered();
    // The pointer leaves: the standard arrow, in every mode.
    void pointerLeft();
    // A press: in full screen, full screen off, the menu bar back, the options dialog's
    // full-screen box unticked and the saved place restored. True when it left full screen.
    bool pressed();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Side side_;
};

} // namespace varn2a
