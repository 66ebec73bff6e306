// The resource table and its reader: every data file of the atlas is read whole, once, into
// cfilelist (still scrambled); OpenThisFile makes one entry the current text, GetLine reads it by
// CR LF lines, GetPNGimage decodes a picture of the folder im.
#pragma once

#include "text.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varn2a {

// The 134 resource paths in the order of filling.
const std::vector<std::string> &resourcePaths();

// The folder FillCfileList reads: the one set by setResourceFolder, else "Resources" in the parent
// of the running executable's folder.
std::filesystem::path resourceFolder();
void setResourceFolder(std::filesystem::path folder); // empty = back to the executable's
std::filesystem::path executableResourceFolder();

// The file of a resource path under folder ("en\places.mit" -> folder/en/places.mit). A key that
// is empty, absolute, or names "." or ".." or holds a byte outside [A-Za-z0-9._-] in any of its
// parts gives an empty path: a key never leads outside the folder.
std::filesystem::path resourceFile(const std::filesystem::path &folder, std::string_view key);

// The largest resource file read (256 MiB): far above any atlas file.
inline constexpr std::uintmax_t kMaxResourceBytes = std::uintmax_t(256) << 20;

// Sets the mask and fills cfilelist from resourceFolder(); a missing file (or folder) enters an
// empty content. A resource that cannot be read as a file (a folder, a pipe or device, a link
// loop, a read error, beyond kMaxResourceBytes) throws AtlasFailure naming its path.
void FillCfileList();

// Makes the resource folder\name (or name when folder is empty) the current text.
void OpenThisFile(std::string_view name, std::string_view folder, bool langConv, bool descramble);
// The next line of the current text, without its CR LF.
std::string GetLine();
// True when the read position is -1 (the last line was read, or the text is closed).
bool fileEOF();
// Read position -1, current text empty.
void fileClose();

// The picture resource im\name decoded, or a null image when it is missing, short or undecodable.
QImage GetPNGimage(std::string_view name);

} // namespace varn2a
