#pragma once

#include <QByteArray>
#include <QString>

namespace calvex {

// Path helpers shared by every caller: local bytes are the file system's names.
QByteArray encodePath(const QString& path);
QString decodePath(const QByteArray& bytes);
// At most max bytes of a name, not cutting a UTF-8 sequence in two: some file
// systems refuse names that are not valid UTF-8.
QByteArray cutNameToBytes(const QByteArray& name, qsizetype max);

} // namespace calvex
