#pragma once

#include "platform/FileSystem.h"

#include <QStringList>

namespace calvex {

// The remembered find and replace texts, one quoted field per line.

// Its name in the data folder.
inline constexpr char kHistoryFileName[] = "StringList.txt";

// Reads every field of the history file at path into texts (appended). A
// damaged end fails after the texts read before it.
Outcome readHistoryFile(FileSystem& files, const QString& path, QStringList& texts);
// The same for the file's bytes already in memory; path only names it in failures.
Outcome readHistoryBytes(QByteArray bytes, const QString& path, QStringList& texts);

// Appends text as one line, in one write, creating the file when missing.
Outcome appendHistoryLine(FileSystem& files, const QString& path, const QString& text);

// The first of history[0..count] that begins with text (case significant), or
// an empty text.
QString findInHistory(const QStringList& history, qint32 count, const QString& text);

} // namespace calvex
