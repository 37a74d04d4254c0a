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
} // namespace

Answer DesktopPlatform::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Calvex"), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DesktopPlatform::inform(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Calvex"), displayText(text),
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QList<QUrl> DesktopPlatform::chooseFiles() {
    // URLs rather than strings, so that the exact bytes of each name survive.
    return QFileDialog::getOpenFileUrls(m_parent, QStringLiteral("Add files"), QUrl(), QString(),
                                        nullptr, QFileDialog::Options(),
                                        QStringList{QStringLiteral("file")});
}

void DesktopPlatform::setClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

} // namespace calvex
