#include "platform/DesktopPlatform.h"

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
    NormalCursorWhileAsking() {
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
            ++m_lifted;
        }
    }
    ~NormalCursorWhileAsking() {
        for (; m_lifted > 0; --m_lifted)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    NormalCursorWhileAsking(const NormalCursorWhileAsking&) = delete;
    NormalCursorWhileAsking& operator=(const NormalCursorWhileAsking&) = delete;

private:
    int m_lifted = 0;
};

} // namespace

Answer DesktopPlatform::askYesNo(const QString& text) {
    NormalCursorWhileAsking pointer;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Calvex"), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DesktopPlatform::inform(const QString& text) {
    NormalCursorWhileAsking pointer;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Calvex"), displayText(text),
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QList<QUrl> DesktopPlatform::chooseFiles(const QString& folder) {
    NormalCursorWhileAsking pointer;
    // URLs rather than strings, so that the exact bytes of each name survive.
    return QFileDialog::getOpenFileUrls(
        m_parent, QCoreApplication::translate("calvex::DesktopPlatform", "Add files"),
        QUrl::fromLocalFile(folder), QString(), nullptr, QFileDialog::Options(),
        QStringList{QStringLiteral("file")});
}

void DesktopPlatform::setClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

} // namespace calvex
