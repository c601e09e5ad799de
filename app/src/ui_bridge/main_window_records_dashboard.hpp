#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVariantList>

// Row records of the main window's list models of the dashboard.

namespace quillmoor::app {

// One segment of a ring chart; angles in degrees.
struct DashboardBudgetData {
    Q_GADGET
    QML_VALUE_TYPE(dashboardBudgetData)
    Q_PROPERTY(QString amount_text MEMBER amount_text)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString percent_text MEMBER percent_text)
    Q_PROPERTY(int color_index MEMBER color_index)
    Q_PROPERTY(float start_angle MEMBER start_angle)
    Q_PROPERTY(float sweep MEMBER sweep)
    Q_PROPERTY(bool highlighted MEMBER highlighted)

public:
    QString amount_text{};
    QString label{};
    QString path{};
    QString percent_text{};
    int color_index = 0;
    float start_angle = 0.0F;
    float sweep = 0.0F;
    bool highlighted = false;

    friend bool operator==(const DashboardBudgetData&, const DashboardBudgetData&) = default;
};

// Income and expenses of one currency; scale holds ChartValueData marks, percentages 0 to 100.
struct DashboardUpcomingData {
    Q_GADGET
    QML_VALUE_TYPE(dashboardUpcomingData)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString expenses_text MEMBER expenses_text)
    Q_PROPERTY(QString income_text MEMBER income_text)
    Q_PROPERTY(QVariantList scale MEMBER scale)
    Q_PROPERTY(int expenses_percent MEMBER expenses_percent)
    Q_PROPERTY(int income_percent MEMBER income_percent)

public:
    QString currency{};
    QString expenses_text{};
    QString income_text{};
    QVariantList scale{};
    int expenses_percent = 0;
    int income_percent = 0;

    friend bool operator==(const DashboardUpcomingData&, const DashboardUpcomingData&) = default;
};

// One category group of the expenses-by-category card.
struct DashboardCategoryShareData {
    Q_GADGET
    QML_VALUE_TYPE(dashboardCategoryShareData)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(int percent MEMBER percent)

public:
    QString amount{};
    QString label{};
    int percent = 0;

    friend bool operator==(const DashboardCategoryShareData&, const DashboardCategoryShareData&) = default;
};

// Expenses by category of one currency; shares holds DashboardCategoryShareData rows.
struct DashboardKpiData {
    Q_GADGET
    QML_VALUE_TYPE(dashboardKpiData)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QVariantList shares MEMBER shares)

public:
    QString currency{};
    QVariantList shares{};

    friend bool operator==(const DashboardKpiData&, const DashboardKpiData&) = default;
};

// One recent operation; tone the side of its amount, a table row's amount_sign
// (QUILLMOOR_AMOUNT_SIGNS: none for zero or a transfer, positive, negative); transaction_id the
// transaction it shows, which the transactions page brings into view when the line is opened.
struct DashboardRecentData {
    Q_GADGET
    QML_VALUE_TYPE(dashboardRecentData)
    Q_PROPERTY(QString account MEMBER account)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(int tone MEMBER tone)
    Q_PROPERTY(bool planned MEMBER planned)
    Q_PROPERTY(QString transaction_id MEMBER transaction_id)

public:
    QString account{};
    QString amount{};
    QString date{};
    QString label{};
    QString status{};
    int tone = 0;
    bool planned = false;
    QString transaction_id{};

    friend bool operator==(const DashboardRecentData&, const DashboardRecentData&) = default;
};

}  // namespace quillmoor::app
