#include "preview/ListLines.h"

#include "platform/fast/Prefetch.h"
#include "preview/NameUtils.h"

namespace calvex {

namespace {

void appendIndex(QString& line, qint32 index) {
    if (index < 0) {
        line += PadNumber(index, u'0', 5);
        return;
    }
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

ListLines::ListLines(const QStringList& texts) {
    m_lines.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        append(text);
}

QString ListLines::at(qsizetype i) const {
    const Line& line = m_lines[size_t(i)];
    switch (line.kind) {
    case Kind::Text:
        return line.text;
    case Kind::Numbered:
        return numberedLine(line.index, line.text);
    case Kind::Missing:
        return missingFileLine(line.index, line.text);
    }
    return line.text;
}

const QString& ListLines::textAt(qsizetype i, QString& spelled) const {
    const Line& line = m_lines[size_t(i)];
    if (line.kind == Kind::Text)
        return line.text;
    spelled = at(i);
    return spelled;
}

void ListLines::prefetch(qsizetype i) const {
    if (i < size())
        prefetchMemory(m_lines[size_t(i)].text.constData());
}

QStringList ListLines::toStringList() const {
    QStringList texts;
    texts.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        texts.append(at(i));
    return texts;
}

int ListLines::compareByNumber(qsizetype i, qsizetype j) const {
    const Line& a = m_lines[size_t(i)];
    const Line& b = m_lines[size_t(j)];
    // Both lines open with "[" and then the number, padded with zeros that
    // the natural order skips: different numbers decide.
    if (a.kind == Kind::Text || b.kind == Kind::Text || a.index < 0 || b.index < 0 ||
        a.index == b.index)
        return 0;
    return a.index < b.index ? -1 : 1;
}

void ListLines::reorder(const std::vector<qint32>& order) {
    std::vector<Line> sorted;
    sorted.reserve(order.size());
    for (const qint32 k : order)
        sorted.push_back(std::move(m_lines[size_t(k)]));
    m_lines = std::move(sorted);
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
