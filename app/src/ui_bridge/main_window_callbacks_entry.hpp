#pragma once

// Callbacks installed by the program's entry.
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_ENTRY(CALLBACK) \
    CALLBACK(void, save_appearance_theme, (int theme_index), (theme_index)) \
    CALLBACK(void, open_donation_page, (int language_index), (language_index)) \
    CALLBACK(void, quit, (), ()) \
    CALLBACK(void, request_relaunch, (), ()) \
    CALLBACK(void, save_international_preferences, (int language_index, int regional_format_index, int currency_index), (language_index, regional_format_index, currency_index))
// clang-format on
