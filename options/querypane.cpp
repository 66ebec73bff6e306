#include "querypane.h"

#include "narration/htmlvu.h"

namespace varn2a {

namespace {

// The pane on the atlas's own viewer of the HTML subset, whose links work as in the narration.
class ViewerPane final : public QueryPane {
public:
    explicit ViewerPane(QWidget *parent) : view_(new HTMLvu(parent)) {
        view_->setFocusPolicy(Qt::NoFocus);
    }
    QWidget *widget() override { return view_; }
    void setFontSize(int size) override { view_->fontsize = size; }
    int fontSize() const override { return view_->fontsize; }
    void loadFromString(std::string_view page) override { view_->LoadFromString(page); }
    const std::string &page() const override { return view_->pageText(); }
    int ytext() const override { return view_->ytext(); }
    int ybase() const override { return view_->ybase; }
    void repaintPane() override { view_->update(); }
    void setScrollBar(QScrollBar *bar) override { view_->setScrollBar(bar); }
    void updateArea() override { view_->updateArea(); }

private:
    HTMLvu *view_;
};

} // namespace

std::unique_ptr<QueryPane> makeQueryPane(QWidget *parent) {
    return std::make_unique<ViewerPane>(parent);
}

} // namespace varn2a
