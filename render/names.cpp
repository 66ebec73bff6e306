#include "names.h"

#include "markers.h"

#include "pixels.h"
#include "view.h"

#include "render/qtext.h"
#include "store/state.h"
#include "store/text.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace varn2a {

namespace {

constexpr std::uint32_t kNoSample = 0xFF010101u; // RGB(1, 1, 1)

QColor qcolor(Color c) { return QColor::fromRgb(c.value); }

// A text as the names layer draws it: its advance and, once it was drawn, its glyphs placed on a
// baseline through (0, 0), as drawing the text at a point places them.
struct ShapedText {
    QString text;
    double width = 0;
    bool shaped = false; // whether glyphs were looked for
    std::optional<QList<QGlyphRun>> glyphs;
};

std::optional<QList<QGlyphRun>> shapeGlyphs(const QString &t, const QFont &font, QPaintDevice *device);

struct Layer {
    QImage &pic;
    PixelSurface surface;
    double W, H;
    // Both null when there is no GUI application: then only crosses are drawn.
    std::unique_ptr<QFont> font;
    std::unique_ptr<QPainter> painter;
    // Where the layer drew, when asked: rectangles that hold every pixel it touched.
    std::vector<PixelRect> *drawn = nullptr;
    // When given, nothing is drawn: the plan gets what would be drawn and where it would read.
    NamesPlan *plan = nullptr;
    double ascent = 0, descent = 0, pad = 0;

    Layer(QImage &target, double w, double h, std::vector<PixelRect> *where, NamesPlan *planned = nullptr)
        : pic(target), surface(target), W(w), H(h), drawn(where), plan(planned) {
        if (!canDrawText()) return;
        font = std::make_unique<QFont>(QStringLiteral("Times"));
        if (!plan) painter = std::make_unique<QPainter>(&pic);
    }
    bool hasText() const { return font != nullptr; }

    // Text size in pixels and colour of the text that follows; the metrics at that size.
    QFontMetricsF textStyle(int px, Color c) {
        if (plan) {
            plan->add(double(px));
            plan->add(double(c.value));
        }
        font->setPixelSize(px);
        if (painter) {
            painter->setFont(*font);
            painter->setPen(qcolor(c));
        }
        QFontMetricsF fm(*font);
        ascent = fm.ascent();
        descent = fm.descent();
        pad = 3.0 + double(px) / 3.0; // overhangs and the smoothing of the glyphs' edges
        return fm;
    }
    // The text of the bytes key in the font at pixel size px, which the metrics fm measure: its
    // advance and its glyphs. Shaping a text is the dear part of the layer and the same names come
    // back at every drawing, so both are kept per size.
    ShapedText &shaped(const QFontMetricsF &fm, int px, std::string_view key);
    // The text t with its baseline starting at (x, y); w is its advance.
    void text(double x, double y, double w, ShapedText &t) {
        if (plan) {
            plan->add(x);
            plan->add(y);
            plan->add(w);
            plan->add(t.text);
            plan->reach.push_back(box(x - pad, y - ascent - pad, x + w + pad, y + descent + pad));
            return;
        }
        if (!t.shaped) {
            t.glyphs = shapeGlyphs(t.text, *font, &pic);
            t.shaped = true;
        }
        // Left of or above the picture's origin the glyphs of a run can land a subpixel apart from
        // where the text would put them, so there the text is drawn as such.
        if (t.glyphs.has_value() && x >= 0.0 && y >= 0.0) {
            for (const QGlyphRun &run : *t.glyphs) painter->drawGlyphRun(QPointF(x, y), run);
        } else {
            painter->drawText(QPointF(x, y), t.text);
        }
        note(x - pad, y - ascent - pad, x + w + pad, y + descent + pad);
    }
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color c) {
        if (plan) {
            for (const std::int64_t v : {x1, y1, x2, y2, std::int64_t(c.value)}) plan->add(double(v));
            plan->reach.push_back(box(double(std::min(x1, x2)), double(std::min(y1, y2)),
                                      double(std::max(x1, x2)), double(std::max(y1, y2))));
            return;
        }
        surfline(surface, x1, y1, x2, y2, c);
        note(double(std::min(x1, x2)), double(std::min(y1, y2)), double(std::max(x1, x2)),
             double(std::max(y1, y2)));
    }
    void note(double x1, double y1, double x2, double y2) {
        if (drawn) drawn->push_back(box(x1, y1, x2, y2));
    }
    static PixelRect box(double x1, double y1, double x2, double y2) {
        const auto px = [](double v) { return int(std::clamp(v, -1.0e6, 1.0e6)); };
        return {px(std::floor(x1)), px(std::floor(y1)), px(std::ceil(x2)), px(std::ceil(y2))};
    }
    // A sample off the picture reads as the border colour: a name keeps to the picture as it
    // keeps clear of borders.
    std::uint32_t sample(double t, double u) const {
        const std::int64_t x = truncPixel(t), y = truncPixel(u);
        return surface.contains(x, y) ? surface.at(int(x), int(y)) : bordercolor.value;
    }
};

// Texts in the map font as shaped, per pixel size. The font and its family stay the same for
// the whole run; the table is dropped when it grows large or the application object changes.
struct ShapeTable {
    static constexpr int kSizes = 64;
    static constexpr std::size_t kMaxEntries = 200000;
    // Looked up by the bytes of a name, without making a string of them.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view v) const {
            return std::hash<std::string_view>{}(v);
        }
    };
    const QCoreApplication *app = nullptr;
    std::size_t entries = 0;
    std::unordered_map<std::string, ShapedText, Hash, std::equal_to<>> bySize[kSizes];

    void forget() {
        for (auto &m : bySize) m.clear();
        entries = 0;
    }
};

// The glyphs of t in font, placed as QPainter::drawText places them from a point on the baseline;
// none when the text does not lay out as one line.
std::optional<QList<QGlyphRun>> shapeGlyphs(const QString &t, const QFont &font, QPaintDevice *device) {
    QTextLayout layout(t, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return std::nullopt;
    }
    line.setPosition(QPointF(0, 0));
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (more) return std::nullopt;
    const double ascent = line.ascent();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun &run : runs) {
        QList<QPointF> at = run.positions();
        for (QPointF &q : at) q.ry() -= ascent;
        run.setPositions(at);
    }
    return runs;
}

ShapedText &Layer::shaped(const QFontMetricsF &fm, int px, std::string_view key) {
    static ShapeTable table;
    static ShapedText loose;
    if (px < 0 || px >= ShapeTable::kSizes) {
        loose.text = qtext(key);
        loose.width = fm.horizontalAdvance(loose.text);
        loose.glyphs.reset();
        loose.shaped = true; // drawn as text
        return loose;
    }
    if (table.app != QCoreApplication::instance() || table.entries >= ShapeTable::kMaxEntries) {
        table.forget();
        table.app = QCoreApplication::instance();
    }
    auto &texts = table.bySize[px];
    auto found = texts.find(key);
    if (found == texts.end()) {
        ShapedText t;
        t.text = qtext(key);
        t.width = fm.horizontalAdvance(t.text);
        found = texts.emplace(std::string(key), std::move(t)).first;
        ++table.entries;
    }
    return found->second;
}

void drawPlaceNames(Layer &layer) {
    if (!layer.hasText()) return;
    int size = -1;
    std::optional<QFontMetricsF> fm;
    // Most places are not shown at a date: the records ahead are fetched while this one is read.
    const Ref<placetype> *records = std::as_const(place).data();
    constexpr Integer kAhead = 16;
    for (Integer k = 1; k <= place.capacity() && std::as_const(place)[k]; ++k) {
        if (k + kAhead <= place.capacity())
            if (const placetype *ahead = records[k + kAhead].ptr()) __builtin_prefetch(&ahead->active);
        const placetype &pl = *std::as_const(place)[k];
        if (!pl.active) continue;
        const int c = placeTextSize(scale, pl.fontsize);
        if (c < 9) continue;
        if (c != size) { // the font of the names before is still set
            fm.emplace(layer.textStyle(c, placenamecolor));
            size = c;
        }
        const double sx = screenxR(pl.xlab, pl.ylab), sy = screenyR(pl.xlab, pl.ylab);
        const std::vector<std::string> lines = mapNameLines(pl.name);
        const double h = std::trunc(fm->height());
        double y = sy - double(lines.size() - 1) * h / 2;
        for (const std::string &l : lines) {
            ShapedText &t = layer.shaped(*fm, c, l);
            const double w = t.width;
            const double x = sx - w / 2;
            if (x < layer.W && sx + w / 2 > 0 && y < layer.H && y + h > 0) layer.text(x, y, w, t);
            y += h;
        }
    }
}

// Score of a city name at baseline start (x, y), tw wide and th high, over the picture as drawn.
int nameScore(const Layer &layer, double x, double y, double tw, double th) {
    const double top = y - 0.7 * th, bottom = top + 0.75 * th;
    std::uint32_t prev = kNoSample;
    int score = 0;
    for (int r = 0;; ++r) {
        const double u = top + 4.0 * r;
        if (r > 0 && u > bottom) break;
        for (int k = 0;; ++k) {
            const double t = x + 2.0 * k;
            if (k > 0 && t > x + tw) break;
            const std::uint32_t v = layer.sample(t, u);
            if (v != prev) ++score;
            if (v == bordercolor.value) ++score;
            if (v == citynamecolor.value) ++score;
            prev = v;
        }
    }
    return score;
}

void drawCities(Layer &layer) {
    if (scale < 0.1) return;
    const double V = std::round(6 * scale);
    const bool names = citynameson && layer.hasText();
    double th = 0, t3 = 0;
    int px = 0;
    std::optional<QFontMetricsF> fm;
    if (names) {
        px = std::min(12, int(std::trunc(60 * scale)));
        fm = layer.textStyle(px, citynamecolor);
        th = std::trunc(fm->height());
        t3 = std::trunc(th / 3);
    }
    // The date code of the tenth shown: during a step maindate may lie a hair off its tenth.
    const Integer D = dateCodeOf(maindate);
    for (Integer i = 1; i <= city.capacity() && city[i]; ++i) {
        const citiestype &ct = *city[i];
        if (!(ct.date1 <= D && D <= ct.date2)) continue;
        const double cx = screenxR(ct.x, ct.y), cy = screenyR(ct.x, ct.y);
        if (!(-200 < cx && cx < layer.W + 200 && -50 < cy && cy < layer.H + 50)) continue;
        layer.line(truncPixel(cx - V), truncPixel(cy), truncPixel(cx + V), truncPixel(cy),
                   citynamecolor);
        layer.line(truncPixel(cx), truncPixel(cy - V), truncPixel(cx), truncPixel(cy + V),
                   citynamecolor);
        if (!names) continue;
        ShapedText &name = layer.shaped(*fm, px, ct.name);
        const double tw = std::trunc(name.width);
        const double half = std::trunc(tw / 2);
        const double dx[4] = {t3, -half, -(tw + t3), -half};
        const double dy[4] = {t3, th, t3, -t3};
        if (layer.plan) {
            // Any of the four places may be chosen, from what the picture shows where it reads.
            layer.plan->add(tw);
            layer.plan->add(name.text);
            for (int k = 0; k < 4; ++k) {
                const double x = cx + dx[k], y = cy + dy[k], top = y - 0.7 * th;
                layer.plan->reach.push_back(Layer::box(x - 1.0, top - 1.0, x + tw + 3.0, top + 0.75 * th + 5.0));
                layer.plan->reach.push_back(Layer::box(x - layer.pad, y - layer.ascent - layer.pad,
                                                       x + tw + layer.pad, y + layer.descent + layer.pad));
            }
            continue;
        }
        int scores[4] = {0, 0, 0, 0};
        scores[0] = nameScore(layer, cx + dx[0], cy + dy[0], tw, th);
        if (scores[0] != 1)
            for (int k = 1; k < 4; ++k) scores[k] = nameScore(layer, cx + dx[k], cy + dy[k], tw, th);
        const int chosen = chooseCityCandidate(scores) - 1;
        layer.text(cx + dx[chosen], cy + dy[chosen], tw, name);
    }
}

} // namespace

std::vector<std::string> mapNameLines(std::string_view name) {
    std::string t = withoutCaretMarkers(name);
    if (!t.empty() && t[0] == ':') t.erase(0, 1);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = t.find(']', start);
        if (at == std::string::npos) {
            lines.push_back(t.substr(start));
            return lines;
        }
        lines.push_back(t.substr(start, at - start));
        start = at + 1;
    }
}

int placeTextSize(double scaleNow, long long fontsize) {
    const double c = std::round((18 * scaleNow) * double(fontsize));
    if (c > 36) return 36;
    if (!(c >= 0)) return 0;
    return int(c);
}

int chooseCityCandidate(const int scores[4]) {
    if (scores[0] == 1) return 1;
    int best = 256, chosen = 1;
    for (int k = 0; k < 4; ++k)
        if (scores[k] < best) {
            best = scores[k];
            chosen = k + 1;
        }
    return chosen;
}

void displaymaptext(QImage &pic, bool useTargetSize, std::vector<PixelRect> *drawn) {
    if (!countrynameson && !citieson) return;
    if (pic.isNull()) return;
    const double W = useTargetSize ? pic.width() : double(mapscreenwid);
    const double H = useTargetSize ? pic.height() : double(mapscreenht);
    Layer layer(pic, W, H, drawn);
    if (countrynameson) drawPlaceNames(layer);
    if (citieson) drawCities(layer);
}

void NamesPlan::add(double v) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    items.append(bytes, sizeof v);
}
void NamesPlan::add(const QString &t) {
    add(double(t.size()));
    items.append(reinterpret_cast<const char *>(t.constData()), std::size_t(t.size()) * sizeof(QChar));
}

void planmaptext(QImage &pic, bool useTargetSize, NamesPlan &plan) {
    plan.items.clear();
    plan.reach.clear();
    for (const bool on : {countrynameson, citieson, citynameson}) plan.add(on ? 1.0 : 0.0);
    if (!countrynameson && !citieson) return;
    if (pic.isNull()) return;
    const double W = useTargetSize ? pic.width() : double(mapscreenwid);
    const double H = useTargetSize ? pic.height() : double(mapscreenht);
    for (const double v : {W, H, scale, x0, y0, xc, yc, cosR, sinR}) plan.add(v);
    Layer layer(pic, W, H, nullptr, &plan);
    plan.add(layer.hasText() ? 1.0 : 0.0);
    if (countrynameson) drawPlaceNames(layer);
    if (citieson) drawCities(layer);
}

} // namespace varn2a
