// The main window's rules without the window: control placement, the time control's zones and
// speed table, the date field's keys, the typed date's value and target.
#include "tests/support.h"

#include "mainwindow/dateedit.h"
#include "mainwindow/layout.h"
#include "mainwindow/timeplayer.h"

using namespace varn2a;

namespace {

TEST(WindowLayout, RightGroupMovesAndMapShrinksAtTheMinimumSize) {
    constexpr unsigned T = LockTop, R = LockRight, L = LockLeft, B = LockBottom;
    struct Row {
        DesignRect design;
        QRect at450x200;
    };
    const Row rows[] = {
        {{782, 19, 16, 13, T | R}, {232, 19, 16, 13}},       // HelpB
        {{807, 30, 16, 12, T | R}, {257, 30, 16, 12}},       // DlgB
        {{835, 14, 68, 25, T | R}, {285, 14, 68, 25}},       // ZoomCtl after the opening
        {{946, 0, 54, 54, T | R}, {396, 0, 54, 54}},         // rollerCanvas
        {{120, 14, 101, 25, L | T}, {120, 14, 101, 25}},     // TimeCtl
        {{20, 54, 959, 515, L | T | R | B}, {20, 54, 409, 115}}, // MapCanvas
        {{15, 571, 969, 24, L | R | B}, {15, 171, 419, 24}}, // Head
        {{0, 0, 998, 54, L | T | R}, {0, 0, 448, 54}},       // CtlCanvas
        {{998, 3, 3, 594, T | R | B}, {448, 3, 3, 194}},     // rightedge
        {{0, 597, 1000, 3, L | R | B}, {0, 197, 450, 3}},    // lowedge
        {{21, 14, 60, 22, 0}, {21, 14, 60, 22}},             // NewEditDate
        {{256, 578, 0, 14, L | R | B}, {256, 178, 0, 14}},   // StaticText1, never below 0 wide
    };
    for (const Row &r : rows) {
        EXPECT_EQ(placeIn(r.design, QSize(450, 200)), r.at450x200) << r.design.left;
        EXPECT_EQ(placeIn(r.design, kDesignSize),
                  QRect(r.design.left, r.design.top, r.design.width, r.design.height));
    }
}

TEST(TimeControlZones, ByPressAndState) {
    using C = TimeCommand;
    struct Row {
        int x;
        C stopped, forward, backward;
    };
    const Row rows[] = {
        {0, C::ToStart, C::ToStart, C::ToStart},    {6, C::ToStart, C::ToStart, C::ToStart},
        {7, C::Backward, C::Backward, C::Speed},    {13, C::Backward, C::Backward, C::Speed},
        {14, C::Backward, C::Speed, C::Speed},      {45, C::Backward, C::Speed, C::Speed},
        {46, C::Stop, C::Stop, C::Stop},            {50, C::Stop, C::Stop, C::Stop},
        {54, C::Stop, C::Stop, C::Stop},            {55, C::Forward, C::Speed, C::Speed},
        {87, C::Forward, C::Speed, C::Speed},       {88, C::Forward, C::Speed, C::Forward},
        {94, C::Forward, C::Speed, C::Forward},     {95, C::ToEnd, C::ToEnd, C::ToEnd},
        {100, C::ToEnd, C::ToEnd, C::ToEnd},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(timeCommandAt(r.x, false, true), r.stopped);
        EXPECT_EQ(timeCommandAt(r.x, false, false), r.stopped);
        EXPECT_EQ(timeCommandAt(r.x, true, true), r.forward);
        EXPECT_EQ(timeCommandAt(r.x, true, false), r.backward);
    }
}

TEST(TimeControlSpeeds, Table) {
    const SpeedRow want[8] = {{3000, 1}, {1000, 1}, {400, 1}, {150, 1},
                              {60, 1},   {15, 1},   {15, 10}, {1, 10}};
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(speedRow(s).periodMs, want[s - 1].periodMs) << s;
        EXPECT_EQ(speedRow(s).steps, want[s - 1].steps) << s;
    }
}

TEST(DateValue, NumberAtTheStart) {
    struct Row {
        const char *text;
        double value;
    };
    const Row rows[] = {{"", 0.0},          {"1830.9", 1830.9}, {"1830", 1830.0}, {"1830.", 1830.0},
                        {".5", 0.5},        {"12.34", 12.34},   {"2050", 2050.0}, {"1830.9x", 1830.9},
                        {"18.30.9", 18.3}};
    for (const Row &r : rows) EXPECT_DOUBLE_EQ(dateValue(r.text), r.value) << r.text;
}

class Target : public varntest::AtlasTest {};

TEST_F(Target, ClampedIntoTheRangeAndRoundedToATenth) {
    mindate = 1000.0;
    maxdate = 2003.0;
    struct Row {
        double typed, target;
    };
    for (const Row r : {Row{0.0, 1000.0}, Row{2050.0, 2003.0}, Row{1830.94, 1830.9},
                        Row{1830.96, 1831.0}, Row{1500.25, 1500.3}, Row{2003.04, 2003.0}}) {
        EXPECT_EQ(safeTarget(r.typed), r.target) << r.typed;
        EXPECT_EQ(safeTarget(r.typed) * 10.0, std::round(r.target * 10.0)) << r.typed;
    }
}

// One key of the date field on a text with the caret at a place.
struct KeyRow {
    const char *text;
    int caret;
    int code;
    DateKeyResult result;
    const char *after;
    int caretAfter;
};

TEST(DateFieldKeys, Table) {
    using R = DateKeyResult;
    const KeyRow rows[] = {
        // Digits and the point.
        {"1830.9", 2, '.', R::Refused, "1830.9", 2},  // a second point
        {"1830.9", 2, '5', R::Refused, "1830.9", 2},  // a full date refuses digits anywhere
        {"1830.9", 6, '5', R::Refused, "1830.9", 6},
        {"1234567", 3, '1', R::Refused, "1234567", 3}, // seven characters
        {"183", 1, '5', R::Taken, "1583", 2},         // inserted at the caret
        {"1830", 2, '.', R::Taken, "18.30", 3},       // a point between the year's digits
        {"1830.", 2, '7', R::Taken, "1830.7", 3},     // caret in the year: appended after the point
        {"1830", 4, '5', R::Taken, "18305", 5},       // a head of four still inserts
        {"18305", 0, '9', R::Taken, "183059", 1},     // from five on, to the end; the caret moves one
        {"18.30", 1, '9', R::Taken, "198.30", 2},     // caret left of the point, head short
        {"18.30", 4, '9', R::Refused, "18.30", 4},    // caret right of the point with a tail
        {"", 0, '1', R::Taken, "1", 1},
        // Editing keys.
        {"1830.9", 6, datekey::Backspace, R::Taken, "1830.", 5},
        {"1830.9", 0, datekey::Backspace, R::Taken, "1830.9", 0},
        {"1830.9", 0, datekey::Left, R::Taken, "1830.9", 0},
        {"1830.9", 6, datekey::Right, R::Taken, "1830.9", 6},
        {"1830.9", 3, datekey::Left, R::Taken, "1830.9", 2},
        {"1830.9", 3, datekey::Right, R::Taken, "1830.9", 4},
        {"1830.9", 1, datekey::End, R::Taken, "1830.9", 6},
        {"1830.9", 3, datekey::Delete, R::Taken, "", 0},
        {"1830.9", 3, datekey::Up, R::Taken, "1830.9", 3},
        {"1830.9", 3, datekey::Home, R::Taken, "1830.9", 3},
        {"1830.9", 3, datekey::Other, R::Taken, "1830.9", 3},
        {"1830.9", 9, datekey::Other, R::Taken, "1830.9", 6}, // the caret brought into the text
        {"1830.9", 3, datekey::Return, R::Jump, "1830.9", 3},
        {"1830.9", 3, datekey::Enter, R::Jump, "1830.9", 3},
    };
    for (const KeyRow &r : rows) {
        SCOPED_TRACE(std::string(r.text) + " caret " + std::to_string(r.caret) + " code " +
                     std::to_string(r.code));
        DateEditState s{r.text, r.caret, "1500.0"};
        EXPECT_EQ(dateKey(s, r.code), r.result);
        EXPECT_EQ(s.text, r.after);
        EXPECT_EQ(s.caret, r.caretAfter);
    }
}

TEST(DateFieldKeys, EscapeBringsBackTheSavedText) {
    DateEditState s{"17", 1, "1830.9"};
    EXPECT_EQ(dateKey(s, datekey::Escape), DateKeyResult::Taken);
    EXPECT_EQ(s.text, "1830.9");
    EXPECT_EQ(s.caret, 6);
}

} // namespace
