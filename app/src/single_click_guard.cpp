#include "single_click_guard.hpp"

#include <QtCore/qcoreapplication.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qstylehints.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app {

namespace {

// Whether a shown item at `point` (in scene coordinates) takes a double click: one that
// opens on it, or a text field, which selects a word. Every shown item is looked at, since
// an item's children may lie outside its own bounds.
bool takes_double_click(const QQuickItem& item, QPointF point) {
    if (!item.isVisible()) return false;
    const bool takes = item.property("opens_on_double_click").toBool() || item.inherits("QQuickTextInput") ||
                       item.inherits("QQuickTextEdit");
    if (takes && item.contains(item.mapFromScene(point))) return true;
    for (const QQuickItem* child : item.childItems()) {
        if (takes_double_click(*child, point)) return true;
    }
    return false;
}

bool is_return(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Whether the keyboard is on a multi-line text, where every Return is a new line.
bool takes_every_return(const QObject* watched) {
    const auto* const window = qobject_cast<const QQuickWindow*>(watched);
    const QQuickItem* const focused = window != nullptr ? window->activeFocusItem() : nullptr;
    return focused != nullptr && focused->inherits("QQuickTextEdit");
}

}  // namespace

SingleClickGuard::SingleClickGuard(QObject& window) : QObject(&window), window_(&window) {}

// A filter on the window itself would come after every filter installed there later (the
// surfaces' keys, made as their pages load), which take a field's Return without passing it
// on: the application's filters see each event before the receiver's own.
void SingleClickGuard::install_on(QObject& window) {
    QCoreApplication::instance()->installEventFilter(new SingleClickGuard(window));
}

bool SingleClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: return drops_press(watched, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return drops_return(watched, event);
    default: return false;
    }
}

bool SingleClickGuard::drops_press(QObject* watched, QEvent* event) {
    const auto* const press = static_cast<const QMouseEvent*>(event);
    // The toolkit marks the press from which it makes a double-click event.
    if (!press->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return false;
    const auto* const window = qobject_cast<const QQuickWindow*>(watched);
    return window == nullptr || !takes_double_click(*window->contentItem(), press->scenePosition());
}

bool SingleClickGuard::drops_return(QObject* watched, QEvent* event) {
    const auto* const key = static_cast<const QKeyEvent*>(event);
    if (!is_return(*key) || takes_every_return(watched)) return false;
    if (event->type() == QEvent::KeyRelease) {
        const bool dropped = dropping_release_;
        if (!key->isAutoRepeat()) dropping_release_ = false;
        return dropped || key->isAutoRepeat();
    }
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const quint64 time = key->timestamp();
    // An event without a time was made by the program itself, never by a hand pressing twice.
    if (time == 0) return false;
    const bool second = last_return_ && time >= *last_return_ && time - *last_return_ < interval;
    // A held key's repeats come as pairs of a press and a release, both marked.
    if (key->isAutoRepeat()) return true;
    if (second) {
        dropping_release_ = true;
        return true;
    }
    last_return_ = time;
    return false;
}

}  // namespace quillmoor::app
