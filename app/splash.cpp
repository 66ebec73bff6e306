#include "splash.h"

#include "services/guard.h"
#include "store/resources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <string>

namespace varn2a {

Splash::Splash(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setFixedSize(600, 245);
    setWindowTitle(QString());
    Timer1.setSingleShot(true);
    Timer1.setInterval(20000);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1_Action(); }); });
    Timer1.start();
}

Splash::~Splash() = default;

void Splash::setLanguagePicture(std::string_view tag) {
    Backdrop = GetPNGimage("quon-" + std::string(tag) + "-full.png");
    update();
}

void Splash::showNow() {
    show();
    raise();
    // A new window on a real display is painted only once the server has mapped it; wait for
    // that briefly (no user input is taken meanwhile), then paint at once.
    if (QWindow *w = windowHandle()) {
        QElapsedTimer t;
        t.start();
        while (!w->isExposed() && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    }
    repaint();
}

void Splash::Timer1_Action() { close(); }

void Splash::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!Backdrop.isNull()) painter.drawImage(0, 0, Backdrop);
}

void Splash::mousePressEvent(QMouseEvent *event) { event->accept(); }

void Splash::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    close();
}

void Splash::keyPressEvent(QKeyEvent *event) {
    close();
    event->ignore();
}

} // namespace varn2a
