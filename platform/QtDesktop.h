/*
 * Hands the prompts a parent window and a progress report, both set by the caller and possibly
 * null; the two questions and inform first let that progress make way.
 */
#pragma once

#include "platform/Desktop.h"

class QWidget;

namespace calvex {

// The real prompts, clipboard, file dialog and clock of the desktop.
class QtDesktop : public Desktop {
public:
    void setDialogParent(QWidget* parent) { m_parent = parent; }
    // Left null, progress() returns null and the questions and messages make way for nothing.
    void setProgress(Progress* progress) { m_progress = progress; }

    Answer askYesNo(const QString& text) override;
    Answer askYesNoOrNoToAll(const QString& text) override;
    void inform(const QString& text) override;
    void setClipboardText(const QString& text) override;
    QList<QUrl> chooseFiles(const QString& folder) override;
    Progress* progress() override { return m_progress; }
    QDateTime now() override;

private:
    void makeWayForMessage();

    QWidget* m_parent = nullptr;
    Progress* m_progress = nullptr;
};

} // namespace calvex
