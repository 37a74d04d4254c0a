#pragma once

#include "controls/spanner/Spanner.h"
#include "controls/splitter/Splitter.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "rename/RenamePlan.h"
#include "rename/Worklist.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QMimeData;
class QPushButton;

namespace calvex {

struct JournalContents;

class FolderListings;
class LineList;
class PathByteList;
class TextBox;
class WorkLock;

// The one window. It owns all run-time state (the state record below, with
// the worklist arrays) and every control; its handlers read the controls,
// call the engine and write the results back.
class CalvexMain : public QWidget {
    Q_OBJECT
public:
    CalvexMain(FileSystem& files, Desktop& desktop, QWidget* parent = nullptr);
    ~CalvexMain() override;

    // --- The state record ---
    // How far the last Rename run got: the index of the item it dealt with last.
    qint32 ItemIndex = 0;
    QString HistoryPath;
    QStringList History; // entry 0 is always the empty text once loaded
    qint32 HistoryCount = 0;
    bool RefreshBusy = false;

    // --- Values kept between calls of one procedure ---
    qint16 LastSortIndex = 3;
    struct BoxHistoryState {
        qint32 TypedLength = 0;
        bool ChangeBusy = false;
        qint32 BrowseIndex = 0;
    };
    BoxHistoryState FromState; // for TxFrom
    BoxHistoryState ToState;   // for TxTo

    // --- Controls (objectName equals the member name; DataOrd0 to DataOrd4) ---
    LineList* ListIn = nullptr;
    LineList* ListOut = nullptr;
    TextBox* TxFrom = nullptr;
    TextBox* TxTo = nullptr;
    TextBox* TxOffset = nullptr;
    TextBox* TxZeros = nullptr;
    QLabel* LabSearch = nullptr;
    QLabel* LabReplace = nullptr;
    QLabel* LabOffset = nullptr;
    QLabel* LabZeros = nullptr;
    QLabel* LabRestore = nullptr;
    QWidget* PicCombo = nullptr;
    QComboBox* ComboRestore = nullptr;
    QPushButton* OptReplace = nullptr;
    QPushButton* OptReprocess = nullptr;
    QPushButton* OptRestore = nullptr;
    QPushButton* CkNumNam = nullptr;
    QPushButton* CkAppend = nullptr;
    std::array<QPushButton*, 5> DataOrd{};
    QPushButton* CkReverse = nullptr;
    QPushButton* DoRename = nullptr;
    QPushButton* DoPreview = nullptr;

    // Layout containers (grid panels and splitters), created by buildLayout.
    Spanner* SpanListIn = nullptr;
    Spanner* SpanListOut = nullptr;
    Spanner* SpanControls = nullptr;
    Spanner* Spanner6 = nullptr;
    Spanner* SpanMode = nullptr;
    Spanner* SpanOption = nullptr;
    Spanner* SpanOrder = nullptr;
    Spanner* SpanAction = nullptr;
    Splitter* MainSplit = nullptr;
    Splitter* ListSplit = nullptr;
    Splitter* ControlSplit = nullptr;

    static QString windowCaption();

    // The worklist: each item's full path, folder, name and proposed name.
    const Worklist& worklist() const { return m_worklist; }
    // Puts list in the worklist's place as it stands: nothing is shown or
    // previewed until a handler does so.
    void setWorklist(Worklist list) { m_worklist = std::move(list); }

    // Paths given on the command line (as a file manager passes them) fill
    // the worklist as a drop of the same files would. Relative paths are read
    // in startFolder, the folder the program was started in.
    void openCommandLine(const QList<QByteArray>& arguments, const QByteArray& startFolder);

public slots:
    // Startup
    void Form_Initialize();
    void Form_Load();
    // Layout
    void Form_Resize();
    void PicCombo_Resize();
    void MainSplit_OrientationChange();
    // Worklist
    void ListIn_OLEDragDrop(const QMimeData* data);
    void ListIn_Click();
    void ListIn_DblClick();
    void ListOut_Click();
    void ListOut_DblClick();
    // The file dialog (Ctrl+O, or "Add files..." on the worklist).
    void AddFiles_Click();
    // Ctrl+Z: Restore mode with the newest journal chosen, ready for Rename.
    void UndoLastRun();
    // Mode panel and options
    void OptReplace_Click();
    void OptReprocess_Click();
    void OptRestore_Click();
    void CkNumNam_Click();
    void CkAppend_Click();
    void CkReverse_Click();
    void DataOrd_Click(int index);
    void TxFrom_KeyPress(int code);
    void TxTo_KeyPress(int code);
    void TxOffset_KeyPress(int code);
    void TxZeros_KeyPress(int code);
    // Preview and rename
    void DoPreview_Click();
    void DoRename_Click();
    // Journals and history
    void UpdateStoredLists();
    void ComboRestore_Click();
    void LoadHistory();
    QString FindHistory(const QString& text) const;
    void TxFrom_Change();
    void TxTo_Change();
    void TxFrom_KeyDown(int key, Qt::KeyboardModifiers shift);
    void Txto_KeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void previewOnEnter(int code);

private:
    void createControls();
    // The desktop's colours, with every text made readable where a style or
    // theme draws it too faintly; taken again when the style or the palette
    // changes.
    void takeReadableColours();
    void connectEvents();
    void buildLayout();
    void setUpKeyboardAndAccessibility();
    // Puts the controls whose state work must not see changing under the lock.
    void guardControls();
    // True (and the input dropped) while work runs: a handler of input
    // starts nothing then.
    bool refusesInput() const;
    // Choosing the journal selected in the journal list, as one piece of work.
    void chooseJournal();
    // Fills the worklist from the exact bytes of local paths, as a drop does.
    // The items given that were left out already (`missing`) are named with
    // the others left out; mayBeMissing: the paths are looked for first.
    void takePaths(PathByteList paths, QStringList missing = {}, bool mayBeMissing = false);
    // Sets a grid panel's caption (panels show it in upper case).
    void setPanelCaption(QWidget* panel, const QString& caption);
    void setPanelEnabled(QWidget* panel, bool enabled);
    // The work of DoPreview_Click. listings, when given, holds the folder
    // listings taken by the same action, with nothing renamed since: they
    // serve the preview and its check of the proposed names. Returns the
    // paths the check built, which a Rename run right after takes over
    // instead of building them anew.
    RunPaths preview(FolderListings* listings);
    // Lists the journals again and remembers the find and replace texts.
    Outcome refreshStoredLists();
    // Remembers text in the history unless a remembered text begins with it.
    Outcome rememberText(const QString& text);

    FileSystem& m_files;
    Desktop& m_desktop;
    Worklist m_worklist;
    WorkLock* m_lock = nullptr;
    // The history file's size, and whether it was found not to be a history
    // (too large, or not in its format): then nothing is added to it.
    qint64 m_historyBytes = 0;
    bool m_historyShut = false;
    // For a worklist read from a journal, what is known of the file each
    // item's line renamed: the restore acts on no other file. Empty for a
    // worklist of dropped files.
    std::vector<FileIdentity> m_journalIds;
    // The identity of each folder of the worklist when it was made (dropped,
    // or read from a journal); unknown (all zero) for one that could not be read.
    QHash<QString, FolderIdentity> m_folderIds;
    // Asks whether the items of a journal that nothing checks are left as
    // they are (they then keep their names) or restored by names alone.
    void askAboutUncheckedItems(const JournalContents& journal);
    // Records m_folderIds from the worklist's folders.
    void recordFolderIdentities();
    // Where the files last added came from: the file dialog opens there.
    QString m_addFolder;
};

} // namespace calvex
