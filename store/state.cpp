/*
 * Keeps the installed window seam and puts the shared state back to its start values; seam()
 * always yields a live seam, because setSeam with null falls back to a default that does nothing.
 */
#include "state.h"
#include "seam.h"

namespace varn2a {

namespace {
// File-local, so the pointer below is valid before any setSeam call.
WindowSeam defaultSeam;
WindowSeam *installed = &defaultSeam;
} // namespace

WindowSeam &seam() { return *installed; }
void setSeam(WindowSeam *s) { installed = s ? s : &defaultSeam; }

void resetState(bool keepBoxes) {
    for (auto *a : {&bdrinfo, &bdrzone, &bdrdata, &bdract, &ptinfo, &ptact, &wtinfo, &geoinfo,
                    &geozone, &geodata, &varnstring, &headline, &anchorinfo, &vregname, &vregxy,
                    &DChanges})
        a->clear();
    EUmem.clear();
    place.clear();
    people.clear();
    events.clear();
    city.clear();
    clicknames.clear();
    ActiveBdr.clear();
    // With keepBoxes the box objects of ActiveBzone and zone survive, while their counts are still
    // set to 0 below.
    if (!keepBoxes) ActiveBzone.clear();
    ActiveBdrawnow.clear();
    ActivePt.clear();
    ActiveClr.clear();
    ActivePtnow.clear();
    if (!keepBoxes) zone.clear();
    scales.clear();
    for (auto *a : {&clrlist, &clrlist0, &clrlist1, &clrlist2, &headcolor}) a->clear();
    // Cleared together with Nxmasks below; FillCfileList sets both again, and OpenThisFile skips
    // descrambling while Nxmasks is 0.
    xmask.clear();

    maxbdrID = 0;
    NActiveBdrs = 0;
    NActivePts = 0;
    somebdraw = somepaint = localrefchanges = false;
    Nzones = 0;

    x0 = y0 = scale = xc = yc = 0.0;
    scaleindex = scaleicloseup = scaleiwideview = 0;
    cosR = 1.0;
    sinR = 0.0;
    mapscreenwid = mapscreenht = 0;

    maindate = mindate = maxdate = targetdate = swapdate = 0.0;
    timeforward = false;
    timesteps = speedi = 0;

    colorscheme = 0;
    countrynameson = citieson = citynameson = headlineson = borderext = NarrWinOpen = false;
    mouseaction = 0;
    TimeSinceWheel = 0.0;

    gamma = 0.0;
    grandom.reset();
    for (Color *c : {&blankgrey, &watercolor, &watercolor0, &watercolor1, &lakecolor, &lakecolor0,
                     &lakecolor1, &coastcolor, &coastcolor0, &coastcolor1, &rivercolor,
                     &rivercolor0, &rivercolor1, &bordercolor, &bordercolor0, &bordercolor1,
                     &placenamecolor, &citynamecolor, &ctlbackcolor, &ctldarkred, &ctlgrey1,
                     &ctlgrey2})
        *c = Color{};

    p = p1 = p2 = pdrag = IDpic = headpic = QImage();

    currenthead.clear();
    hfadeout = IDfadeout = 0;

    cfilelist.clear();
    Nxmasks = 0;
    filestring.clear();
    // 0, not -1: GetLine takes 0 as a fresh text starting at byte 1, and puts an empty crlf back
    // to CR LF.
    filereadpos = 0;
    crlf.clear();

    LanguageTag = "en";
}

} // namespace varn2a
