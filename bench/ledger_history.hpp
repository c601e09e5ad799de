#pragma once

// The generated household histories the benchmarks read: a household with its
// accounts and categories, ordinary transactions spread evenly over a period, and
// a mortgage posted every month. Each benchmark sets the shape it measures; one
// household's fifteen years (2010 to 2024), generated once per size and kept, is
// the history the benchmarks that read the ledger as the screens do share.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::bench::ledger_history {

// What a household was made of, as identifiers.
struct Household {
    std::string home;
    std::string person;  // empty without one
    std::vector<std::string> accounts;
    std::vector<std::string> expense;  // the last is the mortgage preset
    std::vector<std::string> income;
};

struct HouseholdShape {
    int accounts = 0;
    bool person = true;  // `person_name`
    bool owners = true;  // the person owns every account
    // An account opening of 1,000.00 on each account on that day.
    std::optional<std::string> opening_day = std::nullopt;
    // Expense categories "<expense_prefix>i" in groups "<group_prefix>(i / group_size)";
    // with `mortgage_preset`, the last carries the mortgage preset.
    int expense_categories = 0;
    int group_size = 1;
    std::vector<std::string> income_names = {};
    std::optional<std::string> income_group = "Income";
    std::string name = "Home";
    std::string person_name = "Ann";
    std::string account_prefix = "Account ";
    std::string expense_prefix = "Category ";
    std::string group_prefix = "Group ";
    bool mortgage_preset = true;
};

// The household "Home" as the French-speaking benchmarks name it: "Foyer par
// défaut", "Ana", "Compte i", "Dépense i" in "Groupe i".
inline HouseholdShape french(HouseholdShape shape) {
    shape.name = "Foyer par défaut";
    shape.person_name = "Ana";
    shape.account_prefix = "Compte ";
    shape.expense_prefix = "Dépense ";
    shape.group_prefix = "Groupe ";
    shape.mortgage_preset = false;
    return shape;
}

// The household with its person, accounts and categories.
inline Household add_household(storage::Connection& c, const HouseholdShape& shape) {
    Household h;
    h.home = new_id();
    run(c, "INSERT INTO households (id, name) VALUES (?, ?)", h.home, shape.name);
    if (shape.person) {
        h.person = new_id();
        run(c, "INSERT INTO persons (id, household_id, display_name) VALUES (?, ?, ?)", h.person, h.home,
            shape.person_name);
    }
    for (int i = 0; i < shape.accounts; ++i) {
        h.accounts.push_back(new_id());
        run(c,
            "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES (?, ?, ?, "
            "'checking', 'EUR')",
            h.accounts.back(), h.home, shape.account_prefix + std::to_string(i));
        if (shape.owners) run(c, "INSERT INTO account_owners VALUES (?, ?, 0)", h.accounts.back(), h.person);
        if (shape.opening_day) {
            const std::string opening = new_id();
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Opening', 'account_opening')", opening, h.home,
                *shape.opening_day);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, 100000, 'EUR')", new_id(), opening,
                h.accounts.back());
        }
    }
    for (int i = 0; i < shape.expense_categories; ++i) {
        h.expense.push_back(new_id());
        const bool mortgage = shape.mortgage_preset && i == shape.expense_categories - 1;
        run(c,
            "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES (?, ?, ?, "
            "'expense', ?, ?)",
            h.expense.back(), h.home, shape.expense_prefix + std::to_string(i),
            shape.group_prefix + std::to_string(i / shape.group_size),
            mortgage ? std::optional<std::string>{"credits_et_emprunts.credit_immobilier"} : std::nullopt);
    }
    for (const std::string& name : shape.income_names) {
        h.income.push_back(new_id());
        run(c, "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES (?, ?, ?, 'income', ?)",
            h.income.back(), h.home, name, shape.income_group);
    }
    return h;
}

struct SpreadShape {
    std::uint32_t seed = 0;
    domain::CalendarDate first;
    std::int64_t days = 0;  // the span they are spread over, from `first`
    int count = 0;
    // Whether transaction n is planned; may draw from the generator.
    std::function<bool(int n, std::mt19937& random)> planned = {};
    int income_every = 25;  // transaction n is income when n % income_every == 0
    // Transaction n is an entry without splits when n % 10 == 3.
    bool unsplit = false;
};

// `count` transactions spread evenly over the period: a transfer in ten, the rest
// standard with one to three splits on neighbouring expense categories, or income
// on one income category (drawn at random when there are several).
inline void add_spread_transactions(storage::Connection& c, const Household& h, const SpreadShape& shape) {
    std::mt19937 random{shape.seed};
    const std::size_t accounts = h.accounts.size();
    for (int n = 0; n < shape.count; ++n) {
        const std::string id = new_id();
        const std::string day = shape.first.add_days(static_cast<std::int64_t>(n) * shape.days / shape.count)->to_iso();
        const std::size_t account_index = random() % accounts;
        const std::string& account = h.accounts[account_index];
        const char* status = shape.planned(n, random) ? "planned" : "posted";
        if (n % 10 == 9) {
            const std::string& destination = h.accounts[(account_index + 1 + random() % (accounts - 1)) % accounts];
            const std::int64_t amount = 1000 + random() % 50000;
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, 'Transfer', 'transfer')", id, h.home, day, status);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, account, -amount);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, destination, amount);
            continue;
        }
        const bool income = n % shape.income_every == 0;
        const bool unsplit = shape.unsplit && n % 10 == 3;
        const int split_count = unsplit ? 0 : income ? 1 : 1 + static_cast<int>(random() % 3);
        std::vector<std::int64_t> parts;
        std::int64_t total = 0;
        for (int k = 0; k < std::max(split_count, 1); ++k) {
            parts.push_back(100 + random() % 20000);
            total += parts.back();
        }
        const std::string entry = new_id();
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, ?, 'standard')", id, h.home, day, status,
            "Shop " + std::to_string(random() % 500));
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id, account,
            income ? total : -total);
        const std::size_t base = random() % (h.expense.size() - 3);
        for (int k = 0; k < split_count; ++k) {
            const std::string& category = !income                ? h.expense[base + static_cast<std::size_t>(k)]
                                          : h.income.size() == 1 ? h.income.front()
                                                                 : h.income[random() % h.income.size()];
            run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry, category,
                income ? parts[k] : -parts[k]);
        }
        if ((n + 1) % 100000 == 0) std::fprintf(stderr, "  %d transactions written\n", n + 1);
    }
}

struct MortgageShape {
    int first_year = 0;  // the loan starts on 1 January, paid 1,000.00 on the 5th from the first account
    std::int64_t principal = 0;
    int duration_months = 0;
    int rate_percent = 0;
    int payments = 0;  // posted, one a month from the start
    // Each payment split onto the mortgage preset category.
    bool split_on_preset = false;
};

// A mortgage paid every month with its breakdown (2.00 of insurance) and the debt
// valuation it produced; `each_month(m)` runs after payment m. The loan is written with
// the rows the program's mortgage creation writes, in its order: its linked rule with that
// rule's first revision, the liability with its owner (the household's person), its first
// valuation, and its details with their first rate.
inline void add_mortgage_history(storage::Connection& c, const Household& h, const MortgageShape& shape,
                                 const std::function<void(int m)>& each_month = {}) {
    must(!h.person.empty(), "a mortgage's owner");
    const std::string year = std::to_string(shape.first_year);
    const std::string start = year + "-01-01";
    const std::string first_payment = year + "-01-05";
    const std::string rule = new_id();
    const std::string loan = new_id();
    const std::int64_t rate = shape.rate_percent * 100;
    run(c,
        "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
        "category_id, frequency, start_date, end_date, active) VALUES (?, ?, ?, 'Loan', -100000, 'EUR', NULL, "
        "'monthly', ?, NULL, 1)",
        rule, h.home, h.accounts[0], first_payment);
    run(c,
        "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
        "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active) "
        "VALUES (?, ?, ?, 'standard', ?, NULL, 'Loan', -100000, 'EUR', NULL, 'monthly', NULL, 1)",
        new_id(), rule, first_payment, h.accounts[0]);
    run(c, "INSERT INTO liabilities VALUES (?, ?, 'House', 'mortgage', 'EUR', ?, ?, NULL, 0)", loan, h.home,
        shape.principal, start);
    run(c, "INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (?, ?, 0)", loan, h.person);
    run(c, "INSERT INTO liability_valuations VALUES (?, ?, ?, ?, 'EUR')", new_id(), loan, start, shape.principal);
    run(c,
        "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
        "currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, "
        "annual_interest_rate_bps, lender, recurring_rule_id) VALUES (?, ?, ?, 'EUR', ?, ?, 100000, 5, ?, ?, NULL, "
        "?)",
        loan, shape.principal, shape.principal, start, std::int64_t{shape.duration_months}, h.accounts[0], rate, rule);
    run(c,
        "INSERT INTO mortgage_rate_revisions (liability_id, effective_from, annual_interest_rate_bps) "
        "VALUES (?, ?, ?)",
        loan, start, rate);
    std::int64_t outstanding = shape.principal;
    for (int m = 0; m < shape.payments; ++m) {
        const std::string day =
            domain::CalendarDate::from_ymd(shape.first_year + m / 12, static_cast<unsigned>(m % 12 + 1), 5)->to_iso();
        const std::int64_t interest = outstanding * shape.rate_percent / 1200;
        const std::int64_t insurance = 2000;
        const std::int64_t principal = 100000 - interest - insurance;
        const std::string id = new_id();
        const std::string valuation = new_id();
        const std::string entry = new_id();
        run(c, "INSERT INTO liability_valuations VALUES (?, ?, ?, ?, 'EUR')", valuation, loan, day,
            outstanding - principal);
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Loan', 'standard')", id, h.home, day);
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, -100000, 'EUR')", entry, id, h.accounts[0]);
        if (shape.split_on_preset) {
            run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, -100000, 'EUR')", new_id(), entry,
                h.expense.back());
        }
        run(c, "INSERT INTO recurring_postings VALUES (?, ?, ?, ?)", rule, day, id, valuation);
        run(c, "INSERT INTO mortgage_payment_details VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'EUR')", id, loan, rule, day,
            outstanding, principal, interest, insurance, outstanding - principal);
        outstanding -= principal;
        if (each_month) each_month(m);
    }
    // The loan's stored outstanding principal follows its payments, as the program keeps it:
    // a correction or cancellation of a payment checks it against the debt after the latest one.
    run(c, "UPDATE mortgage_details SET outstanding_principal_minor = ? WHERE liability_id = ?", outstanding, loan);
}

// The shared fifteen-year history.
inline constexpr int kYears = 15;
inline constexpr int kAccounts = 8;
inline constexpr int kCategories = 120;  // fifteen groups of eight; the last is the mortgage preset
inline const domain::CalendarDate kFirstDay = *domain::CalendarDate::from_ymd(2010, 1, 1);
inline const domain::CalendarDate kLastDay = *domain::CalendarDate::from_ymd(2024, 12, 31);

// QUILLMOOR_BENCH_TRANSACTIONS, else `fallback`.
inline int transaction_count(int fallback) {
    const char* wanted = std::getenv("QUILLMOOR_BENCH_TRANSACTIONS");
    return wanted ? std::atoi(wanted) : fallback;
}

// Standard transactions with one to three splits, a transfer in ten, a few
// planned ones, a salary in twenty-five, one cancelled recurring occurrence a
// month and a posted mortgage payment a month with its breakdown.
inline void fill(storage::Connection& c, int transactions) {
    must(c.execute_script("PRAGMA cache_size = -1000000").has_value(), "cache size");
    in_one_transaction(c, [&] {
        const Household h = add_household(
            c, {.accounts = kAccounts, .expense_categories = kCategories, .group_size = 8, .income_names = {"Salary"}});
        const std::string rent_rule = new_id();
        run(c,
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active) VALUES (?, ?, ?, 'Rent', -90000, 'EUR', NULL, "
            "'monthly', '2010-01-03', NULL, 1)",
            rent_rule, h.home, h.accounts[1]);
        const int months = kYears * 12;
        add_spread_transactions(c, h,
                                {.seed = 20240301,
                                 .first = kFirstDay,
                                 .days = domain::CalendarDate::days_between(kFirstDay, kLastDay) + 1,
                                 .count = transactions - 2 * months,
                                 .planned = [](int, std::mt19937& random) { return random() % 100 == 0; }});
        add_mortgage_history(
            c, h,
            {.first_year = 2010,
             .principal = 30000000,
             .duration_months = 300,
             .rate_percent = 2,
             .payments = months,
             .split_on_preset = true},
            [&](int m) {
                const std::string rent_day =
                    domain::CalendarDate::from_ymd(2010 + m / 12, static_cast<unsigned>(m % 12 + 1), 3)->to_iso();
                const std::string rent = new_id();
                run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Rent', 'standard')", rent, h.home,
                    rent_day);
                run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, -90000, 'EUR')", new_id(), rent,
                    h.accounts[1]);
                run(c, "INSERT INTO recurring_postings VALUES (?, ?, ?, NULL)", rent_rule, rent_day, rent);
                if (m % 7 == 3) {
                    run(c,
                        "INSERT INTO recurring_standard_cancellations VALUES (?, ?, ?, ?, -90000, 'EUR', "
                        "'2024-12-01 10:00:00')",
                        new_id(), rent, rent_rule, rent_day);
                }
            });
    });
    must(c.execute_script("ANALYZE").has_value(), "analyze");
}

// Names the kept files made with these generators (this history, its copies, the
// statistics history): raised whenever what they write changes, so that a file generated
// by an earlier version is not measured as if it were this one.
inline constexpr std::string_view kShapeVersion = "v3";

// The data file of `transactions` transactions: QUILLMOOR_BENCH_FILE, else one kept in
// the temporary folder, written now when missing (a million take minutes).
inline std::filesystem::path generated_file(int transactions) {
    namespace fs = std::filesystem;
    const char* chosen = std::getenv("QUILLMOOR_BENCH_FILE");
    const fs::path path = chosen
                              ? fs::path{chosen}
                              : fs::temp_directory_path() / ("quillmoor-ledger-bench-" + std::to_string(transactions) +
                                                             "-" + std::string{kShapeVersion} + ".sqlite");
    return generate_once(path, [&](storage::Database& database) {
        auto borrowed = database.acquire();
        must(borrowed.has_value(), "acquire");
        fill(borrowed->get(), transactions);
    });
}

}  // namespace quillmoor::bench::ledger_history
