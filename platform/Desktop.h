#pragma once

#include "platform/Progress.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

namespace calvex {

// NoToAll: no, and the same question is not to be asked again.
enum class Answer { Yes, No, NoToAll };

// The desktop as Calvex uses it: prompts, the clipboard, the file dialog,
// the progress of long work and the clock. Every call a test must answer or
// watch goes through here.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Prompts: title "Calvex", no icon; Yes is the default of askYesNo.
    // Texts keep their CR LF line breaks.
    virtual Answer askYesNo(const QString& text) = 0;
    // askYesNo with a third answer, No to All (Qt's own button, which Qt's
    // translations name); Yes is the default, and Escape answers No.
    virtual Answer askYesNoOrNoToAll(const QString& text) = 0;
    virtual void inform(const QString& text) = 0;

    virtual void setClipboardText(const QString& text) = 0;

    // The desktop's file dialog, several files at once, opening in folder;
    // empty when cancelled.
    virtual QList<QUrl> chooseFiles(const QString& folder) = 0;

    // Where long work reports how far it is and learns that the user wants it
    // to stop; none where nobody watches (a benchmark, a child process).
    virtual Progress* progress() = 0;

    virtual QDateTime now() = 0;
};

} // namespace calvex
