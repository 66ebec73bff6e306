#include "maindlg.h"

namespace varn2a {

MainDlg::MainDlg(QWidget *parent) : QWidget(parent) {}
MainDlg::~MainDlg() = default;

void MainDlg::SaveMap(int) {}
void MainDlg::setViewRect(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
void MainDlg::SetLocation(double, double, double, double) {}
void MainDlg::setFullScreenBox(bool) {}

} // namespace varn2a
