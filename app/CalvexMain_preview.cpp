#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "journal/RenamePlan.h"
#include "preview/NameUtils.h"
#include "preview/PreviewEngine.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace calvex {

namespace {

const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

// An input the current mode uses is enabled and white, one it does not use is
// disabled and grey.
void setInUse(QWidget* input, bool inUse) {
    input->setEnabled(inUse);
    QPalette palette = input->palette();
    const QColor& colour = inUse ? kWhite : kGrey;
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    input->setPalette(palette);
}

// Writes a cleaned text back only when cleaning changed it, so that the caret
// stays where the user left it and no change is reported for nothing.
QString cleanBox(TextBox* box) {
    const QString cleaned = CleanName(box->text());
    if (cleaned != box->text())
        box->setText(cleaned);
    return box->text();
}

} // namespace

void CalvexMain::DoPreview_Click() {
    if (LastIndex < 0)
        return;
    const BusyCursor busy(BusyCursor::noticeable(qsizetype(LastIndex) + 1));

    PreviewSettings settings;
    settings.findText = cleanBox(TxFrom);
    settings.replaceText = cleanBox(TxTo);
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
    if (settings.mode != PreviewMode::Replace &&
        std::min({FullPaths.size(), Folders.size(), Names.size(), NewNames.size()}) > LastIndex)
        ListIn->clear();
    const PreviewResult result =
        runPreview({FullPaths, Folders, Names, NewNames, LastIndex}, settings, m_platform);
    if (result.listInCleared) {
        ListIn->clear();
        ListIn->addLines(result.listIn);
    }
    // Each mode adds one preview line per item in index order, so line k is
    // item k's; a cancelled run has the lines of its first items only.
    const qint32 shown = static_cast<qint32>(qMin<qsizetype>(result.listOut.size(), LastIndex + 1));
    const QStringList conflicts = proposalConflicts(FullPaths, Folders, Names, NewNames, shown,
                                                    m_platform, m_previewPaths.get());
    ListOut->addLines(result.listOut, conflicts);
    const int failing = ListOut->lineModel()->warningCount();
    ListOut->setNote(
        failing == 0 ? QString()
        : failing == 1
            ? QStringLiteral("1 name will fail: select the red line to see why")
            : QStringLiteral("%1 names will fail: select a red line to see why").arg(failing));

    setPanelCaption(SpanListIn, QStringLiteral("Worklist (%1 items)").arg(ListIn->count()));
    setPanelCaption(SpanListOut, QStringLiteral("Preview list (%1 items)").arg(ListOut->count()));
}

void CalvexMain::OptReplace_Click() {
    enum { Replace, Recreate, Restore } mode;
    if (OptReprocess->isChecked())
        mode = Recreate;
    else if (OptReplace->isChecked())
        mode = Replace;
    else
        mode = Restore;

    setInUse(TxFrom, mode == Replace);
    setInUse(TxTo, mode != Restore);
    setInUse(TxOffset, mode == Recreate);
    setInUse(TxZeros, mode == Recreate);
    setInUse(ComboRestore, mode == Restore);

    LabSearch->setText(mode == Replace ? QStringLiteral("Find") : QString());
    LabReplace->setText(mode == Replace    ? QStringLiteral("Replace with")
                        : mode == Recreate ? QStringLiteral("Common part")
                                           : QString());
    LabOffset->setText(mode == Recreate ? QStringLiteral("First number") : QString());
    LabZeros->setText(mode == Recreate ? QStringLiteral("Number of digits") : QString());
    LabRestore->setText(mode == Restore ? QStringLiteral("Restore file") : QString());

    const bool recreate = mode == Recreate;
    setPanelEnabled(SpanOption, recreate);
    setPanelEnabled(SpanOrder, recreate);
    CkNumNam->setEnabled(recreate);
    CkAppend->setEnabled(recreate);
    CkReverse->setEnabled(recreate);
    for (ItemIndex = 0; ItemIndex < qint32(DataOrd.size()); ++ItemIndex)
        DataOrd[ItemIndex]->setEnabled(recreate);

    DoPreview->setEnabled(mode != Restore && DoRename->isEnabled());
}

void CalvexMain::OptReprocess_Click() {
    OptReplace_Click();
}

void CalvexMain::OptRestore_Click() {
    OptReplace_Click();
}

void CalvexMain::CkNumNam_Click() {
    CkNumNam->setText(CkNumNam->isChecked() ? QStringLiteral("Number / Name")
                                            : QStringLiteral("Name / Number"));
    DoPreview_Click();
}

void CalvexMain::CkAppend_Click() {
    CkAppend->setText(CkAppend->isChecked() ? QStringLiteral("Append Original Name")
                                            : QStringLiteral("Delete Original Name"));
    DoPreview_Click();
}

void CalvexMain::CkReverse_Click() {
    CkReverse->setText(CkReverse->isChecked() ? QStringLiteral("Descending")
                                              : QStringLiteral("Ascending"));
    DoPreview_Click();
}

void CalvexMain::DataOrd_Click(int index) {
    if (index == LastSortIndex)
        return;
    DoPreview_Click();
    LastSortIndex = static_cast<qint16>(index);
}

void CalvexMain::TxFrom_KeyPress(int code) {
    if (code == 13)
        DoPreview_Click();
}

void CalvexMain::TxTo_KeyPress(int code) {
    if (code == 13)
        DoPreview_Click();
}

void CalvexMain::TxOffset_KeyPress(int code) {
    if (code == 13)
        DoPreview_Click();
}

void CalvexMain::TxZeros_KeyPress(int code) {
    if (code == 13)
        DoPreview_Click();
}

} // namespace calvex
