// The splash window: a frameless 600 x 245 box that shows one picture, the splash picture of a
// language. It closes 20 seconds after its creation (Timer1), when a click on it is released or
// when a key is pressed in it. The about box and the language switch use it with the timer off.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string_view>

namespace varn2a {

class Splash : public QWidget {
public:
    explicit Splash(QWidget *parent = nullptr);
    ~Splash() override;

    // The picture the window shows at (0, 0); a null picture leaves it empty.
    QImage Backdrop;
    // Single shot, 20 000 ms, running from the creation; its action closes the window.
    QTimer Timer1;

    // The splash picture of a language ("quon-" + tag + "-full.png"), decoded anew, as Backdrop;
    // the window repaints.
    void setLanguagePicture(std::string_view tag);
    // Shows the window and paints it before returning, also when the caller does not return to
    // the event loop for a while (the start-up loads the map data behind it).
    void showNow();
    void Timer1_Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace varn2a
