#pragma once

#include <QtGui/qaccessible.h>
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

// What the user cannot see is neither shown nor pressable to assistive technology, whatever
// interface the element has: one behind the modal surface on top or under an editor's shade
// (`modal_surfaces::out_of_reach`) is out of the tree, and one its views clip away (a field
// scrolled under an editor's footer, a row's button scrolled out of its list) is off screen.
// Qt 6.4's interfaces judge only the window's edges.

// Whether a view around the item (an ancestor that clips what it holds) hides its middle: the
// eye does not find it there, and a press placed where its extents say would land on what
// stands beside the view (an editor's footer).
bool clipped_away(const QQuickItem* item);

// Adds to `state` what the user does not see of the item: behind a modal surface or under an
// editor's shade it reads not shown, not visible and not focusable; clipped away it reads off
// screen (not showing).
void tell_sight(const QQuickItem* item, QAccessible::State& state);

// Whether the item answers an accessible action: enabled, and neither behind a modal surface nor
// under an editor's shade.
bool takes_action(const QQuickItem* item);

// Brings an item its views clip away into view before an accessible action acts on it, as Tab
// does before a key: the press acts on the control itself, never on what stands where its
// extents say, and the user then sees what it changed (a box ticked below an editor's fold).
void reveal(QQuickItem* item);

}  // namespace quillmoor::app::accessible_items
