#include "app/CalvexMain.h"
#include "app/DisplayStart.h"
#include "app/HeapSettings.h"
#include "app/LocalPaths.h"
#include "app/ProgressWindow.h"
#include "app/Translations.h"
#include "platform/PathEncoding.h"
#include "platform/PosixFileSystem.h"
#include "platform/QtDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <vector>

#ifndef CALVEX_VERSION
#define CALVEX_VERSION "unknown"
#endif

namespace {

// The help, the version and an unknown option are answered on the terminal,
// in the user's language, before anything of a window starts. Returns the
// exit status, or -1 when the files are to be opened.
int answerCommandLine(const calvex::CommandLineRequest& request, char* argv[]) {
    if (request.kind == calvex::CommandLineRequest::OpenFiles)
        return -1;
    int coreArgc = 1;
    QCoreApplication core(coreArgc, argv);
    calvex::installTranslations(QLocale::system());
    switch (request.kind) {
    case calvex::CommandLineRequest::Version:
        std::fputs("calvex " CALVEX_VERSION "\n", stdout);
        return 0;
    case calvex::CommandLineRequest::Help:
        std::fputs(QCoreApplication::translate(
                       "calvex::main",
                       "Usage: calvex [OPTION] [FILE]...\n"
                       "       calvex [FILE]... -- [FILE]...\n"
                       "Renames many files at once, with a preview and an undo.\n"
                       "\n"
                       "Each FILE is put on the worklist; relative paths are read in the current\n"
                       "folder, and a file: URL names a local file. An argument that begins with\n"
                       "\"-\" and is no option is a file when a file of that name exists. After\n"
                       "\"--\" every argument is a file, taken as it stands.\n"
                       "\n"
                       "  -h, --help     show this help and exit\n"
                       "      --version  show the version and exit\n"
                       "  -style STYLE   draw the window in a Qt style, such as Fusion\n"
                       "\n"
                       "Exit status: 0 when the window is closed or the help or version is shown,\n"
                       "1 when no graphical display can be opened, 2 for an unknown option.\n")
                       .toLocal8Bit()
                       .constData(),
                   stdout);
        return 0;
    default: {
        const QString option = calvex::decodePath(request.argument);
        const QByteArray line =
            QCoreApplication::translate("calvex::main",
                                        "calvex: unknown option \"%1\" (a file whose name begins "
                                        "with \"-\" goes after \"--\": calvex -- %1)")
                .arg(option)
                .toLocal8Bit() +
            '\n';
        std::fputs(line.constData(), stderr);
        return 2;
    }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    calvex::setHeapForLargeWorklists();
    // The arguments are read before anything can change the current folder.
    // Of Qt's options only the style reaches Qt (its other settings come from
    // QT_* variables): Qt would take a file named "-reverse" for an option.
    QList<QByteArray> arguments = calvex::programArguments(argc, argv);
    calvex::PosixFileSystem files;
    const QByteArray startFolder = files.currentDirectory();
    const QByteArray style = calvex::takeStyleOption(files, arguments, startFolder);
    if (const int answered =
            answerCommandLine(calvex::commandLineRequest(files, arguments, startFolder), argv);
        answered >= 0)
        return answered;
    // Qt's own first argument, the style chosen, and "-platform xcb" where a
    // Wayland session lacks Qt's Wayland platform (see DisplayStart.h).
    QList<QByteArray> qtArguments{QByteArray(argv[0])};
    if (!style.isEmpty())
        qtArguments << "-style" << style;
    calvex::watchDisplayStart(qtArguments);
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    QApplication app(qtArgc, qtArgv.data());
    calvex::displayStarted();
    QApplication::setApplicationName(QStringLiteral("calvex"));
    QApplication::setOrganizationName(QStringLiteral("calvex"));
    QApplication::setDesktopFileName(QStringLiteral("dev.calvex.Calvex"));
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
