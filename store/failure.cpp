#include "failure.h"

#include <execinfo.h>

namespace varn2a {

void FailureStack::capture() noexcept { size_ = ::backtrace(frames_.data(), kDepth); }

AtlasFailure::AtlasFailure(const std::string &what) : std::runtime_error(what) {
    stack_.capture();
}

} // namespace varn2a
