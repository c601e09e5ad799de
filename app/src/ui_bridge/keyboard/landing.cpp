#include "landing.hpp"

#include "ways_out.hpp"

#include <algorithm>

namespace quillmoor::app::keyboard {

namespace {

using enum LandingPlace;

// A control that went from under the keyboard: made anew where its part was made again, else
// (its row deleted) the same control of the row beside, else what the user pressed meanwhile;
// then, once the rows have had their while to come, what the list names for it, or inside a
// surface what the surface holds beside it, else its neighbour in Tab order.
constexpr std::array kLost = {same_control_anew, nearest_row_control, pressed_since, reload_awaited,
                              key_fallback,      surface_on_top,      neighbour};
// A surface's end goes back to what opened it, else to the surface beneath that held the
// keyboard; where neither can take it (its row deleted by the end itself, the list reloaded)
// the window's keeper looks for it as for a control that went.
constexpr std::array kEnded = {opener,        opener_awaited, opener_surface, same_control_anew, nearest_row_control,
                               pressed_since, reload_awaited, key_fallback,   surface_on_top,    neighbour};
// The page on view where nothing else names a control: what it names, else its side-bar entry
// (the page shown at its top, never scrolled to a control below the window's foot), else its
// first control; a window without pages (the start-up window) at its first control.
constexpr std::array kPageTop = {page_fallback, side_bar_entry, page_first_control, window_first_control};
// A page shown by a press: its side-bar entry takes the keyboard, so that the page shows its top
// and the next Return shows it again (a card's link goes with the page it leaves; an entry
// pressed holds it already). Where it may not take it (a field being typed in holds it), nothing
// moves. A surface the window kept open across the visit comes back with the field it held, by
// its own opening's walk.
constexpr std::array kPressedPage = {side_bar_entry, stays};
// A surface shown opens in its first field (the one to mend where a refusal stands), whatever
// opened it; fields its loaders make once it is shown are given a while, then its first button
// takes the keyboard. Shown again for something else while the keyboard is in it, the keyboard
// stays; but a copy's button, which ends nothing, does not keep it: the copy opens in its first
// field. A surface walks its row again, from its noted field on, while it waits.
constexpr std::array kOpened = {already_in_surface, noted_field, surface_first_field, first_field_awaited,
                                surface_first_button};
constexpr std::array kOpenedByCopy = {noted_field, surface_first_field, first_field_awaited, surface_first_button};
// The control whose work kept it disabled takes the keyboard back, unless the user moved it;
// gone meanwhile, the keyboard is stranded.
constexpr std::array kTaskEnded = {same_control_anew};
constexpr std::array kArrow = {arrowed_row_control, stays};
// The press keeps the keyboard on what was pressed, its ring waiting for the next key: the next
// Return presses what the user pressed last. Where it may not take it, nothing moves.
constexpr std::array kPressed = {pressed_control, stays};
// A list or a calendar closed with the keyboard in it goes back to the control it was opened
// from; gone meanwhile, the surface holds it as for any control it lost.
constexpr std::array kListClosed = {list_opener, surface_on_top};
// Every other rule had its turn.
constexpr std::array kStranded = {fallback_awaited,   surface_on_top,      key_fallback,  same_control_anew,
                                  neighbour,          last_click,          page_fallback, side_bar_entry,
                                  page_first_control, window_first_control};

using enum LandingEvent;

constexpr std::array<LandingRow, 21> kTable = {{
    {start, kPageTop},
    {page_shown_by_press, kPressedPage},
    {page_shown_without_press, kPageTop},
    {opened_from_row, kOpened},
    {opened_by_copy, kOpenedByCopy},
    {opened_by_new, kOpened},
    {ended_saved, kEnded},
    {ended_created, kEnded},
    {ended_confirmed, kEnded},
    {ended_posted, kEnded},
    {ended_deleted, kEnded},
    {ended_archived, kEnded},
    {ended_cancelled, kEnded},
    {ended_escaped, kEnded},
    {task_ended, kTaskEnded},
    {list_reloaded, kLost},
    {row_removed, kLost},
    {arrow_on_row, kArrow},
    {stranded, kStranded},
    {control_pressed, kPressed},
    {list_closed, kListClosed},
}};

constexpr bool rows_in_order() {
    for (std::size_t at = 0; at < kTable.size(); ++at) {
        if (static_cast<std::size_t>(kTable[at].event) != at) return false;
    }
    return true;
}
static_assert(rows_in_order(), "one row per event, in the events' order");

// Each way out but `none` ends the surface as its own event, in the ways' order.
static_assert(static_cast<int>(ended_escaped) - static_cast<int>(ended_saved) ==
                  static_cast<int>(Way::escaped) - static_cast<int>(Way::saved),
              "one ended_ event per way out");

#define QUILLMOOR_LANDING_NAME(name, value) #name,
constexpr std::array kEventNames = {QUILLMOOR_LANDING_EVENTS(QUILLMOOR_LANDING_NAME)};
constexpr std::array kPlaceNames = {QUILLMOOR_LANDING_PLACES(QUILLMOOR_LANDING_NAME)};
#undef QUILLMOOR_LANDING_NAME

WalkHeard& walk_heard() {
    static WalkHeard heard = nullptr;
    return heard;
}

// The walk itself, as `land_from` tells it.
Landing walk(LandingEvent event, LandingPlace from, LandingPlaces& places) {
    const std::span<const LandingPlace> order = landing_order(event);
    const auto start = std::ranges::find(order, from);
    for (const LandingPlace place : std::span(start, order.end())) {
        const LandingPlaces::Found found = places.at(place);
        if (found.stop) return {nullptr, place, true};
        if (found.control != nullptr) return {found.control, place, false};
    }
    return {};
}

}  // namespace

std::span<const LandingRow> landing_table() { return kTable; }

std::span<const LandingPlace> landing_order(LandingEvent event) {
    return kTable.at(static_cast<std::size_t>(event)).order;
}

LandingEvent ended_by(int way_out) {
    const int saved = static_cast<int>(Way::saved);
    if (way_out < saved || way_out > static_cast<int>(Way::escaped)) return ended_escaped;
    return static_cast<LandingEvent>(static_cast<int>(ended_saved) + way_out - saved);
}

std::string_view event_name(LandingEvent event) { return kEventNames.at(static_cast<std::size_t>(event)); }

std::string_view place_name(LandingPlace place) { return kPlaceNames.at(static_cast<std::size_t>(place)); }

Landing land(LandingEvent event, LandingPlaces& places) {
    return land_from(event, landing_order(event).front(), places);
}

Landing land_from(LandingEvent event, LandingPlace from, LandingPlaces& places) {
    const Landing landing = walk(event, from, places);
    if (const WalkHeard heard = walk_heard(); heard != nullptr) heard(event, landing);
    return landing;
}

void hear_walks(WalkHeard heard) { walk_heard() = heard; }

}  // namespace quillmoor::app::keyboard
