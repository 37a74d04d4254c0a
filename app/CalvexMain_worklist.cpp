#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/LineList.h"
#include "app/LocalPaths.h"
#include "platform/fast/Ascii.h"
#include "preview/NameUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace calvex {

namespace {

// Read when used, so that it is in the language loaded.
QString tipHint() {
    return QCoreApplication::translate("calvex::CalvexMain",
                                       " [Double-click to copy the active filename text]");
}

} // namespace

void CalvexMain::ListIn_OLEDragDrop(const QMimeData* data) {
    // Only local paths count.
    takePaths(droppedLocalPaths(data));
}

void CalvexMain::takePaths(PathByteList rawPaths) {
    const BusyCursor busy(BusyCursor::noticeable(rawPaths.size()));
    // The drop and the preview it runs are one piece of work. Stopped while
    // the paths are read, it leaves the worklist as it was.
    WorkReport report(m_platform.progress(), QStringLiteral("Adding files"), rawPaths.size());
    // A path whose bytes would not survive the trip through text is refused,
    // since renaming by its decoded name could hit another file.
    QStringList paths;
    paths.reserve(rawPaths.size());
    QStringList refused;
    for (qsizetype i = 0; i < rawPaths.size(); ++i) {
        const QByteArrayView bytes = rawPaths.at(i);
        const QString path = decodePath(QByteArray::fromRawData(bytes.data(), bytes.size()));
        if (!report.goOn(i, path))
            return;
        if (bytes.isEmpty() || (!isAscii(bytes) && encodePath(path) != bytes))
            refused.append(path);
        else
            paths.append(path);
    }
    rawPaths = PathByteList();
    if (!refused.isEmpty()) {
        m_platform.inform(tr("These items were left out, because their names are not "
                             "valid UTF-8 text and could not be renamed safely:") +
                          QLatin1String(kCrLf) + itemsForReport(refused));
    }
    const qsizetype n = paths.size();
    if (n == 0)
        return;

    LastIndex = static_cast<qint32>(n - 1);
    m_journalIds.clear(); // the worklist no longer comes from a journal
    ListIn->clear();
    ListOut->clear();
    FullPaths = std::move(paths);
    Folders = QStringList(n);
    Names = QStringList(n);
    NewNames = QStringList(n);
    for (ItemIndex = 0; ItemIndex <= LastIndex; ++ItemIndex) {
        if (ItemIndex > 0) // dropped files mostly share a folder, and then its string
            Folders[ItemIndex] = Folders.at(ItemIndex - 1);
        SplitPath(FullPaths[ItemIndex], Folders[ItemIndex], Names[ItemIndex]);
        NewNames[ItemIndex] = Names[ItemIndex];
    }
    ListIn->addLines(Names);
    m_addFolder = Folders.at(0);
    DoRename->setEnabled(true);
    DoPreview->setEnabled(true);
    DoPreview_Click();
}

void CalvexMain::ListIn_Click() {
    ListIn->setToolTip(ListIn->selectedText() + tipHint());
}

void CalvexMain::ListOut_Click() {
    ListOut->setToolTip(ListOut->selectedText() + tipHint());
}

void CalvexMain::ListIn_DblClick() {
    m_platform.setClipboardText(ListIn->selectedText());
}

void CalvexMain::ListOut_DblClick() {
    m_platform.setClipboardText(ListOut->selectedText());
}

void CalvexMain::AddFiles_Click() {
    // Calvex's own folder is the current one (for the journals); the user's
    // files are elsewhere.
    const QString folder =
        !m_addFolder.isEmpty() && QFileInfo(m_addFolder).isDir() ? m_addFolder : QDir::homePath();
    QList<QByteArray> paths;
    for (const QUrl& url : m_platform.chooseFiles(folder)) {
        if (url.isLocalFile())
            paths.append(localPathBytes(url));
    }
    takePaths(paths);
}

} // namespace calvex
