#pragma once

#include "platform/fast/Prefetch.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace calvex {

// The lines of a list box as a run makes them. Most lines of Recreate and
// Restore are a name the worklist holds, quoted after its item's number
// ("[00007] \"name\""): such a line keeps the name's shared string and the
// number, and is spelled out only when it is read, so that a million lines
// do not take a million strings of their own.
class ListLines {
public:
    enum class Kind : quint8 {
        Text,     // the line as it stands
        Numbered, // [00007] "name"
        Missing,  // [00007] [Error - File not found: "name"]
    };

    ListLines() = default;
    // Each text a line as it stands; the list's texts are shared, not copied.
    ListLines(const QStringList& texts) : m_texts(texts) {} // NOLINT: texts are lines

    void reserve(qsizetype n) { m_texts.reserve(n); }
    void clear() {
        m_texts.clear();
        m_marks.clear();
    }
    void append(QString text) {
        m_texts.append(std::move(text));
        if (!m_marks.empty())
            m_marks.push_back({});
    }
    void appendNumbered(qint32 index, const QString& name) {
        markAll();
        m_texts.append(name);
        m_marks.push_back({index, Kind::Numbered});
    }
    void appendMissing(qint32 index, const QString& name) {
        markAll();
        m_texts.append(name);
        m_marks.push_back({index, Kind::Missing});
    }
    void append(const ListLines& other);
    void insert(qsizetype at, QString text) {
        m_texts.insert(at, std::move(text));
        if (!m_marks.empty())
            m_marks.insert(m_marks.begin() + at, Mark{});
    }

    qsizetype size() const { return m_texts.size(); }
    bool isEmpty() const { return m_texts.isEmpty(); }
    // Line i spelled out.
    QString at(qsizetype i) const;
    QStringList toStringList() const;
    // Line i, spelled out into spelled only where it is not kept whole.
    const QString& textAt(qsizetype i, QString& spelled) const;
    // For a walk over the lines: asks for their texts ahead (see TextsAhead).
    TextsAhead<1> textsAhead() const { return TextsAhead(m_texts); }

    // Lines i and j compared by their numbers where both are numbered lines
    // of different items: -1 or 1, as the whole texts compare in the
    // natural order (which compares the runs of digits by value); 0 where
    // this cannot tell, and the texts must be compared.
    int compareByNumber(qsizetype i, qsizetype j) const;

    // The lines in the given order (a permutation of 0 .. size() - 1).
    void reorder(const std::vector<qint32>& order);

private:
    // What a line is, beside its text. Kept only once some line is numbered:
    // a list of plain lines is its list of texts and nothing else.
    struct Mark {
        qint32 index = 0;
        Kind kind = Kind::Text;
    };
    void markAll() {
        if (m_marks.size() < size_t(m_texts.size())) {
            m_marks.reserve(size_t(m_texts.capacity()));
            m_marks.resize(size_t(m_texts.size()));
        }
    }
    Kind kindOf(qsizetype i) const {
        return m_marks.empty() ? Kind::Text : m_marks[size_t(i)].kind;
    }

    QStringList m_texts;       // each line, or the name a numbered line quotes
    std::vector<Mark> m_marks; // empty, or one per line
};

// "[00007] \"name\"": the index zero-padded to five digits, then the name quoted.
QString numberedLine(qint32 index, const QString& name);
// "[00007] [Error - File not found: \"name\"]"
QString missingFileLine(qint32 index, const QString& name);

} // namespace calvex
