#include "settings.h"

#include "store/seam.h"
#include "store/text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>

#include <cctype>
#include <cmath>

namespace varn2a {

namespace {

std::filesystem::path folderOverride;

std::string trimmedLower(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    std::string out(s.substr(b, e - b));
    for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

QString qpath(const std::filesystem::path &p) { return QString::fromStdString(p.string()); }

} // namespace

const std::vector<std::string> &settingsFileNames() {
    static const std::vector<std::string> names{"com.brenlow.Meridane.2025B.txt",
                                                "com.brenlow.Meridane.2024A.txt",
                                                "com.brenlow.Meridane.2023A.txt"};
    return names;
}

SettingsValues parseSettings(std::string_view text) {
    SettingsValues v;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key = trimmedLower(line.substr(0, eq));
        const std::string value = trimmedLower(line.substr(eq + 1));
        if (key == "x0") {
            v.x0 = static_cast<double>(intval(value));
        } else if (key == "y0") {
            v.y0 = static_cast<double>(intval(value));
        } else if (key == "date") {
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
    s += "x0 = " + std::to_string(std::llround(x0v)) + "\n";
    s += "y0 = " + std::to_string(std::llround(y0v)) + "\n";
    s += "date = " + std::to_string(std::llround(10.0 * date)) + "\n";
    s += "scalei = " + std::to_string(scaleIndex) + "\n";
    if (lang.size() == 2) s += "lang = " + lang + "\n";
    return s;
}

void applySettings(const SettingsValues &v) {
    if (v.x0) x0 = *v.x0;
    if (v.y0) y0 = *v.y0;
    if (v.maindate) maindate = *v.maindate;
    if (v.scaleindex) scaleindex = *v.scaleindex;
    if (v.lang) LanguageTag = *v.lang;
}

std::filesystem::path settingsFolder() {
    if (!folderOverride.empty()) return folderOverride;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) return {};
    return std::filesystem::path(dir.toStdString());
}

void setSettingsFolder(std::filesystem::path folder) { folderOverride = std::move(folder); }

std::filesystem::path chooseSettingsFile(const std::filesystem::path &folder) {
    if (folder.empty()) return {};
    for (const std::string &name : settingsFileNames()) {
        const std::filesystem::path file = folder / name;
        std::error_code ec;
        if (std::filesystem::exists(file, ec) && !ec) return file;
    }
    return {};
}

void readSettingsFile() {
    const std::filesystem::path file = chooseSettingsFile(settingsFolder());
    if (file.empty()) return;
    QFile f(qpath(file));
    const std::string name = file.filename().string();
    const std::string shortName = name.size() > 9 ? name.substr(name.size() - 9) : name;
    if (!f.open(QIODevice::ReadOnly)) {
        seam().message("Possible problem (INI): " + shortName + " : " + f.errorString().toStdString());
        return;
    }
    // The file is a few lines: read whole, but never more than a settings file can sensibly hold.
    const QByteArray bytes = f.read(64 * 1024);
    if (f.error() != QFileDevice::NoError) {
        seam().message("Possible problem (INI): " + shortName + " : " + f.errorString().toStdString());
        return;
    }
    applySettings(parseSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

void SaveSettings() {
    const std::filesystem::path folder = settingsFolder();
    if (folder.empty()) {
        seam().message("Possible problem (XSS): no folder for the settings file");
        return;
    }
    if (!QDir().mkpath(qpath(folder))) {
        seam().message("Possible problem (XSS): cannot create the settings folder");
        return;
    }
    QSaveFile f(qpath(folder / settingsFileNames().front()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        seam().message("Possible problem (XSS): " + f.errorString().toStdString());
        return;
    }
    const std::string text = formatSettings(x0, y0, maindate, scaleindex, LanguageTag);
    f.write(text.data(), static_cast<qint64>(text.size()));
    if (!f.commit()) seam().message("Possible problem (XSS): " + f.errorString().toStdString());
}

} // namespace varn2a
