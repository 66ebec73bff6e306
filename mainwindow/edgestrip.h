// The four thin strips along the main window's edges: in full screen a press on one leaves full
// screen.
#pragma once

#include <QWidget>

namespace varn2a {

class EdgeStrip : public QWidget {
public:
    enum class Side { Top, Left, Right, Low };
    explicit EdgeStrip(Side side, QWidget *parent = nullptr);
    ~EdgeStrip() override;
    Side side() const { return side_; }

private:
    Side side_;
};

} // namespace varn2a
