// The date field of the control strip: draws the date itself (the tenth smaller and raised),
// edits it by the rules of dateedit.h while it has the keyboard focus, and jumps on Return.
#pragma once

#include "mainwindow/dateedit.h"
#include "store/color.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

namespace varn2a {

class EditDateClass : public QWidget {
public:
    explicit EditDateClass(QWidget *parent = nullptr);
    ~EditDateClass() override;

    // The text shown or typed (showdate writes it).
    const std::string &EditText() const { return state_.text; }
    void setEditText(std::string text);
    const std::string &preedittext() const { return state_.saved; }
    int insertionpoint() const { return state_.caret; }
    bool editfocus = false;
    Color BackColor, TextColor, LineColor;

    // Sets the idle and editing colours (the window's opening).
    void setColours(Color back, Color text, Color line);

    // Editing starts: the editing colours, caret to the end, the text saved.
    void gainFocus();
    // Editing ends: a text outside mindate..maxdate goes back to the saved one; idle colours.
    void loseFocus();
    // One key by its date-field code; returns whether it was taken.
    bool key(int code);
    // A press at x: the caret to the nearest place, a second press within 0.5 s empties the text.
    void press(int x);

    // Where Return sends the keyboard focus (the map canvas).
    std::function<void()> focusAway;

    // The caret's x for each index, as last laid out (9999 beyond the text).
    const std::array<int, 11> &insertx() const;

    // The key code of a Qt key event.
    static int codeOf(int qtKey);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The idle text completed with ".0"; the caret table is measured again when next read.
    void relayout();
    void colours(bool editing);

    DateEditState state_;
    double lastclicktime_ = 0.0;
    // Measured when first read after the text changed: the animation writes the date ten times a
    // tick and the field paints once.
    mutable std::array<int, 11> insertx_{};
    mutable bool measured_ = false;
    Color idleBack_, idleText_, idleLine_;
};

} // namespace varn2a
