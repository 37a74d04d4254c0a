#include "app/HeapSettings.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(CALVEX_WITH_MIMALLOC)
#include <mimalloc.h>
#endif

namespace calvex {

// A worklist of 100,000 files allocates and frees hundreds of thousands of
// small strings at a time (each path, name and list line is one). mimalloc,
// linked where the build finds it, keeps blocks of one size together in pages
// of their own, so that strings made one after another lie side by side and
// freeing one touches nothing else. By default it hands memory freed by one
// preview back to the system within a fraction of a second, and the next
// preview, a moment later, faults the same pages in again: kept for ten
// seconds instead, they made the Recreate previews of 100,000 files 7 to 13%
// faster, and those of 10,000 no slower (bench/bench_scale).
//
// Without it, the GNU C library by default keeps freed small blocks aside
// unmerged and merges all of them at the next large request, reading each one
// again from wherever it lies; it also maps each large array (a list of
// 100,000 entries) afresh and hands the heap's free top back early, so that the
// next large list costs new pages again. Merging blocks as they are freed, and
// keeping large arrays and freed memory in the heap, made the previews and runs
// of 100,000 files up to a quarter faster there and those of 10,000 no slower
// (bench/bench_scale).
void setHeapForLargeWorklists() {
#if defined(CALVEX_WITH_MIMALLOC)
    if (heapIsMimalloc()) {
        mi_option_set(mi_option_decommit_delay, kKeepFreedMemoryMs);
        mi_option_set(mi_option_segment_decommit_delay, kKeepFreedMemoryMs);
        return;
    }
#endif
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

bool heapIsMimalloc() {
#if defined(CALVEX_WITH_MIMALLOC)
    // Linked but not first in the symbol search (another allocator preloaded,
    // say), mimalloc would serve only its own mi_ calls.
    void* block = std::calloc(1, 64);
    const bool ours = mi_is_in_heap_region(block);
    std::free(block);
    return ours;
#else
    return false;
#endif
}

QString heapName() {
#if defined(CALVEX_WITH_MIMALLOC)
    if (heapIsMimalloc()) {
        const int v = mi_version();
        return QStringLiteral("mimalloc %1.%2.%3").arg(v / 100).arg(v / 10 % 10).arg(v % 10);
    }
#endif
    return QStringLiteral("the C library's");
}

} // namespace calvex
