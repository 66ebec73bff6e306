// The custom buttons of the control strip: each draws its glyph into a picture of its own size
// and shows it; all of them light up together while the pointer rests on any one of them (their
// hover group). What a press or a release does is given by the window.
#pragma once

#include "store/state.h"

#include <QAbstractButton>
#include <QImage>

#include <cstdint>
#include <functional>

namespace varn2a {

// The buttons that light up together: lit while the pointer rests on any one of them.
class HoverGroup {
public:
    bool lit() const { return lit_; }
    void enter() { lit_ = true; }
    void leave() { lit_ = false; }

private:
    bool lit_ = false;
};

class StripButton : public QAbstractButton {
public:
    // hover: the group the button lights up with. A button whose release opens a window or a
    // message (clearsHover) puts the group out at the release, as the pointer's leaving may never
    // reach it. draw redraws the picture for the current state; look gives a number that changes
    // whenever that drawing would (lit included).
    StripButton(HoverGroup *hover, bool clearsHover, QWidget *parent);
    ~StripButton() override;

    std::function<void(QImage &pic, bool lit)> draw;
    std::function<std::uint64_t()> look;
    // The press and the release, at the position in the button's pixels. A press is always
    // taken, so the release comes to this button wherever it happens.
    std::function<void(QPoint)> onPress;
    std::function<void(QPoint)> onRelease;

    // The button's picture, made at the window's opening at the button's size then.
    void makePicture();
    const QImage &picture() const { return pic_; }
    // The picture as the next paint shows it.
    const QImage &drawnPicture();
    bool lit() const { return hover_ && hover_->lit(); }

    // The hover pair: pointing hand and the group lit on entry, arrow and the group out on exit.
    void hoverEnter();
    void hoverExit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    HoverGroup *hover_;
    bool clearsHover_;
    QImage pic_;
    std::uint64_t drawnLook_ = 0;
    bool drawn_ = false;
};

} // namespace varn2a
