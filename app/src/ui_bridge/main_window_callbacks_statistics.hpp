#pragma once

// Callbacks handled by the statistics controllers of the analysis page.
// CALLBACK(result, name, (parameters), (arguments)).
// The names are fixed by the window's interface: `load_mortgage_statistics` asks the category
// breakdown again (its period picked), no loan's; `statistics_panel_a_*` are the expense trend
// card's picks and `statistics_panel_b_*` the income one's: `_choices` its category picked (its
// sub-categories listed anew), `_changed` its sub-category, `_changed_alt` its period.
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_STATISTICS(CALLBACK) \
    CALLBACK(void, load_statistics, (bool reload), (reload)) \
    CALLBACK(void, reload_statistics, (), ()) \
    CALLBACK(void, load_statistics_history, (), ()) \
    CALLBACK(void, load_mortgage_statistics, (), ()) \
    CALLBACK(void, statistics_panel_a_choices, (), ()) \
    CALLBACK(void, statistics_panel_a_changed, (), ()) \
    CALLBACK(void, statistics_panel_a_changed_alt, (), ()) \
    CALLBACK(void, statistics_panel_b_choices, (), ()) \
    CALLBACK(void, statistics_panel_b_changed, (), ()) \
    CALLBACK(void, statistics_panel_b_changed_alt, (), ()) \
    CALLBACK(void, refresh_statistics_analysis, (), ())
// clang-format on
