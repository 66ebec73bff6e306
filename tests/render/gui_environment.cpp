// Text on the map needs the GUI application's fonts: one application object for the test program,
// on the offscreen platform unless another is asked for.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "render_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }

private:
    std::unique_ptr<QGuiApplication> app;
};

[[maybe_unused]] ::testing::Environment *const env =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
