// The overview map's canvas: paints the picture the dialog composed and passes the mouse on.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

class QRubberBand;

namespace varn2a {

class OverviewCanvas : public QWidget {
public:
    explicit OverviewCanvas(QWidget *parent);

    // The picture painted at (0, 0), unscaled.
    void setPicture(const QImage &pic);
    const QImage &picture() const { return pic_; }
    // The drag box shown over the picture, or hidden.
    void showDragBox(const QRect &box);
    void hideDragBox();
    bool dragBoxShown() const;
    QRect dragBoxShownAt() const;

    std::function<void(QPoint)> pressed;
    std::function<void(QPoint)> dragged;
    std::function<void()> released;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage pic_;
    QRubberBand *band_;
};

} // namespace varn2a
