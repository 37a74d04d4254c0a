#include "app/CalvexMain.h"
#include "app/DisplayStart.h"
#include "app/HeapSettings.h"
#include "app/LocalPaths.h"
#include "app/ProgressWindow.h"
#include "app/Translations.h"
#include "platform/PosixFileSystem.h"
#include "platform/QtDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <cstring>

#ifndef CALVEX_VERSION
#define CALVEX_VERSION "unknown"
#endif

namespace {

// "calvex --help" and "calvex --version", each as the only argument, answer
// on standard output; anywhere else they are file names, as every argument is
// (a file named so alone is given as "calvex -- --help").
int answerOption(int argc, char* argv[]) {
    if (argc != 2 ||
        (std::strcmp(argv[1], "--help") != 0 && std::strcmp(argv[1], "--version") != 0))
        return -1;
    int coreArgc = 1;
    QCoreApplication core(coreArgc, argv);
    calvex::installTranslations(QLocale::system());
    QString text;
    if (std::strcmp(argv[1], "--version") == 0) {
        text = QStringLiteral("calvex " CALVEX_VERSION "\n");
    } else {
        text = QCoreApplication::translate(
            "calvex::main",
            "Usage: calvex [FILE]...\n"
            "       calvex -- [FILE]...\n"
            "Renames many files at once, with a preview and an undo.\n"
            "\n"
            "Each FILE is put on the worklist; relative paths are read in the current\n"
            "folder, and a file: URL names a local file. After \"--\" every argument is\n"
            "taken as it stands. There are no other options.\n"
            "\n"
            "  --help     show this help and exit (as the only argument)\n"
            "  --version  show the version and exit (as the only argument)\n");
    }
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int answered = answerOption(argc, argv); answered >= 0)
        return answered;
    calvex::setHeapForLargeWorklists();
    // Every argument is a path. They are read before anything can change the
    // current folder, and none reaches Qt, which would take a file named
    // "-style" for its own option (its settings come from QT_* variables).
    const QList<QByteArray> arguments = calvex::programArguments(argc, argv);
    calvex::PosixFileSystem files;
    const QByteArray startFolder = files.currentDirectory();
    int qtArgc = 1;
    calvex::watchDisplayStart();
    QApplication app(qtArgc, argv);
    calvex::displayStarted();
    QApplication::setApplicationName(QStringLiteral("calvex"));
    QApplication::setOrganizationName(QStringLiteral("calvex"));
    QApplication::setDesktopFileName(QStringLiteral("calvex"));
    // The user's language for Calvex's texts and Qt's own (Yes, No, Cancel).
    calvex::installTranslations(QLocale::system());

    calvex::QtDesktop desktop;
    calvex::CalvexMain window(files, desktop);
    desktop.setDialogParent(&window);
    calvex::ProgressWindow progress(&window);
    desktop.setProgress(&progress);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    // Paths from a file manager come after startup, as a drop would.
    QTimer::singleShot(0, &window, [&] { window.openCommandLine(arguments, startFolder); });
    return app.exec();
}
