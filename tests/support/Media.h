#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace calvex::test {

// A file system that a test or a benchmark brings up for itself, as users
// meet it: an SMB share (smbd on 127.0.0.1, mounted through smbnetfs), an SSH
// share (sshd on 127.0.0.1 with a key made for it, mounted through sshfs), or
// a FAT image (fusefat). Every server and every mount runs as a child process
// with its own configuration, port and state under `work`; the destructor
// unmounts and stops them by process id, however the caller ends.
//
// The SMB client is smbnetfs rather than the desktop's gvfs FUSE bridge: it is
// one FUSE process that needs no D-Bus session and no gvfs daemons, so a test
// can start it and stop it by its id, and it reaches the share through
// libsmbclient, as gvfs's SMB backend does.
class Medium {
public:
    enum class Kind { Smb, Ssh, Fat };

    Medium(Kind kind, const QString& work);
    ~Medium();
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;

    // False when the machine refused a step; error() says which and why.
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString label() const;
    // Whether a name that differs only in letter case meets the same file.
    bool ignoresCase() const { return m_kind != Kind::Ssh; }

    // The folder seen through the mount, where the program works; ends with "/".
    QString folder() const { return m_folder; }
    // The same folder seen without the mount, where the files really lie (for
    // FAT, the mount itself); ends with "/".
    QString storage() const { return m_storage; }

private:
    bool startSmb();
    bool startSsh();
    bool startFat();
    // Starts a child whose output goes to a log file under the work folder.
    QProcess* spawn(const QString& program, const QStringList& args,
                    const QStringList& environment = {});
    bool fail(const QString& why);
    bool waitForMount(QProcess* client, const QString& path);
    QString logTail(const QProcess* p) const;

    Kind m_kind;
    QString m_work;
    QString m_mountPoint;
    QString m_folder;
    QString m_storage;
    QString m_error;
    bool m_mounted = false;
    bool m_madeSshdDir = false;
    std::vector<std::unique_ptr<QProcess>> m_children; // in the order started
    QStringList m_logs;                                // one per child
};

// A TCP port on 127.0.0.1 that nothing listens on at the moment.
int freeLoopbackPort();
// Whether something accepts connections on 127.0.0.1:port.
bool loopbackPortOpen(int port);

} // namespace calvex::test
