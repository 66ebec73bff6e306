// The desktop atlas: the start-up of the core behind its splash, then the main window.
#include "app/desktop.h"
#include "mainwindow/mainwindow.h"
#include "store/startup.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnholt"));
    varn2a::desktop();
    varn2a::startCore();
    varn2a::desktop().mainWindow();
    return QApplication::exec();
}
