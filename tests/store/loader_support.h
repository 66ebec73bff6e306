// Helpers of the loader tests: a random generator that gives scripted draws, a check that a call
// fails with a DataFailure naming the expected file and line, and the filled change-list slots.
#pragma once

#include "store/failure.h"
#include "store/random.h"
#include "store/state.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace varntest {

// Gives the scripted draws in order, then 0; records how many draws were asked for.
class ScriptedRandom : public varn2a::RandomGenerator {
public:
    explicit ScriptedRandom(std::deque<std::int64_t> draws = {}) : draws_(std::move(draws)) {}
    std::int64_t inRange(std::int64_t lo, std::int64_t hi) override {
        ++asked;
        EXPECT_EQ(lo, -3);
        EXPECT_EQ(hi, 3);
        if (draws_.empty()) return 0;
        const std::int64_t v = draws_.front();
        draws_.pop_front();
        return v;
    }
    std::size_t left() const { return draws_.size(); }
    int asked = 0;

private:
    std::deque<std::int64_t> draws_;
};

// f() must throw a DataFailure for file at line whose text holds fragment.
inline void expectDataFailure(const std::function<void()> &f, const std::string &file,
                              std::int64_t line, const std::string &fragment) {
    try {
        f();
        ADD_FAILURE() << "no failure; expected " << file << " line " << line;
    } catch (const varn2a::DataFailure &e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.line(), line) << e.what();
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(file + " line " + std::to_string(line)),
                  std::string::npos)
            << e.what();
    }
}

// A resource table whose load must fail naming file and line, the failure text holding fragment.
struct BadDataCase {
    const char *name;
    std::map<std::string, std::string> files;
    const char *file;
    std::int64_t line;
    const char *fragment;
};

// For each case, from a fresh state with the case's plain files in the table, load() fails so.
inline void expectBadData(const std::vector<BadDataCase> &cases,
                          const std::function<void()> &load) {
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        varn2a::resetState();
        installResources(c.files);
        expectDataFailure(load, c.file, c.line, c.fragment);
    }
}

// A file that ends inside a record: what the load keeps of it and how it shows the dropped record.
struct PartialRecordCase {
    const char *file;
    std::vector<std::string> lines;
    std::function<bool()> kept, dropped;
};

// For each case, from a fresh state with the one file, load() keeps the whole records and drops
// the cut one (without the end check the reader would start again at line 1).
inline void expectPartialRecordsDropped(const std::vector<PartialRecordCase> &cases,
                                        const std::function<void()> &load) {
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        varn2a::resetState();
        installResources({{c.file, crlfText(c.lines)}});
        load();
        EXPECT_TRUE(c.kept());
        EXPECT_TRUE(c.dropped());
    }
}

// The slots of the change list that hold tokens, by slot.
inline std::map<varn2a::Integer, std::string> filledSlots() {
    std::map<varn2a::Integer, std::string> m;
    for (varn2a::Integer s = 0; s <= varn2a::kMaxSlot; ++s)
        if (!varn2a::DChanges[s].empty()) m[s] = varn2a::DChanges[s];
    return m;
}

} // namespace varntest
