#include "app/WorkLock.h"

#include "app/CaptionButton.h"
#include "app/LineList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <memory>

namespace calvex {

namespace {

// What a user, a desktop shell or a test can send the window to act on it.
// Paint, resize, focus and the like are not input and pass.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

WorkLock::WorkLock(QWidget* window) : QObject(window), m_window(window) {}

WorkLock::~WorkLock() {
    if (m_depth > 0 && qApp)
        qApp->removeEventFilter(this);
}

void WorkLock::guard(QAbstractButton* button) {
    m_buttons.emplace_back(button);
    connect(button, &QAbstractButton::toggled, this, [this, button](bool on) {
        if (refuses() && !m_puttingBack) {
            putButtonsBack(button, on);
        }
    });
    if (auto* caption = qobject_cast<CaptionButton*>(button)) {
        // A screen reader's Press comes as a click a moment later, perhaps
        // once the work is over: the press is refused now, and its click then.
        connect(caption, &QAbstractButton::pressed, this, [this, caption] {
            if (refuses()) {
                caption->refusePress();
            }
        });
    }
}

void WorkLock::putButtonsBack(QAbstractButton* changed, bool on) {
    // Every button is silenced while the one changed is set back: in a group
    // of which only one is on, setting one on again turns the other off.
    m_puttingBack = true;
    std::vector<std::unique_ptr<QSignalBlocker>> silenced;
    for (const QPointer<QAbstractButton>& b : m_buttons)
        if (b)
            silenced.push_back(std::make_unique<QSignalBlocker>(b.data()));
    // A button that another one's setting back already turned is as it was.
    if (changed->isChecked() == on)
        changed->setChecked(!on);
    m_puttingBack = false;
}

void WorkLock::guard(QLineEdit* box) {
    m_texts.insert(box, box->text());
    connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
        if (!refuses()) {
            m_texts.insert(box, text);
            return;
        }
        if (text == m_texts.value(box))
            return;
        const QSignalBlocker silenced(box);
        box->setText(m_texts.value(box));
    });
}

void WorkLock::guard(QComboBox* list) {
    m_indexes.insert(list, list->currentIndex());
    connect(list, &QComboBox::currentIndexChanged, this, [this, list](int index) {
        if (!refuses()) {
            m_indexes.insert(list, index);
            return;
        }
        if (index == m_indexes.value(list))
            return;
        const QSignalBlocker silenced(list);
        list->setCurrentIndex(m_indexes.value(list));
    });
}

void WorkLock::guard(LineList* list) {
    m_lists.emplace_back(list);
}

void WorkLock::enter() {
    if (m_depth++ > 0)
        return;
    if (qApp)
        qApp->installEventFilter(this);
    for (const QPointer<LineList>& list : m_lists)
        if (list)
            list->setSelectionRefused(true);
}

void WorkLock::leave() {
    if (--m_depth > 0)
        return;
    if (qApp)
        qApp->removeEventFilter(this);
    for (const QPointer<LineList>& list : m_lists)
        if (list)
            list->setSelectionRefused(false);
}

bool WorkLock::inWindow(QObject* object) const {
    if (!m_window)
        return false;
    // A shortcut or an action is the window's when its owner is.
    while (object && !object->isWidgetType())
        object = object->parent();
    if (!object)
        return false;
    auto* widget = static_cast<QWidget*>(object);
    // The progress window and the prompts are windows of their own: they
    // take input, Cancel above all.
    return widget == m_window || m_window->isAncestorOf(widget);
}

bool WorkLock::eventFilter(QObject* watched, QEvent* event) {
    if (m_depth > 0 && isInput(event->type()) && inWindow(watched)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace calvex
