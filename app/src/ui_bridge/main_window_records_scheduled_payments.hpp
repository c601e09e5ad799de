#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

// Row records of the main window's list models of the scheduled-payments page and the financial calendar.

namespace quillmoor::app {

// One scheduled payment (rule).
struct RecurringRuleData {
    Q_GADGET
    QML_VALUE_TYPE(recurringRuleData)
    Q_PROPERTY(QString account MEMBER account)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString frequency MEMBER frequency)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString next_date MEMBER next_date)
    Q_PROPERTY(bool active MEMBER active)

public:
    QString account{};
    QString amount{};
    QString category{};
    QString frequency{};
    QString id{};
    QString label{};
    QString next_date{};
    bool active = false;

    friend bool operator==(const RecurringRuleData&, const RecurringRuleData&) = default;
};

// One past or coming occurrence; date_iso is "%Y-%m-%d" (the occurrence's own date).
struct RecurringPaymentData {
    Q_GADGET
    QML_VALUE_TYPE(recurringPaymentData)
    Q_PROPERTY(QString account MEMBER account)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString date_iso MEMBER date_iso)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString rule_id MEMBER rule_id)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool due MEMBER due)
    Q_PROPERTY(bool paid MEMBER paid)
    Q_PROPERTY(bool counted MEMBER counted)

public:
    QString account{};
    QString amount{};
    QString category{};
    QString date{};
    QString date_iso{};
    QString label{};
    QString rule_id{};
    QString status{};
    bool due = false;
    bool paid = false;     // by a linked transaction; `date` is then that transaction's
    bool counted = false;  // a loan installment counted as paid as planned, still to post

    friend bool operator==(const RecurringPaymentData&, const RecurringPaymentData&) = default;
};

// One entry of the cash-flow forecast.
struct ForecastEntryData {
    Q_GADGET
    QML_VALUE_TYPE(forecastEntryData)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString balance_after MEMBER balance_after)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString source MEMBER source)

public:
    QString amount{};
    QString balance_after{};
    QString date{};
    QString label{};
    QString source{};

    friend bool operator==(const ForecastEntryData&, const ForecastEntryData&) = default;
};

// One marker line of a calendar day; `kind` a value of QUILLMOOR_CALENDAR_MARKER_KINDS
// (CalendarMarkerKinds in QML).
struct CalendarMarkerData {
    Q_GADGET
    QML_VALUE_TYPE(calendarMarkerData)
    Q_PROPERTY(QString short_text MEMBER short_text)
    Q_PROPERTY(QString full_text MEMBER full_text)
    Q_PROPERTY(QString least_text MEMBER least_text)
    Q_PROPERTY(int kind MEMBER kind)

public:
    QString short_text{};
    QString full_text{};
    QString least_text{};
    int kind = 0;

    friend bool operator==(const CalendarMarkerData&, const CalendarMarkerData&) = default;
};

// One day cell of the month grid; markers holds CalendarMarkerData rows.
struct CalendarDayData {
    Q_GADGET
    QML_VALUE_TYPE(calendarDayData)
    Q_PROPERTY(QVariantList markers MEMBER markers)
    Q_PROPERTY(QString date_key MEMBER date_key)
    Q_PROPERTY(int cancelled_count MEMBER cancelled_count)
    Q_PROPERTY(int event_count MEMBER event_count)
    Q_PROPERTY(int expense_count MEMBER expense_count)
    Q_PROPERTY(int income_count MEMBER income_count)
    Q_PROPERTY(int hidden_count MEMBER hidden_count)
    Q_PROPERTY(int mortgage_count MEMBER mortgage_count)
    Q_PROPERTY(int day_number MEMBER day_number)
    Q_PROPERTY(int transfer_count MEMBER transfer_count)
    Q_PROPERTY(bool in_month MEMBER in_month)
    Q_PROPERTY(bool multi_currency MEMBER multi_currency)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool today MEMBER today)
    Q_PROPERTY(bool needs_source_check MEMBER needs_source_check)
    Q_PROPERTY(bool weekend MEMBER weekend)
    Q_PROPERTY(QString heard_date MEMBER heard_date)
    Q_PROPERTY(QStringList heard_events MEMBER heard_events)

public:
    QVariantList markers{};
    QString date_key{};
    int cancelled_count = 0;
    int event_count = 0;
    int expense_count = 0;
    int income_count = 0;
    int hidden_count = 0;
    int mortgage_count = 0;
    int day_number = 0;
    int transfer_count = 0;
    bool in_month = false;
    bool multi_currency = false;
    bool selected = false;
    bool today = false;
    bool needs_source_check = false;
    bool weekend = false;
    // What a screen reader hears of the day: its date written out ("Samedi 2 janvier 2027")
    // and each event's title and amount, as the day's card lists them.
    QString heard_date{};
    QStringList heard_events{};

    friend bool operator==(const CalendarDayData&, const CalendarDayData&) = default;
};

// One event of the selected day; amount_sign the side of its amount, as a table row's
// (QUILLMOOR_AMOUNT_SIGNS: none, positive, negative).
struct CalendarEventData {
    Q_GADGET
    QML_VALUE_TYPE(calendarEventData)
    Q_PROPERTY(QString accounts_text MEMBER accounts_text)
    Q_PROPERTY(QString amount_text MEMBER amount_text)
    Q_PROPERTY(QString breakdown_text MEMBER breakdown_text)
    Q_PROPERTY(QString date_text MEMBER date_text)
    Q_PROPERTY(QString reference_text MEMBER reference_text)
    Q_PROPERTY(QString kind_text MEMBER kind_text)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString due_date_text MEMBER due_date_text)
    Q_PROPERTY(QString origin_text MEMBER origin_text)
    Q_PROPERTY(QString status_label MEMBER status_label)
    Q_PROPERTY(int amount_sign MEMBER amount_sign)
    Q_PROPERTY(bool needs_source_check MEMBER needs_source_check)
    Q_PROPERTY(bool cancelled MEMBER cancelled)

public:
    QString accounts_text{};
    QString amount_text{};
    QString breakdown_text{};
    QString date_text{};
    QString reference_text{};
    QString kind_text{};
    QString label{};
    QString due_date_text{};
    QString origin_text{};
    QString status_label{};
    int amount_sign = 0;
    bool needs_source_check = false;
    bool cancelled = false;

    friend bool operator==(const CalendarEventData&, const CalendarEventData&) = default;
};

// One legend item of the month: a currency with its two totals and its count.
struct CalendarLegendData {
    Q_GADGET
    QML_VALUE_TYPE(calendarLegendData)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString income_text MEMBER income_text)
    Q_PROPERTY(QString expense_text MEMBER expense_text)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool flag MEMBER flag)

public:
    QString currency{};
    QString income_text{};
    QString expense_text{};
    int count = 0;
    bool flag = false;

    friend bool operator==(const CalendarLegendData&, const CalendarLegendData&) = default;
};

}  // namespace quillmoor::app
