// The entries of the localized string table (varnstring, loaded from "varnstr.mit") that the
// program names in code, by what they are used for.
#pragma once

#include "store/state.h"

namespace varn2a {

enum StringId : Integer {
    kStrLabelPrefix = 1,     // the word before a click name in the identification label
    kStrQueryType = 2,       // the options dialog: caption of the query type popup
    kStrQueryTypeRows = 3,   // its three rows, 3..5: people, places, events
    kStrSortOrder = 6,       // caption of the sort popup
    kStrSortOrderRows = 7,   // its two rows, 7..8: by name, by date
    kStrLocation = 10,       // the Location button
    kStrLocationDate = 11,   // the Location Date button
    kStrPrincipalDates = 12, // the label before the selected item's dates
    kStrCountryNames = 13,   // the display options' boxes
    kStrCities = 14,
    kStrCityNames = 15,
    kStrHeadlines = 16,
    kStrPrint = 17,          // the export buttons
    kStrSave = 18,
    kStrCopy = 19,
    kStrResolution = 20,     // the resolution label and its three choices, 21..23
    kStrAsDisplayed = 21,
    kStrFiner = 22,
    kStrFinest = 23,
    kStrFullScreen = 25,
    kStrPrinted = 26,        // the messages of a finished export: printed, copied, saved
    kStrCopied = 27,
    kStrSaved = 28,
    kStrLinkStatus = 33,     // the link line's text before the year of a command link
    kStrOpenEnded = 34,      // after the start year of an item without an end
    kStrSameDateJump = 39,   // the jump button's refusal of the date on show
    kStrSameDateGo = 40,     // the go button's refusal of the date on show
    kStrSchemeRows = 42,     // the colour scheme popup's four rows, 42..45
    kStrExportName = 46,     // the start of an exported map's caption and file name
    kStrLanguageChange = 64, // the message after a language key
};

} // namespace varn2a
