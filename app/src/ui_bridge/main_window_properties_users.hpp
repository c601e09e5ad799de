#pragma once

// Properties and list models of the users section of the settings page.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_USERS(VALUE, LIST) \
    VALUE(QString, persons_status_text, QString()) /* error line of the users section */ \
    VALUE(QString, persons_refused_id, QString()) /* the user whose deletion persons_status_text refuses: said under that user's row, not in the line */ \
    VALUE(bool, persons_status_retry, false) /* the error line offers "Réessayer": a failure a new attempt can mend, not a refusal */ \
    VALUE(bool, persons_busy, true) /* the persons are being loaded */ \
    VALUE(bool, add_person_form_open, false) /* the add-user form of the users section is shown; edited on the settings page */ \
    LIST(PersonData, persons, {}) /* rows of the users list */ \
    VALUE(QString, new_person_name, QString()) /* name field of the add-user form; edited on the settings page */
// clang-format on
