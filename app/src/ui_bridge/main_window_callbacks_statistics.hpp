#pragma once

// Callbacks handled by the statistics controllers of the analysis page.
// CALLBACK(result, name, (parameters), (arguments)).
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
