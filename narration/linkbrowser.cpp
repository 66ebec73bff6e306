/*
 * Accepts a link target as a web address only when strict parsing succeeds and it has a host and
 * an http or https scheme.
 */
#include "linkbrowser.h"

namespace varn2a {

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
