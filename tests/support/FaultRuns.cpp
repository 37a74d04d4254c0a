/*
 * Drives a Rename through the test window or in a child program, and gathers what the fault suite
 * checks: the worklist display, the prompts after the confirmation, and the journal the run wrote.
 * Window runs answer Yes to the first prompt and No to every later one, so the run goes on past
 * each failure. Child runs report lines made of a kind word and percent-encoded text, which
 * runChild decodes into the same Run.
 */
#include "tests/support/FaultRuns.h"

#include "journal/JournalReader.h"
#include "tests/support/JournalSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace calvex::test {

// Confirms Rename and goes on at every failure.
Run confirmRename(Fixture& fx) {
    CalvexMain& w = *fx.window;
    // The journals present before the run, so the one the run adds can be picked out by name
    // afterwards.
    const QStringList before = journalsIn(fx);
    fx.platform.prompts.clear();
    // The queued Yes answers the confirmation; every later prompt asks whether to cancel and falls
    // to the default No, so the run goes on.
    fx.platform.queueAnswers({Answer::Yes});
    fx.platform.defaultAnswer = Answer::No;
    w.DoRename_Click();
    Run r;
    r.status = w.ListIn->lines();
    // Starts at 1 to skip the confirmation prompt that the queued Yes answered.
    for (qsizetype i = 1; i < fx.platform.prompts.size(); ++i)
        r.prompts.append(fx.platform.prompts[i].text);
    // A journal absent before is the one this run wrote; if several appeared, the last in sorted
    // order is kept.
    for (const QString& j : journalsIn(fx))
        if (!before.contains(j))
            r.journal = fx.platform.folder + j;
    return r;
}

// The files at paths, proposed the given names, renamed.
Run renameInWindow(Fixture& fx, const QStringList& paths, const QStringList& proposed) {
    fx.drop(paths);
    fx.window->OptRestore->setChecked(true); // the preview keeps the names proposed here
    proposeNames(*fx.window, proposed);
    return confirmRename(fx);
}

// Chooses the journal and renames: the restore. loadMessages gets the OK
// messages of the choice.
Run restoreFrom(Fixture& fx, const QString& journalPath, QStringList* loadMessages) {
    fx.window->UpdateStoredLists(); // lists a journal written by the test
    // Cleared so that loadMessages holds only what choosing the journal prompted; confirmRename
    // clears the prompts again before its own run.
    fx.platform.prompts.clear();
    chooseJournal(*fx.window, QFileInfo(journalPath).fileName());
    if (loadMessages) {
        loadMessages->clear();
        for (const auto& p : fx.platform.prompts)
            loadMessages->append(p.text);
    }
    return confirmRename(fx);
}

// Reads the journal with a scripted file system supplying the file ids, and encodes a refusal in
// the sign: 3 items accepted give 3, a refusal after 3 items read gives -4, a refusal with none
// read gives -1.
int journalItems(const QString& path, Outcome* result) {
    JournalContents contents;
    ScriptedFileSystem files;
    const Outcome r =
        readJournalBytes(fileBytes(path), path, contents,
                         [&files](const QString& p, quint64& id) { return files.fileId(p, id); });
    if (result)
        *result = r;
    return r ? static_cast<int>(contents.items()) : -1 - static_cast<int>(contents.items());
}

Run runChild(const QStringList& wrapper, const QStringList& args, const QProcessEnvironment& env,
             bool* ok) {
    QProcess p;
    p.setProcessEnvironment(env);
    QStringList all = wrapper;
    // The wrapper's first word, if any, becomes the program, with FAULT_CHILD as its argument;
    // with an empty wrapper FAULT_CHILD itself is started.
    all << QStringLiteral(FAULT_CHILD) << args;
    p.start(all.takeFirst(), all);
    *ok = p.waitForStarted(10000) && p.waitForFinished(120000) &&
          p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Standard error is logged only on failure; the standard output is still parsed, so a failed
    // child's report is kept.
    if (!*ok)
        qWarning("child: %s", p.readAllStandardError().constData());
    Run r;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        // Each line is a kind word, a space, then percent-encoded UTF-8 text; other kinds, the
        // empty text after the last newline included, are ignored.
        const QString kind = QString::fromLatin1(line.left(line.indexOf(' ')));
        const QString text =
            QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(line.indexOf(' ') + 1)));
        if (kind == QLatin1String("status"))
            r.status.append(text);
        else if (kind == QLatin1String("prompt"))
            r.prompts.append(text);
        else if (kind == QLatin1String("journal"))
            r.journal = text;
    }
    // Sorted so that a comparison does not depend on the order in which the child printed its
    // status lines.
    r.status.sort();
    return r;
}

QStringList pairArgs(const QString& data, const QString& folder, const QStringList& pairs) {
    QStringList args{QStringLiteral("pairs"), data, folder};
    for (const QString& s : pairs)
        args.append(QString::fromLatin1(s.toUtf8().toPercentEncoding()));
    return args;
}

QProcessEnvironment childEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed UTF-8 locale, so the child handles names the same way whatever the caller's locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // A sanitized build puts its runtime first; the preloaded file follows it.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) +
                   QStringLiteral(":verify_asan_link_order=0:detect_leaks=0"));
    return env;
}

QStringList sortedStatus(QStringList s) {
    s.sort();
    return s;
}

} // namespace calvex::test
