#include "way_out.hpp"

#include "ways_out.hpp"

namespace quillmoor::app::keyboard {

int WayOut::way_out() const { return static_cast<int>(host_.answers_escape() ? Way::escaped : Way::none); }

void WayOut::opened() { way_pressed_ = static_cast<int>(Way::none); }

bool WayOut::key(const QKeyEvent& key, QQuickItem* focus, Qt::KeyboardModifiers modifiers) {
    switch (key.key()) {
    case Qt::Key_Escape:
        // An open choice list keeps the focus on its box, which closes the list on Escape.
        if (modifiers != Qt::NoModifier || shows_a_list()) {
            return false;
        }
        way_pressed_ = static_cast<int>(Way::escaped);
        host_.escape();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button answers its own Return, and so does a choice whose list is open; a field's
        // Return is the form's, and so is a closed choice's and a check box's, which do nothing
        // with it (Space ticks a box).
        if (!host_.enter_enabled() || modifiers != Qt::NoModifier ||
            !(focus->inherits("QQuickTextInput") || focus->inherits("QQuickCheckBox") ||
              (focus->inherits("QQuickComboBox") && !shows_a_list())) ||
            field_answers_return(focus)) {
            return false;
        }
        host_.enter();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if ((modifiers & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
            return false;
        }
        const bool forward = key.key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) == 0;
        if (host_.modal()) {
            move_focus(forward);
            return true;
        }
        // The surface itself holds the focus it took when shown: Tab starts from it, at its
        // first control, where the window would start from its own first control instead.
        if (focus == host_.surface_item()) {
            if (QQuickItem* const next = focus->nextItemInFocusChain(forward); next != nullptr) {
                next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return true;
        }
        return false;
    }
    default: return false;
    }
}

bool WayOut::field_answers_return(const QQuickItem* focus) const {
    const QQuickItem* const surface = host_.surface_item();
    for (const QQuickItem* item = focus; item != nullptr && item != surface; item = item->parentItem()) {
        if (item->property("answers_return").toBool()) {
            return true;
        }
    }
    return false;
}

bool WayOut::shows_a_list() const {
    // The window's popups lie in its overlay, a child of the content item; each popup's item
    // there has the popup as its QObject parent, whose `parent` is the item it opened from.
    // A list or a calendar closes on Escape; a hover bubble does not, and leaves Escape to
    // the form.
    constexpr int close_on_escape = 0x10;  // Popup.CloseOnEscape
    const QQuickWindow* const window = host_.surface_window();
    if (window == nullptr) {
        return false;
    }
    for (const QQuickItem* layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay")) {
            continue;
        }
        for (const QQuickItem* shown : layer->childItems()) {
            const QObject* const popup = shown->parent();
            if (shown->inherits("QQuickPopupItem") && shown->isVisible() && popup != nullptr &&
                !popup->inherits("QQuickToolTip") && (popup->property("closePolicy").toInt() & close_on_escape) != 0 &&
                host_.reaches(shown)) {
                return true;
            }
        }
    }
    return false;
}

void WayOut::move_focus(bool forward) {
    QQuickItem* const start = host_.surface_window()->activeFocusItem();
    // The chain runs over the whole window and comes round to its start; the bound only
    // guards against a chain that never does. With no other control inside, the focus stays.
    QQuickItem* next = start;
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(forward);
        if (next == nullptr || next == start) {
            return;
        }
        if (host_.holds(next)) {
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace quillmoor::app::keyboard
