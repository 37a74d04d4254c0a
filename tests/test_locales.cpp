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
using namespace Qt::StringLiterals;

// The same steps give the same names, journals and journal list whatever the
// user's locale: numbers are read and written with "." and ASCII digits. Letter
// case alone follows the locale: Replace ignores it as the user's language
// upper-cases (in Turkish and Azerbaijani "i" pairs with "İ", and "ı" with "I").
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
        for (const char* name :
             {"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8", "az_AZ.UTF-8"})
            QTest::newRow(name) << QByteArray(name);
    }

    void sameResult() {
        QFETCH(QByteArray, locale);
        if (!enter(locale))
            QSKIP(("the locale " + locale + " is not generated on this machine (locale-gen)")
                      .constData());

        QCOMPARE(leadingNumber(QStringLiteral("1.5")), 1.5);
        QCOMPARE(leadingNumber(QStringLiteral(" -2.25e1x")), -22.5);
        QCOMPARE(leadingNumber(QStringLiteral("1,5")), 1.0);

        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString f = fx.filesFolder();

        // Recreate: numbers from 1.7 round to 2, 3, 4, and 2.6 digits to 3.
        fx.drop({fx.makeFile(u"b.txt"_s), fx.makeFile(u"a.txt"_s), fx.makeFile(u"c.txt"_s)});
        QTest::mouseClick(w.OptReprocess, Qt::LeftButton);
        w.TxTo->setText(u"n"_s);
        w.TxOffset->setText(u"1.7"_s);
        w.TxZeros->setText(u"2.6"_s);
        QTest::mouseClick(w.DoPreview, Qt::LeftButton);
        QCOMPARE(w.worklist().newNames(),
                 QStringList({u"n002.txt"_s, u"n003.txt"_s, u"n004.txt"_s}));

        // A run that finds no "i" in any casing: the same in every locale.
        fx.drop({fx.makeFile(u"IMAGE.jpg"_s), fx.makeFile(u"image.png"_s),
                 fx.makeFile(u"\u0130ris.gif"_s), fx.makeFile(u"\u0131rmak.gif"_s)});
        QTest::mouseClick(w.OptReplace, Qt::LeftButton);
        // A run: its journal's name and its numbers are those of any locale.
        w.TxFrom->setText(u"mage"_s);
        w.TxTo->setText(u"hoto"_s);
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(filesIn(f),
                 QStringList({u"Ihoto.jpg"_s, u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"ihoto.png"_s,
                              u"\u0130ris.gif"_s, u"\u0131rmak.gif"_s}));
        QCOMPARE(journalsIn(fx), QStringList({u"Log 2026.01.02 - 03.04.05.txt"_s}));
        const QStringList lines = crlfLines(fx.platform.folder + journalsIn(fx).first());
        QCOMPARE(lines.value(0), QString(u"3"_s));
        QCOMPARE(lines.size(), 5);
        const QRegularExpression itemLine(
            QStringLiteral("^\"[^\"]*\",\"[^\"]*\",\"[^\"]*\"(,[0-9]+)?$"));
        for (const QString& line : lines.mid(1))
            QVERIFY2(itemLine.match(line).hasMatch(), qPrintable(line));

        // The journal list offers it, and choosing it undoes the run.
        w.UpdateStoredLists();
        chooseJournal(w, u"Log 2026.01.02 - 03.04.05.txt"_s);
        QCOMPARE(w.worklist().names(), QStringList({u"Ihoto.jpg"_s, u"ihoto.png"_s,
                                                    u"\u0130ris.gif"_s, u"\u0131rmak.gif"_s}));
        QCOMPARE(w.worklist().newNames(), QStringList({u"IMAGE.jpg"_s, u"image.png"_s,
                                                       u"\u0130ris.gif"_s, u"\u0131rmak.gif"_s}));
        fx.platform.queueAnswers({Answer::Yes});
        w.DoRename_Click();
        QCOMPARE(filesIn(f),
                 QStringList({u"IMAGE.jpg"_s, u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"image.png"_s,
                              u"\u0130ris.gif"_s, u"\u0131rmak.gif"_s}));
    }

    // Replace ignores letter case as the user's locale upper-cases, one
    // character for one: the same files and find texts under each locale.
    void caseFollowsLocale_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QStringList>("proposed");
        const QStringList plain = {u"D\u0130KKAT _i.txt"_s, u"_spanak.txt"_s, u"_mage.png"_s,
                                   u"_rmak.gif"_s, u"Stra\u00dfe.txt"_s};
        const QStringList dotted = {u"D_KKAT \u0131i.txt"_s, u"Ispanak.txt"_s, u"_mage.png"_s,
                                    u"\u0131rmak.g_f"_s, u"Stra\u00dfe.txt"_s};
        const QStringList dotless = {u"D\u0130KKAT _i.txt"_s, u"_spanak.txt"_s, u"image.png"_s,
                                     u"_rmak.gif"_s, u"Stra\u00dfe.txt"_s};
        // u"\u00df"_s has no one-character upper case and matches only itself.
        const QStringList sharpS = {u"D\u0130KKAT \u0131i.txt"_s, u"Ispanak.txt"_s, u"image.png"_s,
                                    u"\u0131rmak.gif"_s, u"Stra_e.txt"_s};
        QTest::newRow("C i") << QByteArray("C.UTF-8") << "i" << plain;
        QTest::newRow("C I") << QByteArray("C.UTF-8") << "I" << plain;
        QTest::newRow("C \u00df") << QByteArray("C.UTF-8") << "\u00df" << sharpS;
        QTest::newRow("de_DE i") << QByteArray("de_DE.UTF-8") << "i" << plain;
        QTest::newRow("de_DE \u00df") << QByteArray("de_DE.UTF-8") << "\u00df" << sharpS;
        QTest::newRow("tr_TR i") << QByteArray("tr_TR.UTF-8") << "i" << dotted;
        QTest::newRow("tr_TR I") << QByteArray("tr_TR.UTF-8") << "I" << dotless;
        QTest::newRow("tr_TR \u00df") << QByteArray("tr_TR.UTF-8") << "\u00df" << sharpS;
        QTest::newRow("az_AZ i") << QByteArray("az_AZ.UTF-8") << "i" << dotted;
        QTest::newRow("az_AZ \u0131") << QByteArray("az_AZ.UTF-8") << "\u0131" << dotless;
    }

    void caseFollowsLocale() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, find);
        QFETCH(QStringList, proposed);
        if (!enter(locale))
            QSKIP(qPrintable(u"the locale "_s + QString::fromLatin1(locale) +
                             u" is not generated on this machine (locale-gen)"_s));
        Fixture fx;
        CalvexMain& w = fx.open();
        fx.drop({fx.makeFile(u"D\u0130KKAT \u0131i.txt"_s), fx.makeFile(u"Ispanak.txt"_s),
                 fx.makeFile(u"image.png"_s), fx.makeFile(u"\u0131rmak.gif"_s),
                 fx.makeFile(u"Stra\u00dfe.txt"_s)});
        w.TxFrom->setText(find);
        w.TxTo->setText(u"_"_s);
        w.DoPreview_Click();
        QCOMPARE(w.worklist().newNames(), proposed);
    }
};

QTEST_MAIN(LocalesTest)
#include "test_locales.moc"
