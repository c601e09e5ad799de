/*
 * Runs the statistics controller against a real data file and reads back what the breakdown and
 * trend cards of the window hold. SetUp() makes a household, a person and an account; each test
 * adds categories and transactions, then calls load(), which asks for the statistics and runs the
 * queues until they are empty. Later choices follow one pattern: set an index on the view, call
 * the matching "chosen" callback, then run the queued job and its result. The tests on outdated
 * requests step through jobs() and ui() one entry at a time instead.
 */
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/statistics_controller.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"
#include "format.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/transaction_service.hpp"

// The category breakdown and category trend cards of the analysis page, on a data file
// filled through the services, with the manual runner deciding the order of things.
namespace quillmoor::app {
namespace {

using controllers::StatisticsController;
using controllers::statistics_controller::view;

// Copies a list model into a vector so that it can be compared as a whole. A null model gives an
// empty vector, and T has to be the type the model keeps in its rows.
template <typename T>
std::vector<T> rows_of(const RecordListModel* model) {
    std::vector<T> out;
    for (int i = 0; model != nullptr && i < model->count(); ++i) out.push_back(model->row<T>(i));
    return out;
}
std::vector<QString> labels(const std::vector<StatisticsMortgageData>& rows) {
    std::vector<QString> out;
    for (const auto& row : rows) out.push_back(row.label);
    return out;
}

// The periods count back from this date: the last twelve months take in October and November 2026,
// and last year is 2025.
const domain::CalendarDate today = *domain::CalendarDate::from_ymd(2026, 12, 26);
const domain::Currency eur = *domain::Currency::parse("EUR");

class StatisticsCardsTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        window().set_main_currency("EUR");
        // Index 0 gives French, which the texts expected below rely on.
        window().set_language_index(0);
        StatisticsController{context(), database(), [] { return today; }}.register_callbacks();
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        // The opening amount is 5 000,00 €, in cents like the other amounts. The account starts in
        // 2025, before the period the cards show first, so the history over that period is
        // complete.
        auto created = application::account_service::create_account(
            database(), {"Courant", domain::AccountType::Checking, eur, {ann->id()}, ""}, domain::Money{eur, 500000},
            *domain::CalendarDate::from_ymd(2025, 1, 5));
        ASSERT_TRUE(created);
        account_ = created->id();
    }
    domain::EntityId category(const std::string& name, domain::CategoryKind kind) {
        auto made = application::category_service::add_category(database(), name, kind);
        EXPECT_TRUE(made.has_value());
        // ASSERT cannot be used in a function that returns a value. On a failure the test is
        // marked as failed and goes on with an id that no category has.
        return made ? made->id() : domain::EntityId::generate();
    }
    domain::EntityId subcategory(const std::string& name, const domain::EntityId& parent) {
        auto made = application::category_service::create_subcategory(database(), name, parent.to_string());
        EXPECT_TRUE(made.has_value());
        return made ? made->id() : domain::EntityId::generate();
    }
    // Records a transaction in one part, whose amount equals the total, on the 10th of the given
    // month of 2026. A negative amount is an expense and a positive one an income.
    void spend(const std::string& label, std::int64_t amount, const domain::EntityId& category_id,
               unsigned month = 11) {
        const domain::Money money{eur, amount};
        application::transaction_service::StandardTransactionRequest request{
            label,
            money,
            {{money, category_id}},
            domain::EntityId::generate(),
            account_,
            *domain::CalendarDate::from_ymd(2026, month, 10)};
        // A fatal failure only leaves this helper; the test that called it goes on, marked as
        // failed.
        ASSERT_TRUE(application::transaction_service::record_transaction(database(), request, {}).has_value());
    }
    void load() {
        window().load_statistics(true);
        runner().run_until_idle();
    }

    // Holds an id of no account until SetUp() puts the real one in.
    domain::EntityId account_ = domain::EntityId::generate();
};

TEST_F(StatisticsCardsTest, TheBreakdownCardsShowTheCategoriesOfThePeriodAndTheIncomeInTheRing) {
    const auto food = category("Alimentation", domain::CategoryKind::Expense);
    const auto rent = category("Loyer", domain::CategoryKind::Expense);
    const auto salary = category("Salaire", domain::CategoryKind::Income);
    spend("Marché", -4000, food);
    spend("Loyer", -90000, rent);
    spend("Paie", 250000, salary);
    spend("Prime", 50000, salary, 10);
    load();

    const auto expenses = rows_of<StatisticsMortgageData>(view(window()).expense_breakdown_rows());
    // The larger amount comes first, though it was recorded second and sorts later by name.
    EXPECT_EQ(labels(expenses), (std::vector<QString>{"Loyer", "Alimentation"}));
    ASSERT_EQ(expenses.size(), 2u);
    EXPECT_EQ(expenses[1].share_permille, 44);  // 4 000 of the largest 90 000
    const auto income = rows_of<StatisticsMortgageData>(view(window()).income_breakdown_rows());
    // The pay and the bonus share a category, so they make one row of 250 000 + 50 000 = 300 000
    // cents, which is the whole income.
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(income[0].share_text, "100,0 %");
    EXPECT_FLOAT_EQ(income[0].start_angle, -90.0F);
    // The ring divides the income: its centre is the income total, not the balance.
    EXPECT_EQ(view(window()).breakdown_income_total().toStdString(), format::format_money(300000, "EUR", 0));
    EXPECT_TRUE(view(window()).expense_breakdown_note().isEmpty());
    EXPECT_TRUE(view(window()).income_breakdown_note().isEmpty());
    EXPECT_FALSE(view(window()).income_ring_unavailable());
    // The account's whole history is known over the period (it opened before it).
    EXPECT_FALSE(view(window()).partial_history());

    // A period with nothing in it ("Année précédente") says so in each card.
    view(window()).set_breakdown_period_index(6);
    // The callback works on the index that is already set, so the index has to come first.
    view(window()).breakdown_period_chosen();
    runner().run_until_idle();
    EXPECT_EQ(view(window()).expense_breakdown_note(), "Aucune dépense sur cette période.");
    // The account was opened with an amount on 5 January 2025, inside this period, and still no
    // income is reported: an opening balance does not count as one.
    EXPECT_EQ(view(window()).income_breakdown_note(), "Aucun revenu sur cette période.");
}

TEST_F(StatisticsCardsTest, OnlyTheNewestBreakdownIsShownWhateverOrderTheResultsComeIn) {
    const auto food = category("Alimentation", domain::CategoryKind::Expense);
    spend("Marché", -4000, food);
    load();
    // Period 2 (the last twelve months) holds the market, period 6 (last year) nothing; the
    // second request is the newest.
    const auto request = [this](int period) {
        view(window()).set_breakdown_period_index(period);
        view(window()).breakdown_period_chosen();
    };
    // Had the older request won, the market row of period 2 would be here in place of the note.
    const auto shows_newest = [this] {
        EXPECT_FALSE(view(window()).breakdowns_busy());
        EXPECT_EQ(view(window()).expense_breakdown_note(), "Aucune dépense sur cette période.");
        EXPECT_TRUE(rows_of<StatisticsMortgageData>(view(window()).expense_breakdown_rows()).empty());
    };
    // Outdated before it ran: the older job stops before it reads and posts nothing.
    for (const bool newest_job_first : {false, true}) {
        SCOPED_TRACE(newest_job_first);
        request(2);
        request(6);
        ASSERT_EQ(runner().jobs().size(), 2u);
        // With two jobs queued, run_last() takes the newest and run_next() the oldest; the next
        // line then runs the one that is left.
        ASSERT_TRUE(newest_job_first ? runner().jobs().run_last() : runner().jobs().run_next());
        ASSERT_TRUE(runner().jobs().run_next());
        // One result for two jobs: the outdated one posted nothing, whichever ran first.
        EXPECT_EQ(runner().ui().size(), 1u);
        runner().run_until_idle();
        shows_newest();
    }
    // Outdated after it posted: whichever result comes first, the older one is dropped.
    for (const bool newest_result_first : {false, true}) {
        SCOPED_TRACE(newest_result_first);
        request(2);
        // Run before the second request is made, so this job was still the newest and did post its
        // result.
        ASSERT_TRUE(runner().jobs().run_next());
        request(6);
        EXPECT_TRUE(view(window()).breakdowns_busy());
        ASSERT_TRUE(runner().jobs().run_next());
        ASSERT_EQ(runner().ui().size(), 2u);
        // Now the check has to happen when a result is applied, since both are already in the
        // queue.
        ASSERT_TRUE(newest_result_first ? runner().ui().run_last() : runner().ui().run_next());
        ASSERT_TRUE(runner().ui().run_next());
        shows_newest();
    }
}

TEST_F(StatisticsCardsTest, ATrendCardDrawsBarsFromItsZeroLineAndKeepsItsFilterOverALoad) {
    const auto home = category("Maison", domain::CategoryKind::Expense);
    const auto garden = subcategory("Jardin", home);
    subcategory("Cuisine", home);
    spend("Graines", -3000, garden);
    spend("Pelle", -5000, garden, 10);
    load();
    // The argument false stands for the expense card and true for the income card. Subcategories
    // are not listed here, only their parent.
    EXPECT_EQ(rows_of<QString>(view(window()).trend_categories(false)),
              (std::vector<QString>{"Toutes les dépenses", "Maison", "Non catégorisé"}));
    view(window()).set_trend_category_index(false, 1);
    view(window()).trend_category_chosen(false);
    // The subcategory list is there at once, before the queue runs, because it depends only on the
    // chosen category.
    EXPECT_EQ(rows_of<QString>(view(window()).trend_subcategories(false)),
              (std::vector<QString>{"Toutes les sous-catégories", "Cuisine", "Jardin"}));
    view(window()).set_trend_subcategory_index(false, 2);
    view(window()).trend_subcategory_chosen(false);
    runner().run_until_idle();
    EXPECT_TRUE(view(window()).trend_message(false).isEmpty());
    const int zero = view(window()).trend_zero_y(false);
    EXPECT_EQ(zero, 920);  // no negative amount: the zero line is the plot's bottom
    const auto bars = rows_of<ChartTickData>(view(window()).trend_bars(false));
    ASSERT_FALSE(bars.empty());
    // Vertical positions grow downwards, so a bar above the zero line ends at a smaller value. The
    // expenses are recorded as negative amounts but drawn as positive ones, upwards.
    for (const auto& bar : bars) EXPECT_LE(bar.value, zero);
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [zero](const ChartTickData& bar) { return bar.value < zero; }));

    // A new category that sorts first moves the entries; the chosen ones follow.
    category("Assurance", domain::CategoryKind::Expense);
    load();
    EXPECT_EQ(rows_of<QString>(view(window()).trend_categories(false)),
              (std::vector<QString>{"Toutes les dépenses", "Assurance", "Maison", "Non catégorisé"}));
    // "Maison" moved from 1 to 2, so the choice is kept by what it stands for and not by its place
    // in the list.
    EXPECT_EQ(view(window()).trend_category_index(false), 2);
    EXPECT_EQ(rows_of<QString>(view(window()).trend_subcategories(false)),
              (std::vector<QString>{"Toutes les sous-catégories", "Cuisine", "Jardin"}));
    EXPECT_EQ(view(window()).trend_subcategory_index(false), 2);
    // As many bars as before the load: the card still has its periods.
    EXPECT_EQ(rows_of<ChartTickData>(view(window()).trend_bars(false)).size(), bars.size());

    // The income card had nothing chosen: it stays on its first entry.
    EXPECT_EQ(view(window()).trend_category_index(true), 0);
    // The data file holds no income category at all, which gives another notice than a category
    // without amounts does.
    EXPECT_EQ(view(window()).trend_message(true), "Aucune catégorie disponible.");
}

TEST_F(StatisticsCardsTest, AnOutdatedTrendRequestStopsBeforeItReads) {
    category("Salaire", domain::CategoryKind::Income);
    load();
    // Two different callbacks of the same card, each of which queues a job; the second outdates
    // the first although another filter was touched.
    view(window()).trend_subcategory_chosen(true);
    view(window()).trend_period_chosen(true);
    ASSERT_EQ(runner().jobs().size(), 2u);
    ASSERT_TRUE(runner().jobs().run_next());
    // The first job has run and left nothing to apply.
    EXPECT_TRUE(runner().ui().empty());
    ASSERT_TRUE(runner().jobs().run_next());
    EXPECT_EQ(runner().ui().size(), 1u);
    runner().run_until_idle();
    // A category exists this time, so the notice is about the period and not about missing
    // categories.
    EXPECT_EQ(view(window()).trend_message(true), "Aucun revenu sur cette période.");
}

}  // namespace
}  // namespace quillmoor::app
