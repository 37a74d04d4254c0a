/*
 * Plays the desktop for tests. Prompts take their answers from a queue and are recorded, and
 * progress reports are recorded against a stack of open work, each passed on to a real Progress
 * when one is set.
 */
#include "tests/support/ScriptedDesktop.h"

#include <algorithm>

namespace calvex {

void ScriptedDesktop::queueAnswers(std::initializer_list<Answer> answers) {
    for (Answer a : answers)
        m_answers.enqueue(a);
}

int ScriptedDesktop::yesNoCount() const {
    return static_cast<int>(
        std::count_if(prompts.begin(), prompts.end(), [](const Prompt& p) { return p.yesNo; }));
}

int ScriptedDesktop::noToAllCount() const {
    return static_cast<int>(
        std::count_if(prompts.begin(), prompts.end(), [](const Prompt& p) { return p.noToAll; }));
}

int ScriptedDesktop::okCount() const {
    // Every prompt that is not a yes/no question is an OK message.
    return static_cast<int>(prompts.size()) - yesNoCount();
}

// The stop request is cleared only when no work is open, so one raised in nested work holds until
// a new outermost work begins.
void ScriptedDesktop::begin(const QString& what, qint64 total) {
    if (m_open.isEmpty())
        m_stopped = false;
    m_open.append(int(works.size()));
    works.append({what, total, {}, {}});
    if (shown)
        shown->begin(what, total);
}

// Reports made outside any work are accepted and not recorded; inside, they go to the innermost
// open work. shown still gets every report after a stop, and either side can ask to stop.
bool ScriptedDesktop::at(qint64 done, const QString& name) {
    if (m_open.isEmpty())
        return true;
    Work& work = works[m_open.last()];
    work.done.append(done);
    work.names.append(name);
    if (done == stopAt && (stopIn.isEmpty() || work.what.contains(stopIn)))
        m_stopped = true;
    const bool goOn = !shown || shown->at(done, name);
    return goOn && !m_stopped;
}

void ScriptedDesktop::end() {
    if (m_open.isEmpty())
        return;
    m_open.removeLast();
    if (shown)
        shown->end();
}

void ScriptedDesktop::makeWayForMessage() {
    ++wayMade;
    if (shown)
        shown->makeWayForMessage();
}

// A queued or default NoToAll reads as No here, since this prompt does not offer it.
Answer ScriptedDesktop::askYesNo(const QString& text) {
    prompts.append({true, text});
    const Answer a = m_answers.isEmpty() ? defaultAnswer : m_answers.dequeue();
    return a == Answer::NoToAll ? Answer::No : a;
}

Answer ScriptedDesktop::askYesNoOrNoToAll(const QString& text) {
    prompts.append({true, text, true});
    return m_answers.isEmpty() ? defaultAnswer : m_answers.dequeue();
}

void ScriptedDesktop::inform(const QString& text) {
    prompts.append({false, text});
}

QList<QUrl> ScriptedDesktop::chooseFiles(const QString& folder) {
    ++fileDialogs;
    fileDialogFolder = folder;
    return fileChoices.isEmpty() ? QList<QUrl>() : fileChoices.takeFirst();
}

void ScriptedDesktop::setClipboardText(const QString& text) {
    clipboard = text;
    ++clipboardWrites;
}

} // namespace calvex
