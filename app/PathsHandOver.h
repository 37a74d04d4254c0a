#pragma once

#include "rename/RenamePlan.h"

#include <optional>

namespace calvex {

// The paths that the preview just before a Rename run builds, kept for that
// run so that it need not build them again. They serve only while the
// worklist is the very one they were built from.
class PathsHandOver {
public:
    // Keeps the paths of the previews from now on.
    void open() { m_open = true; }
    // Forgets the paths kept, and keeps none until opened again.
    void close() {
        m_open = false;
        m_paths.reset();
    }
    // The paths a preview built, kept while open.
    void offer(RunPaths&& paths) {
        if (m_open)
            m_paths = std::move(paths);
    }
    // The paths kept, when they were built from these very lists, unchanged
    // since; nothing otherwise. Nothing is kept afterwards.
    std::optional<RunPaths> takeOver(const QStringList& fullPaths, const QStringList& folders,
                                     const QStringList& names, const QStringList& newNames,
                                     qint32 count) {
        std::optional<RunPaths> taken = std::exchange(m_paths, std::nullopt);
        if (taken && !taken->builtFrom(fullPaths, folders, names, newNames, count))
            taken.reset();
        return taken;
    }

private:
    bool m_open = false;
    std::optional<RunPaths> m_paths;
};

} // namespace calvex
