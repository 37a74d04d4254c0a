/*
 * Sets up the worklist, finds and reads journals, and chooses a journal in the window as a user
 * does. The readers split at CR LF; journalLines first drops a zeroed tail through
 * withoutZeroedTail. loadWorklist and chooseJournal both work in Restore mode, each reaching it
 * its own way: quietly, or by a click whose handler runs.
 */
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>

namespace calvex::test {

void loadWorklist(Fixture& fx, const QStringList& before, const QStringList& proposed) {
    QStringList paths;
    for (const QString& name : before)
        paths.append(fx.makeFile(name, name.toUtf8()));
    fx.drop(paths);
    // Selected without its handler: the text boxes and Preview stay as the drop
    // left them.
    const QSignalBlocker quiet(fx.window->OptRestore);
    fx.window->OptRestore->setChecked(true);
    proposeNames(*fx.window, proposed);
}

QStringList numberedNames(const QString& prefix, int count, int digits, const QString& suffix) {
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << prefix + QString::number(i).rightJustified(digits, u'0') + suffix;
    return names;
}

QStringList journalsIn(const Fixture& fx) {
    // Only names matching Log*.txt count as journals here.
    QStringList names =
        QDir(fx.platform.folder).entryList({QStringLiteral("Log*.txt")}, QDir::Files);
    names.sort();
    return names;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList crlfLines(const QString& path) {
    QStringList lines = QString::fromUtf8(fileBytes(path)).split(QStringLiteral("\r\n"));
    // A file ending in CR LF splits into a final empty string, dropped here; an empty file gives
    // an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray withoutZeroedTail(const QByteArray& bytes) {
    qsizetype end = bytes.size();
    // Example: "a\r\n\0\0" trims to end 3, and "a\r\n" ends with CR LF, so it is returned; "a\0"
    // and all-zero bytes are returned whole.
    while (end > 0 && bytes.at(end - 1) == '\0')
        --end;
    return end < bytes.size() && bytes.left(end).endsWith("\r\n") ? bytes.left(end) : bytes;
}

QStringList journalLines(const QString& path) {
    QStringList lines =
        QString::fromUtf8(withoutZeroedTail(fileBytes(path))).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void chooseJournal(CalvexMain& w, const QString& text) {
    if (!w.OptRestore->isChecked())
        w.OptRestore->click(); // the journal list is offered in Restore mode only
    const int index = w.ComboRestore->findText(text);
    // setCurrentIndex does not emit activated, the signal a user's choice sends, so it is emitted
    // by hand; an unknown text gives index -1, which clears the choice and is emitted all the
    // same.
    w.ComboRestore->setCurrentIndex(index);
    emit w.ComboRestore->activated(index);
}

} // namespace calvex::test
