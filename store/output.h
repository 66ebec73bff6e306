// The one way the program and its tools write a file: the settings file, an exported map, a
// rendered picture, a resource folder.
//
// What stands at the path decides how:
// - nothing, a regular file, or a symbolic link to one: the bytes go to a new file in the same
//   folder, every write and the flush to the disk are checked, and only then is the new file
//   renamed over the name, so that a failed write (a full disk) leaves the old file whole and no
//   temporary file behind;
// - a device, a pipe or a socket: it is never replaced; the bytes are written into it, as cp
//   does, every write checked (so --out /dev/stdout works and a full device is a failure);
// - a folder: refused, the message names it.
// Every failure comes back as its reason in words; nothing is thrown.
#pragma once

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <string>
#include <string_view>

namespace varn2a {

struct OutputOptions {
    // A symbolic link at the path is followed to what it names; false: the link itself is
    // replaced by the new file and nothing beyond it is touched.
    bool followLinks = true;
    // A pipe that no program reads yet is waited for, as a command-line tool does; false: it is
    // reported at once (the windows never hang on a save).
    bool waitForReader = true;
};

// Writes bytes as the whole content of path. Returns an empty text on success, else the reason.
std::string writeOutput(const std::filesystem::path &path, std::string_view bytes,
                        const OutputOptions &options = {});
inline std::string writeOutput(const std::filesystem::path &path, const QByteArray &bytes,
                               const OutputOptions &options = {}) {
    return writeOutput(path, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                       options);
}

// The picture encoded as PNG in memory (the encoder cannot see a failed write to a file, so it
// never writes to one). Returns an empty text on success, else the encoder's reason.
std::string encodePng(const QImage &picture, QByteArray &png);

} // namespace varn2a
