#include "single_click_guard.hpp"

#include <QtGui/qevent.h>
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

}  // namespace

void SingleClickGuard::install_on(QObject& window) { window.installEventFilter(new SingleClickGuard(&window)); }

bool SingleClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* const press = static_cast<const QMouseEvent*>(event);
        // The toolkit marks the press from which it makes a double-click event.
        const auto* const window = qobject_cast<const QQuickWindow*>(watched);
        if (press->flags().testFlag(Qt::MouseEventCreatedDoubleClick) &&
            (window == nullptr || !takes_double_click(*window->contentItem(), press->scenePosition()))) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillmoor::app
