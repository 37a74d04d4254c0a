#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace calvex {

// Temporary names show the name the file had, so that a person can tell which
// file it is even when a run was killed before it moved the file on:
// ".calvex-tmp-<n>-<name>", cut at a character to fit 255 bytes.
QString temporaryName(const QString& original, int n);
bool isTemporaryName(const QString& name);

// The temporary names a run's files passed, kept beside the journal so that
// the journal itself holds one line per item, in index order, as any reader
// of it expects. Its name is the journal's with ".hops" added ("Log
// 2026.12.13 - 23.45.00.txt.hops"); it is made at the run's first temporary
// name, and a run that needs none has none. Text lines ending in CR LF: line 1
// is "Calvex temporary names",1; then one line per hop to a temporary name,
// on disk before that hop:
//
//   "folder","temporary name","name before the run"
//
// quoted as the journal's fields are. A line may stand for a hop that never
// happened (written ahead, or the run was killed before it): it only tells a
// restore where else to look for that file, whose identity still decides.
QString hopFilePath(const QString& journalPath);
QByteArray hopFileHeader();
void appendHopLine(QByteArray& out, const QString& folder, const QString& temporary,
                   const QString& name);

// Reads a hop file's bytes: for each file's path before the run (folder and
// name joined), the temporary name it passed last. Lines that cannot be read
// are skipped. False when the bytes are not a hop file at all.
bool readHopFile(const QByteArray& bytes, QHash<QString, QString>& temporaryOf);

} // namespace calvex
