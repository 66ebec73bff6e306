// Qt's own texts follow the interface language: the save, print and page-setup dialogs and the
// buttons of message boxes.
#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

QString saveAs() { return QCoreApplication::translate("QFileDialog", "Save As"); }
QString print() { return QCoreApplication::translate("QPrintDialog", "Print"); }

TEST(PlatformTranslation, QtsDialogsSpeakTheInterfaceLanguage) {
    const std::filesystem::path folder =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    ASSERT_TRUE(std::filesystem::exists(folder / "qtbase_de.qm"))
        << "Qt's translations are missing (tools/setup.sh installs qt6-translations-l10n)";
    ASSERT_EQ(saveAs(), QStringLiteral("Save As"));

    EXPECT_TRUE(varn2a::loadPlatformTranslation("de"));
    EXPECT_EQ(saveAs(), QStringLiteral("Speichern unter"));
    EXPECT_EQ(print(), QStringLiteral("Drucken"));

    // A language without Qt's translation (Greek) or a tag that names no file leaves Qt's own
    // English, and replaces the language before: no failure.
    for (const char *lang : {"el", "", "../de", "DE"}) {
        EXPECT_FALSE(varn2a::loadPlatformTranslation(lang)) << lang;
        EXPECT_EQ(saveAs(), QStringLiteral("Save As")) << lang;
    }
    // English after German: Qt's own texts (its English file holds no messages).
    EXPECT_TRUE(varn2a::loadPlatformTranslation("de"));
    varn2a::loadPlatformTranslation("en");
    EXPECT_EQ(saveAs(), QStringLiteral("Save As"));
    varn2a::loadPlatformTranslation("");
}

} // namespace
