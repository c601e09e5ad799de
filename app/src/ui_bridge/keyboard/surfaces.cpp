/*
 * Keeps one list of surfaces for the whole program and answers from it which one holds the
 * keyboard or an item. Each question walks the list afresh, so changes in visibility or nesting
 * need no notice. The list holds bare pointers, so a surface must be dropped before it is
 * destroyed.
 */
#include "surfaces.hpp"

#include <algorithm>
#include <vector>

#include "modal_surfaces.hpp"
#include "tab_reach.hpp"

namespace quillmoor::app::keyboard {

namespace {

std::vector<Surface*>& surfaces() {
    static std::vector<Surface*> all;
    return all;
}

}  // namespace

void enlist_surface(Surface* surface) { surfaces().push_back(surface); }

void drop_surface(Surface* surface) { std::erase(surfaces(), surface); }

// The span looks straight into the vector: enlisting or dropping a surface may invalidate it, so
// take it anew afterwards.
std::span<Surface* const> enlisted_surfaces() { return surfaces(); }

Surface* top_surface(const QQuickWindow* window) {
    // The window's modal surface on top, the last shown, holds the keys on top: a question shown
    // over an editor is on top whichever of the two was made first.
    const QQuickItem* const modal = modal_surfaces::top(window);
    const auto innermost = [window](const QQuickItem* within) {
        Surface* top = nullptr;
        for (Surface* const keys : enlisted_surfaces()) {
            QQuickItem* const area = keys->area();
            if (area == nullptr || area->window() != window || !keys->shown() || !keys->modal()) continue;
            // isAncestorOf is false for an item and itself, hence the separate comparison with
            // `within`.
            if (within != nullptr && area != within && !within->isAncestorOf(area)) continue;
            // A candidate loses only when it encloses the current pick. With B inside A, B wins in
            // either order; with neither inside the other, the later enlisted wins.
            if (top == nullptr || !area->isAncestorOf(top->area())) top = keys;
        }
        return top;
    };
    // The modal item on top may hold no enlisted modal surface; the whole window is then searched.
    Surface* const top = modal != nullptr ? innermost(modal) : nullptr;
    return top != nullptr ? top : innermost(nullptr);
}

bool may_take_keyboard(const QQuickItem* item, const QQuickWindow* window) {
    if (!takes_tab_focus(item) || item->window() != window) return false;
    const Surface* const top = top_surface(window);
    // The area needs no null check, as top_surface passes over surfaces without one.
    return top == nullptr || top->area() == item || top->area()->isAncestorOf(item);
}

Surface* surface_around(const QQuickItem* item) {
    Surface* inner = nullptr;
    for (Surface* const keys : enlisted_surfaces()) {
        const QQuickItem* const area = keys->area();
        if (item == nullptr || !keys->shown() || area == nullptr || !(area == item || area->isAncestorOf(item))) {
            continue;
        }
        // Areas holding the same item lie on one chain of parents, so moving to each area inside
        // the current one ends at the deepest.
        if (inner == nullptr || inner->area()->isAncestorOf(area)) inner = keys;
    }
    return inner;
}

void note_page_press(const QQuickWindow* window, QQuickItem* control) {
    for (Surface* const keys : enlisted_surfaces()) {
        if (keys->area() != nullptr && keys->area()->window() == window) keys->note_page_press(control);
    }
}

bool is_surface(const QQuickItem* item) {
    return item != nullptr && std::ranges::any_of(enlisted_surfaces(), [&](const Surface* keys) {
               return keys->shown() && keys->area() == item;
           });
}

bool in_a_surface(const QQuickItem* item) {
    return item != nullptr && std::ranges::any_of(enlisted_surfaces(), [&](const Surface* keys) {
               const QQuickItem* const area = keys->area();
               return keys->shown() && area != nullptr && (item == area || area->isAncestorOf(item));
           });
}

}  // namespace quillmoor::app::keyboard
