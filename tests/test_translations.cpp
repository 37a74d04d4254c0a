/*
 * Checks the application's translations under Qt Test. Each test function installs a locale with
 * installTranslations, opens the main window through a Fixture, and inspects its texts, access
 * keys or layout; cleanup puts US English back after every function, so no language carries over
 * into the next one. Data functions feed locale rows, and addLanguageRows gives one row per
 * shipped language, optionally led by English. The helpers in the anonymous namespace measure
 * texts against the room their widgets give them and compare pixels of caption bands.
 * everyTextTranslated reads the .ts sources as XML and does not depend on the window.
 */
#include "app/AccessKeys.h"
#include "app/CaptionButton.h"
#include "app/HelpWindow.h"
#include "app/ProgressWindow.h"
#include "app/Translations.h"
#include "controls/spanner/Spanner.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <cerrno>

using namespace calvex;
using namespace Qt::StringLiterals;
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
    // The window colour counts as background in both images, so only pixels of the text count as
    // ink.
    const QRgb grey = band->palette().color(QPalette::Window).rgb();
    const QFontMetrics fm(band->font());
    // The free image is 10 pixels wider than the text on each side and four bands tall. Drawing at
    // a baseline of twice the band height leaves two band heights above the text, so no accent can
    // reach the image's edge.
    QImage room(fm.horizontalAdvance(band->text()) + 20, band->height() * 4, QImage::Format_RGB32);
    room.fill(grey);
    {
        QPainter painter(&room);
        painter.setFont(band->font());
        painter.setPen(band->palette().color(QPalette::WindowText));
        painter.drawText(10, band->height() * 2, band->text());
    }
    // Converted to RGB32 so the grabbed pixels compare against the same format as the free image.
    const QImage shown = band->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // If the band clips an accent's top rows, the grabbed image has fewer ink rows than the free
    // one.
    return inkRows(shown, grey) == inkRows(room, grey);
}

// The languages shipped, each with a locale of a user of it.
const std::pair<const char*, QLocale> kLanguages[] = {
    {"de", QLocale(QLocale::German, QLocale::Germany)},
    {"es", QLocale(QLocale::Spanish, QLocale::Spain)},
    {"fr", QLocale(QLocale::French, QLocale::France)},
    {"it", QLocale(QLocale::Italian, QLocale::Italy)},
    {"ja", QLocale(QLocale::Japanese, QLocale::Japan)},
    {"nl", QLocale(QLocale::Dutch, QLocale::Netherlands)},
    {"pl", QLocale(QLocale::Polish, QLocale::Poland)},
    {"pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil)},
    {"ru", QLocale(QLocale::Russian, QLocale::Russia)},
    {"tr", QLocale(QLocale::Turkish, QLocale::Turkey)},
    {"zh_CN", QLocale(QLocale::Chinese, QLocale::China)},
};

// Each test uses a single "locale" column. English comes first when it is asked for, followed by
// kLanguages in order.
void addLanguageRows(bool withEnglish) {
    QTest::addColumn<QLocale>("locale");
    if (withEnglish)
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
    for (const auto& [name, locale] : kLanguages)
        QTest::newRow(name) << locale;
}

// Presses a key sequence of one key, a letter of any alphabet.
void press(QWidget* w, const QKeySequence& sequence) {
    // Only the first key of the sequence is used, because access keys are single keys.
    const QKeyCombination key = sequence[0];
    // The key code is taken as one UTF-16 unit and lowered, so the event carries the character a
    // user would type along with the key code. For example, Qt::Key_R becomes the text "r".
    const QString text = QString(QChar(char16_t(key.key()))).toLower();
    QTest::sendKeyEvent(QTest::Click, w, key.key(), text, key.keyboardModifiers());
}

// What is cut off or overlaps in a window on screen: a one-line label or a
// button narrower than its text, or two visible controls of one parent that
// cover each other. Empty when nothing is.
QStringList cutOrOverlapping(QWidget* top) {
    QStringList faults;
    for (auto* label : top->findChildren<QLabel*>()) {
        // Wrapped labels and rich text are skipped because a single line's advance does not
        // measure them.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            continue;
        int need = 0;
        // shownCaption strips the access-key marking first, and the widest of the caption's lines
        // is what the label needs.
        for (const QString& line : shownCaption(label->text()).split(QLatin1Char('\n')))
            need = std::max(need, label->fontMetrics().horizontalAdvance(line));
        if (need > label->contentsRect().width())
            faults << QStringLiteral("label \"%1\" needs %2, has %3")
                          .arg(label->text())
                          .arg(need)
                          .arg(label->contentsRect().width());
    }
    for (auto* button : top->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        auto* caption = qobject_cast<CaptionButton*>(button);
        // A CaptionButton is measured in its caption font, which may differ from the widget font.
        const QFontMetrics fm(caption ? caption->captionFont() : button->font());
        const int need = fm.horizontalAdvance(shownCaption(button->text()));
        // Four pixels of the button's width are kept back as margin. A caption of 76 pixels on an
        // 80-pixel button passes, and one of 77 fails.
        if (need > button->width() - 4)
            faults << QStringLiteral("button \"%1\" needs %2, has %3")
                          .arg(button->text())
                          .arg(need)
                          .arg(button->width());
    }
    // The controls, each with its rectangle in the window; a control inside
    // another (a combo box's editor, a text browser's viewport) is the outer one's.
    QList<std::pair<QWidget*, QRect>> controls;
    // These classes count as controls. Containers and plain widgets are left out, so a frame that
    // encloses its children is never reported as overlapping them.
    const auto isControl = [](QWidget* w) {
        return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
               qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<QAbstractItemView*>(w) || qobject_cast<QProgressBar*>(w) ||
               qobject_cast<QTextEdit*>(w);
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || !isControl(w))
            continue;
        bool inner = false;
        // The walk goes up through every ancestor below top. If any ancestor is itself a control,
        // w is part of it and is dropped; for example, a QComboBox's QLineEdit is dropped and only
        // the combo box stays.
        for (QWidget* up = w->parentWidget(); up && up != top; up = up->parentWidget())
            inner = inner || isControl(up);
        if (!inner)
            controls.append({w, QRect(w->mapTo(top, QPoint(0, 0)), w->size())});
    }
    // Each pair is tested once, with i < j. Any intersection, even by one pixel, is reported with
    // both object names and their "text" properties.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i].second.intersects(controls[j].second))
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(controls[i].first->objectName() + u" \""_s +
                                       controls[i].first->property("text").toString() + u"\""_s,
                                   controls[j].first->objectName() + u" \""_s +
                                       controls[j].first->property("text").toString() + u"\""_s);
    return faults;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function, including failed ones, so the next function starts in
    // English.
    void cleanup() { installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void shipsElevenLanguages() {
        QStringList names;
        for (const auto& [name, locale] : kLanguages)
            names << QLatin1String(name);
        // The order must match kLanguages exactly, not only the set of names.
        QCOMPARE(shippedLanguages(), names);
        // Installing English or the C locale loads no translation, so the call returns false.
        QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
        QVERIFY(!installTranslations(QLocale::c()));
    }

    // Each language loads Calvex's translation and Qt's own (its buttons),
    // also for a region of the language that has none of its own.
    void loadsWithQtsOwn_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("rename");
        QTest::addColumn<QString>("qtCancel");
        // Regional locales such as de_AT, es_MX, fr_CA and nl_BE have no file of their own. They
        // must fall back to the language's file and to Qt's.
        QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << "&Umbenennen"
                               << "Abbrechen";
        QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << "&Renombrar"
                               << "Cancelar";
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << "&Renommer"
                               << "Annuler";
        QTest::newRow("it") << QLocale(QLocale::Italian, QLocale::Italy) << "&Rinomina"
                            << "Annulla";
        QTest::newRow("ja") << QLocale(QLocale::Japanese, QLocale::Japan) << "名前の変更(&R)"
                            << "キャンセル";
        QTest::newRow("nl_BE") << QLocale(QLocale::Dutch, QLocale::Belgium) << "&Hernoemen"
                               << "Annuleren";
        QTest::newRow("pl") << QLocale(QLocale::Polish, QLocale::Poland) << "Zmień &nazwę"
                            << "Anuluj";
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "&Renomear"
                               << "Cancelar";
        QTest::newRow("ru") << QLocale(QLocale::Russian, QLocale::Russia) << "&Переименовать"
                            << "Отмена";
        QTest::newRow("tr") << QLocale(QLocale::Turkish, QLocale::Turkey) << "&Yeniden Adlandır"
                            << "İptal";
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << "重命名(&R)"
                               << "取消";
    }
    void loadsWithQtsOwn() {
        QFETCH(QLocale, locale);
        QFETCH(QString, rename);
        QFETCH(QString, qtCancel);
        QVERIFY(installTranslations(locale));
        // The access-key marking stays part of the translated text. In Japanese and Chinese it
        // sits in parentheses after the text, for example "(&R)".
        QCOMPARE(QCoreApplication::translate("calvex::CalvexMain", "&Rename"), rename);
        // The QPlatformTheme context belongs to Qt's own translations, which supply the standard
        // dialog buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }

    // Counts take the language's plural forms; English reads as it always did.
    void countsInPluralForms_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("caption");
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale fr(QLocale::French, QLocale::France);
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        QTest::newRow("en 1") << en << 1 << "Worklist (1 items)";
        QTest::newRow("en 2") << en << 2 << "Worklist (2 items)";
        QTest::newRow("de 1") << de << 1 << "Arbeitsliste (1 Eintrag)";
        QTest::newRow("de 2") << de << 2 << "Arbeitsliste (2 Einträge)";
        // French treats 0 as singular, so 0 takes "élément" without an s.
        QTest::newRow("fr 0") << fr << 0 << "Liste de travail (0 élément)";
        QTest::newRow("fr 1") << fr << 1 << "Liste de travail (1 élément)";
        QTest::newRow("fr 2") << fr << 2 << "Liste de travail (2 éléments)";
        QTest::newRow("pl 1") << pl << 1 << "Lista robocza (1 element)";
        // Polish uses the "few" form for 2 to 4 and for 22 (ending in 2–4 but not 12–14), and the
        // "many" form for 5.
        QTest::newRow("pl 3") << pl << 3 << "Lista robocza (3 elementy)";
        QTest::newRow("pl 5") << pl << 5 << "Lista robocza (5 elementów)";
        QTest::newRow("pl 22") << pl << 22 << "Lista robocza (22 elementy)";
        // Russian uses the singular for 21 (ending in 1 but not 11), "элемента" for 3 and
        // "элементов" for 11.
        QTest::newRow("ru 21") << ru << 21 << "Рабочий список (21 элемент)";
        QTest::newRow("ru 3") << ru << 3 << "Рабочий список (3 элемента)";
        QTest::newRow("ru 11") << ru << 11 << "Рабочий список (11 элементов)";
    }
    void countsInPluralForms() {
        QFETCH(QLocale, locale);
        QFETCH(int, count);
        QFETCH(QString, caption);
        installTranslations(locale);
        Fixture fx;
        CalvexMain& w = fx.open();
        QStringList files;
        for (int i = 0; i < count; ++i)
            files << fx.makeFile(QStringLiteral("f%1.txt").arg(i));
        // Dropping needs at least one file. With no files, DoPreview_Click runs instead, and the
        // plural text for 0 is checked through translate directly.
        if (count > 0)
            fx.drop(files);
        else
            w.DoPreview_Click(); // an empty worklist previews nothing: no caption
        if (count > 0)
            QCOMPARE(w.SpanListIn->property("Caption").toString(), caption.toUpper());
        else
            QCOMPARE(QCoreApplication::translate("calvex::CalvexMain", "Worklist (%n items)",
                                                 nullptr, 0),
                     caption);
    }

    // Each language's access keys: each caption that leads to a control marks
    // a key, no two controls of the window share one in any mode, each key
    // reaches its control, and the guide names each key with its caption.
    void accessKeysPerLanguage_data() { addLanguageRows(true); }
    void accessKeysPerLanguage() {
        QFETCH(QLocale, locale);
        installTranslations(locale);
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        // Key presses only reach shortcuts of the active window, so the test waits until the
        // window is exposed and active.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        // Dropping a file fills the worklist, which can bring up controls and captions that are
        // hidden while it is empty.
        fx.drop({fx.makeFile(u"a.txt"_s)});

        // The map gathers keys over all three modes. A key used by different controls in different
        // modes therefore also fails.
        QHash<QKeySequence, QWidget*> owners; // the key, and the control it reaches
        const auto collect = [&] {
            QList<std::pair<QString, QWidget*>> captions;
            for (QLabel* label : w.findChildren<QLabel*>())
                if (label->isVisible())
                    captions.append({label->text(), label->buddy() ? label->buddy() : label});
            for (QPushButton* button : w.findChildren<QPushButton*>())
                captions.append({button->text(), button});
            for (const auto& [caption, target] : captions) {
                const QKeySequence key = accessKey(caption);
                if (key.isEmpty())
                    continue;
                // The reference creates an empty entry on first use. An entry that already holds
                // another target means the key is taken.
                QWidget*& owner = owners[key];
                QVERIFY2(!owner || owner == target,
                         qPrintable(key.toString() + u" marks two controls: "_s + caption));
                owner = target;
            }
        };
        for (QPushButton* mode : {w.OptReplace, w.OptReprocess, w.OptRestore}) {
            mode->click();
            collect();
        }
        const QStringList captions = accessKeyCaptions();
        // The same number of keys and listed captions, together with the contains check below,
        // means each listed caption has a key in the window and no key is left unlisted.
        QCOMPARE(owners.size(), captions.size());
        for (const QString& caption : captions)
            QVERIFY2(owners.contains(accessKey(caption)), qPrintable(caption));

        // Each key of a box's label takes the focus to its box, in its mode.
        const std::pair<QPushButton*, QList<QLabel*>> modes[] = {
            {w.OptReplace, {w.LabSearch, w.LabReplace}},
            {w.OptReprocess, {w.LabReplace, w.LabOffset, w.LabZeros}},
            {w.OptRestore, {w.LabRestore}}};
        for (const auto& [mode, labels] : modes) {
            // Pressing a mode's key must select that mode before its labels' keys are tried.
            press(&w, accessKey(mode->text()));
            QVERIFY2(mode->isChecked(), qPrintable(mode->text()));
            for (QLabel* label : labels) {
                // Focus is moved away first, so the label's buddy can only gain focus through the
                // key press.
                w.ListIn->setFocus();
                press(&w, accessKey(label->text()));
                QVERIFY2(label->buddy()->hasFocus(), qPrintable(label->text()));
            }
        }

        const QString guide = HelpWindow::guideText(QStringLiteral("/d/"));
        for (const QString& caption : captions)
            QVERIFY2(guide.contains(accessKey(caption).toString(QKeySequence::NativeText) + u" "_s +
                                    plainCaption(caption).toHtmlEscaped()),
                     qPrintable(caption));
        QVERIFY(!guide.contains(QLatin1Char('&') + QString(QChar(0x28)))); // no "(&X)" left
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
                                           u"umbenannt: /b/c"_s)
                                << QString(u": /b"_s) << QString(u"Protokolldatei wird gelesen"_s);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << QString(
                                       "Un fichier n'est renommé qu'à l'intérieur de son propre "
                                       u"dossier\u00a0: /b/c"_s)
                                << QString(u"\u00a0: /b"_s)
                                << QString(u"Lecture du fichier journal"_s);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QString(u"A file is only renamed within its own folder: /b/c"_s)
                                 << QString(u": /b"_s) << QString(u"Reading the journal file"_s);
    }
    void engineTextsTranslated() {
        QFETCH(QLocale, locale);
        QFETCH(QString, refused);
        QFETCH(QString, separator);
        QFETCH(QString, work);
        installTranslations(locale);
        ScriptedPlatform platform;
        // A rename from /a to /b changes folders, which the ScriptedPlatform refuses with a
        // translated description.
        const Outcome moved = platform.renameFile(QStringLiteral("/a/c"), QStringLiteral("/b/c"));
        QVERIFY(!moved);
        QCOMPARE(moved.description(), refused);
        const Failure missing = Failure::fromErrno(ENOENT, QStringLiteral("/b"));
        // Only the end of the description is checked: the separator followed by the path.
        QVERIFY2(missing.description.endsWith(separator), qPrintable(missing.description));
        // The progress label's first line must be the translated name of the work.
        QVERIFY(ProgressWindow::labelText(QStringLiteral("Reading the journal file"), 1, 2, u"x"_s)
                    .startsWith(work + u"\n"_s));
    }

    // Each .ts in the sources translates every text it holds.
    void everyTextTranslated_data() {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(CALVEX_SOURCE_DIR "/translations"));
        // Rows come from the source tree's translations folder, so a newly added .ts file is
        // tested without any change here.
        for (const QString& name : dir.entryList({u"calvex_*.ts"_s}, QDir::Files))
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
            // Only start elements matter. Each <source> is remembered so the <translation> after
            // it can name it in a failure.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                ++messages;
            } else if (xml.name() == QLatin1String("translation")) {
                // Linguist marks unfinished, obsolete and vanished messages with a type attribute,
                // so any type attribute fails.
                const QString type = xml.attributes().value(u"type"_s).toString();
                QVERIFY2(type.isEmpty(), qPrintable(type + u": "_s + source));
                // A count's text has a form for each plural form of the
                // language, each one filled in.
                QStringList forms;
                // The loop reads up to the closing </translation>. Plural forms come as
                // <numerusform> children, while a plain message's text comes as non-blank
                // characters.
                while (xml.readNext() != QXmlStreamReader::EndElement ||
                       xml.name() != QLatin1String("translation")) {
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        forms << xml.readElementText();
                    else if (xml.isCharacters() && !xml.isWhitespace())
                        forms << xml.text().toString();
                }
                QVERIFY2(!forms.isEmpty(), qPrintable(u"empty: "_s + source));
                for (const QString& text : forms) {
                    // A form made only of whitespace counts as empty.
                    QVERIFY2(!text.trimmed().isEmpty(), qPrintable(u"empty: "_s + source));
                    // Every placeholder of the source is kept.
                    for (int n = 1; n <= 9; ++n) {
                        const QString mark = QStringLiteral("%%1").arg(n);
                        QVERIFY2(source.contains(mark) == text.contains(mark),
                                 qPrintable(mark + u" in "_s + source));
                    }
                }
            }
        }
        // A file that fails to parse cuts the loop short, so it is reported here and not taken as
        // passing.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // More than 50 sources guards against a file that parsed but holds almost nothing.
        QVERIFY(messages > 50);
    }

    // With no translation loaded the window shows its English texts, exactly.
    void englishUnchanged() {
        // German is loaded first. The test can then show that installing en_GB, which returns
        // false, still removes the German translation.
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
        QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        Fixture fx;
        CalvexMain& w = fx.open();
        QCOMPARE(w.windowTitle(),
                 QString(u"Calvex - Drag and drop files in the worklist - calvex@calvex.dev"_s));
        // shownCaption drops the access-key marking, so only the visible words are compared.
        QCOMPARE(shownCaption(w.DoRename->text()), QString(u"Rename"_s));
        QCOMPARE(shownCaption(w.DoPreview->text()), QString(u"Preview"_s));
        QCOMPARE(shownCaption(w.OptReprocess->text()), QString(u"Recreate"_s));
        QCOMPARE(w.DataOrd[4]->text(), QString(u"Filesize"_s));
        QCOMPARE(shownCaption(w.LabReplace->text()), QString(u"Replace with"_s));
        const QString guide = HelpWindow::guideText(u"/d/"_s);
        QVERIFY(guide.contains(u"Ctrl+Z offers the last run for undoing"_s));
        // The English guide lists the keys in this fixed order and wording, which matches the
        // format that accessKeysPerLanguage checks for every language.
        QVERIFY(guide.contains(u"<p>Alt+R Rename, Alt+P Preview, Alt+E Replace, Alt+C Recreate, "_s
                               "Alt+S Restore, Alt+F Find, Alt+W Replace with, Alt+M Common part, "
                               "Alt+N First number, Alt+D Number of digits, Alt+I Restore file; "
                               "Enter in a text box previews;"));
    }

    // At the design size, in each language and mode, no caption is cut off:
    // a label holds its whole text, and a button's caption fits at a size no
    // smaller than the smallest it is drawn at.
    void nothingCutOff_data() { addLanguageRows(true); }
    void nothingCutOff() {
        QFETCH(QLocale, locale);
        installTranslations(locale);
        Fixture fx;
        CalvexMain& w = fx.open();
        // The window is held at 569 by 450 pixels, the size all languages must fit.
        w.resize(569, 450);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Two files fill the worklist, so its captions and counts are shown the way a user sees
        // them.
        fx.drop({fx.makeFile(u"a.txt"_s), fx.makeFile(u"b.txt"_s)});
        for (QPushButton* mode : {w.OptReplace, w.OptReprocess, w.OptRestore}) {
            mode->click();
            // Pending layout events are processed after each mode switch, so the widgets are
            // measured at their new geometry.
            QCoreApplication::processEvents();
            for (QLabel* label : w.findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
                    continue;
                const QFontMetrics fm = label->fontMetrics();
                const QRect room = label->contentsRect();
                // This check uses the raw text, marking included, so it is stricter than
                // cutOrOverlapping's.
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
                // This is the baseline of text centred vertically in the contents. With contents
                // top 0 and height 20, a font height of 16 and an ascent of 13, the baseline is 0
                // + 2 + 13 = 15. An ink top of -12 gives row 3 and a bottom of 3 gives row 18,
                // both inside a label 20 pixels high.
                const int baseline = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
                const QRect ink = fm.tightBoundingRect(label->text());
                QVERIFY2(
                    baseline + ink.top() >= 0 && baseline + ink.bottom() < label->height(),
                    qPrintable(
                        QStringLiteral("\"%1\" is cut at the top or bottom").arg(label->text())));
            }
            const QStringList faults = cutOrOverlapping(&w);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
            for (auto* button : w.findChildren<CaptionButton*>()) {
                const QFont f = button->captionFont();
                const int need = QFontMetrics(f).horizontalAdvance(shownCaption(button->text()));
                QVERIFY2(need <= button->width() - 4,
                         qPrintable(QStringLiteral("\"%1\" needs %2, has %3")
                                        .arg(button->text())
                                        .arg(need)
                                        .arg(button->width())));
            }
        }
        const QByteArray shots = qgetenv("CALVEX_SCREENSHOTS");
        // The first two letters of the locale name are used, so pt_BR gives "pt" and zh_CN gives
        // "zh".
        const QString language = locale.name().left(2);
        // Screenshots are written only when CALVEX_SCREENSHOTS names a folder, and only for German
        // and French. They show Recreate mode with a preview.
        if (!shots.isEmpty() && (language == u"de"_s || language == u"fr"_s)) {
            w.OptReprocess->click();
            w.TxTo->setText(u"photo "_s);
            w.DoPreview_Click();
            QVERIFY(w.grab().save(QString::fromLocal8Bit(shots) + u"/calvex-window-"_s + language +
                                  u".png"_s));
        }
    }

    // The prompts, the guide, the About box and the progress window, in each
    // language: nothing cut off, nothing overlapping.
    void dialogsWhole_data() { addLanguageRows(true); }
    void dialogsWhole() {
        QFETCH(QLocale, locale);
        installTranslations(locale);
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // A prompt as the desktop asks it: the longest question, all three buttons.
        QMessageBox prompt(
            QMessageBox::NoIcon, QStringLiteral("Calvex"),
            QCoreApplication::translate("calvex::CalvexMain", "Confirm file rename?") + u"\n\n"_s +
                QCoreApplication::translate("calvex::Cancellation",
                                            "Want to cancel the renaming process?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll, &w);
        prompt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        QStringList faults = cutOrOverlapping(&prompt);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
        prompt.close();

        HelpWindow::showGuide(&w, fx.platform.folder);
        // The guide and the About box are found by object name among the window's children, so
        // they must be parented to it.
        auto* guide = w.findChild<QDialog*>(u"Guide"_s);
        QVERIFY(guide && QTest::qWaitForWindowExposed(guide));
        faults = cutOrOverlapping(guide);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
        guide->close();

        HelpWindow::showAbout(&w);
        auto* about = w.findChild<QMessageBox*>(u"About"_s);
        QVERIFY(about && QTest::qWaitForWindowExposed(about));
        faults = cutOrOverlapping(about);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
        about->close();

        ProgressWindow progress(&w);
        progress.setAlwaysShown(true);
        progress.begin(QStringLiteral("Looking for the files"), 100000);
        // With 99999 of 100000, the counts shown have the most digits this run can reach.
        progress.at(99999, QStringLiteral("IMG_0001.jpg"));
        QVERIFY(progress.dialog() && QTest::qWaitForWindowExposed(progress.dialog()));
        faults = cutOrOverlapping(progress.dialog());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
        progress.end();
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
        auto* guide = w.findChild<QDialog*>(u"Guide"_s);
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        const QString text = guide->findChild<QTextBrowser*>(u"GuideText"_s)->toPlainText();
        // The guide names the folder where the journals live, taken from the fixture's platform.
        QVERIFY(text.contains(fx.platform.folder));
        // German native key text writes Ctrl as "Strg".
        QVERIFY(text.contains(u"Strg+Z"_s));
        QCOMPARE(guide->windowTitle(), QString(u"Calvex - Hilfe"_s));
        guide->close();

        QStringList menu;
        for (QAction* a : w.ListIn->actions())
            menu << a->text();
        QVERIFY(menu.contains(u"Hilfe"_s));
        QVERIFY(menu.contains(QString(u"Über Calvex"_s)));
        // The About action is found by object name, not by its translated text.
        for (QAction* a : w.ListIn->actions())
            if (a->objectName() == u"About"_s)
                a->trigger();
        auto* about = w.findChild<QMessageBox*>(u"About"_s);
        QVERIFY(about);
        // The About text is checked for the build's version string and for the licence name.
        QVERIFY(about->text().contains(QStringLiteral(CALVEX_VERSION)));
        QVERIFY(about->text().contains(u"GNU General Public License"_s));
        about->close();
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
