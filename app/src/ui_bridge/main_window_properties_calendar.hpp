#pragma once

// Properties and list models of the financial calendar of the scheduled-payments page.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_CALENDAR(VALUE, LIST) \
    LIST(QString, calendar_account_choices, {}) /* account filter of the financial calendar ("Tous les comptes" first) */ \
    LIST(QString, calendar_currency_choices, {}) /* currency filter of the financial calendar ("Toutes les devises" first) */ \
    LIST(CalendarDayData, calendar_days, {}) /* day cells of the month grid */ \
    VALUE(QString, calendar_status_text, QString()) /* error line of the financial calendar */ \
    VALUE(bool, calendar_busy, false) /* the financial calendar is being loaded */ \
    VALUE(QString, calendar_month_title, QString()) /* title of the displayed month (month name in the UI language and year) */ \
    VALUE(QString, calendar_selected_date_text, QString()) /* selected day in the user's date format */ \
    VALUE(QString, calendar_day_summary_text, QString()) /* summary line of the month or of the selected day */ \
    LIST(CalendarEventData, calendar_day_events, {}) /* events of the selected day */ \
    LIST(CalendarLegendData, calendar_legend, {}) /* legend items of the month */
// clang-format on
