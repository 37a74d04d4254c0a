#include "app/CalvexMain.h"
#include "platform/DesktopPlatform.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("calvex"));
    QApplication::setOrganizationName(QStringLiteral("calvex"));

    calvex::DesktopPlatform platform;
    calvex::CalvexMain window(platform);
    platform.setDialogParent(&window);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return app.exec();
}
