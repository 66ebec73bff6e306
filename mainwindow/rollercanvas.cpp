#include "rollercanvas.h"

namespace varn2a {

RollerCanvas::RollerCanvas(QWidget *parent) : QWidget(parent) {}
RollerCanvas::~RollerCanvas() = default;

} // namespace varn2a
