/*
 * Runs an outside program to its end, with its standard output and error merged, and lists the
 * file names of a folder, for the set-up steps of tests.
 */
#include "tests/support/Commands.h"

#include <QDir>
#include <QProcess>

namespace calvex::test {

QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

Command command(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Command c;
    if (!p.waitForStarted(10000)) {
        c.output = program + QStringLiteral(": cannot be started");
        return c;
    }
    p.waitForFinished(60000);
    c.output = QString::fromLocal8Bit(p.readAll()).trimmed();
    c.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // A failure that printed nothing still gets a message, so the output is never empty when ok is
    // false.
    if (c.output.isEmpty() && !c.ok)
        c.output = program + QStringLiteral(" failed");
    return c;
}

} // namespace calvex::test
