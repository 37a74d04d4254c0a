#include "journal/JournalName.h"

namespace calvex {

QString journalFileName(const QDateTime& when) {
    return QStringLiteral("Log ") + when.toString(QStringLiteral("yyyy.MM.dd")) +
           QStringLiteral(" - ") + when.toString(QStringLiteral("HH.mm.ss")) +
           QStringLiteral(".txt");
}

} // namespace calvex
