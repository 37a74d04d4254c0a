#pragma once

#include "platform/PosixPlatform.h"

class QWidget;

namespace calvex {

// The real prompts and clipboard of the desktop, on top of the POSIX services.
class DesktopPlatform : public PosixPlatform {
public:
    void setDialogParent(QWidget* parent) { m_parent = parent; }

    Answer askYesNo(const QString& text) override;
    void inform(const QString& text) override;
    void setClipboardText(const QString& text) override;
    QList<QUrl> chooseFiles(const QString& folder) override;

private:
    QWidget* m_parent = nullptr;
};

} // namespace calvex
