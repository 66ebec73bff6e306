// The application object of the desktop program: a QApplication whose event dispatch ends every
// failure that no handler caught in the failure report (services/guard.h), so that nothing unwinds
// through Qt's event loop.
#pragma once

#include <QApplication>

namespace varn2a {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace varn2a
