// A Rename run in a process of its own, for the faults that need one: a file
// preloaded into it, a user namespace around it, or a kill in the middle.
//
//   fault_child pairs DATA/ FOLDER/ OLD NEW [OLD NEW ...]
//     renames FOLDER/OLD to NEW for each pair (names percent-encoded UTF-8),
//     going on at every failure, and prints one line per status line, prompt
//     and the journal path, each percent-encoded after its kind; with
//     CALVEX_KILL_AT_RENAME=N in the environment, it kills itself with
//     SIGKILL just before the N-th rename.
//   fault_child kill DATA/ FOLDER/ COUNT OP N [K]
//     renames COUNT files f00000.dat ... to g00000.dat ... and kills itself
//     with SIGKILL just before the N-th call of OP (append, rename or sync);
//     with a last argument "case", P00000.JPG ... to p00000.jpg ... instead;
//     with a last argument K, file i lies in FOLDER/folder-NN/, NN = i mod K.
//   fault_child cut DATA/ FOLDER/ COUNT OP N MOUNT WAIT_MS
//     the same, but before dying it cuts the power of the ext4 file system
//     mounted at MOUNT (shut down without flushing its log), WAIT_MS after
//     the N-th call of OP (rename, or prompt: a failure prompt the user has
//     not answered yet).
#include "journal/RenameRun.h"
#include "tests/support/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDateTime>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace calvex;

namespace {

QString arg(const char* text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

void print(const char* kind, const QString& text) {
    std::printf("%s %s\n", kind, text.toUtf8().toPercentEncoding().constData());
}

int usage() {
    std::fprintf(stderr,
                 "usage: fault_child pairs DATA/ FOLDER/ OLD NEW ...\n"
                 "       fault_child kill DATA/ FOLDER/ COUNT append|rename|sync N [case|K]\n"
                 "       fault_child cut DATA/ FOLDER/ COUNT rename|prompt N MOUNT WAIT_MS\n");
    return 2;
}

// What a power cut leaves of an ext4 file system: the log as it last reached
// the disk. The process dies with it.
[[noreturn]] void cutPower(const QByteArray& mount, int waitMs) {
    ::usleep(useconds_t(waitMs) * 1000);
    constexpr unsigned long kShutdown = _IOR('X', 125, __u32);
    constexpr __u32 kNoLogFlush = 0x2;
    const int fd = ::open(mount.constData(), O_RDONLY | O_DIRECTORY);
    __u32 flags = kNoLogFlush;
    if (fd < 0 || ::ioctl(fd, kShutdown, &flags) != 0) {
        std::perror("shutdown");
        std::_Exit(3);
    }
    ::raise(SIGKILL);
    std::_Exit(4);
}

// The platform of a run whose power is cut at its n-th failure prompt.
class CutAtPrompt : public ScriptedPlatform {
public:
    int cutAt = 0;
    QByteArray mount;
    int waitMs = 0;
    Answer askYesNo(const QString& text) override {
        if (++m_prompts == cutAt)
            cutPower(mount, waitMs);
        return ScriptedPlatform::askYesNo(text);
    }
    Answer askYesNoOrNoToAll(const QString& text) override {
        if (++m_prompts == cutAt)
            cutPower(mount, waitMs);
        return ScriptedPlatform::askYesNoOrNoToAll(text);
    }

private:
    int m_prompts = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return usage();
    const QByteArray mode = argv[1];
    const QString data = arg(argv[2]);
    const QString folder = arg(argv[3]);

    CutAtPrompt platform;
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
        if (const int at = qEnvironmentVariableIntValue("CALVEX_KILL_AT_RENAME"); at > 0) {
            static int calls = 0;
            platform.beforeCall(ScriptedPlatform::Op::RenameFile, [at](const QString&) {
                if (++calls == at)
                    ::raise(SIGKILL);
            });
        }
    } else if (mode == "kill") {
        if (argc != 7 && argc != 8)
            return usage();
        // "case": P00000.JPG ... to p00000.jpg ..., letter case alone; a number K:
        // the files spread over K folders.
        const bool caseOnly = argc == 8 && QByteArray(argv[7]) == "case";
        spread = argc == 8 && !caseOnly ? QByteArray(argv[7]).toInt() : 0;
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
            names.append((caseOnly ? QStringLiteral("P") : QStringLiteral("f")) + number +
                         (caseOnly ? QStringLiteral(".JPG") : QStringLiteral(".dat")));
            newNames.append((caseOnly ? QStringLiteral("p") : QStringLiteral("g")) + number +
                            (caseOnly ? QStringLiteral(".jpg") : QStringLiteral(".dat")));
        }
    } else if (mode == "cut") {
        if (argc != 9)
            return usage();
        const int count = QByteArray(argv[4]).toInt();
        const QByteArray op = argv[5];
        const int at = QByteArray(argv[6]).toInt();
        platform.mount = argv[7];
        platform.waitMs = QByteArray(argv[8]).toInt();
        if (op == "prompt") {
            platform.cutAt = at;
        } else {
            static int calls = 0;
            static QByteArray mount = platform.mount;
            static int waitMs = platform.waitMs;
            platform.beforeCall(ScriptedPlatform::Op::RenameFile, [at](const QString&) {
                if (++calls == at)
                    cutPower(mount, waitMs);
            });
        }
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

    RenameRun run(platform, platform, RenameInput{Worklist(fullPaths, folders, names, newNames)});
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
