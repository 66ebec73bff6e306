#include "querypane.h"

#if __has_include("narration/htmlvu.h")
#include "narration/htmlvu.h"
#define VARNHOLT_HAS_HTMLVU 1
#endif

#include <QScrollBar>
#include <QTextBrowser>

#include <algorithm>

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
    int fontSize() const override { return view_->font().pixelSize(); }
    void loadFromString(std::string_view page) override {
        page_.assign(page);
        ybase_ = 0;
        view_->setHtml(QString::fromUtf8(page.data(), qsizetype(page.size())));
        view_->document()->setTextWidth(view_->viewport()->width());
    }
    const std::string &page() const override { return page_; }
    int ytext() const override { return int(view_->document()->size().height()); }
    int ybase() const override { return ybase_; }
    void setYbase(int y) override {
        ybase_ = y;
        view_->verticalScrollBar()->setValue(y);
    }
    void repaintPane() override { view_->viewport()->update(); }
    void setScrollBar(QScrollBar *bar) override {
        bar_ = bar;
        if (bar) QObject::connect(bar, &QScrollBar::valueChanged, view_, [this](int v) { setYbase(v); });
    }
    void updateArea() override {
        if (!bar_) return;
        const QSignalBlocker quiet(bar_);
        bar_->setSingleStep(1);
        bar_->setMaximum(std::max(0, ytext() - view_->height() / 2));
        bar_->setPageStep(view_->height());
        bar_->setValue(ybase_);
        setYbase(bar_->value());
    }

private:
    QTextBrowser *view_;
    QScrollBar *bar_ = nullptr;
    std::string page_;
    int ybase_ = 0;
};

#ifdef VARNHOLT_HAS_HTMLVU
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
    void setYbase(int y) override { view_->ybase = y; }
    void repaintPane() override { view_->update(); }
    void setScrollBar(QScrollBar *bar) override { view_->setScrollBar(bar); }
    void updateArea() override { view_->updateArea(); }

private:
    HTMLvu *view_;
};
#endif

} // namespace

std::unique_ptr<QueryPane> makeQueryPane(QWidget *parent) {
#ifdef VARNHOLT_HAS_HTMLVU
    return std::make_unique<ViewerPane>(parent);
#else
    return std::make_unique<BrowserPane>(parent);
#endif
}

} // namespace varn2a
