// Names of the generated atlas and the few words around them, in the three languages: invented
// names in four naming styles by region of the map, the forms of polities, Greek spellings.
#pragma once

#include "rng.h"

#include <set>
#include <string>
#include <string_view>

namespace atlasgen {

inline constexpr int kLangCount = 3; // en, de, el (the order of texts.h kLanguages)

// The Greek spelling of a name written in Latin letters.
std::string toGreek(std::string_view latin);
// A name as written in language lang (0 en, 1 de, 2 el).
std::string inLanguage(const std::string &latin, int lang);

// Roman numeral of 1..39.
std::string roman(int n);

// The forms a polity can take ("Kingdom of X"); form 0 is the bare name.
inline constexpr int kFormCount = 11;
enum class Marker { Plain, TwoLines, Caret };
// The polity's full name in a language (no markers).
std::string polityName(const std::string &base, int form, int lang);
// The polity's place name with its name marker: two lines on the map ("Grand Duchy]of X") or the
// form hidden on the map but listed ("X^(Kingdom)").
std::string polityPlaceName(const std::string &base, int form, Marker marker, int lang);

class NameGen {
public:
    explicit NameGen(Rng &rng) : rng_(rng) {}
    // A new name not given before, in the style of a region (0 west, 1 north, 2 east, 3 south).
    std::string place(int style);
    std::string city(int style);
    std::string given(int style);

private:
    std::string fresh(int style, int kind);
    Rng &rng_;
    std::set<std::string> used_;
};

// Year and tenth of a date code: 14563 -> "1456.3".
std::string dateText(int dateCode);
std::string yearText(int dateCode);

} // namespace atlasgen
