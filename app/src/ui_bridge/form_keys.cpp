#include "form_keys.hpp"

#include <QtGui/qevent.h>

#include <algorithm>
#include <vector>

namespace quillmoor::app {

namespace {

// Every surface's keys, so that one leaves a key to a surface placed inside it.
std::vector<FormKeys*>& all_form_keys() {
    static std::vector<FormKeys*> all;
    return all;
}

}  // namespace

FormKeys::FormKeys(QQuickItem* parent) : QQuickItem(parent) { all_form_keys().push_back(this); }

FormKeys::~FormKeys() {
    watch(nullptr);
    std::erase(all_form_keys(), this);
}

void FormKeys::set_modal(bool modal) {
    if (modal_ != modal) {
        modal_ = modal;
        emit modal_changed();
    }
}

void FormKeys::set_take_focus(bool take_focus) {
    if (take_focus_ != take_focus) {
        take_focus_ = take_focus;
        emit take_focus_changed();
    }
}

void FormKeys::set_enter_enabled(bool enter_enabled) {
    if (enter_enabled_ != enter_enabled) {
        enter_enabled_ = enter_enabled;
        emit enter_enabled_changed();
    }
}

void FormKeys::take_the_focus() {
    if (!take_focus_ || !isVisible() || parentItem() == nullptr) {
        return;
    }
    // A modal dialog shown over this surface keeps the focus it holds: the side panel beneath
    // it, shown in the same turn (a page built with both open), waits for the user.
    QQuickItem* const focus = window_ ? window_->activeFocusItem() : nullptr;
    const bool held_above = std::ranges::any_of(all_form_keys(), [&](const FormKeys* other) {
        return other != this && other->window_ == window_ && other->modal_ && other->isVisible() &&
               other->holds(focus) && !other->holds(parentItem());
    });
    if (!held_above) {
        parentItem()->forceActiveFocus(Qt::OtherFocusReason);
    }
}

void FormKeys::componentComplete() {
    QQuickItem::componentComplete();
    take_the_focus();
}

void FormKeys::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        watch(value.window);
    }
    // A surface kept while hidden (an editor shown and hidden with its page's state) takes
    // the focus each time it is shown.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete()) {
        take_the_focus();
    }
    QQuickItem::itemChange(change, value);
}

void FormKeys::watch(QQuickWindow* window) {
    if (window_ == window) {
        return;
    }
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
    }
}

bool FormKeys::holds(const QQuickItem* item) const {
    const QQuickItem* area = parentItem();
    return item != nullptr && area != nullptr && (item == area || area->isAncestorOf(item));
}

bool FormKeys::answers_for(const QQuickItem* focus) const {
    if (!isVisible() || !holds(focus)) {
        return false;
    }
    return std::ranges::none_of(all_form_keys(), [&](const FormKeys* other) {
        return other != this && other->window_ == window_ && other->isVisible() && other->holds(focus) &&
               parentItem()->isAncestorOf(other->parentItem());
    });
}

void FormKeys::move_focus(bool forward) {
    QQuickItem* const start = window_->activeFocusItem();
    // The chain runs over the whole window and comes round to its start; the bound only
    // guards against a chain that never does. With no other control inside, the focus stays.
    QQuickItem* next = start;
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(forward);
        if (next == nullptr || next == start) {
            return;
        }
        if (holds(next)) {
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    QQuickItem* const focus = window_->activeFocusItem();
    if (!answers_for(focus)) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Escape:
        if (modifiers != Qt::NoModifier) {
            return false;
        }
        emit escape_pressed();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button or a choice answers its own Return; only a field's Return is the form's.
        if (!enter_enabled_ || modifiers != Qt::NoModifier || !focus->inherits("QQuickTextInput")) {
            return false;
        }
        emit enter_pressed();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if ((modifiers & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
            return false;
        }
        const bool forward = key->key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) == 0;
        if (modal_) {
            move_focus(forward);
            return true;
        }
        // The surface itself holds the focus it took when shown: Tab starts from it, at its
        // first control, where the window would start from its own first control instead.
        if (focus == parentItem()) {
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

}  // namespace quillmoor::app
