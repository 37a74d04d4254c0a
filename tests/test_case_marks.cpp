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
        const QString image = m_work.path() + "/exfat.img";
        m_mount = m_work.path() + "/mnt";
        QVERIFY(QDir().mkpath(m_mount));
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(16 << 20));
        file.close();
        if (const Command mkfs = command("mkfs.exfat", {image}); !mkfs.ok) {
            m_skip = "exFAT: cannot make the file system: " + mkfs.output;
            return;
        }
        // As root, exfat-fuse wants a block device.
        const Command loop = command("losetup", {"-f", "--show", image});
        if (!loop.ok) {
            m_skip = "exFAT: no loop device: " + loop.output;
            return;
        }
        m_loop = loop.output;
        if (const Command mount = command("mount.exfat-fuse", {m_loop, m_mount}); !mount.ok) {
            m_skip = "exFAT: mount refused: " + mount.output;
            return;
        }
        m_mounted = true;
    }
    void cleanupTestCase() {
        if (m_mounted && !command("umount", {m_mount}).ok)
            command("fusermount", {"-u", m_mount});
        if (!m_loop.isEmpty())
            command("losetup", {"-d", m_loop});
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
            paths << make("a" + number + ".txt");
            proposed << "b" + number + ".txt";
        }
        make("B000.TXT"); // outside the run
        // A change of case alone; two spellings of one new name.
        paths << make("c.txt") << make("x1.txt") << make("x2.txt");
        proposed << "C.txt"
                 << "dup.txt"
                 << "DUP.TXT";
        QStringList failing;
        if (exfat) {
            failing << "b000.txt"
                    << "DUP.TXT";
        } else {
            // A change of case alone beside a file of that spelling.
            paths << make("e.txt");
            make("E.txt");
            proposed << "E.txt";
            failing << "E.txt";
        }

        fx.drop(paths);
        w.OptRestore->setChecked(true); // the preview keeps the names proposed here
        w.NewNames = proposed;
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
            if (status.startsWith("[Error ] "))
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
