/*
 * Starts a medium mounted for tests, as root: a FAT image served by fusefat, a folder shared over
 * SSH by sshd and mounted by sshfs, or a Samba share served by smbd and mounted by smbnetfs, each
 * server on a loopback port. The constructor starts one kind and records the first failure as the
 * medium's error. Every server and client is a child kept with a log of its output. m_folder is
 * where tests see the files through the mount and m_storage where they lie behind it. The
 * destructor unmounts first, then ends the children newest first.
 */
#include "tests/support/Media.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calvex::test {

namespace {

// Milliseconds waitUntil waits by default for a server to listen or a mount to appear.
constexpr int kStartMs = 30000;

// Runs a tool to its end; empty when it succeeded, else what it said.
QString runTool(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // An empty result means success, so a program that cannot start must return text.
    if (!p.waitForStarted(10000))
        return program + QStringLiteral(": cannot be started (is it installed?)");
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    // A tool still running after a minute is killed and reaped before returning, so it does not
    // outlive the call.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return program + QStringLiteral(": did not finish");
    }
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return {};
    const QString out = QString::fromLocal8Bit(p.readAll()).trimmed();
    // Only the last 400 characters of the merged output are kept, so the message stays short.
    return program + QStringLiteral(" failed: ") + out.right(400);
}

// Replaces the file's contents with text and sets perms only when some were given; false on a
// short write or any failure.
bool writeText(const QString& path, const QByteArray& text, QFile::Permissions perms = {}) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    return perms == QFile::Permissions() || f.setPermissions(perms);
}

// Polls a condition until it holds, the child it waits on has ended, or the
// time is up.
template <typename F> bool waitUntil(F condition, const QProcess* child, int ms = kStartMs) {
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired() || (child && child->state() == QProcess::NotRunning))
            return condition();
        // Polls every 20 ms: with the default 30,000 ms, up to about 1,500 checks.
        QThread::msleep(20);
    }
    return true;
}

// A path is a mount point when it and its parent lie on different devices; a path that cannot be
// examined is not one.
bool isMountPoint(const QString& path) {
    struct stat here, parent;
    const QByteArray p = QFile::encodeName(path);
    return ::stat(p.constData(), &here) == 0 &&
           ::stat(QFile::encodeName(path + QStringLiteral("/..")).constData(), &parent) == 0 &&
           here.st_dev != parent.st_dev;
}

bool unmount(const QString& dir) {
    // Tried in order until one succeeds: plain umount, the FUSE unmount helpers fusermount3 and
    // fusermount, then a lazy umount that detaches even a busy mount.
    return runTool(QStringLiteral("umount"), {dir}).isEmpty() ||
           runTool(QStringLiteral("fusermount3"), {QStringLiteral("-u"), dir}).isEmpty() ||
           runTool(QStringLiteral("fusermount"), {QStringLiteral("-u"), dir}).isEmpty() ||
           runTool(QStringLiteral("umount"), {QStringLiteral("-l"), dir}).isEmpty();
}

} // namespace

int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

bool loopbackPortOpen(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool open = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return open;
}

Medium::Medium(Kind kind, const QString& work) : m_kind(kind), m_work(work) {
    // Set before the root check, so the destructor has a path to test even when starting fails.
    m_mountPoint = m_work + QStringLiteral("/mnt");
    if (::geteuid() != 0) {
        // Without root, the medium fails at once and starts nothing.
        fail(QStringLiteral("needs root for the servers and the mount"));
        return;
    }
    if (!QDir().mkpath(m_mountPoint)) {
        fail(QStringLiteral("cannot make the folders under ") + m_work);
        return;
    }
    // Each start function records its own failure through fail, so its result is not needed here.
    switch (kind) {
    case Kind::Smb:
        startSmb();
        break;
    case Kind::Ssh:
        startSsh();
        break;
    case Kind::Fat:
        startFat();
        break;
    }
}

Medium::~Medium() {
    // The mount first: the client then ends by itself, and with it its
    // session; then every child still running, newest first, by its id.
    if (m_mounted || isMountPoint(m_mountPoint))
        unmount(m_mountPoint);
    // Servers are spawned before their clients, so ending the newest first ends each client before
    // its server.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        QProcess& p = **it;
        if (p.state() == QProcess::NotRunning)
            continue;
        const pid_t pid = static_cast<pid_t>(p.processId());
        if (pid > 0)
            ::kill(pid, SIGTERM);
        // Each child gets ten seconds to end after SIGTERM, then SIGKILL and five seconds more.
        if (!p.waitForFinished(10000) && pid > 0) {
            ::kill(pid, SIGKILL);
            p.waitForFinished(5000);
        }
    }
    // /run/sshd is removed only when this medium made it; rmdir leaves it if it is not empty.
    if (m_madeSshdDir)
        QDir().rmdir(QStringLiteral("/run/sshd"));
}

QString Medium::label() const {
    switch (m_kind) {
    case Kind::Smb:
        return QStringLiteral("SMB share (smbd, smbnetfs)");
    case Kind::Ssh:
        return QStringLiteral("SSH share (sshd, sshfs)");
    case Kind::Fat:
        return QStringLiteral("FAT (fusefat)");
    }
    // Reached only for a value outside the three kinds.
    return {};
}

// Only the first failure is kept, so a later one does not hide the cause; the result is always
// false, so callers can return fail(...).
bool Medium::fail(const QString& why) {
    if (m_error.isEmpty())
        m_error = label() + QStringLiteral(": ") + why;
    return false;
}

// Starts a child with its merged output in a numbered log under the work folder, no input, and a
// process group of its own; NAME=VALUE pairs are added to the system environment. The child is
// kept even when it fails to start, so callers check its state.
QProcess* Medium::spawn(const QString& program, const QStringList& args,
                        const QStringList& environment) {
    auto p = std::make_unique<QProcess>();
    const QString log =
        m_work +
        QStringLiteral("/%1-%2.log").arg(QFileInfo(program).fileName()).arg(m_children.size());
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->setStandardOutputFile(log); // a child that talks a lot never blocks on a full pipe
    p->setStandardInputFile(QProcess::nullDevice());
    // A group of its own: smbd signals its whole group when it ends (and is
    // told not to make one itself, which it cannot as a group's leader).
    p->setChildProcessModifier([] { ::setpgid(0, 0); });
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& kv : environment)
            env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        p->setProcessEnvironment(env);
    }
    p->start(program, args);
    // The wait's result is not checked: a program that does not start is left NotRunning for the
    // caller to see.
    p->waitForStarted(10000);
    // m_logs and m_children grow together, so logTail finds a child's log at the child's own
    // index.
    m_logs.append(log);
    m_children.push_back(std::move(p));
    return m_children.back().get();
}

// Finds p's log by its index among the children and returns its last 400 characters; empty when p
// is not a child or its log cannot be read.
QString Medium::logTail(const QProcess* p) const {
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() != p)
            continue;
        QFile f(m_logs[static_cast<qsizetype>(i)]);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(f.readAll()).trimmed().right(400);
    }
    return {};
}

bool Medium::waitForMount(QProcess* client, const QString& path) {
    // A client that has already ended cannot mount, and fail names its program.
    if (client->state() == QProcess::NotRunning)
        return fail(client->program() + QStringLiteral(" cannot be started (is it installed?)"));
    const bool up =
        waitUntil([&] { return isMountPoint(m_mountPoint) && QFileInfo(path).isDir(); }, client);
    // Set even when the wait fails, so the destructor unmounts a mount that came up while the path
    // did not.
    m_mounted = isMountPoint(m_mountPoint);
    if (!up)
        return fail(QStringLiteral("mount refused: ") + logTail(client));
    return true;
}

bool Medium::startFat() {
    // The kernel here may have no vfat; fusefat serves the image. Its
    // multi-threaded mode races and crawls, so it runs single-threaded; and it
    // garbles a folder that spans more than one cluster (names such as "~21"
    // appear, contents go astray), so the clusters are of 32 KiB, as on a
    // large stick, which holds a folder of 1,000 entries.
    const QString image = m_work + QStringLiteral("/fat.img");
    QFile img(image);
    // 64 << 20 is 67,108,864 bytes, a 64 MiB image.
    if (!img.open(QIODevice::WriteOnly) || !img.resize(64 << 20))
        return fail(QStringLiteral("cannot make the image file"));
    img.close();
    const QString mkfs =
        runTool(QStringLiteral("mkfs.fat"), {QStringLiteral("-s"), QStringLiteral("64"), image});
    if (!mkfs.isEmpty())
        return fail(QStringLiteral("cannot make the file system: ") + mkfs);
    QProcess* fuse = spawn(QStringLiteral("fusefat"),
                           {QStringLiteral("-f"), QStringLiteral("-s"), QStringLiteral("-o"),
                            QStringLiteral("rw+"), image, m_mountPoint});
    if (!waitForMount(fuse, m_mountPoint))
        return false;
    m_folder = m_mountPoint + QStringLiteral("/");
    // On FAT the files are reached only through the mount, so the storage and the folder are the
    // same.
    m_storage = m_folder;
    return true;
}

bool Medium::startSsh() {
    const QString dir = m_work + QStringLiteral("/ssh");
    const QString served = m_work + QStringLiteral("/served");
    if (!QDir().mkpath(dir) || !QDir().mkpath(served))
        return fail(QStringLiteral("cannot make the folders under ") + m_work);
    // The folder of keys and settings is for its owner only.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Two ed25519 keys with an empty passphrase: one names the server, the other the client, whose
    // public half is the server's only authorised key.
    for (const QString& key : {QStringLiteral("host_key"), QStringLiteral("user_key")}) {
        const QString made =
            runTool(QStringLiteral("ssh-keygen"),
                    {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                     QStringLiteral("-N"), QString(), QStringLiteral("-f"), dir + u'/' + key});
        if (!made.isEmpty())
            return fail(QStringLiteral("cannot make a key: ") + made);
    }
    // sshd insists on its privilege separation folder; the system's service
    // makes it at its start, which has not happened here.
    if (!QFileInfo::exists(QStringLiteral("/run/sshd"))) {
        if (!QDir().mkpath(QStringLiteral("/run/sshd")))
            return fail(QStringLiteral("cannot make /run/sshd"));
        m_madeSshdDir = true;
    }
    // A port found free now; a server that then fails to bind it shows up as not listening.
    const int port = freeLoopbackPort();
    // sshd listens on loopback only, accepts only the user key, and serves SFTP from within
    // itself, which sshfs uses.
    const QByteArray config = QStringLiteral("ListenAddress 127.0.0.1:%1\n"
                                             "HostKey %2/host_key\n"
                                             "AuthorizedKeysFile %2/user_key.pub\n"
                                             "PidFile none\n"
                                             "UsePAM no\n"
                                             "StrictModes no\n"
                                             "PasswordAuthentication no\n"
                                             "KbdInteractiveAuthentication no\n"
                                             "PermitRootLogin prohibit-password\n"
                                             "Subsystem sftp internal-sftp\n")
                                  .arg(port)
                                  .arg(dir)
                                  .toUtf8();
    if (!writeText(dir + QStringLiteral("/sshd_config"), config))
        return fail(QStringLiteral("cannot write the sshd configuration"));
    QFile hostKey(dir + QStringLiteral("/host_key.pub"));
    if (!hostKey.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("no host key"));
    const QByteArray known = QStringLiteral("[127.0.0.1]:%1 ").arg(port).toUtf8() +
                             hostKey.readAll().split(' ').mid(0, 2).join(' ') + "\n";
    // An empty ssh_config given with -F, so the client reads no configuration file beyond the
    // options passed to it.
    if (!writeText(dir + QStringLiteral("/known_hosts"), known) ||
        !writeText(dir + QStringLiteral("/ssh_config"), "\n"))
        return fail(QStringLiteral("cannot write the client's files"));

    QProcess* sshd = spawn(QStringLiteral("/usr/sbin/sshd"),
                           {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                            dir + QStringLiteral("/sshd_config")});
    if (sshd->state() == QProcess::NotRunning)
        return fail(QStringLiteral("sshd cannot be started (is openssh-server installed?)"));
    // Waits until the port accepts connections, giving up early if sshd ends.
    if (!waitUntil([&] { return loopbackPortOpen(port); }, sshd))
        return fail(QStringLiteral("sshd does not listen: ") + logTail(sshd));

    // The client trusts only the host key written above and never prompts: BatchMode makes it fail
    // instead of asking.
    const QString options =
        QStringLiteral("IdentityFile=%1/user_key,UserKnownHostsFile=%1/known_hosts,"
                       "GlobalKnownHostsFile=/dev/null,StrictHostKeyChecking=yes,"
                       "BatchMode=yes,IdentitiesOnly=yes")
            .arg(dir);
    QProcess* sshfs =
        spawn(QStringLiteral("sshfs"),
              {QStringLiteral("-f"), QStringLiteral("-F"), dir + QStringLiteral("/ssh_config"),
               QStringLiteral("-p"), QString::number(port), QStringLiteral("-o"), options,
               QStringLiteral("root@127.0.0.1:") + served, m_mountPoint});
    if (!waitForMount(sshfs, m_mountPoint))
        return false;
    m_folder = m_mountPoint + QStringLiteral("/");
    // Tests go through the mount, while the storage is the served folder behind it, read directly.
    m_storage = served + QStringLiteral("/");
    return true;
}

bool Medium::startSmb() {
    const QString dir = m_work + QStringLiteral("/samba");
    const QString served = m_work + QStringLiteral("/served");
    const QString home = m_work + QStringLiteral("/home");
    // Every folder where smbd keeps state lies under the work folder.
    for (const QString& sub :
         {QStringLiteral("/private"), QStringLiteral("/lock"), QStringLiteral("/state"),
          QStringLiteral("/cache"), QStringLiteral("/pid"), QStringLiteral("/ncalrpc")})
        if (!QDir().mkpath(dir + sub))
            return fail(QStringLiteral("cannot make the folders under ") + m_work);
    // home becomes the HOME of smbnetfs, which reads its settings from .smb under it.
    if (!QDir().mkpath(served) || !QDir().mkpath(home + QStringLiteral("/.smb")))
        return fail(QStringLiteral("cannot make the folders under ") + m_work);

    const int port = freeLoopbackPort();
    const QByteArray server = QStringLiteral("[global]\n"
                                             "server role = standalone server\n"
                                             "interfaces = 127.0.0.1\n"
                                             "bind interfaces only = yes\n"
                                             "smb ports = %1\n"
                                             "disable netbios = yes\n"
                                             "private dir = %2/private\n"
                                             "lock directory = %2/lock\n"
                                             "state directory = %2/state\n"
                                             "cache directory = %2/cache\n"
                                             "pid directory = %2/pid\n"
                                             "ncalrpc dir = %2/ncalrpc\n"
                                             "log file = %2/smbd.log\n"
                                             "passdb backend = tdbsam:%2/private/passdb.tdb\n"
                                             "load printers = no\n"
                                             "printcap name = /dev/null\n"
                                             "disable spoolss = yes\n"
                                             "[share]\n"
                                             "path = %3\n"
                                             "read only = no\n")
                                  .arg(port)
                                  .arg(dir, served)
                                  .toUtf8();
    const QString conf = dir + QStringLiteral("/smb.conf");
    if (!writeText(conf, server))
        return fail(QStringLiteral("cannot write the smbd configuration"));
    // A password of the share's own for root, in the server's own database.
    const QString user = runTool(QStringLiteral("smbpasswd"),
                                 {QStringLiteral("-c"), conf, QStringLiteral("-s"),
                                  QStringLiteral("-a"), QStringLiteral("root")},
                                 "calvex-test\ncalvex-test\n");
    // smbpasswd with -s reads the new password twice from standard input, one line each, hence the
    // two lines given above.
    if (!user.isEmpty())
        return fail(QStringLiteral("cannot add the share's user: ") + user);
    QProcess* smbd = spawn(QStringLiteral("smbd"),
                           {QStringLiteral("--foreground"), QStringLiteral("--no-process-group"),
                            QStringLiteral("-s"), conf});
    if (smbd->state() == QProcess::NotRunning)
        return fail(QStringLiteral("smbd cannot be started (is samba installed?)"));
    // Waits until smbd accepts connections on its port, giving up early if it ends.
    if (!waitUntil([&] { return loopbackPortOpen(port); }, smbd))
        return fail(QStringLiteral("smbd does not listen: ") + logTail(smbd));

    // The client reads its settings from $HOME/.smb, and refuses a password
    // file that others may read.
    const QString client = home + QStringLiteral("/.smb/smbnetfs.conf");
    // The client's smb.conf turns NetBIOS off too; its smbnetfs.conf holds root's share password
    // for 127.0.0.1.
    if (!writeText(home + QStringLiteral("/.smb/smb.conf"), "[global]\ndisable netbios = yes\n") ||
        !writeText(client,
                   QStringLiteral("auth \"127.0.0.1\" \"root\" \"calvex-test\"\n"
                                  "smb_query_browsers false\n"
                                  "use_libsecret false\n")
                       .toUtf8(),
                   QFile::ReadOwner | QFile::WriteOwner))
        return fail(QStringLiteral("cannot write the client's files"));
    // HOME is set for this child only, so smbnetfs finds the files written above.
    QProcess* fuse = spawn(QStringLiteral("smbnetfs"),
                           {m_mountPoint, QStringLiteral("-f"), QStringLiteral("-o"),
                            QStringLiteral("config=") + client},
                           {QStringLiteral("HOME=") + home});
    // The share's port travels in the path: host:port, then the share.
    m_folder = m_mountPoint + QStringLiteral("/127.0.0.1:%1/share/").arg(port);
    m_storage = served + QStringLiteral("/");
    // The wait is on the share's folder, so it ends only once the share appears as a folder
    // through the mount.
    return waitForMount(fuse, m_folder);
}

} // namespace calvex::test
