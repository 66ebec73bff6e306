#include "fuzz/support.h"

#include "store/state.h"

namespace varnfuzz {

void installQuietSeam() {
    static QuietSeam seam;
    varn2a::setSeam(&seam);
}

void clearChangeListNowAndThen() {
    static unsigned calls = 0;
    if (++calls % 4096 != 0) return;
    std::string *slot = varn2a::DChanges.data();
    const std::string *end = slot + varn2a::DChanges.capacity() + 1;
    for (; slot != end; ++slot)
        if (!slot->empty()) slot->clear();
}

} // namespace varnfuzz

namespace varnfuzz {

void resetLoadedState() {
    // The boxes of zone and ActiveBzone are given all edges 0 by every map load.
    varn2a::resetState(true);
}

} // namespace varnfuzz
