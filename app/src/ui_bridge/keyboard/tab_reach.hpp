#pragma once

// What Tab reaches: the questions every part of the keyboard asks of a control before it hands
// it the keyboard. They stand apart from the presses (presses.hpp) and the surfaces
// (surfaces.hpp), which both ask them, so that neither needs the other for them. Defined in
// tab_reach.cpp.

#include <QtQuick/qquickitem.h>

namespace quillmoor::app::keyboard {

// Whether Tab reaches `item`: shown, enabled and taking the focus on Tab.
bool takes_tab_focus(const QQuickItem* item);

// The control Tab reaches from `from`, forward or back, other than `from` itself.
QQuickItem* next_control(QQuickItem* from, bool forward);

}  // namespace quillmoor::app::keyboard
