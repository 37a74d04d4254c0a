/*
 * These data-driven tests pin down the text helpers that build and split file names. They cover
 * zero padding of numbers, replacing characters that cannot appear in names, splitting a name at
 * its extension dot and a path at its last slash, reading a leading number, and rounding with ties
 * to even. Each *_data slot adds rows that the slot of the same name fetches with QFETCH and
 * compares, so a new case needs only a newRow line.
 */
#include "platform/NumberText.h"
#include "platform/Outcome.h"
#include "preview/NameUtils.h"
#include "rename/Worklist.h"

#include <QTest>

using namespace calvex;
using namespace Qt::StringLiterals;

class NameUtilsTest : public QObject {
    Q_OBJECT
private slots:
    void padNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // The width is a minimum and digits are never cut, so 1234 at width 3 stays 1234. A width
        // of zero or below adds nothing.
        QTest::newRow("fits") << 7 << 3 << "007";
        QTest::newRow("exact width") << 123 << 3 << "123";
        QTest::newRow("longer than width, never cut") << 1234 << 3 << "1234";
        QTest::newRow("zero") << 0 << 5 << "00000";
        QTest::newRow("width 0") << 12 << 0 << "12";
        QTest::newRow("negative width") << 12 << -3 << "12";
        // Zeros fill the width minus the digit count and go before the sign. -5 has one digit, so
        // width 3 gives two zeros: 00-5. INT_MIN has ten digits, so width 12 also gives two.
        QTest::newRow("negative number: fill before the sign") << -5 << 3 << "00-5";
        QTest::newRow("negative, digits exceed width") << -1234 << 3 << "-1234";
        QTest::newRow("most negative") << INT_MIN << 12 << "00-2147483648";
        // kMaxPadWidth itself is accepted: kMaxPadWidth - 1 zeros, then the digit.
        QTest::newRow("largest width allowed")
            << 1 << kMaxPadWidth << QString(kMaxPadWidth - 1, u'0') + u"1"_s;
    }
    void padNumber() {
        QFETCH(int, number);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(calvex::padNumber(number, '0', width), expected);
    }
    // A width above kMaxPadWidth is thrown as FailureError, with a nonzero number and the refused
    // width in its description. Reaching QFAIL means nothing was thrown.
    void padNumberRefusesHugeWidth() {
        try {
            calvex::padNumber(1, '0', 2000000000);
            QFAIL("a width beyond the limit must fail");
        } catch (const FailureError& e) {
            QVERIFY(e.failure().number != 0);
            QVERIFY(e.failure().description.contains(u"2000000000"_s));
        }
    }

    void cleanName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("separators") << "a/b:c" << "a_b_c";
        // Each of these nine characters becomes one underscore, so the length is kept.
        QTest::newRow("all nine") << "\\/|:?*<>\"" << "_________";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("allowed punctuation") << "My [file] #1 !-_" << "My [file] #1 !-_";
        QTest::newRow("non-ASCII kept") << "Ärger ß 🎉" << "Ärger ß 🎉";
    }
    void cleanName() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(calvex::cleanName(text), expected);
    }

    void splitExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("extension");
        // The split is at the last dot, and the dot goes with the extension. A leading dot makes
        // the whole name an extension, and no dot leaves the extension empty.
        QTest::newRow("last dot") << "photo.2005.jpg" << "photo.2005" << ".jpg";
        QTest::newRow("trailing dot") << "archive." << "archive" << ".";
        QTest::newRow("dot file") << ".profile" << "" << ".profile";
        QTest::newRow("no dot") << "README" << "README" << "";
        // An empty name writes neither output, so the keep- values set in the slot survive.
        QTest::newRow("empty leaves outputs") << "" << "keep-base" << "keep-ext";
    }
    void splitExtension() {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, extension);
        QString b = u"keep-base"_s, e = u"keep-ext"_s;
        calvex::splitExtension(name, b, e);
        QCOMPARE(b, base);
        QCOMPARE(e, extension);
        // For any nonempty name, the two parts joined give the name back exactly.
        if (!name.isEmpty())
            QCOMPARE(b + e, name);
    }

    void splitPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // The folder keeps its trailing slash. Only '/' separates, so a backslash path is all
        // name.
        QTest::newRow("file") << "/docs/a.txt" << "/docs/" << "a.txt";
        QTest::newRow("bare name") << "a.txt" << "" << "a.txt";
        QTest::newRow("folder path") << "/docs/" << "/docs/" << "";
        QTest::newRow("root") << "/" << "/" << "";
        QTest::newRow("backslash is an ordinary character") << "C:\\Docs\\a.txt" << ""
                                                            << "C:\\Docs\\a.txt";
        QTest::newRow("empty leaves outputs") << "" << "keep-folder" << "keep-name";
    }
    void splitPath() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QString f = u"keep-folder"_s, n = u"keep-name"_s;
        calvex::Worklist::splitPath(path, f, n);
        QCOMPARE(f, folder);
        QCOMPARE(n, name);
    }

    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Blanks, a sign and an exponent are taken. An exponent letter without digits is left
        // unread. Hex, inf and text with no number all give 0.
        QTest::newRow("integer") << "12" << 12.0;
        QTest::newRow("fraction") << "0.5" << 0.5;
        QTest::newRow("trailing text") << "3x" << 3.0;
        QTest::newRow("leading blanks and sign") << "  -2" << -2.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("lonely exponent letter") << "2e" << 2.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no hex") << "0x10" << 0.0;
        QTest::newRow("no inf") << "inf" << 0.0;
        QTest::newRow("dot alone") << "." << 0.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(calvex::leadingNumber(text), value);
    }

    // Ties go to the even neighbour: 0.5 gives 0, 2.5 gives 2, 3.5 gives 4. A result outside the
    // type is an empty optional, while the type's minimum still fits.
    void roundHalfEven() {
        QCOMPARE(roundToInt32(0.5).value(), 0);
        QCOMPARE(roundToInt32(1.5).value(), 2);
        QCOMPARE(roundToInt32(2.5).value(), 2);
        QCOMPARE(roundToInt32(-2.5).value(), -2);
        QCOMPARE(roundToInt32(3.5).value(), 4);
        QVERIFY(!roundToInt32(3e9).has_value());
        QVERIFY(!roundToInt16(40000).has_value());
        QCOMPARE(roundToInt16(-32768).value(), qint16(-32768));
    }
};

QTEST_APPLESS_MAIN(NameUtilsTest)
#include "test_nameutils.moc"
