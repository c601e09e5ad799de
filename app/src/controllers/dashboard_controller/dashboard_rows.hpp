#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "controllers/common/donut_segment.hpp"
#include "controllers/dashboard_controller/dashboard_view.hpp"
#include "language_table.hpp"
#include "main_window_records.hpp"
#include "quillmoor/application/dashboard_service.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/money.hpp"

// The rows and texts of the dashboard, built from one read of its figures: pure
// functions of the figures, the UI language and the regional format, so each is
// checked as a table. Amounts never add across currencies; every list that holds
// one entry per currency puts the main currency first.
namespace quillmoor::app::controllers::dashboard_rows {

using common::RingSlice;
using dashboard_controller::CashFlowChart;
using dashboard_controller::CategorySpendingChart;

// "+" before an amount of 1 or more; zero and negative amounts unchanged ("−" leads).
[[nodiscard]] QString signed_money_text(const domain::Money& amount, std::uint8_t locale);
// The money text without its leading minus sign.
[[nodiscard]] QString unsigned_money_text(domain::int128 amount_minor, std::string_view currency, std::uint8_t locale);

// The value axis of a bar chart whose largest bar is `largest` minor units: steps of
// 1, 2 or 5 times a power of ten, three to six of them.
struct AxisScale {
    domain::int128 top = 0;
    domain::int128 step = 0;
    int ticks = 0;

    friend bool operator==(const AxisScale&, const AxisScale&) = default;
};
[[nodiscard]] AxisScale chart_axis_scale(domain::int128 largest);

// A budget line's share used, in whole percent truncated, capped at 100; a line
// planned at 0 is 100 once anything was spent.
[[nodiscard]] int budget_percent(domain::int128 spent, domain::int128 planned);

// The month's budget rows: the category lines, then the group lines, overspent first,
// then the fuller, then by label; the first four.
[[nodiscard]] std::vector<CompositionData> budget_rows(const application::dashboard_service::MonthBudgets& budgets,
                                                       const std::vector<domain::Category>& categories,
                                                       DataLanguage language, std::uint8_t locale);

// One row per coming payment: amount, day and month, label; the flag marks money leaving.
[[nodiscard]] std::vector<CompositionData> upcoming_rows(std::span<const domain::UpcomingItem> items,
                                                         DataLanguage language, std::uint8_t locale);

// The account distribution ring of one currency.
struct DistributionPanel {
    std::vector<RingSlice> slices;
    QString currency;
    QString note;
    QString total;

    friend bool operator==(const DistributionPanel&, const DistributionPanel&) = default;
};
[[nodiscard]] DistributionPanel distribution_panel(const std::optional<application::BalanceDistribution>& distribution,
                                                   DataLanguage language, std::uint8_t locale);

// The recent operations, newest first; an account no longer listed is "Compte inconnu".
[[nodiscard]] std::vector<DashboardRecentData> recent_rows(
    std::span<const storage::transaction_page::PagedTransaction> operations, std::span<const domain::Account> accounts,
    DataLanguage language, std::uint8_t locale);

// The 31-day summaries with the main currency first, then by code.
[[nodiscard]] std::vector<application::dashboard_analysis::DashboardAnalysis> main_currency_first(
    std::vector<application::dashboard_analysis::DashboardAnalysis> periods, std::string_view main_currency);

// The income and expense chart of each currency: totals without sign, the axis from
// the top down, both bars in percent of the axis.
[[nodiscard]] std::vector<CashFlowChart> cash_flow_rows(
    std::span<const application::dashboard_analysis::DashboardAnalysis> periods, std::uint8_t locale);

// The expense categories of each currency, bars relative to the largest (the first).
[[nodiscard]] std::vector<CategorySpendingChart> category_rows(
    std::span<const application::dashboard_analysis::DashboardAnalysis> periods, DataLanguage language,
    std::uint8_t locale);

// Income, expenses and net of every currency, joined by " · "; "—" without any. Income
// and a positive net carry "+", expenses are shown without sign.
struct PeriodTexts {
    QString income;
    QString expenses;
    QString net;

    friend bool operator==(const PeriodTexts&, const PeriodTexts&) = default;
};
[[nodiscard]] PeriodTexts period_texts(std::span<const application::dashboard_analysis::DashboardAnalysis> periods,
                                       std::uint8_t locale);

// Everything the page shows of one read (the account count and balances are the
// accounts page's to write).
struct DashboardTexts {
    QString planned_count{};
    PeriodTexts period{};
    DistributionPanel distribution{};
    std::vector<CashFlowChart> cash_flow{};
    std::vector<CategorySpendingChart> categories{};
    std::vector<DashboardRecentData> recent{};
    std::vector<CompositionData> upcoming{};
    std::vector<CompositionData> budgets{};  // empty when the month's budget could not be read
    // The coming payments and budget lines beyond the rows above, which the cards count.
    int upcoming_more = 0;
    int budgets_more = 0;

    friend bool operator==(const DashboardTexts&, const DashboardTexts&) = default;
};
[[nodiscard]] DashboardTexts dashboard_texts(const application::dashboard_service::DashboardFigures& figures,
                                             std::string_view main_currency, DataLanguage language,
                                             std::uint8_t locale);
// The page of a data file without household: nothing to show, and the ring says so.
[[nodiscard]] DashboardTexts empty_dashboard(DataLanguage language);

}  // namespace quillmoor::app::controllers::dashboard_rows
