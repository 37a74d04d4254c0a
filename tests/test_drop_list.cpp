#include "app/LocalPaths.h"

#include <QMimeData>
#include <QTest>

using namespace calvex;

namespace {

// The paths of a drop as Qt's own reading of its URLs gives them.
QList<QByteArray> pathsThroughUrls(const QMimeData& data) {
    QList<QByteArray> paths;
    QByteArray path;
    for (const QUrl& url : data.urls())
        if (localFileUrl(url, path))
            paths.append(path);
    return paths;
}

} // namespace

class DropListTest : public QObject {
    Q_OBJECT
private slots:
    // A list of URLs read line by line gives the paths that Qt's reading of
    // the whole list gives, whatever form the list takes.
    void listReadAsQtReadsIt_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QList<QByteArray>>("paths");
        QTest::newRow("CR LF after each") << QByteArray("file:///a/b.txt\r\nfile:///a/c.txt\r\n")
                                          << QList<QByteArray>{"/a/b.txt", "/a/c.txt"};
        QTest::newRow("LF only, no line break at the end")
            << QByteArray("file:///a/b.txt\nfile:///a/c.txt")
            << QList<QByteArray>{"/a/b.txt", "/a/c.txt"};
        QTest::newRow("comments, blank lines and other schemes")
            << QByteArray("# dropped\r\n\r\nhttps://example.org/x\r\nfile:///a/b.txt\r\n")
            << QList<QByteArray>{"/a/b.txt"};
        QTest::newRow("encoded bytes, spaces, a hash and percent")
            << QByteArray("file:///a/with%20space%23%25.txt\r\nfile:///a/bad%FF.txt\r\n"
                          "file:///a/%C3%84rger.txt\r\n")
            << QList<QByteArray>{"/a/with space#%.txt", "/a/bad\xff.txt", "/a/\xc3\x84rger.txt"};
        // Another host's file is not the file of that path here.
        QTest::newRow("host and spaces around")
            << QByteArray("  file://localhost/a/b.txt  \r\nfile://server/share/c.txt\r\n")
            << QList<QByteArray>{"/a/b.txt"};
        QTest::newRow("nothing") << QByteArray() << QList<QByteArray>{};
    }
    void listReadAsQtReadsIt() {
        QFETCH(QByteArray, list);
        QFETCH(QList<QByteArray>, paths);
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), list);
        QCOMPARE(droppedLocalPaths(&data).toList(), pathsThroughUrls(data));
        QCOMPARE(droppedLocalPaths(&data).toList(), paths);

        // The same URLs given as objects, as a drag within the program gives them.
        QMimeData objects;
        objects.setUrls(data.urls());
        QCOMPARE(droppedLocalPaths(&objects).toList(), paths);
    }
};

QTEST_GUILESS_MAIN(DropListTest)
#include "test_drop_list.moc"
