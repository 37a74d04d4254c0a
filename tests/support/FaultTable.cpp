/*
 * Keeps one row per fault in a table shared by the whole process and prints it with totals. A
 * Tally fills its row while a fault runs and appends it when destroyed, so a test function that
 * returns early through a failed check still leaves a row, marked failed unless done or skipped
 * was called.
 */
#include "tests/support/FaultTable.h"

namespace calvex::test {

QList<TableRow>& table() {
    static QList<TableRow> rows;
    return rows;
}

Tally::Tally(QString fault) {
    m_row.fault = std::move(fault);
    // A data-driven test gets its current data tag appended, so each data row of one test function
    // gets a row of its own.
    if (const char* tag = QTest::currentDataTag())
        m_row.fault += QStringLiteral(": ") + QString::fromUtf8(tag);
}

Tally::~Tally() {
    if (!m_done)
        m_row.outcome = QStringLiteral("FAILED (see the log above)");
    table().append(m_row);
}

void Tally::done(const QString& outcome, int lost) {
    m_row.outcome = outcome;
    m_row.lost = lost;
    m_done = true;
}

void Tally::skipped(const QString& why) {
    m_row.outcome = QStringLiteral("skipped: ") + why;
    m_row.skipped = true;
    m_done = true;
}

QString faultTableText() {
    int skipped = 0, lost = 0;
    QString text;
    // At least 5, the width of the header word "fault", so the header lines up with the rows.
    qsizetype width = 5;
    for (const TableRow& r : table())
        width = qMax(width, r.fault.size());
    text += QStringLiteral("%1  %2  %3\n")
                .arg(QStringLiteral("fault").leftJustified(width), QStringLiteral("lost"),
                     QStringLiteral("outcome"));
    for (const TableRow& r : table()) {
        skipped += r.skipped ? 1 : 0;
        lost += r.lost;
        // The lost count is right-justified to 4 places, the width of the header word "lost".
        text += QStringLiteral("%1  %2  %3\n")
                    .arg(r.fault.leftJustified(width), QString::number(r.lost).rightJustified(4),
                         r.outcome);
    }
    // The counts include skipped rows: faults tried is every row of the table.
    text += QStringLiteral("faults tried: %1, skipped: %2, files lost: %3\n")
                .arg(table().size())
                .arg(skipped)
                .arg(lost);
    return text;
}

} // namespace calvex::test
