#include "journal/JournalReader.h"
#include "platform/NumberText.h"
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <clocale>

using namespace calvex;
using namespace calvex::test;

// The same steps give the same names, journals and journal list whatever the
// user's locale: numbers are read and written with "." and ASCII digits, and
// letter case is matched as in English (in Turkish, "i" and "I" are not a pair).
class LocalesTest : public QObject {
    Q_OBJECT

    // Switches the process to a locale as a session started under it would be
    // (the C library's locale and Qt's default), or skips the row.
    bool enter(const QByteArray& name) {
        if (!std::setlocale(LC_ALL, name.constData()))
            return false;
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        return true;
    }

private slots:
    void cleanup() {
        std::setlocale(LC_ALL, "C.UTF-8");
        QLocale::setDefault(QLocale::c());
    }

    void sameResult_data() {
        QTest::addColumn<QByteArray>("locale");
        for (const char* name : {"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8"})
            QTest::newRow(name) << QByteArray(name);
    }

    void sameResult() {
        QFETCH(QByteArray, locale);
        if (!enter(locale))
            QSKIP(qPrintable("the locale " + locale +
                             " is not generated on this machine (locale-gen)"));

        QCOMPARE(leadingNumber(QStringLiteral("1.5")), 1.5);
        QCOMPARE(leadingNumber(QStringLiteral(" -2.25e1x")), -22.5);
        QCOMPARE(leadingNumber(QStringLiteral("1,5")), 1.0);

        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString f = fx.filesFolder();

        // Recreate: numbers from 1.7 round to 2, 3, 4, and 2.6 digits to 3.
        fx.drop({fx.makeFile("b.txt"), fx.makeFile("a.txt"), fx.makeFile("c.txt")});
        QTest::mouseClick(w.OptReprocess, Qt::LeftButton);
        w.TxTo->setText("n");
        w.TxOffset->setText("1.7");
        w.TxZeros->setText("2.6");
        QTest::mouseClick(w.DoPreview, Qt::LeftButton);
        QCOMPARE(w.NewNames, QStringList({"n002.txt", "n003.txt", "n004.txt"}));

        // Replace ignores letter case as it does in English.
        const QStringList dotted = {fx.makeFile("IMAGE.jpg"), fx.makeFile("image.png"),
                                    fx.makeFile("\u0130ris.gif"), fx.makeFile("\u0131rmak.gif")};
        fx.drop(dotted);
        QTest::mouseClick(w.OptReplace, Qt::LeftButton);
        w.TxFrom->setText("i");
        w.TxTo->setText("_");
        QTest::mouseClick(w.DoPreview, Qt::LeftButton);
        QCOMPARE(w.NewNames, QStringList({"_MAGE.jpg", "_mage.png", "\u0130r_s.gif", "_rmak.gif"}));

        // A run: its journal's name and its numbers are those of any locale.
        w.TxFrom->setText("image");
        w.TxTo->setText("photo");
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(filesIn(f), QStringList({"a.txt", "b.txt", "c.txt", "photo.jpg", "photo.png",
                                          "\u0130ris.gif", "\u0131rmak.gif"}));
        QCOMPARE(journalsIn(fx), QStringList({"Log 2026.01.02 - 03.04.05.txt"}));
        const QStringList lines = crlfLines(fx.platform.folder + journalsIn(fx).first());
        QCOMPARE(lines.value(0), QString("3"));
        QCOMPARE(lines.size(), 5);
        const QRegularExpression itemLine(
            QStringLiteral("^\"[^\"]*\",\"[^\"]*\",\"[^\"]*\"(,[0-9]+)?$"));
        for (const QString& line : lines.mid(1))
            QVERIFY2(itemLine.match(line).hasMatch(), qPrintable(line));

        // The journal list offers it, and choosing it undoes the run.
        w.UpdateStoredLists();
        chooseJournal(w, "Log 2026.01.02 - 03.04.05.txt");
        QCOMPARE(w.Names,
                 QStringList({"photo.jpg", "photo.png", "\u0130ris.gif", "\u0131rmak.gif"}));
        QCOMPARE(w.NewNames,
                 QStringList({"IMAGE.jpg", "image.png", "\u0130ris.gif", "\u0131rmak.gif"}));
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(filesIn(f), QStringList({"IMAGE.jpg", "a.txt", "b.txt", "c.txt", "image.png",
                                          "\u0130ris.gif", "\u0131rmak.gif"}));
    }
};

QTEST_MAIN(LocalesTest)
#include "test_locales.moc"
