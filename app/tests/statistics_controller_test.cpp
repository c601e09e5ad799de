#include <algorithm>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/day_turn.hpp"
#include "controllers/refresh.hpp"
#include "controllers/statistics_controller.hpp"
#include "controllers/statistics_controller/statistics_analysis_controller.hpp"
#include "controllers/statistics_controller/statistics_view.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/statistics_periods.hpp"

namespace quillmoor::app {
namespace {

using controllers::StatisticsController;
using controllers::statistics_controller::view;

template <typename T>
std::vector<T> rows_of(const RecordListModel* model) {
    std::vector<T> out;
    for (int i = 0; model != nullptr && i < model->count(); ++i) out.push_back(model->row<T>(i));
    return out;
}

const domain::CalendarDate today = *domain::CalendarDate::from_ymd(2026, 12, 26);
const QString unavailable = QStringLiteral("Données indisponibles.");

class StatisticsControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        window().set_main_currency("EUR");
        window().set_language_index(0);
        window().on_refresh_statistics_analysis([this] { ++analysis_refreshes_; });
        StatisticsController{context(), database(), [] { return today; }}.register_callbacks();
    }
    void with_household() {
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id();
    }
    std::string account(const std::string& name, std::string_view code, std::int64_t opening,
                        domain::CalendarDate opened_on = *domain::CalendarDate::from_ymd(2025, 1, 5)) {
        const auto currency = *domain::Currency::parse(code);
        auto created = application::account_service::create_account(
            database(), {name, domain::AccountType::Checking, currency, {ann_}, ""}, domain::Money{currency, opening},
            opened_on);
        EXPECT_TRUE(created.has_value());
        return created ? created->id().to_string() : std::string();
    }
    // A posted operation of one account, without category.
    void operation(const std::string& account_id, const std::string& date, std::int64_t amount) {
        const std::string n = std::to_string(++rows_);
        const std::string tx = "cccccccc-0000-4000-8000-" + std::string(12 - n.size(), '0') + n;
        // clang-format off
        run_sql("INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
                "SELECT '" + tx + "', id, '" + date + "', 'posted', 'Op', 'standard' "
                "FROM households");
        run_sql("INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
                "SELECT 'dddddddd-0000-4000-8000-" + std::string(12 - n.size(), '0') + n + "', "
                "'" + tx + "', id, " + std::to_string(amount) + ", currency_code "
                "FROM accounts WHERE id = '" + account_id + "'");
        // clang-format on
    }
    std::vector<QString> statuses() {
        return {view(window()).trend_message(false), view(window()).trend_message(true),
                window().get_statistics_history_status_text(), view(window()).expense_breakdown_note(),
                view(window()).income_breakdown_note()};
    }
    // Whether the expense trend, income trend, history and breakdown cards wait for their answer.
    std::vector<bool> busy() {
        return {view(window()).trend_busy(false), view(window()).trend_busy(true),
                window().get_statistics_history_busy(), view(window()).breakdowns_busy()};
    }
    void load_and_finish(bool force = true) {
        window().load_statistics(force);
        runner().run_until_idle();
    }

    domain::EntityId ann_ = domain::EntityId::generate();
    int rows_ = 0;
    int analysis_refreshes_ = 0;
};

TEST_F(StatisticsControllerTest, AHouseholdWithoutAccountsGetsItsChoicesAndSaysDataIsUnavailable) {
    with_household();
    load_and_finish();
    EXPECT_TRUE(rows_of<QString>(view(window()).currencies()).empty());
    const auto expenses = rows_of<QString>(view(window()).trend_categories(false));
    ASSERT_GE(expenses.size(), 2u);
    EXPECT_EQ(expenses.front(), "Toutes les dépenses");
    EXPECT_EQ(expenses.back(), "Non catégorisé");
    EXPECT_EQ(rows_of<QString>(view(window()).trend_categories(true)).front(), "Tous les revenus");
    EXPECT_EQ(rows_of<QString>(view(window()).trend_subcategories(false)),
              std::vector<QString>{"Toutes les sous-catégories"});
    EXPECT_EQ(statuses(), std::vector<QString>(5, unavailable));
    EXPECT_EQ(analysis_refreshes_, 1);
    // A panel request with nothing to show says so at once.
    view(window()).trend_subcategory_chosen(false);
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(view(window()).trend_message(false), unavailable);
}

TEST_F(StatisticsControllerTest, ALoadFailureShowsUnavailableEverywhere) {
    window().load_statistics(true);  // no household in the file
    EXPECT_EQ(busy(), std::vector<bool>(4, true));
    runner().run_until_idle();
    EXPECT_EQ(statuses(), std::vector<QString>(5, unavailable));
    EXPECT_EQ(busy(), std::vector<bool>(4, false));
}

TEST_F(StatisticsControllerTest, TheMainCurrencyIsChosenAndEveryCardIsFilled) {
    with_household();
    const std::string chf = account("Zurich", "CHF", 0);
    const std::string eur = account("Courant", "EUR", 100000);
    operation(eur, "2026-11-03", -4000);
    operation(eur, "2026-12-01", 250000);
    (void)chf;
    window().set_statistics_history_period_index(0);
    window().load_statistics(true);
    runner().jobs().run_all();
    ASSERT_TRUE(runner().ui().run_next());  // the reference data
    // The main currency leads the choice.
    EXPECT_EQ(rows_of<QString>(view(window()).currencies()), (std::vector<QString>{"EUR", "CHF"}));
    EXPECT_EQ(view(window()).currency_index(), 0);
    EXPECT_EQ(busy(), std::vector<bool>(4, true));
    runner().run_until_idle();
    EXPECT_EQ(busy(), std::vector<bool>(4, false));
    EXPECT_EQ(statuses(), std::vector<QString>(5, QString()));
    // Three months: October and November lose, December gains.
    EXPECT_EQ(view(window()).history_bars()->count(), 2);
    EXPECT_EQ(view(window()).expense_breakdown_rows()->count(), 1);
    EXPECT_EQ(view(window()).income_breakdown_rows()->count(), 1);
    EXPECT_FALSE(view(window()).breakdown_income_total().isEmpty());
    EXPECT_FALSE(rows_of<ChartTickData>(view(window()).trend_bars(false)).empty());

    // CHF has an account without opening: its history is unknown.
    view(window()).set_currency_index(1);
    view(window()).breakdown_period_chosen();
    view(window()).trend_subcategory_chosen(true);
    runner().run_until_idle();
    EXPECT_EQ(view(window()).expense_breakdown_note(), "Historique indisponible.");
    EXPECT_EQ(view(window()).trend_message(true), "Opérations disponibles dans une autre devise : EUR");
}

// The program left open from 31/12/2026 into 01/01/2027: the periods are counted from the day
// of each load, so "this year" after midnight is 2027, without December's expense, and the
// year before holds it.
TEST_F(StatisticsControllerTest, ThePeriodsAfterMidnightAreCountedFromTheNewDay) {
    with_household();
    const std::string eur = account("Courant", "EUR", 100000);
    operation(eur, "2026-12-28", -4000);
    domain::CalendarDate now = *domain::CalendarDate::from_ymd(2026, 12, 31);
    StatisticsController{context(), database(), [&now] { return now; }}.register_callbacks();
    const auto expenses_in = [this](application::StatisticsPeriodChoice period) {
        view(window()).set_breakdown_period_index(static_cast<int>(period));
        load_and_finish();
        return view(window()).expense_breakdown_rows()->count();
    };
    EXPECT_EQ(expenses_in(application::StatisticsPeriodChoice::CurrentYear), 1);
    now = *domain::CalendarDate::from_ymd(2027, 1, 1);
    EXPECT_EQ(expenses_in(application::StatisticsPeriodChoice::CurrentYear), 0);
    EXPECT_EQ(expenses_in(application::StatisticsPeriodChoice::PreviousYear), 1);
}

// The page on screen from 31/01/2027 23:59 into 01/02/2027: the day's turn leaves its months as
// they were read (the history still ends on January, nothing asked of the data file); the page
// shown again reads February.
TEST_F(StatisticsControllerTest, ThePageOnScreenKeepsItsMonthsAcrossMidnightUntilItIsShownAgain) {
    with_household();
    const std::string eur = account("Courant", "EUR", 100000);
    operation(eur, "2027-01-20", -4000);
    domain::CalendarDate now = *domain::CalendarDate::from_ymd(2027, 1, 31);
    StatisticsController{context(), database(), [&now] { return now; }}.register_callbacks();
    window().set_current_page(MainWindow::Page::analysis);
    load_and_finish();
    const auto last_month = [this] {
        const auto labels = rows_of<ChartValueData>(window().get_statistics_history_series_b());
        return labels.empty() ? QString() : labels.back().text;
    };
    const QString january = last_month();
    ASSERT_FALSE(january.isEmpty());
    platform::LocalDateTime clock{.date = now, .hour = 23, .minute = 59, .second = 59};
    controllers::DayTurn turn{window(), [&clock] { return clock; }};
    now = *domain::CalendarDate::from_ymd(2027, 2, 1);
    clock = {.date = now, .hour = 0, .minute = 0, .second = 1};
    turn.look();
    EXPECT_TRUE(runner().jobs().empty()) << "the turn reads nothing";
    runner().run_until_idle();
    EXPECT_EQ(last_month(), january);
    controllers::refresh::show_page(window(), MainWindow::Page::analysis);
    runner().run_until_idle();
    EXPECT_NE(last_month(), january);
}

TEST_F(StatisticsControllerTest, OnlyTheNewestRequestOfEachKindIsShown) {
    with_household();
    const std::string eur = account("Courant", "EUR", 100000);
    operation(eur, "2026-12-01", -300);
    load_and_finish();
    // Two panel requests: the newer one finishes first, the older one's result is dropped.
    view(window()).trend_subcategory_chosen(false);
    window().set_language_index(1);
    view(window()).trend_period_chosen(false);
    ASSERT_TRUE(runner().jobs().run_last());
    ASSERT_TRUE(runner().ui().run_next());
    const auto shown = rows_of<ChartTickData>(view(window()).trend_bars(false));
    view(window()).set_trend_bars(false, {});
    runner().run_until_idle();
    EXPECT_TRUE(rows_of<ChartTickData>(view(window()).trend_bars(false)).empty());
    EXPECT_FALSE(shown.empty());

    // A forced load outdates the requests under way.
    view(window()).breakdown_period_chosen();
    window().load_statistics(true);
    ASSERT_TRUE(runner().jobs().run_next());  // the breakdown, outdated before it ran: it stops
    view(window()).set_expense_breakdown_note("kept");
    EXPECT_TRUE(runner().ui().empty());
    EXPECT_EQ(view(window()).expense_breakdown_note(), "kept");
    runner().run_until_idle();

    // A request that cannot start ends the wait of the one it outdates.
    window().load_statistics_history();
    EXPECT_TRUE(window().get_statistics_history_busy());
    view(window()).set_currency_index(5);
    window().load_statistics_history();
    EXPECT_FALSE(window().get_statistics_history_busy());
    EXPECT_EQ(window().get_statistics_history_status_text(), "Data unavailable.");
    runner().run_until_idle();
    EXPECT_FALSE(window().get_statistics_history_busy());
    EXPECT_EQ(window().get_statistics_history_status_text(), "Data unavailable.");
}

TEST_F(StatisticsControllerTest, ANewCategoryChoiceRebuildsItsSubcategories) {
    with_household();
    account("Courant", "EUR", 100000);
    auto home = application::category_service::add_category(database(), "Maison", domain::CategoryKind::Expense);
    ASSERT_TRUE(home);
    for (const char* name : {"Jardin", "Cuisine"}) {
        ASSERT_TRUE(application::category_service::create_subcategory(database(), name, home->id().to_string()));
    }
    load_and_finish();
    EXPECT_EQ(rows_of<QString>(view(window()).trend_categories(false)),
              (std::vector<QString>{"Toutes les dépenses", "Maison", "Non catégorisé"}));
    view(window()).set_trend_category_index(false, 1);
    view(window()).set_trend_subcategory_index(false, 2);
    view(window()).trend_category_chosen(false);
    EXPECT_EQ(rows_of<QString>(view(window()).trend_subcategories(false)),
              (std::vector<QString>{"Toutes les sous-catégories", "Cuisine", "Jardin"}));
    EXPECT_EQ(view(window()).trend_subcategory_index(false), 0);
    EXPECT_TRUE(view(window()).trend_busy(false));
    runner().run_until_idle();
    EXPECT_FALSE(view(window()).trend_busy(false));
    EXPECT_EQ(view(window()).trend_message(false), "Aucune dépense sur cette période.");
    // A category beyond the list leaves the card saying so, not waiting.
    view(window()).set_trend_category_index(false, 7);
    view(window()).trend_category_chosen(false);
    EXPECT_FALSE(view(window()).trend_busy(false));
    EXPECT_EQ(view(window()).trend_message(false), unavailable);
    EXPECT_TRUE(runner().jobs().empty());
}

// The history starts with the currency's first account: one opened later held nothing
// before it existed, and one made with a zero opening (none stored) started from zero with
// its first entry. A period is partial only when it starts before that; the badge says
// only that.
TEST_F(StatisticsControllerTest, TheHistoryStartsWithTheFirstAccountAndOnlyEarlierPeriodsArePartial) {
    with_household();
    const auto day = [](int y, unsigned m, unsigned d) { return *domain::CalendarDate::from_ymd(y, m, d); };
    const std::string opened = account("Courant", "EUR", 100000, day(2026, 6, 10));
    account("Livret", "EUR", 50000, day(2026, 11, 20));
    operation(opened, "2026-11-20", -4000);
    operation(opened, "2026-12-01", -1500);
    struct Case {
        int period;
        bool partial;  // the legend says "Historique partiel." and the badge shows
    };
    const auto check = [&](const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            window().set_statistics_history_period_index(c.period);
            view(window()).set_breakdown_period_index(c.period);
            load_and_finish();
            EXPECT_EQ(view(window()).history_note_shown(), true) << c.period;  // partial, or the current period
            EXPECT_EQ(window().get_statistics_history_current_period(), !c.partial) << c.period;
            EXPECT_EQ(view(window()).partial_history(), c.partial) << c.period;
            EXPECT_EQ(window().get_statistics_history_status_text(), QString()) << c.period;
            // Every bar stands on the zero level the page draws its zero line at.
            const int zero = view(window()).history_zero_y();
            const auto bars = rows_of<StatisticsMonthData>(view(window()).history_bars());
            ASSERT_FALSE(bars.empty()) << c.period;
            for (const auto& bar : bars) {
                EXPECT_TRUE(bar.bar_top == zero || bar.bar_bottom == zero) << c.period << " zero " << zero;
            }
        }
    };
    // On 26 December 2026 the history is known from 10 June 2026, Livret's later opening
    // notwithstanding.
    check({{0, false}, {1, false}, {2, true}, {4, true}, {5, true}});
    // A past year entirely before the history: nothing is known of it, and every card says so
    // in the same words.
    window().set_statistics_history_period_index(6);
    view(window()).set_breakdown_period_index(6);
    view(window()).set_trend_period_index(false, 6);
    view(window()).set_trend_period_index(true, 6);
    load_and_finish();
    EXPECT_EQ(statuses(), std::vector<QString>(5, QStringLiteral("Historique indisponible.")));
    view(window()).set_trend_period_index(false, 2);
    view(window()).set_trend_period_index(true, 2);

    // A card made today with a zero opening, its first entry today: it starts today, so the
    // history still starts in June, and what was partial stays so.
    const std::string card = account("Carte", "EUR", 0, today);
    operation(card, "2026-12-26", -2500);
    check({{0, false}, {1, false}, {2, true}, {4, true}, {5, true}});
}

// A period without any income or expense says so instead of drawing an axis from 0,00 € to
// 0,01 €: plainly when the whole period is known, as partial when it starts before the
// history.
TEST_F(StatisticsControllerTest, ABalanceChartWithoutAmountsSaysWhy) {
    with_household();
    account("Courant", "EUR", 100000);  // opened on 5 January 2025, nothing since
    const struct {
        int period;
        QString note;
    } cases[] = {
        {0, "Aucune opération sur cette période."},
        {5, "Aucune opération sur cette période."},
        {6, "Aucune opération connue dans l'historique partiel."},
    };
    for (const auto& c : cases) {
        window().set_statistics_history_period_index(c.period);
        load_and_finish();
        EXPECT_EQ(window().get_statistics_history_status_text(), c.note) << c.period;
    }
    window().set_language_index(1);
    window().set_statistics_history_period_index(0);
    load_and_finish();
    EXPECT_EQ(window().get_statistics_history_status_text(), "No transactions in this period.");
}

// Entering the page again (a forced load) keeps what the user chose, by value, where it
// still exists; what vanished goes back to the first entry.
TEST_F(StatisticsControllerTest, AForcedLoadKeepsTheChoicesThatStillExist) {
    with_household();
    account("Zurich", "CHF", 10000);
    account("Courant", "EUR", 100000);
    auto home = application::category_service::add_category(database(), "Maison", domain::CategoryKind::Expense);
    ASSERT_TRUE(home);
    auto garden = application::category_service::create_subcategory(database(), "Jardin", home->id().to_string());
    ASSERT_TRUE(garden);
    ASSERT_TRUE(application::category_service::create_subcategory(database(), "Cuisine", home->id().to_string()));
    auto salary = application::category_service::add_category(database(), "Salaire", domain::CategoryKind::Income);
    ASSERT_TRUE(salary);
    load_and_finish();
    ASSERT_EQ(rows_of<QString>(view(window()).currencies()), (std::vector<QString>{"EUR", "CHF"}));
    EXPECT_EQ(view(window()).currency_index(), 0);  // the main currency
    // CHF, "Maison" / "Jardin" on the expense card, "Salaire" on the income card.
    view(window()).set_currency_index(1);
    window().reload_statistics();
    view(window()).set_trend_category_index(false, 1);
    view(window()).trend_category_chosen(false);
    view(window()).set_trend_subcategory_index(false, 2);
    const auto income = rows_of<QString>(view(window()).trend_categories(true));
    const auto salary_at = std::find(income.begin(), income.end(), QStringLiteral("Salaire"));
    ASSERT_NE(salary_at, income.end());
    view(window()).set_trend_category_index(true, static_cast<int>(salary_at - income.begin()));
    runner().run_until_idle();

    // A new income category changes the list around "Salaire".
    ASSERT_TRUE(application::category_service::add_category(database(), "Bonus", domain::CategoryKind::Income));
    load_and_finish();
    EXPECT_EQ(view(window()).currency_index(), 1) << "still CHF";
    const auto expenses = rows_of<QString>(view(window()).trend_categories(false));
    ASSERT_LT(view(window()).trend_category_index(false), static_cast<int>(expenses.size()));
    EXPECT_EQ(expenses[static_cast<std::size_t>(view(window()).trend_category_index(false))], "Maison");
    const auto subcategories = rows_of<QString>(view(window()).trend_subcategories(false));
    ASSERT_LT(view(window()).trend_subcategory_index(false), static_cast<int>(subcategories.size()));
    EXPECT_EQ(subcategories[static_cast<std::size_t>(view(window()).trend_subcategory_index(false))], "Jardin");
    const auto incomes = rows_of<QString>(view(window()).trend_categories(true));
    EXPECT_EQ(incomes.size(), income.size() + 1);
    EXPECT_EQ(incomes[static_cast<std::size_t>(view(window()).trend_category_index(true))], "Salaire");

    // A choice that vanished: its first entry again; the others stay.
    ASSERT_TRUE(application::category_service::delete_category(database(), garden->id()));
    load_and_finish();
    EXPECT_EQ(view(window()).trend_subcategory_index(false), 0);
    EXPECT_EQ(expenses[static_cast<std::size_t>(view(window()).trend_category_index(false))], "Maison");
}

// The cash-balance card on a data file.
class StatisticsAnalysisServiceTest : public StatisticsControllerTest {
protected:
    void SetUp() override {
        StatisticsControllerTest::SetUp();
        controllers::StatisticsAnalysisController{
            context(), database(), controllers::statistics_analysis::service_analysis(), [] { return today; }}
            .register_callbacks();
    }
    void refresh(const QString& currency, int account_index) {
        view(window()).set_currencies({currency});
        view(window()).set_currency_index(0);
        window().set_statistics_analysis_account_index(account_index);
        window().refresh_statistics_analysis();
        runner().run_until_idle();
    }
};

// On view, a change of language writes the page again from what it shows, reading nothing:
// the cards' notes, the choices with the category chosen kept, the cash card's accounts; a
// read under way at the change comes out in the new language.
TEST_F(StatisticsAnalysisServiceTest, ALanguageChangeWritesThePageAgainFromWhatItShows) {
    with_household();
    account("Courant", "EUR", 100000);
    ASSERT_TRUE(application::category_service::add_category(database(), "Maison", domain::CategoryKind::Expense));
    window().set_current_page(MainWindow::Page::analysis);
    window().set_statistics_history_period_index(0);
    window().set_statistics_analysis_period_index(0);
    load_and_finish();
    const auto expenses = rows_of<QString>(view(window()).trend_categories(false));
    const auto home = std::find(expenses.begin(), expenses.end(), QStringLiteral("Maison"));
    ASSERT_NE(home, expenses.end());
    view(window()).set_trend_category_index(false, static_cast<int>(home - expenses.begin()));
    view(window()).trend_category_chosen(false);
    runner().run_until_idle();
    ASSERT_EQ(window().get_statistics_history_status_text(), "Aucune opération sur cette période.");
    ASSERT_EQ(view(window()).expense_breakdown_note(), "Aucune dépense sur cette période.");

    window().set_language_index(1);
    EXPECT_TRUE(runner().jobs().empty()) << "nothing is read again";
    EXPECT_EQ(window().get_statistics_history_status_text(), "No transactions in this period.");
    EXPECT_EQ(view(window()).expense_breakdown_note(), "No expenses in this period.");
    const auto english = rows_of<QString>(view(window()).trend_categories(false));
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english.front(), "All expenses");
    ASSERT_LT(view(window()).trend_category_index(false), static_cast<int>(english.size()));
    EXPECT_EQ(english[static_cast<std::size_t>(view(window()).trend_category_index(false))], "Maison");
    EXPECT_EQ(rows_of<QString>(view(window()).trend_subcategories(false)).front(), "All subcategories");
    EXPECT_EQ(rows_of<QString>(window().get_statistics_analysis_accounts()),
              (std::vector<QString>{"All accounts", "Courant"}));

    window().load_statistics_history();
    window().set_language_index(4);
    EXPECT_TRUE(window().get_statistics_history_busy()) << "the card waits on, in the new language";
    runner().run_until_idle();
    EXPECT_FALSE(window().get_statistics_history_busy());
    EXPECT_EQ(window().get_statistics_history_status_text(), "Keine Buchungen in diesem Zeitraum.");
}

TEST_F(StatisticsAnalysisServiceTest, TheBalanceOfTheChosenAccountsAndItsRefusals) {
    with_household();
    const std::string eur = account("Courant", "EUR", 100000);
    account("Livret", "EUR", 5000);
    operation(eur, "2026-12-01", -20000);
    window().set_statistics_analysis_period_index(0);
    refresh("EUR", 0);
    EXPECT_EQ(rows_of<QString>(window().get_statistics_analysis_accounts()),
              (std::vector<QString>{"Tous les comptes", "Courant", "Livret"}));
    EXPECT_EQ(window().get_statistics_analysis_status_text(), QString());
    EXPECT_EQ(view(window()).cash_markers()->count(), 3);
    EXPECT_EQ(view(window()).cash_line()->count(), 1);
    EXPECT_FALSE(view(window()).cash_busy());
    const QString closing = window().get_statistics_cash_closing_text();
    EXPECT_TRUE(closing.contains("850,00")) << closing.toStdString();

    refresh("EUR", 2);  // Livret alone
    EXPECT_TRUE(window().get_statistics_cash_closing_text().contains("50,00"));

    // An account beyond the currency's: unavailable, the chart keeps what it showed.
    refresh("EUR", 3);
    EXPECT_EQ(window().get_statistics_analysis_status_text(), unavailable);
    EXPECT_EQ(view(window()).cash_markers()->count(), 3);

    // No account in the currency: only the line and markers are emptied.
    const int axis_labels = view(window()).cash_value_axis()->count();
    ASSERT_GT(axis_labels, 0);
    refresh("USD", 0);
    EXPECT_EQ(window().get_statistics_analysis_status_text(), "Aucun compte dans cette devise.");
    EXPECT_EQ(rows_of<QString>(window().get_statistics_analysis_accounts()), std::vector<QString>{"Tous les comptes"});
    EXPECT_EQ(view(window()).cash_markers()->count(), 0);
    EXPECT_EQ(view(window()).cash_value_axis()->count(), axis_labels);
    EXPECT_FALSE(view(window()).cash_busy());
}

// The card keeps its account by id when the list changes around it, and says nothing it
// cannot back: a failure or a period before the accounts' history clears the summary.
TEST_F(StatisticsAnalysisServiceTest, TheChosenAccountSurvivesANewListAndAFailureClearsTheSummary) {
    with_household();
    account("Courant", "EUR", 100000);
    const std::string savings = account("Livret", "EUR", 5000);
    window().set_statistics_analysis_period_index(0);
    refresh("EUR", 2);  // Livret
    EXPECT_TRUE(window().get_statistics_cash_closing_text().contains("50,00"));
    // "Athena" sorts first: Livret is now the third account of the list.
    account("Athena", "EUR", 700000);
    window().refresh_statistics_analysis();
    runner().run_until_idle();
    EXPECT_EQ(window().get_statistics_analysis_account_index(), 3);
    EXPECT_TRUE(window().get_statistics_cash_closing_text().contains("50,00"))
        << window().get_statistics_cash_closing_text().toStdString();

    // An account beyond the list: unavailable, and none of Livret's figures beside it.
    view(window()).set_cash_partial(true);
    refresh("EUR", 9);
    EXPECT_EQ(window().get_statistics_analysis_status_text(), unavailable);
    EXPECT_EQ(window().get_statistics_cash_opening_text(), QString());
    EXPECT_EQ(window().get_statistics_cash_closing_text(), QString());
    EXPECT_EQ(window().get_statistics_cash_change_text(), QString());
    EXPECT_FALSE(view(window()).cash_partial());
    (void)savings;
}

TEST_F(StatisticsAnalysisServiceTest, ANegativeAccountWithoutOpeningHangsBelowAZeroLineAtTheTop) {
    with_household();
    const std::string card = account("Carte", "EUR", 0);  // no opening stored
    operation(card, "2026-11-10", -8000);
    operation(card, "2026-12-02", -12000);
    window().set_statistics_analysis_period_index(0);  // October to December
    refresh("EUR", 0);
    EXPECT_EQ(window().get_statistics_analysis_status_text(), QString());
    // Every balance is below zero: the axis ends at zero, on top.
    EXPECT_EQ(view(window()).cash_zero_y(), 0) << "every balance is at most zero";
    const auto bars = rows_of<ChartTickData>(view(window()).cash_markers());
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_TRUE(bars.front().text.contains("80,00")) << bars.front().text.toStdString();
    EXPECT_TRUE(bars.back().text.contains("200,00")) << bars.back().text.toStdString();
    EXPECT_GT(bars.back().value, view(window()).cash_zero_y()) << "the last balance hangs below the zero line";
    // Without an opening the card started from zero with its first entry: October, before
    // it, is a gap, and the note names the card with that entry's date.
    EXPECT_TRUE(view(window()).cash_partial());
    EXPECT_EQ(window().get_statistics_cash_opening_text(), "\u2014");
    EXPECT_EQ(window().get_statistics_cash_opened_text(), "Carte (10/11/2026)");
}

// The cash card follows the accounts page: each account from its own opening, a gap only
// before any of them existed, and the partial note names the accounts that open within
// the period.
TEST_F(StatisticsAnalysisServiceTest, EachAccountCountsFromItsOpeningAndTheNoteNamesThoseOpenedInThePeriod) {
    with_household();
    const auto day = [](int y, unsigned m, unsigned d) { return *domain::CalendarDate::from_ymd(y, m, d); };
    account("Courant", "EUR", 100000, day(2026, 9, 30));
    account("Livret", "EUR", 50000, day(2026, 11, 12));
    window().set_statistics_analysis_period_index(2);  // January to December 2026
    refresh("EUR", 0);
    EXPECT_EQ(window().get_statistics_analysis_status_text(), QString());
    // September to December are drawn: Courant from its opening, Livret from its own.
    const auto bars = rows_of<ChartTickData>(view(window()).cash_markers());
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_TRUE(bars.front().text.contains("1 000,00")) << bars.front().text.toStdString();
    EXPECT_TRUE(bars.back().text.contains("1 500,00")) << bars.back().text.toStdString();
    EXPECT_TRUE(view(window()).cash_partial());
    EXPECT_EQ(window().get_statistics_cash_opened_text(), "Courant (30/09/2026), Livret (12/11/2026)");
    EXPECT_EQ(window().get_statistics_cash_opening_text(), "\u2014");

    // A card made today with a zero opening starts with its first entry: over three months
    // no point is missing, yet the card and Livret start within them, so the note shows
    // and names them, as over twelve months.
    const std::string card = account("Carte", "EUR", 0, today);
    operation(card, "2026-12-26", -2500);
    window().set_statistics_analysis_period_index(0);
    refresh("EUR", 0);
    EXPECT_TRUE(view(window()).cash_partial());
    EXPECT_EQ(view(window()).cash_markers()->count(), 3);
    EXPECT_EQ(window().get_statistics_cash_opened_text(), "Carte (26/12/2026), Livret (12/11/2026)");
    // Over twelve months the months before Courant's opening stay gaps.
    window().set_statistics_analysis_period_index(2);
    refresh("EUR", 0);
    EXPECT_TRUE(view(window()).cash_partial());
    EXPECT_EQ(view(window()).cash_markers()->count(), 4);
    EXPECT_EQ(window().get_statistics_cash_opening_text(), "\u2014");
    EXPECT_EQ(window().get_statistics_cash_opened_text(),
              "Carte (26/12/2026), Courant (30/09/2026), Livret (12/11/2026)");
}

}  // namespace
}  // namespace quillmoor::app
