// The heap of the start-up: tens of megabytes allocated and touched at once.
#pragma once

#include <cstddef>

namespace varn2a {

// The room the start-up heap is grown by at once (the state's arrays and the large atlas take
// about half of it).
inline constexpr std::size_t kStartupHeapBytes = std::size_t(192) << 20;

// Prepares the heap for the start-up, once per process, before the atlas state is made (a later
// call only takes blocks up to 32 MiB from the heap again): the heap grows up front by
// kStartupHeapBytes of address space that the kernel may back with large pages, and blocks up to
// 32 MiB come from the heap rather than from mappings of their own. Only address space is taken:
// memory is used as blocks are touched. Does nothing where the C library is not glibc or a
// sanitizer replaces the allocator.
void prepareStartupHeap();

// After the loaders: blocks of 1 MiB and more are mappings of their own again (the pictures of the
// windows, an export), whose memory goes back to the system when they are freed.
void endStartupHeap();

// prepareStartupHeap for the life of the object, endStartupHeap at its end.
struct StartupHeapScope {
    StartupHeapScope() { prepareStartupHeap(); }
    ~StartupHeapScope() { endStartupHeap(); }
    StartupHeapScope(const StartupHeapScope &) = delete;
    StartupHeapScope &operator=(const StartupHeapScope &) = delete;
};

} // namespace varn2a
