// The report of failures no handler caught: its text, the one modal box, the non-zero exit, and
// the three places that catch: the guard, the application's event dispatch and the start-up.
#include "app/app.h"
#include "app/desktop.h"
#include "app/settings.h"
#include "services/guard.h"
#include "services/services.h"
#include "store/resources.h"
#include "store/checked_array.h"
#include "store/failure.h"
#include "store/state.h"
#include "tests/support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

// Functions the report must name: outside the anonymous namespace, so that the platform knows
// their names (the test program exports its symbols, as the program does).
namespace varntest {
[[gnu::noinline]] void raiseAnIndexFailureHere() { throw varn2a::IndexFailure("clrlist", 300, 256); }
[[gnu::noinline]] void readABadSlotHere() {
    varn2a::CheckedArray<varn2a::Integer> a("testarray", 3);
    (void)a[4];
}
[[gnu::noinline]] void raiseADataFailureHere() {
    throw varn2a::DataFailure("dnam1.txt", 2, "place number 4 names no place");
}
[[gnu::noinline]] void raiseALogicErrorHere() { throw std::logic_error("not an atlas failure"); }
} // namespace varntest

namespace {

const std::string kWords = "ERROR. Please notify Tamvik.  Stack Details: ";

TEST(FailureReport, FixedWordsThenTheStackCutTo150Characters) {
    EXPECT_EQ(varn2a::failureReport({}), kWords);
    EXPECT_EQ(varn2a::failureReport({"a()", "b()"}), kWords + "a()\nb()");
    const std::string longEntry(200, 'f');
    const std::string cut = varn2a::failureReport({"main()", longEntry, "never()"});
    EXPECT_EQ(cut.size(), 150u);
    EXPECT_EQ(cut, (kWords + "main()\n" + longEntry).substr(0, 150));
    // Exactly 150 characters stay whole; a cut never splits a character.
    const std::string fits(150 - kWords.size(), 'x');
    EXPECT_EQ(varn2a::failureReport({fits}), kWords + fits);
    const std::string greek = std::string(150 - kWords.size() - 1, 'x') + "\xce\xb1"; // ends in alpha
    EXPECT_EQ(varn2a::failureReport({greek}), kWords + std::string(150 - kWords.size() - 1, 'x'));
}

TEST(FailureReport, TheStackNamesTheCallers) {
    const std::vector<std::string> stack = varn2a::currentStack();
    ASSERT_GE(stack.size(), 2u);
    // The test body's frame, by its function's name or its module without the folder.
    const std::string &caller = stack.front();
    EXPECT_TRUE(caller.find("TheStackNamesTheCallers") != std::string::npos ||
                caller.rfind("app_tests+0x", 0) == 0)
        << caller;
}

class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        varn2a::clearUnhandled();
        savedBox = varn2a::services().failureBox;
        savedQuit = varn2a::services().quit;
        varn2a::services().failureBox = [this](std::string_view t) { boxes.emplace_back(t); };
        varn2a::services().quit = [this](int status) { quits.push_back(status); };
    }
    void TearDown() override {
        varn2a::services().failureBox = savedBox;
        varn2a::services().quit = savedQuit;
        varn2a::clearUnhandled();
    }
    std::function<void(std::string_view)> savedBox;
    std::function<void(int)> savedQuit;
    std::vector<std::string> boxes;
    std::vector<int> quits;
};

TEST_F(GuardTest, AFailureInAHandlerShowsTheReportOnceAndQuitsWithStatusOne) {
    bool after = false;
    varn2a::guarded([] { throw varn2a::IndexFailure("clrlist", 300, 256); });
    varn2a::guarded([&] {
        after = true;
        throw std::runtime_error("second");
    });
    EXPECT_TRUE(after);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(kWords, 0), 0u);
    EXPECT_LE(boxes[0].size(), 150u);
    EXPECT_EQ(boxes[0].find("clrlist"), std::string::npos) << "the failure's own message is not shown";
    EXPECT_EQ(quits, std::vector<int>{1});
    EXPECT_TRUE(varn2a::unhandledFailureSeen());
}

TEST_F(GuardTest, TheReportNamesTheFailingCallerNotItself) {
    varn2a::guarded([] { throw std::runtime_error("x"); });
    ASSERT_EQ(boxes.size(), 1u);
    const std::string stack = boxes[0].substr(kWords.size());
    EXPECT_EQ(stack.find("reportUnhandled"), std::string::npos) << stack;
    EXPECT_EQ(stack.find("currentStack"), std::string::npos) << stack;
    EXPECT_FALSE(stack.empty());
}

// The stack is the one taken where the failure was made: it leads to the failing code, never
// only to the handler that caught it, and leaves out the making of the failure object itself.
TEST_F(GuardTest, TheReportLeadsToTheCodeThatRaisedTheFailure) {
    const struct {
        const char *name;
        void (*raise)();
        const char *first; // what the first entry of the stack begins with
    } cases[] = {
        {"thrown", varntest::raiseAnIndexFailureHere, "varntest::raiseAnIndexFailureHere()"},
        {"a bad index", varntest::readABadSlotHere, "varn2a::CheckedArray<long>::"},
        {"a data fault", varntest::raiseADataFailureHere, "varntest::raiseADataFailureHere()"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        varn2a::clearUnhandled();
        varn2a::guarded(c.raise);
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes[0].rfind(kWords, 0), 0u);
        const std::string stack = boxes[0].substr(kWords.size());
        EXPECT_EQ(stack.rfind(c.first, 0), 0u) << stack;
        EXPECT_EQ(stack.find("Failure::"), std::string::npos) << stack;
        EXPECT_EQ(stack.find("reportUnhandled"), std::string::npos) << stack;
    }
    // The full stack runs from the raising code (the checked index of the array) out through
    // the function that used the array to its callers.
    try {
        varntest::readABadSlotHere();
        FAIL() << "no failure";
    } catch (const varn2a::AtlasFailure &f) {
        const std::vector<std::string> stack = varn2a::failureStack(f);
        ASSERT_GE(stack.size(), 3u);
        EXPECT_EQ(stack[0].rfind("varn2a::CheckedArray<long>::", 0), 0u) << stack[0];
        const auto user = std::find(stack.begin(), stack.end(), "varntest::readABadSlotHere()");
        ASSERT_NE(user, stack.end());
        EXPECT_LE(user - stack.begin(), 2) << "at most the check and the index operator before it";
        EXPECT_GE(stack.end() - user, 3) << "and the callers after it";
    }
}

// A failure of the library carries no stack of its own: the report gives the handler's.
TEST_F(GuardTest, AnyOtherFailureIsReportedWithTheHandlersStack) {
    varn2a::guarded(varntest::raiseALogicErrorHere);
    ASSERT_EQ(boxes.size(), 1u);
    const std::string stack = boxes[0].substr(kWords.size());
    EXPECT_FALSE(stack.empty());
    EXPECT_EQ(stack.find("reportUnhandled"), std::string::npos) << stack;
}

TEST_F(GuardTest, AGuardedCallThatSucceedsReportsNothing) {
    int runs = 0;
    varn2a::guarded([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(quits.empty());
}

class Throwing : public QObject {
public:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::User) throw std::out_of_range("in an event handler");
        return QObject::event(e);
    }
};

TEST_F(GuardTest, TheApplicationsEventDispatchCatchesWhatAHandlerLetsThrough) {
    Throwing target;
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &e));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(kWords, 0), 0u);
    EXPECT_EQ(quits, std::vector<int>{1});
}

TEST_F(GuardTest, AFailureInATimerEndsTheEventLoopWithANonZeroStatus) {
    varn2a::services().quit = savedQuit; // the program's own: the event loop ends with the status
    QTimer::singleShot(0, [] { varn2a::guarded([] { throw std::runtime_error("tick"); }); });
    // Only if the failure were not caught would this end the loop instead.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(GuardTest, AFailureInTheStartUpReportsAndReturnsANonZeroStatus) {
    // A string table with more entries than the state holds: the text loader raises a failure.
    varntest::TempDir resources;
    std::string table;
    for (int i = 0; i < 1100; ++i) table += "\"entry\"\r\n";
    varntest::writeFile(resources.path / "de" / "varnstr.mit", varntest::scrambled(table));
    varn2a::setResourceFolder(resources.path);
    varntest::TempDir settings;
    varn2a::services().settingsFolder = settings.path;
    std::vector<std::string> messages;
    varn2a::desktop(); // made and installed as the seam and the routes, as the program does
    varn2a::services().messageBox = [&](std::string_view t) { messages.emplace_back(t); };

    EXPECT_EQ(varn2a::runApp(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(kWords, 0), 0u);
    // The report leads into the loader that raised the failure, not to where it was caught.
    const std::string stack = boxes[0].substr(kWords.size());
    EXPECT_NE(stack.find("varn2a::loadtextdata()"), std::string::npos) << stack;
    EXPECT_NE(stack.rfind("varn2a::runApp()", 0), 0u) << stack;
    EXPECT_EQ(varn2a::desktop().mainWindowIfOpen(), nullptr) << "the start-up ended at the failing step";
    varn2a::setResourceFolder({});
    varn2a::services().settingsFolder.clear();
}

} // namespace
