#include "mainwindow.h"

namespace varn2a {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {}
MainWindow::~MainWindow() = default;

void MainWindow::open() {}
void MainWindow::setDateText(std::string_view) {}
void MainWindow::invalidateMap() {}
void MainWindow::repaintMapNow() {}
void MainWindow::hideIDLabel() {}
void MainWindow::invalidateHead() {}
int MainWindow::labelLeft() const { return 0; }
int MainWindow::labelTop() const { return 0; }
void MainWindow::invalidateLabel() {}
int MainWindow::mapCanvasWidth() const { return -1; }
int MainWindow::mapCanvasHeight() const { return -1; }
void MainWindow::setzoom(Integer) {}
void MainWindow::invalidateZoomControl() {}
void MainWindow::invalidateOptionsButton() {}
void MainWindow::enterFullScreen() {}
void MainWindow::leaveFullScreen() {}
void MainWindow::setWaitCursor(bool) {}

} // namespace varn2a
