#pragma once

#include <QString>

namespace calvex {

// Temporary names show the name the file had, so that a person can tell which
// file it is even when a run was killed before it moved the file on:
// ".calvex-tmp-<n>-<name>", cut at a character to fit 255 bytes.
QString temporaryName(const QString& original, int n);
bool isTemporaryName(const QString& name);

} // namespace calvex
