#include "presses.hpp"

#include <QtGui/qevent.h>

#include "landing.hpp"
#include "surfaces.hpp"
#include "tab_reach.hpp"

namespace quillmoor::app::keyboard {

const QQuickItem* popup_opener(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) {
            const QObject* const popup = item->parent();
            return popup != nullptr ? qobject_cast<QQuickItem*>(popup->property("parent").value<QObject*>()) : nullptr;
        }
    }
    return nullptr;
}

namespace {

// How the user last acted, written only by the named writers below.
struct LastInput {
    bool key = false;
    bool tab = false;
    Click click;
};

LastInput& last_input() {
    static LastInput input;
    return input;
}

constexpr const char* acts_property = "quillmoor_user_acts";

}  // namespace

bool last_input_was_a_key() { return last_input().key; }

bool last_input_was_tab() { return last_input().tab; }

void note_key_input(bool tab) {
    LastInput& input = last_input();
    input.click = {};
    input.key = true;
    input.tab = tab;
}

void note_pointer_input() {
    LastInput& input = last_input();
    input.key = false;
    input.tab = false;
}

int acts_in(const QQuickWindow* window) { return window != nullptr ? window->property(acts_property).toInt() : 0; }

void note_act(QQuickWindow* window) {
    if (window != nullptr) window->setProperty(acts_property, acts_in(window) + 1);
}

Qt::FocusReason handed_on_reason() { return last_input_was_a_key() ? Qt::TabFocusReason : Qt::OtherFocusReason; }

QQuickItem* control_in(QQuickItem* item) {
    if (item == nullptr || !item->inherits("QQuickLoader")) return item;
    QQuickItem* const made = first_under(item, [item](const QQuickItem* inner) {
        return inner != item && inner->activeFocusOnTab() && inner->isEnabled();
    });
    return made != nullptr ? made : item;
}

const Click& answered_click() { return last_input().click; }

void note_press(QQuickWindow* window, QQuickItem* control) {
    static int presses = 0;
    note_act(window);
    Click& click = last_input().click;
    click.serial = ++presses;
    click.window = window;
    click.control = control;
    click.place = place_in_row(control);
}

void take_keyboard_as_pressed(QQuickItem* control) {
    const Qt::FocusReason reason = handed_on_reason();
    control->forceActiveFocus(reason);
    if (control->hasActiveFocus() && control->property("ring_waits_for_a_key").isValid()) {
        control->setProperty("ring_waits_for_a_key", reason != Qt::TabFocusReason);
    }
}

QQuickItem* control_of(QQuickItem* grabber) {
    QQuickItem* item = grabber;
    for (int level = 0; item != nullptr && level < 3; ++level, item = item->parentItem()) {
        if (takes_tab_focus(item)) {
            return item;
        }
        for (QQuickItem* const child : item->childItems()) {
            if (takes_tab_focus(child) && child->property("key_activator").toBool()) {
                return child;
            }
        }
    }
    // A stand-in is named on purpose, by an item any depth above the press (a cell's tooltip
    // area takes the press of a row's cut text).
    for (item = grabber; item != nullptr; item = item->parentItem()) {
        if (auto* const stand_in = item->property("key_target").value<QQuickItem*>(); stand_in != nullptr) {
            return takes_tab_focus(stand_in) ? stand_in : nullptr;
        }
    }
    return nullptr;
}

QQuickItem* stand_in_of(QQuickItem* row) {
    QQuickItem* const named = first_under(row, [](const QQuickItem* item) {
        const auto* const stand_in = item->property("key_target").value<QQuickItem*>();
        return stand_in != nullptr && takes_tab_focus(stand_in);
    });
    return named != nullptr ? named->property("key_target").value<QQuickItem*>() : nullptr;
}

QQuickItem* fallback_of(const RowPlace& place, const QQuickWindow* window) {
    QQuickItem* const named = named_fallback(place, window);
    return named != nullptr ? control_of(named) : nullptr;
}

namespace {

// The place of a press on one of the program's buttons (a side-bar entry, a tab, a card's link):
// the button, which takes the keyboard with its ring waiting for the next key, so that the next
// Return presses what the user pressed last, never the control used before, whose ring would
// still stand. A field being typed in keeps its caret (what it holds may be asked about before
// the press goes on), and a press outside the surface on top moves nothing.
class PressedControl final : public LandingPlaces {
public:
    PressedControl(const QQuickWindow* window, QQuickItem* control) : window_(window), control_(control) {}
    Found at(LandingPlace place) override {
        if (place != LandingPlace::pressed_control) return {};
        if (control_ == nullptr || !control_->property("key_activator").toBool()) return {};
        const QQuickItem* const focus = window_->activeFocusItem();
        if (focus == control_) return {};
        if (focus != nullptr && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"))) return {};
        if (const Surface* const top = top_surface(window_);
            top != nullptr && top->area() != nullptr && !top->area()->isAncestorOf(control_)) {
            return {};
        }
        return {control_};
    }

private:
    const QQuickWindow* window_;
    QQuickItem* control_;
};

void give_keyboard_to_pressed(QQuickWindow* window, QQuickItem* control) {
    PressedControl places(window, control);
    if (QQuickItem* const pressed = land(LandingEvent::control_pressed, places).control; pressed != nullptr) {
        take_keyboard_as_pressed(pressed);
    }
}

// The side bar's entry of the page on view (the one drawn selected), as the control that takes
// the keyboard for it; null where no entry is drawn selected.
QQuickItem* entry_of_page_on_view(const QQuickWindow* window) {
    QQuickItem* const side_bar = first_under(
        window->contentItem(), [](const QQuickItem* item) { return item->objectName() == QLatin1String("sidebar"); });
    if (side_bar == nullptr) return nullptr;
    const QQuickItem* const entry = first_under(side_bar, [](const QQuickItem* item) {
        return item->property("page").isValid() && item->property("selected").toBool();
    });
    if (entry == nullptr) return nullptr;
    for (QQuickItem* const child : entry->childItems()) {
        if (child->property("key_activator").toBool()) return child;
    }
    return nullptr;
}

}  // namespace

void note_click_release(QQuickWindow* window, const QMouseEvent& release) {
    // The press's item holds the pointer until the release, which the item answers (a
    // button's `clicked`) once the input watch has seen it: what opens from then on opens from
    // it, and the keyboard is on it before it answers.
    QQuickItem* const grabber = window->mouseGrabberItem();
    QQuickItem* const control = control_of(grabber);
    note_press(window, control);
    if (grabber == nullptr || control == nullptr) return;
    // Released over the button pressed, one of whose parts holds the pointer.
    QQuickItem* const button = control->parentItem();
    if (button == nullptr || (button != grabber && !button->isAncestorOf(grabber))) return;
    if (grabber->contains(grabber->mapFromScene(release.scenePosition()))) give_keyboard_to_pressed(window, control);
}

void press_as_clicked(QQuickWindow* window, QQuickItem* control) {
    if (window == nullptr) return;
    note_pointer_input();
    note_press(window, control);
    // As a click's release is noted by every surface open over the page: a "New" pressed over
    // another item's editor is what the editor shown again for the new item came from.
    note_page_press(window, control);
    if (Surface* const surface = surface_around(control); surface != nullptr) surface->note_press(control);
    // A toolkit control (a check box, a choice) takes the keyboard as its click gives it, its
    // focus shown from the next key on; the program's buttons as a click's release gives it.
    if (control != nullptr && !control->property("key_activator").toBool() && control->inherits("QQuickControl") &&
        takes_tab_focus(control) && (control->property("focusPolicy").toInt() & Qt::ClickFocus) != 0) {
        if (control != window->activeFocusItem()) control->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    give_keyboard_to_pressed(window, control);
}

QQuickItem* page_place(LandingPlace place, const QQuickWindow* window) {
    QQuickItem* const page = shown_page(window);
    if (page == nullptr) return nullptr;
    switch (place) {
    case LandingPlace::page_fallback: {
        const QQuickItem* const holder = first_under(page, [](const QQuickItem* item) {
            const auto* const named = item->property("key_fallback").value<QQuickItem*>();
            return named != nullptr && named->isVisible();
        });
        if (holder == nullptr) return nullptr;
        QQuickItem* const named = control_of(holder->property("key_fallback").value<QQuickItem*>());
        return may_take_keyboard(named, window) ? named : nullptr;
    }
    // A page shown without a press opens at its top: its side-bar entry takes the keyboard, not
    // its first control, which may lie below the window's foot and scroll the page to it.
    case LandingPlace::side_bar_entry: {
        QQuickItem* const entry = entry_of_page_on_view(window);
        return may_take_keyboard(entry, window) ? entry : nullptr;
    }
    case LandingPlace::page_first_control: {
        QQuickItem* const first = next_control(page, true);
        return first != nullptr && page->isAncestorOf(first) && may_take_keyboard(first, window) ? first : nullptr;
    }
    default: return nullptr;
    }
}

}  // namespace quillmoor::app::keyboard
