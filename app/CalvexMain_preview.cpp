#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "app/WorkLock.h"
#include "platform/fast/FolderListings.h"
#include "preview/NameUtils.h"
#include "preview/PreviewEngine.h"
#include "rename/RenamePlan.h"

#include <QPushButton>

#include <algorithm>
#include <optional>

namespace calvex {

namespace {

// Writes a cleaned text back only when cleaning changed it, so that the caret
// stays where the user left it and no change is reported for nothing.
QString cleanBox(TextBox* box) {
    const QString cleaned = cleanName(box->text());
    if (cleaned != box->text())
        box->setText(cleaned);
    return box->text();
}

} // namespace

void CalvexMain::DoPreview_Click() {
    if (refusesInput())
        return;
    const WorkLock::Work work(*m_lock);
    preview(nullptr);
}

RunPaths CalvexMain::preview(FolderListings* listings) {
    if (m_worklist.isEmpty())
        return {};
    const BusyCursor busy(BusyCursor::noticeable(m_worklist.count()));

    PreviewSettings settings;
    {
        const WorkLock::Own own(*m_lock);
        settings.findText = cleanBox(TxFrom);
        settings.replaceText = cleanBox(TxTo);
    }
    ListOut->clear();

    if (OptReplace->isChecked())
        settings.mode = PreviewMode::Replace;
    else if (OptReprocess->isChecked())
        settings.mode = PreviewMode::Recreate;
    else
        settings.mode = PreviewMode::Restore;
    settings.firstNumber = TxOffset->text();
    settings.digits = TxZeros->text();
    settings.numberFirst = CkNumNam->isChecked();
    settings.appendName = CkAppend->isChecked();
    settings.descending = CkReverse->isChecked();
    settings.sortOption = -1;
    for (int i = 0; i < int(DataOrd.size()); ++i) {
        if (DataOrd[i]->isChecked()) {
            settings.sortOption = i;
            break;
        }
    }

    // Recreate and Restore build the worklist's lines anew whatever happens:
    // the old ones go first, so that a million of each are never kept at once.
    if (settings.mode != PreviewMode::Replace)
        ListIn->clear();
    // Recreate gives every item a new name, which the conflict check looks
    // for in the listing of each folder of many items: the preview lists
    // those folders while it works (see runPreview).
    std::optional<FolderListings> ownListings;
    if (!listings && settings.mode == PreviewMode::Recreate)
        listings = &ownListings.emplace(m_files);

    // The lists go to the preview and come back with its results: held in
    // one place only, so that the preview writes and reorders them in place.
    PreviewResult result =
        runPreview(std::move(m_worklist), settings, m_files, m_desktop, nullptr, listings);
    m_worklist = std::move(result.worklist);
    if (result.listInCleared) {
        ListIn->clear();
        ListIn->addLines(result.listIn);
    }
    // Each mode adds one preview line per item in index order, so line k is
    // item k's; a cancelled run has the lines of its first items only.
    const qint32 shown =
        static_cast<qint32>(qMin<qsizetype>(result.listOut.size(), m_worklist.count()));
    RunPaths shownPaths;
    const QStringList conflicts =
        proposalConflicts(m_worklist, shown, m_files, &shownPaths, listings);
    ListOut->addLines(result.listOut, conflicts);
    const int failing = ListOut->lineModel()->warningCount();
    ListOut->setNote(
        failing == 0   ? QString()
        : failing == 1 ? tr("1 name will fail: select the red line to see why")
                       : tr("%n names will fail: select a red line to see why", nullptr, failing));

    setPanelCaption(SpanListIn, tr("Worklist (%n items)", nullptr, ListIn->count()));
    setPanelCaption(SpanListOut, tr("Preview list (%n items)", nullptr, ListOut->count()));
    return shownPaths;
}

} // namespace calvex
