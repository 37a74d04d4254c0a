#pragma once

#include "app/CalvexMain.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "tests/support/Commands.h"
#include "tests/support/ScriptedPlatform.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QMimeData;

namespace calvex::test {

// A window on the scripted platform, with a temporary data folder and a
// temporary folder for the files a test works on.
struct Fixture {
    Fixture();
    ~Fixture();

    QTemporaryDir dataDir;
    QTemporaryDir filesDir;
    ScriptedPlatform platform;
    std::unique_ptr<CalvexMain> window;

    // Creates the window (after the test has prepared the data folder).
    CalvexMain& open();
    // Creates a file with contents in filesDir and returns its full path.
    QString makeFile(const QString& name, const QByteArray& contents = {});
    QString filesFolder() const; // ends with "/"
    // Drops the given full paths onto the worklist through a real drop event.
    void drop(const QStringList& paths);
    void dropUrls(const QList<QUrl>& urls);
    void dropMime(QMimeData* mime);
};

// Gives the window's worklist these proposed names, one per item, as a
// preview in Restore mode keeps them.
void proposeNames(CalvexMain& window, const QStringList& newNames);

// The rows of an image holding a pixel other than the background: how tall
// a text was drawn, to tell a caption cut off from one drawn whole.
int inkRows(const QImage& image, QRgb background);

} // namespace calvex::test
