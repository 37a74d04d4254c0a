#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/HeapSettings.h"
#include "app/LineList.h"
#include "app/LocalPaths.h"
#include "app/NaturalOrder.h"
#include "app/TextBox.h"
#include "app/WorkLock.h"
#include "journal/JournalName.h"
#include "journal/JournalReader.h"
#include "platform/NumberText.h"
#include "platform/PathEncoding.h"
#include "platform/fast/FolderListings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>

namespace calvex {

// The refresh as a whole, reporting its failure to the caller, who decides
// how to tell the user. RefreshBusy is cleared on every way out, so that the
// journal list keeps working after a failure.
Outcome CalvexMain::refreshStoredLists() {
    if (RefreshBusy)
        return {};
    RefreshBusy = true;
    const auto clear = qScopeGuard([this] { RefreshBusy = false; });

    FileSystem& p = m_files;
    const QString folder = p.dataFolder();
    if (Outcome r = p.setCurrentDirectory(folder); !r)
        return r;

    // The chosen journal is chosen again by its name: journals deleted meanwhile
    // outside the program would move another one to its place.
    const QString savedName =
        ComboRestore->currentIndex() >= 0 ? ComboRestore->currentText() : QString();
    // Listed before the list is cleared, so that a folder that cannot be
    // listed leaves the journals offered until then.
    QStringList names;
    if (Outcome r = p.listFiles(folder, QStringLiteral("Log*.txt"), names); !r)
        return r;
    {
        const WorkLock::Own own(*m_lock);
        ComboRestore->clear();
        // Ordered by the whole text, as the list boxes order their lines.
        std::sort(names.begin(), names.end(), naturalLess);
        ComboRestore->addItems(names);
        // Adding entries selected the first one: nothing is selected until the
        // saved position is set again, so that a failing history step leaves
        // no journal chosen that the user did not choose.
        ComboRestore->setCurrentIndex(-1);
    }

    if (Outcome r = rememberText(TxFrom->text()); !r)
        return r;
    if (Outcome r = rememberText(TxTo->text()); !r)
        return r;

    {
        const WorkLock::Own own(*m_lock);
        // A journal that is gone selects nothing.
        ComboRestore->setCurrentIndex(savedName.isEmpty() ? -1 : ComboRestore->findText(savedName));
    }
    QCoreApplication::processEvents();
    return {};
}

void CalvexMain::UpdateStoredLists() {
    // Called so at startup only; the run and the journal list report a
    // failure in their own way.
    if (Outcome r = refreshStoredLists(); !r)
        m_desktop.inform(failureText(r.failure()));
}

void CalvexMain::ComboRestore_Click() {
    if (RefreshBusy || refusesInput())
        return;
    const WorkLock::Work lock(*m_lock);
    chooseJournal();
}

void CalvexMain::chooseJournal() {
    // A journal's size is known only once it is read.
    const BusyCursor busy(true);
    // Reading the journal and the preview of its items are one piece of work.
    WorkReport work(m_desktop.progress(), QStringLiteral("Reading the journal"), 0);
    auto report = [this](const Failure& f) {
        m_desktop.inform(failureText(f));
        DoRename->setEnabled(false);
    };

    const QString chosen = ComboRestore->currentText();
    if (Outcome r = refreshStoredLists(); !r) {
        report(r.failure());
        preview(nullptr);
        return;
    }
    ListIn->clear();
    ListOut->clear();
    if (ComboRestore->currentIndex() < 0) {
        // Deleted since the list was filled: no other journal stands in for it.
        report(Failure::fromErrno(ENOENT, m_files.dataFolder() + chosen));
        return;
    }

    // The folders listed to find the journal's files serve its preview too:
    // nothing is renamed in between. They are let go with this choice, so
    // that any later preview or run lists them anew.
    FolderListings listings(m_files);
    FolderListings* fresh = &listings;
    JournalContents journal;
    // The journal chosen, whatever the list shows by now.
    const Outcome read =
        readJournal(m_files, m_desktop, m_files.dataFolder() + chosen, journal, &listings);
    if (!read && read.number() == ECANCELED) {
        // Stopped by the user: nothing of the journal is taken, and none is chosen.
        const WorkLock::Own own(*m_lock);
        ComboRestore->setCurrentIndex(-1);
        DoRename->setEnabled(false);
        return;
    }
    if (journal.countRead) {
        // A journal that ends early still holds the renames done before its
        // end: its whole items are loaded, so that they can be undone.
        const qsizetype n = journal.items();
        setHeapForWorklist(n);
        // Each folder as the file system reads it now, links in it resolved,
        // as a dropped path's folder is; the listings made under the names
        // read serve no other.
        PathNormalizer normal(m_files);
        const auto resolve = [&normal](const QString& folder) {
            const QByteArray bytes = encodePath(folder);
            const QByteArray resolved = normal.resolveFolder(bytes);
            const QString text = decodePath(resolved);
            // A resolution that text cannot hold keeps the folder as read.
            return resolved == bytes || encodePath(text) != resolved ? folder : text;
        };
        bool resolved = false;
        m_worklist = restoreWorklist(journal, resolve, &resolved);
        if (resolved)
            fresh = nullptr;
        m_journalIds = std::move(journal.fileIds);
        m_journalIds.resize(size_t(n));
        recordFolderIdentities();
        if (!m_worklist.isEmpty())
            DoRename->setEnabled(true);
    }
    if (!read) {
        m_desktop.inform(failureText(read.failure()));
        if (m_worklist.isEmpty() || !journal.countRead)
            DoRename->setEnabled(false);
    } else if (journal.endsEarly) {
        // Not damage: the run stopped before its last items.
        m_desktop.inform(tr("The run of this journal stopped after %1 of its %2 items (it was "
                            "cancelled, or its journal could not be written to the end); the "
                            "items it holds can be restored.",
                            nullptr, pluralForm(journal.announced + 1))
                             .arg(journal.items())
                             .arg(journal.announced + 1));
        if (m_worklist.isEmpty())
            DoRename->setEnabled(false);
    } else if (journal.unreadLines > 0) {
        // Line 1 was changed, or lines were added after it: what follows the
        // announced items is not taken, and the user learns that it is there.
        m_desktop.inform(tr("Line 1 of this journal announces %1 items, and the %2 lines that "
                            "follow them were not read; only the items it announces can be "
                            "restored: %3",
                            nullptr, pluralForm(journal.announced + 1))
                             .arg(journal.announced + 1)
                             .arg(journal.unreadLines)
                             .arg(m_files.dataFolder() + chosen));
        if (m_worklist.isEmpty())
            DoRename->setEnabled(false);
    }
    if (journal.countRead && journal.unchecked > 0)
        askAboutUncheckedItems(journal);
    preview(fresh);
}

void CalvexMain::askAboutUncheckedItems(const JournalContents& journal) {
    // Said once, before anything is renamed; Yes, the default, is the safe
    // answer.
    const QString lineBreaks = QStringLiteral("\r\n\r\n");
    const Answer answer = m_desktop.askYesNo(
        tr("%n of the %1 items of this journal, from item %2 on, cannot be checked against the "
           "files its run renamed: %3.",
           nullptr, int(journal.unchecked))
            .arg(journal.items())
            .arg(journal.firstUnchecked + 1)
            .arg(journal.uncheckedWhy) +
        lineBreaks +
        tr("Restored by their names alone, they could rename other files that bear those names "
           "now.") +
        lineBreaks + tr("Leave these items as they are? (No restores them by their names alone.)"));
    if (answer != Answer::Yes)
        return;
    // The journal's identities are the worklist's now.
    for (qint32 i = 0; i < m_worklist.count() && size_t(i) < m_journalIds.size(); ++i)
        if (m_worklist.newNames().at(i) != m_worklist.names().at(i) &&
            !m_journalIds[size_t(i)].known())
            m_worklist.setNewName(i, m_worklist.names().at(i));
}

void CalvexMain::UndoLastRun() {
    if (refusesInput())
        return;
    OptRestore->setChecked(true); // runs the mode procedure on a change
    const WorkLock::Work lock(*m_lock);
    UpdateStoredLists();
    // The newest journal by the time in its name, then by its copy number;
    // other files named "Log*.txt" may be in the list.
    int newest = -1;
    std::pair<QString, int> newestKey;
    for (int k = 0; k < ComboRestore->count(); ++k) {
        std::optional<std::pair<QString, int>> key = journalNameKey(ComboRestore->itemText(k));
        if (!key)
            continue;
        if (newest < 0 || *key > newestKey) {
            newest = k;
            newestKey = std::move(*key);
        }
    }
    if (newest < 0)
        return;
    {
        const WorkLock::Own own(*m_lock);
        ComboRestore->setCurrentIndex(newest);
    }
    chooseJournal();
    if (DoRename->isEnabled())
        DoRename->setFocus(Qt::ShortcutFocusReason);
}

} // namespace calvex
