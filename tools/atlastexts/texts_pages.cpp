// The narration chapters t150.htm ... t176.htm, written from the facts of the generated history.
//
// Every year of a chapter gets a link "cx:" + year x 10 at the head of its paragraph: the link
// sets the map to the year, and the layout also makes it the anchor that the narration scrolls to
// when the date reaches the year. Each event sentence may be followed by a command link to its
// date (with the view region of its place and, for EU events, the membership colours).
//
// The viewer keeps at most 100 anchors and 200 link pieces per page (a link broken over n lines
// takes n pieces). Every command link is an anchor, so the year links come first and the other
// links are written only while the budget lasts; a one-word link text never takes more than two
// pieces, a text of w words at most w + 1.

#include "tools/atlastexts/texts_pages.h"
#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_lang.h"

#include <algorithm>
#include <cstdint>

namespace atlasgen {

namespace {

constexpr int kMaxAnchors = 100;
constexpr int kMaxLinkPieces = 200;
// The viewer lays a page out into a picture 16300 pixels high. At the narration window's width
// and text size (16 points) a line holds about 38 characters, a line break moves 24 pixels down
// and a paragraph break 50. A chapter whose events would run longer tells only the first ones of
// its busiest years.
constexpr int kCharsPerLine = 38;
constexpr int kLinePixels = 24;
constexpr int kParagraphPixels = 50;
constexpr int kMaxPagePixels = 15500;
constexpr int kFirstPage = 150;
constexpr int kLastPage = 176;

// A name as the page shows it: the map-name markers of the data resolved ("]" a blank, the text
// cut before a "^" after the first byte, a leading "^" or ":" and every "$" removed), then made
// safe as page text.
std::string cleanName(std::string_view name) {
    std::string s(name);
    for (char &c : s)
        if (c == ']') c = ' ';
    const std::size_t caret = s.find('^', 1);
    if (caret != std::string::npos) s.erase(caret);
    if (!s.empty() && s[0] == '^') s.erase(0, 1);
    s.erase(std::remove(s.begin(), s.end(), '$'), s.end());
    if (!s.empty() && s[0] == ':') s.erase(0, 1);
    std::string_view t = s;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t.empty() ? std::string("\xE2\x80\xA6") : pageText(t); // … for a name left empty
}

// The sentence templates of one kind of event: by whether a target and a place are given.
struct KindText {
    const char *kind;
    Tri plain, withTarget, withPlace, withBoth;
};

const KindText kKinds[] = {
    {"conquest",
     {"{A} wins new land by conquest.", "{A} gewinnt Land durch Eroberung.",
      "Το κράτος «{A}» κερδίζει εδάφη με κατάκτηση."},
     {"{A} conquers {T}.", "{A} erobert {T}.", "Το κράτος «{A}» κατακτά το κράτος «{T}»."},
     {"{A} conquers {P}.", "{A} erobert {P}.", "Το κράτος «{A}» κατακτά την περιοχή «{P}»."},
     {"{A} takes {P} from {T}.", "{A} erobert das Gebiet {P} von {T}.",
      "Το κράτος «{A}» αποσπά την περιοχή «{P}» από το κράτος «{T}»."}},
    {"split",
     {"{A} splits apart.", "{A} zerfällt.", "Το κράτος «{A}» διασπάται."},
     {"{A} breaks away from {T}.", "{A} löst sich von {T}.",
      "Το κράτος «{A}» αποσχίζεται από το κράτος «{T}»."},
     {"{A} breaks away around {P}.", "{A} spaltet sich im Gebiet {P} ab.",
      "Το κράτος «{A}» αποσχίζεται στην περιοχή «{P}»."},
     {"{A} breaks away from {T} around {P}.", "{A} löst sich im Gebiet {P} von {T}.",
      "Το κράτος «{A}» αποσχίζεται από το κράτος «{T}» στην περιοχή «{P}»."}},
    {"union",
     {"{A} is formed by a union.", "{A} entsteht durch eine Vereinigung.",
      "Το κράτος «{A}» σχηματίζεται από ένωση."},
     {"{A} and {T} unite.", "{A} und {T} vereinigen sich.", "Τα κράτη «{A}» και «{T}» ενώνονται."},
     {"{A} is formed by a union around {P}.", "{A} entsteht durch eine Vereinigung im Gebiet {P}.",
      "Το κράτος «{A}» σχηματίζεται από ένωση στην περιοχή «{P}»."},
     {"{A} and {T} unite around {P}.", "{A} und {T} vereinigen sich im Gebiet {P}.",
      "Τα κράτη «{A}» και «{T}» ενώνονται στην περιοχή «{P}»."}},
    {"newstate",
     {"A new state arises: {A}.", "Ein neuer Staat entsteht: {A}.",
      "Εμφανίζεται ένα νέο κράτος: «{A}»."},
     {"A new state arises on lands of {T}: {A}.", "Ein neuer Staat entsteht auf Land von {T}: {A}.",
      "Σε εδάφη του κράτους «{T}» εμφανίζεται ένα νέο κράτος: «{A}»."},
     {"A new state arises in {P}: {A}.", "Im Gebiet {P} entsteht ein neuer Staat: {A}.",
      "Στην περιοχή «{P}» εμφανίζεται ένα νέο κράτος: «{A}»."},
     {"A new state arises in {P} on lands of {T}: {A}.",
      "Im Gebiet {P} entsteht auf Land von {T} ein neuer Staat: {A}.",
      "Στην περιοχή «{P}», σε εδάφη του κράτους «{T}», εμφανίζεται ένα νέο κράτος: «{A}»."}},
    {"eujoin",
     {"{A} joins the EU.", "{A} tritt der EU bei.", "Το κράτος «{A}» γίνεται μέλος της ΕΕ."},
     {"{A} joins the EU.", "{A} tritt der EU bei.", "Το κράτος «{A}» γίνεται μέλος της ΕΕ."},
     {"{A} joins the EU.", "{A} tritt der EU bei.", "Το κράτος «{A}» γίνεται μέλος της ΕΕ."},
     {"{A} joins the EU.", "{A} tritt der EU bei.", "Το κράτος «{A}» γίνεται μέλος της ΕΕ."}},
    {"euleave",
     {"{A} leaves the EU.", "{A} tritt aus der EU aus.", "Το κράτος «{A}» αποχωρεί από την ΕΕ."},
     {"{A} leaves the EU.", "{A} tritt aus der EU aus.", "Το κράτος «{A}» αποχωρεί από την ΕΕ."},
     {"{A} leaves the EU.", "{A} tritt aus der EU aus.", "Το κράτος «{A}» αποχωρεί από την ΕΕ."},
     {"{A} leaves the EU.", "{A} tritt aus der EU aus.", "Το κράτος «{A}» αποχωρεί από την ΕΕ."}},
    {"city",
     {"The city of {A} is founded.", "Die Stadt {A} wird gegründet.", "Ιδρύεται η πόλη «{A}»."},
     {"The city of {A} is founded.", "Die Stadt {A} wird gegründet.", "Ιδρύεται η πόλη «{A}»."},
     {"The city of {A} is founded in {P}.", "Im Gebiet {P} wird die Stadt {A} gegründet.",
      "Στην περιοχή «{P}» ιδρύεται η πόλη «{A}»."},
     {"The city of {A} is founded in {P}.", "Im Gebiet {P} wird die Stadt {A} gegründet.",
      "Στην περιοχή «{P}» ιδρύεται η πόλη «{A}»."}},
    {"end",
     {"{A} ceases to exist.", "{A} hört auf zu bestehen.", "Το κράτος «{A}» παύει να υπάρχει."},
     {"{A} ceases to exist; its lands pass to {T}.",
      "{A} hört auf zu bestehen; das Land fällt an {T}.",
      "Το κράτος «{A}» παύει να υπάρχει· τα εδάφη του περνούν στο κράτος «{T}»."},
     {"{A} ceases to exist.", "{A} hört auf zu bestehen.", "Το κράτος «{A}» παύει να υπάρχει."},
     {"{A} ceases to exist; {P} passes to {T}.",
      "{A} hört auf zu bestehen; das Gebiet {P} fällt an {T}.",
      "Το κράτος «{A}» παύει να υπάρχει· η περιοχή «{P}» περνά στο κράτος «{T}»."}},
};

// Any other kind: a change of borders.
const KindText kOtherKind = {
    "",
    {"{A}: a change of borders.", "{A}: eine Änderung der Grenzen.", "«{A}»: αλλαγή συνόρων."},
    {"{A} and {T}: a change of borders.", "{A} und {T}: eine Änderung der Grenzen.",
     "«{A}» και «{T}»: αλλαγή συνόρων."},
    {"{A}: a change of borders in {P}.", "{A}: eine Änderung der Grenzen im Gebiet {P}.",
     "«{A}»: αλλαγή συνόρων στην περιοχή «{P}»."},
    {"{A} and {T}: a change of borders in {P}.",
     "{A} und {T}: eine Änderung der Grenzen im Gebiet {P}.",
     "«{A}» και «{T}»: αλλαγή συνόρων στην περιοχή «{P}»."}};

// A second wording of a conquest with target and place, so that long lists of conquests vary.
const Tri kConquestVariant{"{P} falls to {A}, taken from {T}.", "{P} fällt von {T} an {A}.",
                           "Η περιοχή «{P}» περνά από το κράτος «{T}» στο κράτος «{A}»."};

const Tri kQuiet[] = {
    {"No great changes.", "Keine großen Veränderungen.", "Καμία μεγάλη αλλαγή."},
    {"The borders hold.", "Die Grenzen bleiben unverändert.", "Τα σύνορα μένουν αμετάβλητα."},
};

// Years without events whose map changes all the same.
const Tri kMapChanges{"The map changes.", "Die Karte ändert sich.", "Ο χάρτης αλλάζει."};

const Tri kOneMore{"One more change of borders.", "Eine weitere Grenzänderung.",
                   "Ακόμη μία αλλαγή συνόρων."};
const Tri kMore{"{N} more changes of borders.", "{N} weitere Grenzänderungen.",
                "Ακόμη {N} αλλαγές συνόρων."};
const Tri kDefaultTitle{"The years {F} to {L}", "Die Jahre {F} bis {L}", "Τα έτη {F} έως {L}"};
const Tri kChapterIntro{
    "This chapter tells the years {F} to {L}. A click on a year sets the map to that year; {M} "
    "shows the place of an event.",
    "Dieses Kapitel erzählt die Jahre {F} bis {L}. Ein Klick auf ein Jahr stellt die Karte auf "
    "dieses Jahr; {M} zeigt den Ort eines Ereignisses.",
    "Αυτό το κεφάλαιο αφηγείται τα έτη {F} έως {L}. Ένα κλικ σε ένα έτος ρυθμίζει τον χάρτη σε "
    "εκείνο το έτος· το {M} δείχνει τον τόπο ενός γεγονότος."};
const Tri kBackToPolitical{"Back to the political colours:", "Zurück zu den politischen Farben:",
                           "Επιστροφή στα πολιτικά χρώματα:"};
const Tri kPrevious{"Previous chapter", "Voriges Kapitel", "Προηγούμενο κεφάλαιο"};
const Tri kNext{"Next chapter", "Nächstes Kapitel", "Επόμενο κεφάλαιο"};

// The text with each "{X}" replaced by the value of key X.
std::string fill(std::string_view text,
                 std::initializer_list<std::pair<char, std::string>> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string *value = nullptr;
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}')
            for (const auto &[key, v] : values)
                if (key == text[i + 1]) value = &v;
        if (value) {
            out += *value;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

int wordCount(std::string_view text) {
    int n = 0;
    bool inWord = false;
    for (char c : text) {
        if (c == ' ')
            inWord = false;
        else if (!inWord)
            inWord = true, ++n;
    }
    return n;
}

// What a page spends on its links: anchors (every command link is one) and link pieces.
struct LinkCost {
    int anchors, pieces;
};

LinkCost costOf(std::string_view text, bool command) {
    return {command ? 1 : 0, wordCount(text) + 1};
}

struct LinkBudget {
    LinkCost spent{0, 0};
    LinkCost held{0, 0}; // kept for a link promised further down the page

    bool fits(LinkCost c) const {
        return spent.anchors + held.anchors + c.anchors <= kMaxAnchors &&
               spent.pieces + held.pieces + c.pieces <= kMaxLinkPieces;
    }
    bool take(LinkCost c) {
        if (!fits(c)) return false;
        spent.anchors += c.anchors;
        spent.pieces += c.pieces;
        return true;
    }
    // Takes c when there is room for it and for `later` too, and holds `later` back.
    bool takeHolding(LinkCost c, LinkCost later) {
        if (!fits({c.anchors + later.anchors, c.pieces + later.pieces})) return false;
        take(c);
        return hold(later);
    }
    // How many links of cost c there is still room for.
    int room(LinkCost c) const {
        const int anchors = c.anchors > 0 ? (kMaxAnchors - spent.anchors - held.anchors) / c.anchors
                                          : kMaxAnchors;
        const int pieces =
            c.pieces > 0 ? (kMaxLinkPieces - spent.pieces - held.pieces) / c.pieces : kMaxLinkPieces;
        return std::max(0, std::min(anchors, pieces));
    }
    // Holds c back for a link further down the page, when there is room for it.
    bool hold(LinkCost c) {
        if (!fits(c)) return false;
        held.anchors += c.anchors;
        held.pieces += c.pieces;
        return true;
    }
    // Spends what was held back for `later`.
    void spendHeld(LinkCost later) {
        held.anchors -= later.anchors;
        held.pieces -= later.pieces;
        take(later);
    }
};

// An event that links to the membership map rather than the political one.
bool isMembership(const ChapterEvent &e) { return e.kind == "eujoin" || e.kind == "euleave"; }

std::string eventSentence(int li, const ChapterEvent &e) {
    if (!e.sentence.empty()) return pageText(e.sentence);
    const KindText *kt = &kOtherKind;
    for (const KindText &k : kKinds)
        if (e.kind == k.kind) kt = &k;
    const bool hasTarget = !e.target.empty(), hasPlace = !e.placeName.empty();
    const Tri &t = hasTarget ? (hasPlace ? kt->withBoth : kt->withTarget)
                             : (hasPlace ? kt->withPlace : kt->plain);
    const bool variant = kt != &kOtherKind && e.kind == "conquest" && hasTarget && hasPlace &&
                         (e.dateCode + static_cast<int>(e.actor.size())) % 2 == 1;
    return fill(
        variant ? kConquestVariant.in(li) : t.in(li),
        {{'A', cleanName(e.actor)}, {'T', cleanName(e.target)}, {'P', cleanName(e.placeName)}});
}

int utf8Chars(std::string_view s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Pixels a paragraph of so many characters takes, its break included.
int paragraphPixels(int chars) {
    return kParagraphPixels + (std::max(chars - 1, 0) / kCharsPerLine) * kLinePixels;
}

std::string yearLink(int year) {
    return pageLink("cx:" + std::to_string(year * 10), std::to_string(year));
}

} // namespace

int regionForEvent(const std::vector<RegionBox> &regions, const ChapterEvent &e) {
    const int ex1 = std::min(e.x1, e.x2), ex2 = std::max(e.x1, e.x2);
    const int ey1 = std::min(e.y1, e.y2), ey2 = std::max(e.y1, e.y2);
    if (ex1 == 0 && ex2 == 0 && ey1 == 0 && ey2 == 0) return 0;
    const std::int64_t mx = (std::int64_t(ex1) + ex2) / 2, my = (std::int64_t(ey1) + ey2) / 2;
    int whole = 0, middle = 0;
    std::int64_t wholeArea = 0, middleArea = 0;
    for (std::size_t k = 1; k < regions.size(); ++k) {
        const RegionBox &r = regions[k];
        const int rx1 = std::min(r.x1, r.x2), rx2 = std::max(r.x1, r.x2);
        const int ry1 = std::min(r.y1, r.y2), ry2 = std::max(r.y1, r.y2);
        const std::int64_t area = std::int64_t(rx2 - rx1) * (ry2 - ry1);
        if (area <= 0) continue;
        if (rx1 <= ex1 && ex2 <= rx2 && ry1 <= ey1 && ey2 <= ry2) {
            if (whole == 0 || area < wholeArea) whole = static_cast<int>(k), wholeArea = area;
        } else if (rx1 <= mx && mx <= rx2 && ry1 <= my && my <= ry2) {
            if (middle == 0 || area < middleArea) middle = static_cast<int>(k), middleArea = area;
        }
    }
    return whole != 0 ? whole : middle;
}

std::string chapterPage(std::string_view lang, const Chapter &chapter,
                        const std::vector<RegionBox> &regions) {
    const int li = languageIndex(lang);
    const int first = chapter.firstYear, last = chapter.lastYear;
    if (first > last || first < 1000 || last > 9999)
        throw varn2a::AtlasFailure("chapter " + std::to_string(chapter.number) + ": years " +
                                   std::to_string(first) + " to " + std::to_string(last));
    if (last - first + 1 > kMaxAnchors)
        throw varn2a::AtlasFailure("chapter " + std::to_string(chapter.number) + ": more than " +
                                   std::to_string(kMaxAnchors) + " years");
    const std::string F = std::to_string(first), L = std::to_string(last);

    // Events of the chapter's years, in date order, by year.
    std::vector<std::vector<const ChapterEvent *>> byYear(
        static_cast<std::size_t>(last - first + 1));
    for (const ChapterEvent &e : chapter.events)
        if (e.dateCode / 10 >= first && e.dateCode / 10 <= last)
            byYear[static_cast<std::size_t>(e.dateCode / 10 - first)].push_back(&e);
    for (auto &events : byYear)
        std::stable_sort(
            events.begin(), events.end(),
            [](const ChapterEvent *a, const ChapterEvent *b) { return a->dateCode < b->dateCode; });

    // At most `told` events of a year are told, the rest summed up in one sentence: the largest
    // number that keeps the page within the layout picture.
    const std::string mapWord = kMapLinkWord.in(li), membersWord = kMembersLinkWord.in(li);
    std::vector<std::vector<std::string>> sentences(byYear.size());
    std::size_t told = 0;
    for (std::size_t i = 0; i < byYear.size(); ++i) {
        for (const ChapterEvent *e : byYear[i]) sentences[i].push_back(eventSentence(li, *e));
        told = std::max(told, byYear[i].size());
    }
    // Years without events run together in one paragraph, parted where the map starts or stops
    // changing: those it changes in are not told as quiet.
    std::vector<char> mapChanges(byYear.size(), 0);
    for (const int y : chapter.mapYears)
        if (y >= first && y <= last) mapChanges[static_cast<std::size_t>(y - first)] = 1;
    auto sameRun = [&](std::size_t i, std::size_t j) {
        return byYear[i].empty() && byYear[j].empty() && mapChanges[i] == mapChanges[j];
    };
    auto pageHeight = [&](std::size_t cap) {
        int height = 12 * kLinePixels + paragraphPixels(utf8Chars(chapter.intro)); // title, introduction, closing links
        int quietYears = 0;
        for (std::size_t i = 0; i < byYear.size(); ++i) {
            if (byYear[i].empty()) {
                ++quietYears;
                if (i + 1 < byYear.size() && sameRun(i, i + 1)) continue;
                height += paragraphPixels(6 * quietYears + 30);
                quietYears = 0;
                continue;
            }
            int chars = 5;
            for (std::size_t k = 0; k < sentences[i].size() && k < cap; ++k)
                chars += utf8Chars(sentences[i][k]) + utf8Chars(membersWord) + 2;
            if (sentences[i].size() > cap) chars += utf8Chars(kMore.in(li)) + 4;
            height += paragraphPixels(chars);
        }
        return height;
    };
    while (told > 1 && pageHeight(told) > kMaxPagePixels) --told;

    LinkBudget budget;
    for (int y = first; y <= last; ++y) budget.take(costOf(std::to_string(y), true));
    // The links to the chapters before and after come before the map links of a busy chapter:
    // without them a reader could not leave the page but through the date.
    auto isPage = [](int n) { return n >= kFirstPage && n <= kLastPage; };
    const bool previous = isPage(chapter.number - 1) && budget.hold(costOf(kPrevious.in(li), false));
    const bool next = isPage(chapter.number + 1) && budget.hold(costOf(kNext.in(li), false));

    const std::string title = chapter.title.empty()
                                  ? fill(kDefaultTitle.in(li), {{'F', F}, {'L', L}})
                                  : pageText(chapter.title);
    std::string s = "<html>\n<body><br>\n<big><big><b>" + title + "</b></big></big>";
    if (!chapter.title.empty()) s += "\n<br><b>" + F + "\xE2\x80\x93" + L + "</b>"; // first–last
    s += "\n<p><i>" + fill(kChapterIntro.in(li), {{'F', F}, {'L', L}, {'M', mapWord}}) + "</i>\n";
    if (!chapter.intro.empty()) s += "<p>" + pageText(chapter.intro) + "\n";

    // Short pieces are appended one by one ((s += ' ') += x): GCC 12 at -O3 gives a false
    // -Wrestrict warning for " " + std::string.
    int lastEuDate = 0; // the date of the last membership link, 0 when there is none
    int quietCount = 0;

    // When the room left holds fewer map links than there are events told, the links go to
    // events spread evenly over the chapter, so that its later years keep some too. A chapter
    // with membership links, which hold room of their own, spends its room in order.
    std::size_t toldEvents = 0;
    bool membership = false;
    for (const auto &events : byYear) {
        toldEvents += std::min(events.size(), told);
        for (std::size_t k = 0; k < events.size() && k < told; ++k)
            membership |= isMembership(*events[k]);
    }
    const std::size_t mapRoom = static_cast<std::size_t>(budget.room(costOf(mapWord, true)));
    const bool spread = !membership && mapRoom < toldEvents;
    std::size_t eventIndex = 0; // of the events told so far
    auto linkedInSpread = [&](std::size_t j) { // whether the j-th event told gets a link
        return (j + 1) * mapRoom / toldEvents > j * mapRoom / toldEvents;
    };
    for (int y = first; y <= last;) {
        const std::size_t i = static_cast<std::size_t>(y - first);
        if (!byYear[i].empty()) {
            s += "<p><b>" + yearLink(y) + "</b>";
            for (std::size_t k = 0; k < byYear[i].size() && k < told; ++k) {
                const ChapterEvent &e = *byYear[i][k];
                (s += ' ') += sentences[i][k];
                if (spread && !linkedInSpread(eventIndex++)) continue;
                const bool eu = isMembership(e);
                const std::string &word = eu ? membersWord : mapWord;
                // The first membership link holds back room for the link back to the political
                // colours at the end of the page.
                const bool placed =
                    eu && lastEuDate == 0
                        ? budget.takeHolding(costOf(word, true), costOf(mapWord, true))
                        : budget.take(costOf(word, true));
                if (!placed) continue;
                std::string target = "cx:" + std::to_string(e.dateCode);
                if (const int vr = regionForEvent(regions, e); vr > 0)
                    target += "&vr=" + std::to_string(vr);
                if (eu) {
                    target += "&cs=5";
                    lastEuDate = e.dateCode;
                }
                (s += ' ') += pageLink(target, word);
            }
            if (const std::size_t more = byYear[i].size() - std::min(byYear[i].size(), told);
                more > 0)
                (s += ' ') += more == 1 ? std::string(kOneMore.in(li))
                                        : fill(kMore.in(li), {{'N', std::to_string(more)}});
            s += "\n";
            ++y;
        } else {
            // A run of years without events: their links in one paragraph.
            s += "<p><b>";
            const int runStart = y;
            const bool changes = mapChanges[i] != 0;
            for (; y <= last && sameRun(i, static_cast<std::size_t>(y - first)); ++y)
                (s += y == runStart ? "" : " ") += yearLink(y);
            s += "</b> " + std::string(changes ? kMapChanges.in(li) : kQuiet[quietCount++ % 2].in(li)) + "\n";
        }
    }
    if (lastEuDate != 0) {
        budget.spendHeld(costOf(mapWord, true));
        s += "<p>" + std::string(kBackToPolitical.in(li)) + " " +
             pageLink("cx:" + std::to_string(lastEuDate) + "&cs=0", mapWord) + "\n";
    }
    // Links to the chapters before and after, in the room held for them.
    std::string nav;
    if (previous) {
        budget.spendHeld(costOf(kPrevious.in(li), false));
        nav += pageLink("t" + std::to_string(chapter.number - 1) + ".htm", kPrevious.in(li));
    }
    if (next) {
        budget.spendHeld(costOf(kNext.in(li), false));
        (nav += nav.empty() ? "" : " ") +=
            pageLink("t" + std::to_string(chapter.number + 1) + ".htm", kNext.in(li));
    }
    if (!nav.empty()) s += "<p><hr>" + nav + "\n";
    s += "</body>\n</html>\n";
    return withCrlf(s);
}

std::string chapterPage(std::string_view lang, const Chapter &chapter) {
    return chapterPage(lang, chapter, {});
}

} // namespace atlasgen
