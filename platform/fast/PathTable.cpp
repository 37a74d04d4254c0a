#include "platform/fast/PathTable.h"

#include "platform/fast/Ascii.h"

#include <algorithm>
#include <cstring>

namespace calvex {

namespace {

// Hashes the UTF-16 units of text eight bytes at a time, with a multiply and a
// shift per word: several times faster than qHash here, which is plenty for a
// table whose keys are compared in full anyway.
quint64 hashUnits(QStringView text, quint64 h) {
    const char* p = reinterpret_cast<const char*>(text.utf16());
    size_t bytes = size_t(text.size()) * 2;
    for (; bytes >= 8; p += 8, bytes -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 32;
    }
    if (bytes > 0) {
        quint64 word = 0;
        std::memcpy(&word, p, bytes);
        h = (h ^ word ^ (quint64(bytes) << 56)) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 32;
    }
    return h;
}

// The hash must not depend on where the text is split into parts, yet a hash
// that reads whole words cannot follow an arbitrary split. So a path is hashed
// as its folder part (up to its last "/") and its name, each in one piece;
// only the rare key whose name runs across both parts is joined first.
size_t hashJoined(QStringView head, QStringView tail) {
    if (tail.contains(u'/')) {
        QString joined = head.toString();
        joined.append(tail);
        return hashJoined(joined, {});
    }
    const qsizetype slash = head.lastIndexOf(u'/');
    const QStringView folder = head.first(slash + 1);
    const QStringView nameHead = head.sliced(slash + 1);
    quint64 h = hashUnits(folder, 0xcbf29ce484222325ULL);
    h = (h ^ 0x2f2f2f2fULL) * 0xff51afd7ed558ccdULL; // the end of the folder part
    if (nameHead.isEmpty() || tail.isEmpty()) {
        h = hashUnits(nameHead.isEmpty() ? tail : nameHead, h);
    } else {
        QString joined = nameHead.toString();
        joined.append(tail);
        h = hashUnits(joined, h);
    }
    // A final mix (from MurmurHash3): the low bits place the key.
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
    m_text += name;
    added();
}

bool FolderNames::addAscii(QByteArrayView name) {
    if (!isAscii(name))
        return false;
    m_text += QLatin1StringView(name.data(), name.size());
    added();
    return true;
}

void FolderNames::add(QStringView name, quint64 id) {
    add(name);
    m_ids.resize(size_t(size() - 1));
    m_ids.push_back(id);
}

bool FolderNames::addAscii(QByteArrayView name, quint64 id) {
    if (!addAscii(name))
        return false;
    m_ids.resize(size_t(size() - 1));
    m_ids.push_back(id);
    return true;
}

void FolderNames::added() {
    m_start.push_back(m_text.size());
    m_hash.push_back(JoinedPath(nameAt(qint32(size()) - 1)).hash);
}

const PathTable& FolderNames::table() const {
    const qint32 n = qint32(size());
    if (m_inTable == n)
        return m_table;
    if (m_inTable == 0)
        m_table = PathTable(n);
    const auto keyOf = [this](qint32 i) { return JoinedPath::parts(nameAt(i)); };
    for (qint32 k = m_inTable; k < n; ++k) {
        m_table.prefetchAhead(m_hash, size_t(k));
        JoinedPath key = keyOf(k);
        key.hash = m_hash[size_t(k)];
        m_table.insert(key, k, keyOf);
    }
    m_inTable = n;
    return m_table;
}

void FolderNames::prefetchEntry(size_t hash) const {
    if (const qint32 k = table().candidate(hash); k >= 0) {
        prefetchMemory(&m_start[size_t(k)]);
        if (size_t(k) < m_ids.size())
            prefetchMemory(&m_ids[size_t(k)]);
    }
}

void FolderNames::prefetchText(size_t hash) const {
    if (const qint32 k = table().candidate(hash); k >= 0)
        prefetchMemory(m_text.constData() + m_start[size_t(k)]);
}

qint32 FolderNames::indexOf(QStringView name, size_t hash) const {
    JoinedPath key = JoinedPath::parts(name);
    key.hash = hash;
    return table().find(key, [this](qint32 i) { return JoinedPath::parts(nameAt(i)); });
}

} // namespace calvex
