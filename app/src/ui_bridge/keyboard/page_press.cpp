#include "page_press.hpp"

#include <QtQuick/qquickwindow.h>

#include "landing.hpp"
#include "presses.hpp"
#include "surfaces.hpp"

namespace quillmoor::app::keyboard {

namespace {

// The page's entry where it may take the keyboard: not while a field being typed in holds it
// (its caret stays, as for any press), nor outside the surface on top.
class PressedPage final : public LandingPlaces {
public:
    explicit PressedPage(QQuickItem* entry) : entry_(entry) {}
    Found at(LandingPlace place) override {
        if (place != LandingPlace::side_bar_entry) return {};
        const QQuickWindow* const window = entry_->window();
        if (window == nullptr) return {};
        const QQuickItem* const focus = window->activeFocusItem();
        if (focus != nullptr && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"))) return {};
        return {may_take_keyboard(entry_, window) ? entry_ : nullptr};
    }

private:
    QQuickItem* entry_;
};

}  // namespace

void land_on_pressed_page(QQuickItem* entry) {
    if (entry == nullptr) return;
    PressedPage places(entry);
    QQuickItem* const landed = land(LandingEvent::page_shown_by_press, places).control;
    // The entry pressed from the keyboard, or by a click that gave it the keyboard, holds it.
    if (landed != nullptr && landed->window() != nullptr && landed->window()->activeFocusItem() != landed) {
        take_keyboard_as_pressed(landed);
    }
}

}  // namespace quillmoor::app::keyboard
