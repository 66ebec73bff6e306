/*
 * Shows a fixed failure message through the desktop, ignoring any failure while showing it, then
 * ends the event loop with status 1.
 */
#include "guard.h"

#include "app/desktop.h"

#include <QCoreApplication>

namespace varn2a {

void reportUnhandled(std::exception_ptr failure) noexcept {
    try {
        desktop().message("ERROR. Please notify Tamvik.  Stack Details: ");
    } catch (...) {
    }
    QCoreApplication::exit(1);
}

} // namespace varn2a
