// Fixed-capacity arrays of the atlas state: slots 0..capacity, allocated once, every access
// checked. An index outside the slots throws IndexFailure naming the array and the index.
#pragma once

#include "failure.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace varn2a {

template <typename T> class CheckedArray {
public:
    CheckedArray(const char *name, std::int64_t capacity)
        : name_(name), size_(static_cast<std::size_t>(capacity) + 1),
          slots_(std::make_unique<T[]>(size_)) {}

    CheckedArray(const CheckedArray &) = delete;
    CheckedArray &operator=(const CheckedArray &) = delete;

    T &operator[](std::int64_t i) {
        check(i);
        if (i > used_) used_ = i;
        ++writes_;
        return slots_[static_cast<std::size_t>(i)];
    }
    const T &operator[](std::int64_t i) const {
        check(i);
        return slots_[static_cast<std::size_t>(i)];
    }

    // Highest valid index.
    std::int64_t capacity() const { return static_cast<std::int64_t>(size_) - 1; }
    bool inRange(std::int64_t i) const { return i >= 0 && i <= capacity(); }
    const char *name() const { return name_; }
    // Highest slot ever handed out for writing (-1 if none): every slot above it still holds its
    // empty value, so a scan that skips empty slots may stop there.
    std::int64_t highWater() const { return used_; }
    // How many times slots were handed out for writing (by the index operator on a non-const
    // array, data() or clear()). A reader that keeps something worked out from the slots may keep
    // it while this count stays the same; a slot changed through a reference kept from before
    // that is not seen.
    std::uint64_t writeCount() const { return writes_; }

    // Every slot back to its empty value (tests and the module reset only). Slots never handed
    // out for writing are still empty and are skipped.
    void clear() {
        for (std::int64_t i = 0; i <= used_; ++i) slots_[static_cast<std::size_t>(i)] = T{};
        used_ = -1;
        ++writes_;
    }

    // Unchecked contiguous view for bulk readers that already bound their loop to capacity().
    const T *data() const { return slots_.get(); }
    T *data() {
        used_ = capacity();
        ++writes_;
        return slots_.get();
    }

private:
    // The test stays inline in every access; only the failure is out of line.
    [[gnu::always_inline]] void check(std::int64_t i) const {
        if (static_cast<std::uint64_t>(i) >= size_) [[unlikely]]
            fail(i);
    }
    [[noreturn, gnu::noinline, gnu::cold]] void fail(std::int64_t i) const { throw IndexFailure(name_, i, capacity()); }

    const char *name_;
    std::size_t size_;
    std::unique_ptr<T[]> slots_;
    std::int64_t used_ = -1; // highest slot handed out for writing
    std::uint64_t writes_ = 0;
};

// A nullable reference to a record object. Using an empty one as an object is a failure.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}

    static Ref make() { return Ref(std::make_shared<T>()); }

    T *operator->() const { return &get(); }
    T &operator*() const { return get(); }
    T &get() const {
        if (!p_) [[unlikely]]
            throw NullRecordFailure(T::className);
        return *p_;
    }
    explicit operator bool() const { return static_cast<bool>(p_); }
    bool isNull() const { return !p_; }
    bool operator==(std::nullptr_t) const { return !p_; }
    T *ptr() const { return p_.get(); }

private:
    std::shared_ptr<T> p_;
};

} // namespace varn2a
