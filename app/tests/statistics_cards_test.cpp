/*
 * Tests the functions that turn categories, amounts and dates into what the statistics cards draw,
 * with no window, database or queue. The choice tests check the order of the filter entries and
 * the selection each one carries. The trend tests check the geometry of the bars, and the
 * breakdown tests the angles, shares and notes. Expected values are exact numbers in the units of
 * the cards: thousandths for bar lengths, degrees for the ring and plot coordinates for the trend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controllers/statistics_controller/statistics_breakdown.hpp"
#include "controllers/statistics_controller/statistics_charts.hpp"
#include "controllers/statistics_controller/statistics_trends.hpp"
#include "format.hpp"

// The builders of the category breakdown and category trend cards.
namespace quillmoor::app {
namespace {

namespace charts = controllers::statistics_charts;
namespace trends = controllers::statistics_trends;
namespace breakdown = controllers::statistics_breakdown;
using application::CategorySelection;
using domain::CalendarDate;
using domain::Category;
using domain::CategoryKind;
using domain::EntityId;

const domain::Currency eur = *domain::Currency::parse("EUR");
// Number formats, passed separately from the language of the texts: fr writes "50,0 %" and en
// "150.0 %", even where the labels are French.
constexpr std::uint8_t fr = 0;
constexpr std::uint8_t en = 1;

// The date has to exist, as the result of from_ymd() is dereferenced without a check.
CalendarDate day(int y, unsigned m, unsigned d) { return *CalendarDate::from_ymd(y, m, d); }

// Builds categories of one household in three forms: with no group, inside a group, or as the head
// of one. A group is known by the id of its head, written as text, and not by a name.
class StatisticsCardChoices : public ::testing::Test {
protected:
    // The group is the id of a head as text; without one the category stands outside any group.
    Category make(const std::string& name, CategoryKind kind, std::optional<std::string> group = std::nullopt) {
        auto category = *Category::create(EntityId::generate(), household_, name, kind);
        return group ? category.with_group_name(*group) : category;
    }
    // A head carries its own id as its group name, so the id has to exist before the group can be
    // set.
    Category head(const std::string& name, CategoryKind kind) {
        auto category = *Category::create(EntityId::generate(), household_, name, kind);
        return category.with_group_name(category.id().to_string());
    }
    EntityId household_ = EntityId::generate();
};

TEST_F(StatisticsCardChoices, CategoriesAndSubcategoriesFollowTheDisplayOrderOfTheLanguage) {
    const Category zebra = head("Zèbre", CategoryKind::Expense);
    const Category plane = head("Avion", CategoryKind::Expense);
    // Deliberately out of order. The positions matter: categories[3] is "Épicerie", which a check
    // below looks up by its id.
    const std::vector<Category> categories{
        zebra,
        make("Restaurant", CategoryKind::Expense, zebra.id().to_string()),
        make("marché", CategoryKind::Expense, zebra.id().to_string()),
        make("Épicerie", CategoryKind::Expense, zebra.id().to_string()),
        make("école", CategoryKind::Expense),
        make("Bus", CategoryKind::Expense),
        make("Apotheke", CategoryKind::Expense),
        make("Ärzte", CategoryKind::Expense),
        plane,
        make("Salaire", CategoryKind::Income),
    };
    // The list names groups and categories outside any group side by side, so they sort
    // together by the name shown (not where the shared group name of the second kind,
    // "Personnalisées", would sort); in German ä folds to "ae".
    const struct {
        int language;
        std::vector<QString> choices;
        std::size_t plane;
    } cases[] = {
        {0, {"Toutes les dépenses", "Apotheke", "Ärzte", "Avion", "Bus", "école", "Zèbre", "Non catégorisé"}, 3},
        {4, {"Alle Ausgaben", "Ärzte", "Apotheke", "Avion", "Bus", "école", "Zèbre", "Nicht kategorisiert"}, 3},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.language);
        // The members of the group and the income category have to be absent: the list for
        // expenses names heads and ungrouped expense categories only.
        const auto choices = trends::category_choices(categories, CategoryKind::Expense, data_language(row.language));
        EXPECT_EQ(charts::labels_of(choices), row.choices);
        // The filter carries the id of the group, so two groups with the same name would remain
        // distinct.
        EXPECT_EQ(choices[row.plane].filter, (CategorySelection{CategorySelection::Group{plane.id().to_string()}}));
        EXPECT_EQ(choices.back().filter, (CategorySelection{CategorySelection::Uncategorised{}}));
    }
    // A category outside any group whose name sorts after "Personnalisées" and before a group.
    const Category rent = head("Loyer", CategoryKind::Expense);
    // Under the shared name both ungrouped categories would sort at "P", after "Loyer". By their
    // own names "Amendes" comes before it and "Taxes" after it.
    const std::vector<Category> with_taxes{rent, make("Taxes", CategoryKind::Expense),
                                           make("Amendes", CategoryKind::Expense)};
    EXPECT_EQ(charts::labels_of(trends::category_choices(with_taxes, CategoryKind::Expense, DataLanguage::French)),
              (std::vector<QString>{"Toutes les dépenses", "Amendes", "Loyer", "Taxes", "Non catégorisé"}));

    const auto choices = trends::category_choices(categories, CategoryKind::Expense, DataLanguage::French);
    // Index 6 is "Zèbre" in the French list checked above.
    const auto zebra_choice = choices[6];
    const auto subcategories =
        trends::subcategory_choices(categories, CategoryKind::Expense, zebra_choice, DataLanguage::French);
    // An accented first letter sorts with its base letter, not after every plain one.
    EXPECT_EQ(charts::labels_of(subcategories),
              (std::vector<QString>{"Toutes les sous-catégories", "Épicerie", "marché", "Restaurant"}));
    // The first entry narrows nothing: it carries the filter of the whole group.
    EXPECT_EQ(subcategories[0].filter, zebra_choice.filter);
    EXPECT_EQ(subcategories[1].filter, (CategorySelection{CategorySelection::Category{categories[3].id()}}));
    // All expenses, the ungrouped "Ärzte" and the uncategorised entry have no subcategories. Each
    // gives a single entry that keeps its filter, so choosing it changes nothing.
    for (const auto& single : {choices.front(), choices[2], choices.back()}) {
        const auto only = trends::subcategory_choices(categories, CategoryKind::Expense, single, DataLanguage::English);
        ASSERT_EQ(only.size(), 1u);
        EXPECT_EQ(only[0].label, "All subcategories");
        EXPECT_EQ(only[0].filter, single.filter);
    }
    EXPECT_EQ(charts::labels_of(trends::category_choices(categories, CategoryKind::Income, DataLanguage::English)),
              (std::vector<QString>{"All income", "Salaire", "Uncategorized"}));
}

// Months of 2026 from January, each with its value.
std::vector<charts::ChartPoint> months(const std::vector<std::int64_t>& values) {
    std::vector<charts::ChartPoint> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto offset = static_cast<std::int64_t>(i);
        // The end is the 28th, a day that each month has, so adding months never has to shorten
        // it.
        points.push_back({values[i], *day(2026, 1, 1).add_months(offset), *day(2026, 1, 28).add_months(offset)});
    }
    return points;
}

// A bar runs from the zero line to its far end, and vertical positions grow downwards. In these
// cases one unit of amount is 2.1 plot units: 120 ends at 920 - 252 = 668. With a negative amount
// the zero line rises to 710, so that -50 can hang down to 710 + 105 = 815 while 200 reaches up to
// 710 - 420 = 290.
TEST(StatisticsTrendView, BarsHangFromTheZeroLineTheCardSends) {
    const struct {
        const char* what;
        std::vector<std::int64_t> values;
        int zero_line;
        // The first and last bars stand at 30 and 970 with the others spread between them; a bar
        // on its own stands in the middle, at 500.
        std::vector<std::pair<int, int>> bars;  // x, far end
    } cases[] = {
        {"positive amounts", {120, 350, 80}, 920, {{30, 668}, {500, 185}, {970, 752}}},
        {"a negative amount", {-50, 200}, 710, {{30, 815}, {970, 290}}},
        {"a single period", {300}, 920, {{500, 290}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const auto chart = charts::chart_series(months(row.values), day(2025, 1, 1), day(2026, 12, 26), eur, fr);
        const auto view = trends::trend_view(chart, {true, true, std::nullopt}, DataLanguage::French);
        EXPECT_EQ(view.zero_line, row.zero_line);
        ASSERT_EQ(view.bars.size(), row.bars.size());
        for (std::size_t i = 0; i < row.bars.size(); ++i) {
            EXPECT_EQ(view.bars[i].x, row.bars[i].first);
            EXPECT_EQ(view.bars[i].value, row.bars[i].second);
        }
        EXPECT_TRUE(view.status.isEmpty());
        EXPECT_FALSE(view.note_shown);
        EXPECT_EQ(view.label_width, charts::axis_width(chart.ticks));
    }
    // No amount in a period before the known history: the notice, and the partial note.
    const auto empty = charts::chart_series(months({0, 0}), day(2026, 2, 1), day(2026, 2, 10), eur, fr);
    const auto view = trends::trend_view(empty, {false, true, std::nullopt}, DataLanguage::English);
    EXPECT_EQ(view.status, "No known transactions in the partial history.");
    EXPECT_TRUE(view.note_shown);
    EXPECT_FALSE(view.current_period);
    ASSERT_EQ(view.bars.size(), 1u);  // the known, empty February keeps its place
    // A zero amount ends where it starts, on the zero line.
    EXPECT_EQ(view.bars[0].value, view.zero_line);
}

// Makes one income category and one line for each amount, in the same order, and sets the total to
// their sum, which the shares are taken from. The categories are appended to the caller's vector,
// which has to be passed on with the summary because the lines name them by id.
application::StatisticsPeriodSummary income_of(std::vector<std::int64_t> amounts, std::vector<Category>& categories) {
    application::StatisticsPeriodSummary summary{eur,      {eur, 0}, {eur, 0}, {eur, 0}, {eur, 0},
                                                 {eur, 0}, {eur, 0}, {},       {}};
    std::int64_t total = 0;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        categories.push_back(*Category::create(EntityId::generate(), EntityId::generate(), "R" + std::to_string(i + 1),
                                               CategoryKind::Income));
        summary.income_lines.push_back({categories.back().id(), {eur, amounts[i]}});
        total += amounts[i];
    }
    summary.income = {eur, total};
    return summary;
}

// The ring starts at -90 degrees and each slice starts where the one before it ends. For 50, 30
// and 20 the sweeps are 180, 108 and 72, so the starts are -90, 90 and 198, and the last slice
// ends at 270, a full turn. Starts past 180 are kept as they are and not wrapped to negative
// angles.
TEST(StatisticsBreakdownRows, SlicesStartAtTwelveOClockAndTurnPastTheHalf) {
    const struct {
        const char* what;
        std::vector<std::int64_t> amounts;
        std::vector<float> starts;
        std::vector<float> sweeps;
        std::vector<QString> shares;
        // Lengths in thousandths of the largest amount, not of the total: 30 beside 50 gives 600,
        // though its share is 30 %.
        std::vector<int> bars;
    } cases[] = {
        {"halves and a slice across ±180°",
         {50, 30, 20},
         {-90.0F, 90.0F, 198.0F},
         {180.0F, 108.0F, 72.0F},
         {"50,0 %", "30,0 %", "20,0 %"},
         {1000, 600, 400}},
        {"three equal thirds show 99,9 % in all",
         {1, 1, 1},
         {-90.0F, 30.0F, 150.0F},
         {120.0F, 120.0F, 120.0F},
         {"33,3 %", "33,3 %", "33,3 %"},
         {1000, 1000, 1000}},
        {"one category, the whole ring", {7}, {-90.0F}, {360.0F}, {"100,0 %"}, {1000}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        std::vector<Category> categories;
        const auto summary = income_of(row.amounts, categories);
        const auto found = charts::breakdown_rows(summary, categories, false, DataLanguage::French, fr);
        ASSERT_TRUE(found.has_value());
        EXPECT_FALSE(found->donut_unavailable);
        ASSERT_EQ(found->rows.size(), row.starts.size());
        for (std::size_t i = 0; i < row.starts.size(); ++i) {
            const auto& data = found->rows[i];
            EXPECT_NEAR(data.start_angle, row.starts[i], 1e-3);
            EXPECT_NEAR(data.sweep_angle, row.sweeps[i], 1e-3);
            EXPECT_EQ(data.share_text, row.shares[i]);
            EXPECT_EQ(data.share_permille, row.bars[i]);
            // Colours follow the position of the row, starting at 0.
            EXPECT_EQ(data.color_index, static_cast<int>(i));
            EXPECT_FALSE(data.slice_path.isEmpty());
            EXPECT_FALSE(data.is_negative);
        }
    }
}

// Shares are taken from the net total of 300 - 100 = 200, so they come to 150 % and -50 %. A share
// below zero cannot be drawn as a slice. The unavailable flag is raised for the income card only,
// while both cards keep their two rows.
TEST(StatisticsBreakdownRows, ANegativeRowIsRedInBothCardsAndBreaksOnlyTheDonut) {
    for (const bool expenses : {true, false}) {
        SCOPED_TRACE(expenses);
        const auto kind = expenses ? CategoryKind::Expense : CategoryKind::Income;
        const std::vector<Category> categories{
            *Category::create(EntityId::generate(), EntityId::generate(), "Plus", kind),
            *Category::create(EntityId::generate(), EntityId::generate(), "Moins", kind)};
        application::StatisticsPeriodSummary summary{eur,      {eur, 0}, {eur, 0}, {eur, 0}, {eur, 0},
                                                     {eur, 0}, {eur, 0}, {},       {}};
        // Bound to the list that matches the kind under test, so the same two lines fill either
        // card.
        auto& lines = expenses ? summary.expense_lines : summary.income_lines;
        lines = {{categories[0].id(), {eur, 300}}, {categories[1].id(), {eur, -100}}};
        (expenses ? summary.expense : summary.income) = {eur, 200};
        const auto found = charts::breakdown_rows(summary, categories, expenses, DataLanguage::French, en);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->donut_unavailable, !expenses);
        ASSERT_EQ(found->rows.size(), 2u);
        EXPECT_EQ(found->rows[0].share_text, "150.0 %");
        // The sign is the typographic minus U+2212 and not the hyphen of the keyboard.
        EXPECT_EQ(found->rows[1].share_text, "\u221250.0 %");
        EXPECT_EQ(found->rows[1].share_permille, 333);  // |−100| of the largest 300
        EXPECT_TRUE(found->rows[1].is_negative);
        EXPECT_TRUE(found->rows[1].slice_path.isEmpty());
    }
}

TEST(StatisticsBreakdownView, TheCentreIsTheIncomeAndTheBadgeOnlyForAPeriodBeforeTheHistory) {
    // Empty rows are enough here, as the notes depend on how many rows there are and not on what
    // they hold.
    const auto rows = [](int count) {
        charts::Breakdown card;
        for (int i = 0; i < count; ++i) card.rows.push_back(StatisticsMortgageData{});
        return card;
    };
    // The history starts below are measured against this range: on its first day the history is
    // still complete, from 1 June it is partial, and from 2027 the period has no known day.
    const application::StatisticsRange year{day(2026, 1, 1), day(2026, 12, 26), false};
    const struct {
        const char* what;
        std::optional<CalendarDate> history_start;
        int expense_rows;
        int income_rows;
        bool partial;
        // A note is expected only where its card has no rows. It says that the period is empty
        // when some of it is known, and that the history is unavailable when none is.
        QString expense_note;
        QString income_note;
    } cases[] = {
        {"a period ending today inside the history", day(2025, 3, 1), 2, 1, false, "", ""},
        {"the history starts on the period's first day", day(2026, 1, 1), 0, 1, false,
         "Aucune dépense sur cette période.", ""},
        {"the history starts inside the period", day(2026, 6, 1), 1, 0, true, "", "Aucun revenu sur cette période."},
        {"the history starts after the period", day(2027, 1, 1), 0, 0, true, "Historique indisponible.",
         "Historique indisponible."},
        {"no history start", std::nullopt, 0, 0, true, "Historique indisponible.", "Historique indisponible."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The income total is passed apart from the rows, so the centre shows it even in the cases
        // with no income rows.
        const auto view = breakdown::breakdown_view(
            {rows(row.expense_rows), rows(row.income_rows), {eur, 123456}, year, row.history_start},
            DataLanguage::French, fr);
        EXPECT_EQ(view.partial_history, row.partial);
        EXPECT_EQ(view.expense_note, row.expense_note);
        EXPECT_EQ(view.income_note, row.income_note);
        EXPECT_EQ(view.expense_rows.size(), static_cast<std::size_t>(row.expense_rows));
        EXPECT_EQ(view.income_rows.size(), static_cast<std::size_t>(row.income_rows));
        EXPECT_EQ(view.donut_centre.toStdString(), format::format_money(123456, "EUR", fr));
    }
}

}  // namespace
}  // namespace quillmoor::app
