/*
 * Turns one account's daily balances into the texts, axis and step line of its history view.
 * history_view fills the account's labels first and stops there when there is no point. Otherwise
 * it sets the value axis from all the balances and only then asks drawn_points which ones to draw,
 * so thinning does not change the scale. The points must come oldest first, since the first and
 * last of them set the date range.
 */
#include "controllers/accounts_controller/account_history.hpp"

#include <algorithm>
#include <string>

#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/common/value_axis.hpp"
#include "controllers/controller_context.hpp"
#include "format.hpp"

namespace quillmoor::app::controllers::accounts_controller {

using domain::int128;

// Keeps each bucket's extremes rather than evenly spaced points, so that a one-day spike stays on
// the chart. The two ends and two indices from each of 119 buckets make at most 1 + 238 + 1 = 240.
std::vector<std::size_t> drawn_points(const std::vector<std::int64_t>& balances) {
    const std::size_t n = balances.size();
    std::vector<std::size_t> drawn;
    if (n <= 240) {
        for (std::size_t i = 0; i < n; ++i) drawn.push_back(i);
        return drawn;
    }
    drawn.push_back(0);
    const std::size_t inner = n - 2;
    for (std::size_t j = 0; j < 119; ++j) {
        // Bucket j covers indices a + 1 to b, and the last one ends at n - 2. With n = 365, inner
        // is 363: bucket 0 covers 1 to 3 and bucket 118 covers 360 to 363.
        const std::size_t a = j * inner / 119;
        const std::size_t b = (j + 1) * inner / 119;
        if (b <= a) continue;
        std::size_t lowest = a + 1;
        std::size_t highest = a + 1;
        for (std::size_t i = a + 1; i <= b; ++i) {
            // On equal balances the lowest stays at the earliest index and the highest moves to
            // the latest, so a flat bucket gives its first and last points.
            if (balances[i] < balances[lowest]) lowest = i;
            if (balances[i] >= balances[highest]) highest = i;
        }
        drawn.push_back(lowest);
        drawn.push_back(highest);
    }
    drawn.push_back(n - 1);
    // A bucket's highest point may come before its lowest, while the step line needs its points in
    // date order.
    std::ranges::sort(drawn);
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    return drawn;
}

HistoryView history_view(const application::AccountBalanceHistory& history, DataLanguage language,
                         std::uint8_t locale_index) {
    HistoryView view;
    const auto& account = history.account;
    const std::string& code = account.currency().code();
    view.account_name = text_of(account.name());
    view.type_label = account_type_label(account.account_type(), language);
    view.currency = text_of(code);
    view.partial = history.partial;
    view.future_entries = history.entries_after;
    const auto& points = history.points;
    view.point_count = static_cast<int>(points.size());
    if (points.empty()) return view;

    const auto money = [&](int128 amount) { return text_of(format::format_money(amount, code, locale_index)); };
    const auto& first = points.front();
    const auto& last = points.back();
    view.first_date = text_of(format::format_date(first.date));
    view.last_date = text_of(format::format_date(last.date));
    view.first_balance = money(first.balance.amount_minor);
    view.last_balance = money(last.balance.amount_minor);
    // Widened before subtracting, since the difference of two 64-bit balances may not fit in 64
    // bits.
    const int128 change = int128{last.balance.amount_minor} - first.balance.amount_minor;
    view.change = (change > 0 ? QStringLiteral("+") : QString()) + money(change);

    std::vector<std::int64_t> balances;
    balances.reserve(points.size());
    for (const auto& point : points) balances.push_back(point.balance.amount_minor);
    // The round steps of every chart of amounts: the axis reaches below zero only as far as
    // one step, and only when a balance does.
    const common::ValueAxis axis =
        common::round_value_axis(*std::ranges::min_element(balances), *std::ranges::max_element(balances), 4,
                                 format::has_decimals(code) ? 100 : 1);
    const int128 bottom = axis.bottom;
    const int128 top = axis.top;
    view.axis_bottom = money(bottom);
    view.axis_top = money(top);
    view.axis_middle = money(axis.middle());
    const int widest = static_cast<int>(std::max(view.axis_bottom.size(), view.axis_top.size()));
    // Only the outer labels are measured: 11 characters give 89, raised to 90, and 12 give 96.
    view.axis_width = std::max(7 * widest + 12, 90);
    // Zero on the bottom edge is the chart's own foot: no line of its own.
    view.zero_line = bottom < 0 ? axis.from_top(0) : -1;

    const std::int64_t span = domain::CalendarDate::days_between(first.date, last.date);
    if (span > 729) {
        // The label stays empty if the date cannot be computed. A span of 731 days puts it 365
        // days after the first.
        if (const auto middle = first.date.add_days(span / 2)) view.middle_date = text_of(format::format_date(*middle));
    }
    QString path;
    int previous_y = 0;
    for (const std::size_t i : drawn_points(balances)) {
        const auto& point = points[i];
        // Points that all share one day stand in the middle. Otherwise day 10 of a 30-day span
        // gives 333, rounded down.
        const int x = span == 0 ? 500
                                : static_cast<int>(domain::CalendarDate::days_between(first.date, point.date) * 1000 /
                                                   std::max<std::int64_t>(span, 1));
        // Counts from the top: with an axis from 0 to 100000, a balance of 25000 gives 750. The
        // axis must have its top above its bottom, even when the balances are all equal.
        const int y = static_cast<int>(1000 - (int128{point.balance.amount_minor} - bottom) * 1000 / (top - bottom));
        if (path.isEmpty()) {
            path = QStringLiteral("M %1 %2").arg(x).arg(y);
        } else {
            // A balance holds until the next point, so the line runs level to the new x and then
            // moves straight to the new y: (0, 750) then (333, 500) gives "M 0 750 L 333 750 L 333
            // 500".
            path += QStringLiteral(" L %1 %2 L %1 %3").arg(x).arg(previous_y).arg(y);
        }
        previous_y = y;
        view.rows.push_back(
            HistoryPointData{text_of(format::format_date(point.date)), money(point.balance.amount_minor), x, y, true});
    }
    view.path = path;
    return view;
}

}  // namespace quillmoor::app::controllers::accounts_controller
