#include "edgestrip.h"

namespace varn2a {

EdgeStrip::EdgeStrip(Side side, QWidget *parent) : QWidget(parent), side_(side) {}
EdgeStrip::~EdgeStrip() = default;

} // namespace varn2a
