// Atlas text (UTF-8 bytes) as a QString, for the places that draw or show it, and whether text
// can be drawn at all.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <string_view>

namespace varn2a {

// Text needs the GUI application's font system; without one the map draws no text.
inline bool canDrawText() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()); }

inline QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace varn2a
