#pragma once

// Where the keyboard lands when the user did not put it there: one table, of the event that
// moved it, the kind of place it goes to, and the order of the places tried when the first is
// not there. The window's keeper (focus_keeper.hpp) and the surfaces' keys (form_keys.hpp) ask
// the table for their event's order and walk it, each place found by its own resolver; the
// guide (docs/architecture.md, "Keys and focus") shows the same table.
//
// The events:
// - start: the window shown at start, or again after a restore, an unlock or a return from
//   the start-up window; also the page under a surface whose opener went.
// - page_shown_by_press: a page shown by a press on its side-bar entry or on a card's link
//   (keyboard/page_press.hpp), walked before the page is shown.
// - page_shown_without_press: a page the program shows by itself (a surface ended on another
//   page, the page coming back with a kept surface).
// - opened_from_row: a surface opened from a row of a list (its ✎, or the row clicked).
// - opened_by_copy: a surface shown again for another record by one of its own buttons that
//   ends nothing (a stored transaction's copy).
// - opened_by_new: a surface opened by a page's "+ New", or shown again for a new item by a
//   press on its page while it was open.
// - ended_saved … ended_escaped: a surface ended by each way out (QUILLMOOR_WAYS_OUT, all but
//   `none`, which ends nothing).
// - task_ended: the end of a long work a control started (a backup, an import), which kept that
//   control disabled meanwhile.
// - list_reloaded: the rows of the list holding the keyboard made anew (a reload after a save).
// - row_removed: the row holding the keyboard taken out of its list (deleted, archived).
// - arrow_on_row: Up or Down on a row's button.
// - stranded: the keyboard still rests on no control once every other rule had its turn (the
//   page it was on replaced by another, a panel's part made again, the button pressed greyed
//   with the page's own control by the work it started: an import storing its rows): what the
//   others fall back to.
// - control_pressed: one of the program's buttons pressed by a click's release or an accessible
//   Press (a side-bar entry, a tab, a card's link).
// - list_closed: a choice's list or a calendar opened from a surface closed and left the focus
//   to the window (an entry chosen).
// The start and a page shown without a press are told apart from a stranded keyboard by what it
// rested on before: nothing in the window yet, or a control whose page the program replaced.
// The walk of every event reads these names: keep them as they are, and add events at the end.

#include <QtQuick/qquickitem.h>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "../editor_values.hpp"

namespace quillmoor::app::keyboard {

#define QUILLMOOR_LANDING_EVENTS(VALUE) \
    VALUE(start, 0)                     \
    VALUE(page_shown_by_press, 1)       \
    VALUE(page_shown_without_press, 2)  \
    VALUE(opened_from_row, 3)           \
    VALUE(opened_by_copy, 4)            \
    VALUE(opened_by_new, 5)             \
    VALUE(ended_saved, 6)               \
    VALUE(ended_created, 7)             \
    VALUE(ended_confirmed, 8)           \
    VALUE(ended_posted, 9)              \
    VALUE(ended_deleted, 10)            \
    VALUE(ended_archived, 11)           \
    VALUE(ended_cancelled, 12)          \
    VALUE(ended_escaped, 13)            \
    VALUE(task_ended, 14)               \
    VALUE(list_reloaded, 15)            \
    VALUE(row_removed, 16)              \
    VALUE(arrow_on_row, 17)             \
    VALUE(stranded, 18)                 \
    VALUE(control_pressed, 19)          \
    VALUE(list_closed, 20)

enum class LandingEvent : int { QUILLMOOR_LANDING_EVENTS(QUILLMOOR_ENUMERATOR) };

// The kinds of place the keyboard lands on, each found by its own resolver. Where a place is
// "lost", it is the control that held the keyboard and went from under it (its row rebuilt or
// deleted, its part of the page made again), or the control a surface's end gives it back to,
// gone meanwhile.
// - opener: the control the surface came from while it is shown: what opened it, or the press
//   on its page that showed it again for another item ("+ New" over another item's editor);
// - opener_awaited: no control: the opener, inside the surface beneath, disabled by its own work
//   (a question answered while the button that asked it works) takes the keyboard back once
//   enabled, while that surface still holds it; the walk goes on to what holds it meanwhile;
// - opener_surface: the surface that held the keyboard when the surface opened over it;
// - same_control_anew: the lost control, made anew where its part was made again (its row
//   rebuilt by a reload); disabled by its own work, it is awaited;
// - nearest_row_control: the same control of the row nearest to the lost one's, where that
//   row was deleted: the next row's, else the previous row's after the last;
// - arrowed_row_control: the same control of the next row (Down) or the previous one (Up);
// - pressed_since: the control the user pressed since the keyboard came to the lost one;
// - reload_awaited: no control: while the rows around the lost control may still be coming,
//   the walk stops here and looks again on the next tick;
// - key_fallback: what the list around the lost control names for it (its "New");
// - fallback_awaited: no control: the list's "New" shown but disabled while the page works
//   (an import storing its rows); the walk stops until it is enabled again or goes;
// - surface_on_top: inside a surface, the control beside the lost one there, else where the
//   surface's opening row lands from `noted_field` on (its noted, refused or first field, else
//   its first button);
// - neighbour: the control beside the lost one in Tab order, on the same page or surface;
// - surface_first_field: a surface shown: its refused field, its `first_focus`, else its first
//   field or choice; while the surface holds the keyboard for a control of it still disabled by
//   its form's work (the keyboard came back for it), the walk stops until it is enabled;
// - first_field_awaited: no control: the surface's fields still to be made by its loaders once
//   it is shown (a loan's form once its terms are read); the surface holds the keyboard and the
//   walk stops, walked again on the surface's next tick until its while runs out;
// - surface_first_button: a surface with nothing to type (a history), or whose fields had their
//   while: its first button, which gives way to a field made later until the user moves the
//   keyboard; none yet (its controls disabled while it works), the walk stops and looks again;
// - noted_field: the field that held the keyboard in a kept surface when its page was left;
// - last_click: the control the user's last click (or accessible press) landed on;
// - page_fallback: the control the page on view names as its `key_fallback` (a restore card's
//   button);
// - side_bar_entry: the side bar's entry of the page on view, or of the page a press shows, so
//   that the page shows its top;
// - page_first_control: the first control of the page on view;
// - window_first_control: the first control of the window;
// - stays: nothing moves (an arrow at the end of its list, a press while a field is typed in, a
//   page's entry outside the surface on top);
// - pressed_control: the program's button the press landed on, where it may take the keyboard:
//   not while a field being typed in holds it (its caret stays, what it holds may be asked about
//   before the press goes on), nor outside the surface on top;
// - list_opener: the control the closed list or calendar was opened from, found again in its
//   row where it was made anew meanwhile;
// - already_in_surface: a surface shown again for something else while it is open, the control
//   of it that holds the keyboard already: it stays there (answered only then).
#define QUILLMOOR_LANDING_PLACES(VALUE) \
    VALUE(opener, 0)                    \
    VALUE(opener_surface, 1)            \
    VALUE(same_control_anew, 2)         \
    VALUE(nearest_row_control, 3)       \
    VALUE(arrowed_row_control, 4)       \
    VALUE(pressed_since, 5)             \
    VALUE(reload_awaited, 6)            \
    VALUE(key_fallback, 7)              \
    VALUE(fallback_awaited, 8)          \
    VALUE(surface_on_top, 9)            \
    VALUE(neighbour, 10)                \
    VALUE(surface_first_field, 11)      \
    VALUE(noted_field, 12)              \
    VALUE(last_click, 13)               \
    VALUE(page_fallback, 14)            \
    VALUE(side_bar_entry, 15)           \
    VALUE(page_first_control, 16)       \
    VALUE(window_first_control, 17)     \
    VALUE(stays, 18)                    \
    VALUE(pressed_control, 19)          \
    VALUE(list_opener, 20)              \
    VALUE(already_in_surface, 21)       \
    VALUE(first_field_awaited, 22)      \
    VALUE(surface_first_button, 23)     \
    VALUE(opener_awaited, 24)

enum class LandingPlace : int { QUILLMOOR_LANDING_PLACES(QUILLMOOR_ENUMERATOR) };

// One row of the table: the event, and the places tried in order (the first is where the
// keyboard lands; the others are its fallbacks).
struct LandingRow {
    LandingEvent event;
    std::span<const LandingPlace> order;
};

// The whole table, one row per event, in the events' order.
std::span<const LandingRow> landing_table();

// The places tried for `event`, in order.
std::span<const LandingPlace> landing_order(LandingEvent event);

// The event a surface's end by the way out `way_out` (a value of QUILLMOOR_WAYS_OUT) is; a way
// that ends nothing (`none`) is taken as an escape.
LandingEvent ended_by(int way_out);

// The names the events and places go by in the table (the code names above).
std::string_view event_name(LandingEvent event);
std::string_view place_name(LandingPlace place);

// Finds, for one walk of an event's order, the control at each place. A resolver answers the
// control at its place, null where there is none; `stop` ends the walk there with nothing found:
// the place is coming (rows still being made anew, a "New" still disabled, a surface's fields
// still to be made), or the one who answers for it took the keyboard in hand (a surface settling
// on its first field).
class LandingPlaces {
public:
    struct Found {
        QQuickItem* control = nullptr;
        bool stop = false;
    };
    virtual Found at(LandingPlace place) = 0;

protected:
    LandingPlaces() = default;
    LandingPlaces(const LandingPlaces&) = default;
    LandingPlaces& operator=(const LandingPlaces&) = default;
    ~LandingPlaces() = default;
};

// What a walk found: the control and the place it stood at; null when the order ran out or
// a place stopped the walk (`stopped`, `place` naming it).
struct Landing {
    QQuickItem* control = nullptr;
    LandingPlace place = LandingPlace::stays;
    bool stopped = false;
};

// Walks `event`'s order through `places`, from the place `from` on (the first of the order
// by default): what the surface's own places leave is walked on by the window's keeper.
Landing land(LandingEvent event, LandingPlaces& places);
Landing land_from(LandingEvent event, LandingPlace from, LandingPlaces& places);

// Hears every walk as it ends, with the event walked and what it found: the end-to-end tests'
// build of the program reports the events walked, so that a walk of the program judges the
// event its step raised, not the name the step gives it. Null hears nothing (the program).
using WalkHeard = void (*)(LandingEvent event, const Landing& landing);
void hear_walks(WalkHeard heard);

}  // namespace quillmoor::app::keyboard
