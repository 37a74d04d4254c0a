#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {} // namespace

// The preview marks red the names that Rename will fail on. Where letter case
// is ignored (exFAT, here through FUSE) a name meets every spelling of itself;
// where it counts (the temporary folder) it does not, and a change of case
// alone meets a file of that spelling. Whether the folder has few names to
// check (each looked up) or many (the folder is listed), the marked lines are
// exactly the items that the run which follows reports as failed.
class CaseMarksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (::geteuid() != 0) {
            m_skip = QStringLiteral("exFAT: mounting needs root");
            return;
        }
        const QString image = m_work.path() + u"/exfat.img"_s;
        m_mount = m_work.path() + u"/mnt"_s;
        QVERIFY(QDir().mkpath(m_mount));
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(16 << 20));
        file.close();
        if (const Command mkfs = command(u"mkfs.exfat"_s, {image}); !mkfs.ok) {
            m_skip = u"exFAT: cannot make the file system: "_s + mkfs.output;
            return;
        }
        // As root, exfat-fuse wants a block device.
        const Command loop = command(u"losetup"_s, {u"-f"_s, u"--show"_s, image});
        if (!loop.ok) {
            m_skip = u"exFAT: no loop device: "_s + loop.output;
            return;
        }
        m_loop = loop.output;
        if (const Command mount = command(u"mount.exfat-fuse"_s, {m_loop, m_mount}); !mount.ok) {
            m_skip = u"exFAT: mount refused: "_s + mount.output;
            return;
        }
        m_mounted = true;
    }
    void cleanupTestCase() {
        if (m_mounted && !command(u"umount"_s, {m_mount}).ok)
            command(u"fusermount"_s, {u"-u"_s, m_mount});
        if (!m_loop.isEmpty())
            command(u"losetup"_s, {u"-d"_s, m_loop});
    }

    void marksAreTheFailuresOfTheRun_data() {
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<int>("count"); // items renamed a000.txt -> b000.txt, ...
        QTest::newRow("case counts, few names") << false << 10;
        QTest::newRow("case counts, folder listed") << false << 300;
        QTest::newRow("exFAT, few names") << true << 10;
        QTest::newRow("exFAT, folder listed") << true << 300;
    }
    void marksAreTheFailuresOfTheRun() {
        QFETCH(bool, exfat);
        QFETCH(int, count);
        if (exfat && !m_mounted)
            QSKIP(qPrintable(m_skip));
        Fixture fx;
        CalvexMain& w = fx.open();
        const QString folder =
            (exfat ? m_mount : fx.filesDir.path()) + QStringLiteral("/%1/").arg(count);
        QVERIFY(QDir().mkpath(folder));
        auto make = [&](const QString& name) {
            QFile f(folder + name);
            if (!f.open(QIODevice::WriteOnly) || f.write(name.toUtf8()) < 0)
                qFatal("cannot create %s", qPrintable(folder + name));
            return folder + name;
        };

        QStringList paths, proposed;
        for (int k = 0; k < count; ++k) {
            const QString number = QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
            paths << make(u"a"_s + number + u".txt"_s);
            proposed << u"b"_s + number + u".txt"_s;
        }
        make(u"B000.TXT"_s); // outside the run
        // A change of case alone; two spellings of one new name.
        paths << make(u"c.txt"_s) << make(u"x1.txt"_s) << make(u"x2.txt"_s);
        proposed << u"C.txt"_s << u"dup.txt"_s << u"DUP.TXT"_s;
        QStringList failing;
        if (exfat) {
            failing << u"b000.txt"_s << u"DUP.TXT"_s;
        } else {
            // A change of case alone beside a file of that spelling.
            paths << make(u"e.txt"_s);
            make(u"E.txt"_s);
            proposed << u"E.txt"_s;
            failing << u"E.txt"_s;
        }

        fx.drop(paths);
        w.OptRestore->setChecked(true); // the preview keeps the names proposed here
        proposeNames(w, proposed);
        w.DoPreview_Click();
        QStringList marked;
        for (int row = 0; row < w.ListOut->count(); ++row) {
            const QModelIndex index = w.ListOut->lineModel()->index(row);
            if (index.data(Qt::ToolTipRole).toString().isEmpty())
                continue;
            const QString line = w.ListOut->lines().at(row);
            marked << proposed.at(line.mid(1, 5).toInt());
        }
        marked.sort();
        failing.sort();
        QCOMPARE(marked, failing);

        fx.platform.queueAnswers({Answer::Yes});
        fx.platform.defaultAnswer = Answer::No; // go on after each failure
        w.DoRename_Click();
        QStringList failed;
        for (const QString& status : w.ListIn->lines())
            if (status.startsWith(u"[Error ] "_s))
                failed << status.mid(9);
        failed.sort();
        QCOMPARE(failed, failing);
    }

private:
    QTemporaryDir m_work;
    QString m_mount, m_loop, m_skip;
    bool m_mounted = false;
};

QTEST_MAIN(CaseMarksTest)
#include "test_case_marks.moc"
