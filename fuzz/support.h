// Helpers of the fuzz targets: outcomes that count as correct, and a cheap reset of what a run
// touched.
#pragma once

#include "store/failure.h"
#include "store/seam.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnfuzz {

// A seam that swallows messages (the modal message box of the program).
struct QuietSeam : varn2a::WindowSeam {
    std::size_t messages = 0;
    std::size_t capacityMessages = 0; // "Error: too many active ..."
    void message(std::string_view text) override {
        ++messages;
        if (text.rfind("Error: too many", 0) == 0) ++capacityMessages;
    }
};

// The quiet seam installed by installQuietSeam.
QuietSeam &quietSeam();

// Installs the quiet seam once.
void installQuietSeam();

// Empties the slots of DChanges that are not empty (a run appends to a few of them). The scan
// costs more than a run, so it runs once every 4096 calls; the slots only grow meanwhile.
void clearChangeListNowAndThen();

// Puts the state back to its start values, keeping the box objects the map loader reuses.
void resetLoadedState();

// The resource table of the small test atlas (with a full colour table of distinct colours, so the
// grey palette needs one pass), the mask set, and the file `key` replaced by `plain`.
void installAtlasWith(const std::string &key, std::string_view plain);

// The keys of the small atlas's files the loaders read in English.
const std::vector<std::string> &atlasFileKeys();

inline std::string_view asText(const std::uint8_t *data, std::size_t size) {
    return {reinterpret_cast<const char *>(data), size};
}

} // namespace varnfuzz
