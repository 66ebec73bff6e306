// The narration window: the narration chapters and the help page in an HTML-subset viewer, beside
// the main map.
#pragma once

#include <QWidget>

#include <string_view>

namespace varn2a {

class NarrWin : public QWidget {
public:
    explicit NarrWin(QWidget *parent = nullptr);
    ~NarrWin() override;

    // Loads a page of the language folder, optionally with "#anchor" ("t163.htm#18305"), sets up
    // the scroll bar and scrolls to the anchor.
    void Update(std::string_view page);
    // Places the window to the right of the main window's frame.
    void placeBeside(const QRect &mainFrame);
};

} // namespace varn2a
