#pragma once

#include "platform/fast/Prefetch.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace calvex {

// A path given as two parts that count as joined (a folder and a name, say),
// so that no joined string has to be built to look it up. The hash is that of
// the joined text: "/a/" + "b" and "/a/b" + "" are the same key.
struct JoinedPath {
    QStringView head;
    QStringView tail;
    size_t hash = 0;

    JoinedPath() = default;
    JoinedPath(QStringView h, QStringView t = {});
    // The parts alone, for comparing with a key: the hash is not computed.
    static JoinedPath parts(QStringView h, QStringView t = {}) {
        JoinedPath p;
        p.head = h;
        p.tail = t;
        return p;
    }

    qsizetype size() const { return head.size() + tail.size(); }
    QString toString() const {
        QString text;
        text.reserve(size());
        return text.append(head).append(tail);
    }
};

// True when the joined texts are equal, unit for unit.
bool sameJoined(const JoinedPath& a, const JoinedPath& b);

// Paths of many items, each mapped to its item, for runs of 100,000 files.
// The table stores no text: a slot holds a hash and an item, and the item's
// path is read back from the caller's own strings (keyOf) when hashes meet, so
// that a path costs neither a string nor a heap node.
class PathTable {
public:
    explicit PathTable(qsizetype expected = 0);

    // The item stored under key, or -1. keyOf(item) gives an item's path
    // (JoinedPath::parts is enough: its hash is not read).
    template <typename KeyOf> qint32 find(const JoinedPath& key, KeyOf&& keyOf) const {
        if (m_count == 0)
            return -1;
        for (size_t at = key.hash & m_mask;; at = (at + 1) & m_mask) {
            const Slot& s = m_slots[at];
            if (s.item < 0)
                return -1;
            if (s.hash == quint32(key.hash) && sameJoined(keyOf(s.item), key))
                return s.item;
        }
    }

    // Stores item under key unless the key is there already; returns the item
    // found there, or -1 when item was stored.
    template <typename KeyOf> qint32 insert(const JoinedPath& key, qint32 item, KeyOf&& keyOf) {
        if ((m_count + 1) * 2 > qsizetype(m_slots.size()))
            grow();
        size_t at = key.hash & m_mask;
        for (;; at = (at + 1) & m_mask) {
            const Slot& s = m_slots[at];
            if (s.item < 0)
                break;
            if (s.hash == quint32(key.hash) && sameJoined(keyOf(s.item), key))
                return s.item;
        }
        m_slots[at] = {quint32(key.hash), item};
        ++m_count;
        return -1;
    }

    bool isEmpty() const { return m_count == 0; }

    // Starts loading the slot where a key of this hash is looked for, some
    // keys ahead of its look-up: in a large table every slot is a cache miss.
    void prefetch(size_t hash) const { prefetchMemory(&m_slots[hash & m_mask]); }
    // At key i of a walk over keys of these hashes, in order: starts loading
    // the slot of key i + kPrefetchAhead.
    void prefetchAhead(const std::vector<size_t>& hashes, size_t i) const {
        if (i + kPrefetchAhead < hashes.size())
            prefetch(hashes[i + kPrefetchAhead]);
    }
    // The first item whose stored hash matches this one, keys not compared,
    // or -1: for a prefetch of what find will compare, once the slot is loaded.
    qint32 candidate(size_t hash) const {
        if (m_count == 0)
            return -1;
        for (size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const Slot& s = m_slots[at];
            if (s.item < 0 || s.hash == quint32(hash))
                return s.item;
        }
    }

private:
    struct Slot {
        quint32 hash = 0; // the low bits of the key's hash, which also place it
        qint32 item = -1;
    };
    void grow();

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    size_t m_mask = 0;
    qsizetype m_count = 0;
};

// The names in one folder, for many existence checks at once: the decoded
// names lie in one buffer, found through a PathTable.
class FolderNames {
public:
    void add(QStringView name);
    // Adds a name given as bytes that are all ASCII, which decode to
    // themselves, without decoding it; false, adding nothing, for any other.
    bool addAscii(QByteArrayView name);
    // The same, each name with the number of its file (see FileSystem::fileId).
    void add(QStringView name, quint64 id);
    bool addAscii(QByteArrayView name, quint64 id);
    bool contains(QStringView name) const { return contains(name, JoinedPath(name).hash); }
    // The same with the name's hash (that of JoinedPath(name)) already made.
    bool contains(QStringView name, size_t hash) const { return indexOf(name, hash) >= 0; }
    // Where name was added (its k for nameAt and idAt), or -1.
    qint32 indexOf(QStringView name, size_t hash) const;
    // Starts loading the slot that contains() reads for this hash; the same
    // for a walk over names of these hashes, as PathTable::prefetchAhead.
    void prefetch(size_t hash) const { table().prefetch(hash); }
    void prefetchAhead(const std::vector<size_t>& hashes, size_t i) const {
        table().prefetchAhead(hashes, i);
    }
    // For look-ups made in a known order, the next two steps of a prefetch,
    // each some look-ups after the one before: with the slot loaded, where
    // its name lies and its number; with these loaded, the name's text.
    void prefetchEntry(size_t hash) const;
    void prefetchText(size_t hash) const;
    qsizetype size() const { return qsizetype(m_start.size()) - 1; }
    QStringView nameAt(qsizetype k) const {
        return QStringView(m_text).mid(m_start[k], m_start[k + 1] - m_start[k]);
    }
    // The number of name k's file, 0 where it was added without one.
    quint64 idAt(qsizetype k) const { return size_t(k) < m_ids.size() ? m_ids[size_t(k)] : 0; }

private:
    void added();
    // The table of the names, filled at the first look-up with every name
    // added so far: sized once, and each slot asked for some names ahead.
    const PathTable& table() const;

    QString m_text;
    std::vector<qsizetype> m_start{0}; // name k is m_text[m_start[k], m_start[k + 1])
    std::vector<size_t> m_hash;        // of name k
    std::vector<quint64> m_ids;        // of name k, where names came with their numbers
    mutable PathTable m_table;
    mutable qint32 m_inTable = 0; // names 0 .. m_inTable - 1 are in m_table
};

} // namespace calvex
