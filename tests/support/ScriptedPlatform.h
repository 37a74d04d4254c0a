#pragma once

#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedFileSystem.h"

namespace calvex {

// Both seams in one object, for a test that hands one platform to the window,
// a preview or a run and reads what it did to the files and what it asked:
// the file system of ScriptedFileSystem and the desktop of ScriptedDesktop,
// with nothing of its own.
struct ScriptedPlatform : ScriptedFileSystem, ScriptedDesktop {};

} // namespace calvex
