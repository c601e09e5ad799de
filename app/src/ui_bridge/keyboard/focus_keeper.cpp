#include "focus_keeper.hpp"

#include <algorithm>
#include <vector>

#include "landing.hpp"
#include "surfaces.hpp"
#include "tab_reach.hpp"

namespace quillmoor::app::keyboard {

namespace {

// Whether `item` takes the keyboard once enabled again: a control shown in the window, inside
// the surface on top when one is shown.
bool may_take_keyboard_when_enabled(const QQuickItem* item) {
    if (item == nullptr || !item->activeFocusOnTab() || !item->isVisible() || item->window() == nullptr) return false;
    const Surface* const top = top_surface(item->window());
    return top == nullptr || top->area() == item || top->area()->isAncestorOf(item);
}

}  // namespace

FocusKeeper::FocusKeeper(QQuickWindow* window) : QObject(window), window_(window) {
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focus_moved);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &FocusKeeper::hand_on);
    backstop_.setSingleShot(true);
    connect(&backstop_, &QTimer::timeout, this, &FocusKeeper::strand_ended);
    focus_moved();
}

void FocusKeeper::take_over(const RowPlace& place, LandingEvent ended) {
    lost_by_ = ended;
    kept_ = nullptr;
    place_ = place;
    in_surface_ = false;
    fallen_to_ = window_->activeFocusItem();
    look_for_the_lost_control();
}

std::optional<std::pair<QPointer<QQuickItem>, RowPlace>> FocusKeeper::fell_from(const QQuickItem* fallen) const {
    if (fallen == nullptr || (page_kept_ && page_kept_->window() == window_ && page_kept_->isVisible())) {
        return std::nullopt;
    }
    const bool around =
        std::ranges::any_of(page_place_.around, [&](const RowPlace::Above& above) { return above.item == fallen; });
    if (!around) return std::nullopt;
    return std::pair(page_kept_, page_place_);
}

void FocusKeeper::focus_moved() {
    QQuickItem* const now = window_->activeFocusItem();
    if (takes_tab_focus(now) || (now != nullptr && now->inherits("QQuickTextInput") && now->isVisible())) {
        retry_.stop();
        disconnect(reload_watch_);
        backstop_.stop();
        stop_awaiting_fallback();
        // The user moved the keyboard from what stood in for an awaited control: it stays. A
        // surface its work opens meanwhile (the backup's chooser opened again with its refusal)
        // still came from that control, which it asks for (`stood_in_for`).
        if (now != awaited_.interim.data() && !in_a_surface(now)) {
            stop_awaiting_control();
            owed_ = {};
        }
        if (now != kept_.data()) {
            if (kept_) disconnect(kept_, &QQuickItem::visibleChanged, this, &FocusKeeper::kept_hidden);
            kept_ = now;
            kept_after_click_ = answered_click().serial;
            connect(now, &QQuickItem::visibleChanged, this, &FocusKeeper::kept_hidden);
            place_ = place_in_row(now);
            in_surface_ = in_a_surface(now);
            next_ = next_control(now, true);
            previous_ = next_control(now, false);
            next_place_ = place_in_row(next_);
            previous_place_ = place_in_row(previous_);
            kept_field_ =
                now->inherits("QQuickTextInput") || now->inherits("QQuickTextEdit") || now->inherits("QQuickComboBox");
            if (!in_surface_) {
                page_kept_ = kept_;
                page_place_ = place_;
            }
        }
        return;
    }
    // A list or a calendar opened from a control keeps the keyboard while it is shown; a
    // surface holding it itself is opening, and hands it to its first field or button.
    if (popup_opener(now) != nullptr || is_surface(now)) return;
    // Whatever took the keyboard from a control, it comes to a control again: a field
    // made enabled again takes back the focus its scope kept for it even while hidden.
    stranded_ = now;
    backstop_.start(kBackstopMs);
    if (in_surface_ || (!kept_ && place_.name.isEmpty()) || in_a_surface(now)) return;
    // A view takes the focus from a row it drops before the row is deleted.
    fallen_to_ = now;
    lost_by_ = LandingEvent::list_reloaded;
    look_for_the_lost_control();
}

void FocusKeeper::hand_on() {
    QQuickItem* const now = window_->activeFocusItem();
    // Something took the keyboard meanwhile.
    if (now != fallen_to_.data() || (in_a_surface(now) && now != kept_.data())) return;
    if (!went_from_under_it()) {
        if (++tries_ < kReloadLooks) retry_.start(kLookAgainMs);
        return;
    }
    // A reload that made the rows around it again without its own took its row away; with its
    // own among them (moved, or its part made again), the list was reloaded under it.
    const bool row_gone = rows_made_again() && found_again(place_, window_) == nullptr;
    Walk walk(*this, lost_by_ == LandingEvent::list_reloaded && row_gone ? LandingEvent::row_removed : lost_by_, now);
    const Landing landing = land_from(walk.event, LandingPlace::same_control_anew, walk);
    if (landing.control != nullptr) {
        stand_in(landing.control);
    } else if (!landing.stopped) {
        stranded_ = now;
        backstop_.start(kBackstopMs);
    }
}

LandingPlaces::Found FocusKeeper::at(LandingPlace place, const Walk& walk) {
    QQuickItem* const now = walk.resting.data();
    const bool stranded = walk.event == LandingEvent::stranded;
    switch (place) {
    case LandingPlace::same_control_anew: {
        if (walk.event == LandingEvent::task_ended) {
            QQuickItem* const control = walk.task_control.data();
            return {control != nullptr && may_take_keyboard(control, window_) ? control : nullptr};
        }
        if (stranded) return {again_within(page_of(place_))};
        QQuickItem* target = still_there(kept_, place_, window_);
        if (target != nullptr && (!target->isVisible() || target == now)) target = nullptr;
        // Disabled while its own work runs: it takes the keyboard back once enabled again, and
        // what stands for it holds it meanwhile.
        if (target != nullptr && !target->isEnabled() && may_take_keyboard_when_enabled(target)) {
            await_control(target);
            target = nullptr;
        }
        return {target};
    }
    case LandingPlace::nearest_row_control:
        if (!rows_made_again()) return {};
        for (const QString& key : place_.neighbours) {
            QQuickItem* row = nullptr;
            QQuickItem* near = found_again(place_, window_, key, &row);
            // A row without the same control (a built-in category has no delete button)
            // stands for itself by its keyboard stand-in, its edit button.
            if ((near == nullptr || !near->isVisible()) && row != nullptr) near = stand_in_of(row);
            if (near != nullptr && near->isVisible()) return {near};
        }
        return {};
    case LandingPlace::pressed_since: return {pressed_since()};
    case LandingPlace::reload_awaited:
        if (++tries_ < kReloadLooks) {
            retry_.start(kLookAgainMs);
            return {nullptr, true};
        }
        return {};
    case LandingPlace::key_fallback: {
        // A page names its "New" for a control gone with the state it opened (the empty
        // state's button once the first line is saved); in a surface, the control beside it
        // in Tab order stands for it.
        if (stranded) {
            QQuickItem* const named = fallback_of(place_, window_);
            return {may_take_keyboard(named, window_) ? named : nullptr};
        }
        return {in_surface_ ? nullptr : fallback_of(place_, window_)};
    }
    case LandingPlace::fallback_awaited: {
        // The page's "New" disabled while the page works (the import's "Choisir un fichier"
        // while the rows are stored) takes the keyboard once it is done.
        QQuickItem* const named = named_fallback(place_, window_);
        if (named != nullptr && named->isVisible() && !named->isEnabled() && surface_around(now) == nullptr) {
            await_fallback(named);
            return {nullptr, true};
        }
        return {};
    }
    case LandingPlace::surface_on_top: return surface_place(walk);
    case LandingPlace::neighbour: return {stranded ? beside_within(page_of(place_)) : neighbour()};
    case LandingPlace::last_click: {
        const Click& click = answered_click();
        QQuickItem* const clicked = click.window == window_ ? click.control.data() : nullptr;
        return {may_take_keyboard(clicked, window_) ? clicked : nullptr};
    }
    case LandingPlace::page_fallback:
    case LandingPlace::side_bar_entry:
    case LandingPlace::page_first_control: return {page_place(place, window_)};
    case LandingPlace::window_first_control: {
        QQuickItem* const first = next_control(window_->contentItem(), true);
        return {may_take_keyboard(first, window_) ? first : nullptr};
    }
    // The surfaces' own places, which they walk themselves.
    case LandingPlace::opener:
    case LandingPlace::opener_surface:
    case LandingPlace::opener_awaited:
    case LandingPlace::arrowed_row_control:
    case LandingPlace::surface_first_field:
    case LandingPlace::first_field_awaited:
    case LandingPlace::surface_first_button:
    case LandingPlace::noted_field:
    case LandingPlace::list_opener:
    case LandingPlace::already_in_surface:
    // A press's own place, which its press walks.
    case LandingPlace::pressed_control:
    case LandingPlace::stays: return {};
    }
    return {};
}

LandingPlaces::Found FocusKeeper::surface_place(const Walk& walk) {
    // A control lost inside a surface (hidden with the part of the form it stood in: a loan's
    // form shown for a mortgage) is handed on by that surface, as for a field it lost. Where
    // the keyboard rests on no control, inside a side panel it stays there; else it goes to the
    // surface on top, if any.
    Surface* surface = nullptr;
    if (walk.event == LandingEvent::stranded) {
        surface = surface_around(walk.resting);
        if (surface == nullptr) surface = top_surface(window_);
    } else if (in_surface_) {
        surface = surface_around(kept_);
    }
    if (surface == nullptr) return {};
    if (QQuickItem* const target = stand_in_within(surface->area()); target != nullptr) return {target};
    // Its first field, once its loaders have made it, else its first button.
    surface->settle_keyboard();
    return {nullptr, true};
}

void FocusKeeper::look_for_the_lost_control() {
    tries_ = 0;
    retry_.start(0);
    // The nearest part around the lost control still in the window is the list, table or
    // loader that makes it anew: its new children are its reload, looked at as they come.
    disconnect(reload_watch_);
    const auto kept = std::ranges::find_if(
        place_.around, [&](const RowPlace::Above& above) { return above.item && above.item->window() == window_; });
    if (kept != place_.around.end()) {
        reload_watch_ = connect(kept->item.data(), &QQuickItem::childrenChanged, this, &FocusKeeper::reloaded,
                                Qt::QueuedConnection);
    }
}

void FocusKeeper::reloaded() {
    // Only while the lost control is looked for; the look it brings is not counted among the
    // timer's looks of the wait.
    if (!retry_.isActive()) return;
    retry_.stop();
    if (tries_ > 0) --tries_;
    hand_on();
}

void FocusKeeper::kept_hidden() {
    if (!window_ || !kept_ || kept_->isVisible() || window_->activeFocusItem() != kept_.data()) return;
    fallen_to_ = kept_;
    lost_by_ = LandingEvent::list_reloaded;
    look_for_the_lost_control();
}

QQuickItem* FocusKeeper::pressed_since() const {
    const Click& click = answered_click();
    if (click.window != window_ || click.serial == 0 || click.serial <= kept_after_click_) return nullptr;
    QQuickItem* const pressed = click.control.data();
    if (pressed == nullptr || pressed == kept_.data() || !may_take_keyboard(pressed, window_)) return nullptr;
    // Inside a surface, only a control of the same surface: the surface hands its own keyboard on.
    if (in_surface_ && surface_around(pressed) != surface_around(kept_)) return nullptr;
    return pressed;
}

QQuickItem* FocusKeeper::neighbour() const {
    // On a page, only a control of the same page: Tab from its last control goes on to
    // the side bar, which stands for nothing on it.
    const QQuickItem* const page = in_surface_ ? nullptr : page_of(place_);
    for (QQuickItem* const near : {next_.data(), previous_.data()}) {
        if (near != nullptr && may_take_keyboard(near, window_) && in_a_surface(near) == in_surface_ &&
            (page == nullptr || page->isAncestorOf(near))) {
            return near;
        }
    }
    return nullptr;
}

QQuickItem* FocusKeeper::stand_in_within(const QQuickItem* area) const {
    if (QQuickItem* const again = again_within(area); again != nullptr) return again;
    return beside_within(area);
}

namespace {

bool stands_within(const QQuickItem* item, const QQuickItem* area, const QQuickItem* lost, const QQuickWindow* window) {
    return item != nullptr && item != lost && may_take_keyboard(item, window) &&
           (area == nullptr || area == item || area->isAncestorOf(item));
}

}  // namespace

QQuickItem* FocusKeeper::again_within(const QQuickItem* area) const {
    QQuickItem* const again = control_in(found_again(place_, window_));
    return stands_within(again, area, kept_, window_) ? again : nullptr;
}

QQuickItem* FocusKeeper::beside_within(const QQuickItem* area) const {
    // A field whose form was made again for another record: the new form's first field
    // stands for it, once it is there.
    if (kept_field_) return nullptr;
    for (const auto& [near, place] : {std::pair(next_, next_place_), std::pair(previous_, previous_place_)}) {
        if (stands_within(near, area, kept_, window_)) return near.data();
        if (QQuickItem* const again = control_in(found_again(place, window_));
            stands_within(again, area, kept_, window_)) {
            return again;
        }
    }
    return nullptr;
}

int FocusKeeper::hand_back_coming() {
    hand_backs_.push_back(++last_ticket_);
    return last_ticket_;
}

void FocusKeeper::handed_back(int ticket) {
    std::erase(hand_backs_, ticket);
    // The keyboard still rests on no control after the hand-back: the keeper's turn comes.
    if (hand_backs_.empty() && window_ && stranded_ && window_->activeFocusItem() == stranded_.data() &&
        !backstop_.isActive()) {
        backstop_.start(kBackstopMs);
    }
}

void FocusKeeper::watch_control(QQuickItem* control, std::vector<QMetaObject::Connection>& watch,
                                void (FocusKeeper::*changed)()) {
    // Its own turn first: a control enabled again may take back the focus its scope kept.
    const auto again = [this, changed] { QMetaObject::invokeMethod(this, changed, Qt::QueuedConnection); };
    watch.push_back(connect(control, &QQuickItem::enabledChanged, this, again));
    watch.push_back(connect(control, &QQuickItem::visibleChanged, this, again));
    watch.push_back(connect(control, &QObject::destroyed, this, again));
}

void FocusKeeper::await_fallback(QQuickItem* named) {
    if (named == awaited_fallback_.data() && !fallback_watch_.empty()) return;
    stop_awaiting_fallback();
    awaited_fallback_ = named;
    watch_control(named, fallback_watch_, &FocusKeeper::strand_ended);
}

void FocusKeeper::stop_awaiting_fallback() {
    for (const QMetaObject::Connection& watch : fallback_watch_) disconnect(watch);
    fallback_watch_.clear();
    awaited_fallback_ = nullptr;
}

void FocusKeeper::stand_in(QQuickItem* target) {
    if (awaited_.control) awaited_.interim = target;
    target->forceActiveFocus(handed_on_reason());
}

void FocusKeeper::await_control(QQuickItem* control) {
    if (control == awaited_.control.data()) return;
    owe(control, place_in_row(control));
    stop_awaiting_control();
    awaited_.control = control;
    watch_control(control, awaited_.watch, &FocusKeeper::awaited_control_changed);
}

void FocusKeeper::awaited_control_changed() {
    QQuickItem* const control = awaited_.control.data();
    if (control != nullptr && control->isVisible() && !control->isEnabled()) return;
    const QPointer<QQuickItem> interim = awaited_.interim;
    stop_awaiting_control();
    if (!window_) return;
    QQuickItem* const now = window_->activeFocusItem();
    // The keyboard is still where the keeper put it meanwhile, or nowhere: the control takes it
    // back. The user moved it (a field clicked): it stays there.
    const bool on_a_control =
        takes_tab_focus(now) || (now != nullptr && now->inherits("QQuickTextInput") && now->isVisible());
    if (on_a_control && now != interim.data()) return;
    Walk walk(*this, LandingEvent::task_ended, now, control);
    const Landing landing = land(walk.event, walk);
    if (landing.control != nullptr) {
        landing.control->forceActiveFocus(handed_on_reason());
    } else if (!on_a_control) {
        // It went meanwhile: what stands for it, as for any control lost.
        stranded_ = now;
        backstop_.start(kBackstopMs);
    }
}

void FocusKeeper::stop_awaiting_control() {
    for (const QMetaObject::Connection& watch : awaited_.watch) disconnect(watch);
    awaited_ = {};
}

void FocusKeeper::strand_ended() {
    stop_awaiting_fallback();
    if (!window_ || !window_->isVisible() || window_->activeFocusItem() != stranded_.data()) return;
    if (retry_.isActive()) {
        backstop_.start(kBackstopMs);
        return;
    }
    // A surface's hand-back still to come decides, and says when it has run.
    if (!hand_backs_.empty()) return;
    QQuickItem* const now = window_->activeFocusItem();
    if (takes_tab_focus(now) || (now != nullptr && now->inherits("QQuickTextInput") && now->isVisible())) return;
    // The surface on top, else the page on view, where the user works: what the list names,
    // the lost control's neighbours, what the page names, its first control. The side bar takes
    // the keyboard only where the user's last press was (the last click) or for the page's top.
    Walk walk(*this, stranded_by(now), now);
    if (const Landing landing = land(walk.event, walk); landing.control != nullptr) {
        stand_in(landing.control);
    }
}

LandingEvent FocusKeeper::stranded_by(const QQuickItem* now) const {
    // Over a surface, or resting in one, the surface holds the keyboard.
    if (top_surface(window_) != nullptr || surface_around(now) != nullptr) return LandingEvent::stranded;
    // Nothing held the keyboard in the window yet: it was just shown.
    if (!kept_ && place_.name.isEmpty()) return LandingEvent::start;
    // Lost from inside a surface, or the lost control still stands in the window (hidden or
    // disabled, not replaced with its page): it is stranded.
    if (in_surface_ || (kept_ && kept_->window() == window_)) return LandingEvent::stranded;
    // The page the keyboard was on was replaced by another without a press (a surface that
    // ended on another page): nothing of where it stood is left to stand for it.
    const bool part_left = std::ranges::any_of(place_.around, [&](const RowPlace::Above& above) {
        return above.item && above.item->window() == window_ && above.item->isVisible();
    });
    return part_left ? LandingEvent::stranded : LandingEvent::page_shown_without_press;
}

QQuickItem* FocusKeeper::stood_in_for(const QQuickItem* focus) const {
    const bool a_control = focus != nullptr && focus != awaited_.interim.data() &&
                           (takes_tab_focus(focus) || focus->inherits("QQuickTextInput"));
    if (a_control) return nullptr;
    QQuickItem* const starter =
        awaited_.control ? awaited_.control.data() : still_there(owed_.control, owed_.place, window_);
    return starter != nullptr && starter->window() == window_ && starter->isVisible() ? starter : nullptr;
}

void FocusKeeper::owe(QQuickItem* control, const RowPlace& place) { owed_ = {control, place}; }

bool FocusKeeper::went_from_under_it() const {
    if (!kept_) return !place_.name.isEmpty();
    if (kept_->window() != window_) return true;
    if (kept_->isVisible()) return false;
    // Still holding the keyboard while hidden, it answers nothing.
    if (window_->activeFocusItem() == kept_.data()) return true;
    int hidden_top = -1;
    for (const RowPlace::Above& above : place_.around) {
        if (!above.item || above.item->isVisible()) break;
        ++hidden_top;
    }
    return hidden_top <= place_.row_level;
}

bool FocusKeeper::rows_made_again() const {
    if (place_.row_level < 0) return false;
    const auto level = static_cast<std::size_t>(place_.row_level) + 1;
    for (std::size_t at = level; at < place_.around.size(); ++at) {
        QQuickItem* const part = place_.around[at].item.data();
        if (part == nullptr || part->window() != window_ || !part->isVisible()) continue;
        return first_under(part, [](const QQuickItem* item) { return !row_key_of(item).isEmpty(); }) != nullptr;
    }
    return false;
}

}  // namespace quillmoor::app::keyboard
