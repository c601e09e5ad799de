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
// - page_shown_by_press: a page shown by a press on its side-bar entry, tab or link.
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
//   page it was on replaced by another, a panel's part made again): no single press of the user
//   leads there, it is what the others fall back to.
// The walk of every event reads these names: keep them as they are, and add events at the end.

#include <QtCore/qpointer.h>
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
    VALUE(stranded, 18)

enum class LandingEvent : int { QUILLMOOR_LANDING_EVENTS(QUILLMOOR_ENUMERATOR) };

// The kinds of place the keyboard lands on, each found by its own resolver:
// - opener: the control the surface came from (what opened it), while it is shown;
// - same_control_anew: the control that held the keyboard, made anew where its part was made
//   again (its row rebuilt by a reload);
// - nearest_row_control: the same control of the row nearest to the one that went, the next
//   row's, else the previous row's after the last;
// - arrowed_row_control: the same control of the next row (Down) or of the previous one (Up),
//   brought into view;
// - pressed_since: the control the user pressed since the keyboard came to the lost one;
// - key_fallback: what the page names for a control that went (its "New", the restore card's
//   button);
// - neighbour: the control beside the lost one in Tab order, on the same page or surface;
// - surface_on_top: the surface on top, at the control beside the lost one, else its first field;
// - surface_first_field: the surface's refused field, `first_focus`, else its first field or
//   choice, else its first button;
// - noted_field: the field that held the keyboard in the surface when its page was left;
// - page_press: the control of the surface's page pressed while it was open ("+ New");
// - opener_surface: the surface that held the keyboard when the surface opened over it;
// - last_click: the control the user's last click landed on;
// - side_bar_entry: the side bar's entry of the page on view, the page at its top;
// - page_first_control: the first control of the page on view;
// - window_first_control: the first control of the window;
// - stays: nothing moves (the end of a list reached by an arrow);
// - reload_awaited: no control: while the rows around the lost control may still be coming,
//   the walk stops here and looks again on the next tick.
#define QUILLMOOR_LANDING_PLACES(VALUE) \
    VALUE(opener, 0)                    \
    VALUE(same_control_anew, 1)         \
    VALUE(nearest_row_control, 2)       \
    VALUE(arrowed_row_control, 3)       \
    VALUE(pressed_since, 4)             \
    VALUE(key_fallback, 5)              \
    VALUE(neighbour, 6)                 \
    VALUE(surface_on_top, 7)            \
    VALUE(surface_first_field, 8)       \
    VALUE(noted_field, 9)               \
    VALUE(page_press, 10)               \
    VALUE(opener_surface, 11)           \
    VALUE(last_click, 12)               \
    VALUE(side_bar_entry, 13)           \
    VALUE(page_first_control, 14)       \
    VALUE(window_first_control, 15)     \
    VALUE(stays, 16)                    \
    VALUE(reload_awaited, 17)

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

// Finds the places of one event's order where the keyboard may land now. Each resolver answers
// the control at its place, null where there is none; `wait` asks the walk to stop there, with
// nothing found, while the place is coming (a row still being made anew).
class LandingPlaces {
public:
    struct Found {
        QQuickItem* control = nullptr;
        bool wait = false;
    };
    virtual Found at(LandingPlace place) = 0;

protected:
    LandingPlaces() = default;
    LandingPlaces(const LandingPlaces&) = default;
    LandingPlaces& operator=(const LandingPlaces&) = default;
    ~LandingPlaces() = default;
};

// Walks `event`'s order through `places`: the first control found, and the place it was found
// at; null once the order is done or a place asked to wait.
struct Landing {
    QQuickItem* control = nullptr;
    LandingPlace place = LandingPlace::stays;
    bool waits = false;
};
Landing land(LandingEvent event, LandingPlaces& places);

}  // namespace quillmoor::app::keyboard
