#include "app/CalvexMain.h"
#include "app/DisplayStart.h"
#include "app/HeapSettings.h"
#include "platform/DesktopPlatform.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

int main(int argc, char* argv[]) {
    calvex::setHeapForLargeWorklists();
    calvex::watchDisplayStart();
    QApplication app(argc, argv);
    calvex::displayStarted();
    QApplication::setApplicationName(QStringLiteral("calvex"));
    QApplication::setOrganizationName(QStringLiteral("calvex"));
    QApplication::setDesktopFileName(QStringLiteral("calvex"));

    // The arguments' own bytes (QApplication has taken out its options), so
    // that no name is changed by decoding.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));

    calvex::DesktopPlatform platform;
    calvex::CalvexMain window(platform);
    platform.setDialogParent(&window);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    // Paths from a file manager come after startup, as a drop would.
    QTimer::singleShot(0, &window, [&] { window.openCommandLine(arguments); });
    return app.exec();
}
