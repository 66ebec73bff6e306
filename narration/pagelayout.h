// The page layout of the HTML subset the narration chapters, the help page and the query
// descriptions are written in: page text, width and text size in, what is drawn out (words,
// rules, pictures), with the link hot spots, the anchors and the height of the page. Headless:
// nothing here needs a window, only the fonts of the application.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace varn2a {

// The ground of a page, the ground a body tag paints, the text and the link colours.
inline const QColor kPageGround{240, 240, 240};
inline const QColor kBodyGround{248, 248, 248};
inline const QColor kNormalColor{32, 32, 32};
inline const QColor kLinkColor{64, 64, 192};
inline const QColor kMarkColor{255, 0, 0};
inline constexpr int kPageMargin = 6;
// The largest text size the big and small tags take a page to; beyond it (and below 1) they keep
// count but draw at the bound. The base size of a page is never cut.
inline constexpr int kLargestPageSize = 72;

// The font of the pages at a size in pixels (at least 1) and style.
QFont pageFont(int size, bool bold, bool italic, bool underline);

// One thing drawn, in page pixels. A word is drawn with its left end at x and its baseline at y;
// a rule runs from (x, y) to (x2, y); a picture has its top left corner at (x, y). top and bottom
// bound what it covers, for painting only what a view shows.
struct PageItem {
    enum Kind { Word, Rule, Picture };
    Kind kind = Word;
    int x = 0, y = 0, x2 = 0;
    int top = 0, bottom = 0;
    int font = 0;     // index into PageLayout::fonts (words)
    int picture = -1; // index into PageLayout::pictures (pictures)
    QColor color;
    std::string text; // UTF-8 (words)
};

// A link's hot spot: the points strictly inside (x1, y1)-(x2, y2) belong to it. A link broken
// over n lines has n hot spots with the same target.
struct PageLink {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string target;
};

struct PageAnchor {
    std::string name;
    int y = 0;
};

struct PageLayout {
    int width = 0;
    QColor ground = kPageGround;
    std::vector<QFont> fonts;
    std::vector<QImage> pictures;
    std::vector<PageItem> items; // in drawing order
    std::vector<PageLink> links;
    std::vector<PageAnchor> anchors;
    // The pen's last baseline: the height of the page (0 when the pen ended above the top).
    int ytext = 0;

    // The first link (in page order) whose hot spot holds the page point strictly inside, or -1.
    int linkAt(int x, int y) const;
    // The y of the first anchor of that name, or -1 when the page has none.
    int anchorY(std::string_view name) const;
};

// The pictures a page shows, by the name in its img tag; a null picture when there is none.
using PagePictures = std::function<QImage(std::string_view name)>;

// Lays out a page at a width (the view's width in pixels) and base text size. Pictures come
// from `pictures`, by default from the folder im of the resource table (GetPNGimage).
PageLayout layoutPage(std::string_view page, int width, int fontsize,
                      const PagePictures &pictures = {});

// Word widths are kept from one layout to the next, so that laying a page out again at another
// width measures nothing; this drops them (a first layout's cost).
void forgetWordWidths();

// Paints the part of the page that starts at page row ybase into the rectangle (0, 0, width,
// height) of the painter: the page's ground, then what lies in that band.
void paintPage(const PageLayout &layout, QPainter &painter, int ybase, int width, int height);

} // namespace varn2a
