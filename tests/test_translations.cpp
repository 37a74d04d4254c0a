#include "app/CaptionButton.h"
#include "app/HelpWindow.h"
#include "app/ProgressWindow.h"
#include "app/Translations.h"
#include "controls/spanner/Spanner.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <cerrno>

using namespace calvex;
using namespace calvex::test;

namespace {

// Every caption and label the window shows, in the order of the controls.
QStringList shownTexts(CalvexMain& w) {
    QStringList texts;
    for (QLabel* label : w.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    for (QPushButton* button : w.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

// Whether a panel's caption shows every row of its ink in its narrow band,
// the accents over its capitals included: the band grabbed from the window
// has as many rows of ink as the same text drawn with room around it.
bool captionWhole(QLabel* band) {
    const QRgb grey = band->palette().color(QPalette::Window).rgb();
    const QFontMetrics fm(band->font());
    QImage room(fm.horizontalAdvance(band->text()) + 20, band->height() * 4, QImage::Format_RGB32);
    room.fill(grey);
    {
        QPainter painter(&room);
        painter.setFont(band->font());
        painter.setPen(band->palette().color(QPalette::WindowText));
        painter.drawText(10, band->height() * 2, band->text());
    }
    const QImage shown = band->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return inkRows(shown, grey) == inkRows(room, grey);
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void shipsGermanAndFrench() {
        QCOMPARE(shippedLanguages(), QStringList({"de", "fr"}));
        QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
        QVERIFY(!installTranslations(QLocale::c()));
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Austria)));
        QCOMPARE(QCoreApplication::translate("calvex::CalvexMain", "Rename"),
                 QString("Umbenennen"));
        // Qt's own texts come in the same language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        QVERIFY(installTranslations(QLocale(QLocale::French, QLocale::Canada)));
        QCOMPARE(QCoreApplication::translate("calvex::CalvexMain", "Preview"), QString("Aperçu"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
    }

    // The engine's texts reach the user in the language loaded: a failure of
    // the file system with its path, the separator before it, and the name
    // of a piece of work in the progress window.
    void engineTextsTranslated_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("work");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QString("Eine Datei wird nur innerhalb ihres eigenen Ordners "
                                           "umbenannt: /b/c")
                                << QString(": /b") << QString("Protokolldatei wird gelesen");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << QString(
                                       "Un fichier n'est renommé qu'à l'intérieur de son propre "
                                       "dossier\u00a0: /b/c")
                                << QString("\u00a0: /b") << QString("Lecture du fichier journal");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QString("A file is only renamed within its own folder: /b/c")
                                 << QString(": /b") << QString("Reading the journal file");
    }
    void engineTextsTranslated() {
        QFETCH(QLocale, locale);
        QFETCH(QString, refused);
        QFETCH(QString, separator);
        QFETCH(QString, work);
        installTranslations(locale);
        ScriptedPlatform platform;
        const Outcome moved = platform.renameFile(QStringLiteral("/a/c"), QStringLiteral("/b/c"));
        QVERIFY(!moved);
        QCOMPARE(moved.description(), refused);
        const Failure missing = Failure::fromErrno(ENOENT, QStringLiteral("/b"));
        QVERIFY2(missing.description.endsWith(separator), qPrintable(missing.description));
        QVERIFY(ProgressWindow::labelText(QStringLiteral("Reading the journal file"), 1, 2, "x")
                    .startsWith(work + "\n"));
    }

    // Each .ts in the sources translates every text it holds.
    void everyTextTranslated_data() {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(CALVEX_SOURCE_DIR "/translations"));
        for (const QString& name : dir.entryList({"calvex_*.ts"}, QDir::Files))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void everyTextTranslated() {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        int messages = 0;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                ++messages;
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value("type").toString();
                const QString text = xml.readElementText();
                QVERIFY2(type.isEmpty(), qPrintable(type + ": " + source));
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable("empty: " + source));
                // Every placeholder of the source is kept.
                for (int n = 1; n <= 9; ++n) {
                    const QString mark = QStringLiteral("%%1").arg(n);
                    QVERIFY2(source.contains(mark) == text.contains(mark),
                             qPrintable(mark + " in " + source));
                }
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 50);
    }

    // With no translation loaded the window shows its English texts, exactly.
    void englishUnchanged() {
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
        QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        Fixture fx;
        CalvexMain& w = fx.open();
        QCOMPARE(w.windowTitle(),
                 QString("Calvex - Drag and drop files in the worklist - calvex@calvex.dev"));
        QCOMPARE(w.DoRename->text(), QString("Rename"));
        QCOMPARE(w.DoPreview->text(), QString("Preview"));
        QCOMPARE(w.OptReprocess->text(), QString("Recreate"));
        QCOMPARE(w.DataOrd[4]->text(), QString("Filesize"));
        QCOMPARE(w.LabReplace->text(), QString("Replace with"));
        QVERIFY(HelpWindow::guideText("/d/").contains("Ctrl+Z offers the last run for undoing"));
    }

    // At the design size, in each language and mode, no caption is cut off:
    // a label holds its whole text, and a button's caption fits at a size no
    // smaller than the smallest it is drawn at.
    void nothingCutOff_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France);
    }
    void nothingCutOff() {
        QFETCH(QLocale, locale);
        installTranslations(locale);
        Fixture fx;
        CalvexMain& w = fx.open();
        w.resize(569, 450);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fx.drop({fx.makeFile("a.txt"), fx.makeFile("b.txt")});
        for (QPushButton* mode : {w.OptReplace, w.OptReprocess, w.OptRestore}) {
            mode->click();
            QCoreApplication::processEvents();
            for (QLabel* label : w.findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
                    continue;
                const QFontMetrics fm = label->fontMetrics();
                const QRect room = label->contentsRect();
                const int need = fm.horizontalAdvance(label->text());
                QVERIFY2(need <= room.width(), qPrintable(QStringLiteral("\"%1\" needs %2, has %3")
                                                              .arg(label->text())
                                                              .arg(need)
                                                              .arg(room.width())));
                // Nor is an accent over a capital cut off at the top, in the
                // narrow band of a panel's caption.
                if (auto* panel = qobject_cast<Spanner*>(label->parentWidget());
                    panel && panel->captionLabel() == label) {
                    QVERIFY2(
                        captionWhole(label),
                        qPrintable(QStringLiteral("\"%1\" is cut in its band").arg(label->text())));
                    continue;
                }
                const int baseline = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
                const QRect ink = fm.tightBoundingRect(label->text());
                QVERIFY2(
                    baseline + ink.top() >= 0 && baseline + ink.bottom() < label->height(),
                    qPrintable(
                        QStringLiteral("\"%1\" is cut at the top or bottom").arg(label->text())));
            }
            for (auto* button : w.findChildren<CaptionButton*>()) {
                const QFont f = button->captionFont();
                const int need = QFontMetrics(f).horizontalAdvance(button->text());
                QVERIFY2(need <= button->width() - 4,
                         qPrintable(QStringLiteral("\"%1\" needs %2, has %3")
                                        .arg(button->text())
                                        .arg(need)
                                        .arg(button->width())));
            }
        }
        const QByteArray shots = qgetenv("CALVEX_SCREENSHOTS");
        if (!shots.isEmpty() && locale.language() != QLocale::English) {
            w.OptReprocess->click();
            w.TxTo->setText("photo ");
            w.DoPreview_Click();
            QVERIFY(w.grab().save(QString::fromLocal8Bit(shots) + "/calvex-window-" +
                                  locale.name().left(2) + ".png"));
        }
    }

    // F1 and the worklist's menu open the guide, which says where the journals
    // live; the menu also opens the About box with the version and licence.
    void helpInTheWindow() {
        installTranslations(QLocale(QLocale::German, QLocale::Germany));
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QTest::keyClick(&w, Qt::Key_F1);
        auto* guide = w.findChild<QDialog*>("Guide");
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        const QString text = guide->findChild<QTextBrowser*>("GuideText")->toPlainText();
        QVERIFY(text.contains(fx.platform.folder));
        QVERIFY(text.contains("Strg+Z"));
        QCOMPARE(guide->windowTitle(), QString("Calvex - Hilfe"));
        guide->close();

        QStringList menu;
        for (QAction* a : w.ListIn->actions())
            menu << a->text();
        QVERIFY(menu.contains("Hilfe"));
        QVERIFY(menu.contains(QString("Über Calvex")));
        for (QAction* a : w.ListIn->actions())
            if (a->objectName() == "About")
                a->trigger();
        auto* about = w.findChild<QMessageBox*>("About");
        QVERIFY(about);
        QVERIFY(about->text().contains(QStringLiteral(CALVEX_VERSION)));
        QVERIFY(about->text().contains("GNU General Public License"));
        about->close();
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
