#include "app/HeapSettings.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace calvex {

// A worklist of 100,000 files frees and allocates hundreds of thousands of
// small strings at a time (each path, name and list line is one). By default
// the GNU C library keeps freed small blocks aside unmerged and merges all of
// them at the next large request, reading each one again from wherever it lies;
// it also maps each large array (a list of 100,000 entries) afresh and hands
// the heap's free top back early, so that the next large list costs new pages
// again. Merging blocks as they are freed, and keeping large arrays and freed
// memory in the heap, made the previews and runs of 100,000 files up to a
// quarter faster and those of 10,000 no slower (bench/bench_scale).
void setHeapForLargeWorklists() {
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

} // namespace calvex
