// Failures of the atlas core. Every bad index, empty record or malformed data file ends in one
// of these; the application's last handler reports them, tools print them and exit non-zero.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace varn2a {

// The return addresses of the call stack at the moment a failure was made, innermost first, as
// the platform's backtrace gives them (the report of unhandled failures names them).
class FailureStack {
public:
    static constexpr int kDepth = 48;
    const void *const *frames() const noexcept { return frames_.data(); }
    int size() const noexcept { return size_; }
    // Takes the stack of its caller.
    void capture() noexcept;

private:
    std::array<void *, kDepth> frames_{};
    int size_ = 0;
};

// Base of every failure the atlas raises on purpose. It keeps the call stack of the code that
// raised it: a failure is reported after it has unwound to the handler that caught it.
class AtlasFailure : public std::runtime_error {
public:
    explicit AtlasFailure(const std::string &what);
    const FailureStack &stack() const noexcept { return stack_; }
    // Keeps the stack of an earlier failure that this one restates (the earlier one was raised
    // nearer to what went wrong).
    void keepStackOf(const AtlasFailure &earlier) noexcept { stack_ = earlier.stack_; }

private:
    FailureStack stack_;
};

// An array of the atlas state indexed outside 0..capacity.
class IndexFailure : public AtlasFailure {
public:
    IndexFailure(std::string array, std::int64_t index, std::int64_t capacity)
        : AtlasFailure("index " + std::to_string(index) + " outside " + array + "(0.." +
                       std::to_string(capacity) + ")"),
          array_(std::move(array)), index_(index) {}
    const std::string &array() const { return array_; }
    std::int64_t index() const { return index_; }

private:
    std::string array_;
    std::int64_t index_;
};

// An empty record slot used as an object.
class NullRecordFailure : public AtlasFailure {
public:
    explicit NullRecordFailure(const std::string &what) : AtlasFailure("empty record: " + what) {}
};

// A data file whose content breaks a limit or a layout: names the file and the line (from 1).
class DataFailure : public AtlasFailure {
public:
    DataFailure(std::string file, std::int64_t line, const std::string &what)
        : AtlasFailure(file + " line " + std::to_string(line) + ": " + what), file_(std::move(file)),
          line_(line) {}
    const std::string &file() const { return file_; }
    std::int64_t line() const { return line_; }

private:
    std::string file_;
    std::int64_t line_;
};

} // namespace varn2a
