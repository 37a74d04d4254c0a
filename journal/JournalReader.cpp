#include "journal/JournalReader.h"

#include "journal/QuotedFields.h"

#include <cerrno>
#include <limits>

namespace calvex {

Outcome readJournal(Platform& platform, const QString& path, JournalContents& out) {
    out = {};
    QByteArray bytes;
    if (Outcome r = platform.readFile(path, bytes); !r)
        return r;
    return readJournalBytes(std::move(bytes), path, out);
}

Outcome readJournalBytes(QByteArray bytes, const QString& path, JournalContents& out) {
    out = {};
    FieldReader reader(std::move(bytes));

    qint64 count = 0;
    if (Outcome r = reader.readNumber(count); !r)
        return Failure{r.number(),
                       QStringLiteral("Line 1 of the journal holds no item count (%1): %2")
                           .arg(r.description(), path)};
    if (count < -1 || count > std::numeric_limits<qint32>::max())
        return Failure{EBADMSG,
                       QStringLiteral("Line 1 of the journal holds no valid item count (%1): %2")
                           .arg(count)
                           .arg(path)};
    out.countRead = true;
    out.announced = count;

    // Every field takes at least one byte of the file, an item three.
    const qint64 fits = reader.remaining() / 3;
    const qsizetype reserve = static_cast<qsizetype>(qMin(count + 1, fits));
    out.folders.reserve(reserve);
    out.givenNames.reserve(reserve);
    out.priorNames.reserve(reserve);

    for (qint64 i = 0; i <= count; ++i) {
        QString folder, given, prior;
        Outcome r = reader.readField(folder);
        if (r)
            r = reader.readField(given);
        if (r)
            r = reader.readField(prior);
        if (!r) {
            return Failure{r.number(),
                           QStringLiteral("%1: the journal ends after %2 of its %3 items, so only "
                                          "these can be restored: %4")
                               .arg(r.description())
                               .arg(i)
                               .arg(count + 1)
                               .arg(path)};
        }
        out.folders.append(folder);
        out.givenNames.append(given);
        out.priorNames.append(prior);
    }
    return {};
}

} // namespace calvex
