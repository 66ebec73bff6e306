// Where a clicked link leaves the viewer: a web address to the user's browser, a command link to
// the atlas. Replaceable, so tests record the links instead of starting a browser.
#pragma once

#include <QUrl>

#include <string_view>

namespace varn2a {

class LinkBrowser {
public:
    virtual ~LinkBrowser() = default;
    // Opens an http or https address in the user's browser.
    virtual void openWebAddress(const QUrl &url);
    // Carries out a command link (ProcessCMD).
    virtual void runCommand(std::string_view target);
};

// The installed browser; never null.
LinkBrowser &linkBrowser();
// Installs b (nullptr puts back the default). The caller keeps b alive while installed.
void setLinkBrowser(LinkBrowser *b);

// The web address of a link target, when it is a well-formed http or https address with a host;
// otherwise an invalid QUrl.
QUrl webAddress(std::string_view target);

} // namespace varn2a
