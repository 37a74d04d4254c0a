#include "app/CalvexMain.h"

#include "app/AccessKeys.h"
#include "app/HelpWindow.h"
#include "app/LineList.h"
#include "app/LocalPaths.h"
#include "app/TextBox.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace calvex {

void CalvexMain::openCommandLine(const QList<QByteArray>& arguments,
                                 const QByteArray& startFolder) {
    if (arguments.isEmpty())
        return;
    QStringList missing;
    const QList<QByteArray> paths = commandLinePaths(m_files, arguments, startFolder, missing);
    takePaths(paths, std::move(missing), false);
}

void CalvexMain::setUpKeyboardAndAccessibility() {
    auto* addFiles = new QAction(tr("Add files..."), this);
    addFiles->setObjectName(QStringLiteral("AddFiles"));
    addFiles->setShortcut(QKeySequence::Open);
    addFiles->setShortcutContext(Qt::WindowShortcut);
    connect(addFiles, &QAction::triggered, this, &CalvexMain::AddFiles_Click);
    addAction(addFiles);
    ListIn->addAction(addFiles);
    ListIn->setContextMenuPolicy(Qt::ActionsContextMenu);

    // F1, and the worklist's menu: the guide and the About box.
    auto* help = new QAction(tr("Help"), this);
    help->setObjectName(QStringLiteral("Help"));
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this,
            [this] { HelpWindow::showGuide(this, m_files.dataFolder()); });
    addAction(help);
    ListIn->addAction(help);
    auto* about = new QAction(tr("About Calvex"), this);
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, [this] { HelpWindow::showAbout(this); });
    ListIn->addAction(about);

    // A text box keeps Ctrl+Z for its own typing.
    auto* undo = new QAction(tr("Undo the last run"), this);
    undo->setObjectName(QStringLiteral("UndoLastRun"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WindowShortcut);
    connect(undo, &QAction::triggered, this, &CalvexMain::UndoLastRun);
    addAction(undo);

    // Each label names the box above it; the box takes its accessible name
    // from it, so the name follows the label as the mode changes it.
    const std::pair<QLabel*, QWidget*> buddies[] = {{LabSearch, TxFrom},
                                                    {LabReplace, TxTo},
                                                    {LabOffset, TxOffset},
                                                    {LabZeros, TxZeros},
                                                    {LabRestore, ComboRestore}};
    for (const auto& [label, box] : buddies)
        label->setBuddy(box);
    // The journal list sits in its own holder, out of its label's reach.
    ComboRestore->setAccessibleName(tr("Restore file"));
    ListIn->setAccessibleName(tr("Worklist"));
    ListOut->setAccessibleName(tr("Preview list"));

    // Settings top to bottom, then modes, options, sorting and actions.
    QWidget* order[] = {ListIn,     ListOut,      TxFrom,     TxTo,         TxOffset,
                        TxZeros,    ComboRestore, OptReplace, OptReprocess, OptRestore,
                        CkNumNam,   CkAppend,     DataOrd[0], DataOrd[1],   DataOrd[2],
                        DataOrd[3], DataOrd[4],   CkReverse,  DoRename,     DoPreview};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // A group of option buttons is one Tab stop, on the button chosen, as a
    // group of radio buttons is; the arrow keys move the choice within it.
    for (QButtonGroup* group : {OptReplace->group(), DataOrd[0]->group()}) {
        const auto stopOnChecked = [group] {
            for (QAbstractButton* b : group->buttons())
                b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        };
        stopOnChecked();
        connect(group, &QButtonGroup::buttonToggled, this, stopOnChecked);
    }

    // Access keys: each caption marks its letter with "&" in the language
    // shown (see AccessKeys.h). A label's key takes the focus to its box, as
    // the platform does it; a button's is clicked at once, without the focus
    // moving, and never while work runs.
    for (QPushButton* button : {DoRename, DoPreview, OptReplace, OptReprocess, OptRestore}) {
        const QKeySequence sequence = accessKey(button->text());
        button->setShortcut(QKeySequence()); // the button's own would click later, with focus
        if (sequence.isEmpty())
            continue;
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, [this, button] {
            if (button->isEnabled() && !refusesInput())
                button->click();
        });
    }
}

} // namespace calvex
