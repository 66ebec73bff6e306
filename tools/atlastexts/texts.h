// The words and pictures of the generated atlas: the interface string tables in the three
// languages, the help page, the narration chapters written from the generated history, the splash
// pictures, the pictures the pages show and the compass-rose pictures.
#pragma once

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

// Languages of the atlas, in the order of their folders.
inline constexpr const char *kLanguages[] = {"en", "de", "el"};

// Plain content (UTF-8, CR LF lines) of varnstr.mit for a language.
std::string stringTable(std::string_view lang);

// Plain content of help.htm for a language (with the anchor "home").
std::string helpPage(std::string_view lang);

// One fact of the generated history that a narration chapter tells.
struct ChapterEvent {
    int dateCode = 0;          // year x 10
    std::string kind;          // "conquest", "split", "union", "newstate", "eujoin", "euleave",
                               // "city", "end" (a polity disappears)
    std::string actor;         // polity (or city) name, UTF-8, in the chapter's language
    std::string target;        // other polity, may be empty
    std::string placeName;     // where it happened (a place or province name), may be empty
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // map units: the box to show for a command link
    std::string sentence;      // when given: told as it stands, in place of the kind's sentence
};

struct Chapter {
    int number = 150;          // page t<number>.htm
    int firstYear = 1000;      // years the chapter covers (both included)
    int lastYear = 1081;
    std::vector<ChapterEvent> events; // in date order
    std::string title;         // optional: the polity or theme of the period
    std::string intro;         // optional: a paragraph on the period, after the introduction
    std::vector<int> mapYears; // optional: years whose map changes (borders or holders); a run
                               // of years without events that holds them says so for them
};

// Plain content of t<number>.htm: a page in the HTML subset with an anchor for every year the
// chapter covers (the anchor of year y is y x 10), command links ("cx:" with vr and cs) and text
// that tells the chapter's events.
std::string chapterPage(std::string_view lang, const Chapter &chapter);

// The splash picture "quon-<lang>-full.png", 600 x 245.
QImage splashPicture(std::string_view lang);

// The pictures pages show, by file name in the folder im ("0.png", "cs-en.png", "date.png",
// "help-win-en.png", "map-en.png", "portrait.png", "opt-en.png", "psc-en.png", "qlist-en.png",
// "timectl.png", "vr-en.png", "zmroll.png").
std::vector<std::pair<std::string, QImage>> pagePictures();

// Bytes of the compass-rose picture "btn<k>f.bmp" (k 0..8), 54 x 54, sector k lit.
std::string compassRoseBmp(int k);

} // namespace atlasgen
