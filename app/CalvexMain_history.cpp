#include "app/CalvexMain.h"

#include "app/TextBox.h"
#include "journal/HistoryFile.h"
#include "preview/NameUtils.h"

#include <QScopeGuard>

namespace calvex {

namespace {

// The change handler of one find/replace box.
void historyChange(CalvexMain& w, TextBox* box, CalvexMain::BoxHistoryState& state) {
    if (state.ChangeBusy)
        return;
    state.ChangeBusy = true;
    const auto clear = qScopeGuard([&state] { state.ChangeBusy = false; });

    const int caret = box->cursorPosition();
    const QString cleaned = cleanName(box->text());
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

// The history step: remembers text unless a remembered text begins with it.
Outcome CalvexMain::rememberText(const QString& text) {
    if (text.isEmpty() || !FindHistory(text).isEmpty())
        return {};
    // A file that is not a history is never added to, so that its fault does
    // not grow; a full history takes no more texts. Either way the text is
    // still offered until the window closes.
    const qint64 bytes = historyLine(text).size();
    if (!m_historyShut && m_historyBytes + bytes <= kLargestHistory) {
        // Named, since inside a run the failure is asked about among the
        // run's own.
        if (Outcome r = appendHistoryLine(m_files, HistoryPath, text); !r)
            return r.description().contains(HistoryPath)
                       ? r
                       : Outcome(Failure{r.number(), tr("%1 (adding to the history of find and "
                                                        "replace texts, %2)")
                                                         .arg(r.description(), HistoryPath)});
        m_historyBytes += bytes;
    }
    ++HistoryCount;
    History.resize(HistoryCount + 1);
    History[HistoryCount] = text;
    return {};
}

void CalvexMain::LoadHistory() {
    HistoryCount = 0;
    History = QStringList{QString()};
    m_historyShut = false;
    m_historyBytes = 0;
    if (!m_files.isFile(HistoryPath))
        return;
    QStringList texts;
    HistoryRead read;
    const Outcome r = readHistoryFile(m_files, HistoryPath, texts, &read);
    // A damaged end costs only the texts after it.
    History.append(texts);
    HistoryCount = static_cast<qint32>(texts.size());
    m_historyBytes = read.bytes;
    m_historyShut = read.notAHistory;
    if (r)
        return;
    QString text = failureText(r.failure());
    if (m_historyShut)
        text += QLatin1String("\r\n\r\n") +
                tr("Calvex adds nothing to this file. For a fresh history, move or delete %1; "
                   "Calvex starts a new one with the next texts it remembers.")
                    .arg(HistoryPath);
    m_desktop.inform(text);
}

QString CalvexMain::FindHistory(const QString& text) const {
    return findInHistory(History, HistoryCount, text);
}

void CalvexMain::TxFrom_Change() {
    if (refusesInput())
        return;
    historyChange(*this, TxFrom, FromState);
}
void CalvexMain::TxTo_Change() {
    if (refusesInput())
        return;
    historyChange(*this, TxTo, ToState);
}

void CalvexMain::TxFrom_KeyDown(int key, Qt::KeyboardModifiers) {
    if (refusesInput())
        return;
    historyKey(*this, TxFrom, FromState, key);
}

void CalvexMain::Txto_KeyDown(int key, Qt::KeyboardModifiers) {
    if (refusesInput())
        return;
    historyKey(*this, TxTo, ToState, key);
}

} // namespace calvex
