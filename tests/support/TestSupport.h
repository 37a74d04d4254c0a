#pragma once

#include "app/CalvexMain.h"
#include "app/LineList.h"
#include "app/TextBox.h"
#include "platform/ScriptedPlatform.h"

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

// A program run to its end, as the set-up steps of a test run one (mkfs,
// mount, losetup): whether it succeeded, and what it printed or why not.
struct Command {
    bool ok = false;
    QString output;
};
Command command(const QString& program, const QStringList& args);

// Names of the files in a folder, sorted.
QStringList filesIn(const QString& folder);

} // namespace calvex::test
