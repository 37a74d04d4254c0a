#pragma once

#include "platform/FileSystem.h"

#include <QStringList>

namespace calvex {

// The remembered find and replace texts, one quoted field per line.

// Its name in the data folder.
inline constexpr char kHistoryFileName[] = "StringList.txt";

// The most bytes a history file holds. Each run adds at most its two texts,
// and only texts that no remembered one begins with: at some 20 bytes a text,
// 2 MiB is 100,000 texts, a hundred runs a week for ten years, far beyond
// what anyone browses with the arrow keys. Kept this small, a history of the
// smallest texts still costs only some tens of MB when read at startup; a
// larger file is not Calvex's history (a damaged or foreign file), and it is
// refused before it is read. A history this full takes no more texts.
inline constexpr qint64 kLargestHistory = qint64(2) << 20;

// What reading the history file found besides its texts.
struct HistoryRead {
    qint64 bytes = 0;         // the file's size
    bool notAHistory = false; // larger than kLargestHistory, or not in its format
};

// Reads every field of the history file at path into texts (appended). A
// damaged end fails after the texts read before it.
Outcome readHistoryFile(FileSystem& files, const QString& path, QStringList& texts,
                        HistoryRead* read = nullptr);
// The same for the file's bytes already in memory; path only names it in failures.
Outcome readHistoryBytes(QByteArray bytes, const QString& path, QStringList& texts);

// The line that holds text in the history file.
QByteArray historyLine(const QString& text);
// Appends text as one line, in one write, creating the file when missing.
Outcome appendHistoryLine(FileSystem& files, const QString& path, const QString& text);

// The first of history[0..count] that begins with text (case significant), or
// an empty text.
QString findInHistory(const QStringList& history, qint32 count, const QString& text);

} // namespace calvex
