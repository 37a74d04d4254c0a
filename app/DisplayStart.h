#pragma once

namespace calvex {

// Without a display Qt ends the program with an abort and advice to reinstall
// it. Called just before and just after QApplication is built, these turn
// that end into one line on stderr saying what is missing, and exit code 1.
// Qt's messages of a start that succeeds are passed on unchanged.
void watchDisplayStart();
void displayStarted();

} // namespace calvex
