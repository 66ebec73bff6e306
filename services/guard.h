// Failures stop at the Qt boundary: every slot, timer tick and event handler that calls the core
// runs through guarded(), so that a failure no handler catches ends in the failure report instead
// of unwinding through Qt. The application object's notify() and the start-up catch the rest.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varn2a {

// The report of a failure no handler caught: the fixed words and the call stack, one entry a line,
// the whole text cut to its first 150 characters. The failure's own message is not part of it.
std::string failureReport(const std::vector<std::string> &stack);

// The call stack of the caller as the platform names its frames (innermost first), without the
// first skip frames.
std::vector<std::string> currentStack(int skip = 0);

// The frames of a stack as the platform names them, innermost first.
std::vector<std::string> stackNames(const void *const *frames, int n);

class AtlasFailure;
// The stack of the code that raised a failure, taken when it was made: the frames that made the
// failure object itself are left out, so its first entry is the raising code.
std::vector<std::string> failureStack(const AtlasFailure &failure);

// Shows the report of a failure that no handler caught in the failure box and ends the program
// with status 1 (services.h): the event loop ends with that status, and the program's main
// returns it (see unhandledFailureSeen()). The report names the stack where an atlas failure was
// raised; for any other failure, the stack of the handler. Only the first failure is shown; later
// ones while the program ends are dropped.
void reportUnhandled(std::exception_ptr failure) noexcept;

// True once reportUnhandled has run in this process; clearUnhandled() forgets it (tests).
bool unhandledFailureSeen();
void clearUnhandled();

template <class F>
void guarded(F &&fn) noexcept {
    try {
        std::forward<F>(fn)();
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
}

} // namespace varn2a
