#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/HeapSettings.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "journal/RenameRun.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScopeGuard>

namespace calvex {

void CalvexMain::DoRename_Click() {
    if (LastIndex == -1)
        return;
    const BusyCursor busy(BusyCursor::noticeable(qsizetype(LastIndex) + 1));
    m_pathsForRun.open();
    const auto dropPaths = qScopeGuard([this] { m_pathsForRun.close(); });
    DoPreview_Click();
    QCoreApplication::processEvents();
    if (m_platform.askYesNo(tr("Confirm file rename?")) != Answer::Yes)
        return;

    RenameRun run(m_platform,
                  RenameWorklist{FullPaths, Folders, Names, NewNames, LastIndex, &m_journalIds});
    run.usePreviewPaths(m_pathsForRun.takeOver(FullPaths, Folders, Names, NewNames, LastIndex + 1));
    bool goOn = run.start(m_platform.dataFolder(), m_platform.now());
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
    // Ctrl+Z now offers this run for undoing, unless typing is done after it.
    for (TextBox* box : {TxFrom, TxTo, TxOffset, TxZeros})
        box->forgetTyping();
    DoRename->setEnabled(false);
    DoPreview->setEnabled(false);
    if (Outcome r = refreshStoredLists(); !r)
        run.askCancel(r.failure()); // the last step: either answer ends the run
}

} // namespace calvex
