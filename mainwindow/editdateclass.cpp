/*
 * The date field widget keeps a DateEditState and feeds it key codes through dateKey, switching
 * between idle and editing colours as it gains and loses the focus. Focus changes, presses and
 * keys each end in relayout, which completes idle text with ".0" and marks the caret table stale;
 * insertx measures that table again lazily for press placement. Leaving the field restores the
 * saved text when the typed date lies outside mindate..maxdate, and Return also jumps to the typed
 * value.
 */
#include "editdateclass.h"

#include "evolution/rebuild.h"
#include "mainwindow/timeplayer.h"
#include "render/pending.h"
#include "render/qtext.h"
#include "services/guard.h"
#include "services/services.h"
#include "store/state.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace varn2a {

namespace {
QFont timesFont(int pixels) {
    QFont f(QStringLiteral("Times"));
    f.setPixelSize(pixels);
    return f;
}
QColor qc(Color c) { return QColor::fromRgb(c.argb()); }
} // namespace

// The field is not editing here, so relayout turns an empty starting text into ".0".
EditDateClass::EditDateClass(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    relayout();
}
EditDateClass::~EditDateClass() = default;

void EditDateClass::setEditText(std::string text) {
    state_.text = std::move(text);
    relayout();
    update();
}

void EditDateClass::setColours(Color back, Color text, Color line) {
    idleBack_ = back;
    idleText_ = text;
    idleLine_ = line;
    // The idle colours are only stored here; a field being edited keeps its editing colours until
    // loseFocus.
    colours(editfocus);
    update();
}

void EditDateClass::colours(bool editing) {
    BackColor = editing ? ctldarkred : idleBack_;
    TextColor = editing ? ctlgrey2 : idleText_;
    LineColor = editing ? ctlgrey1 : idleLine_;
}

void EditDateClass::gainFocus() {
    editfocus = true;
    colours(true);
    state_.caret = static_cast<int>(state_.text.size());
    // The saved copy is what Escape and an out-of-range leave restore.
    state_.saved = state_.text;
    relayout();
    update();
}

void EditDateClass::loseFocus() {
    const double v = dateValue(state_.text);
    if (v < mindate || v > maxdate) state_.text = state_.saved;
    colours(false);
    // editfocus is cleared before relayout, so a text without a point gets ".0" now.
    editfocus = false;
    relayout();
    update();
}

bool EditDateClass::key(int code) {
    const DateKeyResult r = dateKey(state_, code);
    if (r == DateKeyResult::Refused) return false;
    if (r == DateKeyResult::Jump) {
        // loseFocus runs only if editing is still on after focusAway. The caret is clamped
        // afterwards because dateKey returns Jump before its own clamp, and the text may have gone
        // back to the saved one.
        if (focusAway) focusAway();
        if (editfocus) loseFocus();
        jumpToFieldValue(dateValue(state_.text));
        state_.caret = std::clamp(state_.caret, 0, static_cast<int>(state_.text.size()));
    }
    relayout();
    update();
    return true;
}

void EditDateClass::press(int x) {
    const std::array<int, 11> &at = insertx();
    int best = 0;
    // The strict comparison keeps the lower index on a tie: with positions 8, 18 and 28, a press
    // at 23 puts the caret at 1. Indices beyond the text sit at 9999, so they are never picked.
    for (int i = 1; i <= 10; ++i)
        if (std::abs(at[i] - x) < std::abs(at[best] - x)) best = i;
    state_.caret = best;
    const double now = services().clock();
    // Two presses closer than 500000 clock units empty the text; the stored time is read anew
    // after the check.
    if (std::fabs(now - lastclicktime_) < 500000.0) {
        state_.text.clear();
        state_.caret = 0;
    }
    lastclicktime_ = services().clock();
    relayout();
    update();
}

void EditDateClass::relayout() {
    if (!editfocus && state_.text.find('.') == std::string::npos) state_.text += ".0";
    measured_ = false;
}

const std::array<int, 11> &EditDateClass::insertx() const {
    if (measured_) return insertx_;
    const QFontMetricsF big(timesFont(18));
    insertx_[0] = 8;
    const QString t = qtext(state_.text);
    for (int i = 1; i <= 10; ++i)
        insertx_[i] = i <= t.size() ? static_cast<int>(big.horizontalAdvance(t.left(i)) + 8) : 9999;
    measured_ = true;
    return insertx_;
}

void EditDateClass::paintEvent(QPaintEvent *) {
    QPainter g(this);
    g.fillRect(0, 1, width(), height() - 2, qc(BackColor));
    g.setPen(qc(LineColor));
    g.drawRect(0, 0, width() - 1, height() - 1);
    const QString t = qtext(state_.text);
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    // The year keeps its point; the digits after it are drawn at 10 pixels and raised to baseline
    // 13, starting at the year's truncated width.
    const QString year = dot < 0 ? t : t.left(dot + 1);
    const QString tenths = dot < 0 ? QString() : t.mid(dot + 1);
    const QFont big = timesFont(18);
    const QFontMetricsF m(big);
    g.setPen(qc(TextColor));
    g.setFont(big);
    g.drawText(QPointF(8, 17), year);
    g.setFont(timesFont(10));
    g.drawText(QPointF(8 + std::trunc(m.horizontalAdvance(year)), 13), tenths);
    if (editfocus) {
        const int upto = std::min<int>(state_.caret, static_cast<int>(t.size()));
        const int x = 8 + static_cast<int>(m.horizontalAdvance(t.left(upto)));
        g.drawLine(x, 18, x, 19 - static_cast<int>(m.ascent()));
    }
}

void EditDateClass::mousePressEvent(QMouseEvent *event) {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    // setFocus may already have run focusInEvent and started editing, so editfocus is checked
    // again to avoid saving the text twice.
    if (!editfocus) gainFocus();
    press(static_cast<int>(event->position().x()));
}

int EditDateClass::codeOf(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Period: return '.';
    case Qt::Key_Return: return datekey::Return;
    case Qt::Key_Enter: return datekey::Enter;
    case Qt::Key_End: return datekey::End;
    case Qt::Key_Backspace: return datekey::Backspace;
    case Qt::Key_Escape: return datekey::Escape;
    case Qt::Key_Left: return datekey::Left;
    case Qt::Key_Right: return datekey::Right;
    case Qt::Key_Up: return datekey::Up;
    case Qt::Key_Down: return datekey::Down;
    case Qt::Key_Home: return datekey::Home;
    case Qt::Key_Delete: return datekey::Delete;
    default: return datekey::Other;
    }
}

void EditDateClass::keyPressEvent(QKeyEvent *event) {
    bool taken = false;
    guarded([&] { taken = key(codeOf(event->key())); });
    // A refused key goes on to the window, which leaves it alone while the field is editing.
    event->setAccepted(taken);
}

void EditDateClass::focusInEvent(QFocusEvent *event) {
    if (!editfocus) gainFocus();
    QWidget::focusInEvent(event);
}

void EditDateClass::focusOutEvent(QFocusEvent *event) {
    // A menu or another window taking the keyboard for a while does not end the editing.
    if (editfocus && event->reason() != Qt::PopupFocusReason &&
        event->reason() != Qt::ActiveWindowFocusReason)
        loseFocus();
    QWidget::focusOutEvent(event);
}

void EditDateClass::enterEvent(QEnterEvent *) { setCursor(Qt::IBeamCursor); }
void EditDateClass::leaveEvent(QEvent *) { setCursor(Qt::ArrowCursor); }

} // namespace varn2a
