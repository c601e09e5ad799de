/*
 * Works out what assistive technology is told about a Qt Quick item: its accessible parent, its
 * screen extents, and whether it is hidden, clipped or able to act. Accessible settings are read
 * by class and property name through Qt's meta-object system, without its private headers. Covered
 * items are judged by modal_surfaces, clipped ones by clipped_away, which reveal also asks before
 * scrolling.
 */
#include "accessible_items.hpp"

#include <QtGui/qaccessible.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "keyboard/view_place.hpp"
#include "modal_surfaces.hpp"

namespace quillmoor::app::accessible_items {

QObject* attached(const QQuickItem* item) {
    if (item == nullptr) {
        return nullptr;
    }
    for (QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

bool announced(const QQuickItem* item) {
    const QObject* accessible = attached(item);
    return accessible != nullptr && !accessible->property("ignored").toBool();
}

bool in_password_mode(const QObject* object) {
    // TextInput.Password and TextInput.PasswordEchoOnEdit.
    constexpr int password_echo = 2;
    constexpr int password_echo_on_edit = 3;
    if (object == nullptr || !object->inherits("QQuickTextInput")) {
        return false;
    }
    const int echo = object->property("echoMode").toInt();
    return echo == password_echo || echo == password_echo_on_edit;
}

QAccessibleInterface* parent_of(const QQuickItem* item) {
    QQuickWindow* window = item->window();
    for (QQuickItem* ancestor = item->parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem()) {
        // The content item is the root of the window's items, so reaching it means no announced
        // ancestor is left and the window itself is the parent.
        if (window != nullptr && ancestor == window->contentItem()) {
            break;
        }
        if (announced(ancestor)) {
            return QAccessible::queryAccessibleInterface(ancestor);
        }
    }
    return window != nullptr ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QRect screen_rect(const QQuickItem* item) {
    const QQuickWindow* window = item->window();
    if (window == nullptr) {
        return {};
    }
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QRect window_rect(const QQuickItem* item) {
    const QQuickWindow* window = item->window();
    return window != nullptr ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
}

bool clipped_away(const QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr) {
        return false;
    }
    // Its middle, where a press through the bus lands and where the eye looks for it.
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Every ancestor is tested, since an inner view may itself be scrolled out of an outer one. In
    // a view 100 high, an item 40 high at y 70 has its middle at 90 and counts as seen; at y 90
    // the middle is 110 and it is clipped away.
    for (const QQuickItem* view = item->parentItem(); view != nullptr; view = view->parentItem()) {
        if (view->clip() && !view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).contains(middle)) {
            return true;
        }
    }
    return false;
}

void tell_sight(const QQuickItem* item, QAccessible::State& state) {
    // Covering is checked first, so an item that is also clipped is marked invisible and its
    // offscreen flag is left as it was.
    if (modal_surfaces::out_of_reach(item)) {
        state.invisible = true;
        state.focusable = false;
    } else if (clipped_away(item)) {
        state.offscreen = true;
    }
}

bool takes_action(const QQuickItem* item) {
    // Clipping does not refuse an action, because reveal can scroll the item into view first.
    return item != nullptr && item->isEnabled() && !modal_surfaces::out_of_reach(item);
}

void reveal(QQuickItem* item) {
    if (clipped_away(item)) {
        scroll_into_view(item, true);
    }
}

}  // namespace quillmoor::app::accessible_items
