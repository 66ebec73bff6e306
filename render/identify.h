// The identification of a click on the map: the colour under the pointer in p1 names the polity
// (palette index, click name), the smallest place whose seed shows that colour and the nearest
// city complete the label, which is drawn into IDpic and placed beside the pointer.
#pragma once

#include "fadeid.h"

#include "store/color.h"
#include "store/state.h"

#include <string>
#include <string_view>

namespace varn2a {

// Where the map canvas stands in the main window: canvas point (X, Y) is window point
// (X + 20, Y + 54), and shows the picture point (X + 20, Y + 20) of p and p1.
inline constexpr int kMapCanvasLeft = 20;
inline constexpr int kMapCanvasTop = 54;
inline constexpr int kMapMargin = 20;
// The label canvas's height and the life of a fresh label in housekeeping ticks.
inline constexpr int kLabelHeight = 22;
inline constexpr Integer kLabelLife = 150;

// The pixel (x, y) of img; false when it lies off the picture.
bool pictureColor(const QImage &img, std::int64_t x, std::int64_t y, Color &out);

// The first palette index 1..256 whose entry in clrlist equals c exactly; 0 when none does.
Integer paletteIndexOf(Color c);

// The click name of palette index k; empty when k has no click-name record.
std::string clickNameOf(Integer k);

// The name of the active place with the smallest box that holds (mx, my) strictly inside and whose
// seed point shows colour c in p1; the earlier record among equal areas; empty when none does.
std::string placeAt(double mx, double my, Color c);

// The name of the first city shown at maindate (date1 <= 10 * maindate <= date2) whose x and y
// distances from (mx, my) add up to less than 25 map units; empty when none.
std::string cityAt(double mx, double my);

// s without its last UTF-8 character (a whole multi-byte sequence, never half of one).
std::string dropLastCharacter(std::string_view s);
// The number of UTF-8 characters of s (continuation bytes not counted).
std::size_t characterCount(std::string_view s);

// The label's text from the place name, the city name, the click name and the label word put
// before it: "]" becomes a blank, the text is cut before a "^" after its first byte and a leading
// "^" goes, the click name follows in parentheses unless its first four bytes already occur in
// the text or it is a single character; a click name holding "$" loses its last character and the
// label word; with neither place nor city the click name stands alone; a leading ":" goes.
std::string labelText(std::string_view placeName, std::string_view cityName,
                      std::string_view clickName, std::string_view word);

// Draws t into IDpic (background ctlbackcolor, text ctlgrey2 at x 9 on the baseline 15, the
// outline of width x 22 in ctlgrey1) and returns the label width trunc(20 + text width).
int drawLabel(std::string_view t);

// The label's place in window coordinates for a press at canvas point (X, Y): two pixels right of
// the pointer, its bottom row on the pointer's row, kept one pixel inside the canvas's left, top
// and right edges.
LabelPlace placeLabel(int X, int Y, int width, int canvasWidth);

// What a click did to the label.
struct Identification {
    enum class Outcome {
        Sea,       // a click on water: a held label starts its fade at 10
        Unnamed,   // a colour of no palette entry (a line): nothing changed
        Hidden,    // nothing to name: the label is hidden
        Shown,     // a new label in IDpic, to be shown at place with width
    };
    Outcome outcome = Outcome::Unnamed;
    std::string text;
    int width = 0;
    LabelPlace place;
};

// The identification of a press at map-canvas point (X, Y) with the label word word on a canvas
// canvasWidth pixels wide. A full drawing that a gesture has put off is done first, so that p1
// belongs to the view the point is read in. Sets IDfadeout (at most 10 on water, 0 when hidden,
// 150 when shown) and draws IDpic; the caller hides, places or shows the label canvas.
Identification identifyClick(int X, int Y, std::string_view word, int canvasWidth);

} // namespace varn2a
