// The heap of the start-up: tens of megabytes allocated and touched at once.
#pragma once

#include <cstddef>

namespace varn2a {

// The room the start-up heap is grown by at once (the large atlas needs about half of it).
inline constexpr std::size_t kStartupHeapBytes = std::size_t(192) << 20;

// Prepares the heap for the start-up, once per process (later calls do nothing): the heap grows
// up front by kStartupHeapBytes of address space that the kernel may back with large pages, and
// blocks up to 32 MiB come from the heap rather than from mappings of their own. Only address
// space is taken: memory is used as the blocks are touched. Does nothing where the C library is
// not glibc or a sanitizer replaces the allocator.
void prepareStartupHeap();

} // namespace varn2a
