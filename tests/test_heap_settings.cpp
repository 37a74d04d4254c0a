// The heap set-up for large worklists must take effect: freed small blocks
// are merged at once instead of waiting, unmerged, for the next large request.
#include "app/HeapSettings.h"

#include <QtTest>

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class HeapSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void freedSmallBlocksAreMergedAtOnce() {
#if !defined(__GLIBC__)
        QSKIP("the heap settings are for the GNU C library");
#elif defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer brings a heap of its own");
#else
        calvex::setHeapForLargeWorklists();
        // Every other block of a run is freed, so that no freed block lies
        // next to another; a string of a file name is about this size.
        std::vector<void*> blocks(20000);
        for (void*& b : blocks)
            b = std::malloc(56);
        for (size_t i = 0; i < blocks.size(); i += 2)
            std::free(blocks[i]);
        const struct mallinfo2 info = mallinfo2();
        for (size_t i = 1; i < blocks.size(); i += 2)
            std::free(blocks[i]);
        QCOMPARE(info.smblks, size_t(0)); // blocks waiting in the fast bins
#endif
    }
};

QTEST_MAIN(HeapSettingsTest)
#include "test_heap_settings.moc"
