#include "journal/HistoryFile.h"

#include "journal/QuotedFields.h"

#include <QCoreApplication>

namespace calvex {

Outcome readHistoryFile(FileSystem& files, const QString& path, QStringList& texts) {
    QByteArray bytes;
    if (Outcome r = files.readFile(path, bytes); !r)
        return r;
    return readHistoryBytes(std::move(bytes), path, texts);
}

Outcome readHistoryBytes(QByteArray bytes, const QString& path, QStringList& texts) {
    FieldReader reader(std::move(bytes));
    while (!reader.atEnd()) {
        QString text;
        if (Outcome r = reader.readField(text); !r)
            return Failure{r.number(),
                           //: A failure's description, then the history file's path
                           QCoreApplication::translate("calvex::HistoryFile", "%1: %2")
                               .arg(r.description(), path)};
        texts.append(text);
    }
    return {};
}

Outcome appendHistoryLine(FileSystem& files, const QString& path, const QString& text) {
    return files.appendToFile(path, quoteField(text) + kCrLf);
}

QString findInHistory(const QStringList& history, qint32 count, const QString& text) {
    const qsizetype last = qMin<qsizetype>(count, history.size() - 1);
    for (qsizetype i = 0; i <= last; ++i) {
        if (history.at(i).startsWith(text, Qt::CaseSensitive))
            return history.at(i);
    }
    return {};
}

} // namespace calvex
