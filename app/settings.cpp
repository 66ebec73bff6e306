/*
 * Reads and writes the plain-text settings file, made of "key = value" lines for x0, y0, date,
 * scalei and lang. Reading picks the first existing file among the known names in the settings
 * folder and reads at most 64 KiB of it, only if it is a regular file. It parses the text into
 * optional values and applies only those present to the shared state. Writing always uses the
 * first name and formats the current state in the units the parser expects. Every problem is
 * reported through the seam's message rather than thrown.
 */
#include "settings.h"

#include "services/services.h"
#include "store/output.h"
#include "store/seam.h"
#include "store/text.h"

#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace varn2a {

namespace {

// Used for keys and values alike, so "  Lang = DE " gives the key "lang" and the value "de".
std::string trimmedLower(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    std::string out(s.substr(b, e - b));
    for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The first 64 KiB of the settings file (a few lines; never more than such a file can sensibly
// hold). Only a regular file is read: a pipe, a device or a folder under the settings name is
// refused without waiting on it. Returns an empty text, or the reason.
std::string readSettingsBytes(const std::filesystem::path &file, std::string &bytes) {
    // O_NONBLOCK keeps the open from blocking on a FIFO with no writer; the mode check below then
    // refuses it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    // If fstat itself fails, st stays zeroed, so the folder test is false and the generic reason
    // is given.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return folder ? "a folder, not a file" : "not a regular file (a pipe, socket or device)";
    }
    constexpr std::size_t kMax = 64 * 1024;
    bytes.resize(kMax);
    std::size_t got = 0;
    int error = 0;
    // A read error or end of file ends the loop; a file over 64 KiB is cut at that size without
    // notice.
    while (got < kMax) {
        const ssize_t n = ::read(fd, bytes.data() + got, kMax - got);
        // An interrupted read is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    bytes.resize(got);
    return error ? std::strerror(error) : std::string();
}

} // namespace

// The first name is the one written; the others are read only as fallbacks, in this order.
const std::vector<std::string> &settingsFileNames() {
    static const std::vector<std::string> names{"com.brenlow.Meridane.2025B.txt",
                                                "com.brenlow.Meridane.2024A.txt",
                                                "com.brenlow.Meridane.2023A.txt"};
    return names;
}

SettingsValues parseSettings(std::string_view text) {
    SettingsValues v;
    std::size_t pos = 0;
    // The <= lets a last line without a newline be parsed; empty text gives one empty line, which
    // is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // The split is at the first '=', and lines without one are ignored. A key that repeats is
        // overwritten by its later line.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key = trimmedLower(line.substr(0, eq));
        const std::string value = trimmedLower(line.substr(eq + 1));
        if (key == "x0") {
            v.x0 = static_cast<double>(intval(value));
        } else if (key == "y0") {
            v.y0 = static_cast<double>(intval(value));
        } else if (key == "date") {
            // The file keeps tenths: "date = 17895" gives a maindate of 1789.5.
            v.maindate = static_cast<double>(intval(value)) / 10.0;
        } else if (key == "scalei") {
            const Integer i = intval(value);
            // Only the zoom controls' range; outside it the opening zoom.
            v.scaleindex = (i >= kScaleCloseUp && i <= kScaleWideView) ? i : kScaleStart;
        } else if (key == "lang") {
            // Only a language the atlas ships; anything else keeps the one before.
            if (value == "en" || value == "de" || value == "el") v.lang = value;
        }
    }
    return v;
}

std::string formatSettings(double x0v, double y0v, double date, Integer scaleIndex,
                           const std::string &lang) {
    std::string s;
    // Coordinates are rounded to whole numbers, matching the integer parse.
    s += "x0 = " + std::to_string(std::llround(x0v)) + "\n";
    s += "y0 = " + std::to_string(std::llround(y0v)) + "\n";
    // The date is written in tenths, the inverse of the parse: 1789.5 becomes 17895.
    s += "date = " + std::to_string(std::llround(10.0 * date)) + "\n";
    s += "scalei = " + std::to_string(scaleIndex) + "\n";
    // A tag of any other length, such as an empty one, writes no lang line, and the next read then
    // keeps the language in use.
    if (lang.size() == 2) s += "lang = " + lang + "\n";
    return s;
}

void applySettings(const SettingsValues &v) {
    // Only values the file supplied overwrite the state; all others keep their current values.
    if (v.x0) x0 = *v.x0;
    if (v.y0) y0 = *v.y0;
    if (v.maindate) maindate = *v.maindate;
    if (v.scaleindex) scaleindex = *v.scaleindex;
    if (v.lang) LanguageTag = *v.lang;
}

std::filesystem::path settingsFolder() {
    // A folder given by the services comes before the platform's application data location.
    if (!services().settingsFolder.empty()) return services().settingsFolder;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty path means there is no settings folder: reading then does nothing, and saving
    // reports it.
    if (dir.isEmpty()) return {};
    return std::filesystem::path(dir.toStdString());
}

std::filesystem::path chooseSettingsFile(const std::filesystem::path &folder) {
    if (folder.empty()) return {};
    for (const std::string &name : settingsFileNames()) {
        const std::filesystem::path file = folder / name;
        std::error_code ec;
        // An error while checking counts as absent; the first existing name in list order wins.
        if (std::filesystem::exists(file, ec) && !ec) return file;
    }
    return {};
}

void readSettingsFile() {
    const std::filesystem::path file = chooseSettingsFile(settingsFolder());
    // Without a settings file the current values stay and nothing is reported.
    if (file.empty()) return;
    const std::string name = file.filename().string();
    // Only the last nine characters of the name appear in the message; a shorter name appears
    // whole.
    const std::string shortName = name.size() > 9 ? name.substr(name.size() - 9) : name;
    std::string bytes;
    const std::string error = readSettingsBytes(file, bytes);
    // On a read error nothing is applied, not even bytes read before it.
    if (!error.empty()) {
        seam().message("Possible problem (INI): " + shortName + " : " + error);
        return;
    }
    applySettings(parseSettings(bytes));
}

void SaveSettings() {
    const std::filesystem::path folder = settingsFolder();
    if (folder.empty()) {
        seam().message("Possible problem (XSS): no folder for the settings file");
        return;
    }
    std::error_code ec;
    // A folder that already exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        seam().message("Possible problem (XSS): cannot create the settings folder: " + ec.message());
        return;
    }
    // A pipe nobody reads is reported, never waited for: the program is quitting.
    OutputOptions options;
    options.waitForReader = false;
    const std::string error =
        writeOutput(folder / settingsFileNames().front(),
                    formatSettings(x0, y0, maindate, scaleindex, LanguageTag), options);
    if (!error.empty()) seam().message("Possible problem (XSS): " + error);
}

} // namespace varn2a
