#pragma once

#include <QDateTime>
#include <QString>

namespace calvex {

// "Log yyyy.MM.dd - HH.mm.ss.txt": dots in the time, since ":" is not a valid
// file-name character on every file system the data folder may live on.
QString journalFileName(const QDateTime& when);

} // namespace calvex
