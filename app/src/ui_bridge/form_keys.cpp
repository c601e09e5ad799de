#include "form_keys.hpp"

#include "focus_in_view.hpp"

#include <QtCore/qcoreapplication.h>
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

// The item a popup showing `item` was opened from (the popup's visual parent), or null when
// `item` lies in no popup.
const QQuickItem* popup_opener(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) {
            const QObject* const popup = item->parent();
            return popup != nullptr ? qobject_cast<QQuickItem*>(popup->property("parent").value<QObject*>()) : nullptr;
        }
    }
    return nullptr;
}

// The name a row gives the record it shows (`row_key`), empty for an item that is no row.
QString row_key_of(const QQuickItem* item) { return item->property("row_key").toString(); }

// The first shown item at or under `top`, breadth first, that `matches`.
template <typename Matches>
QQuickItem* first_under(QQuickItem* top, const Matches& matches) {
    std::vector<QQuickItem*> level = {top};
    while (!level.empty()) {
        std::vector<QQuickItem*> next;
        for (QQuickItem* const item : level) {
            if (!item->isVisible()) continue;
            if (matches(item)) return item;
            const QList<QQuickItem*> children = item->childItems();
            next.insert(next.end(), children.begin(), children.end());
        }
        level = std::move(next);
    }
    return nullptr;
}

// A control in a row of a table, the row naming the record it shows (`row_key`): a reload
// makes every row anew, the control clicked with it, and the same control of the row made for
// the same record is found by that key and by the names of the items on the way down to it,
// under the nearest of the row's surroundings still in the window.
RowPlace place_in_row(const QQuickItem* control) {
    RowPlace place;
    if (control == nullptr || control->objectName().isEmpty()) return place;
    const QQuickItem* item = control;
    for (; item != nullptr && row_key_of(item).isEmpty(); item = item->parentItem()) {
        if (!item->objectName().isEmpty()) place.trail.prepend(item->objectName());
    }
    if (item == nullptr) return {};
    place.key = row_key_of(item);
    for (QQuickItem* around = item->parentItem(); around != nullptr; around = around->parentItem()) {
        place.around.emplace_back(around);
    }
    return place;
}

QQuickItem* found_again(const RowPlace& place, const QQuickWindow* window) {
    if (place.key.isEmpty()) return nullptr;
    // The old row and what was made with it may outlive the reload a while, out of the window.
    const auto kept = std::ranges::find_if(
        place.around, [&](const QPointer<QQuickItem>& item) { return item && item->window() == window; });
    if (kept == place.around.end()) return nullptr;
    QQuickItem* found =
        first_under(kept->data(), [&](const QQuickItem* item) { return row_key_of(item) == place.key; });
    for (const QString& name : place.trail) {
        if (found == nullptr) return nullptr;
        const QQuickItem* const above = found;
        found = first_under(found, [&](const QQuickItem* item) { return item != above && item->objectName() == name; });
    }
    return found;
}

// `control`, or where it left the window (its row made anew, and not yet deleted) or was
// deleted, the same control found again from its place.
QQuickItem* still_there(QQuickItem* control, const RowPlace& place, const QQuickWindow* window) {
    return control != nullptr && control->window() == window ? control : found_again(place, window);
}

// Set while a closing surface hands the focus back: the surface receiving it keeps its own
// record of where the focus came from.
bool giving_back = false;

// Gives the focus back to the control a surface came from, else to the surface that held it
// then, whichever can take it first outside the part `leaving`: false when neither can.
bool give_focus_back(const QQuickWindow* window, QQuickItem* control, QQuickItem* surface, const QQuickItem* leaving) {
    for (QQuickItem* const target : {control, surface}) {
        if (target != nullptr && target->window() == window && target->isVisible() && target->isEnabled() &&
            (leaving == nullptr || !(target == leaving || leaving->isAncestorOf(target)))) {
            giving_back = true;
            target->forceActiveFocus(Qt::OtherFocusReason);
            giving_back = false;
            return true;
        }
    }
    return false;
}

// The control the user's last click landed on, as Tab would reach it, and where it stands in
// its row: a surface that takes the focus before the next key or click came from it, whether
// it opens in the click's own turn or once its controller has answered (an editor filled
// first, the table reloaded meanwhile), and records it as where the focus came from, so that
// closing gives the focus back to the control that opened it, though a click gives a button
// no focus.
struct Click {
    QPointer<QQuickWindow> window;
    QPointer<QQuickItem> control;
    RowPlace place;
};

Click& answered_click() {
    static Click click;
    return click;
}

bool takes_tab_focus(const QQuickItem* item) {
    return item != nullptr && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

// The control that takes the focus for the item a press was given to: the item itself when
// Tab reaches it (a toolkit control), else the zero-wide key target beside the pointer area
// of one of the program's buttons, else the control an item names as its keyboard stand-in
// (`key_target`: a table row clicked anywhere stands for its edit button, which opens the
// same editor from the keyboard).
QQuickItem* control_of(QQuickItem* grabber) {
    QQuickItem* item = grabber;
    for (int level = 0; item != nullptr && level < 3; ++level, item = item->parentItem()) {
        if (takes_tab_focus(item)) {
            return item;
        }
        for (QQuickItem* const child : item->childItems()) {
            if (takes_tab_focus(child) && child->width() == 0) {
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

// Watches every window's clicks for `answered_click`, whether or not a surface is there yet.
class ClickWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            if (auto* const window = qobject_cast<QQuickWindow*>(watched); window != nullptr) note(window);
        }
        // What a key opens comes from where the keyboard is.
        if (event->type() == QEvent::KeyPress) answered_click() = {};
        return false;
    }

private:
    // The press's item holds the pointer until the release, which the item answers (a
    // button's `clicked`) once this filter has seen it: what opens from then on opens from it.
    static void note(QQuickWindow* window) {
        Click& click = answered_click();
        click.window = window;
        click.control = control_of(window->mouseGrabberItem());
        click.place = place_in_row(click.control);
    }
};

// The topmost item above `item`: the window's content item, or the root of a part taken out
// of the window.
const QQuickItem* top_of(const QQuickItem* item) {
    while (item->parentItem() != nullptr) {
        item = item->parentItem();
    }
    return item;
}

}  // namespace

void watch_clicks() {
    static ClickWatcher* watcher = nullptr;
    if (watcher == nullptr && QCoreApplication::instance() != nullptr) {
        watcher = new ClickWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

FormKeys::FormKeys(QQuickItem* parent) : QQuickItem(parent) {
    all_form_keys().push_back(this);
    watch_clicks();
}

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

void FormKeys::set_first_focus(QQuickItem* item) {
    if (first_focus_ != item) {
        first_focus_ = item;
        emit first_focus_changed();
    }
}

void FormKeys::opened() {
    // The surface shows its top, whatever the page or list it opened from was scrolled to:
    // its own lists at their start, and itself in view in every scrolling view around it,
    // once it has its place.
    scroll_to_start(parentItem());
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
            if (self && self->isVisible()) scroll_into_view(self->parentItem());
        },
        Qt::QueuedConnection);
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
    if (held_above) {
        return;
    }
    QQuickItem* first = first_focus_.data();
    if (first == nullptr || !holds(first) || !first->isVisible() || !first->isEnabled()) {
        first = first_field();
    }
    // Given as Tab gives it, so that a choice shows its focus as a field shows its caret.
    if (first != nullptr) {
        first->forceActiveFocus(Qt::TabFocusReason);
        return;
    }
    parentItem()->forceActiveFocus(Qt::OtherFocusReason);
    // A form whose fields its loaders make once it is shown (the editor's sections) has them a
    // turn later: the focus goes to the first then, unless it has moved meanwhile.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
            if (!self || !self->window_ || !self->isVisible() || self->parentItem() == nullptr ||
                self->window_->activeFocusItem() != self->parentItem()) {
                return;
            }
            if (QQuickItem* const field = self->first_field(); field != nullptr) {
                field->forceActiveFocus(Qt::TabFocusReason);
            }
        },
        Qt::QueuedConnection);
}

QQuickItem* FormKeys::first_field() const {
    // The surface's first control in the window's focus chain that takes what is typed: a text
    // field or a choice (the title's close button and the check boxes before it are passed).
    QQuickItem* const surface = parentItem();
    QQuickItem* next = surface;
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(true);
        if (next == nullptr || next == surface || !holds(next)) {
            return nullptr;
        }
        if (next->isVisible() && next->isEnabled() &&
            (next->inherits("QQuickTextInput") || next->inherits("QQuickTextEdit") ||
             next->inherits("QQuickComboBox"))) {
            return next;
        }
    }
    return nullptr;
}

QQuickItem* FormKeys::surface_holding(const QQuickItem* item) const {
    QQuickItem* innermost = nullptr;
    for (const FormKeys* other : all_form_keys()) {
        if (other != this && other->window_ == window_ && other->isVisible() && other->holds(item) &&
            (innermost == nullptr || innermost->isAncestorOf(other->parentItem()))) {
            innermost = other->parentItem();
        }
    }
    return innermost;
}

bool FormKeys::reaches(const QQuickItem* item) const {
    if (holds(item)) {
        return true;
    }
    const QQuickItem* const opener = popup_opener(item);
    return opener != nullptr && reaches(opener);
}

void FormKeys::focus_moved() {
    QQuickItem* const before = seen_focus_;
    QQuickItem* const now = window_->activeFocusItem();
    seen_focus_ = now;
    const bool held = reaches(before);
    if (!held && reaches(now)) {
        fell_ = false;
        if (!giving_back) {
            // Opened by a click, the surface came from the control clicked, which the click
            // left without the focus.
            const Click& click = answered_click();
            QQuickItem* clicked = click.window == window_ ? still_there(click.control, click.place, window_) : nullptr;
            if (clicked != nullptr && reaches(clicked)) clicked = nullptr;
            came_from_ = clicked != nullptr ? clicked : before;
            came_from_row_ = place_in_row(came_from_);
            came_from_surface_ = surface_holding(came_from_);
        }
        return;
    }
    // The item that held the focus in here was taken away (removed, hidden, or the whole
    // surface is going), or a list opened from here closed (a press on the table beside
    // it closes a choice's list, which leaves the focus to the window): the focus fell back
    // up the tree, to a focus scope around this surface. A surface whose loader closes it
    // as it hides is already out of the tree when the focus falls.
    const bool taken_out = top_of(this) != window_->contentItem();
    fell_ = held && !reaches(now) && (now == nullptr || taken_out || now->isAncestorOf(parentItem()));
    if (fell_) {
        fell_to_ = now;
        QMetaObject::invokeMethod(this, &FormKeys::take_back_fallen_focus, Qt::QueuedConnection);
    }
}

void FormKeys::take_back_fallen_focus() {
    // Still shown, the surface takes back the focus that fell from one of its fields (the form
    // rebuilt for another record), unless something took it meanwhile.
    if (fell_ && window_ && window_->activeFocusItem() == fell_to_.data() && isVisible() && parentItem() != nullptr) {
        fell_ = false;
        parentItem()->forceActiveFocus(Qt::OtherFocusReason);
    }
}

bool FormKeys::give_back_focus(const QQuickItem* leaving) {
    fell_ = false;
    return give_focus_back(window_, still_there(came_from_, came_from_row_, window_), came_from_surface_, leaving);
}

void FormKeys::give_back_later() {
    QMetaObject::invokeMethod(
        window_,
        [window = window_, control = came_from_, place = came_from_row_, surface = came_from_surface_,
         fell_to = fell_to_] {
            if (window && window->activeFocusItem() == fell_to.data()) {
                give_focus_back(window, still_there(control, place, window), surface, nullptr);
            }
        },
        Qt::QueuedConnection);
}

void FormKeys::componentComplete() {
    QQuickItem::componentComplete();
    if (isVisible()) opened();
    take_the_focus();
}

void FormKeys::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        // Taken out of the window while holding the focus (its loader closed it): the window
        // has already cleared its own part's place, so the focus can go back at once to an
        // item outside that part. Where that item is shown again only once the turn that
        // closed the surface is over (the button that opened it, hidden while it was open),
        // the focus goes back then, unless something took it meanwhile.
        if (value.window == nullptr && window_ && fell_ && window_->activeFocusItem() == fell_to_.data() &&
            !give_back_focus(top_of(this))) {
            give_back_later();
        }
        watch(value.window);
    }
    if (change == ItemVisibleHasChanged && isComponentComplete()) {
        if (value.boolValue) {
            // A surface kept while hidden (an editor shown and hidden with its page's state)
            // takes the focus each time it is shown.
            opened();
            take_the_focus();
        } else if (window_) {
            // Hidden, it no longer answers the keys it holds: they go back once the hiding is
            // done, when what is shown can be told.
            QMetaObject::invokeMethod(this, &FormKeys::give_back_hidden_focus, Qt::QueuedConnection);
        }
    }
    QQuickItem::itemChange(change, value);
}

void FormKeys::give_back_hidden_focus() {
    if (window_ && !isVisible()) {
        QQuickItem* const focus = window_->activeFocusItem();
        if (holds(focus) || (fell_ && focus == fell_to_.data())) {
            give_back_focus(nullptr);
        }
    }
}

void FormKeys::watch(QQuickWindow* window) {
    if (window_ == window) {
        return;
    }
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, &QQuickWindow::activeFocusItemChanged, this, &FormKeys::focus_moved);
    }
    window_ = window;
    fell_ = false;
    seen_focus_ = nullptr;
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FormKeys::focus_moved);
        seen_focus_ = window_->activeFocusItem();
    }
}

bool FormKeys::holds(const QQuickItem* item) const {
    const QQuickItem* area = parentItem();
    return item != nullptr && area != nullptr && (item == area || area->isAncestorOf(item));
}

bool FormKeys::field_answers_return(const QQuickItem* focus) const {
    for (const QQuickItem* item = focus; item != nullptr && item != parentItem(); item = item->parentItem()) {
        if (item->property("answers_return").toBool()) {
            return true;
        }
    }
    return false;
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

bool FormKeys::shows_a_list() const {
    // The window's popups lie in its overlay, a child of the content item; each popup's item
    // there has the popup as its QObject parent, whose `parent` is the item it opened from.
    // A list or a calendar closes on Escape; a hover bubble does not, and leaves Escape to
    // the form.
    constexpr int close_on_escape = 0x10;  // Popup.CloseOnEscape
    if (!window_) {
        return false;
    }
    for (const QQuickItem* layer : window_->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay")) {
            continue;
        }
        for (const QQuickItem* shown : layer->childItems()) {
            const QObject* const popup = shown->parent();
            if (shown->inherits("QQuickPopupItem") && shown->isVisible() && popup != nullptr &&
                !popup->inherits("QQuickToolTip") && (popup->property("closePolicy").toInt() & close_on_escape) != 0 &&
                reaches(shown)) {
                return true;
            }
        }
    }
    return false;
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
        // An open choice list keeps the focus on its box, which closes the list on Escape.
        if (modifiers != Qt::NoModifier || shows_a_list()) {
            return false;
        }
        emit escape_pressed();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button or a choice answers its own Return; only a field's Return is the form's.
        if (!enter_enabled_ || modifiers != Qt::NoModifier || !focus->inherits("QQuickTextInput") ||
            field_answers_return(focus)) {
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
