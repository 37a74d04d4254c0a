#include "journal/RenameRun.h"

#include "journal/QuotedFields.h"
#include "journal/TemporaryName.h"
#include "platform/fast/FolderReads.h"
#include "platform/fast/Prefetch.h"
#include "platform/fast/SharedText.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace calvex {

QString RenameRun::cancelQuestion() {
    // A whole sentence, so that each language can word it as it needs.
    return QCoreApplication::translate("calvex::Cancellation",
                                       "Want to cancel the renaming process?");
}

RenameRun::~RenameRun() {
    stopIdentifying();
    closeFolders();
}

bool RenameRun::askCancel(const Failure& failure) {
    return m_cancellation.askAbout(failure);
}

bool RenameRun::askCancelFor(qint32 i, const Failure& failure) {
    return m_cancellation.askAbout(failure, m_work.folders().at(i));
}

bool RenameRun::askCancelAfterRename(qint32 i, const Failure& failure) {
    if (std::exchange(m_failureReported, false))
        return false;
    return askCancelFor(i, failure);
}

void RenameRun::tellNotAsked() {
    if (const qint64 n = m_cancellation.notAsked(); n > 0)
        m_desktop.inform(QCoreApplication::translate(
                             "calvex::RenameRun",
                             "Failures not asked about after \"No to All\": %1. Their items are "
                             "marked [Error ] in the list.")
                             .arg(n));
}

void RenameRun::closeFolders() {
    // A folder that failed keeps its failure, so that it is not reported again.
    for (auto it = m_openFolders.begin(); it != m_openFolders.end();) {
        if (it->handle >= 0) {
            m_files.closeFolder(it->handle);
            it = m_openFolders.erase(it);
        } else {
            ++it;
        }
    }
    m_handlesOpen = 0;
    m_lastOpen = nullptr;
}

Outcome RenameRun::renameInFolder(qint32 i, const QString& from, const QString& to) {
    m_failureReported = false;
    const QString& folder = m_work.folders().at(i);
    // The items of a folder mostly come one after the other.
    if (m_lastOpen && sameText(m_lastFolder, folder) && m_lastOpen->handle >= 0)
        return m_files.renameInFolder(m_lastOpen->handle, folder, from, to);
    auto it = m_openFolders.find(folder);
    if (it == m_openFolders.end()) {
        if (m_handlesOpen >= kFoldersOpen)
            closeFolders();
        OpenFolder opened;
        FolderIdentity id;
        const Outcome r = m_files.openFolder(folder, opened.handle, id);
        // A link in the folder's place (refused, not followed) is a folder
        // changed as much as another folder there is.
        const bool isLink = !r && (r.number() == ENOTDIR || r.number() == ELOOP);
        if (!r && !isLink) {
            opened.handle = -1;
            opened.failure = Failure{
                r.number(), QCoreApplication::translate("calvex::RenameRun",
                                                        "%1 (no file in this folder is renamed)")
                                .arg(r.description())};
        } else if (isLink || (m_folderIds.contains(folder) && m_folderIds.value(folder) != id)) {
            // Moved, replaced, or made a link to another folder since the
            // files were added: renaming here would rename other files.
            if (!isLink)
                m_files.closeFolder(opened.handle);
            opened.handle = -1;
            opened.failure =
                Failure{ESTALE, QCoreApplication::translate(
                                    "calvex::RenameRun",
                                    "The folder %1 is no longer the folder the files were added "
                                    "from (it was moved, replaced or made a link since): no file "
                                    "in it is renamed")
                                    .arg(folder)};
        }
        if (opened.handle >= 0)
            ++m_handlesOpen;
        it = m_openFolders.insert(folder, std::move(opened));
    }
    m_lastFolder = it.key();
    m_lastOpen = &it.value();
    if (it->failure) {
        m_failureReported = std::exchange(it->reported, true);
        return *it->failure;
    }
    return m_files.renameInFolder(it->handle, folder, from, to);
}

Failure RenameRun::journalFailure(Failure failure, qint32 item) const {
    // A journal that could not be created is named by its own failure; the
    // item whose line it could not take is named still.
    const QString journal = m_journal.path();
    if (journal.isEmpty()) {
        if (item >= 0)
            failure.description +=
                QCoreApplication::translate("calvex::RenameRun", " (the line of %1)")
                    .arg(m_work.folders().at(item) + m_work.names().at(item));
        return failure;
    }
    failure.description +=
        item < 0 ? QCoreApplication::translate("calvex::RenameRun", " (writing the journal %1)")
                       .arg(journal)
                 : QCoreApplication::translate("calvex::RenameRun",
                                               " (writing the journal %1, the line of %2)")
                       .arg(journal, m_work.folders().at(item) + m_work.names().at(item));
    return failure;
}

bool RenameRun::start(const QString& folder, const QDateTime& when) {
    if (Outcome created = m_journal.create(folder, when); !created && askCancel(created.failure()))
        return false;
    const QByteArray first = QByteArray::number(m_work.lastIndex()) + kCrLf;
    if (Outcome written = m_journal.writeLine(first);
        !written && askCancel(journalFailure(written.failure(), -1)))
        return false;
    return true;
}

namespace {
// How many steps ahead of the rename under way the texts of their items are
// asked for (TextsAhead): each step costs a rename in the kernel, long enough
// for the memory to come, and whose own work pushes out what was asked for
// long before.
constexpr size_t kTextsAhead = 4;
// Temporary names tried before a cycle gives up; each one that is taken costs
// one refused rename.
constexpr int kTemporaryTries = 100;
// The items the check of a restore's files takes at a time, on each thread.
constexpr qint32 kCheckBlock = 256;

// Two texts in one string of their exact size: a run keeps a status line and
// a path of each item, and a sum of two strings would keep room to grow in
// each.
QString joined(const QString& a, const QString& b) {
    QString text(a.size() + b.size(), Qt::Uninitialized);
    QChar* to = text.data();
    std::copy_n(a.constData(), a.size(), to);
    std::copy_n(b.constData(), b.size(), to + a.size());
    return text;
}
QString statusLine(const QString& marker, const QString& name) {
    return joined(marker, name);
}
} // namespace

QHash<qint32, Failure> RenameRun::identifyFiles() {
    const qint32 n = qMax(m_work.lastIndex() + 1, 0);
    const std::vector<FileIdentity>* expected = &m_expectedIds;
    if (m_expectedIds.empty() || qsizetype(m_expectedIds.size()) < n)
        expected = nullptr;
    m_ids.assign(size_t(n), FileIdentity());
    QHash<qint32, Failure> refused;
    m_checkedAhead = expected != nullptr;
    if (!expected)
        return refused; // read while the run goes on (startIdentifying)
    WorkReport report(m_desktop.progress(), QStringLiteral("Checking the files"), n);
    // The identities are read first, into m_ids, by this thread and, for a
    // large worklist, a second one, each taking the next block of items: on
    // two cores the check takes about half as long, as the kernel's walks of
    // the names run side by side. Only this thread reports and may be told to
    // stop.
    std::vector<char> present(size_t(n), 0);
    std::atomic<qint32> nextBlock{0};
    std::atomic<bool> stop{false};
    const auto readBlocks = [&](bool reports) {
        FolderReads folders(m_files);
        QString folder, name;
        for (;;) {
            const qint32 start = nextBlock.fetch_add(kCheckBlock);
            if (start >= n || stop.load(std::memory_order_relaxed))
                return;
            for (qint32 i = start; i < std::min(n, start + kCheckBlock); ++i) {
                if (m_work.newNames().at(i) == m_work.names().at(i))
                    continue;
                if (reports && !report.goOn(i, m_work.names().at(i))) {
                    stop.store(true);
                    return;
                }
                const QString& path = m_work.fullPaths().at(i);
                folder = m_work.folders().at(i);
                name = m_work.names().at(i);
                if (!FolderReads::split(path, folder, name)) {
                    folder.clear();
                    name = path;
                }
                present[size_t(i)] = folders.identity(folder, name, m_ids[size_t(i)]);
            }
        }
    };
    {
        // Without a thread to spare, this one reads every block.
        WorkBeside helper;
        if (n >= 4 * kCheckBlock)
            helper.start([&] { readBlocks(false); });
        readBlocks(true);
        helper.finish();
    }
    if (stop.load()) {
        m_cancellation.request();
        return refused; // nothing is renamed
    }
    for (qint32 i = 0; i < n; ++i) {
        if (m_work.newNames().at(i) == m_work.names().at(i))
            continue;
        if (!present[size_t(i)]) {
            m_ids[size_t(i)] = (*expected)[size_t(i)];
            continue; // the rename fails and says so
        }
        if (const QString why = identityMismatch((*expected)[size_t(i)], m_ids[size_t(i)]);
            !why.isEmpty()) {
            m_ids[size_t(i)] = FileIdentity();
            refused.insert(i, Failure{ENOENT, QCoreApplication::translate(
                                                  "calvex::RenameRun",
                                                  "%1 is not the file that the run being undone "
                                                  "renamed (%2): it is left alone")
                                                  .arg(m_work.fullPaths().at(i), why)});
        }
    }
    return refused;
}

void RenameRun::startIdentifying() {
    const qint32 n = qMax(m_work.lastIndex() + 1, 0);
    m_identified.store(0);
    if (m_checkedAhead || n == 0) {
        m_identified.store(n);
        return;
    }
    // The worker reads the worklist's lists through copies of its own,
    // taken here at no cost: they share the texts, and the run's first change
    // to its paths gives the run a list of its own, so that the worker meets
    // each path as it was.
    const auto identify = [this, n, paths = m_work.fullPaths(), folders = m_work.folders(),
                           names = m_work.names(), newNames = m_work.newNames()] {
        // Each file's identity is read through its folder opened once: a walk
        // of the whole path would start again whenever a rename in the same
        // folder overtakes it.
        FolderReads reads(m_files);
        QString folder, name;
        for (qint32 i = 0; i < n; ++i) {
            if (m_identifier.stopping())
                break;
            if (newNames.at(i) != names.at(i)) {
                folder = folders.at(i);
                name = names.at(i);
                if (!FolderReads::split(paths.at(i), folder, name)) {
                    folder.clear(); // read by the whole path
                    name = paths.at(i);
                }
                reads.identity(folder, name, m_ids[size_t(i)]);
            }
            m_identified.store(i + 1, std::memory_order_release);
            m_identified.notify_one();
        }
        m_identified.store(n, std::memory_order_release);
        m_identified.notify_one();
    };
    // Without a thread to spare, every file is read here, before the first
    // rename.
    if (!m_identifier.start(identify))
        identify();
}

void RenameRun::awaitIdentities(qint32 items) {
    for (qint32 done = m_identified.load(std::memory_order_acquire); done < items;
         done = m_identified.load(std::memory_order_acquire))
        m_identified.wait(done, std::memory_order_acquire);
}

void RenameRun::stopIdentifying() {
    m_identifier.stop();
}

const QString& RenameRun::lineNewName(qint32 i) const {
    return journalNewName(m_work.folders().at(i), m_work.newNames().at(i), m_work.names().at(i));
}

Outcome RenameRun::writeItemLine(qint32 i) {
    return m_journal.writeLine(
        journalItemLine(m_work.folders().at(i), lineNewName(i), m_work.names().at(i)),
        &m_ids[size_t(i)]);
}

QString RenameRun::firstFreeTemporary(qint32 i) const {
    const QString& folder = m_work.folders().at(i);
    const QString& name = m_work.names().at(i);
    for (int n = 1; n <= kTemporaryTries; ++n) {
        QString temp = temporaryName(name, n);
        if (!m_plan->usesPath(folder + temp))
            return temp;
    }
    return {};
}

bool RenameRun::writeLinesThrough(qint32 i) {
    while (m_nextLine <= i) {
        const qint32 from = m_nextLine;
        if (m_linesOnTheirOwn > 0) {
            // After a batch that failed: each line with its own failure.
            --m_linesOnTheirOwn;
            awaitIdentities(from + 1);
            const JournalWriter::Mark at = m_journal.end();
            if (Outcome written = writeItemLine(from); written) {
                m_linesFrom.push_back({from, at});
                m_state[size_t(from)] |= kLineWritten;
            } else if (askCancel(journalFailure(written.failure(), from))) {
                return false;
            } else {
                // Without its line the file may not be renamed.
                m_state[size_t(from)] |= kLineMissing;
            }
            m_nextLine = from + 1;
            continue;
        }
        const qint32 last = qMin(m_work.lastIndex(), from + kLinesAhead - 1);
        awaitIdentities(last + 1);
        const JournalWriter::Mark start = m_journal.end();
        for (qint32 k = from; k <= last; ++k) {
            const QString& folder = m_work.folders().at(k);
            const QString& name = m_work.names().at(k);
            m_journal.addItemAhead(folder, lineNewName(k), name, m_ids[size_t(k)]);
            // A change of letter case alone in a folder that ignores case
            // takes a temporary name: it is known now, and recorded with the
            // line instead of with a sync of its own.
            if (hopsThroughTemporary(k))
                if (const QString temp = firstFreeTemporary(k); !temp.isEmpty())
                    m_journal.addHopAhead(folder, temp, name);
        }
        if (m_journal.writeAhead()) {
            m_linesFrom.push_back({from, start});
            for (qint32 k = from; k <= last; ++k)
                m_state[size_t(k)] |= kLineWritten;
            m_nextLine = last + 1;
        } else {
            m_linesOnTheirOwn = kLinesAhead;
        }
    }
    return true;
}

void RenameRun::done(qint32 i, const QString& marker) {
    m_status.append(statusLine(marker, m_work.newNames().at(i)));
    m_state[size_t(i)] |= kDone;
}

void RenameRun::settleJournal() {
    qint32 first = -1; // the first item with a line that the run never dealt with
    for (qint32 k = 0; k < m_nextLine; ++k) {
        if ((m_state[size_t(k)] & (kLineWritten | kDone)) == kLineWritten) {
            first = k;
            break;
        }
    }
    if (first < 0)
        return;
    // Back to the start of the batch that holds its line, and the lines of
    // that batch and the later ones that the run dealt with written again.
    const auto batch =
        std::prev(std::upper_bound(m_linesFrom.cbegin(), m_linesFrom.cend(), first,
                                   [](qint32 item, const LinesFrom& b) { return item < b.item; }));
    const qint32 from = batch->item;
    if (Outcome cut = m_journal.cutBack(batch->mark); !cut) {
        askCancel(journalFailure(cut.failure(), -1));
        return;
    }
    const auto kept = [this](qint32 k) {
        return (m_state[size_t(k)] & (kLineWritten | kDone)) == (kLineWritten | kDone);
    };
    for (qint32 k = from; k < m_nextLine; ++k)
        if (kept(k))
            m_journal.addItemAhead(m_work.folders().at(k), lineNewName(k), m_work.names().at(k),
                                   m_ids[size_t(k)]);
    if (m_journal.writeAhead())
        return;
    for (qint32 k = from; k < m_nextLine; ++k)
        if (kept(k))
            if (Outcome written = writeItemLine(k); !written)
                askCancel(journalFailure(written.failure(), k));
}

bool RenameRun::makePlan() {
    const qint32 n = m_work.lastIndex();
    const QHash<qint32, Failure> refused = identifyFiles();
    if (m_cancellation.requested())
        return false;
    m_plan = planRename(m_work, m_previewPaths ? &*m_previewPaths : nullptr, &refused);
    m_previewPaths.reset(); // taken over by the plan, or of no use to it
    m_state.assign(size_t(n + 1), 0);
    m_takenByDuplicate.clear();
    startIdentifying();
    m_status.reserve(m_status.size() + n + 1);
    return true;
}

void RenameRun::dropPlan() {
    stopIdentifying();
    m_plan.reset();
}

bool RenameRun::renameItems(qint32& itemIndex) {
    WorkReport report(m_desktop.progress(), QStringLiteral("Renaming"),
                      qint64(m_work.lastIndex()) + 1);
    if (!makePlan())
        return false; // stopped while the files were checked: nothing was renamed yet
    const auto planDone = qScopeGuard([this] { dropPlan(); });
    const std::vector<PlanStep>& steps = m_plan->steps;
    const TextsAhead texts(m_work.fullPaths(), m_work.names(), m_work.newNames());
    for (size_t k = 0; k < steps.size(); ++k) {
        const qint32 i = itemIndex = steps[k].item;
        if (k + kTextsAhead < steps.size())
            texts.item(steps[k + kTextsAhead].item);
        // The item reported (where a cancel stops the run), its journal line
        // on disk, then its step, which records its status.
        if (!goOnWith(report, i) || !writeLinesThrough(i) || !takeStep(steps[k])) {
            windUp();
            return false;
        }
    }
    itemIndex = m_work.lastIndex() + 1;
    windUp();
    return true;
}

bool RenameRun::goOnWith(WorkReport& report, qint32 i) {
    // Between two items: a Cancel in the progress window ends the run here,
    // as a "Yes" to the cancel question at this item's failure would.
    if (!report.goOn(m_status.size(), m_work.names().at(i)))
        m_cancellation.request();
    return !m_cancellation.requested();
}

bool RenameRun::takeStep(const PlanStep& step) {
    const qint32 i = step.item;
    if (m_state[size_t(i)] & kLineMissing) {
        // Its line could not be written: the file is not touched.
        if (!(m_state[size_t(i)] & kDone))
            done(i, m_work.newNames().at(i) == m_work.names().at(i) ? markerSame() : markerError());
        return true;
    }
    switch (step.kind) {
    case PlanStep::Kind::Same:
    case PlanStep::Kind::Move:
        return renameOnce(i, nullptr);
    case PlanStep::Kind::Duplicate:
        return renameDuplicate(i);
    case PlanStep::Kind::Refused:
        return renameRefused(i);
    case PlanStep::Kind::ToTemporary:
        return openCycle(i);
    case PlanStep::Kind::FromTemporary:
        return closeCycle(i);
    }
    return true;
}

bool RenameRun::holdsItsName(qint32 i) const {
    return m_work.fullPaths().at(i) == m_work.folders().at(i) + m_work.newNames().at(i);
}

bool RenameRun::renameDuplicate(qint32 i) {
    // The name is refused only while the item first given it holds it: once
    // that item's rename has failed, the duplicate is tried.
    const qint32 first = m_plan->paths.duplicateOf.value(i, -1);
    if (first < 0 || holdsItsName(first) || m_takenByDuplicate.contains(first))
        return renameRefused(i);
    const bool goOn = renameOnce(i, nullptr);
    if (holdsItsName(i))
        m_takenByDuplicate.insert(first);
    return goOn;
}

bool RenameRun::renameRefused(qint32 i) {
    const Failure failure = m_plan->paths.failures.value(i);
    return renameOnce(i, &failure);
}

bool RenameRun::openCycle(qint32 i) {
    const bool goOn = moveToTemporary(i);
    if (m_temporary.contains(i)) {
        m_cycleItem = i;
        m_cycleMoves.clear();
    }
    return goOn;
}

bool RenameRun::closeCycle(qint32 i) {
    const bool goOn = moveFromTemporary(i);
    if (goOn) {
        m_cycleItem = -1;
        m_cycleMoves.clear();
    }
    return goOn;
}

bool RenameRun::hopsThroughTemporary(qint32 i) const {
    const QString& name = m_work.names().at(i);
    const QString& newName = m_work.newNames().at(i);
    return !m_foldersIgnoringCase.isEmpty() && newName != name &&
           m_foldersIgnoringCase.contains(m_work.folders().at(i)) &&
           newName.compare(name, Qt::CaseInsensitive) == 0;
}

bool RenameRun::hopThroughTemporary(qint32 i) {
    if (!moveToTemporary(i))
        return false;
    return !m_temporary.contains(i) || moveFromTemporary(i);
}

bool RenameRun::renameOnce(qint32 i, const Failure* refused) {
    const QString& folder = m_work.folders().at(i);
    const QString& newName = m_work.newNames().at(i);
    if (newName == m_work.names().at(i)) {
        done(i, markerSame());
        return true;
    }
    if (!refused && hopsThroughTemporary(i))
        return hopThroughTemporary(i);

    const QString& from = m_work.fullPaths().at(i); // read before it is replaced below
    const QString target = joined(folder, newName);
    Outcome renamed = refused ? Outcome(*refused) : renameInFolder(i, nameIn(i, from), newName);
    if (!renamed && !refused && renamed.number() == EEXIST && m_files.sameEntry(from, target)) {
        // Letter case alone, where the file system ignores it: the file goes
        // through a temporary name. So do the later ones of the folder,
        // without trying the plain rename first.
        m_foldersIgnoringCase.insert(folder);
        return hopThroughTemporary(i);
    }
    if (!renamed) {
        Failure failure = renamed.failure();
        if (refused)
            failure.description +=
                QCoreApplication::translate("calvex::RenameRun", " (%1 is not renamed)").arg(from);
        // A cancelled item is not dealt with: its line goes at the end.
        if (refused ? askCancelFor(i, failure) : askCancelAfterRename(i, failure))
            return false;
        done(i, markerError());
        return true;
    }
    if (m_cycleItem >= 0)
        m_cycleMoves.push_back({i, from, m_status.size()});
    m_work.setFullPath(i, target);
    done(i, markerOk());
    return true;
}

bool RenameRun::moveToTemporary(qint32 i) {
    const QString& folder = m_work.folders().at(i);
    const QString& name = m_work.names().at(i);

    Failure failure{
        EEXIST, QCoreApplication::translate("calvex::RenameRun", "No free temporary name for %1")
                    .arg(folder + name)};
    for (int n = 1; n <= kTemporaryTries; ++n) {
        const QString temp = temporaryName(name, n);
        const QString tempPath = folder + temp;
        if (m_plan->usesPath(tempPath))
            continue;
        // Where the file goes is on disk before it goes there.
        if (Outcome recorded = m_journal.recordHop(folder, temp, name); !recorded) {
            // Without its record the file may not move; the cycle stays closed.
            if (askCancel(journalFailure(recorded.failure(), i)))
                return false;
            done(i, markerError());
            return true;
        }
        // The rename never replaces: a taken name is simply the next one's turn.
        const Outcome moved = renameInFolder(i, nameIn(i, m_work.fullPaths().at(i)), temp);
        if (moved) {
            m_temporary.insert(i, temp);
            m_work.setFullPath(i, tempPath);
            return true;
        }
        failure = moved.failure();
        if (moved.number() != EEXIST)
            break;
    }

    // The file was not touched: the item fails as its own rename would.
    if (askCancelAfterRename(i, failure))
        return false;
    done(i, markerError());
    return true;
}

bool RenameRun::moveFromTemporary(qint32 i) {
    const auto held = m_temporary.constFind(i);
    if (held == m_temporary.cend())
        return true; // the first hop failed and was reported
    const QString temp = held.value();
    const QString& folder = m_work.folders().at(i);
    const QString& newName = m_work.newNames().at(i);
    const QString target = folder + newName;

    const Outcome moved = renameInFolder(i, temp, newName);
    if (moved) {
        m_temporary.remove(i);
        m_work.setFullPath(i, target);
        done(i, markerOk());
        return true;
    }
    Failure failure = moved.failure();
    const bool reported = m_failureReported; // putBack renames again
    if (!putBack(i))
        failure.description +=
            QCoreApplication::translate("calvex::RenameRun", " (the file keeps the name \"%1\")")
                .arg(temp);
    m_failureReported = reported;
    if (askCancelAfterRename(i, failure))
        return false;
    done(i, markerError());
    return true;
}

bool RenameRun::putBack(qint32 i) {
    const QString temp = m_temporary.value(i);
    const QString& folder = m_work.folders().at(i);
    const QString& name = m_work.names().at(i);
    if (!renameInFolder(i, temp, name))
        return false;
    m_temporary.remove(i);
    m_work.setFullPath(i, folder + name);
    return true;
}

void RenameRun::windUp() {
    // The renames of the cycle under way, last first: each frees the name
    // that the one before it takes back, and the last frees the name of the
    // file that opened the cycle. Their statuses go, and so do their lines
    // (settleJournal).
    for (auto it = m_cycleMoves.rbegin(); it != m_cycleMoves.rend(); ++it) {
        if (!renameInFolder(it->item, nameIn(it->item, m_work.fullPaths().at(it->item)),
                            nameIn(it->item, it->from)))
            break;
        m_work.setFullPath(it->item, it->from);
        m_status.removeAt(it->statusIndex);
        m_state[size_t(it->item)] &= quint8(~kDone);
    }
    m_cycleItem = -1;
    m_cycleMoves.clear();

    const QList<qint32> items = m_temporary.keys();
    for (qint32 i : items) {
        if (putBack(i))
            continue;
        const QString& folder = m_work.folders().at(i);
        const QString& newName = m_work.newNames().at(i);
        const QString temp = m_temporary.value(i);
        const QString where =
            markerError() + newName +
            QCoreApplication::translate("calvex::RenameRun", " (the file \"%1\" is now \"%2\")")
                .arg(m_work.names().at(i), temp);
        const qsizetype at = m_status.lastIndexOf(statusLine(markerError(), newName));
        if (at >= 0)
            m_status[at] = where;
        else
            m_status.append(where);
        // Its line stays: the file was renamed, and the hop says where to.
        m_state[size_t(i)] |= kDone;
        m_desktop.inform(QCoreApplication::translate(
                             "calvex::RenameRun",
                             "The file \"%1\" could not get its name back: it is now \"%2\" in %3")
                             .arg(m_work.names().at(i), temp, folder));
    }
    settleJournal();
}

bool RenameRun::finish() {
    tellNotAsked();
    if (Outcome closed = m_journal.close(); !closed)
        return !askCancel(journalFailure(closed.failure(), -1));
    return true;
}

} // namespace calvex
