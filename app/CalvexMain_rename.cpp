#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/HeapSettings.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "app/WorkLock.h"
#include "journal/RenameRun.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScopeGuard>

namespace calvex {

void CalvexMain::DoRename_Click() {
    if (LastIndex == -1 || refusesInput())
        return;
    // From the preview to the last status line: nothing the user does
    // meanwhile changes what the run renames.
    const WorkLock::Work work(*m_lock);
    const BusyCursor busy(BusyCursor::noticeable(qsizetype(LastIndex) + 1));
    m_pathsForRun.open();
    const auto dropPaths = qScopeGuard([this] { m_pathsForRun.close(); });
    preview(nullptr);
    QCoreApplication::processEvents();
    if (m_desktop.askYesNo(tr("Confirm file rename?")) != Answer::Yes)
        return;

    // The run works on its own copy of the lists it was confirmed with
    // (shared with the worklist until one of them is written), and the new
    // paths go back to the worklist at the end.
    QStringList fullPaths = FullPaths;
    const QStringList folders = Folders;
    const QStringList names = Names;
    const QStringList newNames = NewNames;
    const std::vector<FileIdentity> journalIds = m_journalIds;
    const QHash<QString, FolderIdentity> folderIds = m_folderIds;
    const qint32 lastIndex = LastIndex;
    RenameRun run(
        m_files, m_desktop,
        RenameWorklist{fullPaths, folders, names, newNames, lastIndex, &journalIds, &folderIds});
    run.usePreviewPaths(m_pathsForRun.takeOver(fullPaths, folders, names, newNames, lastIndex + 1));
    bool goOn = run.start(m_files.dataFolder(), m_desktop.now());
    if (goOn) {
        ListIn->clear();
        ListOut->clear();
        goOn = run.renameItems(ItemIndex);
        // The run's tables are gone: the memory they held goes back before
        // the status lines are sorted, whose keys it could not serve.
        releaseFreedMemory();
        ListIn->addLines(run.statusLines());
    }
    run.finish();
    FullPaths = std::move(fullPaths);
    // Ctrl+Z now offers this run for undoing, unless typing is done after it.
    for (TextBox* box : {TxFrom, TxTo, TxOffset, TxZeros})
        box->forgetTyping();
    DoRename->setEnabled(false);
    DoPreview->setEnabled(false);
    if (Outcome r = refreshStoredLists(); !r)
        run.askCancel(r.failure()); // the last step: either answer ends the run
}

} // namespace calvex
