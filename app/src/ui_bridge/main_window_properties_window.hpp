#pragma once

// Properties and list models of the window itself and the preferences of the settings page.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_WINDOW(VALUE, LIST) \
    VALUE(QString, app_version, QString()) \
    VALUE(QString, data_folder_path, QString()) \
    VALUE(bool, restore_in_progress, false) \
    VALUE(Page, current_page, Page::dashboard) \
    VALUE(QString, data_file_path, QString()) \
    VALUE(double, window_min_height, 0.0) \
    VALUE(double, window_min_width, 0.0) \
    VALUE(double, window_preferred_height, 0.0) \
    VALUE(double, window_preferred_width, 0.0) \
    VALUE(QString, donation_title, QStringLiteral("Faire un don")) \
    VALUE(QString, donation_heading, QStringLiteral("❤️ Soutenez Quillmoor")) \
    VALUE(QString, donation_intro, QStringLiteral("Quillmoor est développé avec l'envie de proposer un outil de gestion financière simple, complet et accessible à tous.")) \
    VALUE(bool, browser_open_failed, false) \
    VALUE(QString, donation_appeal, QStringLiteral("Si l'application vous est utile, vous pouvez contribuer à son développement par un don libre. Votre soutien aide à financer les nouvelles fonctionnalités, les améliorations et la maintenance du projet.")) \
    VALUE(QString, donation_thanks, QStringLiteral("Merci pour votre soutien ! ❤️")) \
    VALUE(QString, donation_note, QStringLiteral("Chaque contribution compte, sans aucune obligation.")) \
    VALUE(bool, persons_required, false) \
    VALUE(QString, preferences_error_text, QString()) \
    VALUE(int, language_index, 0) \
    VALUE(bool, restore_journal_kept, false) \
    VALUE(QString, main_currency, QStringLiteral("EUR")) \
    VALUE(int, currency_index, 0) \
    VALUE(SettingsSection, settings_section, SettingsSection::general) \
    VALUE(QString, blocking_message, QString()) \
    VALUE(QString, theme_error, QString()) \
    VALUE(int, theme_index, 0)
