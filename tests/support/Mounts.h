#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace calvex::test {

// Undoes a set-up step when the test ends, however it ends.
struct Undo {
    QList<std::function<void()>> steps;
    ~Undo() {
        for (qsizetype i = steps.size() - 1; i >= 0; --i)
            steps[i]();
    }
    void add(std::function<void()> step) { steps.append(std::move(step)); }
};

void unmount(const QString& dir);

// Mounts a new file system of `kind` (exfat, fuse2fs) through FUSE on an
// image in work; returns its folder, or an empty text and why not.
QString mountFuse(const QString& kind, QTemporaryDir& work, Undo& undo, QString& why);

// Mounts the folder `from` at `at` and makes that mount read-only; returns
// why not, or an empty text. The undo unmounts it.
QString bindReadOnly(const QString& from, const QString& at, Undo& undo);

// Mounts a tmpfs of 64 KiB at dir and fills it with one file until
// `pagesLeft` pages of it stay free; returns why not, or an empty text. The
// undo unmounts it.
QString mountFullTmpfs(const QString& dir, int pagesLeft, Undo& undo);

// Mounts the ext4 image at dir through a loop device, made new first when
// `make`; returns dir, or an empty text and why not. The undo unmounts it.
QString mountExt4(const QString& image, const QString& dir, Undo& undo, QString& why,
                  bool make = true);

// Mounts an overlay at work/merged/ whose lower layer is work/lower/ (on the
// file system of work) and whose upper layer lies on a tmpfs mounted at
// work/up, with xino "on" or "off"; returns the merged folder (ending with
// "/"), or an empty text and why not. The undo unmounts both.
QString mountOverlay(const QString& work, const QString& xino, Undo& undo, QString& why);

// Attaches image to a loop device, the one named by device when given, else
// the first free one; returns the device, or an empty text and why not. The
// undo detaches it.
QString attachLoop(const QString& image, Undo& undo, QString& why, const QString& device = {});
// Makes an XFS file system on image (which must be 300 MB or more), made new.
bool makeXfs(const QString& image, QString& why);

// The symbolic name of an error number, "ok" for none.
QString errnoName(int n);
// What the folder's file system offers for a rename that must not replace.
QString probeRename(const QString& folder);

} // namespace calvex::test
