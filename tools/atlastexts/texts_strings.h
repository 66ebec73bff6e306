// The interface string table behind stringTable(): one row per entry number the program reads,
// with its text in the three languages and where the program shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

struct UiString {
    int number;     // the entry (line) number in varnstr.mit
    const char *en; // the text the program shows, UTF-8
    const char *de;
    const char *el;
    const char *use; // where the program shows it
};

// The rows, ascending by number; a number without a row is written as an empty entry.
const std::vector<UiString> &uiStrings();

// The highest entry number the table writes (its number of lines).
int uiStringCount();

// The text the program holds for entry n of lang once the table is loaded: the row's text (entry
// 1 in English is "to ", as the loader forces), empty for a number without a row.
std::string uiString(std::string_view lang, int n);

} // namespace atlasgen
