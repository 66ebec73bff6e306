// The political history of the generated atlas from 1000.0 to 2003.0: polities that take, lose,
// split, unite and end, kept as the dated histories of every border, region, place name and click
// name. Time runs in tenths of a year (date codes); at every tenth the state of each border
// follows from the districts on its two sides, so a border is drawn whenever its sides differ.
#pragma once

#include "names.h"
#include "palette.h"
#include "world.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace atlasgen {

inline constexpr int kFirstDate = 10000; // 1000.0
inline constexpr int kLastDate = 20030;  // 2003.0
inline constexpr int kPresent = 20099;   // last date of what lasts to the present

struct SimParams {
    int initialPolities = 45;
    int initialMaxSize = 40;
    double initialOwned = 0.6;
    int minAlive = 35;
    int maxAlive = 120;
    int meanGap = 3;      // tenths between two dates with events, on average
    int eventsPerDate = 2; // at most
    int maxChunk = 12;    // largest piece that breaks away or is founded
    int borderCap = 20000;
    int ancientCities = 180;
    double cityRate = 0.05; // chance of a new city at a date with events
    int maxPeople = 4900;
    int maxCities = 4900;
};

enum class PlaceKind { Unclaimed, Sea, Land, Polity, ClickOnly };

struct PlaceRec {
    PlaceKind kind = PlaceKind::Land;
    int ref = 0; // sea area, land or polity
};

struct Polity {
    std::string base;
    int form = 0;
    Marker marker = Marker::Plain;
    int style = 0;
    int place = 0;      // place number of its name
    int clickPlace = 0; // place number its colour is named by
    int palette = 0;
    int capital = -1;   // district
    int birth = 0, death = 0; // death 0: lasts to the end
    int admin = 0;      // inner borders shown up to this level
    int euDate = 0;
    int predecessor = -1;
    int fameUntil = 0;
    std::vector<int> members;
    int maxSize = 0;
    Box box; // all its territory over its life
};

enum class HapKind { Conquest, Split, Union, NewState, Becomes, End, EUJoin, City };

struct Happening {
    int date = 0;
    HapKind kind = HapKind::Conquest;
    int actor = -1, target = -1, created = -1; // polities
    int district = -1;
    int city = -1;
    int weight = 0;  // how notable
    bool ended = false; // the target ended with it
    Box box;
};

struct Person {
    std::string given;
    int style = 0;
    int regnal = 1;
    int polity = -1;
    int date1 = 0, date2 = 0;
    bool ruler = true;
};

struct City {
    Pt pos;
    bool scaled = false; // written in the scaled units of the lists
    int date1 = 0, date2 = 0;
    std::string base;
    int style = 0;
    int district = -1;
};

struct History {
    std::vector<PlaceRec> places; // place number k is entry k - 1
    std::vector<std::string> seaNames, landNames;
    std::string continentName;
    std::vector<Polity> polities;
    std::vector<std::vector<std::pair<int, char>>> borderHist; // per World::borders
    std::vector<std::vector<std::pair<int, int>>> cellHist;    // per cell: (date, palette)
    std::array<std::vector<std::pair<int, int>>, 257> clickHist; // per palette: (date, source)
    std::vector<std::vector<std::pair<int, char>>> nameHist;    // per place
    std::vector<Happening> happenings;
    std::vector<Person> people;
    std::vector<City> cities;
    std::vector<std::pair<int, int>> euJoins; // (palette, date)
    std::vector<int> paletteAtDefaultDate, paletteAtEnd; // per cell, at 1830.9 and 2003.0
    std::array<bool, 257> euAtEnd{};
    // The most borders the map holds at once: a step's new borders counted before those it ends.
    int maxActiveBorders = 0, maxActiveBordersDate = 0;
    int maxActivePoints = 0, maxActivePointsDate = 0;
    int eventDates = 0;
};

History simulate(const World &world, const SimParams &params, const std::array<Rgb, 257> &palette,
                 NameGen &names, Rng &rng);

} // namespace atlasgen
