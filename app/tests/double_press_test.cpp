// Every write button of the program pressed twice, on the bare interface object with every
// page controller installed as the program installs them and the manual runner: once with
// both presses in one event-loop turn (a double click landing before the first write
// started), once with the first press's result applied and its reloads done before the
// second press (a double click slower than the write). Either way one write is stored and
// the line shown is the single press's, except where the button takes no second click of a
// double click: a press after the result is then the user's own and gets its own answer
// (the month copied again is refused). What the second press of a double click meets on
// the window itself (a row beneath an editor its first press closed, a badge pressed again)
// is the table of e2e/double_click_e2e_test.cpp.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "case_names.hpp"
#include "controller_fixture.hpp"
#include "controllers/budgets_controller.hpp"
#include "controllers/budgets_controller/budget_rows.hpp"
#include "controllers/budgets_controller/budgets_view.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/refresh.hpp"
#include "controllers/settings/backup_controller.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "controllers/settings/open_password_controller.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "startup/startup_sequence.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;

// Both helpers convert through UTF-8, so accented names keep their letters on the way to the
// window and back.
QString q(const std::string& text) { return QString::fromStdString(text); }
std::string text(const QString& shown) { return shown.toStdString(); }
// The monthly rent starts three days ago: its first payment is due.
std::string rent_due() { return platform::local_today().add_days(-3).value().to_iso(); }

// Fixed ids for the rows that SetUp inserts with plain SQL, so that the table can name them
// without a query. The person, the accounts, the house and the rent are made by the services,
// which choose their ids; those are read back into members. In SQL text a constant is wrapped in
// std::string first, because two char pointers cannot be joined with +.
constexpr const char* groceries = "c0000000-0000-4000-8000-000000000001";
constexpr const char* salary = "c0000000-0000-4000-8000-000000000002";
constexpr const char* loan = "d0000000-0000-4000-8000-000000000001";
constexpr const char* stored_transaction = "f0000000-0000-4000-8000-000000000001";

// A household with one person (Ann), two EUR accounts with her as owner (one entry of
// -20,00 on the first), an expense group Alimentation (Courses), an income category, a
// house valued once, a car loan and a monthly rent.
class DoublePressTest : public testing::ControllerTest {
public:
    // The table's rows drive the screens from outside the fixture.
    using ControllerTest::column;
    using ControllerTest::database;
    using ControllerTest::root;
    using ControllerTest::window;

protected:
    // Data goes in first, in the order its references need (household, person, accounts, then what
    // points at them), and the controllers are installed last, on a database that is already
    // filled. The counts left here are the base of every expected count in the table: two
    // accounts, one asset with one valuation, one debt without any, one rule and one transaction.
    void SetUp() override {
        ControllerTest::SetUp();
        // The table types amounts with a decimal comma and dates day first, so the locale is set
        // before any screen has to read or write one.
        format::set_current_locale(0);
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        // Each result is checked before it is dereferenced. A fatal failure in SetUp also keeps
        // the test body from running, so no press meets half a household.
        ASSERT_TRUE(ann);
        ann_ = ann->id().to_string();
        auto account = application::account_service::create_account(
            database(), {"Courant", domain::AccountType::Checking, eur(), {ann->id()}, ""}, domain::Money{eur(), 0},
            *domain::CalendarDate::from_ymd(2024, 1, 1));
        ASSERT_TRUE(account);
        account_ = account->id().to_string();
        auto savings = application::account_service::create_account(
            database(), {"Livret", domain::AccountType::Savings, eur(), {ann->id()}, ""}, domain::Money{eur(), 0},
            *domain::CalendarDate::from_ymd(2024, 1, 1));
        ASSERT_TRUE(savings);
        savings_ = savings->id().to_string();
        // Used as a scalar subquery, which works because exactly one household was created. The
        // inserts below that select from households rely on the same fact: they add one row per
        // household, hence one.
        const std::string home = "(SELECT id FROM households)";
        // clang-format off
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                "('" + std::string(groceries) + "', " + home + ", 'Courses', 'expense', 'Alimentation'), "
                "('" + std::string(salary) + "', " + home + ", 'Salaire', 'income', 'Revenus')");
        // clang-format on
        auto house = application::asset_service::create_asset(
            database(), {.name = "Maison",
                         .kind = domain::AssetKind::RealEstate,
                         .currency = eur(),
                         .acquisition_date = std::nullopt,
                         .acquisition_cost = std::nullopt,
                         .valuation_date = *domain::CalendarDate::from_ymd(2024, 1, 1),
                         .initial_value = domain::Money{eur(), 100000},
                         .owners = {ann->id()}});
        ASSERT_TRUE(house);
        house_ = house->id().to_string();
        // clang-format off
        run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) "
                "SELECT '" + std::string(loan) + "', id, 'Prêt', 'car_loan', 'EUR', 0 "
                "FROM households");
        // clang-format on
        run_sql("INSERT INTO liability_owners VALUES ('" + std::string(loan) + "', '" + ann_ + "', 0)");
        // Only the fields that matter are set; the rest keep the defaults of the input. Amounts
        // are in cents, so -80000 is 800,00 going out. Creating the rule posts nothing: the
        // transactions still number one when a case starts.
        application::recurring_service::RuleEditorInput rent;
        rent.label = "Loyer";
        rent.amount = domain::Money{eur(), -80000};
        rent.account_id = account->id();
        // The date goes through ISO text, the same text the posting row later passes to name the
        // occurrence, so the two match.
        rent.start_date = *domain::CalendarDate::parse_iso(rent_due());
        auto rule = application::recurring_service::create_rule(database(), rent);
        ASSERT_TRUE(rule);
        rent_ = rule->id().to_string();
        // clang-format off
        run_sql("INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
                "SELECT '" + std::string(stored_transaction) + "', id, '2024-02-03', 'posted', 'Marché', 'standard' "
                "FROM households");
        run_sql("INSERT INTO transaction_entries VALUES "
                "('f1000000-0000-4000-8000-000000000001', "
                "'" + std::string(stored_transaction) + "', '" + account_ + "', -2000, 'EUR')");
        // clang-format on
        window().set_main_currency("EUR");
        // The restore row asks for the event loop to end. Here that request only adds one to a
        // counter, which the row then checks. The hook is set before restart_ is handed to the
        // controllers.
        restart_.end_event_loop = [this] { ++loop_ends_; };
        install_page_controllers(context(), database(), restart_);
        // Work queued by the installation is finished here, so that none of it is still waiting
        // when a case prepares its screen.
        settle();
    }
    static domain::Currency eur() { return *domain::Currency::parse("EUR"); }

public:
    // Queued jobs run only when the runner is driven, which is what lets a case choose whether the
    // first press's result comes before or after the second press.
    void settle() { runner().run_until_idle(); }
    // The page on view, loaded as the program loads it.
    void show(MainWindow::Page page) {
        controllers::refresh::show_page(window(), page);
        settle();
    }
    // The argument is pasted after FROM, so it may carry a condition, as in "assets WHERE archived
    // = 1". The number is cast to text because the table compares strings.
    std::string count(const std::string& from) { return stored("SELECT CAST(count(*) AS TEXT) AS v FROM " + from); }
    // Counts the regular files directly in the folder, not those of its subfolders. A folder that
    // does not exist counts as 0; without that check the iterator would throw, and a restore that
    // wrote nothing would end the case with an exception instead of a plain mismatch.
    std::size_t files_in(const fs::path& folder) {
        std::size_t files = 0;
        if (!fs::is_directory(folder)) return 0;
        for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
        return files;
    }
    // The budgets page on the current month with one line of 100,00 € for Alimentation,
    // whose id is `line_`.
    void budget_with_a_line() {
        // The page has to be loaded before the editor is opened on it, and the save has to be run
        // to its end before the list is read.
        show(MainWindow::Page::budgets);
        window().new_budget_line();
        window().save_budget_line(1, "100,00");
        settle();
        // Guards the read of row 0 below. On failure it leaves only this function, and line_ stays
        // empty.
        ASSERT_EQ(window().get_budget_lines()->count(), 1);
        // The program makes the id, so it can only be learned from the row shown.
        line_ = window().get_budget_lines()->row<BudgetLineData>(0).id;
    }

    std::string ann_;
    std::string account_;
    std::string savings_;
    std::string house_;
    // Filled only by the row that deletes a person, which adds Bob itself.
    std::string bob_;
    std::string rent_;
    QString line_;
    controllers::RestartAfterRestore restart_;
    // How often the controllers asked for the event loop to end.
    int loop_ends_ = 0;
};

// One write button, as data for the single test body, which calls `prepare` once, `press` twice,
// then `stored` and a message. Each step receives the fixture as an argument because the table is
// also built when the tests are registered, before any fixture exists; a row must therefore hold
// no reference to one.
struct PressCase {
    std::string name;
    // Brings the screen to where its button is pressed.
    std::function<void(DoublePressTest&)> prepare;
    // One press, with what the screen would pass at that moment.
    std::function<void(DoublePressTest&)> press;
    // What one press stores, and the screen's line (or lines) after it.
    std::function<std::string(DoublePressTest&)> stored;
    // Compared as text, so a row can join several facts in one value, such as "0 closed" for a
    // count and a dialog.
    std::string stored_once;
    std::function<std::string(DoublePressTest&)> message;
    // A function rather than a string, since a line may depend on the day the test runs: the
    // notice of a copied month names that month.
    std::function<std::string(DoublePressTest&)> success_message;
    // The line after a second press applied once the first press's result is, where the
    // button takes no second click of a double click; none: the single press's line.
    std::function<std::string(DoublePressTest&)> line_after_the_result{};
};

// For a line known when the table is built: the returned function owns its copy of the text and
// ignores the fixture.
std::function<std::string(DoublePressTest&)> says(std::string text) {
    return [text = std::move(text)](DoublePressTest&) { return text; };
}

std::vector<PressCase> press_cases();

// A row of the table, and whether the first press's result and reloads land before the second press.
class DoublePress : public DoublePressTest, public ::testing::WithParamInterface<std::tuple<std::size_t, bool>> {};

// Builds the whole table anew at every call: once for its size, and again for each test's name and
// body. It must therefore give the same rows in the same order each time, since a test knows its
// row only by index. A new button needs one more entry here and nothing else; its name must differ
// from the others, because the test names are made from it.
std::vector<PressCase> press_cases() {
    using T = DoublePressTest;
    std::vector<PressCase> all;
    // The page has two places for a message, the status line and the copy notice. Joined with "|",
    // both are checked at once, and a bare "|" means that both are empty.
    const auto budgets_line = [](T& t) {
        return text(t.window().get_budgets_status_text()) + "|" +
               text(controllers::budgets_controller::view(t.window()).copy_notice());
    };
    all.push_back({"budget line saved",
                   [](T& t) {
                       t.show(MainWindow::Page::budgets);
                       t.window().new_budget_line();
                   },
                   [](T& t) { t.window().save_budget_line(1, "100,00"); },
                   [](T& t) { return t.count("budget_group_lines"); }, "1", budgets_line, says("|")});
    // The second press names a line that is already gone or about to be; the row expects silence,
    // not an error about a missing line.
    all.push_back({"budget line deleted", [](T& t) { t.budget_with_a_line(); },
                   [](T& t) { t.window().delete_budget_line(t.line_); },
                   [](T& t) { return t.count("budget_group_lines"); }, "0", budgets_line, says("|")});
    all.push_back({"budget line deleted while its editor shows it",
                   [](T& t) {
                       // Comes before the edit, since it is what fills line_.
                       t.budget_with_a_line();
                       t.window().edit_budget_line(t.line_);
                   },
                   [](T& t) { t.window().delete_budget_line(t.line_); },
                   [](T& t) {
                       // The dialog's state is part of the result: the editor showed the line that
                       // was deleted, so it must not stay open on it.
                       return t.count("budget_group_lines") + " " +
                              (t.window().get_budget_line_dialog_open() ? "open" : "closed");
                   },
                   "0 closed", budgets_line, says("|")});
    // Two lines are stored in the end: the one of the current month and its copy in the next. A
    // second copy applied after the first finds that next month already budgeted; the refusal then
    // stands left of the "|", and the notice on the right is gone.
    all.push_back({"budget month copied", [](T& t) { t.budget_with_a_line(); },
                   [](T& t) { t.window().copy_budget_month(); }, [](T& t) { return t.count("budget_group_lines"); },
                   "2", budgets_line,
                   [](T&) {
                       // Worked out when the comparison is made, from the same local day the page
                       // opens on.
                       const auto today = platform::local_today();
                       const auto month = *domain::BudgetMonth::create(today.year(), today.month());
                       return "|" + controllers::budgets_controller::copy_notice(
                                        *controllers::budgets_controller::month_after(month), DataLanguage::French);
                   },
                   says(std::string{controllers::budgets_controller::next_month_budgeted_text} + "|")});

    const auto net_worth_line = [](T& t) { return text(t.window().get_net_worth_status_text()); };
    // The house is there already, so one write makes two assets.
    all.push_back({"asset created",
                   [](T& t) {
                       t.show(MainWindow::Page::net_worth);
                       t.window().open_net_worth_editor();
                       t.window().set_net_worth_editor_mode(1);
                       // An owner is toggled in the preparation and not in the press, which runs
                       // twice.
                       controllers::net_worth_controller::view(t.window()).toggle_asset_owner(q(t.ann_));
                       t.window().set_asset_form_name("Voiture");
                       t.window().set_asset_form_valuation_date("01/03/2024");
                       t.window().set_asset_form_current_value("5000,00");
                   },
                   [](T& t) {
                       // The values are read from the form at each press. If the first result has
                       // changed the form by then, the second press sends what the form holds at
                       // that moment, as a real click would.
                       t.window().create_asset(
                           t.window().get_asset_form_name(), 0, "EUR", t.window().get_asset_form_acquisition_date(),
                           t.window().get_asset_form_acquisition_cost(), t.window().get_asset_form_valuation_date(),
                           t.window().get_asset_form_current_value());
                   },
                   [](T& t) { return t.count("assets"); }, "2", net_worth_line, says("")});
    all.push_back({"asset valued",
                   [](T& t) {
                       t.show(MainWindow::Page::net_worth);
                       t.window().open_financial_asset(q(t.house_));
                       // The asset is loaded before the two fields are filled, so that no result
                       // still on its way can land on what was typed.
                       t.settle();
                       t.window().set_asset_valuation_date("01/03/2024");
                       t.window().set_asset_valuation_amount("1200,00");
                   },
                   [](T& t) {
                       // The house got its first valuation when it was created, on another day, so
                       // one more makes two.
                       t.window().add_asset_valuation(q(t.house_), t.window().get_asset_valuation_date(),
                                                      t.window().get_asset_valuation_amount());
                   },
                   [](T& t) { return t.count("asset_valuations"); }, "2", net_worth_line, says("")});
    // Counts archived assets only: the total would be 1 before and after and show nothing.
    all.push_back({"asset archived", [](T& t) { t.show(MainWindow::Page::net_worth); },
                   [](T& t) { t.window().archive_asset(q(t.house_)); },
                   [](T& t) { return t.count("assets WHERE archived = 1"); }, "1", net_worth_line, says("")});
    all.push_back({"asset deleted", [](T& t) { t.show(MainWindow::Page::net_worth); },
                   [](T& t) { t.window().delete_asset(q(t.house_)); }, [](T& t) { return t.count("assets"); }, "0",
                   net_worth_line, says("")});
    all.push_back({"debt created",
                   [](T& t) {
                       t.show(MainWindow::Page::net_worth);
                       t.window().open_net_worth_editor();
                       t.window().set_net_worth_editor_mode(3);
                       controllers::net_worth_controller::view(t.window()).toggle_liability_owner(q(t.ann_));
                   },
                   [](T& t) {
                       // Apart from the empty ones, the arguments are literals, so both presses
                       // send exactly the same values, even after the first result. That only one
                       // debt is added cannot be owed to changed arguments.
                       t.window().create_liability("Prêt perso", 1, "EUR", "12000,00", "01/02/2024", 0, {}, {}, {}, {},
                                                   {}, {}, {}, -1, false);
                   },
                   [](T& t) { return t.count("liabilities"); }, "2", net_worth_line, says("")});
    // The loan was inserted without any valuation, so the count goes from 0 to 1.
    all.push_back({"debt valued",
                   [](T& t) {
                       t.show(MainWindow::Page::net_worth);
                       t.window().load_mortgage(loan);
                       t.settle();
                       // Set after the load has finished, so the editor is tied to the loan when
                       // the amount is typed.
                       controllers::net_worth_controller::view(t.window()).set_editor_liability_id(loan);
                       t.window().set_net_worth_editor_mode(4);
                       t.window().set_outstanding_principal_amount("9000,00");
                   },
                   [](T& t) {
                       t.window().add_liability_valuation(loan, "01/03/2024",
                                                          t.window().get_outstanding_principal_amount());
                   },
                   [](T& t) { return t.count("liability_valuations"); }, "1", net_worth_line, says("")});
    // This goes through the page's view, unlike the deletion below, which the window offers
    // directly.
    all.push_back({"debt archived", [](T& t) { t.show(MainWindow::Page::net_worth); },
                   [](T& t) { controllers::net_worth_controller::view(t.window()).archive_liability(loan); },
                   [](T& t) { return t.count("liabilities WHERE archived = 1"); }, "1", net_worth_line, says("")});
    all.push_back({"debt deleted", [](T& t) { t.show(MainWindow::Page::net_worth); },
                   [](T& t) { t.window().delete_liability(loan); }, [](T& t) { return t.count("liabilities"); }, "0",
                   net_worth_line, says("")});

    const auto accounts_line = [](T& t) { return text(t.window().get_accounts_status_text()); };
    all.push_back({"account saved",
                   [](T& t) {
                       t.show(MainWindow::Page::accounts);
                       t.window().new_account();  // Ann, the only person, is its owner already
                       // The same name as an account that exists. Three accounts are expected, so
                       // a shared name is accepted and cannot be what holds back a second write.
                       t.window().set_account_editor_name("Livret");
                   },
                   [](T& t) {
                       t.window().save_account(
                           t.window().get_account_editor_name(), t.window().get_account_editor_currency(),
                           t.window().get_account_editor_opening_balance(), t.window().get_account_editor_type_index(),
                           t.window().get_account_editor_iban());
                   },
                   [](T& t) { return t.count("accounts"); }, "3", accounts_line, says("")});
    // The savings account is the one deleted because nothing was booked on it: the stored entry
    // and the rent both belong to the other.
    all.push_back({"account deleted", [](T& t) { t.show(MainWindow::Page::accounts); },
                   [](T& t) { t.window().delete_account(q(t.savings_)); }, [](T& t) { return t.count("accounts"); },
                   "1", accounts_line, says("")});
    // The balance given is the one the data yields: the account opens at 0 on 1 January 2024 and
    // has a single entry of -20,00 on 3 February, so on 29 February it stands at -20,00.
    all.push_back({"reconciliation recorded",
                   [](T& t) {
                       t.show(MainWindow::Page::accounts);
                       t.window().open_reconciliation(q(t.account_));
                       t.window().reconciliation_date_changed("29/02/2024", 0, "-20,00");
                       t.settle();
                   },
                   [](T& t) { t.window().add_reconciliation("29/02/2024", 0, "-20,00"); },
                   [](T& t) { return t.count("account_reconciliations"); }, "1",
                   [](T& t) {
                       // The dialog has an error line of its own beside the page's status line;
                       // both must stay empty.
                       return text(t.window().get_reconciliation_error()) + "|" +
                              text(t.window().get_accounts_status_text());
                   },
                   says("|")});

    const auto persons_line = [](T& t) { return text(t.window().get_persons_status_text()); };
    all.push_back({"person added",
                   [](T& t) {
                       t.window().set_add_person_form_open(true);
                       // The press reads the name back from this field, so after the first result
                       // it passes whatever the field then holds.
                       t.window().set_new_person_name("Bob");
                   },
                   [](T& t) { t.window().add_person(t.window().get_new_person_name()); },
                   [](T& t) { return t.count("persons"); }, "2", persons_line, says("")});
    // Bob is added for this row because he owns nothing, while Ann owns the accounts, the house
    // and the loan.
    all.push_back({"person deleted",
                   [](T& t) {
                       auto bob = application::household_service::add_person(t.database(), "Bob");
                       // Inside a lambda a fatal check leaves only the lambda: the test goes on
                       // and presses with bob_ empty.
                       ASSERT_TRUE(bob);
                       t.bob_ = bob->id().to_string();
                       // Bob was added through the service, behind the page's back, so the list is
                       // loaded again before he is deleted from it.
                       t.window().load_household_persons();
                       t.settle();
                   },
                   [](T& t) { t.window().delete_person(q(t.bob_)); }, [](T& t) { return t.count("persons"); }, "1",
                   persons_line, says("")});
    all.push_back({"opening password set",
                   [](T& t) {
                       t.settle();
                       t.window().set_open_password_mode(1);
                       t.window().set_open_password_new_text("abcd");
                       // Typed the same in both fields, so that the confirmation matches.
                       t.window().set_open_password_confirm_text("abcd");
                   },
                   [](T& t) { t.window().set_open_password(); }, [](T& t) { return t.count("open_password"); }, "1",
                   [](T& t) {
                       // The window holds codes here, not text: an error number and a notice
                       // number. "0|" followed by the PasswordSet code means no error and the
                       // notice of success.
                       return std::to_string(t.window().get_open_password_error()) + "|" +
                              std::to_string(t.window().get_open_password_notice());
                   },
                   says("0|" + std::to_string(controllers::open_password_controller::PasswordSet))});

    const auto schedules_line = [](T& t) { return text(t.window().get_recurring_status_text()); };
    // The rent is the first rule, so the saved one makes two. The account choice and the start
    // date are taken from the editor as new_recurring_rule filled it.
    all.push_back({"scheduled payment saved",
                   [](T& t) {
                       t.show(MainWindow::Page::scheduled_payments);
                       t.window().new_recurring_rule();
                   },
                   [](T& t) {
                       t.window().save_recurring_rule("Eau", t.window().get_recurring_editor_choice(), 0, "30,00", 0, 1,
                                                      t.window().get_rule_editor_start_date(), "");
                   },
                   [](T& t) { return t.count("recurring_rules"); }, "2", schedules_line, says("")});
    // The press passes the state wanted, false, rather than asking for a flip, so a second press
    // asks for the same thing again and one rule stays off.
    all.push_back({"scheduled payment switched off", [](T& t) { t.show(MainWindow::Page::scheduled_payments); },
                   [](T& t) { t.window().toggle_recurring_rule(q(t.rent_), false); },
                   [](T& t) { return t.count("recurring_rules WHERE active = 0"); }, "1", schedules_line, says("")});
    all.push_back({"scheduled payment deleted", [](T& t) { t.show(MainWindow::Page::scheduled_payments); },
                   [](T& t) { t.window().delete_recurring_rule(q(t.rent_)); },
                   [](T& t) { return t.count("recurring_rules"); }, "0", schedules_line, says("")});

    all.push_back({"scheduled payment posted",
                   [](T& t) {
                       t.show(MainWindow::Page::scheduled_payments);
                       // An occurrence is named by its rule and its due date together; the date is
                       // the rule's first, three days back.
                       t.window().open_post_occurrence(q(t.rent_), q(rent_due()));
                       t.settle();
                   },
                   [](T& t) { t.window().post_occurrence(q(t.rent_), q(rent_due())); },
                   [](T& t) { return t.count("transactions"); }, "2",
                   [](T& t) {
                       // A refused posting could be told in the dialog or on the page behind it,
                       // so both lines are read.
                       return text(t.window().get_recurring_status_text()) + "|" +
                              text(t.window().get_post_dialog_error());
                   },
                   says("|")});

    const auto transactions_line = [](T& t) { return text(t.window().get_transactions_status_text()); };
    // The arguments are fixed here too: a second press after the first result sends the same
    // complete transaction again, and still only one may be added to the stored one.
    all.push_back({"transaction saved",
                   [](T& t) {
                       t.show(MainWindow::Page::transactions);
                       t.window().new_transaction();
                       t.settle();
                   },
                   [](T& t) { t.window().save_transaction(0, "2024-03-12", 0, "12,34", "Boulangerie", 0, 0, 0, -1); },
                   [](T& t) { return t.count("transactions"); }, "2", transactions_line, says("")});
    // A transfer between two accounts is stored as one transaction, hence 2 with the one already
    // there, not 3.
    all.push_back({"transfer saved",
                   [](T& t) {
                       t.show(MainWindow::Page::transactions);
                       t.window().new_transfer();
                       t.settle();
                       // Filled after the settling, once new_transfer's own work is done.
                       t.window().set_transfer_amount_text("50,00");
                   },
                   [](T& t) {
                       // The view is taken at each press, and the accounts are those the form has
                       // chosen by then; the table only supplies the amount.
                       const auto transfer = controllers::transactions_controller::view(t.window());
                       t.window().save_transfer(transfer.transfer_source_index(), transfer.transfer_destination_index(),
                                                t.window().get_transfer_date(), t.window().get_transfer_amount_text(),
                                                t.window().get_transfer_label(), t.window().get_transfer_status_index(),
                                                1, -1);
                   },
                   [](T& t) { return t.count("transactions"); }, "2", transactions_line, says("")});
    all.push_back({"transaction deleted", [](T& t) { t.show(MainWindow::Page::transactions); },
                   [](T& t) { t.window().delete_transaction(stored_transaction); },
                   [](T& t) { return t.count("transactions"); }, "0", transactions_line, says("")});

    const auto categories_line = [](T& t) { return text(t.window().get_categories_status_text()); };
    // Counted by name, because the two categories of the fixture are in the same table.
    all.push_back({"category added",
                   [](T& t) {
                       t.window().load_categories();
                       t.settle();
                       t.window().set_category_editor_open(true);
                       t.window().set_category_editor_name("Vacances");
                   },
                   [](T& t) { t.window().add_category(t.window().get_category_editor_name(), 0); },
                   [](T& t) { return t.count("categories WHERE name = 'Vacances'"); }, "1", categories_line, says("")});
    // Return pressed twice in the rule field: the second press finds the field emptied by
    // the rule the first one added.
    all.push_back({"category rule added",
                   [](T& t) {
                       t.window().load_category_rules();
                       t.settle();
                       // In one turn the field still holds this text at the second press, since
                       // the first has not been applied, so both presses ask for the same rule and
                       // the line stays empty. Only with the result in between is the field empty
                       // and the press refused.
                       t.window().set_category_rule_pattern("Marché");
                   },
                   [](T& t) { t.window().add_category_rule(t.window().get_category_rule_pattern(), 0); },
                   [](T& t) { return t.count("category_rules"); }, "1", categories_line, says(""),
                   // The form its rule emptied: a press there is the user's own, refused.
                   says(std::string{controllers::categories_controller::rule_too_short_text})});
    // The preparation opens the confirmation for this category, as a user would have done before
    // the button can be pressed.
    all.push_back({"category deleted",
                   [](T& t) {
                       t.window().load_categories();
                       t.settle();
                       t.window().set_category_delete_open(true);
                       t.window().set_category_delete_id(salary);
                   },
                   [](T& t) { t.window().delete_category(salary); },
                   [](T& t) { return t.count("categories WHERE name = 'Salaire'"); }, "0", categories_line, says("")});

    // Failure on the left, success on the right: a backup ends with text on the right only, and a
    // prepared restore with neither.
    const auto backups_line = [](T& t) {
        return text(t.window().get_backup_status_text()) + "|" + text(t.window().get_backup_success_text());
    };
    all.push_back({"backup created",
                   [](T& t) {
                       t.window().open_backup_create();
                       t.settle();
                       // Named after the dialog has been set up, so the name is the one the press
                       // reads.
                       t.window().set_backup_file_name("copie.qmbackup");
                   },
                   [](T& t) { t.window().create_backup(t.window().get_backup_file_name()); },
                   [](T& t) { return std::to_string(fs::exists(t.root() / "copie.qmbackup") ? 1 : 0); }, "1",
                   backups_line, says("|Sauvegarde créée avec succès.")});
    all.push_back(
        {"restore prepared",
         [](T& t) {
             // Written straight through the repository, so the backups page has shown no success
             // line of its own before the restore starts.
             const fs::path backup = t.root() / "avant.qmbackup";
             ASSERT_TRUE(storage::backup_repository::create_backup(t.database(), backup).has_value());
             t.window().open_backup_restore();
             t.settle();
             // Choosing the file queues work as well; it is run before the confirmation is opened.
             t.window().backup_choose_file(q(backup.string()), false);
             t.settle();
             t.window().set_restore_confirm_open(true);
         },
         [](T& t) { t.window().restore_backup(); },
         [](T& t) { return std::to_string(t.files_in(t.root() / "recovery")) + " " + std::to_string(t.loop_ends_); },
         "1 1", backups_line, says("|")});
    return all;
}

// The one body for all rows. Both runs of a row expect the same stored value; only the expected
// line may differ between them.
TEST_P(DoublePress, StoresOneWriteAndShowsTheSinglePressLine) {
    const auto [row, result_between] = GetParam();
    // The row is copied out of a table that lives only for this statement; at() throws if the
    // index is beyond its end.
    const PressCase c = press_cases().at(row);
    c.prepare(*this);
    c.press(*this);
    // The only difference between the two runs of a row: here the first write and its reloads are
    // finished before the second press.
    if (result_between) settle();
    c.press(*this);
    settle();
    EXPECT_EQ(c.stored(*this), c.stored_once);
    // The special line counts only when the result came in between and the row has one: an empty
    // function tests as false, and then the single press's line is expected. Two rows have one,
    // the copied month and the added rule.
    const auto expected = result_between && c.line_after_the_result ? c.line_after_the_result : c.success_message;
    EXPECT_EQ(c.message(*this), expected(*this));
}

// Range leaves out its end, so the indexes run from 0 to the last row, and Combine pairs each with
// false and true: two tests a row. The leading :: matters, since inside this namespace `testing`
// alone is the program's own.
INSTANTIATE_TEST_SUITE_P(EveryWriteButton, DoublePress,
                         ::testing::Combine(::testing::Range<std::size_t>(0, press_cases().size()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<DoublePress::ParamType>& info) {
                             // Test names must be unique within the suite, so the row's name is
                             // followed by a suffix for the kind of run.
                             return testing::case_name(press_cases().at(std::get<0>(info.param)).name) +
                                    (std::get<1>(info.param) ? "_after_the_first_result" : "_in_one_turn");
                         });

}  // namespace
}  // namespace quillmoor::app
