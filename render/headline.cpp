#include "headline.h"

#include "store/seam.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

namespace varn2a {

namespace {

constexpr Integer kHoldTicks = 99;     // speeds 1..6: the text is gone 99 ticks after the show
constexpr Integer kFastHoldTicks = 66; // speeds 7 and 8
constexpr Integer kLastFadeStep = 10;  // hfadeout 2..10 are the fade steps
constexpr int kTextLeft = 10;
constexpr int kBaseline = 20;
constexpr int kTextPixels = 16;

bool fastSpeed() { return speedi >= 7; }

// The strip in its background colour, then the text (when asked) in the given grey.
void paintStrip(const Color *textColor) {
    if (headpic.isNull()) return;
    headpic.fill(QColor::fromRgb(ctlbackcolor.argb()));
    // Text needs the GUI application's font system; without one the strip stays plain.
    if (!textColor || currenthead.empty() ||
        !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QPainter painter(&headpic);
    QFont font(QStringLiteral("Times"));
    font.setPixelSize(kTextPixels);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(textColor->argb()));
    painter.drawText(QPointF(kTextLeft, kBaseline), QString::fromUtf8(currenthead));
}

} // namespace

void displayhead() {
    const Integer f = hfadeout;
    if (f == 0) {
        const Color bright = headcolor[kLastFadeStep];
        paintStrip(&bright);
        hfadeout = fastSpeed() ? kFastHoldTicks : kHoldTicks;
    } else if (f > kLastFadeStep) {
        hfadeout = f - 1;
    } else if (f >= 2) {
        const Color grey = headcolor[f];
        paintStrip(&grey);
        hfadeout = fastSpeed() ? 1 : f - 1;
    } else {
        // 1 (and any value below 0, which no caller sets): the strip is cleared and left idle
        paintStrip(nullptr);
        hfadeout = 0;
    }
    seam().invalidateHead();
}

void startHeadline(Integer number) {
    // Only a number beyond the table names no headline; an empty text runs the whole cycle with
    // a blank strip.
    if (!headline.inRange(number) || number < 1) return;
    if (headlineson) {
        currenthead = headline[number];
        hfadeout = 0;
        displayhead();
    } else if (hfadeout == 0) {
        // Nothing is drawn; a running animation keeps its text and runs on to its clear step.
        currenthead = headline[number];
    }
}

} // namespace varn2a
