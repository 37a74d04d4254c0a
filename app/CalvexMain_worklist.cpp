#include "app/CalvexMain.h"

#include "app/BusyCursor.h"
#include "app/HeapSettings.h"
#include "app/LineList.h"
#include "app/LocalPaths.h"
#include "app/WorkLock.h"
#include "journal/OwnFiles.h"
#include "platform/PathEncoding.h"
#include "platform/fast/Ascii.h"
#include "platform/fast/FolderListings.h"
#include "platform/fast/PathTable.h"
#include "preview/NameUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <climits>

namespace calvex {

namespace {

// Read when used, so that it is in the language loaded.
QString tipHint() {
    return QCoreApplication::translate("calvex::CalvexMain",
                                       " [Double-click to copy the active filename text]");
}

} // namespace

void CalvexMain::ListIn_OLEDragDrop(const QMimeData* data) {
    if (refusesInput())
        return;
    // Only local paths count, and only those that name something: a drop
    // takes what a command line would, and the others are named as they are.
    QStringList other;
    PathByteList paths = droppedLocalPaths(data, &other);
    takePaths(std::move(paths), std::move(other), true);
}

void CalvexMain::takePaths(PathByteList rawPaths, QStringList missing, bool mayBeMissing) {
    const WorkLock::Work work(*m_lock);
    const BusyCursor busy(BusyCursor::noticeable(rawPaths.size()));
    // The drop and the preview it runs are one piece of work. Stopped while
    // the paths are read, it leaves the worklist as it was.
    WorkReport report(m_desktop.progress(), QStringLiteral("Adding files"), rawPaths.size());
    // Each path enters in its normal form, the one Rename renames by and the
    // journal keeps, and each file once: a file named twice would fail its
    // second rename. A path whose bytes would not survive the trip through
    // text is refused, since renaming by its decoded name could hit another
    // file.
    QStringList paths;
    paths.reserve(rawPaths.size());
    QStringList refused, unnamed, twice, own, tooLong;
    // Where each path taken was given, to name it as given when it is missing.
    std::vector<qsizetype> givenAt;
    {
        // The table of the paths taken is let go with the raw paths, before the
        // worklist and its preview are made.
        PathNormalizer normal(m_files);
        const OwnFiles ownFiles(m_files);
        PathTable seen(rawPaths.size());
        const auto pathOf = [&paths](qint32 k) { return JoinedPath::parts(paths.at(k)); };
        QByteArray bytes;
        for (qsizetype i = 0; i < rawPaths.size(); ++i) {
            const QByteArrayView given = rawPaths.at(i);
            if (isPathTooLong(given)) {
                if (!report.goOn(i, decodePath(given.first(256).toByteArray())))
                    return;
                tooLong.append(decodePath(given.toByteArray()));
                continue;
            }
            if (!normal.normalize(given, bytes)) {
                if (!report.goOn(i, decodePath(given.toByteArray())))
                    return;
                unnamed.append(decodePath(given.toByteArray()));
                continue;
            }
            const QString path = decodePath(bytes);
            if (!report.goOn(i, path))
                return;
            if (!isAscii(bytes) && encodePath(path) != bytes)
                refused.append(path);
            else if (ownFiles.holdsPath(path))
                own.append(path);
            else if (seen.insert(JoinedPath(path), qint32(paths.size()), pathOf) >= 0)
                twice.append(path);
            else {
                paths.append(path);
                if (mayBeMissing)
                    givenAt.push_back(i);
            }
        }
    }
    if (mayBeMissing && !paths.isEmpty()) {
        // Asked of folder listings: a drop of many files of one folder costs
        // one listing, not one call per file. Where the file system cannot
        // tell, the item is kept, and its rename says what fails.
        FolderListings listings(m_files);
        // A folder on a slow share lists slowly: Cancel stops it.
        listings.setGoOn(
            [&](const QString& folder) { return report.goOn(rawPaths.size(), folder); });
        listings.listFoldersOf(paths, paths.size());
        if (listings.stopped())
            return;
        qsizetype kept = 0;
        for (qsizetype k = 0; k < paths.size(); ++k) {
            bool exists = false;
            if (!listings.checkExists(paths.at(k), exists) || exists) {
                if (kept != k)
                    paths[kept] = std::move(paths[k]);
                ++kept;
            } else {
                missing.append(decodePath(rawPaths.at(givenAt[size_t(k)]).toByteArray()));
            }
        }
        paths.resize(kept);
    }
    givenAt = {};
    rawPaths = PathByteList();
    if (!missing.isEmpty()) {
        m_desktop.inform(tr("These items were left out, because they are not "
                            "existing local files or folders:") +
                         QLatin1String(kCrLf) + itemsForReport(missing));
    }
    if (!tooLong.isEmpty()) {
        m_desktop.inform(tr("These items were left out, because their paths are longer than the "
                            "%1 bytes the system takes:")
                             .arg(PATH_MAX - 1) +
                         QLatin1String(kCrLf) + itemsForReport(tooLong));
    }
    if (!refused.isEmpty()) {
        m_desktop.inform(tr("These items were left out, because their names are not "
                            "valid UTF-8 text and could not be renamed safely:") +
                         QLatin1String(kCrLf) + itemsForReport(refused));
    }
    if (!unnamed.isEmpty()) {
        m_desktop.inform(tr("These items were left out, because they name no file or folder "
                            "that can be renamed:") +
                         QLatin1String(kCrLf) + itemsForReport(unnamed));
    }
    if (!own.isEmpty()) {
        m_desktop.inform(tr("These items were left out, because they are Calvex's own files (its "
                            "history of texts, its journals and their companions), which only "
                            "Calvex changes:") +
                         QLatin1String(kCrLf) + itemsForReport(own));
    }
    if (!twice.isEmpty()) {
        m_desktop.inform(tr("These items were given more than once and are taken once:") +
                         QLatin1String(kCrLf) + itemsForReport(twice));
    }
    const qsizetype n = paths.size();
    if (n == 0)
        return;

    setHeapForWorklist(n);
    m_journalIds.clear(); // the worklist no longer comes from a journal
    ListIn->clear();
    ListOut->clear();
    m_worklist = Worklist::fromPaths(std::move(paths));
    recordFolderIdentities();
    ListIn->addLines(m_worklist.names());
    m_addFolder = m_worklist.folders().at(0);
    DoRename->setEnabled(true);
    DoPreview->setEnabled(true);
    preview(nullptr);
}

void CalvexMain::recordFolderIdentities() {
    // A run renames only in the folders the worklist was made with: it checks
    // each against what is recorded here before its first rename there.
    m_folderIds.clear();
    const QString* last = nullptr;
    for (const QString& folder : m_worklist.folders()) {
        if (last && *last == folder)
            continue;
        last = &folder;
        if (m_folderIds.contains(folder))
            continue;
        // A folder that cannot be read now is recorded as unknown: it is no
        // folder the run may rename in, whatever appears there later.
        FolderIdentity id;
        if (!m_files.folderIdentity(folder, id))
            id = {};
        m_folderIds.insert(folder, id);
    }
}

void CalvexMain::ListIn_Click() {
    if (refusesInput())
        return;
    ListIn->setToolTip(ListIn->selectedText() + tipHint());
}

void CalvexMain::ListOut_Click() {
    if (refusesInput())
        return;
    ListOut->setToolTip(ListOut->selectedText() + tipHint());
}

void CalvexMain::ListIn_DblClick() {
    if (refusesInput())
        return;
    m_desktop.setClipboardText(ListIn->selectedText());
}

void CalvexMain::ListOut_DblClick() {
    if (refusesInput())
        return;
    m_desktop.setClipboardText(ListOut->selectedText());
}

void CalvexMain::AddFiles_Click() {
    if (refusesInput())
        return;
    // Calvex's own folder is the current one (for the journals); the user's
    // files are elsewhere.
    const QString folder =
        !m_addFolder.isEmpty() && m_files.isFolder(m_addFolder) ? m_addFolder : QDir::homePath();
    QList<QByteArray> paths;
    QByteArray path;
    for (const QUrl& url : m_desktop.chooseFiles(folder)) {
        if (localFileUrl(url, path))
            paths.append(path);
    }
    takePaths(paths);
}

} // namespace calvex
