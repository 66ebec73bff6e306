/*
 * Wraps event dispatch so that an exception escaping any receiver ends in the failure report, and
 * the event then counts as unhandled.
 */
#include "application.h"

#include "services/guard.h"

namespace varn2a {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnhandled(std::current_exception());
        return false;
    }
}

} // namespace varn2a
