// The line reader and the integer parser on arbitrary bytes: an entry of the resource table is
// opened (descrambled) and read line by line to its end; every line goes through intval.
#include "fuzz/support.h"

#include "store/resources.h"
#include "store/scramble_mask.h"
#include "store/state.h"
#include "store/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    varnfuzz::installQuietSeam();
    if (varn2a::Nxmasks == 0) {
        varn2a::Nxmasks = 9;
        for (int i = 0; i < 9; ++i) varn2a::xmask[i + 1] = varn2a::kScrambleMask[i];
    }
    std::string stored(varnfuzz::asText(data, size));
    varn2a::scrambleBytes(stored);
    varn2a::cfilelist["fuzz.txt"] = stored;
    varn2a::filereadpos = 0;
    varn2a::OpenThisFile("fuzz.txt", "", false, true);
    std::size_t bytes = 0;
    for (std::size_t lines = 0; lines <= size + 1; ++lines) {
        const std::string line = varn2a::GetLine();
        bytes += line.size();
        (void)varn2a::intval(line);
        (void)varn2a::leadingInt(line);
        if (varn2a::fileEOF()) break;
        if (lines == size + 1) __builtin_trap(); // the reader must reach its end
    }
    if (bytes > size) __builtin_trap(); // no line holds bytes the file does not have
    varn2a::fileClose();
    (void)varn2a::GetPNGimage("fuzz.png");
    return 0;
}
