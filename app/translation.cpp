#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

namespace varn2a {

namespace {

std::unique_ptr<QTranslator> &installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// A language tag names a file: lower-case letters only.
bool plainTag(std::string_view lang) {
    if (lang.empty() || lang.size() > 8) return false;
    for (char c : lang)
        if (c < 'a' || c > 'z') return false;
    return true;
}

} // namespace

bool loadPlatformTranslation(std::string_view lang) {
    std::unique_ptr<QTranslator> &current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    if (!plainTag(lang)) return false;
    auto translator = std::make_unique<QTranslator>();
    const QString file =
        QStringLiteral("qtbase_") + QString::fromLatin1(lang.data(), static_cast<qsizetype>(lang.size()));
    if (!translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    current = std::move(translator);
    return true;
}

} // namespace varn2a
