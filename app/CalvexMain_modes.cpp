#include "app/CalvexMain.h"

#include "app/TextBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace calvex {

namespace {

// An input the current mode uses is enabled and white, one it does not use is
// disabled and grey, with black text on both whatever the desktop's theme.
// The colours go in a style sheet, which every style draws: a style may draw
// a box's face from its own colours whatever the box's palette says (a dark
// style draws a disabled box dark grey, and its black text would not read).
void setInUse(QWidget* input, bool inUse) {
    input->setEnabled(inUse);
    QString sheet = inUse ? QStringLiteral("background-color: rgb(255, 255, 255); color: black;")
                          : QStringLiteral("background-color: rgb(128, 128, 128); color: black;");
    if (qobject_cast<QComboBox*>(input))
        sheet += QStringLiteral(" border: 1px solid rgb(64, 64, 64);");
    input->setStyleSheet(sheet);
}

} // namespace

void CalvexMain::OptReplace_Click() {
    if (refusesInput())
        return;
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

    LabSearch->setText(mode == Replace ? tr("&Find") : QString());
    LabReplace->setText(mode == Replace    ? tr("Replace &with")
                        : mode == Recreate ? tr("Co&mmon part")
                                           : QString());
    LabOffset->setText(mode == Recreate ? tr("First &number") : QString());
    LabZeros->setText(mode == Recreate ? tr("Number of &digits") : QString());
    LabRestore->setText(mode == Restore ? tr("Restore f&ile") : QString());

    const bool recreate = mode == Recreate;
    setPanelEnabled(SpanOption, recreate);
    setPanelEnabled(SpanOrder, recreate);
    CkNumNam->setEnabled(recreate);
    CkAppend->setEnabled(recreate);
    CkReverse->setEnabled(recreate);
    for (QPushButton* option : DataOrd)
        option->setEnabled(recreate);

    DoPreview->setEnabled(mode != Restore && DoRename->isEnabled());
}

void CalvexMain::OptReprocess_Click() {
    if (refusesInput())
        return;
    OptReplace_Click();
}

void CalvexMain::OptRestore_Click() {
    if (refusesInput())
        return;
    OptReplace_Click();
}

void CalvexMain::CkNumNam_Click() {
    if (refusesInput())
        return;
    CkNumNam->setText(CkNumNam->isChecked() ? tr("Number / Name") : tr("Name / Number"));
    DoPreview_Click();
}

void CalvexMain::CkAppend_Click() {
    if (refusesInput())
        return;
    CkAppend->setText(CkAppend->isChecked() ? tr("Append Original Name")
                                            : tr("Delete Original Name"));
    DoPreview_Click();
}

void CalvexMain::CkReverse_Click() {
    if (refusesInput())
        return;
    CkReverse->setText(CkReverse->isChecked() ? tr("Descending") : tr("Ascending"));
    DoPreview_Click();
}

void CalvexMain::DataOrd_Click(int index) {
    if (refusesInput())
        return;
    if (index == LastSortIndex)
        return;
    DoPreview_Click();
    LastSortIndex = static_cast<qint16>(index);
}

// Enter in any of the four boxes shows the preview; every character still
// reaches the box.
void CalvexMain::previewOnEnter(int code) {
    if (refusesInput())
        return;
    if (code == 13)
        DoPreview_Click();
}

void CalvexMain::TxFrom_KeyPress(int code) {
    previewOnEnter(code);
}

void CalvexMain::TxTo_KeyPress(int code) {
    previewOnEnter(code);
}

void CalvexMain::TxOffset_KeyPress(int code) {
    previewOnEnter(code);
}

void CalvexMain::TxZeros_KeyPress(int code) {
    previewOnEnter(code);
}

} // namespace calvex
