// A Rename run in a process of its own, for the faults that need one: a file
// preloaded into it, a user namespace around it, or a kill in the middle.
//
//   fault_child pairs DATA/ FOLDER/ OLD NEW [OLD NEW ...]
//     renames FOLDER/OLD to NEW for each pair (names percent-encoded UTF-8),
//     going on at every failure, and prints one line per status line, prompt
//     and the journal path, each percent-encoded after its kind.
//   fault_child kill DATA/ FOLDER/ COUNT OP N [K]
//     renames COUNT files f00000.dat ... to g00000.dat ... and kills itself
//     with SIGKILL just before the N-th call of OP (append, rename or sync).
//     With K, file i lies in FOLDER/folder-NN/ with NN = i mod K.
#include "journal/RenameRun.h"
#include "platform/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDateTime>

#include <csignal>
#include <cstdio>

using namespace calvex;

namespace {

QString arg(const char* text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

void print(const char* kind, const QString& text) {
    std::printf("%s %s\n", kind, text.toUtf8().toPercentEncoding().constData());
}

int usage() {
    std::fprintf(stderr, "usage: fault_child pairs DATA/ FOLDER/ OLD NEW ...\n"
                         "       fault_child kill DATA/ FOLDER/ COUNT append|rename|sync N [K]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return usage();
    const QByteArray mode = argv[1];
    const QString data = arg(argv[2]);
    const QString folder = arg(argv[3]);

    ScriptedPlatform platform;
    platform.folder = data;
    platform.defaultAnswer = Answer::No; // go on at every failure

    QStringList fullPaths, folders, names, newNames;
    int spread = 0; // subfolders the files of a kill run lie in, none when 0
    if (mode == "pairs") {
        if (argc % 2 != 0)
            return usage();
        for (int i = 4; i + 1 < argc; i += 2) {
            names.append(arg(argv[i]));
            newNames.append(arg(argv[i + 1]));
        }
    } else if (mode == "kill") {
        if (argc != 7 && argc != 8)
            return usage();
        spread = argc == 8 ? QByteArray(argv[7]).toInt() : 0;
        const int count = QByteArray(argv[4]).toInt();
        const QByteArray op = argv[5];
        const int at = QByteArray(argv[6]).toInt();
        const auto which = op == "append"   ? ScriptedPlatform::Op::AppendBytes
                           : op == "rename" ? ScriptedPlatform::Op::RenameFile
                                            : ScriptedPlatform::Op::SyncFile;
        static int calls = 0; // the platform copies the hook at each call
        platform.beforeCall(which, [at](const QString&) {
            if (++calls == at)
                ::raise(SIGKILL);
        });
        for (int i = 0; i < count; ++i) {
            const QString number = QString::number(i).rightJustified(5, u'0');
            names.append(QStringLiteral("f") + number + QStringLiteral(".dat"));
            newNames.append(QStringLiteral("g") + number + QStringLiteral(".dat"));
        }
    } else {
        return usage();
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString sub =
            spread > 0
                ? QStringLiteral("folder-%1/").arg(static_cast<int>(i % spread), 2, 10, QChar(u'0'))
                : QString();
        folders.append(folder + sub);
        fullPaths.append(folder + sub + names[i]);
    }

    RenameRun run(platform, RenameWorklist{fullPaths, folders, names, newNames,
                                           static_cast<qint32>(names.size() - 1)});
    qint32 itemIndex = 0;
    if (run.start(data, QDateTime::currentDateTime()))
        run.renameItems(itemIndex);
    run.finish();
    for (const QString& line : run.statusLines())
        print("status", line);
    for (const auto& prompt : platform.prompts)
        print("prompt", prompt.text);
    print("journal", run.journalPath());
    return 0;
}
