#include "landing.hpp"

#include <algorithm>

namespace quillmoor::app::keyboard {

namespace {

using enum LandingPlace;

// A surface's end goes back to what opened it, or the surface beneath that held the keyboard;
// where neither is there any more (its row deleted by the end itself, the list reloaded), as
// for a control that went from under the keyboard, then to the page's top.
constexpr std::array kEnded = {opener,       opener_surface, same_control_anew, nearest_row_control,
                               key_fallback, side_bar_entry, page_first_control};
// The page on view where nothing else names a control: what it names, else its side-bar entry
// (the page shown at its top), else its first control.
constexpr std::array kPageTop = {key_fallback, side_bar_entry, page_first_control};
constexpr std::array kPressedPage = {noted_field, last_click, side_bar_entry, page_first_control};
constexpr std::array kOpened = {surface_first_field};
constexpr std::array kNewOpened = {page_press, surface_first_field};
constexpr std::array kTaskEnded = {same_control_anew, pressed_since,  key_fallback,      neighbour,
                                   last_click,        side_bar_entry, page_first_control};
// A control made anew by the reload of its part: it is waited for while the rows are coming;
// a row deleted hands the keyboard to its neighbour row's control.
constexpr std::array kLost = {same_control_anew, nearest_row_control, pressed_since, reload_awaited,
                              key_fallback,      surface_on_top,      neighbour};
constexpr std::array kArrow = {arrowed_row_control, stays};
constexpr std::array kStranded = {surface_on_top, key_fallback,   same_control_anew,  neighbour,
                                  last_click,     side_bar_entry, page_first_control, window_first_control};

using enum LandingEvent;

constexpr std::array<LandingRow, 19> kTable = {{
    {start, kPageTop},
    {page_shown_by_press, kPressedPage},
    {page_shown_without_press, kPageTop},
    {opened_from_row, kOpened},
    {opened_by_copy, kOpened},
    {opened_by_new, kNewOpened},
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
}};

constexpr bool rows_in_order() {
    for (std::size_t at = 0; at < kTable.size(); ++at) {
        if (static_cast<std::size_t>(kTable[at].event) != at) return false;
    }
    return true;
}
static_assert(rows_in_order(), "one row per event, in the events' order");

// Each way out but `none` ends the surface as its own event, in the ways' order.
enum class WayOut : int { QUILLMOOR_WAYS_OUT(QUILLMOOR_ENUMERATOR) };
static_assert(static_cast<int>(ended_escaped) - static_cast<int>(ended_saved) ==
                  static_cast<int>(WayOut::escaped) - static_cast<int>(WayOut::saved),
              "one ended_ event per way out");

#define QUILLMOOR_LANDING_NAME(name, value) #name,
constexpr std::array kEventNames = {QUILLMOOR_LANDING_EVENTS(QUILLMOOR_LANDING_NAME)};
constexpr std::array kPlaceNames = {QUILLMOOR_LANDING_PLACES(QUILLMOOR_LANDING_NAME)};
#undef QUILLMOOR_LANDING_NAME

}  // namespace

std::span<const LandingRow> landing_table() { return kTable; }

std::span<const LandingPlace> landing_order(LandingEvent event) {
    return kTable.at(static_cast<std::size_t>(event)).order;
}

LandingEvent ended_by(int way_out) {
    const int saved = static_cast<int>(WayOut::saved);
    if (way_out < saved || way_out > static_cast<int>(WayOut::escaped)) return ended_escaped;
    return static_cast<LandingEvent>(static_cast<int>(ended_saved) + way_out - saved);
}

std::string_view event_name(LandingEvent event) { return kEventNames.at(static_cast<std::size_t>(event)); }

std::string_view place_name(LandingPlace place) { return kPlaceNames.at(static_cast<std::size_t>(place)); }

Landing land(LandingEvent event, LandingPlaces& places) {
    for (const LandingPlace place : landing_order(event)) {
        const LandingPlaces::Found found = places.at(place);
        if (found.wait) return {nullptr, place, true};
        if (found.control != nullptr) return {found.control, place, false};
    }
    return {};
}

}  // namespace quillmoor::app::keyboard
