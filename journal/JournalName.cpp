#include "journal/JournalName.h"

namespace calvex {

QString journalFileName(const QDateTime& when, int copy) {
    QString name = QStringLiteral("Log ") + when.toString(QStringLiteral("yyyy.MM.dd")) +
                   QStringLiteral(" - ") + when.toString(QStringLiteral("HH.mm.ss"));
    if (copy > 1)
        name += QStringLiteral(" (%1)").arg(copy);
    return name + QStringLiteral(".txt");
}

} // namespace calvex
