#include "app/DisplayStart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace calvex {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler g_previous = nullptr;
QList<HeldMessage>* g_held = nullptr;

// The message comes while Qt starts, before the program installs its
// translations: it is looked up here in the user's language.
QString translated(const char* text) {
    QTranslator translator;
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (language.startsWith(QLatin1String("en")) ||
            translator.load(QLocale(language), QStringLiteral("calvex"), QStringLiteral("_"),
                            QStringLiteral(":/i18n")))
            break;
    }
    const QString shown = translator.translate("calvex::DisplayStart", text);
    return shown.isEmpty() ? QString::fromUtf8(text) : shown;
}

QString firstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString whatIsMissing(const QString& fatal) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return translated(QT_TRANSLATE_NOOP("calvex::DisplayStart",
                                            "neither DISPLAY nor WAYLAND_DISPLAY is set "
                                            "(start Calvex in a desktop session)"));
    // The platform plugin says which display it could not reach.
    for (const HeldMessage& m : *g_held) {
        if (m.type == QtWarningMsg && m.category.startsWith("qt.qpa"))
            return firstLine(m.text);
    }
    return firstLine(fatal);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray line =
            translated(QT_TRANSLATE_NOOP("calvex::DisplayStart",
                                         "calvex: cannot open a graphical display: %1"))
                .arg(whatIsMissing(text))
                .toLocal8Bit() +
            '\n';
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held->append({type, QByteArray(context.file), QByteArray(context.function),
                    QByteArray(context.category), context.line, text});
}

} // namespace

void watchDisplayStart() {
    g_held = new QList<HeldMessage>;
    g_previous = qInstallMessageHandler(holdMessage);
}

void displayStarted() {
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
