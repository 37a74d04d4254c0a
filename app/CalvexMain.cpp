/*
 * Builds the main window. The constructor creates every control, puts the lock over them, wires
 * their signals to the handlers and then loads the history and the journal list. createControls
 * must run before guardControls, connectEvents and the keyboard setup, which all use the control
 * pointers it fills. Form_Load comes last, so its handlers find everything connected. While the
 * lock reports work running, closing is refused, and the handlers that check refusesInput start
 * nothing.
 */
#include "app/CalvexMain.h"

#include "app/CaptionButton.h"
#include "app/LineList.h"
#include "app/ReadableColours.h"
#include "app/TextBox.h"
#include "app/WorkLock.h"
#include "journal/HistoryFile.h"
#include "rename/RenamePlan.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

// Resources of a static library are registered by hand.
static void initResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this call sits in a function at file
    // scope.
    Q_INIT_RESOURCE(resources);
}

namespace calvex {

QString CalvexMain::windowCaption() {
    return tr("Calvex - Drag and drop files in the worklist - calvex@calvex.dev");
}

CalvexMain::CalvexMain(FileSystem& files, Desktop& desktop, QWidget* parent)
    : QWidget(parent), m_files(files), m_desktop(desktop), m_lock(new WorkLock(this)) {
    // Resources come first, since createControls loads the window icon from them.
    initResources();
    // Form_Initialize sets HistoryPath, which LoadHistory in Form_Load reads.
    Form_Initialize();
    takeReadableColours();
    createControls();
    buildLayout();
    guardControls();
    connectEvents();
    setUpKeyboardAndAccessibility();
    // OptReplace is created checked before its toggled signal is connected, so no signal fires at
    // startup; Form_Load therefore calls OptReplace_Click itself.
    Form_Load();
}

CalvexMain::~CalvexMain() = default;

void CalvexMain::Form_Initialize() {
    m_worklist = {};
    HistoryPath = m_files.dataFolder() + QLatin1String(kHistoryFileName);
}

void CalvexMain::Form_Load() {
    LoadHistory();
    UpdateStoredLists();
    OptReplace_Click();
}

void CalvexMain::createControls() {
    setObjectName(QStringLiteral("CalvexMain"));
    setWindowTitle(windowCaption());
    setWindowIcon(QIcon(QStringLiteral(":/calvex.svg")));
    resize(569, 450);

    QFont mainFont(QStringLiteral("Courier New"));
    mainFont.setPointSizeF(9.75);
    mainFont.setStyleHint(QFont::TypeWriter);

    // Every control passes through this lambda, which gives it its object name and the fixed-pitch
    // font.
    auto named = [&](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        w->setFont(mainFont);
        return w;
    };
    auto list = [&](const char* name) {
        auto* l = new LineList(this);
        named(l, name);
        return l;
    };
    auto box = [&](const char* name, const QString& text, bool enabled) {
        auto* t = new TextBox(text, this);
        named(t, name);
        t->setEnabled(enabled);
        return t;
    };
    auto label = [&](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        named(l, name);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // Option buttons and check boxes are push buttons that stay pressed.
    auto toggle = [&](const char* name, const QString& caption, bool on) {
        auto* b = new CaptionButton(caption, this);
        named(b, name);
        b->setCheckable(true);
        b->setChecked(on);
        return b;
    };

    ListIn = list("ListIn");
    // Only the worklist takes dropped files; its filesDropped signal reaches ListIn_OLEDragDrop.
    ListIn->setAcceptsFiles(true);
    ListOut = list("ListOut");
    TxFrom = box("TxFrom", {}, true);
    TxTo = box("TxTo", {}, true);
    // The numbering boxes start disabled, with a first number of 0 and 3 digits.
    TxOffset = box("TxOffset", QStringLiteral("0"), false);
    TxZeros = box("TxZeros", QStringLiteral("3"), false);
    LabSearch = label("LabSearch", tr("&Find"));
    LabReplace = label("LabReplace", tr("Replace &with"));
    LabOffset = label("LabOffset", tr("First &number"));
    LabZeros = label("LabZeros", tr("Number of &digits"));
    LabRestore = label("LabRestore", tr("Restore f&ile"));

    PicCombo = new QWidget(this);
    PicCombo->setObjectName(QStringLiteral("PicCombo"));
    ComboRestore = new QComboBox(PicCombo);
    ComboRestore->setObjectName(QStringLiteral("ComboRestore"));
    ComboRestore->setEditable(false);
    ComboRestore->setInsertPolicy(QComboBox::InsertAlphabetically);

    OptReplace = toggle("OptReplace", tr("R&eplace"), true);
    OptReprocess = toggle("OptReprocess", tr("Re&create"), false);
    OptRestore = toggle("OptRestore", tr("Re&store"), false);
    // One exclusive group makes the three modes act as option buttons: checking one unchecks the
    // others, and each of those emits toggled(false).
    auto* modes = new QButtonGroup(this);
    modes->setExclusive(true);
    for (QPushButton* b : {OptReplace, OptReprocess, OptRestore})
        modes->addButton(b);

    CkNumNam = toggle("CkNumNam", tr("Name / Number"), false);
    CkAppend = toggle("CkAppend", tr("Delete Original Name"), false);

    const QString sortCaptions[5] = {tr("Created"), tr("Modified"), tr("Accessed"), tr("Name"),
                                     tr("Filesize")};
    auto* sortGroup = new QButtonGroup(this);
    sortGroup->setExclusive(true);
    // The buttons get ids 0 to 4 in caption order, and index 3 ("Name") starts checked, which
    // matches LastSortIndex's initial value of 3.
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "DataOrd" + QByteArray::number(i);
        DataOrd[i] = toggle(name.constData(), sortCaptions[i], i == 3);
        sortGroup->addButton(DataOrd[i], i);
    }
    CkReverse = toggle("CkReverse", tr("Ascending"), false);

    DoRename = new CaptionButton(tr("&Rename"), this);
    named(DoRename, "DoRename");
    // Rename and Preview both start disabled.
    DoRename->setEnabled(false);
    DoPreview = new CaptionButton(tr("&Preview"), this);
    named(DoPreview, "DoPreview");
    DoPreview->setEnabled(false);
}

void CalvexMain::guardControls() {
    // Every control whose state a run must not see change is handed to the lock; the labels and
    // PicCombo are left out.
    for (QPushButton* b :
         {OptReplace, OptReprocess, OptRestore, CkNumNam, CkAppend, CkReverse, DoRename, DoPreview})
        m_lock->guard(b);
    for (QPushButton* b : DataOrd)
        m_lock->guard(b);
    for (TextBox* box : {TxFrom, TxTo, TxOffset, TxZeros})
        m_lock->guard(box);
    m_lock->guard(ComboRestore);
    m_lock->guard(ListIn);
    m_lock->guard(ListOut);
}

void CalvexMain::takeReadableColours() {
    // Builds from the application palette as it applies to this widget, not from the window's own
    // palette, so repeated calls start from the desktop colours each time.
    setPalette(readablePalette(QApplication::palette(this)));
}

bool CalvexMain::event(QEvent* event) {
    // The base class handles the event first and its result is returned unchanged; the colours are
    // taken again only afterwards, and only for palette or style changes.
    const bool taken = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::StyleChange)
        takeReadableColours();
    return taken;
}

bool CalvexMain::refusesInput() const {
    return m_lock->refuses();
}

void CalvexMain::closeEvent(QCloseEvent* event) {
    // Closing the window in the middle of a run would end it between a
    // journal line and its rename.
    if (m_lock->busy()) {
        // Ignoring the event keeps the window open, so the user has to close it again once the run
        // ends.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void CalvexMain::connectEvents() {
    connect(ListIn, &LineList::filesDropped, this, &CalvexMain::ListIn_OLEDragDrop);
    connect(ListIn, &LineList::lineSelected, this, &CalvexMain::ListIn_Click);
    connect(ListIn, &LineList::doubleClickedAnywhere, this, &CalvexMain::ListIn_DblClick);
    connect(ListOut, &LineList::lineSelected, this, &CalvexMain::ListOut_Click);
    connect(ListOut, &LineList::doubleClickedAnywhere, this, &CalvexMain::ListOut_DblClick);

    // The handlers follow the state, not the click: a screen reader's Toggle
    // action changes the state without a click, and must run them as well.
    // An option button's handler runs for the button that becomes selected.
    auto onSelected = [this](QPushButton* button, auto handler) {
        // Only the true edge runs the handler, so the button that loses the selection runs
        // nothing.
        connect(button, &QPushButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onSelected(OptReplace, &CalvexMain::OptReplace_Click);
    onSelected(OptReprocess, &CalvexMain::OptReprocess_Click);
    onSelected(OptRestore, &CalvexMain::OptRestore_Click);
    connect(CkNumNam, &QPushButton::toggled, this, &CalvexMain::CkNumNam_Click);
    connect(CkAppend, &QPushButton::toggled, this, &CalvexMain::CkAppend_Click);
    connect(CkReverse, &QPushButton::toggled, this, &CalvexMain::CkReverse_Click);
    for (int i = 0; i < 5; ++i) {
        // Capturing i by value gives each button its own index from 0 to 4 for DataOrd_Click.
        connect(DataOrd[i], &QPushButton::toggled, this, [this, i](bool on) {
            if (on)
                DataOrd_Click(i);
        });
    }

    connect(TxFrom, &TextBox::keyTyped, this, &CalvexMain::TxFrom_KeyPress);
    connect(TxTo, &TextBox::keyTyped, this, &CalvexMain::TxTo_KeyPress);
    connect(TxOffset, &TextBox::keyTyped, this, &CalvexMain::TxOffset_KeyPress);
    connect(TxZeros, &TextBox::keyTyped, this, &CalvexMain::TxZeros_KeyPress);
    connect(TxFrom, &QLineEdit::textChanged, this, &CalvexMain::TxFrom_Change);
    connect(TxTo, &QLineEdit::textChanged, this, &CalvexMain::TxTo_Change);
    // The KeyDown handlers act only on Up and Down, browsing the remembered texts.
    connect(TxFrom, &TextBox::keyDown, this, &CalvexMain::TxFrom_KeyDown);
    connect(TxTo, &TextBox::keyDown, this, &CalvexMain::Txto_KeyDown);

    // A click whose press came while work ran commands nothing.
    connect(static_cast<CaptionButton*>(DoPreview), &CaptionButton::commanded, this,
            &CalvexMain::DoPreview_Click);
    // commanded is a CaptionButton signal, so the pointers are cast back; createControls created
    // both buttons as CaptionButton.
    connect(static_cast<CaptionButton*>(DoRename), &CaptionButton::commanded, this,
            &CalvexMain::DoRename_Click);
    // activated fires only when the user chooses an entry, not on the setCurrentIndex calls that
    // refill the list.
    connect(ComboRestore, &QComboBox::activated, this, &CalvexMain::ComboRestore_Click);
}

} // namespace calvex
