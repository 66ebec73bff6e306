// The settings file: the middle of the view, the date, the zoom index and the language survive
// from one run to the next. One setting a line, "key = value"; the start-up reads it once, the
// orderly ends of the program (Quit, closing the main window, the language switch) write it.
//
// The file lives in the user's own application data folder (never a folder other users can write
// to). The writer always writes the newest name; the reader takes the newest name that exists.
#pragma once

#include "store/state.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varn2a {

// The names the reader tries, newest first; the writer writes the first.
const std::vector<std::string> &settingsFileNames();

// What a settings text sets; a key that is absent leaves its value unset.
struct SettingsValues {
    std::optional<double> x0, y0, maindate;
    std::optional<Integer> scaleindex;
    std::optional<std::string> lang;
};

// The lines of a settings text applied in order (a key given twice takes its later value): the
// first "=" splits key and value, both trimmed and lower-cased; numbers read with intval, the date
// code divided by 10. A "lang" other than en, de or el is left out; a zoom index outside the zoom
// controls' 7..22 is taken as 13.
SettingsValues parseSettings(std::string_view text);
// The text the writer writes for these values: x0, y0, date (code), scalei and, when the language
// is two bytes long, lang; one "key = value" line each.
std::string formatSettings(double x0v, double y0v, double date, Integer scaleIndex,
                           const std::string &lang);

// Sets the atlas state from the values that are set.
void applySettings(const SettingsValues &v);

// The folder of the settings file: services().settingsFolder when set (tests), else the user's
// application data location (empty when there is none).
std::filesystem::path settingsFolder();

// The file the reader takes in folder: the first of settingsFileNames() that exists, else empty.
std::filesystem::path chooseSettingsFile(const std::filesystem::path &folder);

// The reader of the start-up: the chosen file of settingsFolder() applied to the atlas state. No
// folder or no file leaves every value as it is. A file that cannot be read is reported as
// "Possible problem (INI): " + the last 9 characters of its name + " : " + the reason, and the
// start-up goes on; so is anything there that is not a regular file (a pipe, a device, a folder),
// which is never waited on.
void readSettingsFile();

// SaveSettings: the file of the newest name written from the atlas state with writeOutput
// (store/output.h): through a temporary file renamed over the old one, so that a failed save
// (a full disk) leaves the old file whole; a device or pipe at the name (or a link to one) is
// written into, never replaced, and a pipe nobody reads is not waited for. A failure is reported
// as "Possible problem (XSS): " + the reason, and the caller goes on.
void SaveSettings();

} // namespace varn2a
