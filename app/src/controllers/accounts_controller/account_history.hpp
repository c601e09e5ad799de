#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

#include "language_table.hpp"
#include "main_window_records.hpp"
#include "quillmoor/application/history_series.hpp"

// What the balance history view of one account shows, built from its daily balances:
// figures, value axis, zero line, date labels and the step line, in thousandths of the
// chart's width and height (integers only), thinned to at most 240 drawn points.
namespace quillmoor::app::controllers::accounts_controller {

struct HistoryView {
    QString account_name;
    QString type_label;
    QString currency;
    bool partial = false;
    bool future_entries = false;
    int point_count = 0;  // every point, before thinning
    // The rest is filled only when there is a point.
    QString first_date;
    QString last_date;
    QString middle_date;  // empty unless the points span 730 days or more
    QString first_balance;
    QString last_balance;
    QString change;  // "+" in front of a rise
    QString axis_top;
    QString axis_middle;
    QString axis_bottom;
    int axis_width = 90;
    int zero_line = -1;  // thousandths from the top; -1 when zero is off the chart
    QString path;        // "M x y L x y L x y ..."
    std::vector<HistoryPointData> rows;
};

// The indices of the points drawn out of `balances.size()`: all up to 240; otherwise the
// first, the last, and the lowest and highest balance of each of 119 buckets of the others.
[[nodiscard]] std::vector<std::size_t> drawn_points(const std::vector<std::int64_t>& balances);

[[nodiscard]] HistoryView history_view(const application::AccountBalanceHistory& history, DataLanguage language,
                                       std::uint8_t locale_index);

}  // namespace quillmoor::app::controllers::accounts_controller
