#pragma once

#include <QString>

namespace calvex {

// Widest number text PadNumber builds; no file name can hold more.
inline constexpr int kMaxPadWidth = 4096;

// The decimal text of number, preceded by fill characters up to width.
// Throws FailureError when width is beyond kMaxPadWidth.
QString PadNumber(qint32 number, qint32 fill, qint32 width);

// Replaces each of \ / | : ? * < > and the double quote with "_".
QString CleanName(const QString& text);

// "photo.2005.jpg" -> "photo.2005" and ".jpg". An empty name leaves both untouched.
void SplitExtension(const QString& name, QString& base, QString& extension);

// "/home/a/x.txt" -> "/home/a/" and "x.txt". An empty path leaves both untouched;
// a part that already holds its text is left as it is.
void SplitPath(const QString& path, QString& folder, QString& name);

} // namespace calvex
