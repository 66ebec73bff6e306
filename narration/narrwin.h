// The narration window: the narration chapters and the help page in an HTML-subset viewer, beside
// the main map, with a scroll bar at its right edge and a link line at its bottom that shows
// where the link under the pointer leads. Closing it stops the narration following the date.
#pragma once

#include <QWidget>

#include <string_view>

class QLabel;
class QScrollBar;

namespace varn2a {

class HTMLvu;

class NarrWin : public QWidget {
public:
    explicit NarrWin(QWidget *parent = nullptr);
    ~NarrWin() override;

    // Loads a page of the language folder, optionally with "#anchor" ("t163.htm#18305"), sets up
    // the scroll bar and scrolls to the anchor.
    void Update(std::string_view page);
    // Places the window to the right of the main window's frame: top 5 % of its height lower,
    // 85 % of its height, 35 % of the screen's width, 20 pixels right of its right edge.
    void placeBeside(const QRect &mainFrame);

    HTMLvu &viewer() { return *NarrHTML_; }
    QScrollBar &scrollBar() { return *NarrScroll_; }
    QLabel &linkLine() { return *LinkText_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeControls();
    void hovered(const QString &text);

    HTMLvu *NarrHTML_;
    QScrollBar *NarrScroll_;
    QLabel *LinkText_;
};

} // namespace varn2a
