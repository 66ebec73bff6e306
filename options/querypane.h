// The description pane of the options dialog: what the dialog asks of the HTML viewer that shows
// the selected item's page, behind one small interface so that the viewer can be swapped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QScrollBar;
class QWidget;

namespace varn2a {

class QueryPane {
public:
    virtual ~QueryPane() = default;
    // The viewer's widget, a child of the dialog.
    virtual QWidget *widget() = 0;
    virtual void setFontSize(int size) = 0;
    virtual int fontSize() const = 0;
    // Lays the page out from a string (no repaint).
    virtual void loadFromString(std::string_view page) = 0;
    // The page last loaded.
    virtual const std::string &page() const = 0;
    // Height of the laid-out text and the scroll offset, in pixels.
    virtual int ytext() const = 0;
    virtual int ybase() const = 0;
    virtual void repaintPane() = 0;
    // The scroll bar beside the pane, which the pane keeps in line with its page.
    virtual void setScrollBar(QScrollBar *bar) = 0;
    // The scroll bar sized to the page shown and set to the scroll offset (after a load).
    virtual void updateArea() = 0;
};

// The pane of the dialog, a child of parent.
std::unique_ptr<QueryPane> makeQueryPane(QWidget *parent);

} // namespace varn2a
