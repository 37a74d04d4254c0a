/*
 * Builds a journal's file name from a time and a copy number, and parses such a name back into a
 * key that sorts journals by time, then by copy.
 */
#include "journal/JournalName.h"

#include <QRegularExpression>

namespace calvex {

QString journalFileName(const QDateTime& when, int copy) {
    QString name = QStringLiteral("Log ") + when.toString(QStringLiteral("yyyy.MM.dd")) +
                   QStringLiteral(" - ") + when.toString(QStringLiteral("HH.mm.ss"));
    // A copy of 1 or less adds nothing, so " (1)" is never written; the parser reads a missing
    // number back as 1.
    if (copy > 1)
        name += QStringLiteral(" (%1)").arg(copy);
    return name + QStringLiteral(".txt");
}

std::optional<std::pair<QString, int>> journalNameKey(const QString& name) {
    // The name journalFileName makes, read back.
    static const QRegularExpression journalName(
        QStringLiteral(R"(^Log (\d{4}\.\d\d\.\d\d - \d\d\.\d\d\.\d\d)(?: \((\d+)\))?\.txt$)"));
    const QRegularExpressionMatch m = journalName.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    // A copy number too large for an int reads as 0, because toInt fails on it.
    return std::pair<QString, int>{m.captured(1),
                                   m.captured(2).isEmpty() ? 1 : m.captured(2).toInt()};
}

} // namespace calvex
