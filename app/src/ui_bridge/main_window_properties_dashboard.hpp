#pragma once

// Properties and list models of the dashboard page.
// VALUE(type, name, default); LIST(row record, name, default rows).
#define QUILLMOOR_MW_PROPERTIES_DASHBOARD(VALUE, LIST) \
    VALUE(QString, header_total_text, QStringLiteral("0")) \
    LIST(DashboardBudgetData, dashboard_budgets, {}) \
    LIST(CompositionData, dashboard_distribution, {}) \
    LIST(DashboardUpcomingData, dashboard_upcoming, {}) \
    VALUE(bool, dashboard_state, false) \
    LIST(DashboardKpiData, dashboard_kpis, {}) \
    VALUE(QString, dashboard_text_a, QString()) \
    VALUE(QString, dashboard_distribution_message, QString()) \
    VALUE(QString, dashboard_text_c, QStringLiteral("—")) \
    VALUE(QString, dashboard_status_text, QString()) \
    VALUE(QString, dashboard_text_d, QStringLiteral("—")) \
    VALUE(QString, dashboard_text_e, QStringLiteral("—")) \
    VALUE(bool, header_account_count, false) \
    VALUE(QString, dashboard_text_f, QStringLiteral("—")) \
    VALUE(QString, dashboard_count_text, QStringLiteral("0")) \
    LIST(DashboardRecentData, dashboard_recent, {}) \
    VALUE(QString, header_caption_text, QStringLiteral("—")) \
    LIST(CompositionData, dashboard_list_a, {})
