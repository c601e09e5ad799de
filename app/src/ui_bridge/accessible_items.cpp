#include "accessible_items.hpp"

#include <QtGui/qaccessible.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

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

}  // namespace quillmoor::app::accessible_items
