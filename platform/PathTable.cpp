#include "platform/PathTable.h"

#include <QHashFunctions>

#include <algorithm>

namespace calvex {

namespace {

// The hash must not depend on where the text is split into parts, but hashing
// unit by unit is slow for 100,000 paths. So a path is hashed as its folder
// part (up to its last "/") and its name, each by qHash in one piece; only
// the rare key whose name runs across both parts is joined first.
size_t hashJoined(QStringView head, QStringView tail) {
    const size_t seed = QHashSeed::globalSeed();
    if (tail.contains(u'/')) {
        QString joined = head.toString();
        joined.append(tail);
        return hashJoined(joined, {});
    }
    const qsizetype slash = head.lastIndexOf(u'/');
    const QStringView folder = head.first(slash + 1);
    const QStringView nameHead = head.sliced(slash + 1);
    size_t name;
    if (nameHead.isEmpty() || tail.isEmpty()) {
        name = qHash(nameHead.isEmpty() ? tail : nameHead, seed);
    } else {
        QString joined = nameHead.toString();
        joined.append(tail);
        name = qHash(QStringView(joined), seed);
    }
    return qHash(folder, seed) ^ (name * 0x9e3779b97f4a7c15ULL + (name >> 29));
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
