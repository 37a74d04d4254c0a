#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "journal/HistoryFile.h"
#include "journal/JournalReader.h"
#include "journal/RenameRun.h"
#include "preview/NameUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>

namespace calvex {

namespace {

// The history step: remembers text unless a remembered text begins with it.
Outcome rememberText(CalvexMain& w, const QString& text) {
    if (text.isEmpty() || !w.FindHistory(text).isEmpty())
        return {};
    if (Outcome r = appendHistoryLine(w.platform(), w.HistoryPath, text); !r)
        return r;
    ++w.HistoryCount;
    w.History.resize(w.HistoryCount + 1);
    w.History[w.HistoryCount] = text;
    return {};
}

// The refresh as a whole, reporting its failure to the caller, who decides
// how to tell the user. RefreshBusy is cleared on every way out, so that the
// journal list keeps working after a failure.
Outcome refreshStoredLists(CalvexMain& w) {
    if (w.RefreshBusy)
        return {};
    w.RefreshBusy = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{w.RefreshBusy};

    Platform& p = w.platform();
    const QString folder = p.dataFolder();
    if (Outcome r = p.setCurrentDirectory(folder); !r)
        return r;

    // The chosen journal is chosen again by its name: journals deleted meanwhile
    // outside the program would move another one to its place.
    const QString savedName =
        w.ComboRestore->currentIndex() >= 0 ? w.ComboRestore->currentText() : QString();
    // Listed before the list is cleared, so that a folder that cannot be
    // listed leaves the journals offered until then.
    QStringList names;
    if (Outcome r = p.listFiles(folder, QStringLiteral("Log*.txt"), names); !r)
        return r;
    w.ComboRestore->clear();
    // Ordered by the whole text, as the list boxes order their lines.
    std::sort(names.begin(), names.end(), naturalLess);
    w.ComboRestore->addItems(names);
    // Adding entries selected the first one: nothing is selected until the
    // saved position is set again, so that a failing history step leaves
    // no journal chosen that the user did not choose.
    w.ComboRestore->setCurrentIndex(-1);

    if (Outcome r = rememberText(w, w.TxFrom->text()); !r)
        return r;
    if (Outcome r = rememberText(w, w.TxTo->text()); !r)
        return r;

    // A journal that is gone selects nothing.
    w.ComboRestore->setCurrentIndex(savedName.isEmpty() ? -1 : w.ComboRestore->findText(savedName));
    QCoreApplication::processEvents();
    return {};
}

// The change handler of one find/replace box.
void historyChange(CalvexMain& w, TextBox* box, CalvexMain::BoxHistoryState& state) {
    if (state.ChangeBusy)
        return;
    state.ChangeBusy = true;

    const int caret = box->cursorPosition();
    const QString cleaned = CleanName(box->text());
    // Only a real change is written back: writing the same text would drop
    // the box's undo steps for nothing.
    if (cleaned != box->text()) {
        box->setText(cleaned);
        box->setCursorPosition(caret);
    }

    const QString text = box->text();
    if (state.TypedLength < text.size()) {
        const QString found = w.FindHistory(text);
        if (!found.isEmpty()) {
            const int typed = static_cast<int>(text.size());
            box->setText(found);
            // Caret after the typed part, the completion selected after it.
            box->setCursorPosition(static_cast<int>(found.size()));
            box->cursorBackward(true, static_cast<int>(found.size()) - typed);
            ++state.TypedLength;
        }
    } else {
        state.TypedLength = static_cast<qint32>(text.size());
    }
    state.ChangeBusy = false;
}

void historyKey(CalvexMain& w, TextBox* box, CalvexMain::BoxHistoryState& state, int key) {
    if (key == Qt::Key_Up)
        state.BrowseIndex = state.BrowseIndex > 0 ? state.BrowseIndex - 1 : 0;
    else if (key == Qt::Key_Down)
        state.BrowseIndex =
            state.BrowseIndex < w.HistoryCount ? state.BrowseIndex + 1 : w.HistoryCount;
    else
        return;
    box->setText(w.History.value(state.BrowseIndex));
}

} // namespace

void CalvexMain::DoRename_Click() {
    if (LastIndex == -1)
        return;
    const BusyCursor busy(BusyCursor::noticeable(qsizetype(LastIndex) + 1));
    m_previewPaths = std::make_unique<RunPaths>();
    const auto dropPaths = qScopeGuard([this] { m_previewPaths.reset(); });
    DoPreview_Click();
    QCoreApplication::processEvents();
    if (m_platform.askYesNo(QStringLiteral("Confirm file rename?")) != Answer::Yes)
        return;

    RenameRun run(m_platform,
                  RenameWorklist{FullPaths, Folders, Names, NewNames, LastIndex, &m_journalIds});
    run.usePreviewPaths(m_previewPaths.get());
    bool goOn = run.start(m_platform.dataFolder(), m_platform.now());
    if (goOn) {
        ListIn->clear();
        ListOut->clear();
        goOn = run.renameItems(ItemIndex);
        ListIn->addLines(run.statusLines());
    }
    run.finish();
    DoRename->setEnabled(false);
    DoPreview->setEnabled(false);
    if (Outcome r = refreshStoredLists(*this); !r)
        run.askCancel(r.failure()); // the last step: either answer ends the run
}

void CalvexMain::UpdateStoredLists() {
    // Called so at startup only; the run and the journal list report a
    // failure in their own way.
    if (Outcome r = refreshStoredLists(*this); !r)
        m_platform.inform(failureText(r.failure()));
}

void CalvexMain::ComboRestore_Click() {
    if (RefreshBusy)
        return;
    // A journal's size is known only once it is read.
    const BusyCursor busy(true);
    // Reading the journal and the preview of its items are one piece of work.
    WorkReport work(m_platform.progress(), QStringLiteral("Reading the journal"), 0);
    auto report = [this](const Failure& f) {
        m_platform.inform(failureText(f));
        DoRename->setEnabled(false);
    };

    const QString chosen = ComboRestore->currentText();
    if (Outcome r = refreshStoredLists(*this); !r) {
        report(r.failure());
        DoPreview_Click();
        return;
    }
    ListIn->clear();
    ListOut->clear();
    if (ComboRestore->currentIndex() < 0) {
        // Deleted since the list was filled: no other journal stands in for it.
        report(Failure::fromErrno(ENOENT, m_platform.dataFolder() + chosen));
        return;
    }

    JournalContents journal;
    const Outcome read =
        readJournal(m_platform, m_platform.dataFolder() + ComboRestore->currentText(), journal);
    if (!read && read.number() == ECANCELED) {
        // Stopped by the user: nothing of the journal is taken, and none is chosen.
        ComboRestore->setCurrentIndex(-1);
        DoRename->setEnabled(false);
        return;
    }
    if (journal.countRead) {
        // A journal that ends early still holds the renames done before its
        // end: its whole items are loaded, so that they can be undone.
        const bool whole = read.ok();
        const qsizetype n = whole ? journal.announced + 1 : journal.items();
        LastIndex = static_cast<qint32>(n - 1);
        Folders = journal.folders;
        Names = journal.givenNames;
        NewNames = journal.priorNames;
        m_journalIds = std::move(journal.fileIds);
        m_journalIds.resize(size_t(n), 0);
        FullPaths = QStringList(n);
        for (ItemIndex = 0; ItemIndex <= LastIndex; ++ItemIndex)
            FullPaths[ItemIndex] = Folders.at(ItemIndex) + Names.at(ItemIndex);
        if (LastIndex >= 0)
            DoRename->setEnabled(true);
    }
    if (!read) {
        m_platform.inform(failureText(read.failure()));
        if (LastIndex < 0 || !journal.countRead)
            DoRename->setEnabled(false);
    }
    DoPreview_Click();
}

void CalvexMain::UndoLastRun() {
    OptRestore->setChecked(true); // runs the mode procedure on a change
    UpdateStoredLists();
    // The newest journal by the time in its name, then by its copy number;
    // other files named "Log*.txt" may be in the list.
    static const QRegularExpression journalName(
        QStringLiteral(R"(^Log (\d{4}\.\d\d\.\d\d - \d\d\.\d\d\.\d\d)(?: \((\d+)\))?\.txt$)"));
    int newest = -1;
    std::pair<QString, int> newestKey;
    for (int k = 0; k < ComboRestore->count(); ++k) {
        const QRegularExpressionMatch m = journalName.match(ComboRestore->itemText(k));
        if (!m.hasMatch())
            continue;
        std::pair<QString, int> key{m.captured(1),
                                    m.captured(2).isEmpty() ? 1 : m.captured(2).toInt()};
        if (newest < 0 || key > newestKey) {
            newest = k;
            newestKey = std::move(key);
        }
    }
    if (newest < 0)
        return;
    ComboRestore->setCurrentIndex(newest);
    ComboRestore_Click();
    if (DoRename->isEnabled())
        DoRename->setFocus(Qt::ShortcutFocusReason);
}

void CalvexMain::LoadHistory() {
    HistoryCount = 0;
    History = QStringList{QString()};
    if (!m_platform.isFile(HistoryPath))
        return;
    QStringList texts;
    const Outcome r = readHistoryFile(m_platform, HistoryPath, texts);
    // A damaged end costs only the texts after it.
    History.append(texts);
    HistoryCount = static_cast<qint32>(texts.size());
    if (!r)
        m_platform.inform(failureText(r.failure()));
}

QString CalvexMain::FindHistory(const QString& text) const {
    return findInHistory(History, HistoryCount, text);
}

void CalvexMain::TxFrom_Change() {
    historyChange(*this, TxFrom, FromState);
}
void CalvexMain::TxTo_Change() {
    historyChange(*this, TxTo, ToState);
}

void CalvexMain::TxFrom_KeyDown(int key, Qt::KeyboardModifiers) {
    historyKey(*this, TxFrom, FromState, key);
}

void CalvexMain::Txto_KeyDown(int key, Qt::KeyboardModifiers) {
    historyKey(*this, TxTo, ToState, key);
}

} // namespace calvex
