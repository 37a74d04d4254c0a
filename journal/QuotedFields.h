#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace calvex {

// Reads the fields of a journal or history file one after the other, across
// lines. A field ends at a comma or a line end (CR LF, or a lone LF or CR in
// a file edited by hand). A field that begins with a double quote runs to its
// closing quote, commas and line breaks included; a doubled quote inside it
// stands for one quote. The text is UTF-8; a byte-order mark that an editor
// put at the start is skipped. A field that is not valid UTF-8 fails: its
// decoded text would name another file (one whose name holds U+FFFD).
//
// The reader never looks outside the bytes it was given and every field read
// consumes at least one byte, so damaged input ends in a Failure, never in a
// loop or a crash.
class FieldReader {
public:
    explicit FieldReader(QByteArray bytes);

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    // Fails when nothing is left to read, when a quoted field is not closed,
    // or when the field holds more than maxBytes bytes (-1: no limit), which
    // is found before the field is decoded.
    Outcome readField(QString& value, qsizetype maxBytes = -1);
    // A field holding a decimal integer (spaces around it are allowed).
    Outcome readNumber(qint64& value);
    // True when the field read last ended with a comma and a digit follows:
    // a number field further on the same line.
    bool numberFollowsOnLine() const;
    // The bytes of the field read last as they stand in the file, quotes
    // included; they stay valid as long as the reader.
    QByteArrayView lastFieldBytes() const {
        return QByteArrayView(m_bytes.constData() + m_fieldStart, m_fieldEnd - m_fieldStart);
    }
    // Reads the next field when it stands in the file as bytes (those of an
    // earlier field, given by lastFieldBytes) do: it then holds that field's
    // value, which the caller already has. False, reading nothing, otherwise.
    bool skipFieldSpelt(QByteArrayView bytes);
    // The bytes read (a line's, between two positions).
    const QByteArray& bytes() const { return m_bytes; }
    // Where the next field starts, and the line (from 1) of a position.
    qsizetype position() const { return m_pos; }
    int lineAt(qsizetype position) const;

private:
    // Moves past the comma or line end that ends a field.
    void skipSeparator();

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    char m_lastSeparator = 0;
    qsizetype m_fieldStart = 0, m_fieldEnd = 0; // the field read last
};

// value between double quotes, a quote inside it doubled.
QByteArray quoteField(const QString& value);
// The same appended to out.
void appendQuotedField(QByteArray& out, const QString& value);

} // namespace calvex
