#include "edgestrip.h"

#include "services/guard.h"
#include "services/routes.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace varn2a {

EdgeStrip::EdgeStrip(Side side, QWidget *parent) : QWidget(parent), side_(side) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}
EdgeStrip::~EdgeStrip() = default;

void EdgeStrip::pointerEntered() {
    if (!routes().isFullScreen()) return;
    const bool across = side_ == Side::Top || side_ == Side::Low;
    setCursor(across ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void EdgeStrip::pointerLeft() { setCursor(Qt::ArrowCursor); }

bool EdgeStrip::pressed() {
    WindowRoutes &d = routes();
    if (!d.isFullScreen()) return false;
    // Full screen off with the menu bar back and the saved place restored, then the box unticked.
    d.setFullScreen(false);
    d.untickFullScreenBox();
    return true;
}

void EdgeStrip::enterEvent(QEnterEvent *) {
    guarded([&] { pointerEntered(); });
}

void EdgeStrip::leaveEvent(QEvent *) { pointerLeft(); }

void EdgeStrip::mousePressEvent(QMouseEvent *event) {
    guarded([&] { pressed(); });
    // The strip does not take the press: its drag and release go elsewhere.
    event->ignore();
}

} // namespace varn2a
