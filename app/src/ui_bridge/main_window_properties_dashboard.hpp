#pragma once

// Properties and list models of the dashboard page.
// VALUE(type, name, default); LIST(row record, name, default rows).
// clang-format off
#define QUILLMOOR_MW_PROPERTIES_DASHBOARD(VALUE, LIST) \
    VALUE(QString, header_total_text, QStringLiteral("0")) /* number of the household's accounts, as decimal text ("0" when there is none) */ \
    LIST(DashboardBudgetData, dashboard_budgets, {}) /* slices of the account distribution ring chart (card "Répartition des comptes") */ \
    LIST(CompositionData, dashboard_distribution, {}) /* rows of the card "Budgets du mois" (this month's budgets); without rows the card shows its empty state */ \
    LIST(DashboardUpcomingData, dashboard_upcoming, {}) /* income and expense chart data of the card "Revenus et dépenses · 31 jours" */ \
    VALUE(bool, dashboard_busy, false) /* the dashboard is being loaded */ \
    LIST(DashboardKpiData, dashboard_kpis, {}) /* expenses by category of the card "Dépenses par catégorie · 31 jours" */ \
    VALUE(QString, dashboard_text_a, QString()) /* currency code of the account distribution */ \
    VALUE(QString, dashboard_distribution_message, QString()) /* message of the dashboard's balance distribution */ \
    VALUE(QString, dashboard_text_c, QStringLiteral("—")) /* total of the account distribution as a money text in the distribution's currency */ \
    VALUE(QString, dashboard_status_text, QString()) /* error line of the dashboard (empty when loaded) */ \
    VALUE(QString, dashboard_text_d, QStringLiteral("—")) /* third money amount of each currency of the dashboard data, in the form of `dashboard_text_f` */ \
    VALUE(QString, dashboard_text_e, QStringLiteral("—")) /* second money amount of each currency of the dashboard data, in the form of `dashboard_text_f` */ \
    VALUE(bool, header_account_count, false) /* true when the accounts' balances are in more than one currency; false for one currency or none */ \
    VALUE(QString, dashboard_text_f, QStringLiteral("—")) /* first money amount of each currency of the dashboard data, each as a money text with a plus sign before a positive amount */ \
    VALUE(QString, dashboard_count_text, QStringLiteral("0")) /* count shown by the dashboard, as text ("0" until loaded) */ \
    LIST(DashboardRecentData, dashboard_recent, {}) /* recent operations of the dashboard */ \
    VALUE(QString, header_caption_text, QStringLiteral("—")) /* the accounts' balances summed per currency, each total as money text, joined by " · " */ \
    LIST(CompositionData, dashboard_list_a, {}) /* rows of the card "À venir" (upcoming scheduled payments) */ \
    VALUE(int, dashboard_upcoming_more, 0) /* coming payments of the next 30 days beyond the rows of "À venir" */ \
    VALUE(int, dashboard_budgets_more, 0) /* budget lines of the month beyond the rows of "Budgets du mois" */
// clang-format on
