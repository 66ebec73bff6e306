// The shared atlas state: every property of the module varn2a with its capacity and start value.
// The loaders fill the data arrays once at start-up; the date evolution and the rendering keep the
// run-time parts in step with the date and the view; the windows set view, date and switches.
#pragma once

#include "checked_array.h"
#include "color.h"
#include "random.h"

#include <QImage>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace varn2a {

using Integer = std::int64_t;

// ---- Record classes -------------------------------------------------------------------------

struct placetype {
    static constexpr const char *className = "placetype";
    double xlab = 0.0;
    double xseed = 0.0;
    double ylab = 0.0;
    double yseed = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    std::string name;
    Integer fontsize = 0;
    Integer date1 = 0;
    Integer date2 = 0;
    std::string descriptor;
    bool active = false;
    std::string evodata;
};

struct peopletype {
    static constexpr const char *className = "peopletype";
    std::string name;
    Integer placeID = 0;
    Integer date1 = 0;
    Integer date2 = 0;
    std::string descriptor;
};

struct eventtype {
    static constexpr const char *className = "eventtype";
    std::string name;
    Integer placeID = 0;
    Integer date1 = 0;
    Integer date2 = 0;
    std::string descriptor;
};

struct citiestype {
    static constexpr const char *className = "citiestype";
    double x = 0.0;
    double y = 0.0;
    Integer date1 = 0;
    Integer date2 = 0;
    std::string name;
    std::string descriptor;
};

struct clicknametype {
    static constexpr const char *className = "clicknametype";
    std::string name;
    std::string evodata;
};

struct EUmemtype {
    static constexpr const char *className = "EUmemtype";
    bool status = false;
    std::string evodata;
};

struct zonetype {
    static constexpr const char *className = "zonetype";
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;

    // Copies the four edges of other into this rectangle.
    void set(const Ref<zonetype> &other) {
        const zonetype &o = other.get();
        x1 = o.x1;
        y1 = o.y1;
        x2 = o.x2;
        y2 = o.y2;
    }
};

// ---- Capacities -------------------------------------------------------------------------------

inline constexpr Integer kMaxBorderId = 50000;
inline constexpr Integer kMaxRegionId = 150000;
inline constexpr Integer kMaxWaterId = 10000;
inline constexpr Integer kMaxGeo = 5000;
inline constexpr Integer kMaxPlaces = 10000;
inline constexpr Integer kMaxPeople = 5000;
inline constexpr Integer kMaxEvents = 5000;
inline constexpr Integer kMaxCities = 5000;
inline constexpr Integer kMaxHeadlines = 5000;
inline constexpr Integer kMaxClickNames = 1000;
inline constexpr Integer kPaletteSize = 256;
inline constexpr Integer kMaxStrings = 1000;
inline constexpr Integer kMaxViewRegions = 50;
inline constexpr Integer kMaxSlot = 50000;
inline constexpr Integer kFirstDateCode = 10000;
inline constexpr Integer kMaxYear = 2100;
inline constexpr Integer kMaxActiveBorders = 20000;
inline constexpr Integer kActiveBzoneSlots = 25000;
inline constexpr Integer kMaxActivePoints = 30000;
inline constexpr Integer kMaxZones = 10000;
inline constexpr Integer kScaleSlots = 30;
inline constexpr Integer kMaskSlots = 25;

// ---- Atlas data -------------------------------------------------------------------------------

inline CheckedArray<std::string> bdrinfo{"bdrinfo", kMaxBorderId};
inline CheckedArray<std::string> bdrzone{"bdrzone", kMaxBorderId};
inline CheckedArray<std::string> bdrdata{"bdrdata", kMaxBorderId};
inline CheckedArray<std::string> bdract{"bdract", kMaxBorderId};
inline Integer maxbdrID = 0;
inline CheckedArray<std::string> ptinfo{"ptinfo", kMaxRegionId};
inline CheckedArray<std::string> ptact{"ptact", kMaxRegionId};
inline CheckedArray<std::string> wtinfo{"wtinfo", kMaxWaterId};
inline CheckedArray<std::string> geoinfo{"geoinfo", kMaxGeo};
inline CheckedArray<std::string> geozone{"geozone", kMaxGeo};
inline CheckedArray<std::string> geodata{"geodata", kMaxGeo};
inline CheckedArray<Ref<EUmemtype>> EUmem{"EUmem", kPaletteSize};
inline CheckedArray<std::string> varnstring{"varnstring", kMaxStrings};
inline CheckedArray<Ref<placetype>> place{"place", kMaxPlaces};
inline CheckedArray<Ref<peopletype>> people{"people", kMaxPeople};
inline CheckedArray<Ref<eventtype>> events{"events", kMaxEvents};
inline CheckedArray<Ref<citiestype>> city{"city", kMaxCities};
inline CheckedArray<std::string> headline{"headline", kMaxHeadlines};
inline CheckedArray<Ref<clicknametype>> clicknames{"clicknames", kMaxClickNames};
inline CheckedArray<std::string> anchorinfo{"anchorinfo", kMaxYear};
inline CheckedArray<std::string> vregname{"vregname", kMaxViewRegions};
inline CheckedArray<std::string> vregxy{"vregxy", kMaxViewRegions};

// ---- Change list ------------------------------------------------------------------------------

inline CheckedArray<std::string> DChanges{"DChanges", kMaxSlot};

// ---- Active sets ------------------------------------------------------------------------------

inline CheckedArray<Integer> ActiveBdr{"ActiveBdr", kMaxActiveBorders};
inline CheckedArray<Ref<zonetype>> ActiveBzone{"ActiveBzone", kActiveBzoneSlots};
inline CheckedArray<bool> ActiveBdrawnow{"ActiveBdrawnow", kMaxActiveBorders};
inline Integer NActiveBdrs = 0;
inline CheckedArray<Integer> ActivePt{"ActivePt", kMaxActivePoints};
inline CheckedArray<Integer> ActiveClr{"ActiveClr", kMaxActivePoints};
inline CheckedArray<bool> ActivePtnow{"ActivePtnow", kMaxActivePoints};
inline Integer NActivePts = 0;
inline bool somebdraw = false;
inline bool somepaint = false;
inline bool localrefchanges = false;

// ---- Dirty zones ------------------------------------------------------------------------------

inline CheckedArray<Ref<zonetype>> zone{"zone", kMaxZones};
inline Integer Nzones = 0;

// ---- View -------------------------------------------------------------------------------------

inline double x0 = 0.0;
inline double y0 = 0.0;
inline double scale = 0.0;
inline double xc = 0.0;
inline double yc = 0.0;
inline CheckedArray<double> scales{"scales", kScaleSlots};
// The zoom controls' steps of the zoom table: closest, widest, and the opening step.
inline constexpr Integer kScaleCloseUp = 7;
inline constexpr Integer kScaleWideView = 22;
inline constexpr Integer kScaleStart = 13;
inline Integer scaleindex = 0;
inline Integer scaleicloseup = 0;
inline Integer scaleiwideview = 0;
inline double cosR = 1.0;
inline double sinR = 0.0;
inline Integer mapscreenwid = 0;
inline Integer mapscreenht = 0;

// ---- Time -------------------------------------------------------------------------------------

inline double maindate = 0.0;
inline double mindate = 0.0;
inline double maxdate = 0.0;
inline double targetdate = 0.0;
inline double swapdate = 0.0;
inline bool timeforward = false;
inline Integer timesteps = 0;
inline Integer speedi = 0;

// ---- Display switches and interface state ------------------------------------------------------

inline Integer colorscheme = 0;
inline bool countrynameson = false;
inline bool citieson = false;
inline bool citynameson = false;
inline bool headlineson = false;
inline bool borderext = false;
inline bool NarrWinOpen = false;
inline Integer mouseaction = 0;
inline double TimeSinceWheel = 0.0;

// ---- Colours and palettes ---------------------------------------------------------------------

inline CheckedArray<Color> clrlist{"clrlist", kPaletteSize};
inline CheckedArray<Color> clrlist0{"clrlist0", kPaletteSize};
inline CheckedArray<Color> clrlist1{"clrlist1", kPaletteSize};
inline CheckedArray<Color> clrlist2{"clrlist2", kPaletteSize};
inline double gamma = 0.0;
inline std::shared_ptr<RandomGenerator> grandom;
inline Color blankgrey;
inline Color watercolor, watercolor0, watercolor1;
inline Color lakecolor, lakecolor0, lakecolor1;
inline Color coastcolor, coastcolor0, coastcolor1;
inline Color rivercolor, rivercolor0, rivercolor1;
inline Color bordercolor, bordercolor0, bordercolor1;
inline Color placenamecolor;
inline Color citynamecolor;
inline Color ctlbackcolor;
inline Color ctldarkred;
inline Color ctlgrey1;
inline Color ctlgrey2;
inline CheckedArray<Color> headcolor{"headcolor", 10};

// ---- Pictures (made by the main window's opening) ----------------------------------------------

inline QImage p;
inline QImage p1;
inline QImage p2;
inline QImage pdrag;
inline QImage IDpic;
inline QImage headpic;

// ---- Headline and label animation -------------------------------------------------------------

inline std::string currenthead;
inline Integer hfadeout = 0;
inline Integer IDfadeout = 0;

// ---- Resource reader --------------------------------------------------------------------------

// Key = resource path ("en\places.mit"), value = the stored (scrambled) bytes.
inline std::map<std::string, std::string> cfilelist;
inline CheckedArray<Integer> xmask{"xmask", kMaskSlots};
inline Integer Nxmasks = 0;
inline std::string filestring;
inline Integer filereadpos = 0;
inline std::string crlf;

// ---- Language ---------------------------------------------------------------------------------

inline std::string LanguageTag = "en";

// ---- Lifecycle --------------------------------------------------------------------------------

// Puts every property back to its module-initialisation value: arrays emptied, scalars 0, "",
// False or null, LanguageTag "en", cosR 1.0, sinR 0.0, the lake colours black. Pictures are
// released. The seam and the resource folder are left as they are. With keepBoxes the box objects
// of zone and ActiveBzone stay (the map loader gives them all edges 0 again), which spares a
// harness that loads many times their allocation.
void resetState(bool keepBoxes = false);

} // namespace varn2a
