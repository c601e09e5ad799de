#pragma once

#include <QtCore/QRect>

class QAccessibleInterface;
class QObject;
class QQuickItem;

namespace quillmoor::app::accessible_items {

// What the program's own accessibility interfaces (password fields, key activators) share
// with Qt 6.4's interface of a Qt Quick item, which is a private class.

// The Accessible attached object of an item, if QML gave it one.
QObject* attached(const QQuickItem* item);

// Whether the item is an element of the accessible tree: it declares an Accessible
// property and is not `Accessible.ignored`.
bool announced(const QQuickItem* item);

// Whether the object is a text input in password mode.
bool in_password_mode(const QObject* object);

// The nearest ancestor that is announced itself, or the window.
QAccessibleInterface* parent_of(const QQuickItem* item);

// The item's extents in screen coordinates, and its window's.
QRect screen_rect(const QQuickItem* item);
QRect window_rect(const QQuickItem* item);

}  // namespace quillmoor::app::accessible_items
