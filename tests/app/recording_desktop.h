// A desktop whose routes record their calls in place of opening windows.
#pragma once

#include "app/desktop.h"

#include <string>
#include <vector>

namespace varntest {

// Each override appends one text naming the route and its arguments to calls, so a test can
// compare what a command reached with a string such as "setzoom(-1)".
class RecordingDesktop : public varn2a::Desktop {
public:
    // Cleared before each trigger in the tests, so that a single command must add exactly one
    // entry.
    std::vector<std::string> calls;
    void showNarration(bool focus) override { calls.push_back(std::string("showNarration(") + (focus ? "true" : "false") + ")"); }
    void showHelp() override { calls.emplace_back("showHelp"); }
    void showOptions() override { calls.emplace_back("showOptions"); }
    void setzoom(varn2a::Integer n) override { calls.push_back("setzoom(" + std::to_string(n) + ")"); }
    void exportMap(varn2a::ExportMode mode, int resolution) override {
        // The mode is written as its number, so a print at resolution 2 gives "exportMap(0,2)",
        // the form the menu table expects.
        calls.push_back("exportMap(" + std::to_string(mode) + "," + std::to_string(resolution) + ")");
    }
    void saveSettings() override { calls.emplace_back("saveSettings"); }
    void raiseMainWindow() override { calls.emplace_back("raiseMainWindow"); }
    void showAbout() override { calls.emplace_back("showAbout"); }
    void fileQuit() override { calls.emplace_back("fileQuit"); }
};

} // namespace varntest
