#pragma once

#include <QStringList>

#include <algorithm>
#include <array>

namespace calvex {

// Asking for memory ahead of its use.
//
// Why: a walk over the items of 100,000 files meets each item's texts, and
// each slot of a large path table, wherever the heap put them, and every
// first touch waits for memory. Asked for some items ahead, they have arrived
// by the time the walk gets there, and the waits of several items overlap.
// What it bought: see "What each speed-up bought" in docs/performance.md
// (asking ahead, TextsAhead and the path tables' prefetch).
//
// Two forms, and no other: TextsAhead for walks over lists of texts, and the
// prefetch members of the tables of platform/fast/ (PathTable, FolderNames,
// ListingWalk), which alone call prefetchMemory.

// How many items ahead of a walk in index order their texts are asked for.
constexpr qsizetype kPrefetchAhead = 24;

// Starts loading the memory at `at` into the cache; nothing else happens.
inline void prefetchMemory(const void* at) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(at);
#else
    (void)at;
#endif
}

// A walk over the items of one or more parallel lists of texts (a worklist's,
// say) that asks for the texts of the items it will reach: at(i), called at
// item i of a walk in index order, asks for those of item i + kPrefetchAhead;
// item(k) for those of item k, for a walk in another order. The lists are
// read through at each call, so that they may change (and reallocate) during
// the walk.
template <size_t N> class TextsAhead {
public:
    template <typename... Lists>
    explicit TextsAhead(const Lists&... lists)
        : m_lists{&static_cast<const QStringList&>(lists)...} {}

    // The walk is at item i: the texts of item i + kPrefetchAhead are asked for.
    void at(qsizetype i) const { item(i + kPrefetchAhead); }
    // The same, for a walk that ends at item `end`: never asked beyond it.
    void at(qsizetype i, qsizetype end) const { item(std::min(i + kPrefetchAhead, end)); }
    // The texts of item k, where the lists have one.
    void item(qsizetype k) const {
        for (const QStringList* list : m_lists)
            if (k < list->size())
                prefetchMemory(list->at(k).constData());
    }

private:
    std::array<const QStringList*, N> m_lists;
};
template <typename... Lists> TextsAhead(const Lists&...) -> TextsAhead<sizeof...(Lists)>;

} // namespace calvex
