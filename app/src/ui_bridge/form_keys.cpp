#include "form_keys.hpp"

#include "editor_values.hpp"
#include "focus_in_view.hpp"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qtimer.h>
#include <QtGui/qevent.h>

#include <algorithm>
#include <optional>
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

// The rows shown beside `row`, by their place on the screen: the following ones first,
// nearest first, then the ones before it, nearest first. A table's line holds its row (and its
// second row of figures), so its neighbours are the rows of the lines beside that line.
QStringList rows_beside(const QQuickItem* row) {
    constexpr int kLevels = 4;
    const QString own = row_key_of(row);
    int level = 0;
    for (const QQuickItem* line = row; line->parentItem() != nullptr && level < kLevels;
         line = line->parentItem(), ++level) {
        std::vector<std::pair<std::pair<qreal, qreal>, QString>> rows;
        for (QQuickItem* const other : line->parentItem()->childItems()) {
            if (other == line || !other->isVisible()) continue;
            const QQuickItem* const found =
                first_under(other, [](const QQuickItem* item) { return !row_key_of(item).isEmpty(); });
            if (found != nullptr && row_key_of(found) != own) {
                rows.emplace_back(std::pair(other->y(), other->x()), row_key_of(found));
            }
        }
        if (rows.empty()) continue;
        std::ranges::sort(rows);
        const std::pair<qreal, qreal> place(line->y(), line->x());
        QStringList after;
        QStringList before;
        for (const auto& [at, key] : rows) {
            if (at > place) {
                after.append(key);
            } else {
                before.prepend(key);
            }
        }
        return after + before;
    }
    return {};
}

// Where a named control stands: a reload makes a table's rows anew, the control clicked with
// them, and a loader makes a form anew; the same control is found again under the nearest of
// its surroundings still in the window, by the names of the items on the way down to it and,
// in a table, by the key its row names its record by.
RowPlace place_in_row(const QQuickItem* control) {
    RowPlace place;
    if (control == nullptr || control->objectName().isEmpty()) return place;
    place.name = control->objectName();
    for (QQuickItem* around = control->parentItem(); around != nullptr; around = around->parentItem()) {
        if (place.row_level < 0 && !row_key_of(around).isEmpty()) {
            place.row_level = static_cast<int>(place.around.size());
            place.key = row_key_of(around);
            place.neighbours = rows_beside(around);
        }
        place.around.push_back({around, around->objectName()});
    }
    return place;
}

// The control at `place` found again, its row being the one that names `key`; `row`, when
// given, is set to that row once it is found.
QQuickItem* found_again(const RowPlace& place, const QQuickWindow* window, const QString& key,
                        QQuickItem** row = nullptr) {
    if (place.name.isEmpty()) return nullptr;
    // The old row and what was made with it may outlive the reload a while, out of the window.
    const auto kept = std::ranges::find_if(place.around, [&](const RowPlace::Above& above) {
        return above.item && above.item->window() == window && above.item->isVisible();
    });
    if (kept == place.around.end()) return nullptr;
    // A row still there holds its record still, unless the key looked for is another's.
    auto level = static_cast<int>(kept - place.around.begin());
    // Outside a table, only what a loader just around the control made anew stands for it: a
    // page or a part made again further up is another one.
    constexpr int kLevelsMadeAnew = 3;
    if (place.row_level < 0 && level > kLevelsMadeAnew) return nullptr;
    if (key != place.key && place.row_level >= 0) level = std::max(level, place.row_level + 1);
    if (level >= static_cast<int>(place.around.size())) return nullptr;
    QQuickItem* found = place.around[static_cast<std::size_t>(level)].item.data();
    if (found == nullptr || found->window() != window) return nullptr;
    const auto named = [&found](const QString& name, bool is_row, const QString& row_key) {
        const QQuickItem* const above = found;
        found = first_under(found, [&](const QQuickItem* item) {
            return item != above && (is_row ? row_key_of(item) == row_key : item->objectName() == name);
        });
    };
    for (int at = level - 1; at >= 0 && found != nullptr; --at) {
        const bool is_row = at == place.row_level;
        const QString& name = place.around[static_cast<std::size_t>(at)].name;
        if (is_row || !name.isEmpty()) named(name, is_row, key);
        if (is_row && row != nullptr) *row = found;
    }
    if (found != nullptr) named(place.name, false, {});
    return found;
}

QQuickItem* found_again(const RowPlace& place, const QQuickWindow* window) {
    return found_again(place, window, place.key);
}

// `control`, or where it left the window (its row made anew, and not yet deleted) or was
// deleted, the same control found again from its place.
QQuickItem* still_there(QQuickItem* control, const RowPlace& place, const QQuickWindow* window) {
    return control != nullptr && control->window() == window ? control : found_again(place, window);
}

// How the user last acted: the focus a closing surface or a rebuilt row hands on is shown as
// Tab shows it (a toolkit control draws its visual focus only then) when a key did it.
bool& last_input_was_a_key() {
    static bool key = false;
    return key;
}

Qt::FocusReason handed_on_reason() { return last_input_was_a_key() ? Qt::TabFocusReason : Qt::OtherFocusReason; }

// Set while a closing surface hands the focus back: the surface receiving it keeps its own
// record of where the focus came from.
bool giving_back = false;

// The control made anew in the loader a focus fell to, or `item` itself: a row's button that
// its row takes away while it works (the payment's ✓ while its preview is read) leaves the
// focus to its loader, and the button made again there stands for it.
QQuickItem* control_in(QQuickItem* item) {
    if (item == nullptr || !item->inherits("QQuickLoader")) return item;
    QQuickItem* const made = first_under(item, [item](const QQuickItem* inner) {
        return inner != item && inner->activeFocusOnTab() && inner->isEnabled();
    });
    return made != nullptr ? made : item;
}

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

bool give_focus_back(const QQuickWindow* window, QQuickItem* control, QQuickItem* surface, const QQuickItem* leaving) {
    QQuickItem* const opener = control_in(control);
    const auto left = [&](const QQuickItem* target) {
        return leaving != nullptr && (target == leaving || leaving->isAncestorOf(target));
    };
    if (opener != nullptr && surface != nullptr && opener->window() == window && opener->isVisible() &&
        !opener->isEnabled() && surface->isAncestorOf(opener) && !left(opener)) {
        await_enabled(opener, surface);
    }
    for (QQuickItem* const target : {opener, surface}) {
        if (target != nullptr && target->window() == window && target->isVisible() && target->isEnabled() &&
            (leaving == nullptr || !(target == leaving || leaving->isAncestorOf(target)))) {
            giving_back = true;
            target->forceActiveFocus(handed_on_reason());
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

// The control Tab reaches from `from`, forward or back, other than `from` itself.
QQuickItem* next_control(QQuickItem* from, bool forward) {
    QQuickItem* next = from;
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(forward);
        if (next == nullptr || next == from) return nullptr;
        if (takes_tab_focus(next)) return next;
    }
    return nullptr;
}

// The surface shown on top that keeps the keyboard among its controls: the innermost of the
// modal ones, the last opened where two stand apart (a question over an editor).
FormKeys* top_surface(const QQuickWindow* window) {
    FormKeys* top = nullptr;
    for (FormKeys* const keys : all_form_keys()) {
        QQuickItem* const area = keys->parentItem();
        if (keys->window() != window || !keys->isVisible() || !keys->modal() || area == nullptr) continue;
        if (top == nullptr || !area->isAncestorOf(top->parentItem())) top = keys;
    }
    return top;
}

// Whether the keyboard may go to `item`: a control shown in the window, inside the surface
// on top when one is shown.
bool may_take_keyboard(const QQuickItem* item, const QQuickWindow* window) {
    if (!takes_tab_focus(item) || item->window() != window) return false;
    const FormKeys* const top = top_surface(window);
    return top == nullptr || top->parentItem() == item || top->parentItem()->isAncestorOf(item);
}

// The control that takes the focus for the item a press was given to: the item itself when
// Tab reaches it (a toolkit control), else the key target laid over the pointer area of one
// of the program's buttons (a `KeyActivator`, which says so by `key_activator`), else the
// control an item names as its keyboard stand-in (`key_target`: a table row clicked anywhere
// stands for its edit button, which opens the same editor from the keyboard).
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

// The page a control stood on (the item the window's page area holds above it), or null for
// a control outside the pages (the side bar).
QQuickItem* page_of(const RowPlace& place) {
    for (const RowPlace::Above& above : place.around) {
        const QQuickItem* const parent = above.item ? above.item->parentItem() : nullptr;
        if (parent != nullptr && parent->objectName() == QLatin1String("page_area")) return above.item.data();
    }
    return nullptr;
}

// The innermost shown dialog, panel, editor or confirmation holding `item`, or null.
FormKeys* surface_around(const QQuickItem* item) {
    FormKeys* inner = nullptr;
    for (FormKeys* const keys : all_form_keys()) {
        const QQuickItem* const area = keys->parentItem();
        if (item == nullptr || !keys->isVisible() || area == nullptr || !(area == item || area->isAncestorOf(item))) {
            continue;
        }
        if (inner == nullptr || inner->parentItem()->isAncestorOf(area)) inner = keys;
    }
    return inner;
}

// Whether `item` is a shown dialog, panel, editor or confirmation itself.
bool is_surface(const QQuickItem* item) {
    return item != nullptr && std::ranges::any_of(all_form_keys(), [&](const FormKeys* keys) {
               return keys->isVisible() && keys->parentItem() == item;
           });
}

// Whether `item` lies in a shown dialog, panel, editor or confirmation: those keep their
// own focus (they take it back, and hand it on as they close).
bool in_a_surface(const QQuickItem* item) {
    return item != nullptr && std::ranges::any_of(all_form_keys(), [&](const FormKeys* keys) {
               const QQuickItem* const area = keys->parentItem();
               return keys->isVisible() && area != nullptr && (item == area || area->isAncestorOf(item));
           });
}

// The control a row names as its keyboard stand-in (`key_target`, its edit button), the
// nearest to the row.
QQuickItem* stand_in_of(QQuickItem* row) {
    QQuickItem* const named = first_under(row, [](const QQuickItem* item) {
        const auto* const stand_in = item->property("key_target").value<QQuickItem*>();
        return stand_in != nullptr && takes_tab_focus(stand_in);
    });
    return named != nullptr ? named->property("key_target").value<QQuickItem*>() : nullptr;
}

// The control a table names to take the keyboard where none of its rows is left
// (`key_fallback`: the table's "New"), the nearest above the lost control still shown: a
// table gone with its page names none.
QQuickItem* named_fallback(const RowPlace& place, const QQuickWindow* window) {
    for (const RowPlace::Above& above : place.around) {
        if (!above.item || above.item->window() != window || !above.item->isVisible()) continue;
        if (auto* const named = above.item->property("key_fallback").value<QQuickItem*>(); named != nullptr) {
            return named;
        }
    }
    return nullptr;
}

QQuickItem* fallback_of(const RowPlace& place, const QQuickWindow* window) {
    QQuickItem* const named = named_fallback(place, window);
    return named != nullptr ? control_of(named) : nullptr;
}

// Keeps a window's keyboard on a control the user can see. When the control holding it goes
// from under it — its table's rows made anew by the reload after a save, its row deleted, the
// part of the page around it made again — the focus would fall to the window, where Return
// does nothing and Tab starts over from the side bar: it goes instead to the same control made
// anew, else to the same control of the next row (the previous one after the last), else to
// what the table names for it (its "New"). A surface's own controls are left to the surface.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QQuickWindow* window) : QObject(window), window_(window) {
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focus_moved);
        retry_.setSingleShot(true);
        connect(&retry_, &QTimer::timeout, this, &FocusKeeper::hand_on);
        backstop_.setSingleShot(true);
        connect(&backstop_, &QTimer::timeout, this, &FocusKeeper::strand_ended);
        focus_moved();
    }

    // The control a closing surface gives the keyboard back to was made anew and is not
    // there yet (its row rebuilt by the reload that followed a save): it is looked for as
    // for a control that went from under the keyboard.
    void take_over(const RowPlace& place) {
        kept_ = nullptr;
        place_ = place;
        in_surface_ = false;
        fallen_to_ = window_->activeFocusItem();
        tries_ = 0;
        retry_.start(0);
    }

    // The control of the page the keyboard fell from to `fallen`, one of the items around it,
    // and where it stood: a surface opened while the focus lay there (a row's ✓ taken away by
    // the press that opened it, the focus left to its loader) came from that control.
    std::optional<std::pair<QPointer<QQuickItem>, RowPlace>> fell_from(const QQuickItem* fallen) const {
        if (fallen == nullptr || (page_kept_ && page_kept_->window() == window_ && page_kept_->isVisible())) {
            return std::nullopt;
        }
        const bool around =
            std::ranges::any_of(page_place_.around, [&](const RowPlace::Above& above) { return above.item == fallen; });
        if (!around) return std::nullopt;
        return std::pair(page_kept_, page_place_);
    }

private:
    // A reload makes its rows once the view lays itself out again: the lost control's row
    // is looked for over a few frames before its neighbours are.
    static constexpr int kTries = 60;
    static constexpr int kTryMs = 16;
    // Long enough for a surface to give the keyboard back, or take it, in the turns after the
    // change that took it from a control.
    static constexpr int kBackstopMs = 120;
    static constexpr int kBusyWaits = 50;

    void focus_moved() {
        QQuickItem* const now = window_->activeFocusItem();
        if (takes_tab_focus(now) || (now != nullptr && now->inherits("QQuickTextInput") && now->isVisible())) {
            retry_.stop();
            backstop_.stop();
            if (now != kept_.data()) {
                if (kept_) disconnect(kept_, &QQuickItem::visibleChanged, this, &FocusKeeper::kept_hidden);
                kept_ = now;
                connect(now, &QQuickItem::visibleChanged, this, &FocusKeeper::kept_hidden);
                place_ = place_in_row(now);
                in_surface_ = in_a_surface(now);
                next_ = next_control(now, true);
                previous_ = next_control(now, false);
                next_place_ = place_in_row(next_);
                previous_place_ = place_in_row(previous_);
                kept_field_ = now->inherits("QQuickTextInput") || now->inherits("QQuickTextEdit") ||
                              now->inherits("QQuickComboBox");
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
        tries_ = 0;
        retry_.start(0);
    }

    void hand_on() {
        QQuickItem* const now = window_->activeFocusItem();
        // Something took the keyboard meanwhile.
        if (now != fallen_to_.data() || (in_a_surface(now) && now != kept_.data())) return;
        if (!went_from_under_it()) {
            if (++tries_ < kTries) retry_.start(kTryMs);
            return;
        }
        QQuickItem* target = still_there(kept_, place_, window_);
        if (target != nullptr && (!target->isVisible() || target == now)) target = nullptr;
        if (target == nullptr && rows_made_again()) {
            for (const QString& key : place_.neighbours) {
                QQuickItem* row = nullptr;
                QQuickItem* near = found_again(place_, window_, key, &row);
                // A row without the same control (a built-in category has no delete button)
                // stands for itself by its keyboard stand-in, its edit button.
                if ((near == nullptr || !near->isVisible()) && row != nullptr) near = stand_in_of(row);
                if (near != nullptr && near->isVisible()) {
                    target = near;
                    break;
                }
            }
        }
        if (target == nullptr && ++tries_ < kTries) {
            retry_.start(kTryMs);
            return;
        }
        // A page names its "New" for a control gone with the state it opened (the empty
        // state's button once the first line is saved); in a surface, the control beside it
        // in Tab order stands for it.
        if (target == nullptr && !in_surface_) target = fallback_of(place_, window_);
        if (target == nullptr && in_surface_) {
            // A surface's control hidden with the part of the form it stood in (a loan's form
            // shown for a mortgage): the surface hands the keyboard on as for a field it lost.
            if (FormKeys* const surface = surface_around(kept_); surface != nullptr) {
                target = stand_in_within(surface->parentItem());
                if (target == nullptr) {
                    surface->settle_keyboard();
                    return;
                }
            }
        }
        if (target == nullptr) target = neighbour();
        if (target != nullptr) {
            target->forceActiveFocus(handed_on_reason());
        } else {
            stranded_ = now;
            backstop_.start(kBackstopMs);
        }
    }

    // The control holding the keyboard was hidden with the part around it (an empty state
    // giving way to its table): a hidden control answers no key, so it is handed on.
    void kept_hidden() {
        if (!window_ || !kept_ || kept_->isVisible() || window_->activeFocusItem() != kept_.data()) return;
        fallen_to_ = kept_;
        tries_ = 0;
        retry_.start(0);
    }

public:
    // The control next to the lost one in Tab order, still there to take the keyboard: the
    // one after it, else the one before it at the end of its surface.
    QQuickItem* neighbour() const {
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

    // The control that stands, inside `area`, for the one that went from under the keyboard:
    // the same control made anew (a line of a list rebuilt: the next line's, at its place),
    // else the one after it in Tab order, else the one before it (it was the last), each
    // found again where it too was made anew.
    QQuickItem* stand_in_within(const QQuickItem* area) const {
        const auto inside = [&](const QQuickItem* item) {
            return item != nullptr && item != kept_.data() && may_take_keyboard(item, window_) &&
                   (area == nullptr || area == item || area->isAncestorOf(item));
        };
        if (QQuickItem* const again = control_in(found_again(place_, window_)); inside(again)) return again;
        // A field whose form was made again for another record: the new form's first field
        // stands for it, once it is there.
        if (kept_field_) return nullptr;
        for (const auto& [near, place] : {std::pair(next_, next_place_), std::pair(previous_, previous_place_)}) {
            if (inside(near)) return near.data();
            if (QQuickItem* const again = control_in(found_again(place, window_)); inside(again)) return again;
        }
        return nullptr;
    }

private:
    // The keyboard still rests on no control once every other rule has had its turn (the
    // page it was on replaced by another, a panel's part made again, the window just shown):
    // it goes to the control beside the one it left, else to the first of the surface on
    // top, else to what the table names, else to the control last clicked, else to the
    // window's first control.
    void strand_ended() {
        if (!window_ || !window_->isVisible() || window_->activeFocusItem() != stranded_.data()) return;
        if (retry_.isActive()) {
            backstop_.start(kBackstopMs);
            return;
        }
        QQuickItem* const now = window_->activeFocusItem();
        if (takes_tab_focus(now) || (now != nullptr && now->inherits("QQuickTextInput") && now->isVisible())) return;
        // The page's "New" disabled while the page works (the import's "Choisir un fichier"
        // while the rows are stored) takes the keyboard once it is done.
        if (QQuickItem* const named = named_fallback(place_, window_);
            named != nullptr && named->isVisible() && !may_take_keyboard(fallback_of(place_, window_), window_) &&
            surface_around(now) == nullptr && ++busy_waits_ < kBusyWaits) {
            backstop_.start(kBackstopMs);
            return;
        }
        busy_waits_ = 0;
        // Inside a side panel it stays there; else on the surface on top, if any.
        FormKeys* top = surface_around(now);
        if (top == nullptr) top = top_surface(window_);
        QQuickItem* target = nullptr;
        if (top != nullptr) {
            target = stand_in_within(top->parentItem());
            if (target == nullptr) {
                // Its first field, once its loaders have made it, else its first button.
                top->settle_keyboard();
                return;
            }
        }
        // On a page: what the page names for it, else the control beside it on the page.
        if (target == nullptr) {
            QQuickItem* const named = fallback_of(place_, window_);
            if (may_take_keyboard(named, window_)) target = named;
        }
        if (target == nullptr) target = stand_in_within(page_of(place_));
        if (target == nullptr) {
            const Click& click = answered_click();
            QQuickItem* const clicked = click.window == window_ ? click.control.data() : nullptr;
            if (may_take_keyboard(clicked, window_)) target = clicked;
        }
        if (target == nullptr) {
            QQuickItem* const first = next_control(window_->contentItem(), true);
            if (may_take_keyboard(first, window_)) target = first;
        }
        if (target != nullptr) target->forceActiveFocus(handed_on_reason());
    }

    // Whether the control holding the keyboard went from under it: deleted, taken out of the
    // window, or hidden with its row. Still shown, it gave the keyboard up on purpose; hidden
    // with the page or the tab around it, the user went elsewhere.
    bool went_from_under_it() const {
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

    // Whether the rows around the lost control are there again, without its own: its row was
    // deleted, and a neighbour's control stands for it.
    bool rows_made_again() const {
        if (place_.row_level < 0) return false;
        const auto level = static_cast<std::size_t>(place_.row_level) + 1;
        for (std::size_t at = level; at < place_.around.size(); ++at) {
            QQuickItem* const part = place_.around[at].item.data();
            if (part == nullptr || part->window() != window_ || !part->isVisible()) continue;
            return first_under(part, [](const QQuickItem* item) { return !row_key_of(item).isEmpty(); }) != nullptr;
        }
        return false;
    }

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> kept_;
    RowPlace place_;
    bool in_surface_ = false;
    QPointer<QQuickItem> page_kept_;
    RowPlace page_place_;
    QPointer<QQuickItem> fallen_to_;
    int tries_ = 0;
    QTimer retry_;
    // The controls beside the kept one in Tab order, as they stood when it took the keyboard.
    QPointer<QQuickItem> next_;
    QPointer<QQuickItem> previous_;
    RowPlace next_place_;
    RowPlace previous_place_;
    bool kept_field_ = false;
    QPointer<QQuickItem> stranded_;
    QTimer backstop_;
    int busy_waits_ = 0;
};

// Each window's keeper, made the first time the window is seen shown or used; null while
// the window is being destroyed.
FocusKeeper* keeper_of(QQuickWindow* window) {
    static std::vector<std::pair<QPointer<QQuickWindow>, QPointer<FocusKeeper>>> keepers;
    std::erase_if(keepers, [](const auto& known) { return known.first.isNull(); });
    const auto known = std::ranges::find_if(keepers, [&](const auto& entry) { return entry.first == window; });
    if (known != keepers.end()) return known->second.data();
    auto* const keeper = new FocusKeeper(window);
    keepers.emplace_back(window, keeper);
    return keeper;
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
        if (event->type() == QEvent::MouseButtonPress) last_input_was_a_key() = false;
        // What a key opens comes from where the keyboard is.
        if (event->type() == QEvent::KeyPress) {
            answered_click() = {};
            last_input_was_a_key() = true;
            if (auto* const window = qobject_cast<QQuickWindow*>(watched); window != nullptr) {
                QMetaObject::invokeMethod(
                    window, [window = QPointer(window)] { show_focus_after_key(window); }, Qt::QueuedConnection);
            }
        }
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose || type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
            type == QEvent::FocusIn) {
            if (auto* const window = qobject_cast<QQuickWindow*>(watched); window != nullptr) keeper_of(window);
        }
        return false;
    }

private:
    // A toolkit control focused by a click shows its focus only once it is reached by a key:
    // after any key (Escape closing its list, a letter choosing an entry) the user is on the
    // keyboard and sees where it is.
    static void show_focus_after_key(const QPointer<QQuickWindow>& window) {
        if (!window) return;
        QQuickItem* control = window->activeFocusItem();
        for (int level = 0; control != nullptr && level < 3 && !control->inherits("QQuickControl"); ++level) {
            control = control->parentItem();
        }
        if (control == nullptr || !control->inherits("QQuickControl") || control->property("visualFocus").toBool() ||
            !control->hasActiveFocus()) {
            return;
        }
        control->setProperty("focusReason", static_cast<int>(Qt::TabFocusReason));
    }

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
    opening_retry_.setSingleShot(true);
    connect(&opening_retry_, &QTimer::timeout, this, &FormKeys::settle_opening_focus);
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

void FormKeys::set_returns_to_focus(bool returns) {
    if (returns_to_focus_ != returns) {
        returns_to_focus_ = returns;
        emit returns_to_focus_changed();
    }
}

void FormKeys::set_first_focus(QQuickItem* item) {
    if (first_focus_ != item) {
        first_focus_ = item;
        emit first_focus_changed();
    }
}

namespace {
enum class WayOut : int { QUILLMOOR_WAYS_OUT(QUILLMOOR_ENUMERATOR) };
}  // namespace

int FormKeys::way_out() const {
    const bool answered = isSignalConnected(QMetaMethod::fromSignal(&FormKeys::escape_pressed));
    return static_cast<int>(answered ? WayOut::escaped : WayOut::none);
}

void FormKeys::opened() {
    opener_known_ = false;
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
    QQuickItem* first = refused_field();
    if (first == nullptr) first = first_focus_.data();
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
            QQuickItem* field = self->refused_field();
            if (field == nullptr) field = self->first_field();
            if (field != nullptr) {
                field->forceActiveFocus(Qt::TabFocusReason);
            } else {
                self->opening_tries_ = 0;
                self->opening_retry_.start(kOpeningTryMs);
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

void FormKeys::settle_keyboard() {
    if (!window_ || !isVisible() || parentItem() == nullptr) return;
    // A hidden field keeps its place as its scope's focus, which the scope would give it
    // back: it lets go first.
    for (QQuickItem* held = window_->activeFocusItem(); held != nullptr && held != parentItem();
         held = held->parentItem()) {
        if (!held->isVisible() && held->hasFocus()) held->setFocus(false);
    }
    if (QQuickItem* const field = first_field(); field != nullptr) {
        field->forceActiveFocus(Qt::TabFocusReason);
        return;
    }
    parentItem()->forceActiveFocus(Qt::OtherFocusReason);
    opening_tries_ = 0;
    settle_opening_focus();
}

void FormKeys::settle_opening_focus() {
    if (!window_ || !isVisible() || parentItem() == nullptr) return;
    QQuickItem* const focus = window_->activeFocusItem();
    // The first button it settled on meanwhile gives way to a field its loaders made later (a
    // loan's form once its terms are read), until the user moves the keyboard.
    if (opening_button_ && focus == opening_button_.data()) {
        if (QQuickItem* const field = first_field(); field != nullptr) {
            opening_button_.clear();
            field->forceActiveFocus(Qt::TabFocusReason);
        } else if (++opening_tries_ < kLateFieldTries) {
            opening_retry_.start(kOpeningTryMs);
        }
        return;
    }
    opening_button_.clear();
    // Only while the surface itself still holds the keyboard it took when shown.
    if (focus != parentItem()) return;
    // The control the keyboard came back for takes it once its form is done working.
    if (awaits_within(parentItem()) && ++opening_tries_ < kLateFieldTries) {
        opening_retry_.start(kOpeningTryMs);
        return;
    }
    QQuickItem* field = refused_field();
    if (field == nullptr) field = first_field();
    if (field == nullptr && ++opening_tries_ < kOpeningTries) {
        opening_retry_.start(kOpeningTryMs);
        return;
    }
    if (field != nullptr) {
        field->forceActiveFocus(Qt::TabFocusReason);
        return;
    }
    // A view with nothing to type (a history) opens on its first button; a form whose
    // controls are all disabled while it works waits for them.
    if (QQuickItem* const button = first_control(); button != nullptr) {
        opening_button_ = button;
        button->forceActiveFocus(Qt::TabFocusReason);
        opening_retry_.start(kOpeningTryMs);
    } else if (opening_tries_ < kLateFieldTries) {
        opening_retry_.start(kOpeningTryMs);
    }
}

QQuickItem* FormKeys::first_control() const {
    if (QQuickItem* const field = first_field(); field != nullptr) return field;
    QQuickItem* const surface = parentItem();
    if (surface == nullptr) return nullptr;
    QQuickItem* const next = next_control(surface, true);
    return next != nullptr && holds(next) ? next : nullptr;
}

QQuickItem* FormKeys::refused_field() const {
    // A field names itself refused on its own item or on the control around its text (a date
    // field around its line).
    const auto refused = [this](const QQuickItem* field) {
        for (int level = 0; level < 3 && field != nullptr && field != parentItem(); ++level) {
            if (field->property("refused").toBool()) return true;
            field = field->parentItem();
        }
        return false;
    };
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
    QQuickItem* const before = seen_focus_;
    QQuickItem* const now = window_->activeFocusItem();
    seen_focus_ = now;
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
        if (!giving_back && !opener_known_) {
            opener_known_ = true;
            // Opened by a click, the surface came from the control clicked, which the click
            // left without the focus.
            const Click& click = answered_click();
            QQuickItem* clicked = click.window == window_ ? still_there(click.control, click.place, window_) : nullptr;
            if (clicked != nullptr && reaches(clicked)) clicked = nullptr;
            if (returns_to_focus_ && before != nullptr && before != window_->contentItem() &&
                (takes_tab_focus(before) || before->inherits("QQuickTextInput"))) {
                clicked = nullptr;
            }
            came_from_ = clicked != nullptr ? clicked : before;
            came_from_row_ = place_in_row(came_from_);
            if (clicked == nullptr && before != nullptr && before->inherits("QQuickLoader")) {
                if (FocusKeeper* const keeper = keeper_of(window_); keeper != nullptr) {
                    if (auto lost = keeper->fell_from(before)) {
                        came_from_ = lost->first;
                        came_from_row_ = std::move(lost->second);
                    }
                }
            }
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
        // The control beside the one that went, in Tab order, takes the keyboard (a split
        // line's × removed its line: the next line's field, or the button after them).
        QQuickItem* target = nullptr;
        if (FocusKeeper* const keeper = keeper_of(window_); keeper != nullptr) {
            target = keeper->stand_in_within(parentItem());
        }
        if (target != nullptr) {
            target->forceActiveFocus(handed_on_reason());
        } else {
            settle_keyboard();
        }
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
                if (!give_focus_back(window, still_there(control, place, window), surface, nullptr)) {
                    if (FocusKeeper* const keeper = keeper_of(window); keeper != nullptr) keeper->take_over(place);
                }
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
            if (!give_back_focus(nullptr)) {
                if (FocusKeeper* const keeper = keeper_of(window_); keeper != nullptr)
                    keeper->take_over(came_from_row_);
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
