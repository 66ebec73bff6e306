/*
 * Applies one key of the date field to its text and caret, and tells whether the key was refused,
 * taken or asks for a jump. The widget only forwards key codes and redraws.
 */
#include "dateedit.h"

#include <algorithm>

namespace varn2a {

DateKeyResult dateKey(DateEditState &s, int code) {
    const bool hasPoint = s.text.find('.') != std::string::npos;
    // A second point is refused outright, before the length check.
    if (code == '.' && hasPoint) return DateKeyResult::Refused;
    if ((code >= '0' && code <= '9') || code == '.') {
        if (s.text.size() >= 7) return DateKeyResult::Refused;
        const std::size_t dot = s.text.find('.');
        // d counts the characters up to and including the point, or is 0 when there is none.
        // Digits go after the point only while nothing follows it: "1805." with the caret at 5
        // becomes "1805.3" when 3 is typed, and the next digit is refused.
        const int d = dot == std::string::npos ? 0 : static_cast<int>(dot) + 1;
        const std::size_t headLen = d == 0 ? s.text.size() : static_cast<std::size_t>(d);
        const bool tailEmpty = d == 0 || static_cast<std::size_t>(d) == s.text.size();
        const int at = std::clamp(s.caret, 0, static_cast<int>(s.text.size()));
        if ((d == 0 || s.caret < d) && headLen <= 4) {
            s.text.insert(static_cast<std::size_t>(at), 1, static_cast<char>(code));
        } else if (!tailEmpty) {
            return DateKeyResult::Refused;
        } else {
            s.text.push_back(static_cast<char>(code));
        }
        ++s.caret;
    } else {
        switch (code) {
        case datekey::Return:
        case datekey::Enter:
            return DateKeyResult::Jump;
        case datekey::End:
            s.caret = static_cast<int>(s.text.size());
            break;
        case datekey::Backspace:
            if (s.caret > 0 && s.caret <= static_cast<int>(s.text.size())) {
                s.text.erase(static_cast<std::size_t>(s.caret - 1), 1);
                --s.caret;
            } else if (s.caret > static_cast<int>(s.text.size()) && !s.text.empty()) {
                // A caret left beyond a text that a date change shortened: it stands at the end.
                s.text.pop_back();
                s.caret = static_cast<int>(s.text.size());
            }
            break;
        case datekey::Escape:
            s.text = s.saved;
            s.caret = static_cast<int>(s.text.size());
            break;
        case datekey::Left:
            --s.caret;
            break;
        case datekey::Right:
            ++s.caret;
            break;
        case datekey::Delete:
            s.text.clear();
            break;
        default:
            break;
        }
    }
    // Left and Right move the caret without bounds, and Escape or Delete change the text, so the
    // caret is clamped here. Refused and Jump results return before reaching this line.
    s.caret = std::clamp(s.caret, 0, static_cast<int>(s.text.size()));
    return DateKeyResult::Taken;
}

} // namespace varn2a
