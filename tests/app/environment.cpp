// The program's own application object (its notify() catches failures), on the offscreen platform,
// with Qt's standard folders in test mode so that no test touches the user's settings.
#include "app/application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        static int argc = 1;
        static char name[] = "app_tests";
        static char *argv[] = {name, nullptr};
        app_ = std::make_unique<varn2a::Application>(argc, argv);
        varn2a::Application::setApplicationName(QStringLiteral("Varnholt"));
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<varn2a::Application> app_;
};

[[maybe_unused]] ::testing::Environment *const environment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace
