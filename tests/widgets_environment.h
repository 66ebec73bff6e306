// The widget tests' one application object per test program, on the offscreen platform unless
// another is asked for. A test program includes this from one of its sources:
//   VARNTEST_WIDGETS_ENVIRONMENT("mainwindow_tests")
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace varntest {

class WidgetsEnvironment : public ::testing::Environment {
public:
    explicit WidgetsEnvironment(const char *name) : name_(name) {}
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char *argv[] = {const_cast<char *>(name_), nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    const char *name_;
    std::unique_ptr<QApplication> app_;
};

} // namespace varntest

#define VARNTEST_WIDGETS_ENVIRONMENT(NAME)                                                         \
    namespace {                                                                                    \
    [[maybe_unused]] ::testing::Environment *const widgets_environment =                           \
        ::testing::AddGlobalTestEnvironment(new ::varntest::WidgetsEnvironment(NAME));             \
    }
