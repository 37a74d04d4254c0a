/*
 * Reads and writes the comma-separated, double-quoted fields of journal and history files.
 * FieldReader keeps the whole file and one position: each read takes a plain or quoted field,
 * notes where its bytes lie for lastFieldBytes, then steps past one separator and remembers which
 * it was for numberFollowsOnLine. readNumber and skipFieldSpelt move the same position and keep
 * the same state. appendQuotedField writes the quoting that readField undoes.
 */
#include "journal/QuotedFields.h"

#include <QCoreApplication>

#include "platform/fast/Ascii.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace calvex {

namespace {

// The text of a field, or a failure when its bytes are not valid UTF-8.
Outcome decodeField(const char* data, qsizetype size, qsizetype start, QString& value) {
    // The bytes are viewed, not copied, so the view lives only for this call.
    const QByteArray bytes = QByteArray::fromRawData(data, size);
    if (isAscii(bytes)) {
        value = QString::fromLatin1(bytes);
        return {};
    }
    QString text = QString::fromUtf8(bytes);
    // fromUtf8 puts U+FFFD in place of bad bytes, so only valid UTF-8 encodes back to the same
    // bytes; a real U+FFFD in the file still passes.
    if (text.toUtf8() != bytes)
        return Failure{EILSEQ,
                       QCoreApplication::translate("calvex::QuotedFields",
                                                   "A field is not valid UTF-8 text (from byte %1)")
                           .arg(start)};
    value = std::move(text);
    return {};
}

} // namespace

FieldReader::FieldReader(QByteArray bytes) : m_bytes(std::move(bytes)) {
    // A UTF-8 byte-order mark is three bytes, skipped once, before any field.
    if (m_bytes.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

Outcome FieldReader::readField(QString& value, qsizetype maxBytes) {
    // Cleared first so that a failed read never leaves numberFollowsOnLine true.
    m_lastSeparator = 0;
    if (atEnd())
        return Failure{ENODATA, QCoreApplication::translate("calvex::QuotedFields",
                                                            "Read past the end of the file")};
    const char* data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    // Moving to the end makes every later read fail with ENODATA instead of resuming inside the
    // long field.
    auto tooLong = [&](qsizetype start) {
        m_pos = size;
        return Failure{ENAMETOOLONG, QCoreApplication::translate(
                                         "calvex::QuotedFields",
                                         "A field holds more than %1 bytes (from byte %2)")
                                         .arg(maxBytes)
                                         .arg(start)};
    };

    // A plain field is measured against maxBytes before any of it is decoded.
    if (data[m_pos] != '"') {
        qsizetype end = m_pos;
        while (end < size && data[end] != ',' && data[end] != '\r' && data[end] != '\n')
            ++end;
        const qsizetype start = m_pos;
        if (maxBytes >= 0 && end - start > maxBytes)
            return tooLong(start);
        m_pos = end;
        m_fieldStart = start;
        m_fieldEnd = end;
        skipSeparator();
        return decodeField(data + start, end - start, start, value);
    }

    const qsizetype start = m_pos;
    QByteArray text;
    qsizetype from = m_pos + 1;
    for (;;) {
        const qsizetype quote = m_bytes.indexOf('"', from);
        if (quote < 0) {
            m_pos = size;
            return Failure{
                EBADMSG, QCoreApplication::translate("calvex::QuotedFields",
                                                     "A quoted field is not closed (from byte %1)")
                             .arg(start)};
        }
        // Two quotes in a row are one literal quote, not the closing quote: the bytes "a""b" give
        // the value a"b.
        const bool doubled = quote + 1 < size && data[quote + 1] == '"';
        // Counts the bytes kept so far plus this stretch, so the limit applies to the value
        // without its quotes.
        if (maxBytes >= 0 && text.size() + (quote - from) > maxBytes)
            return tooLong(start);
        // Only when the first quote found closes the field; then text points into m_bytes, which
        // outlives the decode.
        if (!doubled && from == start + 1) {
            // A field without doubled quotes, as most are, is read where it lies.
            text = QByteArray::fromRawData(data + from, quote - from);
            m_pos = quote + 1;
            break;
        }
        // The slow path copies each stretch between quotes and one quote for each doubled pair.
        text.append(data + from, quote - from);
        if (doubled) {
            text.append('"');
            from = quote + 2;
            continue;
        }
        m_pos = quote + 1;
        break;
    }
    // Anything between the closing quote and the separator is not part of
    // the value; a file written by this program holds nothing there.
    while (m_pos < size && data[m_pos] != ',' && data[m_pos] != '\r' && data[m_pos] != '\n')
        ++m_pos;
    // The field's bytes include its quotes and anything left before the separator.
    m_fieldStart = start;
    m_fieldEnd = m_pos;
    skipSeparator();
    return decodeField(text.constData(), text.size(), start, value);
}

Outcome FieldReader::readNumber(qint64& value) {
    QString text;
    if (Outcome r = readField(text); !r)
        return r;
    // Surrounding spaces are trimmed; an empty field fails because digitsOnly starts false.
    const QString trimmed = text.trimmed();
    bool digitsOnly = !trimmed.isEmpty();
    for (qsizetype i = 0; i < trimmed.size() && digitsOnly; ++i) {
        const QChar c = trimmed.at(i);
        // A sign counts only as the first character; a lone sign, or a value outside qint64, makes
        // toLongLong fail.
        digitsOnly = (c >= u'0' && c <= u'9') || (i == 0 && (c == u'-' || c == u'+'));
    }
    bool ok = false;
    const qint64 n = digitsOnly ? trimmed.toLongLong(&ok) : 0;
    if (!ok)
        return Failure{EBADMSG,
                       QCoreApplication::translate("calvex::QuotedFields", "Not a number: \"%1\"")
                           .arg(trimmed.left(40))};
    value = n;
    return {};
}

// An empty spelling never matches, so a successful skip always consumes at least one byte.
bool FieldReader::skipFieldSpelt(QByteArrayView bytes) {
    const qsizetype end = m_pos + bytes.size();
    if (bytes.isEmpty() || end > m_bytes.size() ||
        std::memcmp(m_bytes.constData() + m_pos, bytes.data(), size_t(bytes.size())) != 0)
        return false;
    // The field must end where the earlier one did: at a separator.
    if (end < m_bytes.size() && m_bytes.at(end) != ',' && m_bytes.at(end) != '\r' &&
        m_bytes.at(end) != '\n')
        return false;
    // Leaves the same state a readField of that field would.
    m_lastSeparator = 0;
    m_fieldStart = m_pos;
    m_fieldEnd = end;
    m_pos = end;
    skipSeparator();
    return true;
}

bool FieldReader::numberFollowsOnLine() const {
    // Only a digit counts, so a quoted or signed number further on the line is not seen.
    return m_lastSeparator == ',' && !atEnd() && m_bytes.at(m_pos) >= '0' &&
           m_bytes.at(m_pos) <= '9';
}

int FieldReader::lineAt(qsizetype position) const {
    // The line is one plus the LFs before the position: position 4 in "a\nb\nc" gives 3; a lone CR
    // is not counted.
    const qsizetype end = qBound<qsizetype>(0, position, m_bytes.size());
    return 1 + int(std::count(m_bytes.cbegin(), m_bytes.cbegin() + end, '\n'));
}

void FieldReader::skipSeparator() {
    if (atEnd())
        return;
    const char c = m_bytes.at(m_pos);
    m_lastSeparator = c;
    if (c == ',' || c == '\n') {
        ++m_pos;
    } else if (c == '\r') {
        ++m_pos;
        // CR LF is one separator, and m_lastSeparator stays '\r'.
        if (!atEnd() && m_bytes.at(m_pos) == '\n')
            ++m_pos;
    }
}

QByteArray quoteField(const QString& value) {
    QByteArray out;
    appendQuotedField(out, value);
    return out;
}

void appendQuotedField(QByteArray& out, const QString& value) {
    // A name of ASCII without a quote, as most are, is its own UTF-8 and is
    // copied as it is.
    const qsizetype n = value.size();
    const qsizetype at = out.size();
    // Room for a quote, one byte per UTF-16 unit and a closing quote, filled in place.
    out.resize(at + n + 2);
    char* p = out.data() + at;
    const char16_t* units = reinterpret_cast<const char16_t*>(value.utf16());
    *p++ = '"';
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = units[k];
        // At the first non-ASCII unit or quote, the bytes already written are dropped and the
        // whole value is encoded again, each quote doubled.
        if (c >= 0x80 || c == u'"') {
            out.resize(at);
            QByteArray utf8 = value.toUtf8();
            if (utf8.contains('"'))
                utf8.replace("\"", "\"\"");
            out.reserve(at + utf8.size() + 2);
            out.append('"').append(utf8).append('"');
            return;
        }
        p[k] = char(c);
    }
    p[n] = '"';
}

} // namespace calvex
