// The editing rules of the date field, without the widget: which keys it takes and how they
// change the text and the caret.
#pragma once

#include <string>

namespace varn2a {

// Key codes of the date field: a digit or "." by its character, the others by these codes.
namespace datekey {
inline constexpr int Home = 1, Enter = 3, End = 4, Backspace = 8, Return = 13, Escape = 27,
                     Left = 28, Right = 29, Up = 30, Down = 31, Delete = 127, Other = 0;
} // namespace datekey

struct DateEditState {
    std::string text;
    int caret = 0;        // characters left of the caret
    std::string saved;    // the text when the field last got the focus
};

enum class DateKeyResult { Refused, Taken, Jump };

// One key: digits and "." are inserted under the field's length and point rules; End, Backspace,
// Escape, Left, Right and Forward Delete edit; Return and Enter ask for the jump; any other key is
// taken without a change. After a taken key the caret is brought into the text.
DateKeyResult dateKey(DateEditState &s, int code);

} // namespace varn2a
