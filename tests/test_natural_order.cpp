#include "app/NaturalOrder.h"
#include "platform/fast/KeyOrder.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace calvex;

class NaturalOrderTest : public QObject {
    Q_OBJECT
private slots:
    // a before b, or neither before the other when before is false both ways.
    void naturalLessOrdersPairs_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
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
        QTest::newRow("none") << QStringList{"a"} << 0;
        QTest::newRow("one") << QStringList{"a"} << 1;
        QTest::newRow("few, many equal") << QStringList{"a", "A", "1", "01"} << 20;
        QTest::newRow("many, many equal") << QStringList{"a", "A", "1", "01", ""} << 2000;
        QTest::newRow("many, long shared prefix")
            << QStringList{"/home/someone/IMG_2024", "0", "7", "10", "x", "X"} << 2000;
        QTest::newRow("many, beyond ASCII")
            << QStringList{"é", "É", "ß", "ss", "\U0001F600", "\uFFFF", "9"} << 2000;
    }
    void batchSortsAreStableSorts() {
        QFETCH(QStringList, parts);
        QFETCH(int, lines);
        std::mt19937 random(5);
        QStringList texts;
        for (int i = 0; i < lines; ++i) {
            QString text = parts.first().startsWith('/') ? parts.first() : QString();
            for (int k = 0; k < 3; ++k)
                text += parts.at(int(random() % parts.size()));
            texts.append(text);
        }
        std::vector<qint32> expected(size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](qint32 a, qint32 b) { return naturalLess(texts[a], texts[b]); });
        QCOMPARE(naturalSortOrder(texts), expected);

        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](qint32 a, qint32 b) { return texts[a] < texts[b]; });
        QCOMPARE(codeUnitOrder(texts, texts.size()), expected);
    }
};

QTEST_MAIN(NaturalOrderTest)
#include "test_natural_order.moc"
