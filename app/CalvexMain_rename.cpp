#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/HeapSettings.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "app/WorkLock.h"
#include "journal/RenameRun.h"

#include <QCoreApplication>
#include <QPushButton>

namespace calvex {

void CalvexMain::DoRename_Click() {
    if (m_worklist.isEmpty() || refusesInput())
        return;
    // From the preview to the last status line: nothing the user does
    // meanwhile changes what the run renames.
    const WorkLock::Work work(*m_lock);
    const BusyCursor busy(BusyCursor::noticeable(m_worklist.count()));
    RunPaths previewPaths = preview(nullptr);
    QCoreApplication::processEvents();
    if (m_desktop.askYesNo(tr("Confirm file rename?")) != Answer::Yes)
        return;

    // The run owns the worklist it was confirmed with and the paths its
    // preview built, and gives the worklist back at the end with the new
    // paths. Handed over rather than shared, the full paths the run writes
    // are each let go as soon as it replaces them.
    RenameRun run(
        m_files, m_desktop,
        RenameInput{std::move(m_worklist), m_journalIds, m_folderIds, std::move(previewPaths)});
    if (run.start(m_files.dataFolder(), m_desktop.now())) {
        ListIn->clear();
        ListOut->clear();
        run.renameItems(ItemIndex);
        // The run's tables are gone: the memory they held goes back before
        // the status lines are sorted, whose keys it could not serve.
        releaseFreedMemory();
        ListIn->addLines(run.statusLines());
    }
    run.finish();
    m_worklist = run.worklist();
    // Ctrl+Z now offers this run for undoing, unless typing is done after it.
    for (TextBox* box : {TxFrom, TxTo, TxOffset, TxZeros})
        box->forgetTyping();
    DoRename->setEnabled(false);
    DoPreview->setEnabled(false);
    if (Outcome r = refreshStoredLists(); !r)
        run.showFailure(r.failure());
}

} // namespace calvex
