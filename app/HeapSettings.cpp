#include "app/HeapSettings.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(CALVEX_WITH_MIMALLOC)
#include <mimalloc.h>
#endif

namespace calvex {

// A large worklist allocates and frees hundreds of thousands of small strings
// at a time. With mimalloc, memory freed by one preview is kept a while for
// the next one instead of being faulted in again; with the GNU C library,
// blocks are merged as they are freed and large arrays stay in the heap. The
// figures behind both choices are in docs/performance.md.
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

void setHeapForWorklist(qsizetype items) {
#if defined(CALVEX_WITH_MIMALLOC)
    if (heapIsMimalloc()) {
        const long keep =
            items > kLargeWorklistItems ? kKeepFreedMemoryLargeMs : kKeepFreedMemoryMs;
        mi_option_set(mi_option_decommit_delay, keep);
        mi_option_set(mi_option_segment_decommit_delay, keep);
    }
#else
    Q_UNUSED(items);
#endif
}

void releaseFreedMemory() {
#if defined(CALVEX_WITH_MIMALLOC)
    if (heapIsMimalloc()) {
        mi_collect(true);
        return;
    }
#endif
#if defined(__GLIBC__)
    malloc_trim(0);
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
