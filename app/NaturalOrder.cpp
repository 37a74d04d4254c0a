#include "app/NaturalOrder.h"

#include "platform/fast/KeyOrder.h"
#include "platform/fast/Prefetch.h"

#include <algorithm>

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
    const TextsAhead texts(lines);
    for (qsizetype i = 0; i < n; ++i) {
        texts.at(i);
        start[i] = qsizetype(keys.size());
        appendNaturalKey(lines.at(i), keys);
    }
    start[n] = qsizetype(keys.size());
    // Equal keys are ordered by their lines' exact text, then by position.
    const auto exactTextLess = [&lines](qint32 a, qint32 b) { return lines.at(a) < lines.at(b); };
    return KeyOrder(keys, start, exactTextLess).sorted();
}

} // namespace calvex
