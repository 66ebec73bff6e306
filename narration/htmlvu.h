// HTMLvu: the viewer of the HTML subset. It shows one laid-out page from the scroll offset ybase
// that its owner sets from a scroll bar, follows the link under a click (a web address to the
// browser, a command link to the atlas, another page of the language folder in place) and tells
// its owner which link lies under the pointer.
//
// The viewer keeps the scroll bar its owner places beside it (setScrollBar): the bar's value is
// ybase, its range 0 to ytext - height / 2 (never below 0), its page step the viewer's height.
// What an owner does: set fontsize before the first load; call updateArea() after a load (the
// viewer does so itself after a click); when the viewer's width changes, call FillBfr() and
// updateArea(), when only its height changes, updateRange(); show the linkHovered() text in its
// link line.
#pragma once

#include "narration/pagelayout.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

class QScrollBar;

namespace varn2a {

class HTMLvu : public QWidget {
    Q_OBJECT
public:
    explicit HTMLvu(QWidget *parent = nullptr);
    ~HTMLvu() override;

    // Base text size in pixels of the layouts (16 in the narration window, 14 in the options
    // dialog).
    int fontsize = 0;
    // Scroll offset: the page row shown at the top edge.
    int ybase = 0;
    // The height of the page laid out.
    int ytext() const { return layout_.ytext; }

    // Shows a page of the language folder, "help.htm" or "t163.htm#18305". A page already on
    // show is not laid out again: only its anchor is looked up. Always true.
    bool LoadFromFile(std::string_view path);
    // Shows the text s as the page.
    void LoadFromString(std::string_view s);
    // Lays the page out again at the current width; ybase goes to the pending anchor or 0.
    void FillBfr();
    // What the link under the point (x, y) of the viewer leads to; empty when none.
    std::string GetLinkText(int x, int y) const;
    // Follows the link under the point (x, y) of the viewer, if any (the press of a click).
    void followLink(int x, int y);

    // The scroll bar that moves this viewer: its value becomes ybase, and the viewer repaints.
    void setScrollBar(QScrollBar *bar);
    // The scroll bar brought in line with the page: line step 1, the range, page step the
    // viewer's height, then the value ybase (held to the range, which ybase then follows).
    void updateArea();
    // Only the range and the page step (the viewer's height changed, the page did not).
    void updateRange();
    // The top of the scroll range: ytext - height / 2, not below 0.
    int scrollMaximum() const;

    const PageLayout &layout() const { return layout_; }
    const std::string &pageText() const { return HTMLstring_; }
    // The page last laid out by LoadFromFile, without its "#" part.
    const std::string &pageName() const { return oldfile_; }
    // The anchor still to be scrolled to; empty when none.
    const std::string &pendingAnchor() const { return golinkanchor_; }

signals:
    // The pointer moved: the link text under it (GetLinkText), empty over no link.
    void linkHovered(const QString &text);
    // A press in the viewer has ended (after its link, if any, was followed).
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // ybase to the pending anchor when the layout holds it (the anchor is then done).
    void scrollToPendingAnchor();

    QPointer<QScrollBar> scroll_;
    std::string HTMLstring_;
    std::string oldfile_;
    std::string golinkanchor_;
    PageLayout layout_;
};

} // namespace varn2a
