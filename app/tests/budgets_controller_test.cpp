#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controller_fixture.hpp"
#include "controllers/budgets_controller.hpp"
#include "controllers/budgets_controller/budget_rows.hpp"
#include "controllers/budgets_controller/budgets_view.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "format.hpp"
#include "kept_refusals_support.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::app {
namespace {

using controllers::BudgetsController;
namespace budgets = controllers::budgets_controller;

domain::BudgetMonth month(int year, int m) { return *domain::BudgetMonth::create(year, static_cast<std::uint8_t>(m)); }

TEST(BudgetFigures, PercentsTruncateAndCap) {
    // spent, planned, percent, progress, tenths, French text
    const std::vector<std::tuple<std::int64_t, std::int64_t, int, int, int, std::string>> cases{
        {0, 0, 0, 0, 0, "0 %"},
        {500, 0, 999, 100, 9999, "999,9 %"},
        {2500, 20000, 12, 12, 125, "12,5 %"},
        {10000, 10000, 100, 100, 1000, "100 %"},
        {7999, 10000, 79, 79, 799, "79,9 %"},
        {8000, 10000, 80, 80, 800, "80 %"},
        {100000, 1000, 999, 100, 9999, "999,9 %"},
        {1, 3, 33, 33, 333, "33,3 %"},
    };
    for (const auto& [spent, planned, percent, progress, tenths, text] : cases) {
        SCOPED_TRACE(std::to_string(spent) + " of " + std::to_string(planned));
        EXPECT_EQ(budgets::percent_figures(spent, planned), (budgets::PercentFigures{percent, progress, tenths}));
        EXPECT_EQ(budgets::percent_text(tenths, DataLanguage::French), text);
    }
    // Sums beyond 64 bits still divide exactly.
    const domain::int128 huge = static_cast<domain::int128>(INT64_MAX) * 4;
    EXPECT_EQ(budgets::percent_figures(huge, huge * 2).percent, 50);
    // The decimal mark is the language's: a point in English alone.
    EXPECT_EQ(budgets::percent_text(855, DataLanguage::English), "85.5 %");
    EXPECT_EQ(budgets::percent_text(855, DataLanguage::German), "85,5 %");
    EXPECT_EQ(budgets::percent_text(855, DataLanguage::Spanish), "85,5 %");
    EXPECT_EQ(budgets::percent_text(855, DataLanguage::Portuguese), "85,5 %");
}

BudgetLineData row(const char* name, int percent, bool overspent) {
    BudgetLineData line;
    line.name = QString::fromUtf8(name);
    line.percent = percent;
    line.overspent = overspent;
    return line;
}

std::vector<std::string> names(const std::vector<BudgetLineData>& rows) {
    std::vector<std::string> out;
    for (const auto& line : rows) out.push_back(line.name.toStdString());
    return out;
}

TEST(BudgetFigures, RowsRankByStatusThenPercentThenName) {
    std::vector<BudgetLineData> rows{
        row("Loisirs", 10, false),     row("santé", 85, false),        row("Énergie", 100, false),
        row("Auto", 120, true),        row("Banque", 999, true),       row("Santé", 85, false),
        row("Abonnements", 79, false), row("Alimentation", 80, false), row("Zoo", 100, false),
    };
    budgets::order_rows(rows);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Banque", "Auto", "Zoo", "Énergie", "santé", "Santé",
                                                     "Alimentation", "Abonnements", "Loisirs"}));
    EXPECT_EQ(budgets::count_statuses(rows), (budgets::StatusCounts{2, 2, 3, 2}));
    EXPECT_EQ(budgets::count_statuses({}), (budgets::StatusCounts{}));
}

TEST(BudgetFigures, MonthSteps) {
    // from, delta, to
    const std::vector<std::tuple<domain::BudgetMonth, int, domain::BudgetMonth>> cases{
        {month(2025, 1), -1, month(2024, 12)}, {month(2025, 12), 1, month(2026, 1)},
        {month(1, 1), -1, month(1, 1)},        {month(9999, 12), 1, month(9999, 12)},
        {month(2025, 6), -7, month(2025, 5)},  {month(2025, 6), 0, month(2025, 7)},
    };
    for (const auto& [from, delta, to] : cases) EXPECT_EQ(budgets::stepped(from, delta), to);
    EXPECT_EQ(budgets::month_after(month(9999, 12)), std::nullopt);
    // A clock outside the calendar's years gives its nearest month rather than stopping the program.
    EXPECT_EQ(budgets::clamped_month(0, 5), month(1, 1));
    EXPECT_EQ(budgets::clamped_month(12000, 5), month(9999, 12));
    EXPECT_EQ(budgets::month_title(month(999, 3), DataLanguage::French), "Mars 999");
    EXPECT_EQ(budgets::month_title(month(2025, 1), DataLanguage::English), "January 2025");
    EXPECT_EQ(budgets::copy_notice(month(2025, 2), DataLanguage::French), "Budget dupliqué vers février 2025.");
    EXPECT_EQ(budgets::copy_notice(month(2025, 3), DataLanguage::German), "Budget kopiert nach März 2025.");
}

constexpr const char* courses = "c0000000-0000-4000-8000-000000000001";
constexpr const char* resto = "c0000000-0000-4000-8000-000000000002";
constexpr const char* loyer = "c0000000-0000-4000-8000-000000000003";
constexpr const char* salaire = "c0000000-0000-4000-8000-000000000004";
constexpr const char* eau = "c0000000-0000-4000-8000-000000000005";
constexpr const char* pharmacie = "c0000000-0000-4000-8000-000000000006";

TEST(BudgetFigures, NewLinesOfferUnbudgetedExpenseGroupsByFoldedName) {
    const auto home = domain::EntityId::generate();
    const auto category = [&](const char* id, const char* name, domain::CategoryKind kind, const char* group) {
        auto made = domain::Category::create(*domain::EntityId::parse(id), home, name, kind);
        EXPECT_TRUE(made.has_value());
        return made->with_group_name(group);
    };
    const std::vector<domain::Category> categories{
        category(courses, "Courses", domain::CategoryKind::Expense, "Énergie"),
        category(resto, "Resto", domain::CategoryKind::Expense, "Épargne"),
        category(loyer, "Loyer", domain::CategoryKind::Expense, "Ärzte"),
        category(salaire, "Salaire", domain::CategoryKind::Income, "Revenus"),
        category(eau, "Eau", domain::CategoryKind::Expense, "Eau"),
        category(pharmacie, "Pharmacie", domain::CategoryKind::Expense, "Apotheke"),
    };
    const auto keys = [](const std::vector<budgets::GroupChoice>& choices) {
        std::vector<std::string> out;
        for (const auto& choice : choices) out.push_back(choice.key);
        return out;
    };
    // Accents fold before comparing; ä reads "ae" in German only.
    EXPECT_EQ(keys(budgets::new_line_choices(categories, {}, DataLanguage::French)),
              (std::vector<std::string>{"Apotheke", "Ärzte", "Eau", "Énergie", "Épargne"}));
    EXPECT_EQ(keys(budgets::new_line_choices(categories, {}, DataLanguage::German)),
              (std::vector<std::string>{"Ärzte", "Apotheke", "Eau", "Énergie", "Épargne"}));
    EXPECT_EQ(keys(budgets::new_line_choices(categories, {"Eau", "Énergie", "Apotheke"}, DataLanguage::French)),
              (std::vector<std::string>{"Ärzte", "Épargne"}));
}

// A household with an EUR account, expense groups Alimentation (Courses, Resto) and
// Logement (Loyer), and the income group Revenus; today is 15 March 2025.
class BudgetsControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        auto account = application::account_service::create_account(
            database(), {"Courant", domain::AccountType::Checking, eur(), {ann->id()}, ""}, domain::Money{eur(), 0},
            *domain::CalendarDate::from_ymd(2025, 1, 1));
        ASSERT_TRUE(account);
        account_ = account->id().to_string();
        const std::string home = "(SELECT id FROM households)";
        // clang-format off
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                "('" + std::string(courses) + "', " + home + ", 'Courses', 'expense', 'Alimentation'), "
                "('" + std::string(resto) + "', " + home + ", 'Resto', 'expense', 'Alimentation'), "
                "('" + std::string(loyer) + "', " + home + ", 'Loyer', 'expense', 'Logement'), "
                "('" + std::string(salaire) + "', " + home + ", 'Salaire', 'income', 'Revenus')");
        // clang-format on
        window().set_main_currency("EUR");
        window().set_current_page(MainWindow::Page::budgets);
        controller_.emplace(context(), database(), [this] { return today_; });
        controller_->register_callbacks();
    }
    static domain::Currency eur() { return *domain::Currency::parse("EUR"); }
    // The page's members that the window names generically.
    budgets::BudgetsView page() { return budgets::view(window()); }

    void spend(const char* category, std::string_view day, std::int64_t amount) {
        const std::string n = std::to_string(++transactions_);
        const std::string tx = "aaaaaaaa-0000-4000-8000-" + std::string(12 - n.size(), '0') + n;
        const std::string entry = "bbbbbbbb-0000-4000-8000-" + std::string(12 - n.size(), '0') + n;
        const std::string split = "dddddddd-0000-4000-8000-" + std::string(12 - n.size(), '0') + n;
        // clang-format off
        run_sql("INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
                "SELECT '" + tx + "', id, '" + std::string(day) + "', 'posted', 'Achat', 'standard' "
                "FROM households");
        run_sql("INSERT INTO transaction_entries VALUES "
                "('" + entry + "', '" + tx + "', '" + account_ + "', " + std::to_string(amount) + ", 'EUR')");
        run_sql("INSERT INTO transaction_splits VALUES "
                "('" + split + "', '" + entry + "', '" + category + "', " + std::to_string(amount) + ", 'EUR')");
        // clang-format on
    }
    void load() {
        window().load_budget_month();
        runner().run_until_idle();
    }
    // Opens the new-line dialog and saves the group at `choice` with `amount`.
    void add_group_line(int choice, const char* amount) {
        window().new_budget_line();
        window().save_budget_line(choice, QString::fromUtf8(amount));
        runner().run_until_idle();
    }
    std::vector<std::string> shown_rows() {
        std::vector<std::string> out;
        const RecordListModel* model = window().get_budget_lines();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto line = model->row<BudgetLineData>(i);
            out.push_back(
                (line.name + " " + line.spent + " / " + line.planned + " " + line.percent_text).toStdString());
        }
        return out;
    }
    std::vector<std::string> choices() {
        std::vector<std::string> out;
        const RecordListModel* model = window().get_budget_category_choices();
        for (int i = 0; model != nullptr && i < model->count(); ++i)
            out.push_back(model->row<QString>(i).toStdString());
        return out;
    }
    QString row_id(int row) { return window().get_budget_lines()->row<BudgetLineData>(row).id; }
    std::string status() { return window().get_budgets_status_text().toStdString(); }
    std::vector<std::string> stored_group_lines() {
        return column(
            "SELECT b.year || '-' || b.month || ' ' || g.group_key || ' ' || g.planned_minor || ' ' || "
            "g.currency_code AS v FROM budget_group_lines g JOIN budgets b ON b.id = g.budget_id "
            "ORDER BY b.year, b.month, g.group_key");
    }

    std::string account_;
    int transactions_ = 0;
    // The clock the controller reads; a test moves it past midnight.
    domain::CalendarDate today_ = *domain::CalendarDate::from_ymd(2025, 3, 15);
    std::optional<BudgetsController> controller_;
};

// The program left open from 31/12/2026 into 01/01/2027: the page opened (for the first time
// or again) after midnight shows January, the month of the day it opens; a page already on
// screen keeps December, which the user looks at, as does a month the user went to; "Mois
// courant" takes January.
TEST_F(BudgetsControllerTest, ThePageOpenedAfterMidnightShowsTheNewMonthAndOneOnScreenKeepsItsOwn) {
    struct Case {
        const char* name;
        bool shown_before;     // the page was on screen before midnight
        int step_before;       // a month the user went to before midnight (0: none)
        bool left_and_opened;  // the user went to another page and back after midnight
        bool current_after;    // "Mois courant" pressed after midnight
        const char* month;
        const char* next_month;
    };
    const std::vector<Case> cases{
        {"opened for the first time after midnight", false, 0, true, false, "Janvier 2027", "février 2027"},
        {"opened again after midnight", true, 0, true, false, "Janvier 2027", "février 2027"},
        {"on screen over midnight", true, 0, false, false, "Décembre 2026", "janvier 2027"},
        {"a month the user went to, opened again", true, -1, true, false, "Novembre 2026", "décembre 2026"},
        {"the current month asked for after midnight", true, 0, false, true, "Janvier 2027", "février 2027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        today_ = *domain::CalendarDate::from_ymd(2026, 12, 31);
        // Every case starts from the program's start, its page not yet shown.
        window().set_current_page(MainWindow::Page::dashboard);
        controller_.emplace(context(), database(), [this] { return today_; });
        controller_->register_callbacks();
        if (c.shown_before) {
            window().set_current_page(MainWindow::Page::budgets);
            load();
            EXPECT_EQ(window().get_budget_month_label().toStdString(), "Décembre 2026");
            if (c.step_before != 0) {
                window().previous_budget_month();
                runner().run_until_idle();
            }
        }
        today_ = *domain::CalendarDate::from_ymd(2027, 1, 1);
        if (c.left_and_opened) {
            window().set_current_page(MainWindow::Page::dashboard);
            window().set_current_page(MainWindow::Page::budgets);
        }
        if (c.current_after) {
            window().current_budget_month();
            runner().run_until_idle();
        } else {
            // The page's showing, or the reload the turn of the day brings to a page on view.
            load();
        }
        EXPECT_EQ(window().get_budget_month_label().toStdString(), c.month);
        EXPECT_EQ(window().get_budget_next_month_label().toStdString(), c.next_month);
    }
}

TEST_F(BudgetsControllerTest, AMonthShowsItsRowsFiguresAndCounts) {
    load();
    EXPECT_EQ(window().get_budget_month_label().toStdString(), "Mars 2025");
    EXPECT_EQ(window().get_budget_next_month_label().toStdString(), "avril 2025");
    EXPECT_TRUE(page().no_lines());
    EXPECT_EQ(choices(), std::vector<std::string>{});

    window().new_budget_line();
    EXPECT_TRUE(window().get_budget_line_dialog_open());
    EXPECT_EQ(choices(), (std::vector<std::string>{"Choisir une catégorie", "Alimentation", "Logement"}));
    window().save_budget_line(0, "400");  // the placeholder stands for nothing
    EXPECT_EQ(status(), budgets::no_choice_text);
    EXPECT_TRUE(runner().jobs().empty());
    window().save_budget_line(1, "400");
    EXPECT_TRUE(window().get_budget_line_saving());
    runner().run_until_idle();
    EXPECT_FALSE(window().get_budget_line_dialog_open());
    add_group_line(1, "1000,00");  // Logement is the only one left
    spend(courses, "2025-03-03", -30000);
    spend(resto, "2025-03-04", -10000);
    spend(loyer, "2025-03-01", -85000);
    load();

    EXPECT_EQ(status(), "");
    EXPECT_FALSE(page().no_lines());
    EXPECT_EQ(shown_rows(), (std::vector<std::string>{"Alimentation 400,00 € / 400,00 € 100 %",
                                                      "Logement 850,00 € / 1 000,00 € 85 %"}));
    EXPECT_EQ(page().planned_text().toStdString(), "1 400,00 €");
    EXPECT_EQ(page().spent_text().toStdString(), "1 250,00 €");
    EXPECT_EQ(page().remaining_text().toStdString(), "150,00 €");
    EXPECT_EQ(window().get_budget_used_percent_text().toStdString(), "89,2 %");
    EXPECT_FALSE(page().over_budget());
    EXPECT_EQ(page().status_counts().exceeded, 0);
    EXPECT_EQ(page().status_counts().limit_reached, 1);
    EXPECT_EQ(page().status_counts().to_watch, 1);
    EXPECT_EQ(page().status_counts().within_limits, 0);

    // Every group has a line now.
    window().new_budget_line();
    EXPECT_FALSE(window().get_budget_line_dialog_open());
    EXPECT_EQ(status(), budgets::nothing_left_text);
}

TEST_F(BudgetsControllerTest, AMonthsFirstLineTakesTheMainCurrency) {
    window().set_main_currency("CHF");
    load();
    EXPECT_EQ(window().get_budget_currency_text().toStdString(), "CHF");
    add_group_line(2, "250");
    EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Logement 25000 CHF"});
}

TEST_F(BudgetsControllerTest, AmountsAreReadUnsignedAsShownWithTwoDecimalsAtMost) {
    load();
    // typed, stored minor units (none: refused)
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> cases{
        {"500", 50000},       {"500,00", 50000},         {" 12,5 ", 1250},        {"0", 0},
        {"1 500", 150000},    {"1\u00A0500,50", 150050}, {"15 00", std::nullopt}, {"1.500,00", std::nullopt},
        {"-5", std::nullopt}, {"5,123", std::nullopt},   {",50", std::nullopt},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        run_sql("DELETE FROM budget_group_lines");
        load();
        add_group_line(1, typed);
        const auto lines = stored_group_lines();
        if (stored) {
            EXPECT_EQ(status(), "");
            EXPECT_EQ(lines, std::vector<std::string>{"2025-3 Alimentation " + std::to_string(*stored) + " EUR"});
        } else {
            // Digits grouped as another regional format groups them are refused for their grouping,
            // a sign for the values the line takes, any other writing for not being an amount.
            const std::string_view text{typed};
            const bool grouped = text == "1.500,00" || text == "5,123";
            EXPECT_EQ(status(), grouped ? controllers::common::amount_fault_refusal(
                                              controllers::common::AmountField::budget_line_amount,
                                              format::AmountFault::other_grouping, DataLanguage::French, "EUR")
                                : text == "-5" ? budgets::amount_refusal_text(eur(), DataLanguage::French)
                                               : "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : "
                                                 "1\u00A0234,56.");
            EXPECT_TRUE(window().get_budget_line_dialog_open());
            EXPECT_TRUE(lines.empty());
        }
    }
}

// The refusal's example is written as the regional format writes amounts, in the line's
// currency, so that typing it back is accepted; the page shows the line as composed.
TEST_F(BudgetsControllerTest, ARefusedAmountsExampleIsTakenWhenTypedBack) {
    struct Case {
        const char* name;
        std::uint8_t locale;
        int language;
        const char* currency;
        std::string_view line;  // as the page shows it in its language
        const char* example;
        const char* stored;
    };
    const Case cases[] = {
        {"France", 0, 0, "EUR", "Saisissez un montant positif ou nul, par exemple 500,00.", "500,00", "50000 EUR"},
        {"the United States in French", 1, 0, "EUR", "Saisissez un montant positif ou nul, par exemple 500.00.",
         "500.00", "50000 EUR"},
        {"the United States in English", 1, 1, "USD", "Enter a nonnegative amount, for example 500.00.", "500.00",
         "50000 USD"},
        {"France in English", 0, 1, "EUR", "Enter a nonnegative amount, for example 500,00.", "500,00", "50000 EUR"},
        {"Germany", 4, 4, "EUR", "Geben Sie einen positiven Betrag oder null ein, zum Beispiel 500,00.", "500,00",
         "50000 EUR"},
        {"Spain", 2, 2, "EUR", "Introduzca un importe positivo o cero, por ejemplo 500,00.", "500,00", "50000 EUR"},
        {"yen in the United States", 1, 1, "JPY", "Enter a nonnegative amount, for example 500.", "500", "500 JPY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        format::set_current_locale(c.locale);
        window().set_language_index(c.language);
        window().set_main_currency(c.currency);
        run_sql("DELETE FROM budget_group_lines");
        load();
        add_group_line(1, "-5");
        EXPECT_EQ(translate_backend_message(status(), language_slot(data_language(c.language))), c.line);
        EXPECT_TRUE(window().get_budget_line_dialog_open());
        window().save_budget_line(1, QString::fromUtf8(c.example));
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Alimentation " + std::string{c.stored}});
    }
    format::set_current_locale(0);
}

// Digits grouped as another regional format groups them are refused for their grouping, with
// an amount grouped as this format does; that amount typed back is taken.
TEST_F(BudgetsControllerTest, AnAmountGroupedAsAnotherRegionalFormatIsRefusedForItsGrouping) {
    struct Case {
        std::uint8_t locale;
        int language;
        const char* typed;
        std::string_view line;
        const char* example;
    };
    const Case cases[] = {
        {3, 3, "1.234.567,89",
         "Os algarismos não estão agrupados como neste formato regional: escreva, por exemplo, 1\u00A0234,56.",
         "1 234,56"},
        {4, 4, "1,234.56",
         "Die Ziffern sind nicht wie in diesem Regionalformat gruppiert: Schreiben Sie zum Beispiel 1.234,56.",
         "1.234,56"},
        {1, 1, "1.234,56", "The digits are not grouped as in this regional format: write, for example, 1,234.56.",
         "1,234.56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        format::set_current_locale(c.locale);
        window().set_language_index(c.language);
        run_sql("DELETE FROM budget_group_lines");
        load();
        add_group_line(1, c.typed);
        EXPECT_EQ(status(), c.line);
        window().save_budget_line(1, QString::fromUtf8(c.example));
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Alimentation 123456 EUR"});
    }
    format::set_current_locale(0);
}

TEST_F(BudgetsControllerTest, OnlyTheNewestMonthLoadIsShownAndAFailedOneKeepsItsRowsTitle) {
    load();
    add_group_line(1, "400");
    window().next_budget_month();
    window().previous_budget_month();
    EXPECT_EQ(window().get_budget_month_label().toStdString(), "Mars 2025");
    // The March load finishes first, then the older April one: April is dropped.
    runner().jobs().run_last();
    runner().ui().run_all();
    runner().run_until_idle();
    EXPECT_EQ(shown_rows().size(), 1u);
    EXPECT_EQ(window().get_budget_month_label().toStdString(), "Mars 2025");
    EXPECT_FALSE(page().busy());

    // A month that cannot be read leaves March's rows under March's title.
    window().next_budget_month();
    run_sql("DROP TABLE budget_group_lines");
    runner().run_until_idle();
    EXPECT_EQ(status(), budgets::load_failed_text);
    EXPECT_EQ(window().get_budget_month_label().toStdString(), "Mars 2025");
    EXPECT_EQ(shown_rows().size(), 1u);
}

TEST_F(BudgetsControllerTest, RowActionsWaitWhileAMonthLoadsAndWorkOnTheShownMonth) {
    load();
    add_group_line(1, "400");
    const QString march_line = row_id(0);
    window().next_budget_month();  // April loads; March's rows are still shown
    window().edit_budget_line(march_line);
    window().new_budget_line();
    window().delete_budget_line(march_line);
    window().copy_budget_month();
    EXPECT_FALSE(window().get_budget_line_dialog_open());
    EXPECT_FALSE(window().get_budget_line_deleting());
    EXPECT_FALSE(window().get_budget_month_copying());
    runner().run_until_idle();
    EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Alimentation 40000 EUR"});

    // April shown: a delete of March's line says that nothing was deleted.
    window().delete_budget_line(march_line);
    EXPECT_EQ(status(), budgets::delete_failed_text);
    EXPECT_FALSE(window().get_budget_line_deleting());
}

TEST_F(BudgetsControllerTest, AnOpenDialogKeepsItsChoiceThroughAReload) {
    load();
    add_group_line(2, "900");  // Logement
    load();
    window().edit_budget_line(row_id(0));
    EXPECT_EQ(choices(), (std::vector<std::string>{"Choisir une catégorie", "Logement"}));
    EXPECT_EQ(window().get_budget_line_category_index(), 1);
    EXPECT_EQ(window().get_budget_line_amount_text().toStdString(), "900,00");
    load();  // another screen's change reloads the month under the dialog
    EXPECT_EQ(choices(), (std::vector<std::string>{"Choisir une catégorie", "Logement"}));
    window().save_budget_line(1, "950");
    runner().run_until_idle();
    EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Logement 95000 EUR"});
}

// A line's dialog left open while the page steps to another month names the month it saves
// into, the one of its opening, in the window's language; its save writes that month's line.
TEST_F(BudgetsControllerTest, AnOpenDialogNamesTheMonthItSavesIntoWhileThePageStepsAway) {
    load();
    add_group_line(2, "900");  // Logement, March
    struct Case {
        const char* name;
        bool edit;  // the stored line, else a new line
        int language;
        const char* opening_month;
        const char* shown_month;
    };
    const Case cases[] = {
        {"French, the stored line", true, 0, "mars 2025", "Décembre 2025"},
        {"German, the stored line", true, 4, "März 2025", "Dezember 2025"},
        {"French, a new line", false, 0, "mars 2025", "Décembre 2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_language_index(0);
        window().current_budget_month();
        runner().run_until_idle();
        if (c.edit) {
            window().edit_budget_line(row_id(0));
        } else {
            window().new_budget_line();
        }
        window().set_language_index(c.language);
        for (int step = 0; step < 9; ++step) {
            window().next_budget_month();
            runner().run_until_idle();
        }
        ASSERT_TRUE(window().get_budget_line_dialog_open());
        EXPECT_EQ(window().get_budget_month_label().toStdString(), c.shown_month);
        EXPECT_EQ(window().get_budget_line_dialog_month().toStdString(), c.opening_month);
        window().set_budget_line_dialog_open(false);
    }
    // The dialog's save writes the month it names.
    window().current_budget_month();
    runner().run_until_idle();
    window().edit_budget_line(row_id(0));
    window().next_budget_month();
    runner().run_until_idle();
    window().save_budget_line(1, "950");
    runner().run_until_idle();
    EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Logement 95000 EUR"});
}

TEST_F(BudgetsControllerTest, OneSaveAtATimeAndItsResultClosesOnlyItsOwnDialog) {
    load();
    window().new_budget_line();
    window().save_budget_line(1, "100");
    window().save_budget_line(1, "200");  // a double click
    EXPECT_EQ(runner().jobs().size(), 1u);
    // The user closes the dialog and opens another one before the save ends.
    window().set_budget_line_dialog_open(false);
    window().new_budget_line();
    runner().run_until_idle();
    EXPECT_TRUE(window().get_budget_line_dialog_open());
    EXPECT_FALSE(window().get_budget_line_saving());
    EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Alimentation 10000 EUR"});
}

TEST_F(BudgetsControllerTest, SaveRefusalsKeepTheDialogOpen) {
    run_sql(
        "INSERT INTO budgets VALUES ('eeeeeeee-0000-4000-8000-000000000001', (SELECT id FROM households), 2025, 3)");
    // clang-format off
    run_sql("INSERT INTO budget_lines VALUES "
            "('eeeeeeee-0000-4000-8000-000000000002', 'eeeeeeee-0000-4000-8000-000000000001', "
            "'" + std::string(courses) + "', 30000, 'EUR')");
    // clang-format on
    load();
    EXPECT_EQ(shown_rows(),
              std::vector<std::string>{"Courses · Ancien budget de sous-catégorie 0,00 € / 300,00 € 0 %"});
    add_group_line(1, "400");  // Alimentation still has Courses' own line
    EXPECT_EQ(status(), budgets::save_refused_text);
    EXPECT_TRUE(window().get_budget_line_dialog_open());

    // "Annuler" takes the refusal away: it does not come back as the page's message.
    window().set_budget_line_dialog_open(false);
    EXPECT_EQ(status(), "");
    // The per-category line is edited in place.
    window().edit_budget_line(row_id(0));
    EXPECT_EQ(choices(), (std::vector<std::string>{"Choisir une catégorie", "Alimentation › Courses"}));
    window().save_budget_line(1, "350");
    runner().run_until_idle();
    EXPECT_EQ(column("SELECT CAST(planned_minor AS TEXT) AS v FROM budget_lines"), std::vector<std::string>{"35000"});
}

// A refusal of the line dialog goes once the dialog mends it, and stays through an edit
// that does not; the copy's, pressed beside the open dialog, goes as soon as the user goes
// on with the line.
TEST_F(BudgetsControllerTest, ARefusalGoesOnceMendedAndTheCopysOnceTheUserGoesOn) {
    load();
    window().new_budget_line();
    window().set_budget_line_amount_text("400");
    window().save_budget_line(0, "400");
    ASSERT_EQ(status(), budgets::no_choice_text);
    EXPECT_EQ(window().get_budget_line_refused_field(), 1) << "it stands under the category";
    window().set_budget_line_amount_text("450");
    EXPECT_EQ(status(), budgets::no_choice_text) << "the amount was not the fault";
    window().set_budget_line_category_index(1);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_budget_line_refused_field(), 0);

    const std::string amount_line = "Saisissez un montant positif ou nul, par exemple 500,00.";
    window().set_budget_line_amount_text("-5");
    window().save_budget_line(1, "-5");
    ASSERT_EQ(status(), amount_line);
    EXPECT_EQ(window().get_budget_line_refused_field(), static_cast<int>(budgets::RefusedLineField::amount))
        << "it stands under the amount";
    window().set_budget_line_amount_text("-");
    EXPECT_EQ(status(), amount_line);
    window().set_budget_line_amount_text("5");
    EXPECT_EQ(status(), "");

    window().copy_budget_month();
    runner().run_until_idle();
    ASSERT_EQ(status(), budgets::nothing_to_copy_text);
    ASSERT_TRUE(window().get_budget_line_dialog_open());
    window().set_budget_line_amount_text("50");
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(stored_group_lines().empty()) << "no edit saves";
}

// The line dialog holds a refusal per field: a press refused at the category keeps the
// amount's refusal an earlier press made, each going only by its own mending or with the
// dialog; nothing is stored meanwhile.
TEST_F(BudgetsControllerTest, ARefusalOfALaterFieldStandsBesideTheEarlierOnesUntilMended) {
    load();
    using Field = budgets::RefusedLineField;
    const testing::KeptRefusalForm form{
        .open =
            [this] {
                window().new_budget_line();
                window().set_budget_line_category_index(1);
                window().set_budget_line_amount_text(QStringLiteral("100"));
            },
        .press =
            [this] {
                window().save_budget_line(window().get_budget_line_category_index(),
                                          window().get_budget_line_amount_text());
                runner().run_until_idle();
            },
        .close = [this] { window().set_budget_line_dialog_open(false); },
        .refused_field = [this] { return window().get_budget_line_refused_field(); },
        .line = [this] { return status(); },
        .kept = [this] { return window().get_budgets_kept_refusals(); },
        .set_language = [this](int language) { window().set_language_index(language); }};
    const auto choose = [this](int index) { return [this, index] { window().set_budget_line_category_index(index); }; };
    const auto type = [this](const char* text) {
        return [this, text] { window().set_budget_line_amount_text(QString::fromUtf8(text)); };
    };
    const testing::WrongField category{static_cast<int>(Field::category), choose(0), choose(1)};
    const testing::WrongField amount{static_cast<int>(Field::amount), type("12abc"), type("100")};
    for (const bool earlier_mended_first : {true, false}) {
        SCOPED_TRACE(earlier_mended_first ? "the category mended first" : "the amount mended first");
        testing::expect_both_stand_until_mended(form, category, amount, earlier_mended_first);
    }
    EXPECT_TRUE(stored_group_lines().empty());
}

// The line dialog's refusal stays while it is open, through a change of language (in the
// new one) and a reload of the month; it goes with the dialog.
TEST_F(BudgetsControllerTest, ARefusalStaysThroughAReloadAndAChangeOfLanguageInTheNewOne) {
    load();
    struct Case {
        const char* name;
        int choice;
        const char* amount;
        std::string french, english;
    };
    const std::vector<Case> cases{
        {"a negative amount", 1, "-5", "Saisissez un montant positif ou nul, par exemple 500,00.",
         "Enter a nonnegative amount, for example 500,00."},
        // A French sentence is the window's to translate.
        {"no group", 0, "400", std::string{budgets::no_choice_text}, std::string{budgets::no_choice_text}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_budget_line();
        window().set_budget_line_category_index(c.choice);
        window().set_budget_line_amount_text(c.amount);
        window().save_budget_line(c.choice, c.amount);
        ASSERT_EQ(status(), c.french);
        window().set_language_index(1);
        EXPECT_EQ(status(), c.english);
        load();
        EXPECT_TRUE(window().get_budget_line_dialog_open());
        EXPECT_EQ(status(), c.english);
        window().set_language_index(0);
        load();
        EXPECT_EQ(status(), c.french);
        window().set_budget_line_dialog_open(false);
        load();
        EXPECT_EQ(status(), "");
    }
}

// A refusal of the page's own actions answers for the month on screen: it stays through
// reloads of that month and a change of language, and goes with another month shown or
// with the user's next action on the page.
TEST_F(BudgetsControllerTest, APageRefusalStaysWithItsMonthThroughReloadsAndAChangeOfLanguage) {
    struct Case {
        const char* name;
        std::function<void()> prepare;  // from an empty March on screen
        std::function<void()> refused;  // the action refused
        std::string_view refusal;
        std::function<void()> goes;  // what takes it away
        // The button it stands beside (BudgetLineRefusedFields: 2 the copy, 3 "+ Catégorie"),
        // 0 at the header.
        int beside = 0;
    };
    const auto copy = [this] {
        window().copy_budget_month();
        runner().run_until_idle();
    };
    const auto next_month = [this] {
        window().next_budget_month();
        runner().run_until_idle();
    };
    const std::vector<Case> cases{
        {"nothing to copy, then a line added", [] {}, copy, budgets::nothing_to_copy_text,
         [this] { add_group_line(1, "400"); }, 2},
        {"next month budgeted, then the next month shown",
         [this, next_month] {
             next_month();
             add_group_line(1, "400");
             window().previous_budget_month();
             runner().run_until_idle();
             add_group_line(1, "300");
         },
         copy, budgets::next_month_budgeted_text, next_month, 2},
        {"every group budgeted, then a line deleted",
         [this] {
             add_group_line(1, "400");
             add_group_line(1, "900");
         },
         [this] { window().new_budget_line(); }, budgets::nothing_left_text,
         [this] {
             load();
             window().delete_budget_line(row_id(0));
             runner().run_until_idle();
         },
         3},
        {"a line deleted meanwhile, then another month shown",
         [this] {
             add_group_line(1, "400");
             load();
         },
         [this] {
             const QString gone = row_id(0);
             run_sql("DELETE FROM budget_group_lines");
             window().delete_budget_line(gone);
             runner().run_until_idle();
         },
         budgets::delete_failed_text, next_month},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_sql("DELETE FROM budget_group_lines");
        run_sql("DELETE FROM budgets");
        window().set_language_index(0);
        window().current_budget_month();
        runner().run_until_idle();
        c.prepare();
        c.refused();
        ASSERT_EQ(status(), c.refusal);
        EXPECT_EQ(window().get_budget_line_refused_field(), c.beside);
        load();
        EXPECT_EQ(status(), c.refusal) << "a reload of the same month";
        EXPECT_EQ(window().get_budget_line_refused_field(), c.beside) << "a reload of the same month";
        // A French sentence is the window's to translate.
        window().set_language_index(1);
        load();
        EXPECT_EQ(status(), c.refusal) << "in English";
        EXPECT_EQ(window().get_budget_line_refused_field(), c.beside) << "in English";
        window().set_language_index(0);
        c.goes();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_budget_line_refused_field(), 0);
        load();
        EXPECT_EQ(status(), "") << "gone for good";
    }
}

// The copy's notice is said again in the new language at a change of it: a reload of the
// month leaves it as it stands.
TEST_F(BudgetsControllerTest, TheCopysNoticeFollowsAChangeOfLanguage) {
    load();
    add_group_line(1, "400");
    window().copy_budget_month();
    runner().run_until_idle();
    ASSERT_EQ(page().copy_notice().toStdString(), "Budget dupliqué vers avril 2025.");
    window().set_language_index(4);
    load();
    EXPECT_EQ(page().copy_notice().toStdString(), "Budget kopiert nach April 2025.");
    window().set_language_index(1);
    EXPECT_EQ(page().copy_notice().toStdString(), "Budget copied to April 2025.");
    window().next_budget_month();
    runner().run_until_idle();
    window().set_language_index(0);
    EXPECT_EQ(page().copy_notice().toStdString(), "") << "the notice went with its month";
}

// A change of language writes the month's title, the copy button's month and the rows again
// from the month shown, reading nothing.
TEST_F(BudgetsControllerTest, AChangeOfLanguageWritesTheMonthAndItsRowsAgain) {
    // A built-in category names its group in every language.
    run_sql("UPDATE categories SET preset_key = 'alimentation.cafe_bar' WHERE id = '" + std::string(courses) + "'");
    load();
    add_group_line(1, "400");
    load();
    const auto name = [this] { return window().get_budget_lines()->row<BudgetLineData>(0).name.toStdString(); };
    ASSERT_EQ(window().get_budget_lines()->count(), 1);
    ASSERT_EQ(name(), "Alimentation");
    // language, month, copy button's month, row
    const std::vector<std::tuple<int, std::string, std::string, std::string>> cases{
        {4, "März 2025", "April 2025", "Lebensmittel"},
        {1, "March 2025", "April 2025", "Food"},
        {0, "Mars 2025", "avril 2025", "Alimentation"},
    };
    for (const auto& [language, month, next_month, row] : cases) {
        SCOPED_TRACE(language);
        window().set_language_index(language);
        EXPECT_TRUE(runner().jobs().empty());
        EXPECT_EQ(window().get_budget_month_label().toStdString(), month);
        EXPECT_EQ(window().get_budget_next_month_label().toStdString(), next_month);
        ASSERT_EQ(window().get_budget_lines()->count(), 1);
        EXPECT_EQ(name(), row);
    }
}

// An open line dialog's choices are worded again at a change of language, in the new
// language's order, the chosen group kept by what it is: "Alimentation" before "Ferme" in
// French is "Food" after it in English.
TEST_F(BudgetsControllerTest, AChangeOfLanguageRewordsTheDialogsChoicesAndKeepsTheChosenGroup) {
    run_sql("UPDATE categories SET preset_key = 'alimentation.cafe_bar' WHERE id = '" + std::string(courses) + "'");
    run_sql("UPDATE categories SET group_name = 'Ferme' WHERE id = '" + std::string(loyer) + "'");
    load();
    window().new_budget_line();
    ASSERT_EQ(choices(), (std::vector<std::string>{"Choisir une catégorie", "Alimentation", "Ferme"}));
    window().set_budget_line_category_index(1);
    const auto offered = [this] {
        auto all = choices();
        return std::vector<std::string>(all.begin() + 1, all.end());
    };
    // language, the groups offered, the chosen one's place
    const std::vector<std::tuple<int, std::vector<std::string>, int>> cases{
        {1, {"Ferme", "Food"}, 2},
        {4, {"Ferme", "Lebensmittel"}, 2},
        {0, {"Alimentation", "Ferme"}, 1},
        {1, {"Ferme", "Food"}, 2},
    };
    for (const auto& [language, groups, chosen] : cases) {
        SCOPED_TRACE(language);
        window().set_language_index(language);
        EXPECT_TRUE(runner().jobs().empty());
        EXPECT_EQ(offered(), groups);
        EXPECT_EQ(window().get_budget_line_category_index(), chosen);
    }
    window().save_budget_line(window().get_budget_line_category_index(), "120");
    runner().run_until_idle();
    EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Alimentation 12000 EUR"});
}

TEST_F(BudgetsControllerTest, AnEditedLineDeletedMeanwhileClosesItsDialogInsteadOfComingBack) {
    const std::string legacy_budget =
        "INSERT INTO budgets VALUES ('eeeeeeee-0000-4000-8000-000000000001', (SELECT id FROM households), 2025, 3)";
    // clang-format off
    const std::string legacy_line = "INSERT INTO budget_lines VALUES "
                                    "('eeeeeeee-0000-4000-8000-000000000002', 'eeeeeeee-0000-4000-8000-000000000001', "
                                    "'" + std::string(courses) + "', 30000, 'EUR')";
    // clang-format on
    // a per-category line or a group line; noticed by the save, or by a reload under the dialog
    for (const bool legacy : {false, true}) {
        for (const bool reload_first : {false, true}) {
            SCOPED_TRACE(std::string(legacy ? "per-category" : "group") + (reload_first ? ", reload" : ", save"));
            run_sql("DELETE FROM budget_lines");
            run_sql("DELETE FROM budget_group_lines");
            run_sql("DELETE FROM budgets");
            if (legacy) {
                run_sql(legacy_budget);
                run_sql(legacy_line);
            } else {
                load();
                add_group_line(2, "900");  // Logement
            }
            load();
            ASSERT_EQ(shown_rows().size(), 1u);
            window().edit_budget_line(row_id(0));
            ASSERT_TRUE(window().get_budget_line_dialog_open());
            run_sql("DELETE FROM budget_lines");
            run_sql("DELETE FROM budget_group_lines");
            if (reload_first) load();
            window().save_budget_line(1, "950");
            runner().run_until_idle();
            EXPECT_FALSE(window().get_budget_line_dialog_open());
            EXPECT_EQ(status(), budgets::line_gone_text);
            EXPECT_EQ(stored_group_lines(), std::vector<std::string>{});
            EXPECT_EQ(column("SELECT id AS v FROM budget_lines"), std::vector<std::string>{});
            EXPECT_EQ(shown_rows(), std::vector<std::string>{});
        }
    }
    // A dialog opened since a gone line's save stays open (it offers the groups of the rows
    // still shown, Logement) and still saves a new line.
    load();
    add_group_line(1, "400");
    load();
    window().edit_budget_line(row_id(0));
    run_sql("DELETE FROM budget_group_lines");
    window().save_budget_line(1, "450");
    window().set_budget_line_dialog_open(false);
    window().new_budget_line();
    runner().run_until_idle();
    EXPECT_TRUE(window().get_budget_line_dialog_open());
    EXPECT_EQ(status(), budgets::line_gone_text);
    window().save_budget_line(1, "300");
    runner().run_until_idle();
    EXPECT_EQ(stored_group_lines(), std::vector<std::string>{"2025-3 Logement 30000 EUR"});
}

TEST_F(BudgetsControllerTest, DeleteAndCopyWithTheirMessages) {
    load();
    window().copy_budget_month();
    runner().run_until_idle();
    EXPECT_EQ(status(), budgets::nothing_to_copy_text);
    add_group_line(1, "400");
    add_group_line(1, "700");
    load();

    window().copy_budget_month();
    window().copy_budget_month();
    EXPECT_EQ(runner().jobs().size(), 1u);
    EXPECT_TRUE(window().get_budget_month_copying());
    runner().run_until_idle();
    EXPECT_EQ(page().copy_notice().toStdString(), "Budget dupliqué vers avril 2025.");
    EXPECT_EQ(window().get_budget_month_label().toStdString(), "Mars 2025");
    EXPECT_EQ(stored_group_lines(),
              (std::vector<std::string>{"2025-3 Alimentation 40000 EUR", "2025-3 Logement 70000 EUR",
                                        "2025-4 Alimentation 40000 EUR", "2025-4 Logement 70000 EUR"}));
    // A second press once the copy landed is refused at once, the copy's notice giving way
    // to the refusal; the month after keeps the lines the copy wrote.
    window().copy_budget_month();
    runner().run_until_idle();
    EXPECT_EQ(status(), budgets::next_month_budgeted_text);
    EXPECT_EQ(page().copy_notice().toStdString(), "");
    EXPECT_EQ(stored_group_lines().size(), 4u);
    // And so is a copy asked again once the month is shown anew.
    window().next_budget_month();
    runner().run_until_idle();
    window().previous_budget_month();
    runner().run_until_idle();
    window().copy_budget_month();
    runner().run_until_idle();
    EXPECT_EQ(status(), budgets::next_month_budgeted_text);

    window().delete_budget_line(row_id(0));
    EXPECT_TRUE(window().get_budget_line_deleting());
    runner().run_until_idle();
    EXPECT_EQ(page().copy_notice().toStdString(), "");
    EXPECT_EQ(shown_rows().size(), 1u);
    EXPECT_EQ(stored_group_lines().size(), 3u);

    // A line deleted elsewhere meanwhile.
    const QString gone = row_id(0);
    run_sql("DELETE FROM budget_group_lines WHERE id = '" + gone.toStdString() + "'");
    window().delete_budget_line(gone);
    runner().run_until_idle();
    EXPECT_EQ(status(), budgets::delete_failed_text);
    EXPECT_FALSE(window().get_budget_line_deleting());
}

// A share is written with the language's decimal mark whatever the regional format (a
// Portuguese window under en-US reads "85,1 %"), and a month named inside a sentence is
// written as the language writes it there: "Dupliquer vers avril 2025", "Duplicar en abril
// de 2025", "Copy to April 2025". A change of language alone words the shares again.
TEST_F(BudgetsControllerTest, PercentsTakeTheLanguagesMarkAndMonthsInASentenceTheLanguagesCase) {
    load();
    add_group_line(1, "1000,00");
    spend(courses, "2025-03-01", -85150);
    // language, percent, copy button's month, copy notice
    const std::vector<std::tuple<int, std::string, std::string, std::string>> cases{
        {0, "85,1 %", "avril 2025", "Budget dupliqué vers avril 2025."},
        {1, "85.1 %", "April 2025", "Budget copied to April 2025."},
        {2, "85,1 %", "abril de 2025", "Presupuesto duplicado en abril de 2025."},
        {3, "85,1 %", "abril de 2025", "Orçamento duplicado para abril de 2025."},
        {4, "85,1 %", "April 2025", "Budget kopiert nach April 2025."},
    };
    const auto shown_percents = [this] {
        EXPECT_EQ(window().get_budget_lines()->count(), 1);
        return std::pair{window().get_budget_used_percent_text().toStdString(),
                         window().get_budget_lines()->row<BudgetLineData>(0).percent_text.toStdString()};
    };
    // The spending read.
    window().next_budget_month();
    runner().run_until_idle();
    window().previous_budget_month();
    runner().run_until_idle();
    // fr-FR, en-US: the regional format writes the amounts, not the shares.
    for (const std::uint8_t locale : {std::uint8_t{0}, std::uint8_t{1}}) {
        format::set_current_locale(locale);
        for (const auto& [language, percent, next_month, notice] : cases) {
            SCOPED_TRACE(std::to_string(language) + " under regional format " + std::to_string(locale));
            // The month after is free again for the next copy.
            run_sql("DELETE FROM budget_group_lines WHERE budget_id IN (SELECT id FROM budgets WHERE month = 4)");
            run_sql("DELETE FROM budgets WHERE month = 4");
            window().set_language_index(language);
            EXPECT_EQ(shown_percents(), std::pair(percent, percent)) << "at the change of language";
            // Shown anew, as a user comes back to the month, so that a copy is asked for again.
            window().next_budget_month();
            runner().run_until_idle();
            window().previous_budget_month();
            runner().run_until_idle();
            EXPECT_EQ(shown_percents(), std::pair(percent, percent)) << "read again";
            EXPECT_EQ(window().get_budget_next_month_label().toStdString(), next_month);
            window().copy_budget_month();
            runner().run_until_idle();
            EXPECT_EQ(status(), "");
            EXPECT_EQ(page().copy_notice().toStdString(), notice);
        }
    }
    format::set_current_locale(0);
    // The heading keeps its capital.
    EXPECT_EQ(window().get_budget_month_label().toStdString(), "März 2025");
}

}  // namespace
}  // namespace quillmoor::app
