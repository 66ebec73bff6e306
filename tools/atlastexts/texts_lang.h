// Small helpers the texts of the three interface languages share: the language index, a text in
// three languages, and CR LF line ends.
#pragma once

#include "store/failure.h"

#include <string>
#include <string_view>

namespace atlasgen {

// 0 for "en", 1 for "de", 2 for "el"; any other tag is a failure.
inline int languageIndex(std::string_view lang) {
    if (lang == "en") return 0;
    if (lang == "de") return 1;
    if (lang == "el") return 2;
    throw varn2a::AtlasFailure("no texts for the language \"" + std::string(lang) + "\"");
}

// One text in English, German and Greek (UTF-8).
struct Tri {
    const char *en;
    const char *de;
    const char *el;
    const char *in(int language) const { return language == 0 ? en : language == 1 ? de : el; }
};

// The text with every "\n" written as CR LF, the line end of the atlas's files.
inline std::string withCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

} // namespace atlasgen

namespace atlasgen {

// The words of the two kinds of event link in the chapter pages, also named by the help page.
inline constexpr Tri kMapLinkWord{"(map)", "(Karte)", "(χάρτης)"};
inline constexpr Tri kMembersLinkWord{"(members)", "(Mitglieder)", "(μέλη)"};

// Text for a page: "<" and ">" (which would open or end a tag) become single angle quotes and
// control bytes become blanks.
inline std::string pageText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "\xE2\x80\xB9"; // ‹
        else if (c == '>')
            out += "\xE2\x80\xBA"; // ›
        else if (static_cast<unsigned char>(c) < 32)
            out += ' ';
        else
            out += c;
    }
    return out;
}

// A link of the page format: target and text as given (the text already page text).
inline std::string pageLink(std::string_view target, std::string_view text) {
    return "<a href=\"" + std::string(target) + "\">" + std::string(text) + "</a>";
}

} // namespace atlasgen
