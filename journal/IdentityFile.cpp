/*
 * Writes and parses the companion that records, for each journal item line, the identity of the
 * file it renamed. appendIdentityLine formats eight numbers into a stack buffer ending in CR LF.
 * readIdentityFile accepts either header layout, parses each line's seven or eight numbers, and
 * stores records by item line, with later lines overwriting earlier ones. journalLineCheck makes
 * the check that the writer records and that the journal reader compares.
 */
#include "journal/IdentityFile.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace calvex {

namespace {
constexpr char kHeader[] = "\"Calvex file identities\",2\r\n";
constexpr char kFirstHeader[] = "\"Calvex file identities\",1\r\n";
// The reader skips the header by sizeof kHeader whichever layout it found, which is right only
// while both headers have the same length.
static_assert(sizeof kHeader == sizeof kFirstHeader);

// Reads a decimal number (a minus sign allowed where `sign`) ending at a
// comma or a line end; false for anything else or an overflow.
bool readNumber(const char*& p, const char* end, bool sign, quint64& value, bool& negative) {
    negative = false;
    if (sign && p < end && *p == '-') {
        negative = true;
        ++p;
    }
    const char* start = p;
    quint64 v = 0;
    // Nineteen digits cannot overflow: only the digits after them are checked.
    const char* unchecked = end - p > 19 ? p + 19 : end;
    while (p < unchecked && *p >= '0' && *p <= '9') {
        v = v * 10 + quint64(*p - '0');
        ++p;
    }
    while (p < end && *p >= '0' && *p <= '9') {
        const quint64 digit = quint64(*p - '0');
        if (v > (std::numeric_limits<quint64>::max() - digit) / 10)
            return false;
        v = v * 10 + digit;
        ++p;
    }
    // A lone minus sign or an empty field is refused; the caller checks for the comma or CR that
    // follows.
    if (p == start)
        return false;
    value = v;
    return true;
}
} // namespace

QString identityFilePath(const QString& journalPath) {
    return journalPath + QStringLiteral(".ids");
}

QByteArray identityFileHeader() {
    return QByteArray(kHeader);
}

quint32 journalLineCheck(const char* data, qsizetype size) {
    quint32 hash = 2166136261u;
    for (qsizetype i = 0; i < size; ++i) {
        // Each byte is XORed in before the multiply, and the product wraps modulo 2^32 because
        // hash is a 32-bit unsigned value.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 16777619u;
    }
    return hash;
}

QByteArray identityLine(qint64 itemLine, quint32 check, const FileIdentity& id) {
    QByteArray line;
    appendIdentityLine(line, itemLine, check, id);
    return line;
}

void appendIdentityLine(QByteArray& out, qint64 itemLine, quint32 check, const FileIdentity& id) {
    char buffer[kLargestIdentityLine];
    char* p = buffer;
    char* const end = buffer + sizeof buffer;
    const auto put = [&](auto number, char after) {
        p = std::to_chars(p, end, number).ptr;
        *p++ = after;
    };
    put(itemLine, ',');
    put(check, ',');
    put(id.fileSystem, ',');
    put(id.inode, ',');
    put(id.born, ',');
    put(id.size, ',');
    put(id.modified, ',');
    // The last number ends in CR, and the LF added next completes the CR LF that the reader
    // requires.
    put(id.mount, '\r');
    *p++ = '\n';
    out.append(buffer, p - buffer);
}

bool readIdentityFile(const QByteArray& bytes, qint64 maxItemLine,
                      std::vector<IdentityRecord>& out) {
    out.clear();
    const bool firstLayout = bytes.startsWith(kFirstHeader);
    if (!firstLayout && !bytes.startsWith(kHeader))
        return false;
    // The first layout has no mount field, so fields[7] keeps its zero.
    const int numbers = firstLayout ? 7 : 8;
    const char* p = bytes.constData() + sizeof kHeader - 1;
    const char* end = bytes.constData() + bytes.size();
    // Its lines mostly describe the item lines in their order, one each: the
    // records are made room for once, not grown line by line.
    qint64 lines = 0;
    // Counting the LFs, plus one for a last line without one, sizes the reservation; it is capped
    // at maxItemLine because no record beyond that is kept.
    for (const char* q = p; q < end; ++lines) {
        q = static_cast<const char*>(std::memchr(q, '\n', size_t(end - q)));
        if (!q)
            break;
        ++q;
    }
    out.reserve(size_t(qMin(maxItemLine, lines + 1)));
    while (p < end) {
        quint64 fields[8] = {};
        bool negative[8] = {};
        bool ok = true;
        for (int f = 0; f < numbers && ok; ++f) {
            const bool sign = f >= 4 && f <= 6; // the times and the size
            // A signed number reaches down to -2^63.
            ok = readNumber(p, end, sign, fields[f], negative[f]) &&
                 (!sign ||
                  fields[f] <= quint64(std::numeric_limits<qint64>::max()) + (negative[f] ? 1 : 0));
            if (ok && f < numbers - 1)
                ok = p < end && *p++ == ',';
        }
        ok = ok && p < end && *p == '\r';
        // Skip to the next line, whatever this one held.
        while (p < end && *p != '\n')
            ++p;
        if (p < end)
            ++p;
        // Item lines count from 1, so 0 is refused, and a check must fit in 32 bits.
        if (!ok || fields[0] == 0 || fields[0] > quint64(maxItemLine) ||
            fields[1] > std::numeric_limits<quint32>::max())
            continue;
        const auto signedOf = [&](int f) {
            // The unsigned subtraction then the cast give the negative value; a magnitude of 2^63
            // becomes the minimum qint64.
            return negative[f] ? qint64(0 - fields[f]) : qint64(fields[f]);
        };
        const size_t at = size_t(fields[0] - 1);
        if (out.size() <= at)
            out.resize(at + 1);
        IdentityRecord& r = out[at];
        r.present = true;
        r.check = quint32(fields[1]);
        r.identity.fileSystem = fields[2];
        r.identity.inode = fields[3];
        r.identity.born = signedOf(4);
        r.identity.size = signedOf(5);
        r.identity.modified = signedOf(6);
        r.identity.mount = fields[7];
        r.identity.firstLayout = firstLayout;
        // A negative size clears the record, including one that an earlier line set for the same
        // item line.
        if (r.identity.size < 0)
            r = {};
    }
    return true;
}

} // namespace calvex
