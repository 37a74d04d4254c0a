#pragma once

#include <QList>
#include <QString>
#include <QTest>

namespace calvex::test {

// The closing table of the fault suite: one row per fault tried, printed at
// the end with the files each one lost.
struct TableRow {
    QString fault;
    QString outcome;
    int lost = 0;
    bool skipped = false;
};

QList<TableRow>& table();

// One fault of the table; a fault whose checks stopped early is entered as
// failed.
class Tally {
public:
    explicit Tally(QString fault);
    ~Tally();
    void done(const QString& outcome, int lost);
    void skipped(const QString& why);

private:
    TableRow m_row;
    bool m_done = false;
};

#define SKIP_FAULT(tally, why)                                                                     \
    do {                                                                                           \
        const QString skipText_ = (why);                                                           \
        (tally).skipped(skipText_);                                                                \
        QSKIP(qPrintable(skipText_));                                                              \
    } while (false)

// The table as text: a line per fault, then the totals.
QString faultTableText();

} // namespace calvex::test
