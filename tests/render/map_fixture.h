// A small hand-made map state for pixel-exact tests of the rebuild and the drawing: the scheme-0
// colours, distinct palettes, box objects, membership records and a picture with an identity view.
#pragma once

#include "tests/support.h"

#include "store/state.h"

#include <QImage>

#include <string>
#include <vector>

namespace varntest {

inline constexpr varn2a::Color kGround = varn2a::Color::rgb(200, 200, 200);
inline constexpr varn2a::Color kWater = varn2a::Color::rgb(23, 78, 131);
inline constexpr varn2a::Color kLake = varn2a::Color::rgb(59, 95, 162);
inline constexpr varn2a::Color kCoast = varn2a::Color::rgb(13, 35, 95);
inline constexpr varn2a::Color kRiver = varn2a::Color::rgb(13, 48, 131);
inline constexpr varn2a::Color kBlack = varn2a::Color::hex(0x000000);
inline constexpr varn2a::Color kRed = varn2a::Color::hex(0xFF0000);
inline constexpr varn2a::Color kCity = varn2a::Color::rgb(13, 13, 13);

// Political colour of palette index n in the fixture.
inline varn2a::Color political(int n) { return varn2a::Color(0x400000u + std::uint32_t(n) * 16u); }
inline varn2a::Color nearWhite(int n) { return varn2a::Color(0xE0E0E0u + std::uint32_t(n)); }

class MapTest : public AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        using namespace varn2a;
        watercolor = watercolor0 = kWater;
        lakecolor = lakecolor0 = kLake;
        coastcolor = coastcolor0 = kCoast;
        rivercolor = rivercolor0 = kRiver;
        bordercolor = bordercolor0 = bordercolor1 = kBlack;
        watercolor1 = Color::rgb(163, 163, 170);
        lakecolor1 = Color::rgb(195, 195, 198);
        coastcolor1 = rivercolor1 = Color::rgb(59, 59, 60);
        blankgrey = kGround;
        placenamecolor = kBlack;
        citynamecolor = kCity;
        for (int n = 1; n <= 256; ++n) {
            clrlist0[n] = clrlist[n] = political(n);
            clrlist1[n] = Color::rgb(n / 2, n / 2, n / 2 + 1);
            clrlist2[n] = nearWhite(n);
            EUmem[n] = Ref<EUmemtype>::make();
        }
        for (Integer k = 0; k <= ActiveBzone.capacity(); ++k)
            ActiveBzone[k] = Ref<zonetype>::make();
        mindate = 1000.0;
        maxdate = 2003.0;
        cosR = 1.0;
        sinR = 0.0;
        borderext = true;
        identityView(1.0);
    }

    // Picture pixel = map unit x scale: x0 = y0 = 0, xc = yc = 0.
    static void identityView(double s) {
        varn2a::x0 = varn2a::y0 = 0.0;
        varn2a::xc = varn2a::yc = 0.0;
        varn2a::scale = s;
    }

    // p, p1, p2 of w x h (filled black), the map size set from p.
    static void pictures(int w, int h) {
        varn2a::p = QImage(w, h, QImage::Format_RGB32);
        varn2a::p.fill(Qt::black);
        varn2a::p1 = varn2a::p.copy();
        varn2a::p2 = varn2a::p.copy();
        varn2a::mapscreenwid = w;
        varn2a::mapscreenht = h;
    }

    static varn2a::Color at(const QImage &img, int x, int y) { return pixelAt(img, x, y); }

    // Active border in the next slot with its box and polyline (map units).
    static void addBorder(varn2a::Integer signedId, const std::string &polyline,
                          double x1, double y1, double x2, double y2) {
        using namespace varn2a;
        const Integer id = signedId < 0 ? -signedId : signedId;
        bdrdata[id] = polyline;
        const Integer n = ++NActiveBdrs;
        ActiveBdr[n] = signedId;
        ActiveBzone[n]->x1 = x1;
        ActiveBzone[n]->y1 = y1;
        ActiveBzone[n]->x2 = x2;
        ActiveBzone[n]->y2 = y2;
    }

    // Active region in the next slot with its seed line and palette index.
    static void addRegion(varn2a::Integer id, const std::string &seeds, varn2a::Integer palette) {
        using namespace varn2a;
        ptinfo[id] = std::to_string(id) + ":" + seeds;
        const Integer n = ++NActivePts;
        ActivePt[n] = id;
        ActiveClr[n] = palette;
    }

    static varn2a::Ref<varn2a::placetype> addPlace(const std::string &name) {
        using namespace varn2a;
        Integer k = 1;
        while (place[k]) ++k;
        place[k] = Ref<placetype>::make();
        place[k]->name = name;
        return place[k];
    }
};

} // namespace varntest
