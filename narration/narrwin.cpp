#include "narrwin.h"

namespace varn2a {

NarrWin::NarrWin(QWidget *parent) : QWidget(parent) {}
NarrWin::~NarrWin() = default;

void NarrWin::Update(std::string_view) {}
void NarrWin::placeBeside(const QRect &) {}

} // namespace varn2a
