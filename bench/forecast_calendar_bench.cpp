// The cash-flow forecast of the main account (90 days ahead) and the financial
// calendar's month, on fifteen years of one household's history: posted
// transactions with categories, transfers, fifteen recurring rules posted every
// month (two of them through linked planned transactions), planned transactions
// ahead and three detailed mortgages of 360 payments whose installments are
// posted up to today. Each figure is the median of repeated runs beside its
// floor, measured in the same run: SQLite stepping through the rows of the same
// reads on a read-only connection of its own.
//
// Then the scheduled-payments screen with 200 rules (185 more added to the copy): the
// rules load and the calendar month through their controllers on a bare main window,
// the read (the job) and what the UI thread does with its result (applied) apart, and a
// click on a day of the shown month, which reads nothing.
//
// quillmoor-bench-forecast-calendar [transactions ...]   (default 100000 1000000)
// A generated data file is kept in /tmp and reused by the next run.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.hpp"
#include "controllers/financial_calendar_controller.hpp"
#include "controllers/recurring_controller.hpp"
#include "ledger_history.hpp"
#include "main_window.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/balance_query.hpp"
#include "quillmoor/application/financial_calendar.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/testing/mortgage_posting.hpp"
#include "service_support.hpp"
#include "task_runtime/manual_runner.hpp"

using namespace quillmoor;
using namespace quillmoor::bench;
using domain::CalendarDate;
using domain::EntityId;
namespace ms = application::mortgage_service;

namespace {

// Rule numbers run from 0 to kRules - 1 and rule_shape gives each its meaning by number. add_rules
// continues from kRules up to 199, so this value also decides how many rules it adds.
constexpr int kRules = 15;  // 12 expenses and a salary on main, two transfers to savings
// Counted back from rule 12: with 2, the linked rules are 10 and 11, the last of the expenses.
constexpr int kLinkedRules = 2;
const CalendarDate kFirstDay = day(2012, 1, 1);
// A fixed day in place of the clock, so that the data, the requests and the controllers agree on
// what is past and what is ahead. The name given to the kept file holds only the transaction
// count, so it does not change when this date or the rules' shapes do.
const CalendarDate kToday = day(2026, 12, 15);

// Ids as text, ready to bind. The accounts are told apart by the part they play: main carries the
// rules and the loans, savings receives the rules' transfers, and card holds the planned
// transactions without provenance.
struct Household {
    std::string home, person, main, savings, card, joint, other;
    std::vector<std::string> expense, income;
};

// Pads n with zeros to the twelve digits of the last group: 7 ends in 000000000007 and 1015 in
// 000000001015. Ids that follow from the number let later steps name a rule without looking it up.
// n must not be negative.
std::string rule_id(int n) {
    return "00000000-0000-4000-8000-" + std::string(12 - std::to_string(n).size(), '0') + std::to_string(n);
}

// Rule n: the day of month, the amount, and where it goes.
struct RuleShape {
    // Stays between 1 and 28 for the fifteen rules, so stepping month by month never meets a month
    // without that day.
    unsigned day;
    // In cents, signed as the main account sees it: negative for an expense, positive for the
    // salary. A transfer keeps it positive and insert_transfer puts the signs on the two sides.
    std::int64_t amount;
    bool transfer;
};
// Rules 0 to 11 are expenses on odd days: rule 0 is -2000 on the 1st, rule 11 is -18500 on the
// 23rd. Rule 12 is the salary on the 28th, and 13 and 14 are transfers on the 3rd and 4th.
RuleShape rule_shape(int n) {
    if (n == 12) return {28, 300000, false};
    if (n >= 13) return {3 + static_cast<unsigned>(n - 13), 20000, true};
    return {1 + static_cast<unsigned>(n) * 2, -(2000 + n * 1500), false};
}

// Writes one transaction with a single entry and at most one split, which takes the entry's whole
// amount. It opens no transaction of its own: the caller's covers it.
void insert_transaction(storage::Connection& c, const Household& h, const std::string& id, const std::string& on,
                        const char* status, const std::string& account, std::int64_t amount,
                        const std::string& category) {
    // Made before the inserts because the split has to name the entry it belongs to.
    const std::string entry = new_id();
    // The label is one of 500, chosen by hashing the id, so it takes no draw from the seeded
    // generator that shapes the rest of the data.
    run(c, "INSERT INTO transactions VALUES (?1, ?2, ?3, ?4, ?5, 'standard')", id, h.home, on, status,
        "Magasin " + std::to_string(std::hash<std::string>{}(id) % 500));
    run(c, "INSERT INTO transaction_entries VALUES (?1, ?2, ?3, ?4, 'EUR')", entry, id, account, amount);
    // An empty category means an uncategorised entry. The rules' occurrences are written this way,
    // which is why the floors reach the splits through a LEFT JOIN.
    if (!category.empty()) {
        run(c, "INSERT INTO transaction_splits VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), entry, category, amount);
    }
}

// Writes both sides under one transaction id with opposite amounts, so the entries sum to zero. A
// positive amount moves money from the first account to the second.
void insert_transfer(storage::Connection& c, const Household& h, const std::string& id, const std::string& on,
                     const char* status, const std::string& from, const std::string& to, std::int64_t amount) {
    run(c, "INSERT INTO transactions VALUES (?1, ?2, ?3, ?4, 'Virement', 'transfer')", id, h.home, on, status);
    run(c, "INSERT INTO transaction_entries VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), id, from, -amount);
    run(c, "INSERT INTO transaction_entries VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), id, to, amount);
}

// Returns the ids that add_mortgages needs later. The count asked for is a target for the whole
// file: the rules' occurrences are written first and the random history fills what remains.
Household fill_ledger(storage::Connection& c, int transactions) {
    const bench::ledger_history::Household made = bench::ledger_history::add_household(
        c, bench::ledger_history::french({.accounts = 5,
                                          .expense_categories = 40,
                                          .group_size = 5,
                                          .income_names = {"Revenu 0", "Revenu 1", "Revenu 2"},
                                          .income_group = std::nullopt}));
    // Positional, so the order must follow the fields of Household. The account fields are all
    // strings, and two of them swapped would still compile.
    Household h{made.home,        made.person,      made.accounts[0], made.accounts[1], made.accounts[2],
                made.accounts[3], made.accounts[4], made.expense,     made.income};

    // The rules, each with a second revision from 2020 (another amount, same
    // direction), and their occurrences up to today: posted, or for the linked
    // rules a transaction linked to the occurrence, then posted.
    int written = 0;
    for (int r = 0; r < kRules; ++r) {
        const RuleShape shape = rule_shape(r);
        const std::string id = rule_id(r);
        // The first occurrence, which also serves as the start of the first revision and as the
        // schedule start of both.
        const std::string start = day(2012, 1, shape.day).to_iso();
        // Empty for a standard rule. NULLIF in the statements below turns it into NULL, so the
        // column never holds an empty id.
        const std::string destination = shape.transfer ? h.savings : std::string{};
        const char* kind = shape.transfer ? "transfer" : "standard";
        // The rule's own row carries the amount of its latest revision, a tenth above the first:
        // 330000 for the salary, -2200 for rule 0.
        run(c,
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id, archived) "
            "VALUES (?1, ?2, ?3, ?4, ?5, 'EUR', NULL, 'monthly', ?6, NULL, 1, ?7, NULLIF(?8, ''), 0)",
            id, h.home, h.main, "Règle " + std::to_string(r), shape.amount + shape.amount / 10, start, kind,
            destination);
        // Both pairs must deduce to the same type for the braced list to compile, hence the
        // explicit std::string around the second date.
        for (auto [effective, amount] :
             {std::pair{start, shape.amount}, std::pair{std::string{"2020-01-01"}, shape.amount + shape.amount / 10}}) {
            run(c,
                "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, label, amount_minor, "
                "category_id, rule_kind, destination_account_id, account_id, currency_code, frequency, end_date, "
                "active, schedule_start_date) VALUES (?1, ?2, ?3, ?4, ?5, NULL, ?6, NULLIF(?7, ''), ?8, 'EUR', "
                "'monthly', NULL, 1, ?9)",
                new_id(), id, effective, "Règle " + std::to_string(r), amount, kind, destination, h.main, start);
        }
        // Strictly before today: rule 7 falls on the 15th, so its occurrence of 15 December 2026
        // is left unposted. Days 1 to 14 give 180 occurrences each and later days 179, in all 2694
        // over the fifteen rules.
        for (CalendarDate on = day(2012, 1, shape.day); on < kToday; on = *on.add_months(1)) {
            const std::string tx = new_id();
            // Must follow the revisions above: an occurrence on 1 January 2020 itself already
            // takes the raised amount, as the second revision takes effect that day.
            const std::int64_t amount = on < day(2020, 1, 1) ? shape.amount : shape.amount + shape.amount / 10;
            if (shape.transfer) {
                insert_transfer(c, h, tx, on.to_iso(), "posted", h.main, h.savings, amount);
            } else {
                insert_transaction(c, h, tx, on.to_iso(), "posted", h.main, amount, "");
            }
            // An occurrence is recorded in one of two tables, never in both: rules 10 and 11 go
            // through planned_provenance and the others through recurring_postings. Either row
            // ties the transaction to its rule and occurrence date.
            if (r >= 12 - kLinkedRules && r < 12) {
                run(c,
                    "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, "
                    "occurrence_date) VALUES (?1, 'linked', ?2, ?3)",
                    tx, id, on.to_iso());
            } else {
                run(c, "INSERT INTO recurring_postings VALUES (?1, ?2, ?3, NULL)", id, on.to_iso(), tx);
            }
            ++written;
        }
    }

    // Ahead: the next occurrence of five rules stood for by linked planned
    // transactions, independent planned transactions on main and joint, and a
    // few future-dated postings.
    for (int r = 0; r < 5; ++r) {
        // January 2027, on the 1st, 3rd, 5th, 7th and 9th: inside the 90 days of the forecast but
        // outside the calendar's December.
        const CalendarDate on = day(2027, 1, rule_shape(r).day);
        const std::string tx = new_id();
        // Dated the day before the occurrence it stands for, and with the first revision's amount.
        // For rule 0 that is -2000 on 31 December against -2200 due on 1 January, so only the
        // provenance row connects the two.
        insert_transaction(c, h, tx, on.add_days(-1)->to_iso(), "planned", h.main, rule_shape(r).amount, "");
        run(c,
            "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) "
            "VALUES (?1, 'linked', ?2, ?3)",
            tx, rule_id(r), on.to_iso());
    }
    // The fixed seed repeats the same sequence of draws on each generation. The planned
    // transactions and the history share this generator, so one draw added or removed shifts all
    // that come after it.
    std::mt19937 random{20261227};
    for (int i = 0; i < 150; ++i) {
        const std::string tx = new_id();
        // From 0 to 119 days ahead, so part of them fall past the 90 days of the forecast and have
        // to be left out by date.
        const std::string on = kToday.add_days(static_cast<std::int64_t>(random() % 120))->to_iso();
        // i % 3 is zero for 50 of the 150, which go to joint; the other 100 go to main.
        insert_transaction(c, h, tx, on, "planned", i % 3 ? h.main : h.joint,
                           -static_cast<std::int64_t>(100 + random() % 9000), h.expense[random() % h.expense.size()]);
        run(c, "INSERT INTO planned_provenance (transaction_id, provenance) VALUES (?1, 'independent')", tx);
    }
    // These get no planned_provenance row, unlike the planned transactions above. They lie three
    // days apart, from today to 57 days ahead, so six of them fall in the December shown by the
    // calendar.
    for (int i = 0; i < 20; ++i) {  // never resolved, on an account no rule touches
        insert_transaction(c, h, new_id(), kToday.add_days(i * 3)->to_iso(), "planned", h.card, -500, "");
    }
    // Posted although dated 1 to 71 days after today. The categories are taken by index, so the
    // household needs at least 15 expense categories; 40 are asked for above.
    for (int i = 0; i < 15; ++i) {
        insert_transaction(c, h, new_id(), kToday.add_days(1 + i * 5)->to_iso(), "posted", h.main, -1234, h.expense[i]);
    }

    // The rest of the history, spread over fifteen years: card payments and
    // income on every account, one transfer in thirty.
    const std::int64_t span = CalendarDate::days_between(kFirstDay, kToday);
    // Main stands twice and so receives about a third of the draws. The pointers refer to the
    // strings inside h, which outlives the loop.
    const std::vector<const std::string*> accounts{&h.main, &h.main, &h.card, &h.joint, &h.other, &h.savings};
    // 3 * 180 is an allowance for the installments that add_mortgages posts later, not their exact
    // number. For 100000 this leaves 96766 rows. A target too small for the rules gives 0, and the
    // loop that divides by this value then never runs.
    const int rest = std::max(0, transactions - written - 3 * 180);
    for (int i = 0; i < rest; ++i) {
        // The product is widened to 64 bits first: a million rows times more than five thousand
        // days does not fit in 32. Since i stays below rest, the dates rise through the span and
        // stop short of today.
        const std::string on = kFirstDay.add_days(static_cast<std::int64_t>(i) * span / rest)->to_iso();
        // Drawn on each pass, even for a transfer that does not use it. Moving it into the
        // branches would change the sequence of draws and with it the data.
        const std::string& account = *accounts[random() % accounts.size()];
        // The two tests never overlap, as i % 30 == 7 implies i % 10 == 7. Of thirty rows, one is
        // a transfer, three are income and twenty-six are expenses.
        if (i % 30 == 7) {
            insert_transfer(c, h, new_id(), on, "posted", h.main, h.joint, 100 + random() % 50000);
        } else if (i % 10 == 3) {
            insert_transaction(c, h, new_id(), on, "posted", account, 1000 + random() % 90000,
                               h.income[random() % h.income.size()]);
        } else {
            insert_transaction(c, h, new_id(), on, "posted", account,
                               -static_cast<std::int64_t>(100 + random() % 20000),
                               h.expense[random() % h.expense.size()]);
        }
    }
    return h;
}

// Three detailed mortgages of 360 payments from main, their installments
// posted up to today the way the scheduled-payment road posts them.
void add_mortgages(const storage::Database& database, const Household& h) {
    // What differs between the loans. The number of payments is 360 for each and is passed apart.
    struct Loan {
        CalendarDate first;
        // The second loan pays on the 31st, a day the shorter months do not have, so its schedule
        // also covers payments at the end of a month.
        std::uint8_t payment_day;
        std::int64_t principal;
        std::int64_t rate;
    };
    for (const Loan& loan : {Loan{day(2012, 2, 5), 5, 30000000, 350}, Loan{day(2014, 7, 31), 31, 22000000, 280},
                             Loan{day(2019, 3, 28), 28, 18000000, 150}}) {
        // Goes through the service rather than plain inserts, so this needs the database itself
        // and runs after fill_ledger has written the person and the main account that the loan
        // names.
        const auto created = ms::create_mortgage(
            database,
            bench::new_detailed_mortgage(
                "Prêt " + loan.first.to_iso(), *domain::EntityId::parse(h.person), *domain::EntityId::parse(h.main),
                bench::detailed_terms(loan.first, loan.payment_day, loan.principal, 360, loan.rate)));
        require(created, "create mortgage");
        // The mortgage is loaded again for the id of its recurring rule, under which the
        // installments are posted. It is dereferenced without a test, so a mortgage without a rule
        // must not reach this line.
        const EntityId rule = *ms::load_mortgage(database, created->id()).value()->recurring_rule_id();
        const auto plan = storage::detailed_mortgage::load_plan(database, created->id());
        require(plan, "plan");
        // The schedule is worked out from the stored plan, so the posted installments match what
        // the data file itself describes.
        const auto installments = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
        require(installments, "schedule");
        for (const auto& installment : *installments) {
            // The same strict bound as for the rules: an installment due today stays unposted.
            // Stopping at the first one counts on the schedule being in date order.
            if (!(installment.row.date < kToday)) break;
            require(storage::testing::post_installment(database, *created, rule,
                                                       ms::scheduled_payment_label(created->name()), installment,
                                                       EntityId::generate()),
                    "post installment");
        }
    }
}

// Returns the path of the kept file, which is only to be copied: bench_size adds rules to its copy
// and must leave this one as it was generated.
std::filesystem::path cached_file(int transactions) {
    return bench::generate_once(std::filesystem::temp_directory_path() /
                                    ("quillmoor-forecast-bench-" + std::to_string(transactions) + ".sqlite"),
                                [&](storage::Database& database) {
                                    Household household;
                                    {
                                        // The inner scope gives the connection back before
                                        // add_mortgages asks the same database for its own.
                                        auto borrowed = database.acquire();
                                        must(borrowed.has_value(), "acquire");
                                        storage::Connection& c = borrowed->get();
                                        // One transaction around the whole fill: without it SQLite
                                        // would commit after each insert, which takes far longer
                                        // over a million rows.
                                        bench::in_one_transaction(c, [&] { household = fill_ledger(c, transactions); });
                                    }
                                    add_mortgages(database, household);
                                    auto borrowed = database.acquire();
                                    must(borrowed.has_value(), "acquire");
                                    // Last, so that the statistics SQLite's planner relies on
                                    // describe the full tables. They are stored in the file and
                                    // travel with each copy.
                                    run(borrowed->get(), "ANALYZE");
                                });
}

// SQLite alone: each statement stepped to its end, every column read.
using Floor = bench::SqliteFloor;

// What every read of both services also reads: the rules with their
// revisions, the provenance rows, the linked transactions with their entries
// and the detailed mortgages' terms and plan revisions.
std::size_t shared_floor(const Floor& floor, const std::string& home) {
    // In SQLite a CROSS JOIN also fixes the order of the loops: the few provenance rows are walked
    // first and each transaction is looked up from them, instead of scanning the whole history.
    return floor.rows(
               "SELECT r.*, v.* FROM recurring_rules r JOIN recurring_rule_revisions v "
               "ON v.recurring_rule_id = r.id WHERE r.household_id = ?1 ORDER BY r.id, v.effective_from",
               {home}) +
           floor.rows(
               "SELECT p.* FROM planned_provenance p CROSS JOIN effective_transactions t ON t.id = p.transaction_id "
               "WHERE t.household_id = ?1",
               {home}) +
           floor.rows(
               "SELECT t.*, e.*, s.* FROM planned_provenance p CROSS JOIN effective_transactions t "
               "ON t.id = p.transaction_id JOIN transaction_entries e ON e.transaction_id = t.id "
               "LEFT JOIN transaction_splits s ON s.transaction_entry_id = e.id "
               "WHERE t.household_id = ?1 AND p.provenance = 'linked' ORDER BY t.transaction_date, t.id",
               {home}) +
           floor.rows(
               "SELECT d.*, m.*, r.* FROM mortgage_amortization_terms d JOIN mortgage_details m "
               "ON m.liability_id = d.liability_id JOIN liabilities l ON l.id = d.liability_id "
               "LEFT JOIN mortgage_plan_revisions r ON r.liability_id = d.liability_id WHERE l.household_id = ?1",
               {home});
}

// The account's entries, stepped from its own index without their transactions:
// less than the opening balance reads, whatever the plan.
std::size_t opening_floor(const Floor& floor, const std::string& home, const std::string& account,
                          const std::string& as_of) {
    (void)home;
    (void)as_of;
    // INDEXED BY makes the statement fail when that index is missing or cannot be used, so
    // renaming or dropping it in the schema stops the bench instead of quietly measuring another
    // plan.
    return floor.rows(
        "SELECT e.amount_minor, e.currency_code FROM transaction_entries e "
        "INDEXED BY transaction_entries_account_cover_index WHERE e.account_id = ?1",
        {account});
}

// Without the opening balance: the rules, links, the window's transactions of
// the account, the planned ones of any date, the window's postings.
std::size_t forecast_window_floor(const Floor& floor, const std::string& home, const std::string& account,
                                  const std::string& as_of, const std::string& end) {
    // The dates are ISO text, whose alphabetical order is the order of time, so BETWEEN works on
    // them and includes both ends. The query on planned transactions has no date bound because a
    // planned one may stand for an occurrence on another day.
    return shared_floor(floor, home) +
           floor.rows(
               "SELECT t.*, e.*, s.* FROM transactions t INDEXED BY transactions_household_date_index "
               "CROSS JOIN transaction_entries e ON e.transaction_id = t.id LEFT JOIN transaction_splits s ON "
               "s.transaction_entry_id = e.id "
               "WHERE t.household_id = ?1 AND t.transaction_date BETWEEN ?2 AND ?3 AND e.account_id = ?4",
               {home, as_of, end, account}) +
           floor.rows("SELECT id, transaction_date FROM transactions WHERE status = 'planned'", {}) +
           floor.rows("SELECT * FROM recurring_postings WHERE occurrence_date BETWEEN ?1 AND ?2", {as_of, end});
}

std::size_t calendar_floor(const Floor& floor, const std::string& home, const std::string& first,
                           const std::string& last) {
    // The LEFT JOINs keep transactions that no rule posted, which are the bulk of the month. The
    // ORDER BY puts the cost of sorting into the floor as well.
    return shared_floor(floor, home) +
           floor.rows(
               "SELECT t.*, e.*, p.* FROM transactions t INDEXED BY transactions_household_date_index "
               "CROSS JOIN transaction_entries e ON e.transaction_id = t.id "
               "LEFT JOIN recurring_postings p ON p.transaction_id = t.id "
               "LEFT JOIN mortgage_payment_details d ON d.transaction_id = t.id "
               "WHERE t.household_id = ?1 AND t.transaction_date BETWEEN ?2 AND ?3 "
               "ORDER BY t.transaction_date, t.id, e.id",
               {home, first, last}) +
           floor.rows("SELECT * FROM recurring_postings WHERE occurrence_date BETWEEN ?1 AND ?2", {first, last});
}

// 185 more monthly rules on the household's accounts, from this year on, without history.
void add_rules(const storage::Database& db, const std::string& home, const std::vector<domain::Account>& accounts) {
    auto borrowed = db.acquire();
    must(borrowed.has_value(), "acquire");
    storage::Connection& c = borrowed->get();
    bench::in_one_transaction(c, [&] {
        // From 15 to 199: 185 rules, which with the fifteen of fill_ledger make 200 besides the
        // loans' own.
        for (int n = kRules; n < 200; ++n) {
            // The offset keeps these ids, 1015 to 1199, apart from those of rules 0 to 14 already
            // in the file.
            const std::string id = rule_id(1000 + n);
            // Deals the rules out over the accounts in turn: with five accounts, rule 15 goes to
            // the first and rule 16 to the second.
            const std::string account = accounts[static_cast<std::size_t>(n) % accounts.size()].id().to_string();
            // Days 1 to 28 exist in every month: rule 27 starts on 28 January, rule 28 on the 1st.
            const std::string start = day(2026, 1, 1 + static_cast<unsigned>(n % 28)).to_iso();
            run(c,
                "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
                "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id, "
                "archived) VALUES (?1, ?2, ?3, ?4, ?5, 'EUR', NULL, 'monthly', ?6, NULL, 1, 'standard', NULL, 0)",
                id, home, account, "Règle " + std::to_string(n), -(1000 + n), start);
            // A single revision, in force from the rule's first day: ?3 is bound once and used for
            // both effective_from and schedule_start_date.
            run(c,
                "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, label, amount_minor, "
                "category_id, rule_kind, destination_account_id, account_id, currency_code, frequency, end_date, "
                "active, schedule_start_date) VALUES (?1, ?2, ?3, ?4, ?5, NULL, 'standard', NULL, ?6, 'EUR', "
                "'monthly', NULL, 1, ?3)",
                new_id(), id, start, "Règle " + std::to_string(n), -(1000 + n), account);
        }
    });
}

// The reads under the rules load: accounts, categories, rules, every revision with the
// mortgages' plans, and the window's postings.
std::size_t rules_floor(const Floor& floor, const std::string& home, const std::string& first,
                        const std::string& last) {
    // Repeats the service's reads, sorting included, but none of the work on the window, although
    // the figure it is set against contains that work too.
    return floor.rows("SELECT * FROM accounts WHERE household_id = ?1 ORDER BY name, id", {home}) +
           floor.rows("SELECT * FROM categories WHERE household_id = ?1", {home}) +
           floor.rows(
               "SELECT * FROM recurring_rules WHERE household_id = ?1 AND archived = 0 "
               "ORDER BY start_date, id",
               {home}) +
           shared_floor(floor, home) +
           floor.rows("SELECT * FROM recurring_postings WHERE occurrence_date BETWEEN ?1 AND ?2", {first, last});
}

// The scheduled-payments screen's controllers on a bare window, their jobs and results
// run by hand so that the read and the UI thread's part are timed apart.
void bench_screen(const storage::Database& db, const Floor& floor, const std::string& home, int runs) {
    using namespace quillmoor::app;
    // Holds two queues, jobs and results for the UI, and the loop below decides when each is
    // emptied. That is what allows the two parts to be timed apart on a single thread.
    auto runner = std::make_shared<task_runtime::ManualRunner>();
    MainWindow window;
    window.set_current_page(MainWindow::Page::scheduled_payments);
    // This thread is given as the UI thread, since the loop runs the posted results on it.
    const controllers::ControllerContext context{window.as_weak(), runner, runner->ui_poster(),
                                                 std::this_thread::get_id()};
    // Takes the same fixed day as the data in place of a clock. Declared after the window, the
    // controllers are destroyed before it.
    const controllers::RecurringController rules{context, db, [] { return kToday; }};
    rules.register_callbacks();
    const controllers::FinancialCalendarController calendar{context, db, [] { return kToday; }};
    calendar.register_callbacks();

    std::vector<double> load_job, load_applied, load_sql, forecast_job, month_job, month_applied, month_sql, click;
    int rows = 0;
    int payments = 0;
    // The floor's window for postings: 90 days on either side of today, from 16 September 2026 to
    // 15 March 2027.
    const std::string first = kToday.add_days(-90)->to_iso();
    const std::string last = kToday.add_days(90)->to_iso();
    const auto [month_first, month_last] =
        application::financial_calendar::month_bounds(kToday.year(), kToday.month()).value();
    for (int i = 0; i < runs; ++i) {
        // The page's forecast is left out of the load's figures: it is its own job.
        window.load_recurring_rules();
        // The order of these steps matters: the first job is the rules' read, applying its result
        // leads to the forecast's job, and that one is what the second run_next times.
        load_job.push_back(time_of([&] { runner->jobs().run_next(); }));
        load_applied.push_back(time_of([&] { runner->ui().run_all(); }));
        forecast_job.push_back(time_of([&] { runner->jobs().run_next(); }));
        // Applies the forecast's result outside the timings. Left in the queue, it would be
        // counted in month_applied below.
        runner->ui().run_all();
        // Overwritten on each pass, so the report shows the counts of the last one.
        rows = window.get_recurring_rules()->count();
        payments = window.get_recurring_upcoming()->count();
        load_sql.push_back(time_of([&] { (void)rules_floor(floor, home, first, last); }));

        window.show_calendar_current_month();
        month_job.push_back(time_of([&] { runner->jobs().run_next(); }));
        month_applied.push_back(time_of([&] { runner->ui().run_all(); }));
        month_sql.push_back(
            time_of([&] { (void)calendar_floor(floor, home, month_first.to_iso(), month_last.to_iso()); }));
        // A new day on each pass: 1 to 21 with 21 runs, 1 to 9 with 9. The remainder keeps it
        // within a day that every month has.
        const std::string picked = day(kToday.year(), kToday.month(), 1 + static_cast<unsigned>(i % 28)).to_iso();
        click.push_back(time_of([&] { window.select_calendar_date(QString::fromStdString(picked)); }));
        // Turns the claim into a check: a job queued by the click stops the bench. It also
        // requires that the passes above have left no job waiting.
        must(runner->jobs().empty(), "a day click reads nothing");
    }
    // A null sql prints the line without floor or ratio, for work that has no SQL counterpart.
    const auto line = [](const char* what, std::size_t count, const std::vector<double>& service,
                         const std::vector<double>* sql) {
        if (sql == nullptr) {
            std::printf("  %-34s %6zu rows  %8.2f ms\n", what, count, median(service));
            return;
        }
        const double s = median(service);
        const double f = median(*sql);
        std::printf("  %-34s %6zu rows  %8.2f ms   floor %7.2f ms   ratio %5.1f\n", what, count, s, f, s / f);
    };
    std::vector<double> load_total;
    // Added pass by pass before the median is taken, since the sum of two medians is another
    // figure: reads of 10, 12 and 20 with 1, 5 and 2 applied give 17, while the medians add up to
    // 14.
    for (std::size_t i = 0; i < load_job.size(); ++i) load_total.push_back(load_job[i] + load_applied[i]);
    std::vector<double> month_total;
    for (std::size_t i = 0; i < month_job.size(); ++i) month_total.push_back(month_job[i] + month_applied[i]);
    line("rules load (200 rules), read+applied", static_cast<std::size_t>(rows + payments), load_total, &load_sql);
    line("  of which applied on the UI thread", static_cast<std::size_t>(rows + payments), load_applied, nullptr);
    line("  its forecast, first account", window.get_forecast_entries()->count(), forecast_job, nullptr);
    line("calendar month, read+applied", static_cast<std::size_t>(window.get_calendar_days()->count()), month_total,
         &month_sql);
    line("  of which applied on the UI thread", 42, month_applied, nullptr);
    // The count belongs to the last day clicked, while the time is the median over all the days.
    line("a day click (UI thread)", static_cast<std::size_t>(window.get_calendar_day_events()->count()), click,
         nullptr);
}

void bench_size(int transactions) {
    const std::filesystem::path source = cached_file(transactions);
    bench::TemporaryDataFile copy_dir;
    // The helper's own database is closed and dropped before its file is replaced, so no open
    // connection is left on the old content. The opened copy then takes its place in the helper.
    std::move(*copy_dir.database).close();
    copy_dir.database.reset();
    const std::filesystem::path path = copy_dir.dir / "bench.sqlite";
    // copy_file reports an error by default when the target exists, hence the option.
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    auto opened = storage::Database::lock_and_open(path);
    must(opened.has_value(), "open copy");
    copy_dir.database.emplace(std::move(*opened));
    const storage::Database& db = *copy_dir.database;

    auto accounts = application::account_service::list_accounts(db);
    require(accounts, "accounts");
    // A reference into accounts, which therefore has to stay alive and unchanged to the end of the
    // function.
    const domain::Account& main = accounts->front();  // "Compte 0"
    const std::string home = main.household_id().to_string();
    const CalendarDate end = *kToday.add_days(90);
    const auto [first, last] = application::financial_calendar::month_bounds(kToday.year(), kToday.month()).value();
    const Floor floor{path};
    // Odd counts, so that one value stands in the middle. The larger files get fewer runs, as each
    // takes longer.
    const int runs = transactions >= 1000000 ? 9 : 21;

    std::vector<double> forecast, forecast_sql, opening, opening_sql, calendar, calendar_sql;
    std::size_t entries = 0;
    std::size_t events = 0;
    for (int i = 0; i < runs; ++i) {
        // Each pass times a service and then its floor, so a slow spell of the machine weighs on
        // both sides of the ratio rather than on one.
        forecast.push_back(time_of([&] {
            auto result = application::forecast_service::forecast_account(
                db, application::forecast_service::ForecastRequest{main.id(), kToday, kToday, end});
            require(result, "forecast");
            entries = result->entries.size();
        }));
        // The forecast's floor is the sum of two parts, as the forecast also needs the opening
        // balance. The first part is timed again by itself below, against the balance query.
        forecast_sql.push_back(time_of([&] {
            (void)opening_floor(floor, home, main.id().to_string(), kToday.to_iso());
            (void)forecast_window_floor(floor, home, main.id().to_string(), kToday.to_iso(), end.to_iso());
        }));
        opening.push_back(time_of(
            [&] { require(application::BalanceQuery{db}.entry_amounts_until(main.id(), kToday), "opening balance"); }));
        opening_sql.push_back(
            time_of([&] { (void)opening_floor(floor, home, main.id().to_string(), kToday.to_iso()); }));
        calendar.push_back(time_of([&] {
            auto result = application::financial_calendar::month_events(db, main.household_id(), *accounts,
                                                                        kToday.year(), kToday.month(), kToday);
            require(result, "calendar");
            events = result->events.size();
        }));
        calendar_sql.push_back(time_of([&] { (void)calendar_floor(floor, home, first.to_iso(), last.to_iso()); }));
    }
    const auto report = [](const char* what, std::size_t count, const std::vector<double>& service,
                           const std::vector<double>& sql) {
        const double s = median(service);
        const double f = median(sql);
        std::printf("  %-34s %6zu rows  %8.2f ms   floor %7.2f ms   ratio %5.1f\n", what, count, s, f, s / f);
    };
    std::printf("%d transactions over 15 years (%s)\n", transactions, source.c_str());
    report("forecast, main account, 90 days", entries, forecast, forecast_sql);
    report("  of which the opening balance", 1, opening, opening_sql);
    report("financial calendar, December 2026", events, calendar, calendar_sql);

    // Only after the figures above are taken: the added rules would change the forecast and the
    // month, which are measured with the household's fifteen rules.
    add_rules(db, home, *accounts);
    bench_screen(db, floor, home, runs);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    // atoi gives 0 for an argument that is not a number. A size of 0 still builds the rules, the
    // planned transactions and the mortgages, without the random history.
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100000, 1000000};
    for (int size : sizes) bench_size(size);
    return 0;
}
