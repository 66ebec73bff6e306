// A small complete atlas in plain text: every file the loaders read, for the languages de and en.
// Shared by the start-up tests and the fuzz targets.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace varntest {

// Ends every line, the last too, with a carriage return and line feed: {"a", "b"} gives
// "a\r\nb\r\n", and an empty list gives an empty string.
inline std::string crlfLines(const std::vector<std::string> &lines) {
    std::string s;
    for (const auto &l : lines) s += l + "\r\n";
    return s;
}

// Maps each file name to its whole text; shared files sit at the top level, and each language's
// files sit under the language code and a backslash, as in de\places.mit.
inline std::map<std::string, std::string> smallAtlas() {
    std::map<std::string, std::string> f = {
        {"clrs.txt", crlfLines({"1: 200,100,50", "2: 10,20,30", "3: 255,255,255", "end"})},
        {"eus.txt", crlfLines({"2:i19580", "end"})},
        {"geo2.txt", crlfLines({"1,C", "0 0 10 10", "0,0 10,10"})},
        {"bdr2.txt", crlfLines({"4:b", "0 0 5 5", "0,0 5,5", "i15000 o18000"})},
        {"wt1.txt", crlfLines({"1:100,100,5", "2:200,200,-3"})},
        {"pt1.txt", crlfLines({"6:1,1,1", "15000,1 18000,2"})},
        {"cnam1.txt", crlfLines({"1:15000,x1", "2:15000,x-1"})},
        {"dnam1.txt", crlfLines({"1:i15000 o18000"})},
        {"head1.txt", crlfLines({"15000:300"})},
        {"hta1.txt", crlfLines({"15000,160"})},
    };
    // Both languages get records of the same shape; only the texts carry the code, so a test can
    // tell which language's file was read.
    for (const std::string lang : {"de", "en"}) {
        const std::string d = lang + "\\";
        // Each line is one quoted string, the second reading en two for en.
        f[d + "varnstr.mit"] = crlfLines({"\"_zu \"", "\"" + lang + " two\""});
        f[d + "places.mit"] =
            crlfLines({"places", "1:Ort " + lang, "120 240 0 0 0 0 24 24 2 15000 18000", "d"});
        f[d + "people.mit"] = crlfLines({"1:Person " + lang, "1 15000 15500", "d"});
        f[d + "events.mit"] = crlfLines({"1 15000 15500", "Event " + lang, "d"});
        f[d + "headstr.mit"] = crlfLines({"300:Headline " + lang});
        f[d + "cities.mit"] = crlfLines({":100 200 15000 18000", "City " + lang, "d"});
        f[d + "vreg.mit"] = crlfLines({"Regions " + lang, "0 0 0 0", "All", "0 0 100 100"});
    }
    return f;
}

} // namespace varntest
