#pragma once

#include <QDateTime>
#include <QString>

namespace calvex {

// "Log yyyy.MM.dd - HH.mm.ss.txt": dots in the time, since ":" is not a valid
// file-name character on every file system the data folder may live on.
// A copy number of 2 or more goes before ".txt" as " (2)", for a run whose
// name is taken already.
QString journalFileName(const QDateTime& when, int copy = 1);

} // namespace calvex
