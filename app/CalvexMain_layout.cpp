#include "app/CalvexMain.h"

#include "app/LineList.h"
#include "app/TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace calvex {

// A plain arrangement until the grid panels and splitters arrange the window.
void CalvexMain::buildLayout() {
    auto* grid = new QGridLayout(this);
    auto panel = [&](const char* name, const QString& caption) {
        auto* p = new QGroupBox(caption, this);
        p->setObjectName(QLatin1String(name));
        p->setProperty("Caption", caption);
        return p;
    };
    SpanListIn = panel("SpanListIn", QStringLiteral("WORKLIST"));
    (new QVBoxLayout(SpanListIn))->addWidget(ListIn);
    SpanListOut = panel("SpanListOut", QStringLiteral("PREVIEW LIST"));
    (new QVBoxLayout(SpanListOut))->addWidget(ListOut);
    SpanControls = panel("SpanControls", QStringLiteral("SETTINGS"));
    auto* settings = new QVBoxLayout(SpanControls);
    (new QVBoxLayout(PicCombo))->addWidget(ComboRestore);
    for (QWidget* w : std::initializer_list<QWidget*>{TxFrom, LabSearch, TxTo, LabReplace, TxOffset,
                                                      LabOffset, TxZeros, LabZeros, PicCombo,
                                                      LabRestore})
        settings->addWidget(w);
    SpanMode = panel("SpanMode", QStringLiteral("MODE"));
    auto* mode = new QHBoxLayout(SpanMode);
    for (QWidget* w : {OptReplace, OptReprocess, OptRestore})
        mode->addWidget(w);
    SpanOption = panel("SpanOption", QStringLiteral("RECREATE OPTIONS"));
    auto* option = new QHBoxLayout(SpanOption);
    option->addWidget(CkNumNam);
    option->addWidget(CkAppend);
    SpanOrder = panel("SpanOrder", QStringLiteral("RECREATE SORTING METHOD"));
    auto* order = new QGridLayout(SpanOrder);
    for (int i = 0; i < 5; ++i)
        order->addWidget(DataOrd[i], i / 3, i % 3);
    order->addWidget(CkReverse, 1, 2);
    SpanAction = panel("SpanAction", QStringLiteral("ACTIONS"));
    auto* action = new QHBoxLayout(SpanAction);
    action->addWidget(DoRename);
    action->addWidget(DoPreview);
    Spanner6 = new QWidget(this);
    Spanner6->setObjectName(QStringLiteral("Spanner6"));
    auto* column = new QVBoxLayout(Spanner6);
    for (QWidget* w : {SpanMode, SpanOption, SpanOrder, SpanAction})
        column->addWidget(w);

    grid->addWidget(SpanListIn, 0, 0);
    grid->addWidget(SpanListOut, 0, 1);
    grid->addWidget(SpanControls, 1, 0);
    grid->addWidget(Spanner6, 1, 1);
}

void CalvexMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void CalvexMain::Form_Resize() {}

void CalvexMain::PicCombo_Resize() {}

void CalvexMain::MainSplit_OrientationChange() {}

} // namespace calvex
