#include "form_keys.hpp"

#include "answer_in_view.hpp"
#include "came_from.hpp"
#include "editor_values.hpp"
#include "input_watch.hpp"
#include "landing.hpp"
#include "page_visit_note.hpp"
#include "press_answer.hpp"
#include "presses.hpp"
#include "tab_reach.hpp"
#include "view_place.hpp"
#include "way_out.hpp"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qtimer.h>
#include <QtGui/qevent.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quillmoor::app {

using namespace keyboard;

namespace {

// Every surface's keys, so that one leaves a key to a surface placed inside it: the window's
// surfaces (surfaces.hpp), each of which is a FormKeys.
std::vector<FormKeys*> all_form_keys() {
    std::vector<FormKeys*> all;
    for (Surface* const surface : enlisted_surfaces()) {
        if (auto* const keys = dynamic_cast<FormKeys*>(surface); keys != nullptr) all.push_back(keys);
    }
    return all;
}

// Set while a closing surface hands the focus back: the surface receiving it keeps its own
// record of where the focus came from.
bool giving_back = false;

// Gives the focus back to the control a surface came from, else to the surface that held it
// then, whichever can take it first outside the part `leaving`: false when neither can.
// A control the keyboard goes back to once its form is done working (a question answered while
// the button that asked it is disabled by its own action): the surface around it holds the
// keyboard meanwhile, and the control takes it when enabled again.
struct Awaited {
    QPointer<QQuickItem> control;
    QPointer<QQuickItem> surface;
    QMetaObject::Connection enabled;
};

Awaited& awaited() {
    static Awaited waiting;
    return waiting;
}

void await_enabled(QQuickItem* control, QQuickItem* surface) {
    Awaited& waiting = awaited();
    QObject::disconnect(waiting.enabled);
    waiting.control = control;
    waiting.surface = surface;
    waiting.enabled = QObject::connect(control, &QQuickItem::enabledChanged, control, [control] {
        Awaited& now = awaited();
        if (now.control != control || !control->isEnabled()) return;
        QObject::disconnect(now.enabled);
        QQuickWindow* const window = control->window();
        QQuickItem* const focus = window != nullptr ? window->activeFocusItem() : nullptr;
        const bool held_by_surface = focus != nullptr && now.surface &&
                                     (focus == now.surface.data() || now.surface->isAncestorOf(focus)) &&
                                     !focus->activeFocusOnTab();
        if (control->isVisible() && held_by_surface) control->forceActiveFocus(handed_on_reason());
        now = {};
    });
}

// Whether a control inside `surface` is awaited, shown but still disabled.
bool awaits_within(const QQuickItem* surface) {
    const Awaited& waiting = awaited();
    return waiting.control && waiting.control->isVisible() && !waiting.control->isEnabled() && surface != nullptr &&
           surface->isAncestorOf(waiting.control);
}

// Whether `target` goes with the part `leaving` (the surface's part that is closing).
bool goes_with(const QQuickItem* target, const QQuickItem* leaving) {
    return leaving != nullptr && target != nullptr && (target == leaving || leaving->isAncestorOf(target));
}

// The surface's own places of its end's order in the landing table: the control it came from
// and the surface that held the keyboard then, each where it can take it outside the part
// `leaving`. The places after them are the window's keeper's, which takes over from there.
class GivingBack final : public LandingPlaces {
public:
    GivingBack(const QQuickWindow* window, QQuickItem* opener, QQuickItem* surface, const QQuickItem* leaving)
        : window_(window), opener_(opener), surface_(surface), leaving_(leaving) {}

    Found at(LandingPlace place) override {
        switch (place) {
        case LandingPlace::opener: return {taking(opener_)};
        case LandingPlace::opener_awaited:
            if (opener_ != nullptr && surface_ != nullptr && opener_->window() == window_ && opener_->isVisible() &&
                !opener_->isEnabled() && surface_->isAncestorOf(opener_) && !goes_with(opener_, leaving_)) {
                await_enabled(opener_, surface_);
            }
            return {};
        case LandingPlace::opener_surface: return {taking(surface_)};
        default: return {nullptr, true};
        }
    }

private:
    QQuickItem* taking(QQuickItem* target) const {
        const bool takes = target != nullptr && target->window() == window_ && target->isVisible() &&
                           target->isEnabled() && !goes_with(target, leaving_);
        return takes ? target : nullptr;
    }

    const QQuickWindow* window_;
    QQuickItem* opener_;
    QQuickItem* surface_;
    const QQuickItem* leaving_;
};

bool give_focus_back(const QQuickWindow* window, QQuickItem* control, QQuickItem* surface, const QQuickItem* leaving,
                     LandingEvent ended) {
    GivingBack places(window, control_in(control), surface, leaving);
    QQuickItem* const target = land(ended, places).control;
    if (target == nullptr) return false;
    giving_back = true;
    target->forceActiveFocus(handed_on_reason());
    giving_back = false;
    return true;
}

// The control a list or calendar showing `item` was opened from: the item it lies over, or
// the first control under that item (a choice drawn as a button inside its frame); null where
// `item` lies in no popup.
QQuickItem* list_opener(const QQuickItem* item) {
    auto* const opener = const_cast<QQuickItem*>(popup_opener(item));
    if (opener == nullptr) return nullptr;
    if (takes_tab_focus(opener)) return opener;
    return first_under(opener, [](const QQuickItem* inner) { return takes_tab_focus(inner); });
}

// The topmost item above `item`: the window's content item, or the root of a part taken out
// of the window.
const QQuickItem* top_of(const QQuickItem* item) {
    while (item->parentItem() != nullptr) {
        item = item->parentItem();
    }
    return item;
}

}  // namespace

FormKeys::FormKeys(QQuickItem* parent)
    : QQuickItem(parent), way_(*this), answer_(*this), visit_(*this), origin_(*this) {
    enlist_surface(this);
    watch_inputs();
    opening_retry_.setSingleShot(true);
    connect(&opening_retry_, &QTimer::timeout, this, &FormKeys::settle_opening_focus);
}

FormKeys::~FormKeys() {
    hand_back_done(take_back_ticket_);
    hand_back_done(give_back_ticket_);
    watch(nullptr);
    drop_surface(this);
}

void FormKeys::expect_hand_back(HandBack& hand_back) {
    hand_back_done(hand_back);
    hand_back.keeper = HeldKeeper(window_ ? keeper_of(window_) : nullptr);
    if (hand_back.keeper) hand_back.ticket = hand_back.keeper->hand_back_coming();
}

void FormKeys::hand_back_done(HandBack& hand_back) {
    if (hand_back.keeper && hand_back.ticket != 0) hand_back.keeper->handed_back(hand_back.ticket);
    hand_back = {};
}

void FormKeys::set_surface(bool surface) {
    if (surface_ == surface) return;
    surface_ = surface;
    if (isComponentComplete()) presses_.hold(surface_ ? parentItem() : nullptr);
    // Only a surface is one of the window's surfaces, which the keys around it ask after.
    drop_surface(this);
    if (surface_) enlist_surface(this);
    emit surface_changed();
}

void FormKeys::set_modal(bool modal) {
    if (modal_ != modal) {
        modal_ = modal;
        emit modal_changed();
    }
}

void FormKeys::set_takes_keyboard_itself(bool itself) {
    if (takes_keyboard_itself_ != itself) {
        takes_keyboard_itself_ = itself;
        emit takes_keyboard_itself_changed();
    }
}

void FormKeys::set_enter_enabled(bool enter_enabled) {
    if (enter_enabled_ != enter_enabled) {
        enter_enabled_ = enter_enabled;
        emit enter_enabled_changed();
    }
}

void FormKeys::set_returns_to_focus(bool returns) {
    if (returns_to_focus_ != returns) {
        returns_to_focus_ = returns;
        emit returns_to_focus_changed();
    }
}

void FormKeys::set_shows_stored(bool stored) {
    if (shows_stored_ != stored) {
        shows_stored_ = stored;
        emit shows_stored_changed();
    }
}

void FormKeys::set_first_focus(QQuickItem* item) {
    if (first_focus_ != item) {
        first_focus_ = item;
        emit first_focus_changed();
    }
}

namespace {

// The first place of a surface's opening, as it is shown again for something else while open:
// the control of it holding the keyboard already, if any. The places after it are the opening's
// own, walked once it opens anew.
class StaysInSurface final : public LandingPlaces {
public:
    explicit StaysInSurface(QQuickItem* held) : held_(held) {}
    Found at(LandingPlace place) override {
        if (place != LandingPlace::already_in_surface) return {nullptr, true};
        return {held_};
    }

private:
    QQuickItem* held_;
};

}  // namespace

void FormKeys::set_shows(const QVariant& shows) {
    if (shows_ == shows) return;
    shows_ = shows;
    emit shows_changed();
    // Shown for something else while it stays open, the surface comes from the press on its page
    // that asked for it (a "New" pressed over another item's editor, whatever question came
    // between), not from what opened the item it showed before.
    const CameFrom::Press pressed = origin_.take_page_press();
    const auto came_from_press = [&] {
        if (isVisible()) origin_.come_from_press(pressed);
    };
    if (!isComponentComplete() || !isVisible() || !window_) {
        came_from_press();
        return;
    }
    // Already in it, the keyboard stays where its opening's row says so: not for a copy, which a
    // button of it that ends nothing opened ("Dupliquer"), and which opens in its first field,
    // never on the button, nor on what stands for it once it goes (a way out).
    QQuickItem* const focus = window_->activeFocusItem();
    if (StaysInSurface places(reaches(focus) ? focus : nullptr); land(opening_event(), places).control != nullptr) {
        came_from_press();
        return;
    }
    opened();
    answer_.clear_opening_press();
    came_from_press();
    take_the_focus();
}

void FormKeys::note_page_press(QQuickItem* control) {
    if (!surface_ || !isVisible() || control == nullptr) return;
    origin_.note_page_press(control, visit_.page_item());
}

void FormKeys::note_press(QQuickItem* pressed) { way_.set_pressed(answer_.note_press(pressed)); }

void FormKeys::set_opener(QQuickItem* opener) {
    if (opener_ == opener) return;
    opener_ = opener;
    emit opener_changed();
}

int FormKeys::way_out() const { return way_.way_out(); }

bool FormKeys::answers_escape() const { return isSignalConnected(QMetaMethod::fromSignal(&FormKeys::escape_pressed)); }

void FormKeys::enter() {
    answer_.answer_press();
    emit enter_pressed();
    // The form's own checks answered at once: a refusal they leave standing takes the
    // keyboard once placed.
    if (answer_.answering()) answer_.refusal_keyboard_later();
}

void FormKeys::opened() {
    opened_by_ = opening_event();
    way_.opened();
    origin_.opened();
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
    if (takes_keyboard_itself_ || !isVisible() || parentItem() == nullptr) {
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
    // Made again with its page after a visit to another page, the surface's noted field is what
    // its row's `noted_field` gives back: the note is taken once, as it opens.
    take_back_left_page();
    opening_tries_ = 0;
    const Landing landing = land(opened_by_, *this);
    if (landing.stopped) return;
    // Given as Tab gives it, so that a choice shows its focus as a field shows its caret.
    if (QQuickItem* const first = landing.control; first != nullptr) {
        first->forceActiveFocus(Qt::TabFocusReason);
        // A form made anew with its page learns its refusals as its parts complete, after its
        // keys: the field to mend takes the keyboard then, unless the user or the keyboard moved
        // meanwhile (a refusal raised by what was typed is no reason to move).
        QMetaObject::invokeMethod(
            this,
            [self = QPointer(this), given = QPointer(first), inputs = inputs_seen_] {
                if (!self || !self->window_ || !given || self->window_->activeFocusItem() != given.data() ||
                    self->inputs_seen_ != inputs) {
                    return;
                }
                if (QQuickItem* const refused = self->refused_field(); refused != nullptr && refused != given.data()) {
                    refused->forceActiveFocus(Qt::TabFocusReason);
                }
            },
            Qt::QueuedConnection);
        return;
    }
    // Its order ran out: the surface holds the keyboard itself.
    parentItem()->forceActiveFocus(Qt::OtherFocusReason);
}

LandingEvent FormKeys::opening_event() const {
    if (answer_.opening_press() != nullptr) return LandingEvent::opened_by_copy;
    // Opened from a row when what was pressed lies in one: the control clicked, else (a key) the
    // control outside the surface the keyboard is on.
    const Click& click = answered_click();
    if (click.window == window_ && click.control) {
        return click.place.row_level >= 0 ? LandingEvent::opened_from_row : LandingEvent::opened_by_new;
    }
    QQuickItem* const focus = window_ ? window_->activeFocusItem() : nullptr;
    const bool from_row = focus != nullptr && !holds(focus) && place_in_row(focus).row_level >= 0;
    return from_row ? LandingEvent::opened_from_row : LandingEvent::opened_by_new;
}

LandingPlaces::Found FormKeys::at(LandingPlace place) {
    switch (place) {
    case LandingPlace::noted_field:
        // Made again with its page after a visit to another page: the keyboard goes back to the
        // field that held it, once the surface's loaders have made it; they are given a while,
        // then the surface opens as any other.
        if (!visit_.returning()) return {};
        if (QQuickItem* const field = visit_.returned_field(); field != nullptr) {
            visit_.give_returned_field(field);
            return {nullptr, true};
        }
        if (++opening_tries_ < kLateFieldTries) return wait_for_fields();
        visit_.stop_returning();
        opening_tries_ = 0;
        return {};
    case LandingPlace::surface_first_field: {
        // The control the keyboard came back for, in the surface that holds it meanwhile, takes
        // it once its form is done working.
        if (window_ && window_->activeFocusItem() == parentItem() && awaits_within(parentItem()) &&
            ++opening_tries_ < kLateFieldTries) {
            return wait_for_fields();
        }
        QQuickItem* first = refused_field();
        if (first == nullptr) first = first_focus_.data();
        if (first == nullptr || !holds(first) || !first->isVisible() || !first->isEnabled()) {
            first = first_field();
        }
        return {first};
    }
    case LandingPlace::first_field_awaited:
        // Fields its loaders make once it is shown (the editor's sections, a loan's form once its
        // terms are read) are given a while before it settles on its first button.
        if (++opening_tries_ < kOpeningTries) return wait_for_fields();
        return {};
    case LandingPlace::surface_first_button: {
        // The first button it settled on gives way to a field made later, for a while; a form
        // whose controls are all disabled while it works waits for them.
        QQuickItem* const focus = window_ ? window_->activeFocusItem() : nullptr;
        if (opening_button_ && focus != nullptr && focus == opening_button_.data()) {
            if (++opening_tries_ < kLateFieldTries) opening_retry_.start(kOpeningTryMs);
            return {nullptr, true};
        }
        if (QQuickItem* const button = first_control(); button != nullptr) {
            opening_button_ = button;
            opening_retry_.start(kOpeningTryMs);
            return {button};
        }
        if (opening_tries_ < kLateFieldTries) opening_retry_.start(kOpeningTryMs);
        return {nullptr, true};
    }
    // Answered only as the surface is shown again while open (set_shows).
    case LandingPlace::already_in_surface: return {};
    case LandingPlace::list_opener: {
        // The control the list was opened from, even where it was made anew meanwhile.
        if (list_opener_place_.name.isEmpty() && !list_opener_) return {};
        QQuickItem* const opener = still_there(list_opener_, list_opener_place_, window_);
        return {opener != nullptr && holds(opener) && takes_tab_focus(opener) ? opener : nullptr};
    }
    case LandingPlace::surface_on_top: {
        // The control beside the one that went, in Tab order (a split line's × removed its
        // line: the next line's field, or the button after them), else the surface's first
        // field once its loaders have made it, else its first button.
        WindowKeeper* const keeper = keeper_of(window_);
        if (QQuickItem* const near = keeper != nullptr ? keeper->stand_in_within(parentItem()) : nullptr) {
            return {near};
        }
        settle_keyboard();
        return {nullptr, true};
    }
    default: return {};
    }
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

void FormKeys::settle_keyboard() {
    if (!window_ || !isVisible() || parentItem() == nullptr) return;
    // A hidden field keeps its place as its scope's focus, which the scope would give it
    // back: it lets go first.
    for (QQuickItem* held = window_->activeFocusItem(); held != nullptr && held != parentItem();
         held = held->parentItem()) {
        if (!held->isVisible() && held->hasFocus()) held->setFocus(false);
    }
    // Then it lands as it did when it opened, from its noted field on: the field that held it
    // across a page visit, else its first field once its loaders have made it, else its first
    // button.
    opening_tries_ = 0;
    const Landing landing = land_again();
    if (landing.control == nullptr && !landing.stopped) parentItem()->forceActiveFocus(Qt::OtherFocusReason);
}

Landing FormKeys::land_again() {
    QQuickItem* const focus = window_ ? window_->activeFocusItem() : nullptr;
    const Landing landing = land_from(opened_by_, LandingPlace::noted_field, *this);
    if (landing.control != nullptr && landing.control != focus) landing.control->forceActiveFocus(Qt::TabFocusReason);
    return landing;
}

LandingPlaces::Found FormKeys::wait_for_fields() {
    if (!window_ || window_->activeFocusItem() != parentItem()) parentItem()->forceActiveFocus(Qt::OtherFocusReason);
    // The first look is a turn later, when the loaders the surface started as it was shown have
    // made their fields: a refusal raised meanwhile then finds the keyboard in the form, as it
    // finds it after a click. Later looks wait a while each.
    opening_retry_.start(opening_tries_ <= 1 ? 0 : kOpeningTryMs);
    return {nullptr, true};
}

void FormKeys::settle_opening_focus() {
    if (!window_ || !isVisible() || parentItem() == nullptr) return;
    // Walked again only while the surface itself, or the first button it settled on, still holds
    // the keyboard it took when shown: the user moved it otherwise.
    QQuickItem* const focus = window_->activeFocusItem();
    const bool on_button = opening_button_ && focus == opening_button_.data();
    if (!on_button) opening_button_.clear();
    if (!on_button && focus != parentItem()) return;
    const Landing landing = land_again();
    if (landing.control != nullptr && landing.control != focus && landing.place != LandingPlace::surface_first_button) {
        opening_button_.clear();
    }
}

QQuickItem* FormKeys::first_control() const {
    if (QQuickItem* const field = first_field(); field != nullptr) return field;
    QQuickItem* const surface = parentItem();
    if (surface == nullptr) return nullptr;
    QQuickItem* const next = next_control(surface, true);
    return next != nullptr && holds(next) ? next : nullptr;
}

bool FormKeys::refused(const QQuickItem* field) const {
    // A field names itself refused on its own item or on the control around its text (a date
    // field around its line, a loan form's row around its field): `refused`, or the refusal
    // its slot hands it.
    for (int level = 0; level < 3 && field != nullptr && field != parentItem(); ++level) {
        if (field->property("refused").toBool() || !field->property("refusal").toString().isEmpty()) return true;
        field = field->parentItem();
    }
    return false;
}

QQuickItem* FormKeys::refused_field() const {
    QQuickItem* const surface = parentItem();
    QQuickItem* next = surface;
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(true);
        if (next == nullptr || next == surface || !holds(next)) return nullptr;
        if (next->isVisible() && next->isEnabled() && refused(next)) return next;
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
    if (!surface_) return;
    QQuickItem* const before = seen_focus_;
    QQuickItem* const now = window_->activeFocusItem();
    seen_focus_ = now;
    if (reaches(now)) origin_.settle_opener(opener_);
    // The control that holds the keyboard in the surface, kept while the keyboard goes out of
    // the page (to the side bar that shows another page), dropped once the user goes on to
    // another control of the page.
    const bool a_control = now != nullptr && (takes_tab_focus(now) || now->inherits("QQuickTextInput"));
    if (a_control && holds(now) && now != parentItem()) {
        visit_.note_held(now);
    } else if (a_control && !reaches(now) && visit_.page_item() != nullptr && visit_.page_item()->isAncestorOf(now)) {
        visit_.drop_held();
    }
    // The surface took the keyboard on itself (a view that focuses its own root as it opens,
    // or a click on its background): it goes on to its first field or button.
    if (now != nullptr && now == parentItem() && isVisible() && !opening_retry_.isActive()) {
        opening_tries_ = 0;
        opening_retry_.start(kOpeningTryMs);
    }
    const bool held = reaches(before);
    if (!held && reaches(now)) {
        fell_ = false;
        // Left with Tab for the page beside it and entered again, a side panel still came
        // from what opened it.
        if (!giving_back) origin_.note_entry(before, returns_to_focus_);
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
        list_opener_ = list_opener(before);
        list_opener_place_ = place_in_row(list_opener_);
        expect_hand_back(take_back_ticket_);
        QMetaObject::invokeMethod(this, &FormKeys::take_back_fallen_focus, Qt::QueuedConnection);
    }
}

void FormKeys::take_back_fallen_focus() {
    const struct Done {
        FormKeys* keys;
        ~Done() { keys->hand_back_done(keys->take_back_ticket_); }
    } done{this};
    // Still shown, the surface takes back the focus that fell from one of its fields (the form
    // rebuilt for another record), unless something took it meanwhile.
    if (fell_ && window_ && window_->activeFocusItem() == fell_to_.data() && isVisible() && parentItem() != nullptr) {
        fell_ = false;
        // A list or a calendar closed with the keyboard in it (an entry chosen) walks its own
        // row; a field that went (the form rebuilt for another record) walks the surface's own
        // place in the order of a lost control.
        const bool list_closed = !list_opener_place_.name.isEmpty() || list_opener_;
        const Landing landing = list_closed
                                    ? land(LandingEvent::list_closed, *this)
                                    : land_from(LandingEvent::list_reloaded, LandingPlace::surface_on_top, *this);
        list_opener_ = nullptr;
        list_opener_place_ = {};
        if (landing.control != nullptr) landing.control->forceActiveFocus(handed_on_reason());
    }
}

bool FormKeys::give_back_focus(const QQuickItem* leaving) {
    fell_ = false;
    return give_focus_back(window_, origin_.now(), origin_.surface(), leaving, way_.ended());
}

void FormKeys::give_back_later() {
    WindowKeeper* const keeper = keeper_of(window_);
    const int ticket = keeper != nullptr ? keeper->hand_back_coming() : 0;
    // Owed to it meanwhile: a surface the same work opens again before the hand-back came from it.
    if (keeper != nullptr) keeper->owe(origin_.control(), origin_.row());
    QMetaObject::invokeMethod(
        window_,
        [window = window_, control = QPointer(origin_.control()), place = origin_.row(),
         surface = QPointer(origin_.surface()), fell_to = fell_to_, keeper = HeldKeeper(keeper), ticket,
         came_back = origin_.came_back(), ended = way_.ended()] {
            if (window && window->activeFocusItem() == fell_to.data()) {
                QQuickItem* from = still_there(control, place, window);
                if (from == nullptr && came_back) from = found_on_its_page(place, window);
                if (!give_focus_back(window, from, surface, nullptr, ended)) {
                    if (keeper) keeper->take_over(place, ended);
                }
            }
            if (keeper) keeper->handed_back(ticket);
        },
        Qt::QueuedConnection);
}

void FormKeys::take_back_left_page() {
    const std::optional<RowPlace> came_from = visit_.take_back_left_page();
    if (came_from) origin_.came_back_from(*came_from);
}

void FormKeys::componentComplete() {
    QQuickItem::componentComplete();
    if (!surface_) return;
    presses_.hold(parentItem());
    origin_.note_holder();
    visit_.note_page();
    if (isVisible()) opened();
    take_the_focus();
}

std::vector<CameFrom*> FormKeys::others_in_window() const {
    std::vector<CameFrom*> others;
    for (FormKeys* const other : all_form_keys()) {
        if (other != this && other->window_ == window_) others.push_back(&other->origin_);
    }
    return others;
}

void FormKeys::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemParentHasChanged && isComponentComplete()) {
        if (value.item == nullptr) {
            presses_.leave();
        } else {
            presses_.hold(surface_ ? value.item : nullptr);
        }
    }
    // A form that is no surface only answers the presses of the window it stands in.
    if (!surface_) {
        if (change == ItemSceneChange) watch(value.window);
        QQuickItem::itemChange(change, value);
        return;
    }
    // Ending, the surface leaves where it came from to those opened from it: the overlay of the
    // restore its question started gives the keyboard back to the button that asked it.
    if ((change == ItemSceneChange && value.window == nullptr && window_) ||
        (change == ItemVisibleHasChanged && !value.boolValue && isComponentComplete())) {
        origin_.pass_on();
    }
    if (change == ItemSceneChange && value.window == nullptr && window_) {
        // Gone with its whole page (another page shown), while the window keeps it open; or
        // closed on its own while its page stays.
        if (visit_.page_item() != nullptr && top_of(this) == visit_.page_item()) {
            if (visit_.has_held() && isVisible()) visit_.note_left_page(origin_.row());
        } else {
            visit_.forget_left_page();
        }
    }
    if (change == ItemSceneChange && value.window != nullptr) {
        visit_.note_page();
        origin_.note_holder();
    }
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
            visit_.stop_returning();
            visit_.forget_left_page();
            // Hidden, it no longer answers the keys it holds: they go back once the hiding is
            // done, when what is shown can be told.
            expect_hand_back(give_back_ticket_);
            QMetaObject::invokeMethod(this, &FormKeys::give_back_hidden_focus, Qt::QueuedConnection);
        }
    }
    QQuickItem::itemChange(change, value);
}

void FormKeys::give_back_hidden_focus() {
    const struct Done {
        FormKeys* keys;
        ~Done() { keys->hand_back_done(keys->give_back_ticket_); }
    } done{this};
    if (window_ && !isVisible()) {
        QQuickItem* const focus = window_->activeFocusItem();
        if (holds(focus) || (fell_ && focus == fell_to_.data())) {
            if (!give_back_focus(nullptr)) {
                if (WindowKeeper* const keeper = keeper_of(window_); keeper != nullptr)
                    keeper->take_over(origin_.row(), way_.ended());
            }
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

bool FormKeys::answers_for(const QQuickItem* focus) const {
    if (!isVisible() || !holds(focus)) {
        return false;
    }
    return std::ranges::none_of(all_form_keys(), [&](const FormKeys* other) {
        return other != this && other->window_ == window_ && other->isVisible() && other->holds(focus) &&
               parentItem()->isAncestorOf(other->parentItem());
    });
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    // Any click is the user's next input: the press before it is answered. A click on one of the
    // surface's buttons is a press of its own, taken as the button answers it, on the release.
    if (event->type() == QEvent::MouseButtonPress) {
        ++inputs_seen_;
        answer_.end_answer();
        answer_.clear_opening_press();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        QQuickItem* const pressed = window_->mouseGrabberItem();
        note_page_press(control_of(pressed));
        if (isVisible() && answers_for(pressed)) note_press(pressed);
        bool writes = false;
        if (isVisible() && answers_for(pressed) && answer_.presses_action(pressed, &writes)) {
            answer_.answer_press();
            // A refusal the button leaves standing, new or the same as before, answers it.
            if (writes) answer_.refusal_keyboard_later();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // A key is the user's next input: the press before it is answered.
    ++inputs_seen_;
    answer_.end_answer();
    answer_.clear_opening_press();
    QQuickItem* const focus = window_->activeFocusItem();
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
        note_page_press(focus);
    }
    if (!answers_for(focus)) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // A key that may end the surface: where the keyboard goes back to is known by now.
    origin_.settle_opener(opener_);
    // Return or Space on one of the surface's buttons is the same press as a click on it: a
    // refusal it leaves standing takes the keyboard to its field, where it is heard, rather than
    // leave it on a button the refusal may disable.
    if (const int pressing = key->key();
        modifiers == Qt::NoModifier &&
        (pressing == Qt::Key_Return || pressing == Qt::Key_Enter || pressing == Qt::Key_Space) &&
        !focus->inherits("QQuickTextInput") && !focus->inherits("QQuickTextEdit") &&
        !focus->inherits("QQuickComboBox")) {
        if (isVisible()) note_press(focus);
        bool writes = false;
        if (isVisible() && answer_.presses_action(focus, &writes)) {
            answer_.answer_press();
            if (writes) answer_.refusal_keyboard_later();
            return false;
        }
    }
    if (!surface_) return false;
    return way_.key(*key, focus, modifiers);
}

void FormKeys::refusal_came() { answer_.refusal_came(qobject_cast<QQuickItem*>(sender())); }

void FormKeys::pressed() {
    answer_.answer_press();
    answer_.refusal_keyboard_later();
}

}  // namespace quillmoor::app
