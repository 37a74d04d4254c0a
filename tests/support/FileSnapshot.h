#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace calvex::test {

// Files on disk, by name bytes and content checksum.
using Snapshot = QMap<QByteArray, QByteArray>; // name bytes -> SHA-1 of the contents

// The regular files of a folder (ending with "/").
Snapshot snapshot(const QString& folder);
// Files of `before` whose contents are found under no name of `after`: lost or damaged.
int lostFiles(const Snapshot& before, const Snapshot& after);
QStringList namesOf(const Snapshot& s);

// A file with contents of its own, so that its checksum tells it apart.
QString makeFile(const QString& folder, const QString& name);
QStringList makeFiles(const QString& folder, const QStringList& names);

// Files spread over subfolders, as on a stick of photos.
constexpr int kSpread = 20;
QString spreadFolder(int i);
// count files stem00000.ext ... with contents of their own, file i in
// root/folder-NN/ with NN = i mod 20: a large folder makes fusefat crawl.
QStringList spreadFiles(const QString& root, int count, const QString& stem, const QString& ext);
// The files of root and of its subfolders, keyed "sub/name".
Snapshot snapshotTree(const QString& root);
// Names a run may leave behind only when it is killed between two hops.
int temporaryNames(const Snapshot& s);

quint64 inodeOf(const QString& path);

} // namespace calvex::test
