#include "guard.h"

#include "services/services.h"
#include "store/failure.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace varn2a {

namespace {

constexpr std::size_t kReportLength = 150;
bool seen = false;

// One frame as the report names it: "prog(_ZN6varn2a4fooEv+0x12) [0x4011]" gives "varn2a::foo()",
// a frame without a symbol "prog+0x66a39c" (the module without its folder, and the offset).
std::string frameName(const char *frame) {
    const std::string s(frame);
    const auto open = s.find('(');
    const auto close = s.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return s;
    std::string module = s.substr(0, open);
    if (const auto slash = module.rfind('/'); slash != std::string::npos) module.erase(0, slash + 1);
    const std::string inside = s.substr(open + 1, close - open - 1);
    const auto plus = inside.rfind('+');
    const std::string symbol = inside.substr(0, plus);
    if (symbol.empty()) return module + inside;
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : symbol;
}

// A frame of the making of a failure object: a constructor of a class whose name ends in
// "Failure" ("varn2a::IndexFailure::IndexFailure(...)"), the capture of its stack, or the helper
// of the data files that raises their failures.
bool makesFailure(const std::string &frame) {
    if (frame.starts_with("varn2a::FailureStack::capture") ||
        frame.starts_with("varn2a::DataFile::fail"))
        return true;
    const std::string name = frame.substr(0, frame.find('('));
    const auto sep = name.rfind("::");
    if (sep == std::string::npos) return false;
    const std::string owner = name.substr(0, sep), member = name.substr(sep + 2);
    return member.ends_with("Failure") && (owner == member || owner.ends_with("::" + member));
}

} // namespace

std::string failureReport(const std::vector<std::string> &stack) {
    std::string text = "ERROR. Please notify Tamvik.  Stack Details: ";
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (i > 0) text += '\n';
        text += stack[i];
        if (text.size() > kReportLength) break;
    }
    if (text.size() > kReportLength) {
        std::size_t cut = kReportLength;
        // Never half a UTF-8 character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

std::vector<std::string> stackNames(const void *const *frames, int n) {
    std::vector<std::string> out;
    if (n <= 0) return out;
    std::unique_ptr<char *, void (*)(void *)> names(
        backtrace_symbols(const_cast<void *const *>(frames), n), std::free);
    for (int i = 0; i < n; ++i) out.push_back(names ? frameName(names.get()[i]) : std::string("?"));
    return out;
}

std::vector<std::string> failureStack(const AtlasFailure &failure) {
    std::vector<std::string> out = stackNames(failure.stack().frames(), failure.stack().size());
    // The frames that made the failure object are left out (and a sanitizer's frame before
    // them; they lie among the first few): the first entry is the code that raised it.
    std::size_t first = 0;
    for (std::size_t i = 0; i < out.size() && i < 8; ++i)
        if (makesFailure(out[i])) first = i + 1;
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(first));
    return out;
}

std::vector<std::string> currentStack(int skip) {
    void *frames[64];
    const int n = backtrace(frames, 64);
    std::vector<std::string> out = stackNames(frames, n);
    // Everything up to this function's own frame is left out (a sanitizer may add one before it).
    std::size_t first = 1;
    for (std::size_t i = 0; i < out.size() && i < 4; ++i) {
        if (out[i].rfind("varn2a::currentStack", 0) == 0) {
            first = i + 1;
            break;
        }
    }
    first += static_cast<std::size_t>(skip);
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(first, out.size())));
    return out;
}

void reportUnhandled(std::exception_ptr failure) noexcept {
    const bool first = !seen;
    seen = true;
    if (!first) return;
    try {
        std::vector<std::string> stack;
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const AtlasFailure &f) {
            // The stack of the code that raised it, taken when the failure was made.
            stack = failureStack(f);
        } catch (...) {
        }
        // A failure of the platform or the library carries no stack of its own: the handler's
        // (without the frame of the report itself).
        if (stack.empty()) stack = currentStack(1);
        const std::string text = failureReport(stack);
        if (services().failureBox) services().failureBox(text);
    } catch (...) {
    }
    try {
        if (services().quit) services().quit(1);
    } catch (...) {
        std::_Exit(1);
    }
}

bool unhandledFailureSeen() { return seen; }
void clearUnhandled() { seen = false; }

} // namespace varn2a
