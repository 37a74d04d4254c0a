/*
 * Converts between Qt text and the file system's byte names through QFile's local encoding, and
 * cuts a byte name short without splitting a UTF-8 sequence.
 */
#include "platform/PathEncoding.h"

#include <QFile>

namespace calvex {

QByteArray encodePath(const QString& path) {
    return QFile::encodeName(path);
}
QString decodePath(const QByteArray& bytes) {
    return QFile::decodeName(bytes);
}

QByteArray cutNameToBytes(const QByteArray& name, qsizetype max) {
    if (name.size() <= max)
        return name;
    qsizetype n = max;
    // Steps back past continuation bytes (10xxxxxx) so the cut falls before a lead byte: "abé" (61
    // 62 C3 A9) with max 3 keeps "ab".
    while (n > 0 && (static_cast<unsigned char>(name.at(n)) & 0xC0) == 0x80)
        --n;
    return name.left(n);
}

} // namespace calvex
