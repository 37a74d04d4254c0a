#pragma once

#include "platform/Outcome.h"
#include "tests/support/TestSupport.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace calvex::test {

// A Rename run as the fault suite sees it, through the window or in a child.
struct Run {
    QStringList status;  // the worklist display after the run
    QStringList prompts; // every prompt after "Confirm file rename?"
    QString journal;     // the journal the run wrote, empty when none
    QList<int> numbers() const {
        QList<int> out;
        for (const QString& p : prompts)
            out.append(p.section(QStringLiteral("\r\n"), 0, 0).toInt());
        return out;
    }
};

// Confirms Rename and goes on at every failure.
Run confirmRename(Fixture& fx);
// The files at paths, proposed the given names, renamed.
Run renameInWindow(Fixture& fx, const QStringList& paths, const QStringList& proposed);
// Chooses the journal and renames: the restore. loadMessages gets the OK
// messages of the choice.
Run restoreFrom(Fixture& fx, const QString& journalPath, QStringList* loadMessages = nullptr);
// The items of a journal, or -1 - the items read when it is refused.
int journalItems(const QString& path, Outcome* result = nullptr);

// A Rename run in the fault suite's child program (FAULT_CHILD), behind the
// wrapper's command when there is one.
Run runChild(const QStringList& wrapper, const QStringList& args, const QProcessEnvironment& env,
             bool* ok);
QStringList pairArgs(const QString& data, const QString& folder, const QStringList& pairs);
QProcessEnvironment childEnvironment();
QStringList sortedStatus(QStringList s);

inline const QString kFailureTail = QStringLiteral("\r\n\r\nWant to cancel the renaming process?");

} // namespace calvex::test
