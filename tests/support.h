// Shared helpers of the tests: a seam that records, a fixture that leaves the atlas state as it
// found it, and builders of small scrambled resource tables from plain text.
#pragma once

#include "store/resources.h"
#include "store/scramble_mask.h"
#include "store/seam.h"
#include "store/state.h"
#include "tests/small_atlas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace varntest {

// The colour of one pixel of an RGB32 picture, read from its scanline.
inline varn2a::Color pixelAt(const QImage &img, int x, int y) {
    return varn2a::Color(reinterpret_cast<const std::uint32_t *>(img.constScanLine(y))[x]);
}

struct RecordingSeam : varn2a::WindowSeam {
    std::vector<std::string> messages;
    std::vector<std::string> dateTexts;
    std::vector<std::string> narration;
    int invalidates = 0, repaints = 0, hides = 0, heads = 0, labelRepaints = 0;
    int labelX = 0, labelY = 0;
    struct Rect {
        std::int64_t x1, y1, x2, y2;
    };
    std::vector<Rect> viewRects;
    int canvasW = -1, canvasH = -1;

    void message(std::string_view t) override { messages.emplace_back(t); }
    void setDateText(std::string_view t) override { dateTexts.emplace_back(t); }
    void invalidateMap() override { ++invalidates; }
    void repaintMapNow() override {
        ++repaints;
        repaintAreas.reset();
    }
    // A repaint of parts of the map counts as a repaint; the parts are kept.
    void repaintMapAreasNow(const std::vector<MapArea> &areas) override {
        ++repaints;
        repaintAreas = areas;
    }
    std::optional<std::vector<MapArea>> repaintAreas; // of the last repaint; none when whole
    void hideIDLabel() override { ++hides; }
    void invalidateHead() override { ++heads; }
    int labelLeft() override { return labelX; }
    int labelTop() override { return labelY; }
    void invalidateLabel() override { ++labelRepaints; }
    void setViewRect(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) override {
        viewRects.push_back({a, b, c, d});
    }
    void narrationUpdate(std::string_view path) override { narration.emplace_back(path); }
    int mapCanvasWidth() override { return canvasW; }
    int mapCanvasHeight() override { return canvasH; }
};

// Resets the atlas state before and after each test and installs a recording seam.
class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        varn2a::resetState();
        varn2a::setSeam(&seam);
    }
    void TearDown() override {
        varn2a::setSeam(nullptr);
        varn2a::setResourceFolder({});
        varn2a::resetState();
    }
    RecordingSeam seam;
};

inline std::string scrambled(std::string plain) {
    varn2a::scrambleBytes(plain);
    return plain;
}

// Lines joined with CR LF, each line ended by CR LF.
inline std::string crlfText(const std::vector<std::string> &lines) { return crlfLines(lines); }

// Sets the mask as FillCfileList does and enters plain contents, scrambled, in the table.
inline void installResources(const std::map<std::string, std::string> &plain) {
    varn2a::Nxmasks = 9;
    for (int i = 0; i < 9; ++i) varn2a::xmask[i + 1] = varn2a::kScrambleMask[i];
    for (const auto &[k, v] : plain) varn2a::cfilelist[k] = scrambled(v);
}

// A fresh temporary folder removed with the object.
struct TempDir {
    std::filesystem::path path;
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
};

void writeFile(const std::filesystem::path &file, const std::string &bytes);
std::string readFile(const std::filesystem::path &file);

} // namespace varntest
