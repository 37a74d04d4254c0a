#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace calvex;
using namespace calvex::test;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette() {
    QPalette p;
    const QColor window(45, 45, 45), base(30, 30, 30), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace

// Wherever the window sets a colour it sets the text colour that reads on it,
// under a light and a dark palette alike.
class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void textReadsOnTheColoursSet_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void textReadsOnTheColoursSet() {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        Fixture fx;
        CalvexMain& w = fx.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A note under the worklist: a failing preview line's reason.
        fx.drop({fx.makeFile("a.txt"), fx.makeFile("b.txt")});

        for (QPushButton* mode : {w.OptReplace, w.OptReprocess, w.OptRestore}) {
            mode->click();
            for (QWidget* box :
                 std::initializer_list<QWidget*>{w.TxFrom, w.TxTo, w.TxOffset, w.TxZeros}) {
                const QPalette p = box->palette();
                const QPalette::ColorGroup g =
                    box->isEnabled() ? QPalette::Active : QPalette::Disabled;
                const double ratio =
                    contrast(p.color(g, QPalette::Text), p.color(g, QPalette::Base));
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 in %2: %3")
                                                      .arg(box->objectName(), mode->objectName())
                                                      .arg(ratio)));
            }
            const QPalette p = w.ComboRestore->palette();
            const QPalette::ColorGroup g =
                w.ComboRestore->isEnabled() ? QPalette::Active : QPalette::Disabled;
            QVERIFY(contrast(p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button)) >=
                    4.5);
        }

        // The note a list shows under its lines.
        w.OptReplace->click();
        w.TxFrom->setText("a");
        w.TxTo->setText("b");
        w.DoPreview_Click();
        auto* note = w.ListOut->findChild<QLabel*>("Note");
        if (!note)
            note = w.ListIn->findChild<QLabel*>("Note");
        QVERIFY(note);
        note->ensurePolished();
        const QPalette np = note->palette();
        QVERIFY(contrast(np.color(QPalette::WindowText), np.color(QPalette::Window)) >= 4.5);

        const QByteArray shots = qgetenv("CALVEX_SCREENSHOTS");
        if (dark && !shots.isEmpty()) {
            w.OptReplace->click();
            w.TxFrom->setText("a");
            w.TxTo->setText("photo ");
            w.DoPreview_Click();
            QVERIFY(w.grab().save(QString::fromLocal8Bit(shots) + "/calvex-window-dark.png"));
        }
    }
};

QTEST_MAIN(ThemeTest)
#include "test_theme.moc"
