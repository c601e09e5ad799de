/*
 * Turns amounts per period and category summaries into the drawing data and notes of the analysis
 * page's charts. For a chart, chart_series comes first: it picks the scale, places the points and
 * records how much of the history is known. history_bars then reads its coordinates, and the note
 * functions read its flags to explain an empty chart. breakdown_rows works apart from these and
 * turns a period summary into sorted, labelled shares. Nothing is kept between calls; coordinates
 * are computed in int128 and money is summed with checked additions.
 */
#include "controllers/statistics_controller/statistics_charts.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "controllers/common/donut_segment.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/controller_context.hpp"
#include "format.hpp"
#include "language_table.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/domain/checked.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::statistics_charts {

namespace {

using domain::int128;
namespace display = application::category_display;

QString money_text(int128 amount, const domain::Currency& currency, std::uint8_t locale) {
    return text_of(format::format_money(amount, currency.code(), locale));
}

QString month_year(domain::CalendarDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02d", date.month(), date.year() % 100);
    return QString::fromLatin1(text);
}

// Rounds down for negative values too, where plain division rounds toward zero: -7 by 5 gives -2,
// not -1. The step must be positive. A ceiling is written as -floor_div(-value, step).
int128 floor_div(int128 value, int128 step) {
    int128 quotient = value / step;
    if (value % step != 0 && value < 0) --quotient;
    return quotient;
}

bool fits_i64(int128 value) { return domain::narrow_to_i64(value).has_value(); }

}  // namespace

// The note's numeric value is the index into the table, so the entries must stay in the order of
// the Note enumerators. A new note needs its entry at the matching place and a larger array.
QString note_text(Note note, DataLanguage language) {
    static constexpr std::array<LanguageTable, 13> table{{
        common::unavailable_label,
        {.fr = "Aucune dépense sur cette période.",
         .en = "No expenses in this period.",
         .es = "Ningún gasto en este período.",
         .pt = "Nenhuma despesa neste período.",
         .de = "Keine Ausgaben in diesem Zeitraum."},
        {.fr = "Aucun revenu sur cette période.",
         .en = "No income in this period.",
         .es = "Ningún ingreso en este período.",
         .pt = "Nenhuma receita neste período.",
         .de = "Keine Einnahmen in diesem Zeitraum."},
        {.fr = "Aucune catégorie disponible.",
         .en = "No category available.",
         .es = "Ninguna categoría disponible.",
         .pt = "Nenhuma categoria disponível.",
         .de = "Keine Kategorie verfügbar."},
        common::no_history_label,
        {.fr = "Aucune opération connue dans l'historique partiel.",
         .en = "No known transactions in the partial history.",
         .es = "Ninguna operación conocida en el historial parcial.",
         .pt = "Nenhuma operação conhecida no histórico parcial.",
         .de = "Keine bekannten Buchungen im unvollständigen Verlauf."},
        {.fr = "Opérations disponibles dans une autre devise :",
         .en = "Transactions available in another currency:",
         .es = "Operaciones disponibles en otra moneda:",
         .pt = "Operações disponíveis noutra moeda:",
         .de = "Buchungen in einer anderen Währung verfügbar:"},
        {.fr = "Toutes les dépenses",
         .en = "All expenses",
         .es = "Todos los gastos",
         .pt = "Todas as despesas",
         .de = "Alle Ausgaben"},
        {.fr = "Tous les revenus",
         .en = "All income",
         .es = "Todos los ingresos",
         .pt = "Todas as receitas",
         .de = "Alle Einnahmen"},
        {.fr = "Toutes les sous-catégories",
         .en = "All subcategories",
         .es = "Todas las subcategorías",
         .pt = "Todas as subcategorias",
         .de = "Alle Unterkategorien"},
        common::uncategorised_label,
        {.fr = "Autres", .en = "Other", .es = "Otros", .pt = "Outros", .de = "Sonstige"},
        {.fr = "Aucune opération sur cette période.",
         .en = "No transactions in this period.",
         .es = "Ninguna operación en este período.",
         .pt = "Nenhuma operação neste período.",
         .de = "Keine Buchungen in diesem Zeitraum."},
    }};
    return text_of(pick_language(table[static_cast<std::size_t>(note)], language));
}

// Gives each code once, in sorted order, with the earliest start among its accounts. A currency
// whose accounts have no start still gets an entry, without a date.
Currencies currencies_of(std::span<const AccountOpening> accounts) {
    Currencies out;
    // A currency is known from the day its first account started: an account added later
    // held nothing before it existed, the same rule as the cash balance's.
    for (const auto& account : accounts) {
        out.codes.push_back(account.currency);
        // try_emplace gives back the existing entry for a currency already met, so starts are
        // compared across accounts: 10 May followed by 3 January leaves 3 January, and an account
        // without a start changes nothing.
        auto& start = out.history_starts.try_emplace(account.currency, std::nullopt).first->second;
        if (account.history_start && (!start || *account.history_start < *start)) start = account.history_start;
    }
    std::sort(out.codes.begin(), out.codes.end());
    out.codes.erase(std::unique(out.codes.begin(), out.codes.end()), out.codes.end());
    return out;
}

// Keeps the order, so an index into the labels is also an index into the choices.
std::vector<QString> labels_of(std::span<const Choice> choices) {
    std::vector<QString> out;
    out.reserve(choices.size());
    for (const auto& choice : choices) out.push_back(choice.label);
    return out;
}

// Places x between 30 and 970, and y between 80 at the top of the scale and 920 at the bottom. xs
// and ys get one entry per point, drawn or not, while markers cover only the drawn ones. No points
// at all still gives an axis, from 0 to 1.
ChartSeries chart_series(std::span<const ChartPoint> points, std::optional<domain::CalendarDate> history_start,
                         domain::CalendarDate today, const domain::Currency& currency, std::uint8_t locale) {
    ChartSeries chart;
    // Both start at 0, so zero stays inside the scale whatever the values are.
    int128 min = 0;
    int128 max = 0;
    for (const auto& point : points) {
        min = std::min<int128>(min, point.value);
        max = std::max<int128>(max, point.value);
    }
    // At least 1, so a chart of zeros still has a height: range 1 gives a pad of (1 + 9) / 10 = 1.
    // The + 9 rounds the tenth up.
    const int128 range = std::max<int128>(max - min, 1);
    const int128 pad = (range + 9) / 10;
    // A margin only on the sides the values reach: a chart with nothing above zero names no
    // amount above it, one with nothing below no amount below.
    const int128 low = min < 0 ? min - pad : 0;
    // The test min == 0 covers a chart of zeros, whose top must still rise above 0 or low and high
    // would meet. The cap keeps the top within 64 bits.
    const int128 high = max > 0 || min == 0 ? std::min<int128>(max + pad, std::numeric_limits<std::int64_t>::max()) : 0;
    // The step is a quarter of the height, rounded up to 1, 2 or 5 times a power of ten. For
    // values from 0 to 1234, pad is 124 and high 1358, raw is 340 and power 100, so step becomes
    // 500 and the ticks are 0, 500, 1000 and 1500.
    const int128 raw = std::max<int128>((high - low + 3) / 4, 1);
    int128 power = 1;
    while (power * 10 <= raw) power *= 10;
    // This value stands when raw exceeds five times the power: raw 700 passes over 100, 200 and
    // 500 and takes 1000.
    int128 step = power * 10;
    for (const int128 candidate : {power, power * 2, power * 5}) {
        if (candidate >= raw) {
            step = candidate;
            break;
        }
    }
    // Both ends move outward to a multiple of step, so the ticks are round amounts and zero is one
    // of them.
    int128 lower = floor_div(low, step) * step;
    int128 upper = -floor_div(-high, step) * step;
    std::vector<int128> tick_values;
    // Rounding outward can leave the 64-bit range. The unrounded ends are used then, with five
    // evenly spaced ticks.
    if (lower < upper && fits_i64(lower) && fits_i64(upper)) {
        for (int128 value = lower; value <= upper; value += step) tick_values.push_back(value);
    } else {
        lower = low;
        upper = high;
        for (int i = 0; i <= 4; ++i) tick_values.push_back(low + i * (high - low) / 4);
    }
    // With a scale from 0 to 1500, the value 1234 lands at 266 * 840 / 1500 + 80 = 228. The
    // product is taken in int128 because large amounts times 840 would not fit 64 bits.
    const int128 span = std::max<int128>(upper - lower, 1);
    const auto y_of = [upper, span](int128 value) { return static_cast<int>((upper - value) * 840 / span + 80); };
    const auto n = points.size();
    // Of 12 points, k = 3 lands at 2820 / 11 + 30 = 286. A lone point is centred, which also
    // avoids a division by zero.
    const auto x_of = [n](std::size_t k) {
        return n < 2 ? 500 : static_cast<int>(static_cast<int128>(k) * 940 / static_cast<int128>(n - 1) + 30);
    };
    chart.zero_y = y_of(0);
    for (const int128 value : tick_values) chart.ticks.push_back({money_text(value, currency, locale), y_of(value)});

    // A period that starts before the history start may miss amounts: it is partial.
    const auto known = [&history_start](const ChartPoint& point) {
        return history_start && point.start >= *history_start;
    };
    QString path;
    bool has_line = false;
    bool previous_drawn = false;
    std::vector<std::size_t> drawn;
    for (std::size_t k = 0; k < n; ++k) {
        const auto& point = points[k];
        chart.xs.push_back(x_of(k));
        chart.ys.push_back(y_of(point.value));
        chart.has_data = chart.has_data || point.value != 0;
        if (known(point)) {
            chart.known_history = true;
        } else {
            chart.partial = true;
        }
        // A zero before the known history may only mean missing data and is not drawn, while a
        // zero inside it is a real amount. Other values are drawn either way.
        const bool is_drawn = point.value != 0 || known(point);
        if (is_drawn) {
            path += QStringLiteral(" %1 %2 %3")
                        .arg(previous_drawn ? QStringLiteral("L") : QStringLiteral("M"))
                        .arg(x_of(k))
                        .arg(y_of(point.value));
            // A line needs two drawn neighbours. Isolated points only add an M to the path, which
            // draws nothing by itself, so they show as markers alone.
            has_line = has_line || previous_drawn;
            drawn.push_back(k);
        }
        previous_drawn = is_drawn;
    }
    if (has_line) chart.line.push_back({path, 0, false});
    std::optional<std::size_t> smallest;
    std::optional<std::size_t> largest;
    for (const std::size_t k : drawn) {
        // On equal values the first smallest and the last largest are kept.
        if (!smallest || points[k].value < points[*smallest].value) smallest = k;
        if (!largest || points[k].value >= points[*largest].value) largest = k;
    }
    for (const std::size_t k : drawn) {
        // Up to eight drawn points all show their marker; beyond that only both ends and the two
        // extremes do.
        const bool shown =
            drawn.size() <= 8 || k == drawn.front() || k == drawn.back() || k == smallest || k == largest;
        chart.markers.push_back({money_text(points[k].value, currency, locale), x_of(k), y_of(points[k].value), shown});
    }
    if (n > 0) {
        // Every month of six or fewer holds its label under its own point; more share five,
        // evenly spaced (five of six could not be: one month would go unnamed between two).
        std::vector<std::size_t> indices;
        if (n <= 6) {
            for (std::size_t i = 0; i < n; ++i) indices.push_back(i);
        } else {
            // 13 points give the indices 0, 3, 6, 9 and 12.
            for (std::size_t i = 0; i <= 4; ++i) indices.push_back((n - 1) * i / 4);
        }
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        for (const std::size_t k : indices) chart.time_labels.push_back({month_year(points[k].end), x_of(k)});
        // Only year and month are compared, so the last period counts as current throughout the
        // month it ends in.
        const auto last = points.back().end;
        chart.current_period = last.year() == today.year() && last.month() == today.month();
    }
    return chart;
}

// Allows 8 units per character plus 10, with a floor of 80: a 12-character amount gives 106, while
// up to 8 characters stay at 80.
int axis_width(std::span<const ChartValueData> ticks) {
    qsizetype longest = 0;
    for (const auto& tick : ticks) longest = std::max(longest, tick.text.size());
    if (ticks.empty()) return 80;
    return std::max(80, static_cast<int>(8 * longest + 10));
}

// The chart must come from chart_series with the same points, since xs and ys are read by point
// index. Zero amounts get no bar, so the result can be shorter than points.
std::vector<StatisticsMonthData> history_bars(std::span<const ChartPoint> points, const ChartSeries& chart,
                                              const domain::Currency& currency, std::uint8_t locale) {
    // The width follows the number of points, those without a bar included: 12 points give 51,
    // while 5 are held down to 52 and 60 are held up to 14.
    const int width = std::clamp(620 / std::max<int>(static_cast<int>(points.size()), 1), 14, 52);
    std::vector<std::size_t> bars;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (points[k].value != 0) bars.push_back(k);
    }
    std::optional<std::size_t> smallest;
    std::optional<std::size_t> largest;
    for (const std::size_t k : bars) {
        // On equal values both searches keep the first bar, whereas chart_series keeps the last
        // largest.
        if (!smallest || points[k].value < points[*smallest].value) smallest = k;
        if (!largest || points[k].value > points[*largest].value) largest = k;
    }
    std::vector<StatisticsMonthData> out;
    for (const std::size_t k : bars) {
        // y grows downward, so the greater of y and zero_y is the bar's lower edge. A positive bar
        // stands on zero_y and a negative one hangs from it, and the two edges stay in the same
        // order for both.
        const int y = chart.ys[k];
        const bool shown = bars.size() <= 8 || k == bars.front() || k == bars.back() || k == smallest || k == largest;
        out.push_back({money_text(points[k].value, currency, locale), std::max(y, chart.zero_y),
                       std::min(y, chart.zero_y), width, chart.xs[k], points[k].value > 0, shown});
    }
    return out;
}

// The order matters: a chart with points but no known period is partial as well, and has to say
// that there is no history.
std::optional<Note> history_gap_note(const ChartSeries& chart) {
    if (!chart.known_history) return Note::NoHistory;
    if (chart.partial) return Note::PartialEmpty;
    return std::nullopt;
}

// A gap in the history is named first, because an empty chart does not prove that there were no
// operations while some periods are unknown.
QString history_note(const ChartSeries& chart, bool has_amounts, DataLanguage language) {
    if (has_amounts) return {};
    return note_text(history_gap_note(chart).value_or(Note::NoOperation), language);
}

// The first reason that applies wins: amounts in other currencies, then a gap in the history, then
// no amounts of this kind, and last no category of this kind.
QString trend_note(const ChartSeries& chart, const TrendFacts& facts, DataLanguage language) {
    if (chart.has_data) return {};
    if (facts.other_currencies) {
        return note_text(Note::OtherCurrency, language) + QLatin1Char(' ') + text_of(*facts.other_currencies);
    }
    if (const auto gap = history_gap_note(chart)) return note_text(*gap, language);
    if (facts.has_kind_categories) return note_text(facts.expenses ? Note::NoExpense : Note::NoIncome, language);
    return note_text(Note::NoCategory, language);
}

// The steps depend on their order: rows are collected, checked against the summary, cleared of
// zeros, sorted, folded to eight at most and only then given their shares. The check needs each
// row still present, and the folding needs them sorted.
application::Result<Breakdown> breakdown_rows(const application::StatisticsPeriodSummary& summary,
                                              std::span<const domain::Category> categories, bool expenses,
                                              DataLanguage language, std::uint8_t locale) {
    const std::vector<domain::Category> all(categories.begin(), categories.end());
    auto groups = application::aggregate_statistics(summary, all, expenses);
    if (!groups) return std::unexpected(groups.error());
    const domain::CategoryKind kind = expenses ? domain::CategoryKind::Expense : domain::CategoryKind::Income;
    struct Row {
        std::string label;
        domain::Money amount;
    };
    std::vector<Row> rows;
    // Sums amounts under one label, so several uncategorised lines, or categories with the same
    // display name, become a single row. A failed sum ends the whole breakdown with its error.
    const auto add = [&rows](std::string label, const domain::Money& amount) -> application::Result<void> {
        auto same = std::find_if(rows.begin(), rows.end(), [&label](const Row& row) { return row.label == label; });
        if (same == rows.end()) {
            rows.push_back({std::move(label), amount});
            return {};
        }
        auto sum = domain::Money::checked_add(same->amount, amount);
        if (!sum) return std::unexpected(sum.error());
        same->amount = *sum;
        return {};
    };
    for (const auto& group : *groups) {
        // A group with a key becomes one row with its total. Without a key, its lines are listed
        // category by category.
        if (!group.group_key.empty()) {
            rows.push_back({display::group_display_name_by_key(group.group_key, all, language), group.total});
            continue;
        }
        for (const auto& line : group.lines) {
            std::string label = note_text(Note::Uncategorised, language).toStdString();
            // The uncategorised label stays when the line has no category, or when no category of
            // this kind has its id.
            if (line.category_id) {
                auto found = std::find_if(all.begin(), all.end(), [&](const domain::Category& category) {
                    return category.id() == *line.category_id && category.kind() == kind;
                });
                if (found != all.end()) label = display::category_display_name(*found, language);
            }
            if (auto added = add(std::move(label), line.amount); !added) return std::unexpected(added.error());
        }
    }
    domain::Money total{summary.currency, 0};
    for (const auto& row : rows) {
        auto sum = domain::Money::checked_add(total, row.amount);
        if (!sum) return std::unexpected(sum.error());
        total = *sum;
    }
    // The rows must add up to the summary's own figure. An amount lost or counted twice in
    // grouping gives an error instead of wrong shares.
    if (total != (expenses ? summary.expense : summary.income)) {
        return application::fail(application::ApplicationError::Kind::Repository);
    }
    std::erase_if(rows, [](const Row& row) { return row.amount.amount_minor == 0; });
    // Largest first, so negative amounts come last. Equal amounts go by label, which gives the
    // same order from one load to the next.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& left, const Row& right) {
        if (left.amount.amount_minor != right.amount.amount_minor) {
            return left.amount.amount_minor > right.amount.amount_minor;
        }
        return left.label < right.label;
    });
    Breakdown out;
    // Judged before the tail is folded, so a negative income row counts even if the last row would
    // absorb it. For expenses the flag stays off.
    out.donut_unavailable =
        !expenses && (total.amount_minor <= 0 || std::any_of(rows.begin(), rows.end(), [](const Row& row) {
                          return row.amount.amount_minor < 0;
                      }));
    // Nine rows become the first 7 plus one that sums the other 2, while exactly eight are left
    // alone. The summed row stays last even if it exceeds the seventh.
    if (rows.size() > 8) {
        domain::Money others{summary.currency, 0};
        for (std::size_t i = 7; i < rows.size(); ++i) {
            auto sum = domain::Money::checked_add(others, rows[i].amount);
            if (!sum) return std::unexpected(sum.error());
            others = *sum;
        }
        rows.erase(rows.begin() + 7, rows.end());
        rows.push_back({note_text(Note::Others, language).toStdString(), others});
    }
    // Starting at 1 keeps the divisor of share_permille above zero. Amounts are widened before the
    // sign is changed, as the lowest 64-bit value has no positive counterpart.
    int128 largest = 1;
    for (const auto& row : rows) {
        const int128 magnitude = row.amount.amount_minor < 0 ? -static_cast<int128>(row.amount.amount_minor)
                                                             : static_cast<int128>(row.amount.amount_minor);
        largest = std::max(largest, magnitude);
    }
    double start = -90.0;
    int index = 0;
    const char separator = format::decimal_mark(locale);
    for (const auto& row : rows) {
        const int128 amount = row.amount.amount_minor;
        const bool positive_total = total.amount_minor > 0;
        // Tenths of a percent, cut toward zero: 1234 of 5000 gives 246, written as 24 and 6 around
        // the regional decimal mark. The texts can therefore add up to a little under 100 %.
        const int128 ratio = positive_total ? amount * 1000 / total.amount_minor : 0;
        // The sweep uses the floating-point quotient and not the cut ratio, so the sweeps add up
        // to 360 degrees but for rounding.
        const double sweep = positive_total && !out.donut_unavailable
                                 ? static_cast<double>(amount) / static_cast<double>(total.amount_minor) * 360.0
                                 : 0.0;
        statistics_controller::BreakdownShare data;
        data.amount_text = money_text(amount, summary.currency, locale);
        data.label = text_of(row.label);
        data.slice_path = sweep > 0 ? text_of(common::donut_segment_path(start, sweep)) : QString();
        if (positive_total) {
            // The sign is written apart from the digits: -53 becomes a minus, 5 and 3, whereas
            // dividing -53 itself would give -5 and -3.
            const int128 magnitude = ratio < 0 ? -ratio : ratio;
            data.share_text = QStringLiteral("%1%2%3%4 %")
                                  .arg(ratio < 0 ? QStringLiteral("\u2212") : QString())
                                  .arg(static_cast<long long>(magnitude / 10))
                                  .arg(QLatin1Char(separator))
                                  .arg(static_cast<long long>(magnitude % 10));
        } else {
            data.share_text = QStringLiteral("\u2014");
        }
        data.color_index = index++;
        data.start_angle = static_cast<float>(start);
        data.sweep_angle = static_cast<float>(sweep);
        // Measured against the largest row and not the total: amounts of 300 and 150 give 1000 and
        // 500, whatever their percentages.
        data.share_permille = static_cast<int>((amount < 0 ? -amount : amount) * 1000 / largest);
        data.is_negative = amount < 0;
        start += sweep;
        out.rows.push_back(std::move(data));
    }
    return out;
}

}  // namespace quillmoor::app::controllers::statistics_charts
