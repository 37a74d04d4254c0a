#pragma once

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
    // Each text a line as it stands.
    ListLines(const QStringList& texts); // NOLINT: a list of texts is a list of lines

    void reserve(qsizetype n) { m_lines.reserve(size_t(n)); }
    void clear() { m_lines.clear(); }
    void append(QString text) { m_lines.push_back({std::move(text), 0, Kind::Text}); }
    void appendNumbered(qint32 index, const QString& name) {
        m_lines.push_back({name, index, Kind::Numbered});
    }
    void appendMissing(qint32 index, const QString& name) {
        m_lines.push_back({name, index, Kind::Missing});
    }
    void append(const ListLines& other) {
        m_lines.insert(m_lines.end(), other.m_lines.begin(), other.m_lines.end());
    }
    void insert(qsizetype at, QString text) {
        m_lines.insert(m_lines.begin() + at, Line{std::move(text), 0, Kind::Text});
    }

    qsizetype size() const { return qsizetype(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    // Line i spelled out.
    QString at(qsizetype i) const;
    QStringList toStringList() const;
    // Line i, spelled out into spelled only where it is not kept whole.
    const QString& textAt(qsizetype i, QString& spelled) const;
    // Starts loading the text of line i, if there is one.
    void prefetch(qsizetype i) const;

    // Lines i and j compared by their numbers where both are numbered lines
    // of different items: -1 or 1, as the whole texts compare in the
    // natural order (which compares the runs of digits by value); 0 where
    // this cannot tell, and the texts must be compared.
    int compareByNumber(qsizetype i, qsizetype j) const;

    // The lines in the given order (a permutation of 0 .. size() - 1).
    void reorder(const std::vector<qint32>& order);

    friend bool operator==(const ListLines& a, const ListLines& b) {
        return a.toStringList() == b.toStringList();
    }

private:
    struct Line {
        QString text; // the whole line, or the name a numbered line quotes
        qint32 index = 0;
        Kind kind = Kind::Text;
    };
    std::vector<Line> m_lines;
};

// "[00007] \"name\"": the index zero-padded to five digits, then the name quoted.
QString numberedLine(qint32 index, const QString& name);
// "[00007] [Error - File not found: \"name\"]"
QString missingFileLine(qint32 index, const QString& name);

} // namespace calvex
