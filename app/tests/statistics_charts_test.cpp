/*
 * Checks the figures that the statistics charts are drawn from, comparing them with coordinates,
 * labels and notes worked out by hand. Amounts are whole minor units, cents for the euro. Most
 * tests turn a list of monthly values into points and pass them to chart_series; the bar tests
 * then hand the same points and the finished chart to history_bars, which must agree with it on
 * columns and zero line. The cash balance tests go through build_charts instead. Vertical
 * positions grow downwards in both, but chart_series places its axis between 80 and 920 while
 * build_charts uses 0 to 1000, so expected numbers cannot be carried from one group to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controllers/statistics_controller/statistics_analysis_controller.hpp"
#include "controllers/statistics_controller/statistics_charts.hpp"
#include "format.hpp"
#include "text_of.hpp"

namespace quillmoor::app {
namespace {

namespace charts = controllers::statistics_charts;
using domain::CalendarDate;
using domain::Category;
using domain::CategoryKind;
using domain::EntityId;

const domain::Currency eur = *domain::Currency::parse("EUR");
// Locale codes for number formatting: the breakdown test expects "100,0 %" with fr and "100.0 %"
// with en. They are separate from DataLanguage, which selects the words of labels and notes.
constexpr std::uint8_t fr = 0;
constexpr std::uint8_t en = 1;

// Dereferences the parsed date without a check, so callers must pass a date that exists; an
// impossible one such as 30 February would be undefined behaviour rather than a test failure.
CalendarDate day(int y, unsigned m, unsigned d) { return *CalendarDate::from_ymd(y, m, d); }

// Months of 2026 from January, each with its value.
std::vector<charts::ChartPoint> months(const std::vector<std::int64_t>& values) {
    std::vector<charts::ChartPoint> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Counting on from January lets a list run past December: the thirteenth value falls in
        // January 2027, and the forty-fifth in September 2029.
        const CalendarDate first = *day(2026, 1, 1).add_months(static_cast<std::int64_t>(i));
        // Each point carries its value, its first day and its last day. The 28th serves as last
        // day because every month has one, so adding months never meets a missing date.
        points.push_back({values[i], first, *day(2026, 1, 28).add_months(static_cast<std::int64_t>(i))});
    }
    return points;
}

// Reduces axis entries to their positions, so that a whole axis can be compared in one expectation
// and a failure prints both lists.
std::vector<int> positions(const std::vector<ChartValueData>& values) {
    std::vector<int> out;
    for (const auto& value : values) out.push_back(value.position);
    return out;
}

TEST(StatisticsChartSeries, TheValueAxisHoldsZeroAndRoundSteps) {
    // The probe is the index of the one value whose height is checked, and probe_y is where that
    // value must land on the axis.
    struct Case {
        std::vector<std::int64_t> values;
        std::vector<int> tick_positions;  // ascending values: bottom first
        int zero_y;
        std::size_t probe;
        int probe_y;
    };
    // Heights follow (top - value) * 840 / (top - bottom) + 80. In the first case 350 on the axis
    // 0..400 gives 50 * 840 / 400 + 80 = 185. In the second, -50 on -100..300 gives 350 * 840 /
    // 400 + 80 = 815.
    const std::vector<Case> cases{
        // axis 0..400 by 100
        {{120, 350, 80}, {920, 710, 500, 290, 80}, 920, 1, 185},
        // axis -100..300 by 100
        {{-50, 200}, {920, 710, 500, 290, 80}, 710, 0, 815},
        // nothing above zero: axis -400..0 by 100, zero on the top line
        {{-350, -120}, {920, 710, 500, 290, 80}, 80, 0, 815},
    };
    for (const auto& c : cases) {
        // No history start is passed: the axis has to come out the same when nothing is known
        // about the history.
        const auto chart = charts::chart_series(months(c.values), std::nullopt, day(2026, 12, 1), eur, fr);
        EXPECT_EQ(positions(chart.ticks), c.tick_positions);
        EXPECT_EQ(chart.zero_y, c.zero_y);
        EXPECT_EQ(chart.ys[c.probe], c.probe_y);
    }
}

TEST(StatisticsChartSeries, PointsLabelsAndLine) {
    // A single point sits in the middle and draws no line.
    auto one = charts::chart_series(months({500}), day(2026, 1, 1), day(2026, 1, 28), eur, fr);
    EXPECT_EQ(one.xs, std::vector<int>{500});
    EXPECT_TRUE(one.line.empty());
    ASSERT_EQ(one.markers.size(), 1u);
    // Today is 28 January, the point's own last day, so the last day still counts as inside the
    // period. The history starts on the point's first day, which is early enough not to be
    // partial.
    EXPECT_TRUE(one.current_period);
    EXPECT_FALSE(one.partial);

    // Thirteen months: five time labels at 0, 3, 6, 9, 12.
    auto thirteen =
        charts::chart_series(months(std::vector<std::int64_t>(13, 1)), std::nullopt, day(2027, 6, 1), eur, fr);
    // Stops the test here on a wrong count, since the next lines index into the list and take its
    // last entry.
    ASSERT_EQ(thirteen.time_labels.size(), 5u);
    EXPECT_EQ(thirteen.time_labels[1].position, thirteen.xs[3]);
    // Index 12 is the thirteenth month counted from January 2026, hence January 2027.
    EXPECT_EQ(thirteen.time_labels.back().text, "01/27");
    // Without a history start the period counts as partial and its history as unknown, even though
    // all thirteen months hold amounts.
    EXPECT_TRUE(thirteen.partial);
    EXPECT_FALSE(thirteen.known_history);

    // The last six months: each month named under its own point, the fifth too.
    auto six = charts::chart_series(months(std::vector<std::int64_t>(6, 1)), std::nullopt, day(2027, 1, 1), eur, fr);
    ASSERT_EQ(six.time_labels.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(six.time_labels[k].position, six.xs[k]) << k;

    // Nine drawn points: only first, last, smallest and (later) largest are labelled.
    auto nine = charts::chart_series(months({5, 1, 9, 3, 9, 4, 2, 6, 7}), std::nullopt, day(2026, 12, 1), eur, fr);
    std::vector<bool> shown;
    for (const auto& marker : nine.markers) shown.push_back(marker.emphasized);
    // In order: 5 is the first point, 1 the smallest, and the 9 at index 4 is chosen over the
    // equal 9 at index 2 because the later of two equal maxima wins. The 7 is the last.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, false, false, false, true}));
    // Nine non-zero neighbours make one unbroken stretch, so one path. It starts at x 30, whereas
    // a lone point sits at 500.
    ASSERT_EQ(nine.line.size(), 1u);
    EXPECT_TRUE(nine.line[0].text.startsWith(" M 30 "));

    // Zero months outside the known history are not drawn, so no point follows another.
    auto gaps = charts::chart_series(months({4, 0, 4, 0}), std::nullopt, day(2026, 12, 1), eur, fr);
    EXPECT_TRUE(gaps.line.empty());
    EXPECT_EQ(gaps.markers.size(), 2u);
}

TEST(StatisticsChartSeries, HistoryBarsKeepTheirPlaceAndWidth) {
    // months, bar width
    for (const auto& [count, width] : std::vector<std::pair<std::size_t, int>>{{1, 52}, {12, 51}, {45, 14}}) {
        const auto points = months(std::vector<std::int64_t>(count, 100));
        // Today lies after the longest list, which ends in September 2029, so none of the three
        // charts covers the current month.
        const auto chart = charts::chart_series(points, std::nullopt, day(2030, 1, 1), eur, fr);
        const auto bars = charts::history_bars(points, chart, eur, fr);
        ASSERT_EQ(bars.size(), count);
        EXPECT_EQ(bars.front().bar_width, width);
    }
    // A loss, an empty month and a gain. Bars are fewer than points here, so bars[1] belongs to
    // the point at index 2; code that pairs them by index would go wrong after the first empty
    // month.
    const auto points = months({-30, 0, 80});
    const auto chart = charts::chart_series(points, std::nullopt, day(2026, 12, 1), eur, fr);
    const auto bars = charts::history_bars(points, chart, eur, fr);
    ASSERT_EQ(bars.size(), 2u);  // the empty month keeps its place but has no bar
    EXPECT_EQ(bars[1].center_x, chart.xs[2]);
    EXPECT_FALSE(bars[0].positive);
    // A loss hangs from the zero line, so its top is the zero level; a gain stands on it, so its
    // bottom is.
    EXPECT_EQ(bars[0].bar_top, chart.zero_y);
    EXPECT_EQ(bars[1].bar_bottom, chart.zero_y);
    EXPECT_TRUE(bars[1].positive);
}

TEST(StatisticsChartSeries, TrendNotes) {
    // Three charts with the same zero amounts that differ in their history start: none, one inside
    // the two months shown, and one from the year before. The note has to tell them apart.
    const auto empty_unknown = charts::chart_series(months({0, 0}), std::nullopt, day(2026, 12, 1), eur, fr);
    const auto empty_partial = charts::chart_series(months({0, 0}), day(2026, 2, 1), day(2026, 12, 1), eur, fr);
    const auto empty_known = charts::chart_series(months({0, 0}), day(2025, 1, 1), day(2026, 12, 1), eur, fr);
    const auto some = charts::chart_series(months({0, 3}), std::nullopt, day(2026, 12, 1), eur, fr);
    struct Case {
        // Points at the charts built above, which stay alive until the end of the test.
        const charts::ChartSeries* chart;
        bool expenses;
        bool has_kind;
        const char* other;  // the other currency holding amounts, if any
        const char* note;
    };
    // The rows also fix which reason wins. Drawn amounts silence the note altogether. Amounts in
    // another currency are reported ahead of "Aucune dépense", and a missing category kind ahead
    // of "Aucun revenu".
    const std::vector<Case> cases{
        {&some, true, true, nullptr, ""},
        {&empty_known, true, true, "CHF", "Opérations disponibles dans une autre devise : CHF"},
        {&empty_unknown, true, true, nullptr, "Historique indisponible."},
        {&empty_partial, true, true, nullptr, "Aucune opération connue dans l'historique partiel."},
        {&empty_known, true, true, nullptr, "Aucune dépense sur cette période."},
        {&empty_known, false, true, nullptr, "Aucun revenu sur cette période."},
        {&empty_known, false, false, nullptr, "Aucune catégorie disponible."},
    };
    for (const auto& c : cases) {
        charts::TrendFacts facts{c.expenses, c.has_kind, std::nullopt};
        // Null in the table means no other currency, so the field then keeps its nullopt instead
        // of receiving an empty text.
        if (c.other != nullptr) facts.other_currencies = c.other;
        EXPECT_EQ(charts::trend_note(*c.chart, facts, DataLanguage::French), QString::fromUtf8(c.note)) << c.note;
    }
    // The same facts in another language: the reason chosen stays the same and the words change.
    EXPECT_EQ(charts::trend_note(empty_known, {true, true, std::nullopt}, DataLanguage::German),
              "Keine Ausgaben in diesem Zeitraum.");
}

TEST(StatisticsCurrencies, SortedCodesAndTheEarliestStartOfTheirAccounts) {
    // An account without a start (no opening, no entry) holds nothing: it does not count;
    // one added later held nothing before it existed, so the earliest start rules.
    const std::vector<charts::AccountOpening> accounts{
        {"EUR", day(2024, 1, 10)}, {"CHF", day(2025, 6, 1)}, {"EUR", day(2024, 3, 1)}, {"EUR", day(2023, 5, 5)},
        {"USD", std::nullopt},     {"USD", day(2020, 1, 1)}, {"GBP", std::nullopt},
    };
    const auto found = charts::currencies_of(accounts);
    EXPECT_EQ(found.codes, (std::vector<std::string>{"CHF", "EUR", "GBP", "USD"}));
    // EUR has three starts in no particular order, and the earliest, 5 May 2023, comes last in the
    // input. The result must therefore not depend on the order of the accounts.
    EXPECT_EQ(found.history_starts.at("EUR"), day(2023, 5, 5));
    EXPECT_EQ(found.history_starts.at("CHF"), day(2025, 6, 1));
    // The USD account without a start comes first and must not hide the known start of the second.
    EXPECT_EQ(found.history_starts.at("USD"), day(2020, 1, 1));
    // GBP has no start at all, yet it keeps its entry, holding nullopt; it is not left out of the
    // map.
    EXPECT_EQ(found.history_starts.at("GBP"), std::nullopt);
}

TEST(StatisticsChartSeries, APeriodIsPartialOnlyWhenItStartsBeforeTheHistory) {
    // The current_period column is what the legend shows, not the chart's flag of that name. It is
    // compared with that flag combined with a complete history, so in the partial rows the flag
    // itself is left open.
    struct Case {
        const char* what;
        std::optional<CalendarDate> start;
        bool partial;
        bool known;
        bool current_period;
    };
    // Twelve months of 2026, shown on 26 December 2026.
    const std::vector<Case> cases{
        {"history from before the period", day(2025, 1, 5), false, true, true},
        {"history from the first day of the period", day(2026, 1, 1), false, true, true},
        {"history from the middle of the first month", day(2026, 1, 15), true, true, false},
        {"history from the last month on", day(2026, 12, 1), true, true, false},
        {"history after the period", day(2027, 1, 1), true, false, false},
        {"no history start", std::nullopt, true, false, false},
    };
    for (const auto& c : cases) {
        const auto chart =
            charts::chart_series(months(std::vector<std::int64_t>(12, -100)), c.start, day(2026, 12, 26), eur, fr);
        EXPECT_EQ(chart.partial, c.partial) << c.what;
        EXPECT_EQ(chart.known_history, c.known) << c.what;
        // The legend: its note shows for a partial history or the current period, the
        // current period only when nothing is missing.
        EXPECT_EQ(chart.current_period && !chart.partial, c.current_period) << c.what;
    }
}

TEST(StatisticsChartSeries, HistoryBarsOfNegativeBalancesHangFromTheZeroLine) {
    // Values -50.00 and 200.00: axis -100..300 by 100, zero at 710.
    const auto points = months({-5000, 20000, 0, -1000});
    const auto chart = charts::chart_series(points, day(2025, 1, 1), day(2026, 4, 10), eur, fr);
    EXPECT_EQ(chart.zero_y, 710);
    const auto bars = charts::history_bars(points, chart, eur, fr);
    ASSERT_EQ(bars.size(), 3u);
    struct Row {
        bool positive;
        int top;
        int bottom;
        const char* amount;
    };
    // y(-5000) = (30000 + 5000) * 840 / 40000 + 80 = 815; y(20000) = 10000 * 840 / 40000 + 80 = 290.
    const std::vector<Row> rows{{false, 710, 815, "50,00"}, {true, 290, 710, "200,00"}, {false, 710, 731, "10,00"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(bars[i].positive, rows[i].positive) << i;
        EXPECT_EQ(bars[i].bar_top, rows[i].top) << i;
        EXPECT_EQ(bars[i].bar_bottom, rows[i].bottom) << i;
        // Looks for the digits alone, which leaves the sign and the currency symbol out of this
        // comparison; the sign has its own check below.
        EXPECT_TRUE(bars[i].amount_text.contains(rows[i].amount)) << i << " " << bars[i].amount_text.toStdString();
        // U+2212 is the typographic minus sign. A test for the ASCII hyphen would not find it.
        EXPECT_EQ(bars[i].amount_text.startsWith(QChar(0x2212)), !rows[i].positive) << i;
    }
    EXPECT_EQ(bars[2].center_x, chart.xs[3]);  // the empty month keeps its place
}

class StatisticsCategories : public ::testing::Test {
protected:
    Category make(const std::string& name, CategoryKind kind, std::optional<std::string> group = std::nullopt) {
        // Leaves the category ungrouped unless a group name is given. Creation is dereferenced
        // unchecked, so the name must be one that Category::create accepts.
        auto category = *Category::create(EntityId::generate(), household_, name, kind);
        return group ? category.with_group_name(*group) : category;
    }
    // A group headed by `head`, whose key is the head's own id.
    Category head(const std::string& name, CategoryKind kind) {
        auto category = *Category::create(EntityId::generate(), household_, name, kind);
        return category.with_group_name(category.id().to_string());
    }
    // Shared by the categories a test makes, so that they belong to one household. The framework
    // builds a new fixture for each test, which gives each its own id.
    EntityId household_ = EntityId::generate();
};

TEST_F(StatisticsCategories, BreakdownRowsRankMergeAndFoldTheTail) {
    std::vector<Category> categories;
    application::StatisticsPeriodSummary summary{eur,      {eur, 0}, {eur, 0}, {eur, 0}, {eur, 0},
                                                 {eur, 0}, {eur, 0}, {},       {}};
    for (int amount = 1; amount <= 10; ++amount) {
        categories.push_back(make("C" + std::to_string(amount), CategoryKind::Expense));
        // The line refers to the category just added by its id; the label "C10" expected below is
        // found through that link.
        summary.expense_lines.push_back({categories.back().id(), {eur, amount}});
    }
    // 1 + 2 + ... + 10 = 55. The summary's total must equal the sum of its lines, or no rows are
    // returned.
    summary.expense = {eur, 55};
    auto rows = charts::breakdown_rows(summary, categories, true, DataLanguage::French, fr);
    ASSERT_TRUE(rows.has_value());
    // Seven categories, C10 down to C4, plus one row for the rest. That row holds 1 + 2 + 3 = 6,
    // more than C4's 4, and still comes last: its place does not follow its amount.
    ASSERT_EQ(rows->rows.size(), 8u);
    EXPECT_EQ(rows->rows.front().label, "C10");
    EXPECT_EQ(rows->rows[6].label, "C4");
    EXPECT_EQ(rows->rows.back().label, "Autres");
    EXPECT_EQ(rows->rows.back().share_permille, 600);  // 6 of the largest 10
    EXPECT_FALSE(rows->donut_unavailable);

    // A line without category and one of the other kind merge into one row; the
    // total must match the summary's.
    const Category salary = make("Salaire", CategoryKind::Income);
    application::StatisticsPeriodSummary mixed{eur,      {eur, 1000}, {eur, 1000}, {eur, 0}, {eur, 0},
                                               {eur, 0}, {eur, 0},    {},          {}};
    // The salary category is an income category used on an expense line, so it cannot name an
    // expense row. 123 + 877 = 1000 matches the expense total and makes the merged row the whole
    // of it.
    mixed.expense_lines = {{std::nullopt, {eur, 123}}, {salary.id(), {eur, 877}}};
    // The locale changes the decimal mark of the share, while the label stays French because the
    // language is passed separately.
    for (const auto& [locale, share] :
         std::vector<std::pair<std::uint8_t, QString>>{{fr, "100,0 %"}, {en, "100.0 %"}}) {
        auto merged = charts::breakdown_rows(mixed, std::vector<Category>{salary}, true, DataLanguage::French, locale);
        ASSERT_TRUE(merged.has_value());
        ASSERT_EQ(merged->rows.size(), 1u);
        EXPECT_EQ(merged->rows[0].label, "Non catégorisé");
        EXPECT_EQ(merged->rows[0].share_text, share);
    }
    // One cent away from the lines' sum of 1000 is enough for the whole breakdown to be refused.
    mixed.expense = {eur, 999};
    EXPECT_FALSE(
        charts::breakdown_rows(mixed, std::vector<Category>{salary}, true, DataLanguage::French, fr).has_value());

    // Income with a negative row: the donut cannot be drawn.
    application::StatisticsPeriodSummary income{eur,      {eur, 100}, {eur, 0}, {eur, 0}, {eur, 0},
                                                {eur, 0}, {eur, 0},   {},       {}};
    // 150 - 50 = 100 agrees with the income total, so the rows are returned. A negative share has
    // no slice, and the positive row loses its slice as well.
    income.income_lines = {{salary.id(), {eur, 150}}, {std::nullopt, {eur, -50}}};
    auto with_refund = charts::breakdown_rows(income, std::vector<Category>{salary}, false, DataLanguage::French, fr);
    ASSERT_TRUE(with_refund.has_value());
    EXPECT_TRUE(with_refund->donut_unavailable);
    ASSERT_EQ(with_refund->rows.size(), 2u);
    EXPECT_TRUE(with_refund->rows[1].is_negative);
    EXPECT_TRUE(with_refund->rows[0].slice_path.isEmpty());
}

TEST(StatisticsBalanceChart, GeometryOfTheCashBalanceLine) {
    namespace analysis = controllers::statistics_analysis;
    // A month without a balance stays in the list as a point with an empty balance, which is how
    // the tests describe a gap.
    const auto point = [](unsigned month, std::optional<std::int64_t> balance) {
        application::BalancePoint p{day(2026, month, 1), std::nullopt};
        if (balance) p.balance = domain::Money{eur, *balance};
        return p;
    };
    const std::vector<application::BalancePoint> single{point(1, 10000)};
    auto one = analysis::build_charts(single, eur, fr);
    ASSERT_TRUE(one.has_value());
    // The only balance is also the top of the range, hence height 0, and a lone point is centred
    // at 500.
    EXPECT_EQ(one->path, " M 500 0");
    EXPECT_EQ(one->zero_y, 1000);  // zero is the bottom of the range: the bar stands on it

    const std::vector<application::BalancePoint> crossing{point(1, -5000), point(2, std::nullopt), point(3, 15000)};
    auto split = analysis::build_charts(crossing, eur, fr);
    ASSERT_TRUE(split.has_value());
    // The range is -5000 to 15000, so zero lies 15000 / 20000 of the way down: 750 of 1000.
    EXPECT_EQ(split->zero_y, 750);
    // A new "M" starts a new stretch: the missing February splits the line in two, though it keeps
    // its date on the axis.
    EXPECT_EQ(split->path.count("M"), 2);
    EXPECT_EQ(split->date_axis.size(), 3u);
    EXPECT_EQ(split->date_axis[1].text, "02/26");

    // Up to six points are all emphasised; with seven, a selection is made.
    for (const auto& [count, emphasised] : std::vector<std::pair<unsigned, int>>{{6, 6}, {7, 4}}) {
        std::vector<application::BalancePoint> points;
        for (unsigned m = 1; m <= count; ++m) {
            // Gives 101, 102, 0, 900, 105, 106, 107. The smallest and largest are in the middle,
            // apart from the first and last, so the selection counts four different points.
            const std::int64_t value = m == 3 ? 0 : (m == 4 ? 900 : 100 + static_cast<std::int64_t>(m));
            points.push_back(point(m, value));
        }
        auto chart = analysis::build_charts(points, eur, fr);
        ASSERT_TRUE(chart.has_value());
        int shown = 0;
        for (const auto& marker : chart->markers) shown += marker.emphasized ? 1 : 0;
        EXPECT_EQ(shown, emphasised) << count;
    }
    const std::vector<application::BalancePoint> none{point(1, std::nullopt)};
    EXPECT_FALSE(analysis::build_charts(none, eur, fr).has_value());
}

// The cash card's axis steps in round amounts, as the accounts chart's: up to four steps of
// 1, 2, 2.5 or 5 times a power of ten, from the step under the lowest balance (zero where
// nothing is negative) to the step over the highest; no amount with odd digits.
TEST(StatisticsBalanceChart, TheCashAxisStepsInRoundAmounts) {
    namespace analysis = controllers::statistics_analysis;
    struct Case {
        const char* what;
        std::vector<std::int64_t> balances;
        std::vector<std::int64_t> labels;  // bottom to top, in cents
    };
    // The smallest fitting step wins. For 67890 a step of 10000 would need seven steps, 20000
    // needs four. For -4100 a step of 1000 would need five, 2000 needs three and ends at -6000. In
    // the first case -9900 alone costs a whole step below zero.
    const std::vector<Case> cases{
        {"an account never below -99,00 beside a large one",
         {-9900, 137819474100},
         {-50000000000, 0, 50000000000, 100000000000, 150000000000}},
        {"a small positive account", {12345, 67890}, {0, 20000, 40000, 60000, 80000}},
        {"a negative account", {-4100, -99}, {-6000, -4000, -2000, 0}},
    };
    for (const auto& c : cases) {
        std::vector<application::BalancePoint> points;
        for (std::size_t i = 0; i < c.balances.size(); ++i) {
            points.push_back({day(2026, static_cast<unsigned>(i) + 1, 1), domain::Money{eur, c.balances[i]}});
        }
        const auto chart = analysis::build_charts(points, eur, fr);
        ASSERT_TRUE(chart.has_value()) << c.what;
        std::vector<std::string> shown;
        for (const auto& label : chart->value_axis) shown.push_back(label.text.toStdString());
        std::vector<std::string> wanted;
        for (const std::int64_t value : c.labels) {
            // The expected labels go through the same formatter as the chart, so the comparison is
            // about the amounts and not about spaces or signs.
            wanted.push_back(text_of(format::format_money(value, "EUR", fr)).toStdString());
        }
        EXPECT_EQ(shown, wanted) << c.what;
    }
}

TEST(StatisticsBalanceChart, TheZeroLevelIsAlwaysSentAndNegativeBalancesLieBelowIt) {
    namespace analysis = controllers::statistics_analysis;
    struct Case {
        const char* what;
        std::vector<std::int64_t> balances;
        int zero_y;
        std::vector<int> ys;
        const char* top_label;
    };
    // Heights are (top - value) * 1000 / (top - bottom), with fractions dropped: 10000 on the axis
    // 0..30000 gives 666. For -12000 on -20000..0 it is 600.
    const std::vector<Case> cases{
        // steps of 50,00: bottom -5000, top 15000.
        {"crossing zero", {-5000, 15000}, 750, {1000, 0}, "150,00"},
        // all negative: top is zero, the bars hang from the top of the plot, the most
        // negative the longest. Steps of 50,00: bottom -20000.
        {"a negative account", {-5000, -20000, -12000}, 0, {250, 1000, 600}, "0,00"},
        // all positive: bottom is zero; steps of 100,00.
        {"a positive account", {10000, 30000}, 1000, {666, 0}, "300,00"},
    };
    for (const auto& c : cases) {
        std::vector<application::BalancePoint> points;
        for (std::size_t i = 0; i < c.balances.size(); ++i) {
            points.push_back({day(2026, static_cast<unsigned>(i) + 1, 1), domain::Money{eur, c.balances[i]}});
        }
        const auto chart = analysis::build_charts(points, eur, fr);
        ASSERT_TRUE(chart.has_value()) << c.what;
        EXPECT_EQ(chart->zero_y, c.zero_y) << c.what;
        std::vector<int> ys;
        for (const auto& marker : chart->markers) ys.push_back(marker.value);
        EXPECT_EQ(ys, c.ys) << c.what;
        ASSERT_FALSE(chart->value_axis.empty()) << c.what;
        // The value axis runs from bottom to top, so its last label is the highest.
        EXPECT_TRUE(chart->value_axis.back().text.contains(c.top_label))
            << c.what << chart->value_axis.back().text.toStdString();
        for (const auto& marker : chart->markers) {
            // Below the zero line exactly when the balance is negative.
            const bool negative = marker.text.startsWith(QChar(0x2212));
            // A larger value means lower on the plot. Both directions are checked: a negative
            // balance must lie below the zero line, and any other must not.
            EXPECT_EQ(marker.value > chart->zero_y, negative) << c.what << " " << marker.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace quillmoor::app
