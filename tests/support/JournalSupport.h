#pragma once

#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QStringList>

namespace calvex::test {

// Files named `before` in the fixture's files folder, dropped onto the
// worklist, with `proposed` as their proposed names. The window is put in
// Restore mode first, so that the preview that Rename runs only shows the
// names the test proposes.
void loadWorklist(Fixture& fx, const QStringList& before, const QStringList& proposed);

// prefix + the numbers 0 to count-1 zero-padded to `digits` + suffix:
// the names of a large run ("f000", "f001", ...).
QStringList numberedNames(const QString& prefix, int count, int digits, const QString& suffix = {});

// The journals in the data folder, sorted by name.
QStringList journalsIn(const Fixture& fx);
// The lines of a file split at CR LF, the empty text after the last one dropped.
QStringList crlfLines(const QString& path);
// A journal's bytes up to the end of its last line, where NUL bytes follow
// that line end and nothing else: the zeros laid ahead of a run's lines that
// a killed run leaves. Any other bytes are returned whole.
QByteArray withoutZeroedTail(const QByteArray& bytes);
// The lines of a journal as its layout reads: crlfLines of the bytes up to
// the end of its last line, where zeros laid ahead follow it.
QStringList journalLines(const QString& path);
QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// Chooses entry `text` of the journal list as a user does, in Restore mode.
void chooseJournal(CalvexMain& w, const QString& text);

} // namespace calvex::test
