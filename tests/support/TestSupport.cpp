/*
 * Builds a window over the scripted platform with temporary data and work folders, creates files
 * for tests, and feeds drops to the worklist through real drag events. The constructor points the
 * platform's data folder at dataDir, and open must follow any setup of that folder. drop, dropUrls
 * and dropMime form one chain, ending in events sent to the input list's viewport.
 */
#include "tests/support/TestSupport.h"

#include "app/LineList.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace calvex::test {

Fixture::Fixture() {
    platform.folder = dataDir.path() + QLatin1Char('/');
}

Fixture::~Fixture() = default;

CalvexMain& Fixture::open() {
    // The same platform serves as both file system and desktop.
    window = std::make_unique<CalvexMain>(platform, platform);
    return *window;
}

QString Fixture::filesFolder() const {
    return filesDir.path() + QLatin1Char('/');
}

QString Fixture::makeFile(const QString& name, const QByteArray& contents) {
    const QString path = filesFolder() + name;
    QFile f(path);
    // If the file cannot be opened, nothing is made, yet its path is still returned.
    if (f.open(QIODevice::WriteOnly))
        f.write(contents);
    return path;
}

void Fixture::drop(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls.append(QUrl::fromLocalFile(p));
    dropUrls(urls);
}

void Fixture::dropUrls(const QList<QUrl>& urls) {
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    dropMime(mime);
}

void Fixture::dropMime(QMimeData* mime) {
    // Needs open() first, since window is null until then.
    QWidget* target = window->ListIn->viewport();
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropEvent(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    // Both events only borrow mime, so it is freed once both are sent; callers hand over
    // ownership.
    delete mime;
}

// The rows of an image holding a pixel other than the background.
int inkRows(const QImage& image, QRgb background) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ++rows;
                // One ink pixel is enough to count a row, so text on rows 2 to 4 of a 10-row image
                // gives 3.
                break;
            }
        }
    }
    return rows;
}

void proposeNames(CalvexMain& window, const QStringList& newNames) {
    const Worklist& list = window.worklist();
    // Paths, folders and current names stay as they are; only the proposed names change.
    window.setWorklist(Worklist(list.fullPaths(), list.folders(), list.names(), newNames));
}

} // namespace calvex::test
