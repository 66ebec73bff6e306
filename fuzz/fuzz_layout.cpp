// The page layout on arbitrary page text: the first two bytes pick the width and the text size,
// the rest is the page. The layout must end, keep every item, hot spot and anchor it records
// consistent, give a height of 0 or more, and paint any band of the page.
#include "fuzz/support.h"

#include "narration/pagelayout.h"

#include <QGuiApplication>
#include <QPainter>

// The font database of the application is made once and kept to the end of the process.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The font database's notes on missing scripts would flood the log.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        static int argc = 1;
        static char name[] = "fuzz_layout";
        static char *argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    varnfuzz::installQuietSeam();
    if (size < 2) return 0;
    const int width = 20 + data[0] * 4;
    const int fontsize = 4 + data[1] % 24;
    const std::string_view page = varnfuzz::asText(data + 2, size - 2);
    static const QImage picture = [] {
        QImage img(30, 12, QImage::Format_RGB32);
        img.fill(Qt::green);
        return img;
    }();
    const varn2a::PageLayout l = varn2a::layoutPage(
        page, width, fontsize,
        [](std::string_view name) { return name.size() % 3 == 0 ? picture : QImage(); });

    if (l.width != width || l.ytext < 0) __builtin_trap();
    for (const varn2a::PageItem &it : l.items) {
        if (it.top > it.bottom) __builtin_trap();
        if (it.kind == varn2a::PageItem::Word &&
            (it.font < 0 || static_cast<std::size_t>(it.font) >= l.fonts.size() || it.text.empty()))
            __builtin_trap();
        if (it.kind == varn2a::PageItem::Picture &&
            (it.picture < 0 || static_cast<std::size_t>(it.picture) >= l.pictures.size() ||
             l.pictures[static_cast<std::size_t>(it.picture)].isNull()))
            __builtin_trap();
    }
    // Every hot spot of some width and height is found by the hit test (its own or an earlier
    // one).
    for (std::size_t k = 0; k < l.links.size(); ++k) {
        const varn2a::PageLink &h = l.links[k];
        if (h.x2 - h.x1 < 2 || h.y2 - h.y1 < 2) continue;
        const int found = l.linkAt(h.x1 + 1, h.y1 + 1);
        if (found < 0 || static_cast<std::size_t>(found) > k) __builtin_trap();
    }

    // Painting costs more than the layout: one input in four paints a band.
    if (data[0] % 4 != 0) return 0;
    static QImage band(20 + 255 * 4, 48, QImage::Format_RGB32);
    QPainter painter(&band);
    varn2a::paintPage(l, painter, l.ytext / 2, width, 48);
    return 0;
}
