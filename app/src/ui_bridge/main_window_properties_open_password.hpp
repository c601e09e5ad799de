#pragma once

// Properties and list models of the opening-password dialog of the settings page.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_OPEN_PASSWORD(VALUE, LIST) \
    VALUE(bool, open_password_busy, false) \
    VALUE(QString, open_password_confirm_text, QString()) \
    VALUE(QString, open_password_current_text, QString()) \
    VALUE(int, open_password_error, 0) \
    VALUE(int, open_password_mode, 0) \
    VALUE(QString, open_password_new_text, QString()) \
    VALUE(bool, open_password_enabled, false) \
    VALUE(int, open_password_notice, 0)
