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
    if (LastIndex == -1 || refusesInput())
        return;
    // From the preview to the last status line: nothing the user does
    // meanwhile changes what the run renames.
    const WorkLock::Work work(*m_lock);
    const BusyCursor busy(BusyCursor::noticeable(qsizetype(LastIndex) + 1));
    RunPaths previewPaths = preview(nullptr);
    QCoreApplication::processEvents();
    if (m_desktop.askYesNo(tr("Confirm file rename?")) != Answer::Yes)
        return;

    // The run owns its own copy of the lists it was confirmed with (shared
    // with the worklist until one of them is written) and the paths their
    // preview built; the new paths go back to the worklist at the end. The
    // full paths, which the run writes, are handed over rather than shared,
    // so that each one it replaces is let go at once.
    RenameRun run(m_files, m_desktop,
                  RenameInput{Worklist{std::move(FullPaths), Folders, Names, NewNames, LastIndex},
                              m_journalIds, m_folderIds, std::move(previewPaths)});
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
    FullPaths = run.worklist().fullPaths;
    // Ctrl+Z now offers this run for undoing, unless typing is done after it.
    for (TextBox* box : {TxFrom, TxTo, TxOffset, TxZeros})
        box->forgetTyping();
    DoRename->setEnabled(false);
    DoPreview->setEnabled(false);
    if (Outcome r = refreshStoredLists(); !r)
        run.showFailure(r.failure());
}

} // namespace calvex
