// What the program asks of the platform besides its windows: modal boxes, the end of the event
// loop, the user's web browser, the printer and the export's dialogs, the clock of the date field,
// the language switch and the folder of the settings file. The program runs on the defaults;
// tests replace members so that nothing blocks, opens or writes outside their folders, and
// resetServices() puts the defaults back.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

class QPrinter;
class QUrl;

namespace varn2a {

struct Services {
    // A modal box with this text, shown as plain text over the main window; returns when it is
    // dismissed.
    std::function<void(std::string_view text)> messageBox;
    // The modal box of the failure report.
    std::function<void(std::string_view text)> failureBox;
    // Ends the event loop with a status (QCoreApplication::exit).
    std::function<void(int status)> quit;
    // Opens an http or https address in the user's browser.
    std::function<void(const QUrl &url)> openWebAddress;
    // The printer of an export, its page-setup and print dialogs (false: cancelled) and the save
    // dialog of the PNG file (empty: cancelled).
    std::function<std::unique_ptr<QPrinter>()> makePrinter;
    std::function<bool(QPrinter &)> pageSetup;
    std::function<bool(QPrinter &)> printDialog;
    std::function<QString(const QString &defaultName)> chooseFile;
    // A monotonic clock in microseconds (the date field's double press).
    std::function<double()> clock;
    // The main window's language keys: the switch to the language of tag (the desktop's).
    std::function<void(std::string_view tag)> switchLanguage;
    // The folder of the settings file; empty: the user's application data location.
    std::filesystem::path settingsFolder;
};

// The services in use.
Services &services();
// The defaults again.
void resetServices();

} // namespace varn2a
