#pragma once

// A page shown by a press (its side-bar entry, a card's link): the landing table's
// `page_shown_by_press` walk, which gives the keyboard to the side bar's entry of that page, as
// the press came, so that the page shows its top and the next Return shows the same page again.
// A link on the page left behind goes with it; an entry pressed keeps the keyboard it has.

#include <QtQuick/qquickitem.h>

namespace quillmoor::app::keyboard {

// Walks `page_shown_by_press` for the page whose side-bar entry is `entry` (its key activator),
// as the press that shows that page is answered, before the page is shown.
void land_on_pressed_page(QQuickItem* entry);

}  // namespace quillmoor::app::keyboard
