// The compass rose of the control strip: presses on its sectors pan the map.
#pragma once

#include <QWidget>

namespace varn2a {

class RollerCanvas : public QWidget {
public:
    explicit RollerCanvas(QWidget *parent = nullptr);
    ~RollerCanvas() override;
};

} // namespace varn2a
