/*
 * Builds every name and date text in the atlas. NameGen::place and NameGen::city both go through
 * fresh, which glues an onset, a middle and an ending from the tables of one naming style and
 * retries until the name is new, using a set shared by both kinds. polityName and polityPlaceName
 * put a form word from kForms around a base name, and inLanguage switches that name to Greek
 * letters for language 2 through toGreek.
 */
#include "names.h"

#include <array>
#include <cctype>
#include <vector>

namespace atlasgen {

namespace {

// The capital spelling is used when the first Latin letter is a capital, so "Th" gives "Θ";
// two-letter sounds such as "ou" keep a lowercase second letter ("Ου").
struct GreekLetter {
    const char *latin;
    const char *lower;
    const char *upper;
};

// Pairs of letters first, so that "th" becomes one letter.
constexpr GreekLetter kGreek[] = {
    {"th", "θ", "Θ"}, {"ph", "φ", "Φ"}, {"ch", "χ", "Χ"}, {"ps", "ψ", "Ψ"}, {"ks", "ξ", "Ξ"},
    {"ou", "ου", "Ου"}, {"a", "α", "Α"},  {"b", "β", "Β"},  {"c", "κ", "Κ"},  {"d", "δ", "Δ"},
    {"e", "ε", "Ε"},  {"f", "φ", "Φ"},  {"g", "γ", "Γ"},  {"h", "χ", "Χ"},  {"i", "ι", "Ι"},
    {"j", "ι", "Ι"},  {"k", "κ", "Κ"},  {"l", "λ", "Λ"},  {"m", "μ", "Μ"},  {"n", "ν", "Ν"},
    {"o", "ο", "Ο"},  {"p", "π", "Π"},  {"q", "κ", "Κ"},  {"r", "ρ", "Ρ"},  {"s", "σ", "Σ"},
    {"t", "τ", "Τ"},  {"u", "ου", "Ου"}, {"v", "β", "Β"},  {"w", "ου", "Ου"}, {"x", "ξ", "Ξ"},
    {"y", "υ", "Υ"},  {"z", "ζ", "Ζ"},
};

// Only unaccented ASCII letters are transliterated; toGreek copies every other byte unchanged,
// including the bytes of letters already in UTF-8.
bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// word stands alone in the caret marker; prefix goes straight before the name in the full name.
struct FormText {
    const char *word;   // "Kingdom"
    const char *prefix; // "Kingdom of "
};

// [form][language]; form 0 is the bare name.
constexpr FormText kForms[kFormCount][kLangCount] = {
    {{"", ""}, {"", ""}, {"", ""}},
    {{"Kingdom", "Kingdom of "}, {"Königreich", "Königreich "}, {"Βασίλειο", "Βασίλειο "}},
    {{"Duchy", "Duchy of "}, {"Herzogtum", "Herzogtum "}, {"Δουκάτο", "Δουκάτο "}},
    {{"County", "County of "}, {"Grafschaft", "Grafschaft "}, {"Κομητεία", "Κομητεία "}},
    {{"Principality", "Principality of "}, {"Fürstentum", "Fürstentum "}, {"Πριγκιπάτο", "Πριγκιπάτο "}},
    {{"Republic", "Republic of "}, {"Republik", "Republik "}, {"Δημοκρατία", "Δημοκρατία "}},
    {{"Empire", "Empire of "}, {"Kaiserreich", "Kaiserreich "}, {"Αυτοκρατορία", "Αυτοκρατορία "}},
    {{"Grand Duchy", "Grand Duchy of "}, {"Großherzogtum", "Großherzogtum "}, {"Μεγάλο Δουκάτο", "Μεγάλο Δουκάτο "}},
    {{"Khanate", "Khanate of "}, {"Khanat", "Khanat "}, {"Χανάτο", "Χανάτο "}},
    {{"Free City", "Free City of "}, {"Freie Stadt", "Freie Stadt "}, {"Ελεύθερη Πόλη", "Ελεύθερη Πόλη "}},
    {{"League", "League of "}, {"Bund", "Bund von "}, {"Ένωση", "Ένωση "}},
};

// Like kPlaceEnds, kCityEnds and kGiven, this has one row for each naming style 0 to 3, and fresh
// indexes it by style without a range check.
const std::vector<std::vector<std::string>> kOnsets = {
    {"Al", "Bel", "Cor", "Dar", "Est", "Fal", "Gal", "Lor", "Mar", "Nav", "Or", "Pal", "Ros", "Sal",
     "Tor", "Val", "Ver", "Cas", "Mon", "Ren"},
    {"Ald", "Bern", "Dal", "Eck", "Frei", "Gund", "Hald", "Kar", "Lind", "Nor", "Ost", "Rav", "Sig",
     "Thal", "Ulm", "Wend", "Alb", "Bran", "Hol", "Stor"},
    {"Bor", "Dobr", "Gor", "Kras", "Lub", "Mir", "Nov", "Pol", "Rad", "Slav", "Tvor", "Vel", "Zar",
     "Vol", "Jar", "Kol", "Lev", "Ostr", "Sev", "Dren"},
    {"Ala", "Kor", "Mel", "Ner", "Pal", "Sar", "Tel", "Xan", "Ath", "Dor", "Kal", "Lyr", "Myr",
     "Phy", "Thes", "Epi", "Leu", "Zak", "Ama", "Ile"},
};
// The two empty entries make "no middle syllable" twice as likely as any other single choice (2 in
// 12).
const std::vector<std::string> kMiddles = {"", "", "a", "e", "i", "o", "an", "er", "in", "ar", "ol", "u"};
const std::vector<std::vector<std::string>> kPlaceEnds = {
    {"ia", "ona", "ance", "era", "ago", "ine", "esa"},
    {"mark", "land", "heim", "berg", "stein", "feld", "au"},
    {"ia", "ava", "ovia", "ina", "esk", "ania", "ek"},
    {"os", "is", "ea", "ia", "ene", "ara", "on"},
};
const std::vector<std::vector<std::string>> kCityEnds = {
    {"ona", "ano", "eux", "ac", "ille", "ento", "ar"},
    {"burg", "dorf", "hausen", "stadt", "bruck", "furt", "hof"},
    {"grad", "ov", "ice", "sk", "in", "ets", "ograd"},
    {"polis", "os", "ion", "ai", "a", "eia", "us"},
};
const std::vector<std::vector<std::string>> kGiven = {
    {"Aldo", "Bruno", "Carlo", "Dario", "Enzo", "Fabio", "Guido", "Leone", "Marco", "Rinaldo",
     "Matilda", "Bianca", "Isabel", "Teodora"},
    {"Albrecht", "Bernhard", "Konrad", "Dietrich", "Egon", "Friedrich", "Gunther", "Heinrich",
     "Otto", "Ludolf", "Adelheid", "Gisela", "Kunigunde", "Mechthild"},
    {"Bogdan", "Dobromir", "Kazimir", "Miroslav", "Radomir", "Stanislav", "Vladan", "Yaroslav",
     "Boris", "Lubomir", "Ludmila", "Milena", "Zorana", "Vesna"},
    {"Alexios", "Demetrios", "Kosmas", "Leandros", "Nikandros", "Theodoros", "Zenon", "Isaakios",
     "Andronikos", "Manuel", "Eudokia", "Irene", "Zoe", "Anna"},
};

std::string lowerFirst(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = char(s[0] - 'A' + 'a');
    return s;
}

} // namespace

// A greedy scan: at each letter the first kGreek entry that matches wins, compared without regard
// to case. Example "Thes": "Th" becomes "Θ", "e" becomes "ε", and the final lowercase "s" becomes
// "ς", giving "Θες".
std::string toGreek(std::string_view latin) {
    std::string out;
    for (std::size_t i = 0; i < latin.size();) {
        const char c = latin[i];
        if (!asciiLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        // The case comes from the first Latin letter only: "TH" and "Th" give "Θ", but "tH" gives
        // "θ".
        const bool upper = c >= 'A' && c <= 'Z';
        bool done = false;
        for (const GreekLetter &g : kGreek) {
            const std::string_view l(g.latin);
            // Entries longer than the remaining text are skipped, so a final "t" is never compared
            // with "th" beyond the end.
            if (latin.size() - i < l.size()) continue;
            bool match = true;
            for (std::size_t k = 0; k < l.size() && match; ++k)
                match = std::tolower(static_cast<unsigned char>(latin[i + k])) == l[k];
            if (!match) continue;
            // A word ends at the end of the text or before any byte that is not an ASCII letter.
            const bool wordEnd = i + l.size() >= latin.size() || !asciiLetter(latin[i + l.size()]);
            if (l == "s" && wordEnd && !upper)
                out += "ς";
            else
                out += upper ? g.upper : g.lower;
            i += l.size();
            done = true;
            break;
        }
        if (!done) {
            out += c;
            ++i;
        }
    }
    return out;
}

// Only language 2 changes the spelling; languages 0 and 1 use the Latin text as it is.
std::string inLanguage(const std::string &latin, int lang) { return lang == 2 ? toGreek(latin) : latin; }

// The tens digit selects X, XX or XXX and the ones digit the rest: 27 gives "XX" + "VII" =
// "XXVII"; 0 gives an empty string.
std::string roman(int n) {
    static const char *tens[] = {"", "X", "XX", "XXX"};
    static const char *ones[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return std::string(tens[(n / 10) % 4]) + ones[n % 10];
}

// form and lang index kForms directly. Form 0 has an empty prefix, so it yields the bare name;
// form 1 in language 1 gives "Königreich " followed by the name.
std::string polityName(const std::string &base, int form, int lang) {
    return std::string(kForms[form][lang].prefix) + inLanguage(base, lang);
}

// For the two-line marker, the space before " of " or " von " becomes ']'. A prefix with neither
// has its trailing space replaced instead: "Grand Duchy of " gives "Grand Duchy]of X", while
// "Königreich " gives "Königreich]X".
std::string polityPlaceName(const std::string &base, int form, Marker marker, int lang) {
    const std::string name = inLanguage(base, lang);
    if (form == 0 || marker == Marker::Plain) return polityName(base, form, lang);
    if (marker == Marker::Caret) return name + "^(" + kForms[form][lang].word + ")";
    std::string prefix = kForms[form][lang].prefix;
    std::size_t at = prefix.find(" of ");
    if (at == std::string::npos) at = prefix.find(" von ");
    if (at == std::string::npos) at = prefix.size() - 1;
    prefix[at] = ']';
    return prefix + name;
}

// kind 0 takes place endings and any other kind takes city endings. used_ is shared by both kinds,
// so a city never repeats a place name. After 40 attempts, two more middles are added to widen the
// range of names. Example: "Val" + "a" + "ia" would meet as vowels "a" and "i", so the "a" is
// dropped, giving "Valia".
std::string NameGen::fresh(int style, int kind) {
    const auto &ends = kind == 0 ? kPlaceEnds[std::size_t(style)] : kCityEnds[std::size_t(style)];
    for (int attempt = 0;; ++attempt) {
        std::string s = rng_.pick(kOnsets[std::size_t(style)]);
        s += rng_.pick(kMiddles);
        if (attempt > 40) s += rng_.pick(kMiddles) + rng_.pick(kMiddles);
        std::string end = rng_.pick(ends);
        // No doubled vowel where the parts meet.
        const auto vowel = [](char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; };
        if (!s.empty() && !end.empty() && vowel(s.back()) && vowel(end[0])) s.pop_back();
        s += lowerFirst(end);
        // The length is counted in bytes; names shorter than four bytes, or already given, start a
        // new attempt.
        if (s.size() < 4 || used_.count(s)) continue;
        used_.insert(s);
        return s;
    }
}

std::string NameGen::place(int style) { return fresh(style, 0); }
std::string NameGen::city(int style) { return fresh(style, 1); }
// Given names are neither checked against nor stored in used_, so they repeat freely.
std::string NameGen::given(int style) { return rng_.pick(kGiven[std::size_t(style)]); }

// The year is code / 10 and the tenth is code % 10: 10000 gives "1000.0".
std::string dateText(int dateCode) {
    return std::to_string(dateCode / 10) + "." + std::to_string(dateCode % 10);
}

// The tenth is dropped, so 14563 gives "1456".
std::string yearText(int dateCode) { return std::to_string(dateCode / 10); }

} // namespace atlasgen
