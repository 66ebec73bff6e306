/*
 * Turns a page of the HTML subset into a PageLayout and paints it. layoutPage runs a one-use
 * Layouter. It sends each run of text between tags to displayText and each lowercased tag to
 * processTag. Along the way it moves a pen (xtext_, ytext_) and collects word, rule and picture
 * items, link boxes and anchors, all in page coordinates. Each distinct size and style gets one
 * font stored in the layout, which items refer to by index. Word widths live in a cache shared by
 * all layouts, keyed by font. paintPage draws only the items that meet rows ybase to ybase +
 * height.
 */
#include "pagelayout.h"

#include "store/resources.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>

namespace varn2a {

QFont pageFont(int size, bool bold, bool italic, bool underline) {
    QFont f(QStringLiteral("Verdana"));
    // Sizes below 1 are raised to 1, since a pixel size must be positive.
    f.setPixelSize(std::max(1, size));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

int PageLayout::linkAt(int x, int y) const {
    for (std::size_t k = 0; k < links.size(); ++k) {
        const PageLink &l = links[k];
        // The bounds are strict and the first match wins; y is a page row, so callers add their
        // scroll offset.
        if (l.x1 < x && x < l.x2 && l.y1 < y && y < l.y2) return static_cast<int>(k);
    }
    return -1;
}

int PageLayout::anchorY(std::string_view name) const {
    // The first anchor with this name gives the row; -1 means none.
    for (const PageAnchor &a : anchors)
        if (a.name == name) return a.y;
    return -1;
}

namespace {

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != s.npos; }

// The tag from its byte `from` (counted from 1) on, every quote removed.
std::string valueFrom(std::string_view tag, std::size_t from) {
    std::string out;
    // from counts from 1. A from of 0 wraps around as an unsigned value and also yields an empty
    // string. Example: in the tag a href="x.htm", byte 8 is the opening quote, so the result is
    // x.htm.
    if (from - 1 >= tag.size()) return out;
    for (char c : tag.substr(from - 1))
        if (c != '"' && c != '\'') out.push_back(c);
    return out;
}

// The pen keeps within this distance of the page's top, however long the page: no position wraps
// around.
constexpr double kFarthestPen = 1 << 30;

// The integer part of v, within +-kFarthestPen.
int trunc(double v) { return static_cast<int>(std::trunc(std::clamp(v, -kFarthestPen, kFarthestPen))); }

// Word widths by font, kept from one layout to the next: a page laid out again at another width
// (a live resize) measures nothing. Dropped whole when it grows large.
// Looked up by the word's bytes, without making a string of them.
struct WordHash {
    using is_transparent = void;
    // Makes lookups by string_view work without building a std::string for each word.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using WordWidths = std::unordered_map<std::string, int, WordHash, std::equal_to<>>;

class WidthCache {
public:
    using FontKey = std::tuple<int, bool, bool, bool>;
    WordWidths &of(const FontKey &key) {
        // The count is checked on lookup, not on insertion, so the cache may exceed the limit by
        // the words of one layout step before the whole cache is dropped.
        if (entries_ > kMaxEntries) clear();
        // operator[] adds an empty table the first time a font is seen.
        return fonts_[key];
    }
    void added() { ++entries_; }
    void clear() {
        fonts_.clear();
        entries_ = 0;
    }

private:
    static constexpr std::size_t kMaxEntries = 200000;
    std::map<FontKey, WordWidths> fonts_;
    std::size_t entries_ = 0;
};

WidthCache &widthCache() {
    // Created on first use and kept for the life of the program, so widths carry over from one
    // layout to the next.
    static WidthCache cache;
    return cache;
}

class Layouter {
public:
    Layouter(int width, int fontsize, const PagePictures &pictures)
        : pictures_(pictures), base_(fontsize), size_(fontsize), right_(width - kPageMargin),
          xtext_(kPageMargin) {
        out_.width = width;
        useFont();
    }

    PageLayout run(std::string_view page) {
        // The reserve is only an estimate: about one item per eight bytes of page.
        out_.items.reserve(page.size() / 8 + 16);
        std::size_t at = 0;
        while (at < page.size()) {
            const std::size_t lt = page.find('<', at);
            const std::size_t runEnd = lt == page.npos ? page.size() : lt;
            if (runEnd > at) displayText(page.substr(at, runEnd - at));
            if (lt == page.npos) break;
            const std::size_t gt = page.find('>', lt + 1);
            // A tag that never ends ends the page: what follows its "<" is not text.
            if (gt == page.npos) break;
            // The whole tag is lowercased, including its values, so link targets and anchor names
            // come out in lower case.
            processTag(lowerAscii(page.substr(lt + 1, gt - lt - 1)));
            at = gt + 1;
        }
        // A link still open at the end of the page is closed at the pen, so its box has a right
        // and bottom edge.
        if (openlink_) endLink();
        // A pen that the raised text of superscripts left above the top gives no height.
        out_.ytext = std::max(0, ytext_);
        return std::move(out_);
    }

private:
    // The font of the current size and style, and its measures (made once per layout).
    void useFont() {
        // The key uses the clamped size, so sizes beyond the bounds share one font.
        const auto key = std::make_tuple(drawnSize(), bold_, italic_, underline_);
        auto it = fontIndex_.find(key);
        if (it == fontIndex_.end()) {
            it = fontIndex_.emplace(key, static_cast<int>(out_.fonts.size())).first;
            out_.fonts.push_back(pageFont(std::get<0>(key), bold_, italic_, underline_));
            // A deque keeps the addresses of its existing elements when one is added, so metrics_
            // remains valid.
            metricsOf_.emplace_back(out_.fonts.back());
        }
        font_ = it->second;
        widths_ = &widthCache().of(key);
        metrics_ = &metricsOf_[static_cast<std::size_t>(font_)];
        H_ = metrics_->height();
        A_ = metrics_->ascent();
    }

    // The size the text is drawn at: the size the tags have reached, within 1..the largest size
    // of a page (or the base size, when that is larger). The tags keep counting beyond, so that
    // the closing tags of a deep nesting come back to the same sizes.
    int drawnSize() const {
        // Example: a size that small tags have pushed to -2 is drawn at 1.
        return static_cast<int>(std::clamp<long long>(size_, 1, std::max(kLargestPageSize, base_)));
    }

    int widthOf(std::string_view word) {
        WordWidths &cache = *widths_;
        auto it = cache.find(word);
        if (it != cache.end()) return it->second;
        const int w = trunc(metrics_->horizontalAdvance(
            QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()))));
        // The stored word includes its trailing space, so that space's width is part of every
        // advance.
        cache.emplace(word, w);
        widthCache().added();
        return w;
    }

    void startLink(std::string target) {
        // Only the left and top edges are known here; endLink fills in x2 and y2.
        out_.links.push_back({xtext_, trunc(ytext_ - H_ + 3), 0, 0, std::move(target)});
    }
    void endLink() {
        out_.links.back().x2 = xtext_;
        out_.links.back().y2 = ytext_ + 3;
    }

    void lineBreak() {
        // A link that crosses a line is closed at the old pen and reopened with the same target,
        // giving one box per line.
        if (openlink_) endLink();
        xtext_ = kPageMargin;
        // The line advance is 1.2 times the ascent. Example: an ascent of 15 moves the pen down
        // 18.
        ytext_ = trunc(ytext_ + 1.2 * A_);
        if (openlink_) startLink(out_.links.back().target);
    }

    void displayText(std::string_view run) {
        std::size_t from = 0;
        while (true) {
            const std::size_t blank = run.find(' ', from);
            const std::string_view piece =
                run.substr(from, blank == run.npos ? run.npos : blank - from);
            word_.assign(piece);
            if (!piece.empty()) word_.push_back(' ');
            const int w = word_.empty() ? 0 : widthOf(word_);
            // The break comes before the word is placed, so a word wider than the whole line still
            // starts a new line and runs past the right edge.
            if (xtext_ + w > right_) lineBreak();
            if (!word_.empty()) {
                PageItem item;
                item.kind = PageItem::Word;
                item.x = xtext_;
                item.y = ytext_;
                // top and bottom pad the glyph box by 1 pixel; paintPage uses them to skip items
                // off screen.
                item.top = trunc(ytext_ - A_) - 1;
                item.bottom = trunc(ytext_ + (H_ - A_)) + 1;
                item.font = font_;
                item.color = color_;
                item.text = word_;
                out_.items.push_back(std::move(item));
            }
            xtext_ += w;
            // Repeated spaces give empty pieces, which add no item and move the pen by 0.
            if (blank == run.npos) break;
            from = blank + 1;
        }
    }

    void resize(int by) {
        size_ += by;
        useFont();
    }

    void processTag(const std::string &tag) {
        if (!contains(tag, " ")) {
            plainTag(tag);
            return;
        }
        // These checks are not exclusive: a tag that both links and contains "cx:" opens a link
        // and also records an anchor.
        if (contains(tag, "img src")) picture(valueFrom(tag, 9));
        if (contains(tag, "a href")) {
            color_ = kLinkColor;
            underline_ = true;
            useFont();
            startLink(valueFrom(tag, 8));
            openlink_ = true;
        }
        if (contains(tag, "cx:")) {
            const std::size_t colon = tag.find(':');
            // The name is at most five bytes after the tag's first colon. The anchor sits H_ above
            // the pen, one line higher than a name anchor.
            out_.anchors.push_back({tag.substr(colon + 1, 5), trunc(ytext_ - H_)});
        }
        if (contains(tag, "a name")) out_.anchors.push_back({valueFrom(tag, 8), ytext_});
    }

    void plainTag(const std::string &tag) {
        if (tag == "body") {
            // The new ground covers everything drawn so far.
            out_.items.clear();
            out_.ground = kBodyGround;
            color_ = kNormalColor;
        } else if (tag == "hr") {
            ytext_ = trunc(ytext_ + H_);
            PageItem rule;
            rule.kind = PageItem::Rule;
            rule.x = kPageMargin;
            rule.x2 = right_;
            rule.y = ytext_;
            rule.top = ytext_;
            rule.bottom = ytext_ + 1;
            rule.color = color_;
            out_.items.push_back(std::move(rule));
            xtext_ = kPageMargin;
            ytext_ = trunc(ytext_ + 1.5 * H_);
        } else if (tag == "p") {
            xtext_ = kPageMargin;
            ytext_ = trunc(ytext_ + 2 * H_);
        } else if (tag == "br") {
            xtext_ = kPageMargin;
            ytext_ = trunc(ytext_ + H_);
        } else if (tag == "/a") {
            if (openlink_) {
                underline_ = false;
                useFont();
                color_ = kNormalColor;
                endLink();
                openlink_ = false;
            }
        } else if (tag == "b" || tag == "/b") {
            bold_ = tag == "b";
            useFont();
        } else if (tag == "i" || tag == "/i") {
            italic_ = tag == "i";
            useFont();
        } else if (tag == "u" || tag == "/u") {
            underline_ = tag == "u";
            useFont();
        } else if (tag == "sup") {
            // The pen moves back by one space width, taking back the trailing space of the
            // previous word.
            xtext_ = trunc(xtext_ - metrics_->horizontalAdvance(QLatin1Char(' ')));
            // Raised by a third of the full-size height. /sup restores the size first and then
            // lowers by the same H_, so the pen returns to its line.
            ytext_ = trunc(ytext_ - trunc(H_) / 3);
            resize(-4);
        } else if (tag == "/sup") {
            resize(4);
            ytext_ = trunc(ytext_ + trunc(H_) / 3);
        } else if (tag == "sx") {
            color_ = kMarkColor;
        } else if (tag == "/sx") {
            color_ = kNormalColor;
        } else if (tag == "big" || tag == "/small") {
            // big and /small both grow the size by 3, and /big and small shrink it by 3, so pairs
            // cancel out.
            resize(3);
        } else if (tag == "/big" || tag == "small") {
            resize(-3);
        }
    }

    void picture(const std::string &name) {
        // The caller's lookup wins over GetPNGimage; a null image adds nothing and leaves the pen
        // in place.
        const QImage img = pictures_ ? pictures_(name) : GetPNGimage(name);
        if (img.isNull()) return;
        ytext_ = trunc(ytext_ + 4.0);
        PageItem item;
        item.kind = PageItem::Picture;
        // The picture is centred on the page; one wider than the page gets a negative x.
        item.x = (out_.width - img.width()) / 2;
        item.y = ytext_;
        item.top = ytext_;
        item.bottom = trunc(double(ytext_) + img.height());
        item.picture = static_cast<int>(out_.pictures.size());
        out_.pictures.push_back(img);
        out_.items.push_back(std::move(item));
        xtext_ = kPageMargin;
        // The pen drops 24 pixels below the picture, and 4 pixels were added above it.
        ytext_ = trunc(double(ytext_) + img.height() + 24);
    }

    const PagePictures &pictures_;
    PageLayout out_;
    // The graphics state of this layout: every layout starts plain, with no link open.
    const int base_;
    long long size_; // as the size tags have moved it; drawn within bounds (drawnSize)
    bool bold_ = false, italic_ = false, underline_ = false;
    QColor color_ = kNormalColor;
    bool openlink_ = false;
    const int right_;
    int xtext_;
    int ytext_ = 0;
    std::map<std::tuple<int, bool, bool, bool>, int> fontIndex_;
    WordWidths *widths_ = nullptr;
    std::string word_;
    int font_ = 0;
    std::deque<QFontMetricsF> metricsOf_; // by font index
    const QFontMetricsF *metrics_ = nullptr;
    double H_ = 0, A_ = 0;
};

} // namespace

void forgetWordWidths() { widthCache().clear(); }

PageLayout layoutPage(std::string_view page, int width, int fontsize,
                      const PagePictures &pictures) {
    // Each call uses a new Layouter, so no graphics state carries over from the previous page.
    return Layouter(width, fontsize, pictures).run(page);
}

void paintPage(const PageLayout &layout, QPainter &painter, int ybase, int width, int height) {
    // The ground is filled over the whole area, so nothing from the last paint remains.
    painter.fillRect(0, 0, width, height, layout.ground);
    const int bottom = ybase + height;
    int font = -1;
    for (const PageItem &item : layout.items) {
        // Items are culled in page rows using their padded top and bottom.
        if (item.bottom < ybase || item.top > bottom) continue;
        switch (item.kind) {
        case PageItem::Word:
            // The font is set only when the index changes; items are painted in order, so later
            // items cover earlier ones.
            if (item.font != font) {
                font = item.font;
                painter.setFont(layout.fonts[static_cast<std::size_t>(font)]);
            }
            painter.setPen(item.color);
            painter.drawText(QPointF(item.x, item.y - ybase),
                             QString::fromUtf8(item.text.data(),
                                               static_cast<qsizetype>(item.text.size())));
            break;
        case PageItem::Rule:
            painter.setPen(item.color);
            painter.drawLine(item.x2, item.y - ybase, item.x, item.y - ybase);
            break;
        case PageItem::Picture:
            painter.drawImage(QPoint(item.x, item.y - ybase),
                              layout.pictures[static_cast<std::size_t>(item.picture)]);
            break;
        }
    }
}

} // namespace varn2a
