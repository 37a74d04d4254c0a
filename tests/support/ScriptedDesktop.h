#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace calvex {

// The desktop as tests drive it, with no window behind any of its calls:
// prompts answered from a queue and recorded, the clipboard captured, the
// file dialog's choices and the clock set by the test, and the reports of
// long work recorded (and a stop asked for where the test says). It is its
// own Progress.
class ScriptedDesktop : public Desktop, public Progress {
public:
    struct Prompt {
        bool yesNo = false; // false: an OK message
        QString text;
        bool noToAll = false; // No to All was offered beside Yes and No
    };

    // Answers for askYesNo and askYesNoOrNoToAll, taken in order; when the
    // queue is empty the default answer is given (Yes unless set). A NoToAll
    // given to a prompt that does not offer it is a No.
    void queueAnswers(std::initializer_list<Answer> answers);
    Answer defaultAnswer = Answer::Yes;
    QList<Prompt> prompts;
    int yesNoCount() const; // with No to All or without
    int noToAllCount() const;
    int okCount() const;

    // Answers for chooseFiles, taken in order; an empty list once the queue is empty.
    QList<QList<QUrl>> fileChoices;
    int fileDialogs = 0;
    QString fileDialogFolder; // the folder the last dialog opened in
    QList<QUrl> chooseFiles(const QString& folder) override;

    QString clipboard;
    int clipboardWrites = 0;

    QDateTime clock = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));

    // One piece of long work as it was reported: what, the total, and each
    // item's count and name in the order they came.
    struct Work {
        QString what;
        qint64 total = 0;
        QList<qint64> done;
        QStringList names;
    };
    QList<Work> works;
    // The user asks to stop when the work whose text holds stopIn (empty: any
    // work) reports `done` == stopAt; the request holds until the outermost
    // work ends. -1: never.
    qint64 stopAt = -1;
    QString stopIn;
    // Every report goes on to this one too (the real progress window); its
    // request to stop counts as well.
    Progress* shown = nullptr;
    // How many times a message or a question was about to be shown (passed on
    // to shown as well).
    int wayMade = 0;

    Progress* progress() override { return this; }
    void begin(const QString& what, qint64 total) override;
    bool at(qint64 done, const QString& name) override;
    void end() override;
    void makeWayForMessage() override;

    Answer askYesNo(const QString& text) override;
    Answer askYesNoOrNoToAll(const QString& text) override;
    void inform(const QString& text) override;
    void setClipboardText(const QString& text) override;
    QDateTime now() override { return clock; }

private:
    QQueue<Answer> m_answers;
    QList<int> m_open; // indexes in works of the work under way, outermost first
    bool m_stopped = false;
};

} // namespace calvex
