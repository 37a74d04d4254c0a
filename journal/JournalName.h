#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace calvex {

// "Log yyyy.MM.dd - HH.mm.ss.txt": dots in the time, since ":" is not a valid
// file-name character on every file system the data folder may live on.
// A copy number of 2 or more goes before ".txt" as " (2)", for a run whose
// name is taken already.
QString journalFileName(const QDateTime& when, int copy = 1);

// The key that orders journals by their names, newest last: the time in the
// name (its text orders as the times do), then the copy number. Nothing for
// a name that journalFileName does not make.
std::optional<std::pair<QString, int>> journalNameKey(const QString& name);

} // namespace calvex
