/*
 * Turns dated balances into positions and texts the chart can show, and the window's choices into
 * a request. A first pass over the points finds the range and the number of known balances, which
 * fix the value axis. A second pass places each known point on it, and the labels, zero line and
 * figures follow from the same axis and formatter.
 */
#include "controllers/accounts_controller/balance_chart.hpp"

#include <algorithm>
#include <array>

#include "controllers/common/value_axis.hpp"
#include "controllers/controller_context.hpp"
#include "format.hpp"

namespace quillmoor::app::controllers::accounts_controller {

using domain::int128;

namespace {

const QString no_figure = QStringLiteral("—");

// "%m/%y".
QString month_and_year(domain::CalendarDate date) {
    // Both parts are padded to two digits: March 2009 gives "03/09".
    return QStringLiteral("%1/%2")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::optional<BalanceChartView> balance_chart_view(const std::vector<application::BalancePoint>& points,
                                                   const std::string& currency_code, std::uint8_t locale_index) {
    std::optional<int128> lowest;
    std::optional<int128> highest;
    std::size_t known = 0;
    for (const auto& point : points) {
        // An unknown balance is skipped, not read as zero, so it cannot stretch the range.
        if (!point.balance) continue;
        const int128 value = point.balance->amount_minor;
        lowest = lowest ? std::min(*lowest, value) : value;
        highest = highest ? std::max(*highest, value) : value;
        ++known;
    }
    // Past this check lowest and highest hold values and view.points will not be empty, which the
    // dereferences and front() and back() below rely on.
    if (known == 0) return std::nullopt;

    const auto money = [&](int128 amount) {
        return text_of(format::format_money(amount, currency_code, locale_index));
    };
    // Round steps, the range always holding zero so that every bar grows from a true zero.
    const common::ValueAxis axis =
        common::round_value_axis(*lowest, *highest, 4, format::has_decimals(currency_code) ? 100 : 1);
    const int128 top = axis.top;
    const int128 bottom = axis.bottom;
    const int128 span = std::max<int128>(top - bottom, 1);
    const auto height_of = [&](int128 value) { return axis.from_top(value); };
    const std::size_t n = points.size();
    // Spacing follows the index, not the date, so points must come in time order. With 5 points,
    // index 1 lands at 250; a lone point is centred at 500, which also avoids dividing by zero.
    const auto across = [&](std::size_t i) {
        return n == 1 ? 500 : static_cast<int>(int128(i) * 1000 / int128(n - 1));
    };

    BalanceChartView view;
    QString commands;
    // Starts a new stretch of line after a gap: balances 5, 7, none, 9 give M, L, M, so no line
    // crosses the unknown point.
    bool after_gap = true;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& point = points[i];
        if (!point.balance) {
            after_gap = true;
            continue;
        }
        const int128 value = point.balance->amount_minor;
        const int x = across(i);
        const int y = height_of(value);
        // Up to six known points are all marked; from seven on, only those equal to an extreme,
        // ties included.
        const bool marked = known < 7 || value == *lowest || value == *highest;
        view.points.push_back(ChartTickData{money(value), x, y, marked});
        commands += QStringLiteral(" %1 %2 %3").arg(after_gap ? QLatin1Char('M') : QLatin1Char('L')).arg(x).arg(y);
        after_gap = false;
    }
    // The first and the last known points are always marked.
    view.points.front().emphasized = true;
    view.points.back().emphasized = true;
    view.line.push_back(ChartBarData{commands, 0, false});

    for (const int128 value : axis.labels()) view.amounts.push_back(ChartValueData{money(value), height_of(value)});
    const std::size_t last = n - 1;
    // The indices never decrease, so unique() removes all repeats: three points give 0, 0, 1, 1,
    // 2, then 0, 1, 2.
    std::vector<std::size_t> dated{0, last / 4, last / 2, 3 * last / 4, last};
    dated.erase(std::unique(dated.begin(), dated.end()), dated.end());
    for (const std::size_t i : dated) view.periods.push_back(ChartValueData{month_and_year(points[i].date), across(i)});
    // Zero on the top edge (every balance negative) is still the line the bars hang from;
    // only on the bottom edge does it add nothing to the bars' own baseline.
    view.zero_line = bottom < 0 ? static_cast<int>(top * 1000 / span) : -1;

    // These are the ends of the whole series, not the first and last known points, so a gap at
    // either end shows the dash.
    const auto& first = points.front().balance;
    const auto& final_balance = points.back().balance;
    view.start_text = first ? money(first->amount_minor) : no_figure;
    view.end_text = final_balance ? money(final_balance->amount_minor) : no_figure;
    view.change_text =
        first && final_balance ? money(int128{final_balance->amount_minor} - int128{first->amount_minor}) : no_figure;
    return view;
}

BalanceChartRequest balance_chart_request(const std::vector<QString>& choices, int choice_index,
                                          const QString& main_currency, int period_index) {
    BalanceChartRequest request;
    // Clamped before the cast, since -1 as a size_t would be a huge row.
    const auto row = static_cast<std::size_t>(std::max(choice_index, 0));
    if (row < choices.size()) request.currency = choices[row].toStdString();
    request.main_currency = main_currency.toStdString();
    request.period_index = period_index;
    return request;
}

}  // namespace quillmoor::app::controllers::accounts_controller
