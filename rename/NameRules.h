#pragma once

#include <QString>

namespace calvex {

// What the file system takes: a name of at most 255 bytes, a path of at most
// 4,096 bytes (as UTF-8, the encoding of names here).
inline constexpr qsizetype kMaxNameBytes = 255;
inline constexpr qsizetype kMaxPathBytes = 4096;

// Why a proposed name may not be used, or an empty text when it may: a
// journal can be edited by hand, and a rename must never leave the folder.
QString refusedNameReason(const QString& name);

// Why a folder read from a journal may not be used, or an empty text when it
// may: only an absolute path in normal form (no "." or ".." segments, no
// empty segment) ending with "/" names one folder whatever the current one is.
QString refusedFolderReason(const QString& folder);

} // namespace calvex
