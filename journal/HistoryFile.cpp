/*
 * Reads and writes the history of find and replace texts, kept as one quoted field per line.
 * readHistoryFile checks the file's size while reading it in pieces, refuses a file over
 * kLargestHistory before its bytes are taken, and passes the bytes to readHistoryBytes, which
 * decodes fields until the end or the first bad one. Appending writes one quoted line per text,
 * and findInHistory searches the front of the list for a text's first completion.
 */
#include "journal/HistoryFile.h"

#include "journal/QuotedFields.h"

#include <QCoreApplication>

#include <cerrno>

namespace calvex {

Outcome readHistoryFile(FileSystem& files, const QString& path, QStringList& texts,
                        HistoryRead* read) {
    HistoryRead found;
    QByteArray bytes;
    const Outcome r = files.readFileInPieces(
        path, bytes,
        [&path, &found](qint64 size, const QByteArray&) -> Outcome {
            // The size is kept even for a file that is then refused, so the caller can still
            // report it through HistoryRead.
            found.bytes = size;
            if (size <= kLargestHistory)
                return {};
            found.notAHistory = true;
            return Failure{EFBIG, QCoreApplication::translate(
                                      "calvex::HistoryFile",
                                      "The file is larger (%1 bytes) than a history of find "
                                      "and replace texts grows (%2 bytes), and is not read: %3")
                                      .arg(size)
                                      .arg(kLargestHistory)
                                      .arg(path)};
        },
        nullptr, {});
    // Decoding runs only after a successful read; a failed read, the size refusal included, is
    // returned as it stands.
    Outcome result = r ? readHistoryBytes(std::move(bytes), path, texts) : r;
    if (r && !result)
        found.notAHistory = true;
    // The caller's HistoryRead is filled on success and on failure alike.
    if (read)
        *read = found;
    return result;
}

Outcome readHistoryBytes(QByteArray bytes, const QString& path, QStringList& texts) {
    FieldReader reader(std::move(bytes));
    while (!reader.atEnd()) {
        QString text;
        Outcome r = reader.readField(text);
        // A text box holds no NUL: a file that does is not a history.
        if (r && text.contains(QChar(u'\0')))
            r = Failure{EILSEQ, QCoreApplication::translate("calvex::HistoryFile",
                                                            "A text holds a NUL character")};
        if (!r)
            return Failure{r.number(),
                           //: A failure's description, then the history file's path
                           QCoreApplication::translate("calvex::HistoryFile", "%1: %2")
                               .arg(r.description(), path)};
        // texts is never cleared, so the texts read before a failing field stay appended when the
        // failure is returned.
        texts.append(text);
    }
    return {};
}

QByteArray historyLine(const QString& text) {
    return quoteField(text) + kCrLf;
}

Outcome appendHistoryLine(FileSystem& files, const QString& path, const QString& text) {
    return files.appendToFile(path, historyLine(text));
}

QString findInHistory(const QStringList& history, qint32 count, const QString& text) {
    // Limits count to the last index, and the bound is inclusive: a count of 5 over 3 texts
    // searches indexes 0 to 2, while an empty list gives -1 and searches nothing.
    const qsizetype last = qMin<qsizetype>(count, history.size() - 1);
    for (qsizetype i = 0; i <= last; ++i) {
        if (history.at(i).startsWith(text, Qt::CaseSensitive))
            return history.at(i);
    }
    return {};
}

} // namespace calvex
