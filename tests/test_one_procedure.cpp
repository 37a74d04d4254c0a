// One procedure at a time: input of every kind that arrives while work runs
// (a drop, a preview, a Rename run, choosing a journal) is refused, and the
// files, the journal, the lists, the captions and the controls end as in the
// same work left alone. The input is fired from inside the work, where the
// progress window lets events run, the way a screen reader's actions reach
// the controls (straight to the widget) or as events a user would send.
#include "tests/support/JournalSupport.h"

#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

#include <functional>

using namespace calvex;
using namespace calvex::test;
using namespace Qt::StringLiterals;

namespace {

// Fires one input while the work named `during` reports an item.
class Meddler : public Progress {
public:
    QString during;
    std::function<void()> input;
    int fired = 0;

    void begin(const QString& what, qint64) override { m_works.append(what); }
    bool at(qint64 done, const QString&) override {
        if (input && fired == 0 && done >= 1 && !m_works.isEmpty() && m_works.last() == during) {
            ++fired;
            input();
        }
        return true;
    }
    void end() override {
        if (!m_works.isEmpty())
            m_works.removeLast();
    }

private:
    QStringList m_works;
};

struct Seen {
    QStringList lists, controls, journals, files, arrays, prompts;
    QString clipboard;
};

Seen seen(Fixture& f) {
    CalvexMain& w = *f.window;
    const auto same = [&](QString text) {
        return text.replace(f.filesFolder(), QStringLiteral("<files>/"))
            .replace(f.platform.folder, QStringLiteral("<data>/"));
    };
    Seen r;
    r.lists = w.ListIn->lines() + QStringList{QStringLiteral("|")} + w.ListOut->lines();
    r.lists << w.SpanListIn->Caption() << w.SpanListOut->Caption() << w.ListIn->selectedText()
            << w.ListOut->selectedText() << w.ListIn->toolTip() << w.ListOut->toolTip();
    QList<QPushButton*> buttons{w.OptReplace, w.OptReprocess, w.OptRestore, w.CkNumNam,
                                w.CkAppend,   w.CkReverse,    w.DoRename,   w.DoPreview};
    for (QPushButton* b : w.DataOrd)
        buttons << b;
    for (QPushButton* b : buttons)
        r.controls << QStringLiteral("%1 %2 %3 %4")
                          .arg(b->objectName(), b->text())
                          .arg(b->isChecked())
                          .arg(b->isEnabled());
    for (TextBox* box : {w.TxFrom, w.TxTo, w.TxOffset, w.TxZeros})
        r.controls << box->objectName() + QLatin1Char('=') + box->text();
    r.controls << w.ComboRestore->currentText() << QString::number(w.ComboRestore->count());
    // The files' numbers differ from one fixture to the other.
    static const QRegularExpression fileNumber(QStringLiteral(",\\d+$"));
    for (const QString& j : journalsIn(f)) {
        r.journals << j;
        for (const QString& line : crlfLines(f.platform.folder + j))
            r.journals << same(line).remove(fileNumber);
    }
    r.files = filesIn(f.filesFolder());
    const Worklist& list = w.worklist();
    for (const QStringList* a :
         {&list.fullPaths(), &list.folders(), &list.names(), &list.newNames()})
        for (const QString& s : *a)
            r.arrays << same(s);
    r.arrays << QString::number(w.worklist().lastIndex());
    for (const ScriptedPlatform::Prompt& p : f.platform.prompts)
        r.prompts << same(p.text);
    r.clipboard = f.platform.clipboard;
    return r;
}

QStringList dropFiles(Fixture& f, const QStringList& names) {
    QStringList paths;
    for (const QString& n : names)
        paths << f.makeFile(n, n.toUtf8());
    f.drop(paths);
    return paths;
}

// The work of each row, from an empty window; the meddler is armed just
// before the step that does the work under test.
void play(Fixture& f, const QString& work, const std::function<void()>& arm) {
    CalvexMain& w = *f.window;
    const QStringList photos = numberedNames(QStringLiteral("img_"), 12, 2, QStringLiteral(".jpg"));
    if (work == QLatin1String("drop")) {
        w.TxFrom->setText(QStringLiteral("IMG_1"));
        w.TxTo->setText(QStringLiteral("pic"));
        arm();
        dropFiles(f, photos);
    } else if (work == QLatin1String("Replace preview")) {
        dropFiles(f, photos);
        w.TxFrom->setText(QStringLiteral("img_0"));
        w.TxTo->setText(QStringLiteral("x"));
        arm();
        w.DoPreview->click();
    } else if (work == QLatin1String("Recreate preview")) {
        dropFiles(f, photos);
        w.OptReprocess->click();
        w.TxTo->setText(QStringLiteral("Trip_"));
        arm();
        w.DataOrd[4]->click();
    } else if (work == QLatin1String("Rename run")) {
        dropFiles(f, photos);
        w.OptReprocess->click();
        w.TxTo->setText(QStringLiteral("Trip_"));
        f.platform.queueAnswers({Answer::Yes});
        arm();
        w.DoRename->click();
    } else if (work == QLatin1String("choosing a journal")) {
        dropFiles(f, photos);
        w.OptReprocess->click();
        w.TxTo->setText(QStringLiteral("Trip_"));
        f.platform.queueAnswers({Answer::Yes});
        w.DoRename->click();
        w.OptRestore->click();
        arm();
        chooseJournal(w, journalsIn(f).value(0));
    }
}

// The work whose items the meddler waits for, per row.
QString reportOf(const QString& work) {
    if (work == QLatin1String("drop"))
        return QStringLiteral("Adding files");
    if (work == QLatin1String("Rename run"))
        return QStringLiteral("Renaming");
    if (work == QLatin1String("choosing a journal"))
        return QStringLiteral("Reading the journal");
    return QStringLiteral("Preview");
}

using Input = std::function<void(Fixture&)>;

void selectFirst(LineList* list) {
    if (list->count() > 0)
        list->selectionModel()->select(list->model()->index(0, 0),
                                       QItemSelectionModel::ClearAndSelect);
}

QList<QPair<QString, Input>> inputs() {
    return {
        {u"Toggle of an option"_s, [](Fixture& f) { f.window->CkNumNam->toggle(); }},
        {u"Toggle of a mode"_s, [](Fixture& f) { f.window->OptReplace->toggle(); }},
        {u"Toggle of another mode"_s, [](Fixture& f) { f.window->OptRestore->toggle(); }},
        {u"Toggle of a sort order"_s, [](Fixture& f) { f.window->DataOrd[0]->toggle(); }},
        {u"Toggle of the direction"_s, [](Fixture& f) { f.window->CkReverse->toggle(); }},
        {u"Press of Preview"_s, [](Fixture& f) { f.window->DoPreview->click(); }},
        {u"Press of Rename"_s, [](Fixture& f) { f.window->DoRename->click(); }},
        {u"a screen reader's Press of Rename"_s,
         [](Fixture& f) { f.window->DoRename->animateClick(); }},
        {u"a screen reader's Press of a mode"_s,
         [](Fixture& f) { f.window->OptReplace->animateClick(); }},
        {u"a text set"_s,
         [](Fixture& f) {
             f.window->TxTo->setText(QStringLiteral("zz"));
             f.window->TxFrom->setText(QStringLiteral("img"));
             f.window->TxZeros->setText(QStringLiteral("5"));
         }},
        {u"a list line selected"_s,
         [](Fixture& f) {
             selectFirst(f.window->ListIn);
             selectFirst(f.window->ListOut);
         }},
        {u"a journal chosen"_s,
         [](Fixture& f) {
             if (f.window->ComboRestore->count() > 0) {
                 f.window->ComboRestore->setCurrentIndex(0);
                 emit f.window->ComboRestore->activated(0);
             }
         }},
        {u"a drop"_s,
         [](Fixture& f) {
             // A file of the data folder: the files folder is compared.
             const QString other = f.platform.folder + QStringLiteral("other.txt");
             writeBytes(other, "x");
             f.drop({other});
         }},
        {u"a mouse click on Rename"_s,
         [](Fixture& f) { QTest::mouseClick(f.window->DoRename, Qt::LeftButton); }},
        {u"Enter in a text box"_s,
         [](Fixture& f) { QTest::keyClick(f.window->TxTo, Qt::Key_Return); }},
        {u"typing in a text box"_s, [](Fixture& f) { QTest::keyClicks(f.window->TxTo, u"ab"_s); }},
        {u"a double-click on the worklist"_s,
         [](Fixture& f) {
             QTest::mouseDClick(f.window->ListIn->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {u"closing the window"_s, [](Fixture& f) { QVERIFY(!f.window->close()); }},
    };
}

} // namespace

class OneProcedureTest : public QObject {
    Q_OBJECT
private slots:
    void inputDuringWorkIsRefused_data();
    void inputDuringWorkIsRefused();
    void inputAfterWorkIsTaken();
    void refusedPressLeavesOneModeOn();
};

void OneProcedureTest::inputDuringWorkIsRefused_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("input");
    const QStringList works{u"drop"_s, u"Replace preview"_s, u"Recreate preview"_s, u"Rename run"_s,
                            u"choosing a journal"_s};
    const auto all = inputs();
    for (const QString& work : works)
        for (int k = 0; k < all.size(); ++k)
            QTest::addRow("%s during %s", qPrintable(all[k].first), qPrintable(work)) << work << k;
}

void OneProcedureTest::inputDuringWorkIsRefused() {
    QFETCH(QString, work);
    QFETCH(int, input);
    const Input fire = inputs().at(input).second;

    Fixture alone;
    alone.open();
    play(alone, work, [] {});

    Fixture disturbed;
    disturbed.open();
    Meddler meddler;
    disturbed.platform.shown = &meddler;
    play(disturbed, work, [&] {
        meddler.during = reportOf(work);
        meddler.input = [&] { fire(disturbed); };
    });
    QCOMPARE(meddler.fired, 1);
    // A press that a screen reader began during the work clicks a moment
    // later: that click, too, commands nothing.
    QTRY_VERIFY(!disturbed.window->DoRename->isDown() && !disturbed.window->OptReplace->isDown());
    QVERIFY(disturbed.window->isVisible() || !alone.window->isVisible());

    const Seen a = seen(alone), b = seen(disturbed);
    QCOMPARE(b.files, a.files);
    QCOMPARE(b.journals, a.journals);
    QCOMPARE(b.arrays, a.arrays);
    QCOMPARE(b.lists, a.lists);
    QCOMPARE(b.controls, a.controls);
    QCOMPARE(b.prompts, a.prompts);
    QCOMPARE(b.clipboard, a.clipboard);
}

// The lock holds for the work only: the same inputs after it act as usual.
void OneProcedureTest::inputAfterWorkIsTaken() {
    Fixture f;
    f.open();
    dropFiles(f, {u"a.jpg"_s, u"b.jpg"_s});
    CalvexMain& w = *f.window;
    w.OptReprocess->toggle();
    QVERIFY(w.OptReprocess->isChecked());
    w.CkNumNam->toggle();
    QCOMPARE(w.CkNumNam->text(), QStringLiteral("Number / Name"));
    w.TxTo->setText(QStringLiteral("T"));
    QCOMPARE(w.TxTo->text(), QStringLiteral("T"));
    selectFirst(w.ListIn);
    QVERIFY(!w.ListIn->selectedText().isEmpty());
    w.DoRename->animateClick();
    f.platform.queueAnswers({Answer::No});
    QTRY_COMPARE(f.platform.yesNoCount(), 1); // "Confirm file rename?"
}

// A mode pressed by a screen reader during the work clicks only after it:
// that click is refused, and a mode chosen in between is the one mode on.
void OneProcedureTest::refusedPressLeavesOneModeOn() {
    Fixture f;
    f.open();
    CalvexMain& w = *f.window;
    dropFiles(f, {u"a.jpg"_s, u"b.jpg"_s});
    Meddler meddler;
    f.platform.shown = &meddler;
    meddler.during = QStringLiteral("Preview");
    meddler.input = [&] { w.OptReplace->animateClick(); };
    w.DoPreview->click();
    QCOMPARE(meddler.fired, 1);
    w.OptReprocess->click();
    QTRY_VERIFY(!w.OptReplace->isDown());
    QVERIFY(w.OptReprocess->isChecked());
    QVERIFY(!w.OptReplace->isChecked());
    QVERIFY(!w.OptRestore->isChecked());
}

QTEST_MAIN(OneProcedureTest)
#include "test_one_procedure.moc"
