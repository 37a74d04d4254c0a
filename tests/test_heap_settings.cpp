// The heap set-up for large worklists must take effect: mimalloc serves every
// allocation where the build links it; otherwise the C library merges freed
// small blocks at once instead of leaving them, unmerged, for the next large
// request.
#include "app/HeapSettings.h"

#include <QtTest>

#include <cstdlib>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(CALVEX_WITH_MIMALLOC)
#include <mimalloc.h>
#endif

class HeapSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void mimallocServesMallocAndNew() {
#if !defined(CALVEX_WITH_MIMALLOC)
        QSKIP("built without mimalloc");
#else
        calvex::setHeapForLargeWorklists();
        QVERIFY(calvex::heapIsMimalloc());
        QVERIFY(calvex::heapName().startsWith(QLatin1String("mimalloc 2.")));
        // Qt's own strings come from the same heap.
        const QString text = QStringLiteral("IMG_%1.jpg").arg(7);
        QVERIFY(mi_is_in_heap_region(text.constData()));
        const auto number = std::make_unique<int>(7);
        QVERIFY(mi_is_in_heap_region(number.get()));
        // Freed memory stays for the next preview instead of going back to
        // the system at once.
        QCOMPARE(mi_option_get(mi_option_decommit_delay), calvex::kKeepFreedMemoryMs);
        QCOMPARE(mi_option_get(mi_option_segment_decommit_delay), calvex::kKeepFreedMemoryMs);
#endif
    }

    void largeWorklistsKeepFreedMemoryBriefly() {
#if !defined(CALVEX_WITH_MIMALLOC)
        QSKIP("built without mimalloc");
#else
        calvex::setHeapForLargeWorklists();
        // Each worklist made sets the delay anew, both ways.
        const struct {
            qsizetype items;
            long keptMs;
        } cases[] = {
            {100000, calvex::kKeepFreedMemoryMs},
            {calvex::kLargeWorklistItems, calvex::kKeepFreedMemoryMs},
            {calvex::kLargeWorklistItems + 1, calvex::kKeepFreedMemoryLargeMs},
            {1000000, calvex::kKeepFreedMemoryLargeMs},
            {10, calvex::kKeepFreedMemoryMs},
        };
        for (const auto& c : cases) {
            calvex::setHeapForWorklist(c.items);
            QCOMPARE(mi_option_get(mi_option_decommit_delay), c.keptMs);
            QCOMPARE(mi_option_get(mi_option_segment_decommit_delay), c.keptMs);
        }
#endif
    }

    void freedSmallBlocksAreMergedAtOnce() {
#if defined(CALVEX_WITH_MIMALLOC)
        QSKIP("mimalloc serves the heap");
#elif !defined(__GLIBC__)
        QSKIP("the heap settings are for the GNU C library");
#elif defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer brings a heap of its own");
#else
        calvex::setHeapForLargeWorklists();
        QCOMPARE(calvex::heapName(), QStringLiteral("the C library's"));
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
