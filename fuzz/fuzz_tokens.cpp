// The slot reader and the history readers on arbitrary text. The first byte picks what the rest
// is taken as; turning histories into change tokens may fail only with the atlas's own failure.
#include "fuzz/support.h"

#include "store/state.h"
#include "store/text.h"
#include "store/tokens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    varnfuzz::installQuietSeam();
    const std::string_view text = varnfuzz::asText(data + 1, size - 1);
    std::size_t n = 0;
    varn2a::forEachChange(text, [&](const varn2a::ChangeToken &t) {
        ++n;
        if (t.arg.data() < text.data() || t.arg.data() + t.arg.size() > text.data() + text.size())
            __builtin_trap();
    });
    if (n > text.size() / 3 + 1) __builtin_trap();
    for (std::string_view tok : varn2a::historyTokens(text)) {
        (void)varn2a::readLetterToken(tok);
        (void)varn2a::readFillToken(tok);
        (void)varn2a::readClickToken(tok);
    }
    try {
        switch (data[0] % 8) {
        case 0: varn2a::appendBorderTokens(7, text); break;
        case 1: varn2a::appendFillTokens(7, text); break;
        case 2: varn2a::appendPlaceNameTokens(7, text); break;
        case 3: varn2a::appendClickNameTokens(7, text); break;
        case 4: varn2a::appendEUToken(7, text); break;
        case 5: varn2a::appendNarrationToken(varn2a::intval(text.substr(0, 6)), text); break;
        case 6: varn2a::appendHeadlineToken(varn2a::intval(text), varn2a::intval(text)); break;
        default:
            varn2a::appendCityTokens(1, varn2a::intval(text.substr(0, text.size() / 2)),
                                     varn2a::intval(text.substr(text.size() / 2)));
        }
    } catch (const varn2a::AtlasFailure &) {
        // bad data reported: a correct outcome
    }
    varnfuzz::clearChangeListNowAndThen();
    return 0;
}
