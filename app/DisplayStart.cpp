/*
 * Turns a failed display start into one line on stderr and exit code 1, and in a Wayland session
 * without Qt's Wayland plugin sends Qt to X instead. watchDisplayStart installs holdMessage, which
 * keeps each Qt message in g_held; displayStarted puts the previous handler back, replays the held
 * messages and frees the list. A fatal message meanwhile goes to whatIsMissing, which names the
 * cause from the environment and the held messages, and then to sayAndExit.
 */
#include "app/DisplayStart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace calvex {

namespace {

// The context strings are copied into owned bytes so that displayStarted can still replay the
// message with them.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler g_previous = nullptr;
// Exists only between watchDisplayStart and displayStarted; holdMessage appends to it.
QList<HeldMessage>* g_held = nullptr;
// Set when a Wayland session lacks Qt's Wayland platform and X is tried.
bool g_waylandMissing = false;

// The message comes while Qt starts, before the program installs its
// translations: it is looked up here in the user's language.
QString translated(const char* text) {
    QTranslator translator;
    // Stops at the first language that is English, whose text is the source itself, or whose
    // translation loads; with none loaded the translator stays empty.
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (language.startsWith(QLatin1String("en")) ||
            translator.load(QLocale(language), QStringLiteral("calvex"), QStringLiteral("_"),
                            QStringLiteral(":/i18n")))
            break;
    }
    const QString shown = translator.translate("calvex::DisplayStart", text);
    // Nothing loaded, or no entry for the text, gives an empty result, and the source text is
    // shown.
    return shown.isEmpty() ? QString::fromUtf8(text) : shown;
}

QString firstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString waylandMissing() {
    return translated(QT_TRANSLATE_NOOP("calvex::DisplayStart",
                                        "Qt's Wayland platform is not installed "
                                        "(install the package qt6-wayland)"));
}

// Qt's Wayland platform plugin in any folder Qt looks for platforms in.
bool hasWaylandPlatform() {
    QStringList folders;
    // QT_PLUGIN_PATH "/a::/b" adds "/a/platforms" and "/b/platforms", the empty part skipped; Qt's
    // own plugin folder comes last.
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder + QLatin1String("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms");
    for (const QString& folder : folders) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

[[noreturn]] void sayAndExit(const QString& missing) {
    const QByteArray line =
        translated(QT_TRANSLATE_NOOP("calvex::DisplayStart",
                                     "calvex: cannot open a graphical display: %1"))
            .arg(missing)
            .toLocal8Bit() +
        '\n';
    std::fputs(line.constData(), stderr);
    // std::_Exit runs no exit handlers and need not flush streams, so the line is flushed first.
    std::fflush(stderr);
    std::_Exit(1);
}

QString whatIsMissing(const QString& fatal) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return translated(QT_TRANSLATE_NOOP("calvex::DisplayStart",
                                            "neither DISPLAY nor WAYLAND_DISPLAY is set "
                                            "(start Calvex in a desktop session)"));
    // QT_QPA_PLATFORM asked for Wayland, which is not there (Qt's warning
    // before its fatal message says so).
    const QLatin1String noWayland("Could not find the Qt platform plugin \"wayland");
    // When Qt says the Wayland plugin could not be found, that is the whole answer.
    for (const HeldMessage& m : *g_held) {
        if (m.text.contains(noWayland))
            return waylandMissing();
    }
    // The platform plugin says which display it could not reach.
    QString reason = firstLine(fatal);
    // Otherwise the first line of the first qt.qpa warning replaces the fatal text's first line.
    for (const HeldMessage& m : *g_held) {
        if (m.type == QtWarningMsg && m.category.startsWith("qt.qpa")) {
            reason = firstLine(m.text);
            break;
        }
    }
    // When X was tried for want of the Wayland plugin, both causes are named.
    if (g_waylandMissing)
        reason = translated(QT_TRANSLATE_NOOP("calvex::DisplayStart", "%1, and %2"))
                     .arg(reason, waylandMissing());
    return reason;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // sayAndExit never returns, so Qt's own abort after a fatal message is not reached.
    if (type == QtFatalMsg)
        sayAndExit(whatIsMissing(text));
    g_held->append({type, QByteArray(context.file), QByteArray(context.function),
                    QByteArray(context.category), context.line, text});
}

} // namespace

void watchDisplayStart(QList<QByteArray>& qtArguments) {
    // Qt itself picks Wayland where XDG_SESSION_TYPE says so.
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !hasWaylandPlatform()) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            sayAndExit(waylandMissing());
        // Remembered so that a failure on X also names the missing plugin.
        g_waylandMissing = true;
        qtArguments << QByteArrayLiteral("-platform") << QByteArrayLiteral("xcb");
    }
    // Made before holdMessage is installed, since holdMessage appends to it.
    g_held = new QList<HeldMessage>;
    g_previous = qInstallMessageHandler(holdMessage);
}

void displayStarted() {
    // Put back first, so the replayed messages go to the previous handler instead of into the list
    // being walked.
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& m : *g_held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete g_held;
    g_held = nullptr;
}

} // namespace calvex
