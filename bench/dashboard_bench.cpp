/*
 * Times the dashboard and net-worth services on generated ledgers of 100,000 and 1,000,000
 * transactions, next to plain SQL queries that serve as floors. A benchmark asks fixture() for the
 * database of its size; the first request has the file generated through fill() if needed, opens
 * it and keeps it open for the benchmarks that follow. This happens before the timing loop, so
 * neither filling nor opening counts in a figure. The dates asked for derive from the fixed
 * kToday, and the budget month is the one fill() writes, so changes to the generated data and to
 * the queries have to go together.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/application/dashboard_service.hpp"
#include "quillmoor/application/net_worth_dashboard.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/transaction_page.hpp"

#if QUILLMOOR_BENCH_DASHBOARD_SCREEN
#include "controllers/dashboard_controller.hpp"
#include "main_window.hpp"
#endif

// The dashboard's figures and the net-worth trend on fifteen years of one
// household (2010-2024), with what SQLite itself takes to add up the same
// entries measured in the same run. The data files are kept in the temporary
// folder between runs: filling the large one takes minutes.

using namespace quillmoor;
using namespace quillmoor::storage;
using domain::CalendarDate;
using domain::EntityId;
using quillmoor::bench::must;
using quillmoor::bench::new_id;
using quillmoor::bench::run;

namespace {

// Passed to add_household() and also used as the modulus that picks an account in fill(), so the
// two cannot drift apart.
constexpr int kAccounts = 6;
// Both days are included in the range. A fixed last day, instead of the clock's, keeps the queries
// on the days that a file filled long ago really covers.
const CalendarDate kFirstDay = *CalendarDate::from_ymd(2010, 1, 1);
const CalendarDate kToday = *CalendarDate::from_ymd(2024, 12, 31);

// The name depends on the transaction count alone, not on what fill() writes, so a change to
// fill() does not lead to a new path.
std::filesystem::path cached_path(std::int64_t transactions) {
    return std::filesystem::temp_directory_path() /
           ("quillmoor-dashboard-bench-" + std::to_string(transactions) + ".sqlite");
}

// `transactions` operations spread evenly over the fifteen years: nine in ten
// standard (one in seven split over two categories of a user group, the rest
// on one category, a third of them income), one in ten a transfer, and one in
// a hundred planned in the next month. A house, a car and a fund valued each
// month, a debt valued each month, two monthly rules and a budget for the last
// month.
void fill(Database& database, std::int64_t transactions) {
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    Connection& c = borrowed->get();
    // One transaction spans all the inserts, so the file pays for a single commit instead of one
    // per row. It ends with the commit near the bottom, before ANALYZE.
    auto tx = TransactionGuard::immediate(c);
    must(tx.has_value(), "begin");
    const bench::ledger_history::Household h = bench::ledger_history::add_household(c, {.accounts = kAccounts});
    const std::string& home = h.home;
    const std::string& ann = h.person;
    const std::vector<std::string>& accounts = h.accounts;
    // Inserts a category and returns its id. The id is a new one unless the caller gives it, which
    // a group's own category needs because its id must be known beforehand. An absent group or
    // preset is stored as NULL.
    auto category = [&](const char* name, const char* kind, const std::optional<std::string>& group,
                        const std::optional<std::string>& preset, const std::optional<std::string>& id = std::nullopt) {
        const std::string category_id = id.value_or(new_id());
        run(c,
            "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES (?1, ?2, ?3, ?4, "
            "?5, ?6)",
            category_id, home, name, kind, group, preset);
        return category_id;
    };
    // A group made by the user: the category's group_name holds its own id, and the two
    // subcategories below carry that id as their group. The other groups are plain labels such as
    // "Alimentation", so the ledger holds both forms.
    const std::string maison = new_id();
    category("Maison", "expense", maison, std::nullopt, maison);
    const std::vector<std::string> split_pair = {category("Travaux", "expense", maison, std::nullopt),
                                                 category("Jardin", "expense", maison, std::nullopt)};
    // operation() indexes this list with i % 7, so it must keep at least seven entries. Each of
    // them also gets a budget line further down.
    const std::vector<std::string> expenses = {
        category("Internet", "expense", std::string{"Abonnement/factures"}, std::string{"abonnement.internet"}),
        category("Téléphone", "expense", std::string{"Abonnement/factures"}, std::string{"abonnement.telephone"}),
        category("Courses", "expense", std::string{"Alimentation"}, std::nullopt),
        category("Restaurant", "expense", std::string{"Alimentation"}, std::nullopt),
        category("Loisirs", "expense", std::nullopt, std::nullopt),
        category("Auto", "expense", std::nullopt, std::nullopt),
        category("Santé", "expense", std::string{"Bien-être"}, std::nullopt)};
    const std::string salary = category("Salaire", "income", std::string{"Revenus"}, std::nullopt);

    // The + 1 counts both end days: 2010-01-01 to 2024-12-31 gives 5,479 days, four leap days
    // included.
    const std::int64_t days = CalendarDate::days_between(kFirstDay, kToday) + 1;
    // For 100,000 transactions this makes 1,000 planned and 99,000 posted.
    const std::int64_t planned = transactions / 100;
    const std::int64_t posted = transactions - planned;
    // These inserts name no columns, so their values must follow the column order of the table; a
    // column added to the schema makes them fail.
    auto transaction = [&](const std::string& date, const char* status, const char* kind) {
        const std::string id = new_id();
        run(c, "INSERT INTO transactions VALUES (?1, ?2, ?3, ?4, 'Label', ?5)", id, home, date, status, kind);
        return id;
    };
    auto entry = [&](const std::string& transaction_id, const std::string& account, std::int64_t amount) {
        const std::string id = new_id();
        run(c, "INSERT INTO transaction_entries VALUES (?1, ?2, ?3, ?4, 'EUR')", id, transaction_id, account, amount);
        return id;
    };
    auto split = [&](const std::string& entry_id, const std::string& category_id, std::int64_t amount) {
        run(c, "INSERT INTO transaction_splits VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), entry_id, category_id,
            amount);
    };
    // The index i alone decides account, kind, amount and category, so a given size gets the same
    // mix at each filling; only the ids differ. The tests run in order: 70 is a multiple of both
    // 10 and 7 and becomes a transfer, not a split.
    auto operation = [&](std::int64_t i, const std::string& date, const char* status) {
        const std::string& account = accounts[static_cast<std::size_t>(i % kAccounts)];
        if (i % 10 == 0) {
            const auto t = transaction(date, status, "transfer");
            // Two entries that cancel out. i is a multiple of ten here, hence even, so with six
            // accounts the money goes from account 0, 2 or 4 to the next one: i = 10 moves 20000
            // from account 4 to account 5.
            entry(t, account, -20000);
            entry(t, accounts[static_cast<std::size_t>((i + 1) % kAccounts)], 20000);
            return;
        }
        const auto t = transaction(date, status, "standard");
        if (i % 7 == 0) {
            // The two splits add up to the entry: -5000 and -2500 make -7500. Keep that sum when
            // changing an amount.
            const auto e = entry(t, account, -7500);
            split(e, split_pair[0], -5000);
            split(e, split_pair[1], -2500);
        } else if (i % 3 == 0) {
            // Income, with the same amount for entry and split: i = 9 gives 250009.
            split(entry(t, account, 250000 + i % 1000), salary, 250000 + i % 1000);
        } else {
            // An expense between -1000 and -9999. Multiples of seven have left by the branch
            // above, so the index below runs from 1 to 6: i = 8 gives -1008 on expenses[1].
            const std::int64_t amount = -(1000 + i % 9000);
            split(entry(t, account, amount), expenses[static_cast<std::size_t>(i % 7)], amount);
        }
    };
    for (std::int64_t i = 0; i < posted; ++i) {
        // Multiplying before dividing spreads the operations evenly, about 18 a day for 99,000.
        // The first falls on day 0, and the last, 98999 * 5479 / 99000, rounds down to 5478, which
        // is kToday; no posted operation lies in the future.
        operation(i, kFirstDay.add_days(i * days / posted)->to_iso(), "posted");
    }
    // Planned days start the day after kToday and cycle over thirty days: i = 0 falls on
    // 2025-01-01, i = 29 on 2025-01-30, and i = 30 is back on 2025-01-01.
    for (std::int64_t i = 0; i < planned; ++i) operation(i, kToday.add_days(1 + i % 30)->to_iso(), "planned");

    std::vector<std::string> assets;
    for (const char* kind : {"real_estate", "vehicle", "financial_asset"}) {
        assets.push_back(new_id());
        run(c,
            "INSERT INTO assets (id, household_id, name, currency, archived, kind) VALUES (?1, ?2, ?3, 'EUR', 0, ?4)",
            assets.back(), home, std::string("Asset ") + kind, kind);
        run(c, "INSERT INTO asset_owners VALUES (?1, ?2, 0)", assets.back(), ann);
    }
    const std::string debt = new_id();
    run(c,
        "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
        "linked_asset_id, archived) VALUES (?1, ?2, 'Loan', 'personal_loan', 'EUR', 5000000, '2010-01-01', NULL, 0)",
        debt, home);
    run(c, "INSERT INTO liability_owners VALUES (?1, ?2, 0)", debt, ann);
    // 180 months are the fifteen years, valued on the 15th of each, from 2010-01-15 to 2024-12-15,
    // so the last valuation is still before kToday.
    for (int m = 0; m < 180; ++m) {
        const std::string date = kFirstDay.add_months(m)->add_days(14)->to_iso();
        for (std::size_t a = 0; a < assets.size(); ++a) {
            run(c, "INSERT INTO asset_valuations VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), assets[a], date,
                static_cast<std::int64_t>(10000000 * (a + 1) + m * 1000));
        }
        // The debt falls by 20000 a month and stays above zero: the last month, m = 179, leaves
        // 1420000.
        run(c, "INSERT INTO liability_valuations VALUES (?1, ?2, ?3, ?4, 'EUR')", new_id(), debt, date,
            static_cast<std::int64_t>(5000000 - m * 20000));
    }
    // Each rule is written twice, as the rule itself and as a revision in force from the rule's
    // start date. The account, label, amount and frequency must agree in both.
    for (const auto& [label, amount] : {std::pair{"Rent", -90000}, std::pair{"Pay", 300000}}) {
        const std::string rule = new_id();
        run(c,
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active) VALUES (?1, ?2, ?3, ?4, ?5, 'EUR', NULL, "
            "'monthly', '2010-01-03', NULL, 1)",
            rule, home, accounts[0], label, amount);
        run(c,
            "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
            "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active) "
            "VALUES (?1, ?2, '2010-01-03', 'standard', ?3, NULL, ?4, ?5, 'EUR', NULL, 'monthly', NULL, 1)",
            new_id(), rule, accounts[0], label, amount);
    }
    // The year and month here are the ones the budget benchmarks pass as 2024, 12. Another month
    // would leave them without budget lines to read.
    const std::string budget = new_id();
    run(c, "INSERT INTO budgets VALUES (?1, ?2, 2024, 12)", budget, home);
    for (const auto& category_id : expenses) {
        run(c, "INSERT INTO budget_lines VALUES (?1, ?2, ?3, 500000, 'EUR')", new_id(), budget, category_id);
    }
    must(tx->commit().has_value(), "commit");
    // Gathers the statistics SQLite's planner uses to choose indexes and stores them in the file,
    // so later openings plan with them. It runs once the rows are in place, since it describes the
    // tables as they are at that moment.
    must(execute(c, "ANALYZE").has_value(), "analyze");
}

// An open database of one size with the id of its household. The database is optional because it
// is opened in the constructor's body and moved out again in the destructor.
struct Fixture {
    std::optional<Database> database;
    EntityId household = EntityId::from_bytes({});

    // fill() is handed over as a callback for generate_once() to run on the file being made. The
    // file is then opened here for the benchmarks, and the household's id is read back from it,
    // because fill() does not return the random id it created.
    explicit Fixture(std::int64_t transactions) {
        const auto path =
            bench::generate_once(cached_path(transactions), [&](Database& file) { fill(file, transactions); });
        auto opened = Database::lock_and_open(path);
        must(opened.has_value(), "open");
        database.emplace(std::move(*opened));
        auto found = Executor{*database}.run(
            [](Connection& c) { return query_scalar<std::string>(c, "SELECT id FROM households LIMIT 1"); });
        must(found.has_value(), "household");
        household = *domain::EntityId::parse(*found);
    }
    ~Fixture() {
        // close() is called on an rvalue, so the database is given up by the call and must not be
        // used afterwards.
        if (database) std::move(*database).close();
    }
};

Fixture& fixture(std::int64_t transactions) {
    // One entry per size, made at the first request and kept until the program exits, so the
    // benchmarks of a size share one open database. Holding pointers keeps a returned reference
    // valid when the map grows.
    static std::map<std::int64_t, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[transactions];
    if (!slot) slot = std::make_unique<Fixture>(transactions);
    return *slot;
}

// SQLite's own floor: one SUM over every entry of the ledger.
void bm_floor_sum_of_entries(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    for (auto _ : state) {
        auto sum = Executor{*f.database}.run([](Connection& c) {
            return query_scalar<std::int64_t>(c, "SELECT SUM(amount_minor) FROM transaction_entries");
        });
        must(sum.has_value(), "sum");
        // Keeps the compiler from dropping a result that nothing else reads; the other benchmarks
        // do the same.
        benchmark::DoNotOptimize(sum);
    }
}

// The same SUM restricted, as the figures are, to the household's posted, not cancelled transactions.
void bm_floor_sum_of_posted_entries(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    // Converted once, before the loop, so the floor times the query and not the formatting of the
    // id.
    const std::string household = f.household.to_string();
    for (auto _ : state) {
        auto sum = Executor{*f.database}.run([&](Connection& c) {
            return query_scalar<std::int64_t>(
                c,
                "SELECT SUM(e.amount_minor) FROM transaction_entries e JOIN effective_transactions t "
                "ON t.id = e.transaction_id WHERE t.household_id = ?1 AND t.status = 'posted'",
                household);
        });
        must(sum.has_value(), "sum");
        benchmark::DoNotOptimize(sum);
    }
}

void bm_net_worth_trend(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    for (auto _ : state) {
        // Gives the figure to hold against the next benchmark, which builds a trend for the same
        // day from the complete set of rows.
        auto trend = application::net_worth_service::trend(*f.database, kToday);
        must(trend.has_value(), "trend");
        benchmark::DoNotOptimize(trend);
    }
}

// The trend folded from every history row, as the plain history read gives them.
void bm_net_worth_trend_from_every_row(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    // The dates are worked out once and not timed. The rows are loaded anew in each iteration,
    // because compute() takes them by move.
    const auto dates = application::net_worth_dashboard::trend_dates(kToday);
    for (auto _ : state) {
        auto rows = net_worth_history::load_history_rows(*f.database, f.household, kToday);
        must(rows.has_value(), "rows");
        auto trend = application::net_worth_dashboard::compute(*dates, kToday, std::move(*rows));
        must(trend.has_value(), "trend");
        benchmark::DoNotOptimize(trend);
    }
}

// One account's balance series over the fifteen years, as the net-worth screen shows it.
void bm_account_history(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    // Ordering by name picks the same account each time, whereas the ids are random. The lookup
    // stays outside the timed loop.
    auto account = Executor{*f.database}.run(
        [](Connection& c) { return query_scalar<std::string>(c, "SELECT id FROM accounts ORDER BY name LIMIT 1"); });
    must(account.has_value(), "account");
    const EntityId id = *domain::EntityId::parse(*account);
    std::size_t points = 0;
    for (auto _ : state) {
        auto history = application::net_worth_service::account_history(*f.database, id, kToday);
        must(history.has_value(), "history");
        points = history->points.size();
        benchmark::DoNotOptimize(history);
    }
    // Printed beside the time, so that a faster run can be told from one that returned a shorter
    // series. The other counters below serve the same end.
    state.counters["points"] = static_cast<double>(points);
}

void bm_dashboard_figures(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    std::size_t days = 0;
    for (auto _ : state) {
        auto figures = application::dashboard_service::figures(*f.database, kToday, "EUR");
        must(figures.has_value(), "figures");
        days = figures->periods.front().days.size();
        benchmark::DoNotOptimize(figures);
    }
    state.counters["days"] = static_cast<double>(days);
}

// The reads the dashboard's figures are made of, one by one.
void bm_part_account_balances(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    for (auto _ : state) {
        auto balances = application::transaction_service::account_balances(*f.database);
        must(balances.has_value(), "balances");
        benchmark::DoNotOptimize(balances);
    }
}

void bm_part_window_transactions(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    // Thirty days back from 2024-12-31 is 2024-12-01, so the window is the month of December.
    const CalendarDate from = *kToday.add_days(-30);
    std::size_t rows = 0;
    for (auto _ : state) {
        auto posted = transaction_page::mortgage_payment_rows(*f.database, f.household, from, kToday);
        must(posted.has_value(), "posted");
        rows = posted->size();
        benchmark::DoNotOptimize(posted);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void bm_part_schedule_and_budget(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    for (auto _ : state) {
        // Both ends count, so + 29 makes thirty days: 2024-12-31 to 2025-01-29. The time reported
        // is the sum of this read and the budget read after it.
        auto occurrences =
            application::recurring_service::schedule_overview(*f.database, f.household, kToday, *kToday.add_days(29));
        must(occurrences.has_value(), "schedule");
        auto lines = application::budget_service::spending_by_category(*f.database, 2024, 12);
        must(lines.has_value(), "budget");
        benchmark::DoNotOptimize(lines);
    }
}

// The 50 newest operations, then the planned ones of the next 30 days as the dashboard
// reads them: counted, and the earliest five of each kind.
void bm_part_recent_and_planned(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    std::uint64_t planned = 0;
    for (auto _ : state) {
        auto recent = transaction_page::load_page(*f.database,
                                                  {.household_id = f.household, .page_size = 50, .probe_more = false});
        must(recent.has_value(), "recent");
        auto range = transaction_page::planned_range(*f.database, f.household, kToday, *kToday.add_days(29), 5);
        must(range.has_value(), "planned");
        planned = range->count;
        benchmark::DoNotOptimize(recent);
        benchmark::DoNotOptimize(range);
    }
    state.counters["planned"] = static_cast<double>(planned);
}

// The planned operations of the next 30 days read whole, page after page: what the
// count and the earliest five spare.
void bm_part_every_planned_page(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    std::size_t planned = 0;
    for (auto _ : state) {
        // Built anew in each iteration so that it starts without a cursor. Kept across iterations,
        // it would still hold the last cursor, and later rounds would read the final page only.
        transaction_page::TransactionPageQuery query{
            .household_id = f.household,
            .period = transaction_page::TransactionPeriodFilter{domain::TransactionStatus::Planned, kToday,
                                                                *kToday.add_days(29)},
        };
        // Reset for each iteration, so the counter shows the rows of one full reading and not a
        // running total.
        planned = 0;
        while (true) {
            auto page = transaction_page::load_page(*f.database, query);
            must(page.has_value(), "planned");
            planned += page->items.size();
            // The loop also stops when no cursor comes back, since going on without one would ask
            // for the first page again, without end.
            if (!page->has_more || !page->next_cursor) break;
            query.cursor = page->next_cursor;
        }
    }
    state.counters["planned"] = static_cast<double>(planned);
}

// SQLite's floor for the count: the planned rows of the 30 days counted through their index.
void bm_floor_count_of_planned(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    const std::string household = f.household.to_string();
    const std::string from = kToday.to_iso();
    // ISO dates sort as text in date order, which is what lets BETWEEN compare them, both ends
    // included. fill() plans up to 2025-01-30, one day past this range, so of 1,000 planned rows
    // 967 are counted.
    const std::string to = kToday.add_days(29)->to_iso();
    for (auto _ : state) {
        auto count = Executor{*f.database}.run([&](Connection& c) {
            return query_scalar<std::int64_t>(c,
                                              "SELECT count(*) FROM transactions WHERE household_id = ?1 AND "
                                              "status = 'planned' AND transaction_date BETWEEN ?2 AND ?3",
                                              household, from, to);
        });
        must(count.has_value(), "count");
        benchmark::DoNotOptimize(count);
    }
}

void bm_part_group_budget(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    for (auto _ : state) {
        // Covers both forms of group_name that fill() writes, the id of a user's group and the
        // plain label.
        auto groups = application::budget_service::spending_by_group(*f.database, 2024, 12);
        must(groups.has_value(), "groups");
        benchmark::DoNotOptimize(groups);
    }
}

#if QUILLMOOR_BENCH_DASHBOARD_SCREEN
// A refresh as the page gets it: the figures read, their rows and texts built (on a
// worker in the program), then shown on the window (the UI thread's share).
void bm_dashboard_refresh_applied(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    // One window serves all iterations, so creating it is not part of the time.
    app::MainWindow window;
    for (auto _ : state) {
        auto figures = application::dashboard_service::figures(*f.database, kToday, "EUR");
        must(figures.has_value(), "figures");
        const auto outcome = app::controllers::dashboard::outcome_of(figures, "EUR", app::DataLanguage::French, 0);
        must(outcome.texts.has_value(), "texts");
        app::controllers::dashboard::show_texts(window, *outcome.texts);
    }
    // Read after the loop, so it shows the rows left on the window by the last refresh.
    state.counters["recent"] = window.get_dashboard_recent()->count();
}

// What the UI thread does with one result: every list and text put on the window.
void bm_dashboard_ui_thread_share(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    // Figures and texts are prepared once, before the loop, which leaves only the work of putting
    // them on the window in the measured time.
    auto figures = application::dashboard_service::figures(*f.database, kToday, "EUR");
    must(figures.has_value(), "figures");
    const auto outcome = app::controllers::dashboard::outcome_of(figures, "EUR", app::DataLanguage::French, 0);
    must(outcome.texts.has_value(), "texts");
    app::MainWindow window;
    for (auto _ : state) {
        // Alternating with the empty page, so each showing replaces every model.
        app::controllers::dashboard::show_texts(window, *outcome.texts);
        app::controllers::dashboard::show_texts(
            window, app::controllers::dashboard_rows::empty_dashboard(app::DataLanguage::French));
    }
}
#endif

// Expands to calls chained onto the registration, so it has to follow BENCHMARK(...) directly. The
// two Arg values are what state.range(0) returns, one run each.
#define QUILLMOOR_SIZES ->ArgName("transactions")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCHMARK(bm_floor_sum_of_entries) QUILLMOOR_SIZES;
BENCHMARK(bm_floor_sum_of_posted_entries) QUILLMOOR_SIZES;
BENCHMARK(bm_net_worth_trend) QUILLMOOR_SIZES;
BENCHMARK(bm_net_worth_trend_from_every_row) QUILLMOOR_SIZES;
BENCHMARK(bm_account_history) QUILLMOOR_SIZES;
BENCHMARK(bm_dashboard_figures) QUILLMOOR_SIZES;
BENCHMARK(bm_part_account_balances) QUILLMOOR_SIZES;
BENCHMARK(bm_part_window_transactions) QUILLMOOR_SIZES;
BENCHMARK(bm_part_schedule_and_budget) QUILLMOOR_SIZES;
BENCHMARK(bm_part_recent_and_planned) QUILLMOOR_SIZES;
BENCHMARK(bm_part_every_planned_page) QUILLMOOR_SIZES;
BENCHMARK(bm_floor_count_of_planned) QUILLMOOR_SIZES;
BENCHMARK(bm_part_group_budget) QUILLMOOR_SIZES;
#if QUILLMOOR_BENCH_DASHBOARD_SCREEN
// Under the same condition as the two definitions above, as the names do not exist without it.
BENCHMARK(bm_dashboard_refresh_applied) QUILLMOOR_SIZES;
// Two showings per iteration: halve the figure.
BENCHMARK(bm_dashboard_ui_thread_share) QUILLMOOR_SIZES;
#endif

}  // namespace

// Supplies main(), which reads the library's options. With --benchmark_filter a single benchmark
// can run alone, since each one fetches its own fixture and does not depend on an earlier one.
BENCHMARK_MAIN();
