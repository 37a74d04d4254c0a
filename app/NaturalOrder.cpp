#include "app/NaturalOrder.h"

#include "platform/fast/Prefetch.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace calvex {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Case folding with a shortcut for ASCII, which most file names are.
inline char32_t folded(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char32_t(c + 32) : char32_t(c);
    return QChar::toCaseFolded(char32_t(c));
}

// -1, 0 or 1, comparing letters case-folded and digit runs by value.
int naturalCompare(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    const qsizetype na = a.size(), nb = b.size();
    while (i < na && j < nb) {
        const QChar ca = a[i], cb = b[j];
        if (isDigit(ca) && isDigit(cb)) {
            qsizetype si = i, sj = j;
            while (si < na && a[si] == u'0')
                ++si;
            while (sj < nb && b[sj] == u'0')
                ++sj;
            qsizetype ei = si, ej = sj;
            while (ei < na && isDigit(a[ei]))
                ++ei;
            while (ej < nb && isDigit(b[ej]))
                ++ej;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (qsizetype k = 0; k < ei - si; ++k)
                if (a[si + k] != b[sj + k])
                    return a[si + k] < b[sj + k] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const char32_t fa = folded(ca.unicode());
        const char32_t fb = folded(cb.unicode());
        if (fa != fb)
            return fa < fb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < na)
        return 1;
    if (j < nb)
        return -1;
    return 0;
}

// Appends to keys a text whose plain code-unit order is the order of
// naturalCompare: letters folded, and each run of digits written as a "0", its
// count of significant digits, then those digits. Any digit compares with a
// non-digit as "0" does.
void appendNaturalKey(const QString& text, std::vector<char16_t>& keys) {
    const qsizetype n = text.size();
    const QChar* t = text.constData();
    for (qsizetype i = 0; i < n;) {
        if (!isDigit(t[i])) {
            keys.push_back(char16_t(folded(t[i].unicode())));
            ++i;
            continue;
        }
        while (i < n && t[i] == u'0')
            ++i;
        qsizetype end = i;
        while (end < n && isDigit(t[end]))
            ++end;
        keys.push_back(u'0');
        keys.push_back(char16_t(std::min<qsizetype>(end - i, 0xFFFF)));
        for (qsizetype k = i; k < end; ++k)
            keys.push_back(t[k].unicode());
        i = end;
    }
}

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

    // Item indexes in key order; every key begins with `shared` equal units.
    std::vector<qint32> sorted(qsizetype shared) {
        const size_t n = m_start.size() - 1;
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

} // namespace

bool naturalLess(const QString& a, const QString& b) {
    const int c = naturalCompare(a, b);
    return c != 0 ? c < 0 : a < b;
}

// One sort for the whole batch instead of one comparison per pair, on keys
// made once per line into one buffer; the part that all keys share is skipped.
std::vector<qint32> naturalSortOrder(const QStringList& lines) {
    const qsizetype n = lines.size();
    if (n < 2)
        return std::vector<qint32>(size_t(n), 0);
    qsizetype units = 0;
    for (const QString& line : std::as_const(lines))
        units += line.size();
    std::vector<char16_t> keys;
    keys.reserve(size_t(units + units / 4 + 16));
    std::vector<qsizetype> start(static_cast<size_t>(n) + 1);
    for (qsizetype i = 0; i < n; ++i) {
        prefetchText(lines, i + 8);
        start[i] = qsizetype(keys.size());
        appendNaturalKey(lines.at(i), keys);
    }
    start[n] = qsizetype(keys.size());
    auto key = [&](qsizetype i) {
        return std::u16string_view(keys.data() + start[i], size_t(start[i + 1] - start[i]));
    };

    qsizetype shared = start[1] - start[0];
    for (qsizetype i = 1; i < n && shared > 0; ++i) {
        const std::u16string_view a = key(0), b = key(i);
        const qsizetype limit = std::min<qsizetype>(shared, qsizetype(b.size()));
        qsizetype k = 0;
        while (k < limit && a[k] == b[k])
            ++k;
        shared = k;
    }
    // Equal keys are ordered by their lines' exact text, then by position.
    const auto exactTextLess = [&lines](qint32 a, qint32 b) { return lines.at(a) < lines.at(b); };
    return KeyOrder(keys, start, exactTextLess).sorted(shared);
}

} // namespace calvex
