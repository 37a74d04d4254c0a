#include "journal/JournalReader.h"

#include "journal/QuotedFields.h"
#include "journal/RenamePlan.h"

#include <QHash>

#include <cerrno>
#include <limits>

namespace calvex {

Outcome readJournal(Platform& platform, const QString& path, JournalContents& out) {
    out = {};
    QByteArray bytes;
    if (Outcome r = platform.readFile(path, bytes); !r)
        return r;
    return readJournalBytes(std::move(bytes), path, out,
                            [&platform](const QString& p) { return platform.pathExists(p); });
}

Outcome readJournalBytes(QByteArray bytes, const QString& path, JournalContents& out,
                         const std::function<bool(const QString&)>& exists) {
    out = {};
    FieldReader reader(std::move(bytes));

    qint64 count = 0;
    if (Outcome r = reader.readNumber(count); !r)
        return Failure{r.number(),
                       QStringLiteral("Line 1 of the journal holds no item count (%1): %2")
                           .arg(r.description(), path)};
    if (count < std::numeric_limits<qint32>::min() || count > std::numeric_limits<qint32>::max())
        return Failure{EBADMSG,
                       QStringLiteral("Line 1 of the journal holds no valid item count (%1): %2")
                           .arg(count)
                           .arg(path)};
    // Any count below 0 announces no items, as the -1 of an empty worklist
    // does; it is read as that -1, so that no other count below 0 ever
    // reaches the worklist.
    count = qMax<qint64>(count, -1);
    out.countRead = true;
    out.announced = count;

    // Every field takes at least one byte of the file, an item three.
    const qint64 fits = reader.remaining() / 3;
    const qsizetype reserve = static_cast<qsizetype>(qMin(count + 1, fits));
    out.folders.reserve(reserve);
    out.givenNames.reserve(reserve);
    out.priorNames.reserve(reserve);

    // The item that opened a cycle has two lines: the hop to its temporary
    // name, and later the hop on from it. The second continues the first, so
    // that the item is expected under its last name; a run killed between the
    // line of the second hop and that hop leaves the file under the temporary
    // name, and then that name is expected.
    QHash<QString, qsizetype> underTemporary; // folder + temporary name -> item
    QHash<qsizetype, QString> hops;           // item -> temporary name it passed
    auto continues = [&](const QString& folder, const QString& given, const QString& prior) {
        if (underTemporary.isEmpty() || !isTemporaryName(prior))
            return false;
        const auto it = underTemporary.constFind(folder + prior);
        if (it == underTemporary.cend())
            return false;
        const qsizetype item = it.value();
        underTemporary.erase(it);
        out.givenNames[item] = given;
        hops.insert(item, prior);
        if (isTemporaryName(given))
            underTemporary.insert(folder + given, item);
        return true;
    };
    auto readItem = [&](QString& folder, QString& given, QString& prior) {
        Outcome r = reader.readField(folder);
        if (r)
            r = reader.readField(given);
        if (r)
            r = reader.readField(prior);
        return r;
    };
    auto settle = [&] {
        for (auto it = hops.cbegin(); it != hops.cend(); ++it) {
            const QString& folder = out.folders.at(it.key());
            QString& given = out.givenNames[it.key()];
            if (!exists(folder + given) && exists(folder + it.value()))
                given = it.value();
        }
    };

    for (qint64 i = 0; i <= count;) {
        QString folder, given, prior;
        if (Outcome r = readItem(folder, given, prior); !r) {
            settle();
            return Failure{r.number(),
                           QStringLiteral("%1: the journal ends after %2 of its %3 items, so only "
                                          "these can be restored: %4")
                               .arg(r.description())
                               .arg(i)
                               .arg(count + 1)
                               .arg(path)};
        }
        if (continues(folder, given, prior))
            continue;
        if (isTemporaryName(given))
            underTemporary.insert(folder + given, out.folders.size());
        // Items of one folder share its string.
        out.folders.append(!out.folders.isEmpty() && out.folders.constLast() == folder
                               ? out.folders.constLast()
                               : folder);
        out.givenNames.append(given);
        out.priorNames.append(prior);
        ++i;
    }
    // The last hops of cycles may follow the announced items.
    while (!underTemporary.isEmpty() && !reader.atEnd()) {
        QString folder, given, prior;
        if (!readItem(folder, given, prior) || !continues(folder, given, prior))
            break;
    }
    settle();
    return {};
}

} // namespace calvex
