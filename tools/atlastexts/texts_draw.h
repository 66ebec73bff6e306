// Drawing helpers of the atlas's pictures: RGB32 canvases, exact pixel lines and boxes through
// scanlines, fonts by family and pixel size, the map motif and the compass rose.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <string>

class QPainter;

namespace atlasgen::draw {

// The control colours of the main window.
inline constexpr QRgb kCtlBack = 0xFF101010;
inline constexpr QRgb kCtlGrey1 = 0xFFB0B0B0;
inline constexpr QRgb kCtlGrey2 = 0xFFFDFDFD;
inline constexpr QRgb kCtlDarkRed = 0xFF402020;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

// The compass rose's colours: ground, an unlit and a lit sector, the arrows on them.
inline constexpr QRgb kRoseGround = kCtlBack;
inline constexpr QRgb kRoseSector = 0xFF3C3C3C;
inline constexpr QRgb kRoseLit = kCtlGrey2;
inline constexpr QRgb kRoseArrow = kCtlGrey1;
inline constexpr QRgb kRoseLitArrow = kCtlDarkRed;

// Text needs the platform's fonts: a failure when no QGuiApplication exists.
void requireGui();

// A picture of w x h in Format_RGB32 filled with ground.
QImage canvas(int w, int h, QRgb ground);

// Exact pixels (clipped to the picture): a horizontal line x1..x2 on row y, a vertical line
// y1..y2 on column x, a filled box.
void hline(QImage &img, int x1, int x2, int y, QRgb c);
void vline(QImage &img, int x, int y1, int y2, QRgb c);
void box(QImage &img, int x, int y, int w, int h, QRgb c);

// The picture enlarged by a whole factor, each pixel a square of factor x factor.
QImage enlarged(const QImage &img, int factor);

// A font of the family at a size in pixels.
QFont font(const char *family, int pixelSize, bool bold = false, bool italic = false);

// Draws UTF-8 text with its baseline starting at (x, y); shrinks the font until the text is at
// most maxWidth pixels wide (maxWidth 0: no limit).
void text(QPainter &p, int x, int y, const std::string &utf8, QFont f, int maxWidth = 0);

// The sector of the compass rose under canvas pixel (x, y) while the pointer hovers: 0 off the
// ring (radius below 7 or above 23), else 1 (right) to 8, clockwise on the screen.
int roseSector(int x, int y);

// The compass rose, 54 x 54, with sector lit lit (0: none).
QImage compassRose(int lit);

// A small invented map in area of img: sea, a continent and islands divided into states, their
// borders, the coast, rivers and cities. The same seed gives the same map.
void mapMotif(QImage &img, const QRect &area, std::uint32_t seed);

} // namespace atlasgen::draw
