// Failures stop at the Qt boundary: every slot, timer tick and event handler that calls the core
// runs through guarded(), so that a failure no handler catches ends in the failure report instead
// of unwinding through Qt.
#pragma once

#include <exception>
#include <utility>

namespace varn2a {

// Shows the report of a failure that no handler caught and ends the program with a non-zero
// status.
void reportUnhandled(std::exception_ptr failure) noexcept;

template <class F>
void guarded(F &&fn) noexcept {
    try {
        std::forward<F>(fn)();
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
}

} // namespace varn2a
