// The start-up loaders: the texts of the language folder with the name, headline and narration
// histories (loadtextdata), and the colours, palettes and map files (loadmapdata).
#pragma once

#include "color.h"
#include "state.h"

namespace varn2a {

// The gamma-corrected colour of three channels 0..255 (gamma from varn2a::gamma).
Color RGBgamma(Integer r, Integer g, Integer b);

// Loads varnstr.mit, places, people, events, headlines, cities, view regions of LanguageTag, then
// cnam1.txt, dnam1.txt, head1.txt, anchorinfo and hta1.txt, appending their change tokens.
// Bad data (a limit broken, a partial layout) throws DataFailure naming file and line.
void loadtextdata();

// Builds the colour sets and palettes (clrs.txt), then reads eus.txt, geo2.txt, bdr2.txt,
// wt1.txt and pt1.txt, appending their change tokens; creates the zone boxes; maxdate = 2003.0.
// Bad data throws DataFailure naming file and line.
void loadmapdata();

} // namespace varn2a
