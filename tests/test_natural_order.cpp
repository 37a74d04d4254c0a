/*
 * These tests check naturalLess on single pairs, and check the batch sorts naturalSortOrder and
 * codeUnitOrder against std::stable_sort over index vectors. Each pair row gives the expected
 * result in both directions, so it also shows whether the two texts count as equal. The batch rows
 * build texts from a few parts with a fixed random seed. Every run therefore sees the same lines,
 * with many duplicates.
 */
#include "app/NaturalOrder.h"
#include "platform/fast/KeyOrder.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace calvex;
using namespace Qt::StringLiterals;

class NaturalOrderTest : public QObject {
    Q_OBJECT
private slots:
    // a before b, or neither before the other when before is false both ways.
    void naturalLessOrdersPairs_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
        // Digit runs compare by numeric value, so 2 comes before 10, even for runs too long for
        // any integer type. Letters compare without case, and the exact text breaks ties: A before
        // a, f01 before f1.
        QTest::newRow("digit runs by value") << "file2"
                                             << "file10" << true << false;
        QTest::newRow("letters without case") << "a"
                                              << "B" << true << false;
        QTest::newRow("same letters: exact text") << "A"
                                                  << "a" << true << false;
        QTest::newRow("leading zeros: exact text") << "f01"
                                                   << "f1" << true << false;
        QTest::newRow("runs longer than any integer") << "x99999999999999999999"
                                                      << "x100000000000000000000" << true << false;
        // A digit compares with punctuation as a character: '/' sorts before '5', and '_' after
        // it.
        QTest::newRow("digit against a lower sign") << "a/"
                                                    << "a5" << true << false;
        QTest::newRow("digit against a higher sign") << "a5"
                                                     << "a_" << true << false;
        QTest::newRow("shorter first") << ""
                                       << "a" << true << false;
        QTest::newRow("beyond ASCII without case") << "öb"
                                                   << "Öc" << true << false;
        QTest::newRow("beyond the basic plane") << "\U0001F600"
                                                << "\uFFFF" << true << false;
        // Equal texts give false both ways, as a strict ordering needs.
        QTest::newRow("the same text") << "x1"
                                       << "x1" << false << false;
    }
    void naturalLessOrdersPairs() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, aFirst);
        QFETCH(bool, bFirst);
        QCOMPARE(naturalLess(a, b), aFirst);
        QCOMPARE(naturalLess(b, a), bFirst);
    }

    // The batch sorts must give the order of a stable sort, by naturalLess and
    // by code units, for small batches (left to a comparison sort) and large
    // ones (split by their leading units), with equal lines in their order of
    // position.
    void batchSortsAreStableSorts_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("lines");
        // With zero lines, the parts are never used and both results must be empty.
        QTest::newRow("none") << QStringList{u"a"_s} << 0;
        QTest::newRow("one") << QStringList{u"a"_s} << 1;
        QTest::newRow("few, many equal") << QStringList{u"a"_s, u"A"_s, u"1"_s, u"01"_s} << 20;
        QTest::newRow("many, many equal")
            << QStringList{u"a"_s, u"A"_s, u"1"_s, u"01"_s, u""_s} << 2000;
        QTest::newRow("many, long shared prefix")
            << QStringList{u"/home/someone/IMG_2024"_s, u"0"_s, u"7"_s, u"10"_s, u"x"_s, u"X"_s}
            << 2000;
        QTest::newRow("many, beyond ASCII")
            << QStringList{u"é"_s, u"É"_s, u"ß"_s, u"ss"_s, u"\U0001F600"_s, u"\uFFFF"_s, u"9"_s}
            << 2000;
    }
    void batchSortsAreStableSorts() {
        QFETCH(QStringList, parts);
        QFETCH(int, lines);
        std::mt19937 random(5);
        QStringList texts;
        for (int i = 0; i < lines; ++i) {
            // Only a first part that starts with '/' is put in front of every line, which gives
            // the long-shared-prefix row. Otherwise each line is three random parts.
            QString text = parts.first().startsWith(u'/') ? parts.first() : QString();
            for (int k = 0; k < 3; ++k)
                text += parts.at(int(random() % parts.size()));
            texts.append(text);
        }
        // expected holds positions 0 to n-1, stable-sorted so that equal lines keep their order.
        // Both batch sorts return position lists of the same kind.
        std::vector<qint32> expected(size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](qint32 a, qint32 b) { return naturalLess(texts[a], texts[b]); });
        QCOMPARE(naturalSortOrder(texts), expected);

        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](qint32 a, qint32 b) { return texts[a] < texts[b]; });
        // QString's operator< orders by UTF-16 code units, which is the order codeUnitOrder must
        // match.
        QCOMPARE(codeUnitOrder(texts, texts.size()), expected);
    }
};

QTEST_MAIN(NaturalOrderTest)
#include "test_natural_order.moc"
