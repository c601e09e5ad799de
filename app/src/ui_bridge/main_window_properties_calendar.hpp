#pragma once

// Properties and list models of the financial calendar of the scheduled-payments page.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_CALENDAR(VALUE, LIST) \
    LIST(QString, calendar_account_choices, {}) \
    LIST(QString, calendar_currency_choices, {}) \
    LIST(CalendarDayData, calendar_days, {}) \
    VALUE(QString, calendar_status_text, QString()) \
    VALUE(bool, calendar_state, false) \
    VALUE(QString, calendar_month_title, QString()) \
    VALUE(QString, calendar_selected_date_text, QString()) \
    VALUE(QString, calendar_day_summary_text, QString()) \
    LIST(CalendarEventData, calendar_day_events, {}) \
    LIST(CalendarLegendData, calendar_legend, {})
