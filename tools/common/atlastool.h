// What the command-line tools that load the atlas share: the core's messages on the error stream,
// the reading of numbers and picture sizes, and the start of the core on a platform without a
// screen.
#pragma once

#include "store/failure.h"
#include "store/seam.h"
#include "store/startup.h"

#include "store/resources.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace varntool {

// Messages of the core go to the error stream, after the tool's name, instead of a message box.
class ConsoleSeam : public varn2a::WindowSeam {
public:
    explicit ConsoleSeam(std::string tool) : tool_(std::move(tool)) {}
    void message(std::string_view text) override { std::cerr << tool_ << ": " << text << "\n"; }

private:
    std::string tool_;
};

// The whole of s as a number.
template <typename T> bool number(std::string_view s, T &out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A picture size "WxH", each side from 1 to most pixels.
inline bool pictureSize(std::string_view v, int most, int &width, int &height) {
    const std::size_t x = v.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !number(v.substr(0, x), w) || !number(v.substr(x + 1), h) ||
        w < 1 || h < 1 || w > most || h > most)
        return false;
    width = w;
    height = h;
    return true;
}

// Pictures are drawn without a screen unless QT_QPA_PLATFORM names a platform; to be called
// before the application object is made.
inline void offscreenUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A tool's run: the application object (on a platform without a screen unless QT_QPA_PLATFORM
// names one), the core's messages on the error stream, and the resource folder when one is given.
class ToolRun {
public:
    ToolRun(std::string tool, char *argv0, const std::optional<std::filesystem::path> &resources)
        : argv_{argv0, nullptr}, seam_(std::move(tool)) {
        varn2a::setSeam(&seam_);
        if (resources) varn2a::setResourceFolder(*resources);
    }
    ~ToolRun() { varn2a::setSeam(nullptr); }
    ToolRun(const ToolRun &) = delete;
    ToolRun &operator=(const ToolRun &) = delete;

private:
    int argc_ = (offscreenUnlessSet(), 1);
    char *argv_[2];
    QGuiApplication app_{argc_, argv_};
    ConsoleSeam seam_;
};

// Loads the atlas as the program does at start-up, readSettings standing in for the settings
// file. A failure is told on the error stream after the tool's name; the result is false then.
inline bool startAtlas(std::string_view tool, const std::function<void()> &readSettings) {
    try {
        varn2a::StartupHooks hooks;
        hooks.readSettings = readSettings;
        varn2a::startCore(hooks);
    } catch (const varn2a::AtlasFailure &f) {
        std::cerr << tool << ": " << f.what() << "\n";
        return false;
    }
    return true;
}

} // namespace varntool
