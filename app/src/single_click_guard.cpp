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

// The control moving a view that `item` is, or lies in: the nearest declaring `only_moves_view`.
const QQuickItem* view_mover_of(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item->property("only_moves_view").toBool()) return item;
    }
    return nullptr;
}

// Whether the control moving a view that the last click went to takes this press too: it is
// still shown and enabled, under the pointer.
bool takes_the_second_click(const QQuickItem* clicked, QPointF point) {
    const QQuickItem* const mover = view_mover_of(clicked);
    return mover != nullptr && mover->isVisible() && mover->isEnabled() && mover->contains(mover->mapFromScene(point));
}

bool is_press_key(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

const QQuickItem* focused_item(const QObject* watched) {
    const auto* const window = qobject_cast<const QQuickWindow*>(watched);
    return window != nullptr ? window->activeFocusItem() : nullptr;
}

// Whether the key is typed into the text holding the keyboard: every Space into any text,
// every Return into a multi-line one (a new line).
bool typed_into_text(const QQuickItem* focused, const QKeyEvent& key) {
    if (focused == nullptr) return false;
    if (focused->inherits("QQuickTextEdit")) return true;
    return key.key() == Qt::Key_Space && focused->inherits("QQuickTextInput");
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
    case QEvent::MouseButtonRelease: note_release(event); return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return drops_key(watched, event);
    default: return false;
    }
}

bool SingleClickGuard::drops_press(QObject* watched, QEvent* event) const {
    const auto* const press = static_cast<const QMouseEvent*>(event);
    // The toolkit marks the press from which it makes a double-click event.
    if (!press->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return false;
    const auto* const window = qobject_cast<const QQuickWindow*>(watched);
    if (window == nullptr) return true;
    return !takes_double_click(*window->contentItem(), press->scenePosition()) &&
           !takes_the_second_click(last_clicked_, press->scenePosition());
}

// The item that took the press holds the pointer until its release is delivered.
void SingleClickGuard::note_release(QEvent* event) {
    auto* const release = static_cast<QMouseEvent*>(event);
    last_clicked_ = release->pointCount() > 0
                        ? qobject_cast<const QQuickItem*>(release->exclusiveGrabber(release->point(0)))
                        : nullptr;
}

bool SingleClickGuard::drops_key(QObject* watched, QEvent* event) {
    const auto* const key = static_cast<const QKeyEvent*>(event);
    if (!is_press_key(*key)) return false;
    const QQuickItem* const focused = focused_item(watched);
    if (typed_into_text(focused, *key)) return false;
    if (event->type() == QEvent::KeyRelease) {
        const bool dropped = dropping_release_ == key->key();
        if (dropped && !key->isAutoRepeat()) dropping_release_.reset();
        return dropped || key->isAutoRepeat();
    }
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const quint64 time = key->timestamp();
    // An event without a time was made by the program itself, never by a hand pressing twice.
    if (time == 0) return false;
    // A held key's repeats come as pairs of a press and a release, both marked.
    if (key->isAutoRepeat()) return true;
    const QQuickItem* const mover = view_mover_of(focused);
    const bool second = last_key_press_ && time >= last_key_press_->time && time - last_key_press_->time < interval;
    if (second && (mover == nullptr || last_key_press_->view_mover != mover)) {
        dropping_release_ = key->key();
        return true;
    }
    last_key_press_ = KeyPress{time, mover};
    return false;
}

}  // namespace quillmoor::app
