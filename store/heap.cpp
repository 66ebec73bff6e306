#include "heap.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__) &&              \
    !defined(__SANITIZE_THREAD__)
#define VARN_STARTUP_HEAP 1
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace varn2a {

// Every first touch of a small (4 KiB) page is a fault of its own, and on a virtual machine one
// fault costs tens of microseconds: for the tens of thousands of pages of the start-up the faults
// outweigh the loading itself. With large (2 MiB) pages one fault serves 512 small ones. Blocks
// kept in the heap are also used again once freed (the current text of each data file), where a
// mapping of their own is returned to the system and faulted in anew. The price: memory freed
// within the room stays with the process (it serves later blocks) instead of going back.
void prepareStartupHeap() {
#ifdef VARN_STARTUP_HEAP
    // Blocks up to 32 MiB from the heap.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    constexpr std::size_t kLargePage = std::size_t(2) << 20;
    constexpr int kRoom = static_cast<int>(kStartupHeapBytes);
    // The heap's top kept while it lies within the room taken here: a top trimmed and grown
    // again would come back in small pages.
    mallopt(M_TRIM_THRESHOLD, kRoom);
    mallopt(M_TOP_PAD, kRoom);
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than the room left at the heap's top grows the heap by the block and the
    // pad; freeing it leaves the pad.
    void *volatile probe = std::malloc(std::size_t(24) << 20);
    std::free(probe);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, 128 << 10); // later growth in the usual steps
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    if (before == std::uintptr_t(-1) || after == std::uintptr_t(-1) || after <= from)
        return; // no heap that grows in place
    madvise(reinterpret_cast<void *>(from), after - from, MADV_HUGEPAGE); // a hint
#endif
}

void endStartupHeap() {
#ifdef VARN_STARTUP_HEAP
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace varn2a

#ifdef VARN_STARTUP_HEAP
namespace {
// The atlas state's arrays (tens of megabytes of empty slots) are made before main; the heap is
// prepared before them, in every program that starts the atlas (those that link this file).
struct PreparedBeforeTheState {
    PreparedBeforeTheState() { varn2a::prepareStartupHeap(); }
};
__attribute__((init_priority(101))) PreparedBeforeTheState preparedBeforeTheState;
} // namespace
#endif
