#include "querypane.h"

#include <QScrollBar>
#include <QTextBrowser>

namespace varn2a {

namespace {

// The pane on a rich-text browser: its own scroll bars off, the dialog's scroll bar drives it.
class BrowserPane final : public QueryPane {
public:
    explicit BrowserPane(QWidget *parent) : view_(new QTextBrowser(parent)) {
        view_->setFocusPolicy(Qt::NoFocus);
        view_->setOpenLinks(false);
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setFrameShape(QFrame::NoFrame);
    }
    QWidget *widget() override { return view_; }
    void setFontSize(int size) override {
        QFont f = view_->font();
        f.setPixelSize(size);
        view_->setFont(f);
    }
    void loadFromString(std::string_view page) override {
        page_.assign(page);
        view_->setHtml(QString::fromUtf8(page.data(), qsizetype(page.size())));
        view_->document()->setTextWidth(view_->viewport()->width());
    }
    const std::string &page() const override { return page_; }
    int ytext() const override { return int(view_->document()->size().height()); }
    int ybase() const override { return view_->verticalScrollBar()->value(); }
    void setYbase(int y) override { view_->verticalScrollBar()->setValue(y); }
    void repaintPane() override { view_->viewport()->update(); }

private:
    QTextBrowser *view_;
    std::string page_;
};

} // namespace

std::unique_ptr<QueryPane> makeQueryPane(QWidget *parent) {
    return std::make_unique<BrowserPane>(parent);
}

} // namespace varn2a
