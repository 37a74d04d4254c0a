#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace calvex {

// The short guide (F1) and the About box, both in the language loaded.
class HelpWindow : public QObject {
    Q_OBJECT
public:
    // The guide as rich text; journalFolder is where this user's journals live.
    static QString guideText(const QString& journalFolder);
    static QString aboutText();

    // Opens the guide, or the About box, beside parent without blocking it;
    // a second call raises the one already open.
    static void showGuide(QWidget* parent, const QString& journalFolder);
    static void showAbout(QWidget* parent);
};

} // namespace calvex
