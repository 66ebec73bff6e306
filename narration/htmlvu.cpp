#include "htmlvu.h"

#include "narration/linkbrowser.h"
#include "narration/processcmd.h"
#include "services/guard.h"
#include "services/routes.h"
#include "services/services.h"
#include "store/resources.h"
#include "store/state.h"
#include "store/strings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include <charconv>

namespace varn2a {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool startsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The text of a date code as a year: "1815" for 18150, "1815.5" for 18155.
std::string yearText(double dateCode) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, dateCode / 10);
    return std::string(buf, r.ptr);
}

} // namespace

HTMLvu::HTMLvu(QWidget *parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click may have loaded a page or moved to an anchor: the scroll bar follows at its end.
    connect(this, &HTMLvu::released, this, [this] { updateArea(); });
}

HTMLvu::~HTMLvu() = default;

bool HTMLvu::LoadFromFile(std::string_view path) {
    if (const std::size_t hash = path.find('#'); hash != path.npos) {
        golinkanchor_ = std::string(path.substr(hash + 1));
        path = path.substr(0, hash);
    }
    if (!equalsIgnoringCase(path, oldfile_)) {
        // The name is only ever a key of the resource table, never a file of the disk.
        OpenThisFile(path, LanguageTag, false, true);
        std::string page = filestring;
        for (char &c : page)
            if (c >= 1 && c <= 13) c = ' ';
        HTMLstring_ = std::move(page);
        FillBfr();
        update();
        oldfile_ = std::string(path);
        return true;
    }
    scrollToPendingAnchor();
    return true;
}

void HTMLvu::LoadFromString(std::string_view s) {
    HTMLstring_ = std::string(s);
    // The page on show has no name any more: a later load by name lays that page out again.
    oldfile_.clear();
    FillBfr();
    update();
}

void HTMLvu::FillBfr() {
    layout_ = layoutPage(HTMLstring_, width(), fontsize);
    ybase = 0;
    scrollToPendingAnchor();
}

void HTMLvu::scrollToPendingAnchor() {
    if (golinkanchor_.empty()) return;
    const int y = layout_.anchorY(golinkanchor_);
    if (y < 0) return;
    ybase = y + 3;
    golinkanchor_.clear();
}

void HTMLvu::setScrollBar(QScrollBar *bar) {
    if (scroll_) scroll_->disconnect(this);
    scroll_ = bar;
    if (!bar) return;
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
        ybase = value;
        update();
    });
}

int HTMLvu::scrollMaximum() const { return std::max(0, ytext() - height() / 2); }

void HTMLvu::updateRange() {
    if (!scroll_) return;
    scroll_->setMaximum(scrollMaximum());
    scroll_->setPageStep(height());
}

void HTMLvu::updateArea() {
    if (scroll_) {
        // A smaller maximum pulls the bar's value down, and ybase with it: keep the offset the
        // load gave until the range is set.
        const int wanted = ybase;
        const QSignalBlocker quiet(scroll_.data());
        scroll_->setSingleStep(1);
        updateRange();
        scroll_->setValue(wanted);
        // The value may have been held to the range.
        ybase = scroll_->value();
    }
    update();
}

std::string HTMLvu::GetLinkText(int x, int y) const {
    const int k = layout_.linkAt(x, y + ybase);
    if (k < 0) return {};
    const std::string &t = layout_.links[static_cast<std::size_t>(k)].target;
    std::string lower = t;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower.find("varn?") == std::string::npos) return t;
    const std::size_t d = t.find("d=");
    const double code = d == std::string::npos ? 0.0 : Val(std::string_view(t).substr(d + 2));
    return varnstring[kStrLinkStatus] + yearText(code);
}

void HTMLvu::followLink(int x, int y) {
    const int k = layout_.linkAt(x, y + ybase);
    if (k < 0) return;
    // A copy: the link may load another page into this viewer.
    const std::string t = layout_.links[static_cast<std::size_t>(k)].target;
    if (startsWith(t, "http://") || startsWith(t, "https://")) {
        const QUrl url = webAddress(t);
        if (url.isValid()) services().openWebAddress(url);
    } else if (t.find("cx:") != std::string::npos) {
        routes().runCommand(t);
    } else {
        LoadFromFile(t);
    }
}

void HTMLvu::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintPage(layout_, painter, ybase, width(), height());
}

void HTMLvu::mousePressEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    event->accept();
    guarded([&] { followLink(at.x(), at.y()); });
}

void HTMLvu::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    guarded([&] { emit released(); });
}

void HTMLvu::mouseMoveEvent(QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    guarded([&] { emit linkHovered(QString::fromStdString(GetLinkText(at.x(), at.y()))); });
}

} // namespace varn2a
