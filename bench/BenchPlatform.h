#pragma once

#include "platform/Desktop.h"
#include "platform/PosixFileSystem.h"

#include <QUrl>

#include <cstdio>

namespace calvex::bench {

// The real file system; the rename question is answered Yes, anything else
// is a fault of the benchmark and counted.
class BenchPlatform : public PosixFileSystem, public Desktop {
public:
    QString folder;
    int unexpected = 0;
    Progress* shown = nullptr; // the progress window, where a phase measures it

    Progress* progress() override { return shown; }
    Answer askYesNo(const QString& text) override {
        if (text == QLatin1String("Confirm file rename?"))
            return Answer::Yes;
        ++unexpected;
        std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(text));
        return Answer::Yes;
    }
    Answer askYesNoOrNoToAll(const QString& text) override {
        ++unexpected;
        std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(text));
        return Answer::Yes;
    }
    void inform(const QString& text) override {
        ++unexpected;
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    }
    void setClipboardText(const QString&) override {}
    QList<QUrl> chooseFiles(const QString&) override { return {}; }
    QString dataFolder() override { return folder; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

} // namespace calvex::bench
