#include "app/CalvexMain.h"
#include "app/DisplayStart.h"
#include "app/HeapSettings.h"
#include "app/LocalPaths.h"
#include "app/ProgressWindow.h"
#include "platform/DesktopPlatform.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

int main(int argc, char* argv[]) {
    calvex::setHeapForLargeWorklists();
    // Every argument is a path. They are read before anything can change the
    // current folder, and none reaches Qt, which would take a file named
    // "-style" for its own option (its settings come from QT_* variables).
    const QList<QByteArray> arguments = calvex::programArguments(argc, argv);
    const QByteArray startFolder = calvex::currentFolder();
    int qtArgc = 1;
    calvex::watchDisplayStart();
    QApplication app(qtArgc, argv);
    calvex::displayStarted();
    QApplication::setApplicationName(QStringLiteral("calvex"));
    QApplication::setOrganizationName(QStringLiteral("calvex"));
    QApplication::setDesktopFileName(QStringLiteral("calvex"));

    calvex::DesktopPlatform platform;
    calvex::CalvexMain window(platform);
    platform.setDialogParent(&window);
    calvex::ProgressWindow progress(&window);
    platform.setProgress(&progress);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    // Paths from a file manager come after startup, as a drop would.
    QTimer::singleShot(0, &window, [&] { window.openCommandLine(arguments, startFolder); });
    return app.exec();
}
