#include "platform/PathTable.h"

#include <algorithm>

namespace calvex {

namespace {

// FNV-1a over the UTF-16 units of both parts, then a final mix (from
// MurmurHash3) so that the low bits, which place a key, depend on every unit.
size_t hashJoined(QStringView head, QStringView tail) {
    quint64 h = 0xcbf29ce484222325ULL;
    for (QStringView part : {head, tail}) {
        const char16_t* u = part.utf16();
        for (qsizetype k = 0, n = part.size(); k < n; ++k)
            h = (h ^ u[k]) * 0x100000001b3ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return size_t(h);
}

} // namespace

JoinedPath::JoinedPath(QStringView h, QStringView t) : head(h), tail(t), hash(hashJoined(h, t)) {}

bool sameJoined(const JoinedPath& a, const JoinedPath& b) {
    if (a.size() != b.size())
        return false;
    // Walk both pairs of parts in pieces that lie within one part of each.
    const QStringView as[2] = {a.head, a.tail};
    const QStringView bs[2] = {b.head, b.tail};
    int ai = 0, bi = 0;
    qsizetype ao = 0, bo = 0;
    for (;;) {
        while (ai < 2 && ao == as[ai].size()) {
            ++ai;
            ao = 0;
        }
        while (bi < 2 && bo == bs[bi].size()) {
            ++bi;
            bo = 0;
        }
        if (ai == 2 || bi == 2)
            return ai == 2 && bi == 2;
        const qsizetype len = std::min(as[ai].size() - ao, bs[bi].size() - bo);
        if (as[ai].mid(ao, len) != bs[bi].mid(bo, len))
            return false;
        ao += len;
        bo += len;
    }
}

PathTable::PathTable(qsizetype expected) {
    size_t size = 16;
    while (qsizetype(size) < expected * 2)
        size *= 2;
    m_slots.resize(size);
    m_mask = size - 1;
}

void PathTable::grow() {
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    m_mask = m_slots.size() - 1;
    // The stored low bits of each hash are enough to place it again while the
    // table stays below 2^32 slots.
    for (const Slot& s : old) {
        if (s.item < 0)
            continue;
        size_t at = s.hash & m_mask;
        while (m_slots[at].item >= 0)
            at = (at + 1) & m_mask;
        m_slots[at] = s;
    }
}

void FolderNames::add(QStringView name) {
    const qint32 k = qint32(size());
    m_text += name;
    m_start.push_back(m_text.size());
    m_table.insert(JoinedPath(name), k, [this](qint32 i) { return JoinedPath::parts(nameAt(i)); });
}

bool FolderNames::contains(QStringView name) const {
    return m_table.find(JoinedPath(name),
                        [this](qint32 i) { return JoinedPath::parts(nameAt(i)); }) >= 0;
}

} // namespace calvex
