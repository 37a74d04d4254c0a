#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace calvex {

// The exact bytes of a local file URL's path, taken from its encoding so that
// names which are not valid UTF-8 can be recognised.
QByteArray localPathBytes(const QUrl& url);

// Command-line arguments as local paths: file URLs are decoded, relative paths
// are taken from the current folder. Arguments that name nothing on disk go
// to `missing`, as they were given.
QList<QByteArray> commandLinePaths(const QList<QByteArray>& arguments, QStringList& missing);

} // namespace calvex
