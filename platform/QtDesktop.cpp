#include "platform/QtDesktop.h"

#include "platform/LiftedCursors.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

namespace calvex {

namespace {
// The texts keep CR LF; the dialog shows each pair as one line break.
QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}
// A question asked in the middle of a busy run is answered with the normal
// pointer: every busy cursor is lifted while it is on screen, then put back.
class NormalCursorWhileAsking {
public:
    NormalCursorWhileAsking() { m_cursors.lift(); }
    ~NormalCursorWhileAsking() { m_cursors.putBack(); }
    NormalCursorWhileAsking(const NormalCursorWhileAsking&) = delete;
    NormalCursorWhileAsking& operator=(const NormalCursorWhileAsking&) = delete;

private:
    LiftedCursors m_cursors;
};

Answer ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) {
    NormalCursorWhileAsking pointer;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Calvex"), displayText(text), buttons,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // With No to All beside it, No is no longer the one button that Qt would
    // give Escape (and the title bar's close) to.
    box.setEscapeButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::NoToAll:
        return Answer::NoToAll;
    default:
        return Answer::No;
    }
}

} // namespace

Answer QtDesktop::askYesNo(const QString& text) {
    makeWayForMessage();
    return ask(m_parent, text, QMessageBox::Yes | QMessageBox::No);
}

Answer QtDesktop::askYesNoOrNoToAll(const QString& text) {
    makeWayForMessage();
    return ask(m_parent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll);
}

void QtDesktop::makeWayForMessage() {
    if (m_progress)
        m_progress->makeWayForMessage();
}

void QtDesktop::inform(const QString& text) {
    makeWayForMessage();
    NormalCursorWhileAsking pointer;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Calvex"), displayText(text),
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QList<QUrl> QtDesktop::chooseFiles(const QString& folder) {
    NormalCursorWhileAsking pointer;
    // URLs rather than strings, so that the exact bytes of each name survive.
    return QFileDialog::getOpenFileUrls(
        m_parent, QCoreApplication::translate("calvex::QtDesktop", "Add files"),
        QUrl::fromLocalFile(folder), QString(), nullptr, QFileDialog::Options(),
        QStringList{QStringLiteral("file")});
}

void QtDesktop::setClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QDateTime QtDesktop::now() {
    return QDateTime::currentDateTime();
}

} // namespace calvex
