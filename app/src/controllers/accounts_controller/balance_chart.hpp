#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controllers/common/shared_labels.hpp"
#include "main_window_records.hpp"
#include "quillmoor/application/statistics_analysis.hpp"

// What the accounts page's balance chart shows of a series of dated balances: the bars,
// the amount and period labels, the zero line and the three figures, every position in
// thousandths of the plot (integers only), every text ready to show.
namespace quillmoor::app::controllers::accounts_controller {

// Shown instead of the chart when it cannot be drawn, in French: the window translates them
// (the backend message table holds the words of common::unavailable_label).
inline constexpr const char* chart_unavailable_text = common::unavailable_label.fr.data();
inline constexpr const char* chart_before_accounts_text =
    "Aucun solde sur cette période : les comptes n'existaient pas encore.";

struct BalanceChartView {
    std::vector<ChartBarData> line;       // one record: the drawing commands through the known points
    std::vector<ChartTickData> points;    // one per point with a balance
    std::vector<ChartValueData> amounts;  // bottom, middle and top of the value axis
    std::vector<ChartValueData> periods;  // up to five dates along the time axis
    int zero_line = -1;                   // thousandths from the top; -1 when zero is the bottom edge
    QString start_text;                   // the first point's balance, "—" without one
    QString end_text;                     // the last point's balance, "—" without one
    QString change_text;                  // last minus first, "—" when either is unknown
};

// None when no point has a balance: the chart then shows a message instead.
[[nodiscard]] std::optional<BalanceChartView> balance_chart_view(const std::vector<application::BalancePoint>& points,
                                                                 const std::string& currency_code,
                                                                 std::uint8_t locale_index);

// What the chart asks for, read from the window: the currency at the choice's row (a
// negative row reads row 0; none outside the list) and the period.
struct BalanceChartRequest {
    std::optional<std::string> currency;
    std::string main_currency;
    int period_index = 2;
};

[[nodiscard]] BalanceChartRequest balance_chart_request(const std::vector<QString>& choices, int choice_index,
                                                        const QString& main_currency, int period_index);

}  // namespace quillmoor::app::controllers::accounts_controller
