#include "splash.h"

namespace varn2a {

Splash::Splash(QWidget *parent) : QWidget(parent) {}
Splash::~Splash() = default;

} // namespace varn2a
