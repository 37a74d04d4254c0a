#pragma once

#include <QString>
#include <QStringList>

namespace calvex::test {

// A program run to its end, as the set-up steps of a test run one (mkfs,
// mount, losetup): whether it succeeded, and what it printed or why not.
struct Command {
    bool ok = false;
    QString output;
};
Command command(const QString& program, const QStringList& args);

// Names of the files in a folder, sorted.
QStringList filesIn(const QString& folder);

} // namespace calvex::test
