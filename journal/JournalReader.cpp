#include "journal/JournalReader.h"

#include "journal/IdentityFile.h"
#include "journal/JournalWriter.h"
#include "journal/OwnFiles.h"
#include "journal/QuotedFields.h"
#include "journal/TemporaryName.h"
#include "journal/ZeroedAhead.h"
#include "platform/NumberText.h"
#include "platform/PathEncoding.h"
#include "platform/fast/FolderListings.h"
#include "platform/fast/SharedText.h"
#include "rename/NameRules.h"

#include <QCoreApplication>
#include <QHash>

#include <cerrno>
#include <limits>
#include <optional>

namespace calvex {

namespace {

Outcome readItems(QByteArray bytes, const QString& path, JournalContents& out,
                  const FileLookup& lookup, Progress* progress, FolderListings* finder,
                  const std::vector<IdentityRecord>& identities = {},
                  const QHash<QString, QString>& hops = {}, const OwnFiles* own = nullptr);
Outcome readCount(FieldReader& reader, const QString& path, qint64& count);
QString leadingFolder(const QByteArray& bytes);
Outcome checkJournalSize(qint64 size, const QByteArray& head, const QString& path);

// Reads a file beside a journal, refused before it is read when it is larger
// than `largest`: a damaged or foreign file could take all memory.
Outcome readCompanion(FileSystem& files, const QString& path, qint64 largest, QByteArray& bytes) {
    return files.readFileInPieces(path, bytes,
                                  [largest](qint64 size, const QByteArray&) -> Outcome {
                                      if (size > largest)
                                          return Failure::fromErrno(EFBIG, {});
                                      return {};
                                  },
                                  nullptr, {});
}

} // namespace

Outcome readJournal(FileSystem& files, Desktop& desktop, const QString& path, JournalContents& out,
                    FolderListings* finder) {
    out = {};
    QByteArray bytes;
    // A journal larger than its line 1 allows is refused before the rest of
    // it is read: a damaged or foreign file could take all memory.
    if (Outcome r = files.readFileInPieces(
            path, bytes,
            [&path](qint64 size, const QByteArray& head) {
                return checkJournalSize(size, head, path);
            },
            desktop.progress(), QStringLiteral("Reading the journal file"));
        !r)
        return r;
    // A journal without its companion can only be read by names; so can one
    // whose companion is not a regular file of Calvex's own (a link is not
    // followed), is larger than the identities of its journal's lines can be
    // (refused before it is read), or is not a companion at all. What is
    // wrong is said, so that the user can choose what to do with the items
    // that cannot be checked.
    std::vector<IdentityRecord> identities;
    const qint64 maxItemLines = bytes.size() / 10 + 1;
    const qint64 largestCompanion =
        (maxItemLines + 1) * kLargestIdentityLine + kZeroedAheadMost; // and its zeros
    // The zeros laid ahead of a killed run's lines are the journal's end.
    bytes.truncate(writtenEnd(bytes));
    const QString idsPath = identityFilePath(path);
    QString companionWhy;
    if (!files.pathExists(idsPath)) {
        companionWhy = QCoreApplication::translate(
                           "calvex::JournalReader",
                           "there is no record of its files' identities beside it (%1): the "
                           "journal was written by an earlier version of Calvex, or the record "
                           "was removed")
                           .arg(idsPath);
    } else if (QByteArray idBytes;
               Outcome r = readCompanion(files, idsPath, largestCompanion, idBytes)) {
        if (!readIdentityFile(idBytes, maxItemLines, identities))
            companionWhy = QCoreApplication::translate(
                               "calvex::JournalReader",
                               "the record of its files' identities, %1, is not one that Calvex "
                               "wrote")
                               .arg(idsPath);
    } else {
        companionWhy = QCoreApplication::translate(
                           "calvex::JournalReader",
                           "the record of its files' identities, %1, cannot be read (%2)")
                           .arg(idsPath, r.description());
    }
    // The temporary names the run's files passed, read the same way; each
    // names at most a hundred tries per item.
    QHash<QString, QString> hops;
    const qint64 largestHops = (bytes.size() + 1) * 100;
    if (QByteArray hopBytes; files.pathExists(hopFilePath(path)) &&
                             readCompanion(files, hopFilePath(path), largestHops, hopBytes))
        readHopFile(hopBytes, hops);
    std::optional<FolderListings> own;
    if (!finder)
        finder = &own.emplace(files);
    // The folder that a large journal's first items share is listed while
    // its lines are read, which asks nothing of the file system.
    if (const QString folder = leadingFolder(bytes); !folder.isEmpty())
        finder->startListing(folder);
    const OwnFiles ownFiles(files);
    const Outcome read = readItems(
        std::move(bytes), path, out,
        [finder](const QString& p, quint64& id) { return finder->fileId(p, id); },
        desktop.progress(), finder, identities, hops, &ownFiles);
    // A journal that failed before its files were looked for leaves the
    // listing of its first folder unwanted, and a slow one is not waited for.
    if (read)
        finder->awaitListing();
    else
        finder->stopListing();
    for (qsizetype i = 0; i < out.items(); ++i) {
        if (out.isUnchecked(i) && out.unchecked++ == 0)
            out.firstUnchecked = i;
    }
    if (out.unchecked > 0)
        out.uncheckedWhy =
            !companionWhy.isEmpty()
                ? companionWhy
                : QCoreApplication::translate(
                      "calvex::JournalReader",
                      "the record of its files' identities, %1, does not describe them (it was "
                      "cut short or changed)")
                      .arg(idsPath);
    return read;
}

Outcome readJournalBytes(QByteArray bytes, const QString& path, JournalContents& out,
                         const FileLookup& lookup, Progress* progress,
                         const QByteArray& identityBytes, const QByteArray& hopBytes) {
    std::vector<IdentityRecord> identities;
    readIdentityFile(identityBytes, bytes.size() / 10 + 1, identities);
    QHash<QString, QString> hops;
    readHopFile(hopBytes, hops);
    return readItems(std::move(bytes), path, out, lookup, progress, nullptr, identities, hops);
}

namespace {

// One line of the journal as it stands in the file.
struct ItemLine {
    QString folder, given, prior;
    quint64 id = 0;        // the inode number of an earlier layout's line
    FileIdentity identity; // what is known of its file
    bool vouched = false;  // the companion records this very line: Calvex wrote it
};

// A quoted field doubles each quote inside it, so a value of n bytes takes at
// most 2n bytes between its quotes. Longer fields are refused before they are
// decoded: no file can bear such a name.
constexpr qsizetype kMaxField = 2 * kMaxPathBytes;

// The longest item line the reader takes: three fields of at most kMaxField
// bytes between their quotes, the commas, a file number, CR LF.
constexpr qint64 kLongestItemLine = 3 * (kMaxField + 2) + 3 + 20 + 2;

// The most bytes a journal whose line 1 announces `count` can hold: line 1,
// two lines per item (the two hops of a cycle), and the lines a killed run
// wrote ahead.
qint64 largestJournal(qint64 count) {
    return 32 + (qMax<qint64>(count, -1) + 1 + kJournalLinesAhead) * 2 * kLongestItemLine;
}

Outcome readCount(FieldReader& reader, const QString& path, qint64& count) {
    if (Outcome r = reader.readNumber(count); !r)
        return Failure{r.number(), QCoreApplication::translate(
                                       "calvex::JournalReader",
                                       "Line 1 of the journal holds no item count (%1): %2")
                                       .arg(r.description(), path)};
    if (count < std::numeric_limits<qint32>::min() || count > std::numeric_limits<qint32>::max())
        return Failure{EBADMSG, QCoreApplication::translate(
                                    "calvex::JournalReader",
                                    "Line 1 of the journal holds no valid item count (%1): %2")
                                    .arg(count)
                                    .arg(path)};
    return {};
}

Outcome checkJournalSize(qint64 size, const QByteArray& head, const QString& path) {
    const auto tooLarge = [&](qint64 count) {
        return Failure{EFBIG, QCoreApplication::translate(
                                  "calvex::JournalReader",
                                  "The file is larger (%1 bytes) than any journal of %2 items "
                                  "Calvex writes, and is not read: %3")
                                  .arg(size)
                                  .arg(count + 1)
                                  .arg(path)};
    };
    // Larger than the largest worklist's journal: refused before its line 1.
    // Each allows for the zeros a killed run leaves after its lines.
    const qint64 largestCount = std::numeric_limits<qint32>::max();
    if (size > largestJournal(largestCount) + kZeroedAheadMost)
        return tooLarge(largestCount);
    // Line 1 lies in the first piece; without a count the journal is
    // refused here, as the reader would refuse it after reading it all.
    FieldReader reader(head.left(4096));
    qint64 count = 0;
    if (Outcome r = readCount(reader, path, count); !r)
        return r;
    if (size > largestJournal(count) + kZeroedAheadMost)
        return tooLarge(qMax<qint64>(count, -1));
    return {};
}

// The folder field of the item line read last, as it stands in the file and
// as read: the items of one folder mostly come together, and the next line's
// folder, spelt the same, is then taken as it is, without being read anew.
struct LastFolder {
    QByteArrayView bytes;
    QString folder;
};

Outcome readItemLine(FieldReader& reader, ItemLine& item, LastFolder& last) {
    Outcome r;
    if (reader.skipFieldSpelt(last.bytes)) {
        item.folder = last.folder;
    } else {
        r = reader.readField(item.folder, kMaxField);
        if (r) {
            last.bytes = reader.lastFieldBytes();
            last.folder = item.folder;
        }
    }
    if (r)
        r = reader.readField(item.given, kMaxField);
    if (r)
        r = reader.readField(item.prior, kMaxField);
    if (r && reader.numberFollowsOnLine()) {
        // The inode number that journals of an earlier layout put at the end
        // of the line: unsigned, and 2^63 or more on some file systems
        // (overlay with xino).
        QString text;
        r = reader.readField(text, 20);
        bool ok = false;
        const quint64 id = r ? text.trimmed().toULongLong(&ok) : 0;
        if (r && (!ok || id == 0))
            r = Failure{EBADMSG, QCoreApplication::translate("calvex::JournalReader",
                                                             "Not a file number: \"%1\"")
                                     .arg(text.left(40))};
        item.id = id;
    }
    return r;
}

// A journal of fewer items is read too soon for a listing made meanwhile to
// pay off.
constexpr qint64 kListEarlyFrom = 4096;

// The folder of the first item lines of a journal of many items, where its
// first FolderListings::kListFrom item lines all name it (so that it is
// listed for them in any case); else empty.
QString leadingFolder(const QByteArray& bytes) {
    FieldReader reader(bytes);
    qint64 count = 0;
    if (!readCount(reader, {}, count) || count + 1 < kListEarlyFrom)
        return {};
    LastFolder last;
    QString folder;
    for (qsizetype line = 0; line < FolderListings::kListFrom; ++line) {
        ItemLine item;
        if (!readItemLine(reader, item, last))
            return {};
        if (line == 0)
            folder = item.folder;
        else if (!sameText(item.folder, folder))
            return {};
    }
    if (!refusedFolderReason(folder).isEmpty())
        return {};
    return folder;
}

// The bytes of a name as the file system gets them; a name in ASCII, as
// most are, is its own encoding and needs none made.
qsizetype nameBytes(const QString& name) {
    for (const QChar c : name)
        if (c.unicode() >= 0x80)
            return encodePath(name).size();
    return name.size();
}

// The folder of the item lines read last, once found usable: the items of one
// folder mostly come together, and its checks need not run again for each.
struct UsableFolder {
    bool known = false; // until the first line, no folder is: "" is none either
    QString folder;
    qsizetype bytes = 0;
};

// Why a name may not be used as the name of a file in a folder of
// folderBytes bytes.
QString unusableNameReason(qsizetype folderBytes, const QString& name) {
    if (QString why = refusedNameReason(name); !why.isEmpty())
        return why;
    const qsizetype bytes = nameBytes(name);
    if (bytes > kMaxNameBytes)
        return QCoreApplication::translate("calvex::JournalReader",
                                           "A file name holds at most %1 bytes")
            .arg(kMaxNameBytes);
    if (folderBytes + bytes > kMaxPathBytes)
        return QCoreApplication::translate("calvex::JournalReader", "A path holds at most %1 bytes")
            .arg(kMaxPathBytes);
    return {};
}

// Why an item may not be restored: its folder or one of its two names could
// make a rename act outside its folder or on another file. Both names pass the
// same checks. Journals of earlier versions hold the name a run refused, which
// no file can bear, where the run renamed nothing; such a line, when the
// companion shows that Calvex wrote it as it stands, is read as an item that
// keeps its name.
QString refusedItemReason(ItemLine& item, UsableFolder& usable, const OwnFiles* own) {
    if (!usable.known || !sameText(item.folder, usable.folder)) {
        if (QString why = refusedFolderReason(item.folder); !why.isEmpty())
            return why;
        usable.known = true;
        usable.folder = item.folder;
        usable.bytes = encodePath(item.folder).size();
    }
    if (QString why = unusableNameReason(usable.bytes, item.prior); !why.isEmpty())
        return why;
    if (QString why = unusableNameReason(usable.bytes, item.given); !why.isEmpty()) {
        if (!item.vouched)
            return why;
        item.given = item.prior;
        item.id = 0;
        item.identity = {};
    }
    if (own) {
        for (const QString* name : {&item.given, &item.prior})
            if (own->holds(item.folder, *name))
                return OwnFiles::reason(item.folder + *name);
    }
    return {};
}

// Reads the items of a journal in named steps, over what they share: the
// journal's fields, the items read so far and the cycles under way. The
// finder, when given, answers lookup and is first told the folders that the
// items' files are looked for in.
class ItemsReader {
public:
    ItemsReader(QByteArray bytes, const QString& path, JournalContents& out,
                const FileLookup& lookup, Progress* progress, FolderListings* finder,
                const std::vector<IdentityRecord>& identities, const QHash<QString, QString>& hops,
                const OwnFiles* own)
        : m_reader(std::move(bytes)), m_path(path), m_out(out), m_lookup(lookup),
          m_progress(progress), m_finder(finder), m_identities(identities), m_hopFile(hops),
          m_own(own) {}

    Outcome read() {
        m_out = {};
        qint64 count = 0;
        if (Outcome r = readCount(m_reader, m_path, count); !r)
            return r;
        // Any count below 0 announces no items, as the -1 of an empty worklist
        // does; it is read as that -1, so that no other count below 0 ever
        // reaches the worklist.
        count = qMax<qint64>(count, -1);
        m_out.countRead = true;
        m_out.announced = count;
        WorkReport report(m_progress, QStringLiteral("Reading the journal"), count + 1);
        reserveFor(count);
        if (Outcome r = readAnnouncedItems(count, report); !r)
            return r;
        readLastHops();
        m_out.unreadLines = linesLeft();
        takeHops();
        m_lastFolder = {};
        m_reader = FieldReader(QByteArray()); // the file is read: its bytes go before the look-ups
        if (!settle())
            return stopped();
        return {};
    }

private:
    Failure stopped() const {
        return Failure{ECANCELED,
                       QCoreApplication::translate("calvex::JournalReader",
                                                   "Reading the journal was cancelled: %1")
                           .arg(m_path)};
    }

    void reserveFor(qint64 count) {
        // Every field takes at least one byte of the file, an item three.
        const qint64 fits = m_reader.remaining() / 3;
        const qsizetype reserve = static_cast<qsizetype>(qMin(count + 1, fits));
        m_out.folders.reserve(reserve);
        m_out.givenNames.reserve(reserve);
        m_out.priorNames.reserve(reserve);
        m_out.fileIds.reserve(size_t(reserve));
    }

    // Reads the items that line 1 announced. A line that cannot be read or
    // used ends them: the items before it are kept, looked for, and counted
    // in the failure.
    Outcome readAnnouncedItems(qint64 count, WorkReport& report) {
        for (qint64 i = 0; i <= count;) {
            if (m_reader.atEnd()) {
                // Whole lines, fewer than announced: the journal of a run
                // that was cancelled or stopped, not a damaged one.
                m_out.endsEarly = true;
                return {};
            }
            ItemLine line;
            const qsizetype lineStart = m_reader.position();
            if (Outcome r = readLine(line); !r) {
                if (!settle())
                    return stopped();
                const int form = pluralForm(count + 1);
                return Failure{r.number(), QCoreApplication::translate(
                                               "calvex::JournalReader",
                                               "%1: the journal ends after %2 of its %3 items, so "
                                               "only these can be restored: %4",
                                               nullptr, form)
                                               .arg(r.description())
                                               .arg(i)
                                               .arg(count + 1)
                                               .arg(m_path)};
            }
            if (const QString why = refusedItemReason(line, m_usable, m_own); !why.isEmpty()) {
                if (!settle())
                    return stopped();
                const int before = int(i); // i <= count, which fits an int
                return Failure{EINVAL, QCoreApplication::translate(
                                           "calvex::JournalReader",
                                           "Line %1 of the journal cannot be used (%2), so only "
                                           "the %n items before it can be restored: %3",
                                           nullptr, before)
                                           .arg(m_reader.lineAt(lineStart))
                                           .arg(why)
                                           .arg(m_path)};
            }
            if (continues(line))
                continue;
            if (!report.goOn(i, line.given))
                return stopped();
            append(line);
            ++i;
        }
        return {};
    }

    // The last hops of cycles may follow the announced items.
    void readLastHops() {
        while (!m_underTemporary.isEmpty() && !m_reader.atEnd()) {
            ItemLine line;
            if (!readLine(line) || !refusedItemReason(line, m_usable, m_own).isEmpty() ||
                !continues(line))
                break;
        }
    }

    // The lines left after the items read, blank ones aside.
    qint64 linesLeft() const {
        const QByteArrayView rest = QByteArrayView(m_reader.bytes()).sliced(m_reader.position());
        qint64 lines = 0;
        bool blank = true;
        for (const char c : rest) {
            if (c == '\n' || c == '\r') {
                lines += blank ? 0 : 1;
                blank = true;
            } else if (c != ' ' && c != '\t') {
                blank = false;
            }
        }
        return lines + (blank ? 0 : 1);
    }

    // Reads one item line, with the identity its companion records for it.
    Outcome readLine(ItemLine& line) {
        const qsizetype start = m_reader.position();
        Outcome r = readItemLine(m_reader, line, m_lastFolder);
        ++m_itemLine;
        if (!r)
            return r;
        if (size_t(m_itemLine - 1) < m_identities.size()) {
            const IdentityRecord& rec = m_identities[size_t(m_itemLine - 1)];
            if (rec.present && rec.check == journalLineCheck(m_reader.bytes().constData() + start,
                                                             m_reader.position() - start)) {
                line.identity = rec.identity;
                line.vouched = true;
                return r;
            }
        }
        if (line.id != 0)
            line.identity = FileIdentity::ofInode(line.id);
        return r;
    }

    void append(const ItemLine& line) {
        if (isTemporaryName(line.given))
            m_underTemporary.insert(line.folder + line.given, m_out.folders.size());
        // Items of one folder share its string.
        m_out.folders.append(!m_out.folders.isEmpty() &&
                                     sameText(m_out.folders.constLast(), line.folder)
                                 ? m_out.folders.constLast()
                                 : line.folder);
        m_out.givenNames.append(line.given);
        m_out.priorNames.append(line.prior);
        m_out.fileIds.push_back(line.identity);
    }

    // The item that opened a cycle has two lines: the hop to its temporary
    // name, and later the hop on from it. The second continues the first, so
    // that the item is expected under its last name; a run killed between the
    // line of the second hop and that hop leaves the file under the temporary
    // name, and then that name is expected. True when line is such a hop on.
    bool continues(const ItemLine& line) {
        if (m_underTemporary.isEmpty() || !isTemporaryName(line.prior))
            return false;
        const auto it = m_underTemporary.constFind(line.folder + line.prior);
        if (it == m_underTemporary.cend())
            return false;
        const qsizetype item = it.value();
        const FileIdentity& id = m_out.fileIds[size_t(item)];
        if (id.known() && line.identity.known() && !(id == line.identity))
            return false; // another file passed the same temporary name
        m_underTemporary.erase(it);
        m_out.givenNames[item] = line.given;
        m_hops.insert(item, line.prior);
        if (isTemporaryName(line.given))
            m_underTemporary.insert(line.folder + line.given, item);
        return true;
    }

    // The temporary name each file passed, from the run's hop file, for the
    // items whose journal line did not tell it (lines of an earlier layout).
    void takeHops() {
        if (m_hopFile.isEmpty())
            return;
        for (qsizetype i = 0; i < m_out.items(); ++i) {
            if (m_hops.contains(i))
                continue;
            const auto it = m_hopFile.constFind(m_out.folders.at(i) + m_out.priorNames.at(i));
            if (it != m_hopFile.cend())
                m_hops.insert(i, it.value());
        }
    }

    // Tells the finder the folders whose listings the look-ups read.
    void listFolders() {
        m_finder->listFolders(m_out.folders, m_out.items());
        // Files told by their size and times, or by numbers that last only
        // while mounted, are looked for by their exact names, which only a
        // listing gives where letter case is ignored.
        bool byAttributes = false;
        for (const FileIdentity& id : m_out.fileIds)
            byAttributes = byAttributes || (!id.numberLasts() && id.known());
        if (byAttributes)
            m_finder->listFolders(m_out.folders, m_out.items(), 1);
    }

    bool look(const QString& folder, const QString& name, quint64& found) {
        return m_finder ? m_finder->fileId(folder, name, found) : m_lookup(folder + name, found);
    }

    // True when folder holds the file id under name; walk, when given, looks
    // up the name of the item it is at.
    bool holds(const QString& folder, const QString& name, const FileIdentity& id,
               ListingWalk* walk = nullptr, qsizetype item = -1) {
        if (id.numberLasts()) {
            quint64 found = 0;
            const bool there = walk ? walk->fileId(item, found) : look(folder, name, found);
            return there && found == id.inode;
        }
        FileIdentity there;
        return m_finder->mayHoldExactly(folder, name) && m_finder->identity(folder + name, there) &&
               identityMismatch(id, there, &m_numbers).isEmpty();
    }

    // Where each file is found: an item whose file is known by its number is
    // looked for under the name its run gave, the temporary name it passed,
    // its name from before, and the first temporary name a later run would
    // give it, in this order; an item without a number is expected under the
    // temporary name it passed while that name is taken, else under the last.
    // False when the user asked to stop.
    bool settle() {
        WorkReport looking(m_progress, QStringLiteral("Looking for the files"), m_out.items());
        if (m_finder) {
            // A folder on a slow share lists slowly: its listing lets the
            // progress window act, entry by entry, and Cancel stops it.
            m_finder->setGoOn(
                [&looking](const QString& folder) { return looking.goOn(0, folder); });
            listFolders();
            m_finder->setGoOn({});
            if (m_finder->stopped())
                return false;
        }
        for (const FileIdentity& id : m_out.fileIds)
            m_numbers.add(id);
        // Each item is first looked for under the name its run gave.
        std::optional<ListingWalk> walk;
        if (m_finder)
            walk.emplace(*m_finder, m_out.items(),
                         [this](qsizetype i, QStringView& folder, QStringView& name) {
                             folder = m_out.folders.at(i);
                             name = m_out.givenNames.at(i);
                         });
        for (qsizetype i = 0; i < m_out.items(); ++i) {
            if (!looking.goOn(i, m_out.givenNames.at(i)))
                return false;
            if (walk)
                walk->ahead(i);
            const FileIdentity& id = m_out.fileIds[size_t(i)];
            const QString& folder = m_out.folders.at(i);
            QString& given = m_out.givenNames[i];
            const auto hop = m_hops.constFind(i);
            if (!id.numberLasts() && (!id.known() || !m_finder)) {
                // The hop on moves the file away from its temporary name, so a
                // file under that name never made it. (The name it was to get
                // may still seem taken for a moment where case is ignored: the
                // system remembers the spelling it was asked for before.)
                quint64 found = 0;
                if (hop != m_hops.cend() && look(folder, hop.value(), found))
                    given = hop.value();
                continue;
            }
            const QString& prior = m_out.priorNames.at(i);
            if (given == prior || holds(folder, given, id, walk ? &*walk : nullptr, i))
                continue;
            if (hop != m_hops.cend() && holds(folder, hop.value(), id))
                given = hop.value();
            else if (holds(folder, prior, id))
                given = prior; // never renamed, or renamed back since
            else if (const QString temp = temporaryName(given, 1); holds(folder, temp, id))
                given = temp; // a restore of this run was killed inside a cycle
        }
        return true;
    }

    FieldReader m_reader;
    const QString& m_path;
    JournalContents& m_out;
    const FileLookup& m_lookup;
    Progress* const m_progress;
    FolderListings* const m_finder;
    const std::vector<IdentityRecord>& m_identities;
    const QHash<QString, QString>& m_hopFile; // path before the run -> temporary name
    const OwnFiles* const m_own;              // refused as items; none when not told

    UsableFolder m_usable;
    LastFolder m_lastFolder; // its bytes lie in m_reader's
    qint64 m_itemLine = 0;   // item lines read, counted as the companion counts them
    QHash<QString, qsizetype> m_underTemporary; // folder + temporary name -> item
    QHash<qsizetype, QString> m_hops;           // item -> temporary name it passed
    RecordedNumbers m_numbers;                  // of the items' files, on mounts that make them up
};

Outcome readItems(QByteArray bytes, const QString& path, JournalContents& out,
                  const FileLookup& lookup, Progress* progress, FolderListings* finder,
                  const std::vector<IdentityRecord>& identities,
                  const QHash<QString, QString>& hops, const OwnFiles* own) {
    bytes.truncate(writtenEnd(bytes));
    return ItemsReader(std::move(bytes), path, out, lookup, progress, finder, identities, hops, own)
        .read();
}

} // namespace

} // namespace calvex

namespace calvex {

Worklist restoreWorklist(const JournalContents& journal, const FolderResolution& resolveFolder,
                         bool* foldersChanged) {
    QStringList folders = journal.folders;
    bool changed = false;
    if (resolveFolder) {
        QString lastRead, lastResolved;
        // Read without a copy of the list; an item is written only where its
        // string is not already the one its folder's items share.
        for (qsizetype i = 0; i < folders.size(); ++i) {
            const QString& folder = std::as_const(folders).at(i);
            if (folder.isEmpty())
                continue;
            if (!sameText(folder, lastRead)) {
                lastRead = folder;
                lastResolved = resolveFolder(folder);
            }
            if (sharesText(folder, lastResolved))
                continue;
            if (folder != lastResolved)
                changed = true;
            folders[i] = lastResolved;
        }
    }
    if (foldersChanged)
        *foldersChanged = changed;
    return Worklist::fromParts(std::move(folders), journal.givenNames, journal.priorNames);
}

} // namespace calvex
