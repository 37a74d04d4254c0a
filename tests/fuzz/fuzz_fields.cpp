// libFuzzer target of the field reader, as it reads a journal and the history
// file. Besides crashes and hangs (caught by the sanitizers and the fuzzer's
// own limits) it checks what the readers promise: memory that grows with the
// file and never with the count on line 1, and texts that the writer writes
// back to the same bytes the reader takes them from.
#include "journal/HistoryFile.h"
#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "journal/QuotedFields.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace calvex;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// A text written as a field reads back as itself.
void roundTrip(const QString& a, const QString& b, const QString& c) {
    FieldReader reader(journalItemLine(a, b, c));
    QString x, y, z;
    check(reader.readField(x).ok() && reader.readField(y).ok() && reader.readField(z).ok(),
          "a written line reads back");
    check(x == a && y == b && z == c, "a written line reads back unchanged");
    check(reader.atEnd(), "a written line is read to its end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    JournalContents journal;
    // Files "exist" by a property of their path, so that both ways of
    // settling an item that went through a temporary name are taken.
    const Outcome read =
        readJournalBytes(bytes, QStringLiteral("fuzz"), journal, [](const QString& p, quint64& id) {
            id = qHash(p) % 3;
            return qHash(p) % 2 == 0;
        });
    check(journal.items() <= static_cast<qsizetype>(size / 3), "journal items fit the file");
    check(journal.givenNames.size() == journal.items() &&
              journal.priorNames.size() == journal.items(),
          "journal fields come in threes");
    check(journal.fileIds.size() == size_t(journal.items()), "each item has its file number");
    // A journal read without fault holds the items line 1 announces, or fewer
    // when it is said to end early (the journal of a stopped run).
    check(!read.ok() || journal.items() == journal.announced + 1 ||
              (journal.endsEarly && journal.items() < journal.announced + 1),
          "a journal read whole has its items, or says it ends early");
    check(read.ok() || !read.description().isEmpty(), "a failure says why");

    QStringList texts;
    const Outcome history = readHistoryBytes(bytes, QStringLiteral("fuzz"), texts);
    check(texts.size() <= static_cast<qsizetype>(size), "history texts fit the file");
    check(history.ok() || !history.description().isEmpty(), "a failure says why");

    for (qsizetype i = 0; i < journal.items() && i < 4; ++i)
        roundTrip(journal.folders.at(i), journal.givenNames.at(i), journal.priorNames.at(i));
    for (qsizetype i = 0; i + 2 < texts.size() && i < 6; i += 3)
        roundTrip(texts.at(i), texts.at(i + 1), texts.at(i + 2));
    return 0;
}
