/*
 * Holds list-box lines as texts that share their strings, plus a vector of marks that exists only
 * once some line is numbered or missing. Such lines keep the quoted name and item number, and at()
 * builds the full line from them only when it is read, through numberedLine and missingFileLine.
 * Every method that appends, merges or reorders keeps m_marks either empty or exactly one per
 * text, so any index into m_texts also indexes m_marks.
 */
#include "preview/ListLines.h"

#include "preview/NameUtils.h"

namespace calvex {

namespace {

// Writes index zero-padded to at least five digits: 42 gives "00042" and 123456 gives "123456".
// Negatives go through padNumber, which puts the zeros before the sign.
void appendIndex(QString& line, qint32 index) {
    if (index < 0) {
        line += padNumber(index, u'0', 5);
        return;
    }
    // Ten units hold every digit of the largest qint32.
    char16_t digits[10];
    int d = 0;
    do {
        digits[d++] = char16_t(u'0' + index % 10);
        index /= 10;
    } while (index != 0);
    for (int k = d; k < 5; ++k)
        line += u'0';
    while (d > 0)
        line += QChar(digits[--d]);
}

} // namespace

void ListLines::append(const ListLines& other) {
    // With neither list marked, the texts alone are appended. Otherwise this list is marked first
    // so that its existing lines get Text marks.
    if (m_marks.empty() && other.m_marks.empty()) {
        m_texts.append(other.m_texts); // shared outright when this list is empty
        return;
    }
    markAll();
    m_texts.append(other.m_texts);
    // An unmarked other list holds only plain lines, so default Text marks pad m_marks to the new
    // size.
    if (other.m_marks.empty())
        m_marks.resize(size_t(m_texts.size()));
    else
        m_marks.insert(m_marks.end(), other.m_marks.begin(), other.m_marks.end());
}

QString ListLines::at(qsizetype i) const {
    const QString& text = m_texts.at(i);
    switch (kindOf(i)) {
    case Kind::Text:
        return text;
    case Kind::Numbered:
        return numberedLine(m_marks[size_t(i)].index, text);
    case Kind::Missing:
        return missingFileLine(m_marks[size_t(i)].index, text);
    }
    return text;
}

// A plain line is returned by reference with no copy. Any other kind is built into spelled, so the
// caller must keep spelled alive while using the result.
const QString& ListLines::textAt(qsizetype i, QString& spelled) const {
    if (kindOf(i) == Kind::Text)
        return m_texts.at(i);
    spelled = at(i);
    return spelled;
}

QStringList ListLines::toStringList() const {
    if (m_marks.empty())
        return m_texts;
    QStringList texts;
    texts.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        texts.append(at(i));
    return texts;
}

int ListLines::compareByNumber(qsizetype i, qsizetype j) const {
    if (m_marks.empty())
        return 0;
    const Mark& a = m_marks[size_t(i)];
    const Mark& b = m_marks[size_t(j)];
    // Both lines open with "[" and then the number, padded with zeros that
    // the natural order skips: different numbers decide.
    if (a.kind == Kind::Text || b.kind == Kind::Text || a.index < 0 || b.index < 0 ||
        a.index == b.index)
        return 0;
    return a.index < b.index ? -1 : 1;
}

// order[k] is the old index of the line that becomes line k.
void ListLines::reorder(const std::vector<qint32>& order) {
    QStringList sorted;
    sorted.reserve(qsizetype(order.size()));
    // Texts the list alone holds move; shared ones are copied one by one
    // rather than the whole list first.
    if (m_texts.isDetached()) {
        for (const qint32 k : order)
            sorted.append(std::move(m_texts[k]));
    } else {
        for (const qint32 k : order)
            sorted.append(std::as_const(m_texts).at(k));
    }
    m_texts = std::move(sorted);
    // Marks are moved in the same order so that each stays with its text.
    if (!m_marks.empty()) {
        std::vector<Mark> marks;
        marks.reserve(order.size());
        for (const qint32 k : order)
            marks.push_back(m_marks[size_t(k)]);
        m_marks = std::move(marks);
    }
}

QString numberedLine(qint32 index, const QString& name) {
    QString line;
    line.reserve(name.size() + 10);
    line += u'[';
    appendIndex(line, index);
    line += QStringLiteral("] \"");
    line += name;
    line += u'"';
    return line;
}

QString missingFileLine(qint32 index, const QString& name) {
    QString line;
    line.reserve(name.size() + 40);
    line += u'[';
    appendIndex(line, index);
    line += QStringLiteral("] [Error - File not found: \"");
    line += name;
    line += QStringLiteral("\"]");
    return line;
}

} // namespace calvex
