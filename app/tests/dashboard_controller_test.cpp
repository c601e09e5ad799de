/*
 * Checks the dashboard in two layers. The functions that turn figures into texts, percentages and
 * outlines are called directly with hand-made values; then the controller is run against the
 * window, data file and job runner of the fixture. A controller test fills the data file or
 * prepares results, registers the callbacks, asks for a refresh, lets the runner go idle and reads
 * the window's properties back. The load function and the clock are passed in, so a test can count
 * reads, make one fail or move the day. Callbacks have to be registered before a refresh is asked
 * for, and new figures reach the window only when the runner has run.
 */
#include <string>
#include <tuple>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/common/donut_segment.hpp"
#include "controllers/dashboard_controller.hpp"
#include "controllers/dashboard_controller/dashboard_view.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/household_service.hpp"

namespace quillmoor::app {
namespace {

using application::dashboard_analysis::CategoryTotal;
using application::dashboard_analysis::DashboardAnalysis;
using controllers::DashboardController;
using domain::Money;
namespace rows = controllers::dashboard_rows;
namespace common = controllers::common;
namespace dashboard = controllers::dashboard;

// The current day for both the accounts opened here and the clock that install() passes in: a
// planned row of 15 March is due today, one of 20 March is still to come.
const domain::CalendarDate today = *domain::CalendarDate::from_ymd(2026, 3, 15);
// Number format, passed separately from the language of the words: 0 gives "12,00 €" and 1 gives
// "€12.00". The budget test pairs German words with format 0 to keep the two apart.
constexpr std::uint8_t fr = 0;

// The parse result is dereferenced unchecked, so the code passed must be one the domain accepts.
domain::Currency currency(std::string_view code) { return *domain::Currency::parse(code); }
// Amounts are in minor units: eur(1200) is 12,00 €.
Money eur(std::int64_t minor) { return Money{currency("EUR"), minor}; }
// Fills the last byte and leaves the others zero, so two ids are equal exactly when their numbers
// are. Tests use this to tie a budget line to its category by a small number.
domain::EntityId id_of(std::uint8_t n) {
    domain::EntityId::Bytes bytes{};
    bytes[15] = n;
    return domain::EntityId::from_bytes(bytes);
}

// ---- Pure builders

TEST(DashboardRows, AxisScaleStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    // largest bar, top, step, ticks
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, int>> cases{
        {0, 100, 20, 5},
        {-500, 100, 20, 5},
        {1, 3, 1, 3},
        {26, 30, 10, 3},
        {100, 100, 20, 5},
        {1000, 1000, 200, 5},
        {12345, 15000, 5000, 3},
        {30000, 30000, 10000, 3},
        {99999, 100000, 20000, 5},
        {250001, 300000, 100000, 3},
    };
    // In each row the top is step times ticks and covers the largest bar: 12345 takes a step of
    // 5000, and three steps reach 15000. A zero or negative bar gets the scale of 100, so the top
    // is not zero when a bar's percentage is taken of it.
    for (const auto& [largest, top, step, ticks] : cases) {
        EXPECT_EQ(rows::chart_axis_scale(largest), (rows::AxisScale{top, step, ticks})) << largest;
    }
}

TEST(DashboardRows, RingSegmentOutlines) {
    // start, sweep, outline
    const std::vector<std::tuple<double, double, std::string>> cases{
        {-90, 90, "M 60.000 4.000 A 56 56 0 0 1 116.000 60.000 L 92.000 60.000 A 32 32 0 0 0 60.000 28.000 Z"},
        {-90, 270, "M 60.000 4.000 A 56 56 0 1 1 4.000 60.000 L 28.000 60.000 A 32 32 0 1 0 60.000 28.000 Z"},
        {0, 180, "M 116.000 60.000 A 56 56 0 0 1 4.000 60.000 L 28.000 60.000 A 32 32 0 0 0 92.000 60.000 Z"},
        // The whole ring is two half circles each way, so the arc is never empty.
        {-90, 360,
         "M 60.000 4.000 A 56 56 0 0 1 60.000 116.000 A 56 56 0 0 1 60.000 4.000 L 60.000 28.000 A 32 32 0 0 0 60.000 "
         "92.000 A 32 32 0 0 0 60.000 28.000 Z"},
        {-90, 359.9995,
         "M 60.000 4.000 A 56 56 0 0 1 60.000 116.000 A 56 56 0 0 1 60.000 4.000 L 60.000 28.000 A 32 32 0 0 0 60.000 "
         "92.000 A 32 32 0 0 0 60.000 28.000 Z"},
    };
    for (const auto& [start, sweep, outline] : cases) {
        EXPECT_EQ(common::donut_segment_path(start, sweep), outline) << start << " " << sweep;
    }
}

// Percentages are rounded down and stop at 100: 7999 of 10000 gives 79, and 9000 of 5000 gives 100
// rather than 180. Rows that are not overspent follow by falling percentage, and four rows are
// kept.
TEST(DashboardRows, BudgetRowsShowUsageAndStatusOverspentFirst) {
    const auto category = [](std::uint8_t n, const char* name) {
        return *domain::Category::create(id_of(n), id_of(99), name, domain::CategoryKind::Expense);
    };
    // Id 7 is absent on purpose, so its line falls back to the general label "Catégorie". Zoo has
    // no budget line and therefore gets no row.
    const std::vector<domain::Category> categories{category(1, "Courses"), category(2, "Loisirs"), category(3, "Santé"),
                                                   category(4, "Zoo")};
    application::dashboard_service::MonthBudgets budgets;
    const auto line = [&](std::uint8_t n, std::int64_t planned, std::int64_t spent) {
        budgets.lines.push_back(*domain::BudgetLineProgress::create(id_of(n), eur(planned), eur(spent)));
    };
    line(1, 10000, 7999);  // 79 %
    line(2, 10000, 8000);  // 80 %: near the limit
    line(3, 0, 0);         // nothing planned, nothing spent
    line(7, 0, 1200);      // planned 0 and spent: 100 %, overspent; its category is gone
    // Groups compete with the category lines for the same four rows. The amounts are planned,
    // spent and what remains: 5000 less 9000 is -4000.
    budgets.groups.push_back(
        application::BudgetGroupProgress{"Maison", eur(5000), eur(9000), eur(-4000), id_of(50), true});
    const auto shown = rows::budget_rows(budgets, categories, DataLanguage::French, fr);
    // label, text, status, percent, overspent
    const std::vector<std::tuple<QString, QString, QString, int, bool>> expected{
        {"Catégorie", "12,00 € / 0,00 €", "Dépassé", 100, true},
        {"Maison", "90,00 € / 50,00 €", "Dépassé", 100, true},
        {"Loisirs", "80,00 € / 100,00 €", "Proche de la limite", 80, false},
        {"Courses", "79,99 € / 100,00 €", "Budget mensuel", 79, false},
    };
    // A fatal check, because the loop below indexes the shown rows by the size of the expected
    // list.
    ASSERT_EQ(shown.size(), expected.size());  // the fifth, at 0 %, is cut
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [label, text, status, percent, overspent] = expected[i];
        EXPECT_EQ(shown[i].label.toStdString(), label.toStdString());
        QString plain = shown[i].text;
        // Formatted amounts can hold a narrow no-break space (U+202F) or a no-break space
        // (U+00A0). Both become plain spaces so that the expected texts can be typed normally.
        plain.replace(QChar(0x202F), ' ').replace(QChar(0xA0), ' ');
        EXPECT_EQ(plain.toStdString(), text.toStdString());
        EXPECT_EQ(shown[i].detail, status);
        EXPECT_EQ(shown[i].percent, percent);
        EXPECT_EQ(shown[i].flag, overspent);
    }
    // Index 2 is Loisirs, at 80 %: its status follows the language argument while the number
    // format stays at 0.
    EXPECT_EQ(rows::budget_rows(budgets, categories, DataLanguage::German, fr)[2].detail, "Nahe am Limit");
}

// The cards list the first coming payments and budget lines: what they were not given is
// counted for them, from the counts the read made before its cuts, so that a fifth budget line
// (four listed) or a sixth payment is not lost from view.
TEST(DashboardRows, TheCardsCountWhatTheyAreNotGiven) {
    // Describes one set of figures and the two counts expected from it. The counts found and the
    // rows held are separate fields because the read may have cut its lists before the card cuts
    // them again.
    struct Case {
        const char* name;
        std::size_t upcoming_found;
        std::size_t lines_found;  // category lines before the read's cut
        std::size_t lines_held;   // what the read kept of them
        std::size_t groups;
        bool budgets_read;
        int upcoming_more;
        int budgets_more;
    };
    // The budget count is the lines found plus the groups, less the four rows listed, and not
    // below zero: 4 + 2 - 4 = 2. When lines_found is 0 the held lines are counted in its place: 3
    // + 2 - 4 = 1.
    const std::vector<Case> cases{
        {"nothing", 0, 0, 0, 0, true, 0, 0},
        {"fewer than the card holds", 0, 2, 2, 1, true, 0, 0},
        {"five lines, four kept", 0, 5, 4, 0, true, 0, 1},
        {"four lines and two groups, four rows listed", 0, 4, 4, 2, true, 0, 2},
        {"a count not given counts the lines held", 0, 0, 3, 2, true, 0, 1},
        {"nine coming payments, none given", 9, 0, 0, 0, true, 9, 0},
        {"a budget that could not be read", 0, 0, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        application::dashboard_service::DashboardFigures figures;
        // No payment is added to the list itself, so the whole number found has to come out as
        // "more": nine found, none given, nine missing.
        figures.upcoming.found = c.upcoming_found;
        if (c.budgets_read) {
            application::dashboard_service::MonthBudgets budgets;
            for (std::size_t n = 0; n < c.lines_held; ++n) {
                // Line n has spent n % of its plan, since 100 minor units are 1 % of 10000. Ids
                // start at 1 here and at 50 for the groups, so they do not collide.
                budgets.lines.push_back(*domain::BudgetLineProgress::create(
                    id_of(static_cast<std::uint8_t>(n + 1)), eur(10000), eur(100 * static_cast<std::int64_t>(n))));
            }
            for (std::size_t n = 0; n < c.groups; ++n) {
                budgets.groups.push_back(
                    application::BudgetGroupProgress{"Groupe " + std::to_string(n), eur(5000), eur(1000), eur(4000),
                                                     id_of(static_cast<std::uint8_t>(50 + n)), false});
            }
            budgets.lines_found = c.lines_found;
            figures.budgets = budgets;
        } else {
            // A failed budget read is held inside the figures as an error value; the builder has
            // to turn it into a count of 0 instead of reading through it.
            figures.budgets =
                std::unexpected(application::ApplicationError(application::ApplicationError::Kind::Repository));
        }
        const auto texts = rows::dashboard_texts(figures, "EUR", DataLanguage::French, fr);
        EXPECT_EQ(texts.upcoming_more, c.upcoming_more);
        EXPECT_EQ(texts.budgets_more, c.budgets_more);
    }
}

// A coming payment's label the program wrote (a mortgage's linked payment, a transfer's
// start) is in the card's language; the user's label as typed.
TEST(DashboardRows, ComingPaymentsLabelsInTheLanguage) {
    // Rule id, date, account and amount are the same for all items, so any difference between the
    // rows comes from the label and the kind alone.
    const auto occurrence = [](std::string label, domain::RecurringRuleKind kind) {
        return domain::UpcomingItem{domain::UpcomingOccurrence{
            domain::RecurringOccurrence{id_of(7), domain::CalendarDate::from_ymd(2026, 3, 20).value(), id_of(1),
                                        std::move(label), eur(-1000), kind, std::nullopt}}};
    };
    // The mortgage wording is translated when a separator and a name follow it. The same words
    // alone, on a standard rule, count as typed by the user and stay in French in all three
    // languages.
    const std::vector<domain::UpcomingItem> items{
        occurrence("Crédit immobilier · Maison", domain::RecurringRuleKind::standard()),
        occurrence("Loyer", domain::RecurringRuleKind::transfer(id_of(2))),
        occurrence("Crédit immobilier", domain::RecurringRuleKind::standard()),
        // The label the transfer form gives a transfer left without one.
        occurrence("Virement interne", domain::RecurringRuleKind::transfer(id_of(2))),
    };
    // A transfer gets the language's word in front of its label. "Loyer" is then kept as typed,
    // while the form's default "Virement interne" is translated as well, which in French gives
    // "Virement · Virement interne".
    const std::vector<std::pair<DataLanguage, std::vector<std::string>>> cases{
        {DataLanguage::English,
         {"Mortgage · Maison", "Transfer · Loyer", "Crédit immobilier", "Transfer · Internal transfer"}},
        {DataLanguage::German,
         {"Immobilienkredit · Maison", "Überweisung · Loyer", "Crédit immobilier",
          "Überweisung · Interne Überweisung"}},
        {DataLanguage::French,
         {"Crédit immobilier · Maison", "Virement · Loyer", "Crédit immobilier", "Virement · Virement interne"}},
    };
    for (const auto& [language, labels] : cases) {
        std::vector<std::string> shown;
        for (const auto& row : rows::upcoming_rows(items, language, 0)) shown.push_back(row.label.toStdString());
        EXPECT_EQ(shown, labels) << static_cast<int>(language);
    }
}

// Shares are taken of the sum of absolute balances: 100 and 700 of 800. The first is 12.5 %, shown
// as 13 % but drawn as 45 degrees; the second is 87.5 %, shown as 88 % and drawn as 315. Angles
// come from the amounts, since shown percentages adding up to 101 would overrun the ring.
TEST(DashboardRows, DistributionRing) {
    const application::BalanceDistribution split{
        eur(-600), 800, "EUR", {{"Courant", "EUR", 100, id_of(1), 100, 13}, {"Carte", "EUR", -700, id_of(2), 700, 88}},
        true,      true};
    const rows::DistributionPanel panel = rows::distribution_panel(split, DataLanguage::English, 1);
    ASSERT_EQ(panel.slices.size(), 2u);
    EXPECT_EQ(panel.slices[0].percent_text, "13 %");
    EXPECT_FLOAT_EQ(panel.slices[0].start_angle, -90.0F);
    EXPECT_FLOAT_EQ(panel.slices[0].sweep, 45.0F);
    // A slice starts where the one before it ends: -90 + 45 = -45.
    EXPECT_FLOAT_EQ(panel.slices[1].start_angle, -45.0F);
    EXPECT_FLOAT_EQ(panel.slices[1].sweep, 315.0F);
    EXPECT_EQ(panel.slices[1].color_index, 1);
    EXPECT_TRUE(panel.slices[1].highlighted);
    EXPECT_FALSE(panel.slices[0].highlighted);
    EXPECT_EQ(panel.slices[1].amount_text, QString::fromUtf8("−€7.00"));
    EXPECT_EQ(panel.slices[0].path.toStdString(), common::donut_segment_path(-90, 45));
    EXPECT_EQ(panel.note, "Distribution uses absolute balances. EUR only; other currencies excluded.");
    // Each language puts the currency where it says "only".
    EXPECT_EQ(rows::distribution_panel(split, DataLanguage::German, 1).note.toStdString(),
              "Die Verteilung basiert auf den absoluten Kontosalden. Nur EUR; andere Währungen ausgeschlossen.");
    EXPECT_EQ(rows::distribution_panel(split, DataLanguage::Spanish, 1).note.toStdString(),
              "La distribución utiliza los saldos absolutos. Solo EUR; se excluyen otras monedas.");
    // The total is the signed sum, 100 - 700 = -600 minor units, and not the 800 that the shares
    // are measured against. The minus is U+2212, not a hyphen.
    EXPECT_EQ(panel.total, QString::fromUtf8("−€6.00"));
    EXPECT_EQ(panel.currency, "EUR");

    // Only empty accounts: no slice is drawn and the note says why.
    const application::BalanceDistribution zero{eur(0), 0,    "EUR", {{"Courant", "EUR", 0, id_of(1), 0, 0}},
                                                false,  false};
    const rows::DistributionPanel empty = rows::distribution_panel(zero, DataLanguage::French, fr);
    // The account keeps its entry although its outline is empty: with an absolute sum of 0 there
    // is no share to draw.
    ASSERT_EQ(empty.slices.size(), 1u);
    EXPECT_TRUE(empty.slices[0].path.isEmpty());
    EXPECT_EQ(empty.note, "Aucun solde à répartir.");

    // No account at all.
    const rows::DistributionPanel none = rows::distribution_panel(std::nullopt, DataLanguage::Spanish, fr);
    EXPECT_TRUE(none.slices.empty());
    EXPECT_EQ(none.note, "No hay saldo que distribuir.");
    // Without a distribution there is no currency to format an amount in, so the total is a dash
    // and the currency is empty.
    EXPECT_EQ(none.total, QString::fromUtf8("—"));
    EXPECT_TRUE(none.currency.isEmpty());
}

// Expenses are given as a positive number and the net is derived here: 150000 less 200000 gives
// -50000. The period's fifth field is left empty.
DashboardAnalysis period(std::string_view code, std::int64_t income, std::int64_t expense,
                         std::vector<CategoryTotal> categories = {}) {
    return DashboardAnalysis{currency(code),
                             Money{currency(code), income},
                             Money{currency(code), expense},
                             Money{currency(code), income - expense},
                             {},
                             std::move(categories)};
}

TEST(DashboardRows, FiguresPutTheMainCurrencyFirstAndExpensesWithoutSign) {
    const std::vector<DashboardAnalysis> by_code{period("CHF", 0, 0), period("EUR", 150000, 200000),
                                                 period("USD", 5000, 0)};
    // Only the main currency moves; the others keep the order they came in, so CHF stays ahead of
    // USD.
    const auto ordered = rows::main_currency_first(by_code, "EUR");
    std::vector<std::string> codes;
    for (const auto& p : ordered) codes.push_back(p.currency.code());
    EXPECT_EQ(codes, (std::vector<std::string>{"EUR", "CHF", "USD"}));

    // The three texts list the currencies in the order given. Income and net carry a sign unless
    // the amount is zero, while expenses have none, even though they reduce the net.
    const rows::PeriodTexts texts = rows::period_texts(rows::main_currency_first(by_code, "USD"), 1);
    EXPECT_EQ(texts.income, QString::fromUtf8("+$50.00 · CHF 0.00 · +€1,500.00"));
    EXPECT_EQ(texts.expenses, QString::fromUtf8("$0.00 · CHF 0.00 · €2,000.00"));
    EXPECT_EQ(texts.net, QString::fromUtf8("+$50.00 · CHF 0.00 · −€500.00"));
    // With no period at all each text is a dash, not an empty string.
    EXPECT_EQ(rows::period_texts({}, 1), (rows::PeriodTexts{"—", "—", "—"}));
}

TEST(DashboardRows, CashFlowAxisAndBars) {
    const std::vector<DashboardAnalysis> periods{period("EUR", 12345, 6000), period("CHF", 0, 0)};
    // Each currency gets its own chart and its own axis. The larger of 12345 and 6000 sets the top
    // at 15000, and both bars are measured against it: 82.3 is cut to 82, and 6000 gives exactly
    // 40.
    const auto charts = rows::cash_flow_rows(periods, 1);
    ASSERT_EQ(charts.size(), 2u);
    // Amounts beside the bars have no plus sign, unlike the income text of period_texts().
    EXPECT_EQ(charts[0].income_text, QString::fromUtf8("€123.45"));
    EXPECT_EQ(charts[0].income_percent, 82);  // 12 345 of 15 000
    EXPECT_EQ(charts[0].expenses_percent, 40);
    std::vector<std::pair<QString, int>> ticks;
    for (const QVariant& tick : charts[0].scale) {
        // The scale holds QVariants that have to be unpacked to their value type. Ticks run from
        // the top down to zero, and positions are whole percentages rounded down: 10000 of 15000
        // is 66.
        const auto value = tick.value<ChartValueData>();
        ticks.emplace_back(value.text, value.position);
    }
    const std::vector<std::pair<QString, int>> expected{
        {"€150.00", 100}, {"€100.00", 66}, {"€50.00", 33}, {"€0.00", 0}};
    EXPECT_EQ(ticks, expected);
    // A currency without movements keeps its chart; the default top of 100 minor units makes its
    // bars 0 % without dividing by zero.
    EXPECT_EQ(charts[1].income_percent, 0);
    EXPECT_EQ(charts[1].scale.size(), 6);  // 0 to 1.00 in five steps
}

// Bars are measured against the first row's amount and not against total expenses: 6000 of 8000 is
// 75 %, although it is 30 % of the 20000 spent. Fractions are cut, so 1000 of 8000 is 12.
TEST(DashboardRows, CategoryBarsAreRelativeToTheFirstRow) {
    // The third and fifth rows have the same label and neither has a built-in key; the id alone
    // marks the fifth as a real category whose name must not be translated. The second has a
    // built-in key, but its label is no longer the built-in name.
    const std::vector<DashboardAnalysis> periods{
        period("EUR", 0, 20000,
               {CategoryTotal{"Épicerie", eur(8000), std::string{"alimentation.epicerie"}, id_of(1)},
                CategoryTotal{"Mes courses", eur(6000), std::string{"alimentation.restaurant"}, id_of(2)},
                CategoryTotal{"Non catégorisé", eur(4000), std::nullopt, std::nullopt},
                CategoryTotal{"Autres catégories", eur(2000), std::nullopt, std::nullopt},
                CategoryTotal{"Non catégorisé", eur(1000), std::nullopt, id_of(3)}})};
    const auto shown = rows::category_rows(periods, DataLanguage::English, 1);
    ASSERT_EQ(shown.size(), 1u);
    std::vector<std::tuple<QString, QString, int>> got;
    for (const QVariant& share : shown[0].shares) {
        const auto row = share.value<DashboardCategoryShareData>();
        got.emplace_back(row.label, row.amount, row.percent);
    }
    // A renamed built-in category keeps the user's name, and so does a category the user
    // called as the service calls the amounts without one.
    const std::vector<std::tuple<QString, QString, int>> expected{{"Groceries", "€80.00", 100},
                                                                  {"Mes courses", "€60.00", 75},
                                                                  {"Uncategorized", "€40.00", 50},
                                                                  {"Other categories", "€20.00", 25},
                                                                  {"Non catégorisé", "€10.00", 12}};
    EXPECT_EQ(got, expected);
}

// ---- The controller on a data file

class DashboardControllerTest : public testing::ControllerTest {
protected:
    // The fixture's own set-up has to come first, since the window is used right after it.
    // Language index 0 is French, the language of the texts expected unless a test changes it.
    void SetUp() override {
        ControllerTest::SetUp();
        window().set_main_currency("EUR");
        window().set_language_index(0);
    }
    [[nodiscard]] controllers::dashboard_controller::DashboardView page() {
        return controllers::dashboard_controller::view(window());
    }
    // Has to run before account(), which makes this person the owner. A failed ASSERT leaves this
    // helper but not the calling test, and is possible here only because the return type is void.
    void with_household() {
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id();
    }
    // Opens a checking account with an opening balance in minor units and returns its id as text.
    // A failure is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
    // value, and the caller then gets an empty id.
    std::string account(const std::string& name, std::string_view code = "EUR", std::int64_t opening = 0) {
        auto created = application::account_service::create_account(
            database(), {name, domain::AccountType::Checking, currency(code), {ann_}, ""},
            Money{currency(code), opening}, today);
        EXPECT_TRUE(created.has_value());
        return created ? created->id().to_string() : std::string();
    }
    // Builds an id in UUID form from a repeated prefix and a zero-padded counter: the first call
    // with 'c' gives cccccccc-0000-4000-8000-000000000001. The prefix should be a hexadecimal
    // digit; it decides how ids sort. Transactions and entries draw on the same counter, so no
    // number comes twice in a test.
    std::string next_id(char prefix) {
        const std::string n = std::to_string(++rows_);
        return std::string(8, prefix) + "-0000-4000-8000-" + std::string(12 - n.size(), '0') + n;
    }
    // `prefix` starts the operation's id, so that ids need not follow the order of writing.
    void operation(const std::string& day, const std::string& status, const std::string& label,
                   std::vector<std::pair<std::string, std::int64_t>> entries, char prefix = 'c') {
        // Writes directly to the tables, without the services. Two entries make the operation a
        // transfer, any other number a standard one. The household id and the currency are
        // selected from existing rows, so the household and the accounts must be there first, or
        // the statements insert nothing. Texts are joined into the SQL as given, so they must not
        // contain a single quote.
        const std::string tx = next_id(prefix);
        // clang-format off
        run_sql("INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
                "SELECT '" + tx + "', id, '" + day + "', '" + status + "', "
                "'" + label + "', '" + (entries.size() == 2 ? "transfer" : "standard") + "' "
                "FROM households");
        // clang-format on
        for (const auto& [account_id, amount] : entries) {
            // clang-format off
            run_sql("INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
                    "SELECT '" + next_id('d') + "', '" + tx + "', id, " + std::to_string(amount) + ", currency_code "
                    "FROM accounts WHERE id = '" + account_id + "'");
            // clang-format on
        }
    }
    // Registers the callbacks but loads nothing; a test still has to ask for a refresh.
    void install(dashboard::LoadFigures load = dashboard::service_figures()) {
        // The controller is a temporary and is gone at the end of this statement, so the callbacks
        // must themselves hold whatever they need later.
        DashboardController{context(), database(), std::move(load), [] { return today; }}.register_callbacks();
    }
    // Asks for a read and carries it through to the window. Tests that look at the state in
    // between call refresh_dashboard() and drive the runner themselves.
    void refresh() {
        window().refresh_dashboard();
        runner().run_until_idle();
    }
    // Copies a model's rows out so that they can be compared as a vector. A null model counts as
    // an empty list.
    template <typename Row>
    std::vector<Row> list(const RecordListModel* model) {
        std::vector<Row> out;
        for (int i = 0; model != nullptr && i < model->count(); ++i) out.push_back(model->row<Row>(i));
        return out;
    }

    // A zero id until with_household() stores the person it adds.
    domain::EntityId ann_ = id_of(0);
    int rows_ = 0;
};

TEST_F(DashboardControllerTest, ShowsTheFiguresOfTheDataFile) {
    with_household();
    const std::string main = account("Courant", "EUR", 100000);
    const std::string savings = account("Livret", "EUR");
    operation("2026-03-10", "posted", "Salaire", {{main, 250000}});
    // The two entries are listed as one row named after both accounts, "Courant → Livret"; the
    // label "Épargne" is not shown.
    operation("2026-03-12", "posted", "Épargne", {{main, -50000}, {savings, 50000}});
    operation("2026-03-14", "posted", "Boulangerie", {{main, -1250}}, 'f');
    operation("2026-03-20", "planned", "Dentiste", {{main, -6000}});
    // Written after the bakery on the same day, with a smaller id: listed after it, as the
    // Transactions list lists it.
    operation("2026-03-14", "posted", "Café", {{main, -350}}, 'a');
    // Planned for today itself, so it is expected both at the top of the recent list and first
    // among the coming payments. Dentiste, five days later, appears only among the latter.
    operation("2026-03-15", "planned", "Pharmacie", {{main, -900}});
    window().set_header_total_text("2");  // the accounts page's figure: never the dashboard's to write
    install();
    refresh();

    EXPECT_FALSE(window().get_dashboard_busy());
    EXPECT_TRUE(window().get_dashboard_status_text().isEmpty());
    EXPECT_EQ(window().get_header_total_text(), "2");
    // This count is the number of coming payments, here Pharmacie and Dentiste, and not the number
    // of recent rows.
    EXPECT_EQ(window().get_dashboard_count_text(), "2");
    // The newest day first, the larger id first within a day; the opening and the
    // planned operation still to come are left out (it is listed under "À venir").
    const auto recent = list<DashboardRecentData>(window().get_dashboard_recent());
    std::vector<QString> labels;
    for (const auto& row : recent) labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<QString>{"Pharmacie", "Boulangerie", QString::fromUtf8("Café"),
                                            QString::fromUtf8("Courant → Livret"), "Salaire"}));
    ASSERT_EQ(recent.size(), 5u);
    EXPECT_TRUE(recent[0].planned);
    EXPECT_EQ(recent[0].status, "Prévue");
    EXPECT_EQ(recent[0].tone, 2);
    EXPECT_EQ(recent[2].account, "Courant");
    EXPECT_FALSE(recent[2].planned);
    EXPECT_EQ(recent[3].account, "Virement");
    EXPECT_EQ(recent[3].tone, 0);
    // A transfer is neither income nor expense, so its amount has no minus sign (U+2212), although
    // one of its entries is -50000.
    EXPECT_FALSE(recent[3].amount.contains(QChar(0x2212)));
    const auto upcoming = list<CompositionData>(page().upcoming_payments());
    ASSERT_EQ(upcoming.size(), 2u);
    EXPECT_EQ(upcoming[0].label, "Pharmacie");
    EXPECT_EQ(upcoming[1].label, "Dentiste");
    EXPECT_EQ(upcoming[1].detail, "20/03");
    EXPECT_TRUE(upcoming[1].flag);
    EXPECT_EQ(upcoming[1].percent, -1);
    EXPECT_EQ(page().distribution_currency(), "EUR");
    EXPECT_EQ(list<DashboardBudgetData>(page().distribution_slices()).size(), 2u);
    EXPECT_TRUE(page().income().startsWith('+'));
    EXPECT_FALSE(page().expenses().startsWith('+'));
    // Both accounts are in euros, and there is one series per currency.
    EXPECT_EQ(list<DashboardUpcomingData>(page().cash_flow_series()).size(), 1u);
}

// A label the program wrote (a movement into a financial asset, the reversal of one) reads
// in the list's language, before and after a change of it; the user's label as typed.
TEST_F(DashboardControllerTest, TheRecentListShowsTheLabelsTheProgramWroteInTheLanguage) {
    with_household();
    const std::string main = account("Courant", "EUR", 100000);
    const auto household = application::household_service::current_household(database());
    ASSERT_TRUE(household);
    const auto fund = application::asset_service::create_asset(
        database(), {.name = "Fundo Indexa",
                     .kind = domain::AssetKind::FinancialAsset,
                     .currency = currency("EUR"),
                     .acquisition_date = std::nullopt,
                     .acquisition_cost = std::nullopt,
                     .valuation_date = domain::CalendarDate::from_ymd(2026, 3, 1).value(),
                     .initial_value = Money{currency("EUR"), 100000},
                     .owners = {ann_}});
    ASSERT_TRUE(fund) << fund.error().debug();
    // A positive amount goes from the account into the asset, a negative one comes back out. The
    // day is a day of March 2026, and a new operation key is drawn on each call, so the movements
    // are distinct operations.
    const auto movement = [&](int day, std::int64_t amount, std::string label) {
        return application::financial_asset_service::record_movement(
            database(), {.household_id = household->id(),
                         .asset_id = fund->id(),
                         .account_id = *domain::EntityId::parse(main),
                         .effective_date = domain::CalendarDate::from_ymd(2026, 3, day).value(),
                         .amount = Money{currency("EUR"), amount},
                         .label = std::move(label),
                         .operation_key = domain::EntityId::generate(),
                         .correction_of = std::nullopt});
    };
    // As the transfer form labels them.
    const auto into = movement(10, 50000, "Virement vers Fundo Indexa");
    // Must stop the test on failure, because the id of this movement is used for the reversal
    // below.
    ASSERT_TRUE(into) << into.error().debug();
    ASSERT_TRUE(movement(11, -20000, "Retrait depuis Fundo Indexa"));
    ASSERT_TRUE(application::financial_asset_service::reverse_movement(database(), household->id(), fund->id(),
                                                                       into->id(), domain::EntityId::generate()));
    // Has the very label the program writes, but on a standard transaction. Being the newest row
    // it is expected first, and it must stay in French whatever the language.
    operation("2026-03-12", "posted", "Virement vers Fundo Indexa", {{main, -1250}});
    window().set_language_index(domain::language_index(DataLanguage::Spanish));
    // The page has to be on view for the later change of language to rewrite its rows.
    window().set_current_page(MainWindow::Page::dashboard);
    install();
    refresh();
    // The movement and its reversal share their day: they come in the order of their ids,
    // which are drawn at random, so only the day's other rows keep their places.
    const auto labels = [&] {
        std::vector<std::string> out;
        for (const auto& row : list<DashboardRecentData>(window().get_dashboard_recent())) {
            out.push_back(row.label.toStdString());
        }
        // Sorts the two rows of 10 March by text, which gives a fixed order whatever their ids.
        // The size check keeps begin() + 2 within the vector and lets a wrong number of rows show
        // up in the comparison.
        if (out.size() == 4) std::sort(out.begin() + 2, out.end());
        return out;
    };
    // The standard transaction's label was typed by the user.
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"Virement vers Fundo Indexa", "Retirada de Fundo Indexa",
                                        "Anulación de transferencia patrimonial", "Transferencia a Fundo Indexa"}));
    // No refresh is asked for here: the change of language alone has to bring the new labels.
    window().set_language_index(domain::language_index(DataLanguage::Portuguese));
    runner().run_until_idle();
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"Virement vers Fundo Indexa", "Levantamento de Fundo Indexa",
                                        "Anulação de transferência patrimonial", "Transferência para Fundo Indexa"}));
}

TEST_F(DashboardControllerTest, AFileWithoutHouseholdShowsTheEmptyPage) {
    install();
    // Puts a figure on the page first, so that the dash expected below proves the refresh
    // overwrote it and is not just a starting value.
    page().set_period("+1,00 €", page().expenses(), page().net());
    refresh();
    EXPECT_FALSE(window().get_dashboard_busy());
    EXPECT_TRUE(window().get_dashboard_status_text().isEmpty());
    EXPECT_EQ(page().income(), QString::fromUtf8("—"));
    EXPECT_EQ(window().get_dashboard_count_text(), "0");
    EXPECT_EQ(window().get_dashboard_distribution_message(), "Aucun solde à répartir.");
    EXPECT_EQ(window().get_header_total_text(), "0");  // untouched default
}

// The user picks another language with the dashboard loaded: its composed lines (the ring's
// note, a recent row's state) come in that language without another visit. A dashboard not on
// view is left alone: showing it loads it.
TEST_F(DashboardControllerTest, ALanguageChangeRewritesTheLoadedPage) {
    with_household();
    const std::string main = account("Courant", "EUR", 100000);
    // An account in another currency is needed for the ring's note to say that other currencies
    // are excluded, which is the sentence this test follows through the languages.
    account("Livret suisse", "CHF", 50000);
    operation("2026-03-10", "posted", "Salaire", {{main, 250000}});
    install();
    // page shown, the note and the recent row's state after the change to German
    const std::vector<std::tuple<MainWindow::Page, std::string, std::string>> cases{
        {MainWindow::Page::dashboard, "Nur EUR; andere Währungen ausgeschlossen.", "Gebucht"},
        {MainWindow::Page::settings, "EUR uniquement ; autres devises exclues.", "Comptabilisée"},
    };
    for (const auto& [shown, note, status] : cases) {
        // The case before leaves German and perhaps another page behind, so each one starts again
        // from French with the dashboard loaded.
        window().set_language_index(0);
        window().set_current_page(MainWindow::Page::dashboard);
        refresh();
        ASSERT_EQ(window().get_dashboard_distribution_message().toStdString(),
                  "EUR uniquement ; autres devises exclues.");
        // The page is changed before the language, because what counts is the page on view when
        // the language changes. With the settings shown, the French texts must remain.
        window().set_current_page(shown);
        window().set_language_index(domain::language_index(DataLanguage::German));
        runner().run_until_idle();
        EXPECT_EQ(window().get_dashboard_distribution_message().toStdString(), note) << static_cast<int>(shown);
        const auto recent = list<DashboardRecentData>(window().get_dashboard_recent());
        ASSERT_EQ(recent.size(), 1u);
        EXPECT_EQ(recent[0].status.toStdString(), status) << static_cast<int>(shown);
        EXPECT_FALSE(window().get_dashboard_busy());
    }
}

// On view, a change of language composes the page again from the figures it shows: nothing
// is read again, so a data file unreadable meanwhile leaves the page as it was, and a read
// under way at the change comes out in the new language.
TEST_F(DashboardControllerTest, ALanguageChangeComposesThePageFromTheFiguresItShows) {
    with_household();
    const std::string main = account("Courant", "EUR", 100000);
    account("Livret suisse", "CHF", 50000);
    operation("2026-03-10", "posted", "Salaire", {{main, 250000}});
    // Shared pointers, because the load function is moved into the controller while the test goes
    // on reading the counter and setting the flag.
    auto reads = std::make_shared<int>(0);
    auto unreadable = std::make_shared<bool>(false);
    // Wraps the real service: it counts each read and fails on demand, so a hidden second read
    // would show in the counter as well as in the status line.
    install([reads, unreadable](
                const storage::Database& database, domain::CalendarDate day,
                const std::string& currency) -> application::Result<application::dashboard_service::DashboardFigures> {
        ++*reads;
        if (*unreadable) {
            return std::unexpected(application::ApplicationError(application::ApplicationError::Kind::Repository));
        }
        return application::dashboard_service::figures(database, day, currency);
    });
    window().set_current_page(MainWindow::Page::dashboard);
    refresh();
    ASSERT_EQ(*reads, 1);
    *unreadable = true;
    // Reads would fail from here on. German texts, an empty status and a counter still at 1
    // together show that the page was composed from figures already held.
    window().set_language_index(domain::language_index(DataLanguage::German));
    runner().run_until_idle();
    EXPECT_EQ(*reads, 1);
    EXPECT_EQ(window().get_dashboard_status_text(), QString());
    EXPECT_EQ(window().get_dashboard_distribution_message().toStdString(), "Nur EUR; andere Währungen ausgeschlossen.");
    EXPECT_EQ(list<DashboardRecentData>(window().get_dashboard_recent()).at(0).status.toStdString(), "Gebucht");

    *unreadable = false;
    // The read is requested in German and the language changes before the runner starts it. The
    // result has to be composed in the language valid when it arrives, and the change must not add
    // a read: the counter goes from 1 to 2.
    window().refresh_dashboard();
    window().set_language_index(domain::language_index(DataLanguage::English));
    runner().run_until_idle();
    EXPECT_EQ(*reads, 2);
    EXPECT_EQ(window().get_dashboard_distribution_message().toStdString(), "EUR only; other currencies excluded.");
    EXPECT_FALSE(window().get_dashboard_busy());
}

// A load that hands out prepared results, one per read, and counts the reads.
struct ScriptedLoad {
    // Held by shared pointer so that the function handed to the controller and the test see the
    // same list and the same counter.
    std::shared_ptr<std::vector<application::Result<application::dashboard_service::DashboardFigures>>> results =
        std::make_shared<std::vector<application::Result<application::dashboard_service::DashboardFigures>>>();
    std::shared_ptr<int> reads = std::make_shared<int>(0);

    dashboard::LoadFigures load() const {
        // Captures the two pointers and not the struct, so the function stays usable even if the
        // struct is gone.
        return [results = results, reads = reads](const storage::Database&, domain::CalendarDate, const std::string&) {
            const std::size_t n = static_cast<std::size_t>((*reads)++);
            // Once the prepared results run out the last one is repeated, so the list must hold at
            // least one.
            return n < results->size() ? (*results)[n] : (*results).back();
        };
    }
};

// The number found serves as a label for the result: it comes out as the dashboard's count text,
// which tells a test which read is shown. The budget is set as read and empty, so it does not
// count as a failure.
application::dashboard_service::DashboardFigures figures_with(std::size_t found) {
    application::dashboard_service::DashboardFigures figures;
    figures.upcoming.found = found;
    figures.budgets = application::dashboard_service::MonthBudgets{};
    return figures;
}

TEST_F(DashboardControllerTest, RequestsDuringAReadMakeOneMoreReadWhoseResultAloneIsShown) {
    ScriptedLoad scripted;
    *scripted.results = {figures_with(1), figures_with(2), figures_with(3)};
    install(scripted.load());
    window().refresh_dashboard();
    window().refresh_dashboard();
    window().refresh_dashboard();
    // Three requests, but one job: while a read is pending, later requests are noted and not
    // queued.
    EXPECT_EQ(runner().jobs().size(), 1u);
    // The first read finishes after the newer requests: its result is dropped and one
    // read stands for both.
    runner().run_until_idle();
    // The first read's result, 1, is dropped, and a single further read answers both later
    // requests, so the window shows 2.
    EXPECT_EQ(*scripted.reads, 2);
    EXPECT_EQ(window().get_dashboard_count_text(), "2");
    EXPECT_FALSE(window().get_dashboard_busy());

    // A request between a read's end and its result on the window.
    window().refresh_dashboard();
    ASSERT_EQ(runner().jobs().size(), 1u);
    // Runs the read itself, the third, but leaves its result waiting to be passed to the window.
    runner().jobs().run_next();
    window().refresh_dashboard();  // the read is done, its result not yet shown
    runner().run_until_idle();
    // The third result was out of date when it came to be shown, so a fourth read follows. With
    // three results prepared, that read gets the last one again, which is why the count is 3.
    EXPECT_EQ(*scripted.reads, 4);
    EXPECT_EQ(window().get_dashboard_count_text(), "3");
}

// The program left open from 31/12/2026 into 01/01/2027: the refresh a write brings, or
// the page shown again, reads the figures of the new day, not of the day the program started.
TEST_F(DashboardControllerTest, ARefreshAfterMidnightReadsTheNewDay) {
    with_household();
    domain::CalendarDate now = *domain::CalendarDate::from_ymd(2026, 12, 31);
    std::vector<std::string> read_on;
    const dashboard::LoadFigures figures = dashboard::service_figures();
    // Built here and not through install(), which would fix the clock at 15 March. The clock
    // captures the local date by reference, so changing that variable moves the controller's day.
    DashboardController{
        context(), database(),
        [&read_on, figures](const storage::Database& data, domain::CalendarDate day, const std::string& main_currency) {
            read_on.push_back(day.to_iso());
            return figures(data, day, main_currency);
        },
        [&now] { return now; }}
        .register_callbacks();
    refresh();
    // The callbacks are not registered again: the second refresh has to ask the clock anew to get
    // 1 January.
    now = *domain::CalendarDate::from_ymd(2027, 1, 1);
    refresh();
    EXPECT_EQ(read_on, (std::vector<std::string>{"2026-12-31", "2027-01-01"}));
    EXPECT_TRUE(window().get_dashboard_status_text().isEmpty());
}

TEST_F(DashboardControllerTest, AFailedReadKeepsTheFiguresUnderItsLine) {
    ScriptedLoad scripted;
    *scripted.results = {
        figures_with(4),
        std::unexpected(application::ApplicationError(application::ApplicationError::Kind::Repository))};
    install(scripted.load());
    refresh();
    refresh();
    // The failed read sets the status line and nothing else: the count is still the 4 of the first
    // read, and busy is released as after a success.
    EXPECT_EQ(window().get_dashboard_status_text().toStdString(), dashboard::load_failed_text);
    EXPECT_EQ(window().get_dashboard_count_text(), "4");
    EXPECT_FALSE(window().get_dashboard_busy());
    // The next refresh clears the line at once.
    window().refresh_dashboard();
    EXPECT_TRUE(window().get_dashboard_status_text().isEmpty());
    // The runner has not run yet, so these two values come from the request itself and not from a
    // result.
    EXPECT_TRUE(window().get_dashboard_busy());
}

TEST_F(DashboardControllerTest, AnUnreadableBudgetEmptiesOnlyTheBudgetsCard) {
    ScriptedLoad scripted;
    auto with_budget = figures_with(1);
    with_budget.budgets->groups.push_back(
        application::BudgetGroupProgress{"Maison", eur(5000), eur(1000), eur(4000), id_of(50), false});
    auto without_budget = figures_with(2);
    // The error sits in the budget field of figures that were otherwise read, so the load as a
    // whole succeeds. This differs from a failed read, which keeps the old figures and sets the
    // status line.
    without_budget.budgets =
        std::unexpected(application::ApplicationError(application::ApplicationError::Kind::Repository));
    *scripted.results = {with_budget, without_budget};
    install(scripted.load());
    refresh();
    EXPECT_EQ(list<CompositionData>(page().budget_lines()).size(), 1u);
    refresh();
    // The earlier budget row must not stay on the page beside newer figures, while the count moves
    // on to 2 and no status line appears.
    EXPECT_TRUE(list<CompositionData>(page().budget_lines()).empty());
    EXPECT_EQ(window().get_dashboard_count_text(), "2");
    EXPECT_TRUE(window().get_dashboard_status_text().isEmpty());
}

TEST_F(DashboardControllerTest, AResultForAClosedWindowIsDropped) {
    ScriptedLoad scripted;
    *scripted.results = {figures_with(1)};
    install(scripted.load());
    window().refresh_dashboard();
    // Closes the window while the read is still queued. The read runs all the same, hence the
    // count of 1, but its result has no window to go to; from here on the test uses just the
    // runner and the counter.
    close_window();
    runner().run_until_idle();
    EXPECT_EQ(*scripted.reads, 1);
}

}  // namespace
}  // namespace quillmoor::app
