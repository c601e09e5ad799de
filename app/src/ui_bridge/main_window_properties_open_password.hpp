#pragma once

// Properties and list models of the opening-password dialog of the settings page.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_OPEN_PASSWORD(VALUE, LIST) \
    VALUE(bool, open_password_busy, false) /* an opening-password change is running */ \
    VALUE(QString, open_password_confirm_text, QString()) /* confirmation field of the opening-password dialog; edited on the settings page */ \
    VALUE(QString, open_password_current_text, QString()) /* current-password field of the opening-password dialog; edited on the settings page */ \
    VALUE(int, open_password_error, 0) /* error of the opening-password dialog, a value of OpenPasswordRefusals; edited on the settings page */ \
    VALUE(int, open_password_mode, 0) /* which opening-password form is open (0 none); edited on the settings page */ \
    VALUE(QString, open_password_new_text, QString()) /* new-password field of the opening-password dialog; edited on the settings page */ \
    VALUE(bool, open_password_enabled, false) /* an opening password is set; meaningful only once open_password_state_known */ \
    VALUE(bool, open_password_state_known, false) /* the stored password state has been read; false before the first read and after a failed one, when the general settings offer a retry instead of the actions */ \
    VALUE(bool, open_password_state_failed, false) /* the last read of the stored password state failed */ \
    VALUE(int, open_password_notice, 0) /* outcome notice, a value of the open-password panel's ResultCode (open_password_controller.hpp), none while 0; edited on the settings page */
// clang-format on
