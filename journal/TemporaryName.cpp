#include "journal/TemporaryName.h"

#include "journal/JournalWriter.h"
#include "journal/QuotedFields.h"
#include "platform/PathEncoding.h"
#include "rename/NameRules.h"

namespace calvex {

namespace {

const QLatin1String kTemporaryPrefix(".calvex-tmp-");
constexpr char kHopHeader[] = "\"Calvex temporary names\",1\r\n";

} // namespace

QString temporaryName(const QString& original, int n) {
    const QString prefix = kTemporaryPrefix + QString::number(n) + QLatin1Char('-'); // ASCII
    return prefix + decodePath(cutNameToBytes(encodePath(original), kMaxNameBytes - prefix.size()));
}

bool isTemporaryName(const QString& name) {
    return name.startsWith(kTemporaryPrefix);
}

QString hopFilePath(const QString& journalPath) {
    return journalPath + QStringLiteral(".hops");
}

QByteArray hopFileHeader() {
    return QByteArray(kHopHeader);
}

void appendHopLine(QByteArray& out, const QString& folder, const QString& temporary,
                   const QString& name) {
    // Shaped as a journal's item line, the temporary name as the name given.
    appendJournalItemLine(out, folder, temporary, name);
}

bool readHopFile(const QByteArray& bytes, QHash<QString, QString>& temporaryOf) {
    if (!bytes.startsWith(kHopHeader))
        return false;
    FieldReader reader(bytes.sliced(qsizetype(sizeof kHopHeader) - 1));
    // A name longer than any path is no name of a file.
    constexpr qsizetype kMaxField = 2 * kMaxPathBytes;
    while (!reader.atEnd()) {
        QString folder, temporary, name;
        if (!reader.readField(folder, kMaxField) || !reader.readField(temporary, kMaxField) ||
            !reader.readField(name, kMaxField))
            break; // a line cut by a kill ends what can be read
        if (isTemporaryName(temporary) && !name.isEmpty())
            temporaryOf.insert(folder + name, temporary);
    }
    return true;
}

} // namespace calvex
