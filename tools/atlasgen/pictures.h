// The overview pictures of the generated atlas and the PNG form of every picture.
#pragma once

#include "history.h"
#include "palette.h"
#include "world.h"

#include <QImage>

#include <array>
#include <string>

namespace atlasgen {

// Geometry of the overview map: 166 map units a pixel, map point (0, 0) at pixel (11, 13).
inline constexpr int kOverviewSize = 250;
inline constexpr int kOverviewUnits = 166;
inline constexpr int kOverviewX0 = 11;
inline constexpr int kOverviewY0 = 13;

// The overview picture of a group of colour schemes: 1 political colours (at the opening date),
// 2 grey, 3 near-white, 4 EU membership (at the last date).
QImage overviewPicture(const World &world, const History &history, const std::array<Rgb, 257> &palette,
                       int group);

// The bytes of a PNG file of the picture.
std::string pngBytes(const QImage &image);

} // namespace atlasgen
