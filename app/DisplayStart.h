#pragma once

#include <QByteArray>
#include <QList>

namespace calvex {

// Without a display Qt ends the program with an abort and advice to reinstall
// it. Called just before and just after QApplication is built, these turn
// that end into one line on stderr saying what is missing, and exit code 1.
// Qt's messages of a start that succeeds are passed on unchanged.
//
// In a Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE "wayland")
// without Qt's Wayland platform, and no platform chosen in QT_QPA_PLATFORM,
// watchDisplayStart adds
// "-platform xcb" to qtArguments, the arguments QApplication is to be given,
// when DISPLAY names an X server (XWayland, say); without DISPLAY it says in
// one line which package to install and ends the program with exit code 1.
void watchDisplayStart(QList<QByteArray>& qtArguments);
void displayStarted();

} // namespace calvex
