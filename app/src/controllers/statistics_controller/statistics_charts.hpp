#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controllers/statistics_controller/statistics_view.hpp"
#include "main_window.hpp"
#include "quillmoor/application/historical_statistics.hpp"
#include "quillmoor/application/statistics_periods.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"

// The pure builders of the analysis page: the currencies and their history starts, the
// category choices of the two trend cards, the chart geometry of the history and trend
// charts and the rows of the two category breakdowns. No storage, no window.
namespace quillmoor::app::controllers::statistics_charts {

// Texts of the page in the window's language.
enum class Note : std::uint8_t {
    Unavailable,
    NoExpense,
    NoIncome,
    NoCategory,
    NoHistory,
    PartialEmpty,
    OtherCurrency,
    AllExpenses,
    AllIncome,
    AllSubcategories,
    Uncategorised,
    Others,
    NoOperation,
};
[[nodiscard]] QString note_text(Note note, DataLanguage language);

// The account currencies, sorted byte by byte without duplicates, and for each the
// first day its whole history is known: the earliest history start of its accounts (an
// account's opening; the first entry of one without an opening). An account with neither
// holds nothing and does not count; none when no account of the currency has a start.
struct Currencies {
    std::vector<std::string> codes;
    std::map<std::string, std::optional<domain::CalendarDate>> history_starts;
};
struct AccountOpening {
    std::string currency;
    std::optional<domain::CalendarDate> history_start;
};
[[nodiscard]] Currencies currencies_of(std::span<const AccountOpening> accounts);

// One entry of a trend card's category or sub-category choice.
struct Choice {
    QString label;
    application::CategorySelection filter;
};
[[nodiscard]] std::vector<QString> labels_of(std::span<const Choice> choices);

// One period of a chart: its amount (minor units), first and last day.
struct ChartPoint {
    std::int64_t value = 0;
    domain::CalendarDate start;
    domain::CalendarDate end;
};

// A chart in the 1000-wide space: x 30..970, y 80 (top) .. 920 (bottom).
struct ChartSeries {
    std::vector<ChartBarData> line;  // one row with the path, or none
    std::vector<ChartTickData> markers;
    std::vector<ChartValueData> ticks;        // value axis, ascending
    std::vector<ChartValueData> time_labels;  // "%m/%y" labels
    std::vector<int> xs;                      // x of every point
    std::vector<int> ys;                      // y of every point
    int zero_y = 920;
    bool partial = false;         // some point starts before the known history
    bool current_period = false;  // the last point is the current month
    bool has_data = false;        // some point is not zero
    bool known_history = false;   // some point starts on or after the history start
};
[[nodiscard]] ChartSeries chart_series(std::span<const ChartPoint> points,
                                       std::optional<domain::CalendarDate> history_start, domain::CalendarDate today,
                                       const domain::Currency& currency, std::uint8_t locale);
// The axis label column: 8 px a character of the longest tick plus 10, at least 80.
[[nodiscard]] int axis_width(std::span<const ChartValueData> ticks);
// The income-minus-expense bars of the history chart.
[[nodiscard]] std::vector<StatisticsMonthData> history_bars(std::span<const ChartPoint> points,
                                                            const ChartSeries& chart, const domain::Currency& currency,
                                                            std::uint8_t locale);

// Why a chart of a period without amounts is empty, as far as its history tells: nothing of
// the period is known ("Historique indisponible."), or part of it lies before the history
// ("Aucune opération connue dans l'historique partiel."); none when the whole period is
// known. Every card of the page words an empty period this way.
[[nodiscard]] std::optional<Note> history_gap_note(const ChartSeries& chart);
// The balance chart's status line: empty when the period has some income or expense.
[[nodiscard]] QString history_note(const ChartSeries& chart, bool has_amounts, DataLanguage language);

// The note of a trend card without amounts (empty when it has some).
struct TrendFacts {
    bool expenses = true;
    bool has_kind_categories = true;
    std::optional<std::string> other_currencies;
};
[[nodiscard]] QString trend_note(const ChartSeries& chart, const TrendFacts& facts, DataLanguage language);

// The rows of one category breakdown, largest first, at most eight (the eighth
// "Autres"), and whether its donut cannot be drawn.
struct Breakdown {
    std::vector<statistics_controller::BreakdownShare> rows;
    bool donut_unavailable = false;
};
[[nodiscard]] application::Result<Breakdown> breakdown_rows(const application::StatisticsPeriodSummary& summary,
                                                            std::span<const domain::Category> categories, bool expenses,
                                                            DataLanguage language, std::uint8_t locale);

}  // namespace quillmoor::app::controllers::statistics_charts
