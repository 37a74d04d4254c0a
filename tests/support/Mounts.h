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

// Mounts the ext4 image at dir through a loop device, made new first when
// `make`; returns dir, or an empty text and why not. The undo unmounts it.
QString mountExt4(const QString& image, const QString& dir, Undo& undo, QString& why,
                  bool make = true);

// The symbolic name of an error number, "ok" for none.
QString errnoName(int n);
// What the folder's file system offers for a rename that must not replace.
QString probeRename(const QString& folder);

} // namespace calvex::test
