#include "journal/RenameRun.h"
#include "preview/PreviewEngine.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace calvex;
using namespace Qt::StringLiterals;

namespace {

// What a run left behind: the files, the status lines and the journal.
struct RunResult {
    bool completed = false;
    QStringList files;
    QStringList status;
    QString journal;
    QList<ScriptedPlatform::Prompt> prompts;
};

enum class Stop { AtFailureWithYes, ByRequest };

// Renames `before` to `proposed` in a fresh folder. The run is stopped at the
// rename call numbered `at`: that call fails and the user answers Yes, or a
// cancel is requested while the call before it is made.
RunResult renameAndStop(const QStringList& before, const QStringList& proposed, int at, Stop how) {
    QTemporaryDir data, files;
    ScriptedPlatform platform;
    platform.folder = data.path() + u'/';
    const QString folder = files.path() + u'/';
    QStringList fullPaths, folders;
    for (const QString& name : before) {
        QFile f(folder + name);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(f.fileName()));
        fullPaths << folder + name;
        folders << folder;
    }
    RenameRun run(platform, platform, RenameInput{Worklist(fullPaths, folders, before, proposed)});
    int calls = 0;
    if (how == Stop::AtFailureWithYes) {
        platform.failOn(ScriptedPlatform::Op::RenameFile, Failure::fromErrno(EIO), 1, at);
        platform.queueAnswers({Answer::Yes});
    } else {
        platform.beforeCall(ScriptedPlatform::Op::RenameFile, [&](const QString&) {
            if (calls++ == at - 1)
                run.cancellation().request();
        });
    }
    qint32 itemIndex = 0;
    RunResult result;
    result.completed = run.start(platform.folder, platform.now()) && run.renameItems(itemIndex);
    run.finish();
    result.files = QDir(folder).entryList(QDir::Files, QDir::Name);
    result.status = run.statusLines();
    QFile journal(run.journalPath());
    // The two runs differ only in their folder and their files' numbers.
    if (journal.open(QIODevice::ReadOnly))
        result.journal =
            QString::fromUtf8(journal.readAll())
                .replace(folder, QStringLiteral("<folder>/"))
                .replace(QRegularExpression(QStringLiteral(",\\d+\r\n")), QStringLiteral(",#\r\n"));
    result.prompts = platform.prompts;
    return result;
}

} // namespace

// A cancel requested while a preview or a Rename run goes on (by a Cancel
// button, say) stops it before its next item, with the effect that a Yes at a
// failure of that item's first step has.
class CancelRequestTest : public QObject {
    Q_OBJECT
private slots:
    void renameRunStopsAsAtAYes_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<int>("at");
        QTest::newRow("before the second of five")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}
            << QStringList{u"a2"_s, u"b2"_s, u"c2"_s, u"d2"_s, u"e2"_s} << 1;
        QTest::newRow("before the last")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"a2"_s, u"b2"_s, u"c2"_s} << 2;
        // A swap takes three renames: stopped inside it, the run undoes it.
        QTest::newRow("inside a swap")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"b"_s, u"a"_s, u"c2"_s} << 2;
    }
    void renameRunStopsAsAtAYes() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, proposed);
        QFETCH(int, at);
        const RunResult byYes = renameAndStop(before, proposed, at, Stop::AtFailureWithYes);
        const RunResult byRequest = renameAndStop(before, proposed, at, Stop::ByRequest);
        QVERIFY(!byYes.completed);
        QVERIFY(!byRequest.completed);
        QCOMPARE(byRequest.files, byYes.files);
        QCOMPARE(byRequest.status, byYes.status);
        QCOMPARE(byRequest.journal, byYes.journal);
        QCOMPARE(byYes.prompts.size(), 1);
        QVERIFY(byRequest.prompts.isEmpty()); // nothing failed, nothing to ask
    }

    // Recreate reads each file's attributes as the first step of its item.
    void previewStopsAsAtAYes() {
        QTemporaryDir files;
        QStringList fullPaths, folders, names;
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
            QFile f(files.path() + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            fullPaths << f.fileName();
            folders << files.path() + u'/';
            names << name;
        }
        PreviewSettings settings;
        settings.mode = PreviewMode::Recreate;
        settings.replaceText = u"n"_s;
        settings.sortOption = SortModified;
        const auto preview = [&](Stop how) {
            const QStringList paths = fullPaths, inFolders = folders, inNames = names,
                              newNames = names;
            ScriptedPlatform platform;
            Cancellation cancellation = previewCancellation(platform);
            int calls = 0;
            if (how == Stop::AtFailureWithYes) {
                platform.failOn(ScriptedPlatform::Op::ReadAttributes, Failure::fromErrno(EIO), 1,
                                2);
                platform.queueAnswers({Answer::Yes});
            } else {
                platform.beforeCall(ScriptedPlatform::Op::ReadAttributes, [&](const QString&) {
                    if (calls++ == 1)
                        cancellation.request();
                });
            }
            const PreviewResult r = runPreview(Worklist(paths, inFolders, inNames, newNames),
                                               settings, platform, platform, &cancellation);
            // A cancelled preview has the lines of its first items only.
            const bool cancelled = r.listOut.size() < 4;
            return QList<QVariant>{cancelled, r.listIn.toStringList(), r.listOut.toStringList(),
                                   r.worklist.fullPaths(), r.worklist.newNames()};
        };
        const QList<QVariant> byYes = preview(Stop::AtFailureWithYes);
        const QList<QVariant> byRequest = preview(Stop::ByRequest);
        QVERIFY(byYes.first().toBool());
        for (qsizetype k = 0; k < byYes.size(); ++k)
            QCOMPARE(byRequest.at(k), byYes.at(k));
    }
};

QTEST_MAIN(CancelRequestTest)
#include "test_cancel_request.moc"
