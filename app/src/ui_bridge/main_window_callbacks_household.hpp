#pragma once

// Callbacks handled by the household and opening-password controllers.
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_HOUSEHOLD(CALLBACK) \
    CALLBACK(void, load_household_persons, (), ()) \
    CALLBACK(void, add_person, (const QString& display_name), (display_name)) \
    CALLBACK(void, delete_person, (const QString& person_id), (person_id)) \
    CALLBACK(void, set_open_password, (), ()) \
    CALLBACK(void, remove_open_password, (), ()) \
    CALLBACK(void, load_open_password_state, (), ()) /* reads again whether an opening password is set, after a failed read */
// clang-format on
