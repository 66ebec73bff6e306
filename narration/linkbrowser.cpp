#include "linkbrowser.h"

#include "narration/processcmd.h"

#include <QDesktopServices>

namespace varn2a {

void LinkBrowser::openWebAddress(const QUrl &url) { QDesktopServices::openUrl(url); }

void LinkBrowser::runCommand(std::string_view target) { ProcessCMD(target); }

namespace {
LinkBrowser *installed = nullptr;
} // namespace

LinkBrowser &linkBrowser() {
    static LinkBrowser fallback;
    return installed ? *installed : fallback;
}

void setLinkBrowser(LinkBrowser *b) { installed = b; }

QUrl webAddress(std::string_view target) {
    const QUrl url(QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size())),
                   QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

} // namespace varn2a
