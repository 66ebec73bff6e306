// The start-up loaders: the texts of the language folder with the name, headline and narration
// histories (loadtextdata), and the colours, palettes and map files (loadmapdata).
#pragma once

#include "color.h"
#include "state.h"

namespace varn2a {

// The gamma-corrected colour of three channels 0..255 (gamma from varn2a::gamma); a channel
// outside 0..255 is clamped first.
Color RGBgamma(Integer r, Integer g, Integer b);

// Loads varnstr.mit, places, people, events, headlines, cities, view regions of LanguageTag, then
// cnam1.txt, dnam1.txt, head1.txt, anchorinfo and hta1.txt, appending their change tokens.
// A missing file is reported by the reader and gives an empty list; a record cut short by the end
// of its file is dropped. Bad data (a limit broken, a number line with too few fields, a history
// token without its date or ",", a place number naming no place) throws DataFailure naming the
// file and the line.
void loadtextdata();

// Builds the colour sets and palettes (clrs.txt), then reads eus.txt, geo2.txt, bdr2.txt,
// wt1.txt and pt1.txt, appending their change tokens; creates the zone boxes; maxdate = 2003.0.
// Missing files and cut records as loadtextdata; bad data (an id, palette index or date code
// outside its array, a history token without its date or ",") throws DataFailure naming the file
// and the line.
void loadmapdata();

// The first phase of loadmapdata: the colour sets and current colours, clrs.txt, the political,
// grey, near-white and current palettes, blankgrey, placenamecolor, citynamecolor. A clrs.txt
// channel outside 0..255 is clamped; the end of the file stops the table like a line without ",".
void loadPalettes();

// The year-to-page table of the narration: anchorinfo(y) for y = 1000..2033.
void fillAnchorInfo();

} // namespace varn2a
