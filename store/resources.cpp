#include "resources.h"

#include "scramble_mask.h"
#include "seam.h"
#include "state.h"
#include "failure.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace varn2a {

namespace {

std::filesystem::path folderOverride;

std::vector<std::string> makePaths() {
    std::vector<std::string> v = {"bdr2.txt", "clrs.txt", "cnam1.txt", "dnam1.txt", "eus.txt",
                                  "geo2.txt", "head1.txt", "pt1.txt",   "wt1.txt",  "hta1.txt"};
    for (const char *lang : {"en", "de", "el"}) {
        const std::string f = std::string(lang) + "\\";
        for (const char *n : {"varnstr.mit", "cities.mit", "events.mit", "headstr.mit", "help.htm",
                              "people.mit", "places.mit"})
            v.push_back(f + n);
        for (int t = 150; t <= 176; ++t) v.push_back(f + "t" + std::to_string(t) + ".htm");
        v.push_back(f + "vreg.mit");
    }
    for (const char *n :
         {"0.png", "quon-de-full.png", "quon-el-full.png", "quon-en-full.png", "cs-en.png",
          "date.png", "help-win-en.png", "map-en.png", "portrait.png", "opt-en.png", "psc-en.png",
          "qlist-en.png", "timectl.png", "vr-en.png", "vureg1.png", "vureg2.png", "vureg3.png",
          "vureg4.png", "zmroll.png"})
        v.push_back(std::string("im\\") + n);
    return v;
}

[[noreturn]] void resourceFault(const std::filesystem::path &file, const std::string &what) {
    throw AtlasFailure("resource " + file.string() + ": " + what);
}

std::string sizeText(std::uintmax_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// The whole content of a resource file. A file that does not exist gives an empty content; one
// that is not a regular file (a folder, a pipe, a device), lies beyond a symbolic-link loop,
// exceeds kMaxResourceBytes or cannot be read is an AtlasFailure naming it.
std::string readWhole(const std::filesystem::path &file) {
    namespace fs = std::filesystem;
    if (file.empty()) return {};
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) return {};
    if (ec) resourceFault(file, ec.message());
    if (!fs::is_regular_file(st)) {
        resourceFault(file, fs::is_directory(st) ? "a folder, not a file"
                                                 : "not a regular file (a pipe, socket or device)");
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) resourceFault(file, ec.message());
    if (size > kMaxResourceBytes)
        resourceFault(file, "larger than " + sizeText(kMaxResourceBytes) +
                                ", the largest resource read");
    // The file is read in pieces through a buffer that stays in the cache and appended to its
    // entry, reserved at the file's size: the entry's bytes are written once (no filling with
    // zeros first).
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) resourceFault(file, "cannot be opened for reading");
    constexpr std::size_t kPiece = std::size_t(128) << 10;
    static thread_local std::unique_ptr<char[]> buffer(new char[kPiece]);
    const std::size_t want = static_cast<std::size_t>(size);
    int error = 0;
    while (bytes.size() < want) {
        const ssize_t r = ::read(fd, buffer.get(), std::min(kPiece, want - bytes.size()));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) error = errno;
        if (r <= 0) break;
        bytes.append(buffer.get(), static_cast<std::size_t>(r));
    }
    const std::size_t got = bytes.size();
    ::close(fd);
    if (error != 0) resourceFault(file, std::string("read failed: ") + std::strerror(error));
    if (got != want)
        resourceFault(file, "read failed after " + std::to_string(got) + " of " +
                                std::to_string(size) + " bytes");
    return bytes;
}

// A short content as a message shows it: bytes outside printable ASCII as \xHH, so that no
// control byte reaches a terminal or a message box.
std::string escapedBytes(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(ch);
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char &c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

// Byte k of text XOR the low 8 bits of xmask(1 + k mod Nxmasks), written to out in one pass over
// the bytes: the mask is laid out over a block of whole periods, and each block of the text is
// XORed with it into a buffer on the stack, which the compiler does many bytes at a time, and the
// buffer appended to out.
void descrambledCopy(std::string_view text, std::string &out) {
    out.clear();
    // The mask elements the text reaches (a mask element beyond the array is a failure, as it
    // would be for the byte that takes it).
    const std::size_t period =
        static_cast<std::size_t>(std::min<Integer>(Nxmasks, Integer(text.size())));
    if (period == 0) {
        out.assign(text);
        return;
    }
    constexpr std::size_t kPeriods = 64;
    std::vector<unsigned char> block(period * kPeriods);
    for (std::size_t m = 0; m < period; ++m) {
        const auto v = static_cast<unsigned char>(xmask[Integer(m) + 1] & 0xFF);
        for (std::size_t r = 0; r < kPeriods; ++r) block[r * period + m] = v;
    }
    out.reserve(text.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size(), size = block.size();
    const unsigned char *mask = block.data();
    // whole blocks, about 8 KiB (one block at least)
    std::vector<unsigned char> buffer(std::max<std::size_t>(1, 8192 / size) * size);
    unsigned char *to = buffer.data();
    std::size_t at = 0;
    while (at < n) {
        const std::size_t take = std::min(n - at, buffer.size());
        for (std::size_t done = 0; done < take; done += size) {
            const std::size_t k = std::min(size, take - done);
            const unsigned char *from = bytes + at + done;
            for (std::size_t i = 0; i < k; ++i) to[done + i] = from[i] ^ mask[i];
        }
        out.append(reinterpret_cast<const char *>(to), take);
        at += take;
    }
}

} // namespace

const std::vector<std::string> &resourcePaths() {
    static const std::vector<std::string> paths = makePaths();
    return paths;
}

std::filesystem::path executableResourceFolder() {
    std::filesystem::path exe;
    if (QCoreApplication::instance()) {
        exe = QCoreApplication::applicationFilePath().toStdString();
    } else {
        std::error_code ec;
        exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return {};
    }
    if (exe.empty()) return {};
    return exe.parent_path().parent_path() / "Resources";
}

void setResourceFolder(std::filesystem::path folder) { folderOverride = std::move(folder); }

std::filesystem::path resourceFolder() {
    return folderOverride.empty() ? executableResourceFolder() : folderOverride;
}

std::filesystem::path resourceFile(const std::filesystem::path &folder, std::string_view key) {
    if (key.empty() || folder.empty()) return {};
    std::filesystem::path out = folder;
    bool ok = true;
    forEachPiece(key, '\\', [&](std::string_view part) {
        if (part.empty() || part == "." || part == "..") {
            ok = false;
            return;
        }
        for (char c : part) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                 (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
            if (!allowed) ok = false;
        }
        out /= std::string(part);
    });
    return ok ? out : std::filesystem::path{};
}

void FillCfileList() {
    Nxmasks = static_cast<Integer>(kScrambleMask.size());
    for (std::size_t i = 0; i < kScrambleMask.size(); ++i)
        xmask[static_cast<Integer>(i) + 1] = kScrambleMask[i];
    const std::filesystem::path folder = resourceFolder();
    if (!folder.empty()) {
        // A folder that does not exist leaves every content empty; one that cannot be reached
        // (a link loop, no permission) is a failure naming it.
        std::error_code ec;
        const auto st = std::filesystem::status(folder, ec);
        if (st.type() != std::filesystem::file_type::not_found) {
            if (ec) resourceFault(folder, ec.message());
            if (!std::filesystem::is_directory(st)) resourceFault(folder, "not a folder");
        }
    }
    for (const std::string &key : resourcePaths())
        cfilelist[key] = folder.empty() ? std::string() : readWhole(resourceFile(folder, key));
}

void OpenThisFile(std::string_view name, std::string_view folder, bool langConv,
                  bool descramble) {
    (void)langConv; // every text is UTF-8 whatever the language
    std::string key = folder.empty() ? std::string(name)
                                     : std::string(folder) + "\\" + std::string(name);
    // Every key of the table is lower case; names from pages may differ in case.
    auto it = cfilelist.find(key);
    if (it == cfilelist.end()) it = cfilelist.find(lowerAscii(key));
    const std::string &content = it == cfilelist.end() ? std::string() : it->second;
    if (content.size() < 10) {
        // Too short to be a data file: report it and leave an empty text, so the caller reads
        // an empty list rather than scrambled bytes.
        filestring.clear();
        seam().message("Error 1: " + escapedBytes(content) + (content.empty() ? "" : " ") + "(" +
                       key + (content.empty() ? " is missing or empty)"
                                              : " holds only " + dec(Integer(content.size())) +
                                                    " bytes)"));
        return;
    }
    if (descramble && Nxmasks > 0) descrambledCopy(content, filestring);
    else filestring = content;
}

std::string GetLine() {
    if (crlf.empty()) crlf = "\r\n";
    if (filereadpos == 0) filereadpos = -1;
    const Integer start = filereadpos + 2; // 1-based byte position
    const Integer len = static_cast<Integer>(filestring.size());
    if (start > len) {
        filereadpos = -1;
        return {};
    }
    const std::size_t from = static_cast<std::size_t>(start - 1);
    const std::size_t at = filestring.find(crlf, from);
    if (at == std::string::npos) {
        filereadpos = -1;
        return filestring.substr(from);
    }
    const Integer b = static_cast<Integer>(at) + 1; // 1-based position of the CR
    std::string line = filestring.substr(from, at - from);
    filereadpos = (len < b + 2) ? -1 : b;
    return line;
}

bool fileEOF() { return filereadpos == -1; }

void fileClose() {
    filereadpos = -1;
    filestring.clear();
}

QImage GetPNGimage(std::string_view name) {
    try {
        OpenThisFile(name, "im", false, true);
        if (filestring.size() <= 10) return QImage();
        QImage img;
        if (!img.loadFromData(reinterpret_cast<const uchar *>(filestring.data()),
                              static_cast<int>(filestring.size()), "PNG"))
            return QImage();
        return img;
    } catch (const NullRecordFailure &) {
        return QImage();
    }
}

} // namespace varn2a
