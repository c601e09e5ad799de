#include "came_from.hpp"

#include "presses.hpp"
#include "surfaces.hpp"
#include "tab_reach.hpp"
#include "window_keeper.hpp"

#include <utility>

namespace quillmoor::app::keyboard {

QQuickItem* CameFrom::now() const {
    const QQuickWindow* const window = host_.surface_window();
    QQuickItem* const control = still_there(came_from_, came_from_row_, window);
    return control == nullptr && came_back_ ? found_on_its_page(came_from_row_, window) : control;
}

void CameFrom::opened() {
    opener_known_ = false;
    came_back_ = false;
    page_press_ = nullptr;
}

void CameFrom::note_entry(QQuickItem* before, bool returns_to_focus) {
    if (opener_known_) return;
    opener_known_ = true;
    QQuickWindow* const window = host_.surface_window();
    // Opened by a click, the surface came from the control clicked, which the click
    // left without the focus.
    const Click& click = answered_click();
    QQuickItem* clicked = click.window == window ? still_there(click.control, click.place, window) : nullptr;
    if (clicked != nullptr && host_.reaches(clicked)) clicked = nullptr;
    if (returns_to_focus && before != nullptr && before != window->contentItem() &&
        (takes_tab_focus(before) || before->inherits("QQuickTextInput"))) {
        clicked = nullptr;
    }
    came_from_ = clicked != nullptr ? clicked : before;
    came_from_row_ = place_in_row(came_from_);
    WindowKeeper* const keeper = keeper_of(window);
    if (clicked == nullptr && before != nullptr && before->inherits("QQuickLoader") && keeper != nullptr) {
        if (auto lost = keeper->fell_from(before)) {
            came_from_ = lost->first;
            came_from_row_ = std::move(lost->second);
        }
    }
    // Opened by the work of a control still busy with it (the backup's chooser opened
    // again with its name refused), the surface came from that control, not from what
    // stood in for it meanwhile.
    if (QQuickItem* const busy = clicked == nullptr && keeper != nullptr ? keeper->stood_in_for(before) : nullptr;
        busy != nullptr && !host_.reaches(busy)) {
        came_from_ = busy;
        came_from_row_ = place_in_row(busy);
    }
    came_from_surface_ = host_.surface_holding(came_from_);
}

void CameFrom::settle_opener(QQuickItem* opener) {
    // Judged once the surface stands in its page: it is made before its page is placed.
    const QQuickItem* const page = page_holding(host_.surface_item());
    if (!came_from_ || opener == nullptr || page == nullptr || page->isAncestorOf(came_from_) ||
        !page->isAncestorOf(opener))
        return;
    QQuickItem* const control = control_in(opener);
    came_from_ = takes_tab_focus(control) ? control : first_under(opener, takes_tab_focus);
    came_from_row_ = place_in_row(came_from_);
    came_from_surface_ = host_.surface_holding(came_from_);
}

void CameFrom::came_back_from(const RowPlace& place) {
    came_from_ = nullptr;
    came_from_row_ = place;
    came_from_surface_ = nullptr;
    opener_known_ = true;
    came_back_ = true;
}

void CameFrom::note_holder() {
    const QQuickItem* const surface = host_.surface_item();
    holder_ = surface != nullptr ? surface->parentItem() : nullptr;
}

void CameFrom::pass_on() const {
    QQuickItem* const surface = host_.surface_item();
    if (surface == nullptr || !known()) return;
    for (CameFrom* const other : host_.others_in_window()) {
        // Came from it: from one of its controls, or from the part holding it (its loader,
        // which keeps the keyboard while its buttons are disabled by the work they started).
        const QQuickItem* const from = other->came_from_.data();
        const bool from_here = other->came_from_surface_ == surface ||
                               (from != nullptr && (from == surface || surface->isAncestorOf(from) ||
                                                    (!takes_tab_focus(from) && from == holder_.data())));
        if (!from_here || other->host_.holds(came_from_)) continue;
        other->came_from_ = came_from_;
        other->came_from_row_ = came_from_row_;
        other->came_from_surface_ = came_from_surface_;
        other->came_back_ = came_back_;
    }
}

void CameFrom::note_page_press(QQuickItem* control, const QQuickItem* page) {
    if (host_.holds(control)) {
        page_press_ = nullptr;
    } else if (page != nullptr && page->isAncestorOf(control) && !in_a_surface(control)) {
        page_press_ = control;
        page_press_place_ = place_in_row(control);
    }
}

CameFrom::Press CameFrom::take_page_press() {
    return {std::exchange(page_press_, nullptr), std::exchange(page_press_place_, {})};
}

void CameFrom::come_from_press(const Press& press) {
    if (!press.control) return;
    came_from_ = press.control;
    came_from_row_ = press.place;
    came_from_surface_ = nullptr;
    opener_known_ = true;
}

}  // namespace quillmoor::app::keyboard
