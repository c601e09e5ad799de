#pragma once

// Properties and list models of the users section of the settings page.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_USERS(VALUE, LIST) \
    VALUE(QString, persons_status_text, QString()) \
    VALUE(bool, persons_state, true) \
    VALUE(bool, add_person_form_open, false) \
    LIST(PersonData, persons, {}) \
    VALUE(QString, new_person_name, QString())
