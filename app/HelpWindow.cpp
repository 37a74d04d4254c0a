/*
 * Builds the guide and About texts as translated rich text, and opens each in a window that does
 * not block its parent. Each window is a child of parent with a fixed object name, so a second
 * call finds it and raises it instead of making another. WA_DeleteOnClose deletes a closed one,
 * and the next call builds it anew.
 */
#include "app/HelpWindow.h"

#include "app/AccessKeys.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef CALVEX_VERSION
// Used when the build defines no version, so the About heading reads "Calvex unknown".
#define CALVEX_VERSION "unknown"
#endif

namespace calvex {

QString HelpWindow::guideText(const QString& journalFolder) {
    // Both values are HTML-escaped because they go into rich text: a folder named "a<b" would
    // otherwise start a tag. The two-argument arg fills %1 and %2 in one pass, so a "%2" inside
    // the folder path stays as it is.
    return tr("<h3>Calvex: renaming many files at once</h3>"
              "<p>Drop files onto the worklist (or press Ctrl+O), choose a mode, and "
              "press Preview: the preview list shows every new name before anything "
              "changes. Rename asks once more, then renames.</p>"
              "<h4>Modes</h4>"
              "<p><b>Replace</b> finds the text of Find in each name, ignoring letter "
              "case, and replaces its first occurrence with the text of Replace with.</p>"
              "<p><b>Recreate</b> gives each file a new name: the common part and a "
              "running number that starts at the first number, with at least the number "
              "of digits given. The files are numbered in the order chosen (by date "
              "created, modified or accessed, by name or by size); Ascending and "
              "Descending turn the order round. Name / Number puts the number after the "
              "common part, Number / Name before it; Delete Original Name leaves the "
              "old name out, Append Original Name adds it to the new one.</p>"
              "<p><b>Restore</b> reads a journal: the preview shows the names the files "
              "had before that run, and Rename puts them back.</p>"
              "<h4>Undo</h4>"
              "<p>Each run writes a journal. To undo the last run, press Ctrl+Z, check "
              "the preview and press Rename. An older run is undone by choosing its "
              "journal in Restore mode. A rename never replaces an existing file.</p>"
              "<h4>Journals</h4>"
              "<p>The journals (\"Log <i>date</i> - <i>time</i>.txt\") live in %1. They "
              "stay there when Calvex is removed.</p>"
              "<h4>Keys</h4>"
              "<p>%2; Enter in a text box previews; Tab walks the window, and the arrow keys "
              "choose within the "
              "modes and the sorting; Ctrl+O adds files; Ctrl+Z offers the last run for "
              "undoing (in a text box it first undoes the typing); F1 shows this "
              "guide.</p>")
        .arg(journalFolder.toHtmlEscaped(), accessKeyList().toHtmlEscaped());
}

QString HelpWindow::aboutText() {
    return tr("<h3>Calvex %1</h3>"
              "<p>A bulk file renamer with a preview and an undo.</p>"
              "<p>Calvex is free software: you can redistribute it and/or modify it "
              "under the terms of the GNU General Public License as published by the "
              "Free Software Foundation, either version 3 of the License, or (at your "
              "option) any later version. It comes with no warranty.</p>")
        .arg(QStringLiteral(CALVEX_VERSION));
}

void HelpWindow::showGuide(QWidget* parent, const QString& journalFolder) {
    // Looked up among parent's children by the object name the new dialog is given below.
    if (auto* open = parent->findChild<QDialog*>(QStringLiteral("Guide"))) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("Guide"));
    // Deleted once closed, so findChild no longer finds it and the next call builds a fresh guide.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Calvex - Help"));
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("GuideText"));
    // A clicked link does not replace the guide's text.
    text->setOpenLinks(false);
    text->setHtml(guideText(journalFolder));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so it emits rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(520, 480);
    dialog->show();
}

void HelpWindow::showAbout(QWidget* parent) {
    // Found by the object name given below, as with the guide.
    if (auto* open = parent->findChild<QMessageBox*>(QStringLiteral("About"))) {
        open->show();
        open->raise();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, tr("About Calvex"), aboutText(),
                                QMessageBox::Close, parent);
    box->setObjectName(QStringLiteral("About"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // aboutText is HTML: as rich text its heading and paragraphs are rendered, not shown as tags.
    box->setTextFormat(Qt::RichText);
    // Non-modal and opened with show(), so the main window stays usable while it is open.
    box->setModal(false);
    box->show();
}

} // namespace calvex
