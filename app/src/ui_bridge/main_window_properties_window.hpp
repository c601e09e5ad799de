#pragma once

// Properties and list models of the window itself and the preferences of the settings page.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_WINDOW(VALUE, LIST) \
    VALUE(QString, app_version, QString()) /* version text of the program, shown by the about section */ \
    VALUE(QString, data_folder_path, QString()) /* folder that holds the open data file, shown by the general settings */ \
    VALUE(bool, restore_in_progress, false) /* a restore of a backup is running; shows the blocking overlay */ \
    VALUE(Page, current_page, Page::dashboard) /* page shown in the page area */ \
    VALUE(QString, data_file_path, QString()) /* path of the open data file, shown by the general settings */ \
    VALUE(double, window_min_height, 0.0) /* minimum height of the window in logical pixels, set by the program's entry */ \
    VALUE(double, window_min_width, 0.0) /* minimum width of the window in logical pixels, set by the program's entry */ \
    VALUE(double, window_preferred_height, 0.0) /* preferred height of the window in logical pixels, set by the program's entry */ \
    VALUE(double, window_preferred_width, 0.0) /* preferred width of the window in logical pixels, set by the program's entry */ \
    VALUE(QString, donation_title, QStringLiteral("Faire un don")) /* label of the about section's donation button in the UI language ("Faire un don" in French) */ \
    VALUE(QString, donation_heading, QStringLiteral("❤️ Soutenez Quillmoor")) /* heading of the about section's support card in the UI language */ \
    VALUE(QString, donation_intro, QStringLiteral("Quillmoor est développé avec l'envie de proposer un outil de gestion financière simple, complet et " "accessible à tous.")) /* first paragraph of the donation panel in the UI language */ \
    VALUE(bool, browser_open_failed, false) /* the donation page could not be opened in the browser */ \
    VALUE(QString, donation_appeal, QStringLiteral("Si l'application vous est utile, vous pouvez contribuer à son développement par un don " "libre. Votre soutien aide à financer les nouvelles fonctionnalités, les améliorations et " "la maintenance du projet.")) /* second paragraph of the donation panel in the UI language */ \
    VALUE(QString, donation_thanks, QStringLiteral("Merci pour votre soutien ! ❤️")) /* thanks line of the donation panel in the UI language */ \
    VALUE(QString, donation_note, QStringLiteral("Chaque contribution compte, sans aucune obligation.")) /* third paragraph of the support card, that giving is no obligation, in the UI language */ \
    VALUE(bool, persons_required, false) /* the household has no person yet; while true the side bar only opens the settings page */ \
    VALUE(bool, first_user_notice, false) /* a page or settings tab locked while the household has no person was clicked: the settings page says why until the first person exists */ \
    VALUE(QString, preferences_error_text, QString()) /* error line of the general settings when the preferences cannot be saved (translated for display) */ \
    VALUE(int, language_index, 0) /* UI language, a place in the languages of app_state (`app_state::language_code`, `language_index`); edited on the settings page */ \
    VALUE(bool, restore_journal_kept, false) /* the start-up kept an old restore journal without an identified destination */ \
    VALUE(QString, main_currency, QStringLiteral("EUR")) /* main currency code of the household */ \
    VALUE(int, currency_index, 0) /* main currency choice, a place in `main_currency_codes` (international_preferences_controller.hpp); edited on the settings page */ \
    VALUE(SettingsSection, settings_section, SettingsSection::general) /* selected section of the settings page, a value of SettingsSections, in tab order; edited on the settings page */ \
    VALUE(QString, blocking_message, QString()) /* message of the blocking overlay; no controller sets it */ \
    VALUE(QString, theme_error, QString()) /* message shown when the theme cannot be saved (empty otherwise) */ \
    VALUE(int, theme_index, 0) /* theme chosen in the appearance settings, a value of AppearanceTheme (appearance.hpp), linked to Theme's index; edited on the settings page */ \
    VALUE(int, regional_format_choice, 0) /* regional format stored for the next start, an index of the table of regional_formats.hpp; the general settings show and edit it, while RegionalFormat keeps the start-up format so every date is read and written under one pattern until the restart */
// clang-format on
