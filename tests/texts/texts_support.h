// Helpers of the texts tests: a GUI application for drawing text, and a reader of pages that
// finds tags, anchors and links by the rules of the narration viewer's layout.
#pragma once

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace textstest {

// The one QGuiApplication of the test process (the platform comes from QT_QPA_PLATFORM).
inline void ensureGui() {
    static int argc = 1;
    static char name[] = "texts_tests";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

inline std::string lower(std::string_view s) {
    std::string r(s);
    for (char &c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

inline std::string withoutQuotes(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != '"' && c != '\'') r += c;
    return r;
}

// One tag of a page (lower case, without "<" and ">"), with the text that follows it up to the
// next tag.
struct PageTag {
    std::string tag;
    std::string after;
};

// The tags of a page as the layout finds them: a tag runs from "<" to the first ">" after it.
inline std::vector<PageTag> tagsOf(std::string_view page) {
    std::vector<PageTag> tags;
    std::size_t at = page.find('<');
    while (at != std::string_view::npos) {
        const std::size_t end = page.find('>', at);
        if (end == std::string_view::npos) break;
        PageTag t;
        t.tag = lower(page.substr(at + 1, end - at - 1));
        const std::size_t next = page.find('<', end);
        t.after = std::string(
            page.substr(end + 1, next == std::string_view::npos ? next : next - end - 1));
        tags.push_back(std::move(t));
        at = next;
    }
    return tags;
}

// A tag the page format knows: a bare tag name of the subset, or an attribute tag written as
// "img src=", "a href=" or "a name=" and its value.
inline bool isSubsetTag(const std::string &tag) {
    static const char *bare[] = {"body",   "hr",   "p",     "br",    "/a",   "b",
                                 "/b",     "i",    "/i",    "u",     "/u",   "sup",
                                 "/sup",   "sx",   "/sx",   "big",   "/big", "small",
                                 "/small", "html", "/html", "/body", "head", "title"};
    if (tag.find(' ') == std::string::npos)
        return std::find(std::begin(bare), std::end(bare), tag) != std::end(bare);
    for (const char *prefix : {"img src=", "a href=", "a name="})
        if (tag.rfind(prefix, 0) == 0 &&
            tag.find(' ', std::string_view(prefix).size()) == std::string::npos)
            return true;
    return false;
}

// The anchors of a page in layout order: a tag with a blank holding "cx:" names one by the five
// bytes after its first ":", one holding "a name" by its value from the eighth byte.
inline std::vector<std::string> anchorsOf(std::string_view page) {
    std::vector<std::string> names;
    for (const PageTag &t : tagsOf(page)) {
        if (t.tag.find(' ') == std::string::npos) continue;
        if (t.tag.find("cx:") != std::string::npos)
            names.push_back(t.tag.substr(t.tag.find(':') + 1, 5));
        if (t.tag.find("a name") != std::string::npos)
            names.push_back(withoutQuotes(t.tag.substr(7)));
    }
    return names;
}

struct PageLink {
    std::string target;
    std::string text;
};

// The links of a page: target (from the eighth byte of the tag, quotes removed) and link text
// (the words up to the closing tag).
inline std::vector<PageLink> linksOf(std::string_view page) {
    std::vector<PageLink> links;
    const std::vector<PageTag> tags = tagsOf(page);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].tag.find("a href") == std::string::npos) continue;
        PageLink l{withoutQuotes(tags[i].tag.substr(7)), tags[i].after};
        for (std::size_t j = i + 1; j < tags.size() && tags[j].tag != "/a"; ++j)
            l.text += tags[j].after;
        links.push_back(std::move(l));
    }
    return links;
}

inline int wordCount(std::string_view text) {
    int n = 0;
    bool in = false;
    for (char c : text) {
        const bool blank =
            c == ' ' || (static_cast<unsigned char>(c) >= 1 && static_cast<unsigned char>(c) <= 13);
        if (blank)
            in = false;
        else if (!in)
            in = true, ++n;
    }
    return n;
}

// The most link pieces the layout can make of the page: a link of w words breaks at most w times.
inline int linkPieceBound(std::string_view page) {
    int n = 0;
    for (const PageLink &l : linksOf(page)) n += wordCount(l.text) + 1;
    return n;
}

} // namespace textstest
