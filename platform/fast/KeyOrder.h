#pragma once

#include "platform/fast/Prefetch.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace calvex {

// The order of keys that lie in one buffer (key i is keys[start[i],
// start[i + 1])), by plain code-unit order; equal keys are ordered by a
// comparison of the items (sameKeyLess), then by index.
//
// A most-significant-digit radix sort, three units at a time: each pass reads
// every key of a group once, in sequence, and splits the group by those units,
// so that 100,000 lines cost time in proportion to what they hold rather than
// the n log n comparisons of a comparison sort, each of which reads two keys
// from wherever they lie in memory. Small groups are left to std::sort.
template <typename SameKeyLess> class KeyOrder {
public:
    KeyOrder(const std::vector<char16_t>& keys, const std::vector<qsizetype>& start,
             SameKeyLess sameKeyLess)
        : m_keys(keys), m_start(start), m_sameKeyLess(std::move(sameKeyLess)) {}

    // Item indexes in key order.
    std::vector<qint32> sorted() {
        const size_t n = m_start.size() - 1;
        if (n < 2)
            return std::vector<qint32>(n, 0);
        const qsizetype shared = sharedUnits();
        std::vector<Entry> entries(n), spare(n);
        for (size_t i = 0; i < n; ++i)
            entries[i].index = qint32(i);
        std::vector<Group> groups{{0, n, shared}};
        while (!groups.empty()) {
            const Group g = groups.back();
            groups.pop_back();
            Entry* first = entries.data() + g.begin;
            const size_t count = g.end - g.begin;
            if (count < kSmallGroup) {
                std::sort(first, first + count, [&](const Entry& a, const Entry& b) {
                    return lessFrom(a.index, b.index, g.depth);
                });
                continue;
            }
            for (Entry* e = first; e != first + count; ++e)
                e->head = head(e->index, g.depth);
            radixByHead(first, spare.data() + g.begin, count);
            for (size_t r = g.begin; r < g.end;) {
                size_t s = r + 1;
                while (s < g.end && entries[s].head == entries[r].head)
                    ++s;
                if (s - r > 1) {
                    if (entries[r].head & kUnitMask)
                        groups.push_back({r, s, g.depth + kUnitsPerHead});
                    else // these keys end here, all equal
                        std::sort(entries.begin() + qsizetype(r), entries.begin() + qsizetype(s),
                                  [&](const Entry& a, const Entry& b) {
                                      return sameKeyOrder(a.index, b.index);
                                  });
                }
                r = s;
            }
        }
        std::vector<qint32> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = entries[i].index;
        return order;
    }

private:
    // The units that every key begins with: no pass needs to read them.
    qsizetype sharedUnits() const {
        const size_t n = m_start.size() - 1;
        const std::u16string_view first = keyFrom(0, 0);
        qsizetype shared = qsizetype(first.size());
        for (size_t i = 1; i < n && shared > 0; ++i) {
            const std::u16string_view b = keyFrom(qint32(i), 0);
            const qsizetype limit = std::min<qsizetype>(shared, qsizetype(b.size()));
            qsizetype k = 0;
            while (k < limit && first[size_t(k)] == b[size_t(k)])
                ++k;
            shared = k;
        }
        return shared;
    }

    struct Entry {
        quint64 head = 0;
        qint32 index = 0;
    };
    struct Group {
        size_t begin, end;
        qsizetype depth; // units every key of the group shares
    };
    static constexpr size_t kSmallGroup = 48;
    static constexpr int kUnitsPerHead = 3;
    static constexpr int kUnitBits = 17;
    static constexpr quint64 kUnitMask = (quint64(1) << kUnitBits) - 1;
    static constexpr int kHeadBits = kUnitsPerHead * kUnitBits;
    static constexpr int kDigits = (kHeadBits + 7) / 8;

    std::u16string_view keyFrom(qint32 i, qsizetype depth) const {
        const qsizetype from = std::min(m_start[i] + depth, m_start[i + 1]);
        return std::u16string_view(m_keys.data() + from, size_t(m_start[i + 1] - from));
    }

    // The next three units as unit + 1 each, 0 past the end of the key: a key
    // that ends sooner is smaller, and a head whose last unit is 0 has no more.
    quint64 head(qint32 i, qsizetype depth) const {
        const std::u16string_view k = keyFrom(i, depth);
        quint64 h = 0;
        for (size_t u = 0; u < kUnitsPerHead; ++u)
            h = (h << kUnitBits) | (u < k.size() ? quint64(k[u]) + 1 : 0);
        return h;
    }

    bool sameKeyOrder(qint32 a, qint32 b) const {
        if (m_sameKeyLess(a, b))
            return true;
        if (m_sameKeyLess(b, a))
            return false;
        return a < b;
    }

    bool lessFrom(qint32 a, qint32 b, qsizetype depth) const {
        if (const int c = keyFrom(a, depth).compare(keyFrom(b, depth)); c != 0)
            return c < 0;
        return sameKeyOrder(a, b);
    }

    // A stable sort of entries by head, a byte at a time from the lowest;
    // bytes that are the same in every head are skipped.
    static void radixByHead(Entry* entries, Entry* spare, size_t count) {
        std::array<std::array<size_t, 256>, kDigits> counts{};
        for (size_t i = 0; i < count; ++i)
            for (int d = 0; d < kDigits; ++d)
                ++counts[d][(entries[i].head >> (8 * d)) & 0xFF];
        Entry* from = entries;
        Entry* to = spare;
        for (int d = 0; d < kDigits; ++d) {
            std::array<size_t, 256>& c = counts[d];
            if (c[(from[0].head >> (8 * d)) & 0xFF] == count)
                continue;
            size_t sum = 0;
            for (size_t& v : c)
                sum += std::exchange(v, sum);
            for (size_t i = 0; i < count; ++i)
                to[c[(from[i].head >> (8 * d)) & 0xFF]++] = from[i];
            std::swap(from, to);
        }
        if (from != entries)
            std::copy(from, from + count, entries);
    }

    const std::vector<char16_t>& m_keys;
    const std::vector<qsizetype>& m_start;
    SameKeyLess m_sameKeyLess;
};

// The order of texts[0, count) by their code units, as QString's own
// comparison orders them; equal texts keep their order.
inline std::vector<qint32> codeUnitOrder(const QStringList& texts, qsizetype count) {
    // One walk over the texts: the buffer is sized for names of a usual
    // length, and grows where they are longer.
    std::vector<char16_t> keys;
    keys.reserve(size_t(count) * 24);
    std::vector<qsizetype> start(size_t(count) + 1);
    const TextsAhead ahead(texts);
    for (qsizetype i = 0; i < count; ++i) {
        ahead.at(i);
        start[size_t(i)] = qsizetype(keys.size());
        const QString& text = texts.at(i);
        keys.insert(keys.end(), text.utf16(), text.utf16() + text.size());
    }
    start[size_t(count)] = qsizetype(keys.size());
    return KeyOrder(keys, start, [](qint32, qint32) { return false; }).sorted();
}

} // namespace calvex
