#pragma once

// One household's fifteen years (2010 to 2024) of history, generated once per size
// and kept, for the benchmarks that read the ledger as the screens do.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::bench::ledger_history {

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
    auto transaction = storage::TransactionGuard::immediate(c);
    must(transaction.has_value(), "begin");
    const std::string home = new_id();
    run(c, "INSERT INTO households (id, name) VALUES (?, 'Home')", home);
    const std::string ann = new_id();
    run(c, "INSERT INTO persons (id, household_id, display_name) VALUES (?, ?, 'Ann')", ann, home);
    std::vector<std::string> accounts;
    std::vector<std::string> categories;
    for (int i = 0; i < kAccounts; ++i) {
        accounts.push_back(new_id());
        run(c, "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES (?, ?, ?, "
               "'checking', 'EUR')",
            accounts.back(), home, "Account " + std::to_string(i));
        run(c, "INSERT INTO account_owners VALUES (?, ?, 0)", accounts.back(), ann);
    }
    for (int i = 0; i < kCategories; ++i) {
        categories.push_back(new_id());
        const bool mortgage = i == kCategories - 1;
        run(c, "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES (?, ?, ?, "
               "'expense', ?, ?)",
            categories.back(), home, "Category " + std::to_string(i), "Group " + std::to_string(i / 8),
            mortgage ? std::optional<std::string>{"credits_et_emprunts.credit_immobilier"} : std::nullopt);
    }
    const std::string salary = new_id();
    run(c, "INSERT INTO categories (id, household_id, name, kind, group_name) VALUES (?, ?, 'Salary', 'income', "
           "'Income')",
        salary, home);
    const std::string rent_rule = new_id();
    run(c, "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
           "category_id, frequency, start_date, end_date, active) VALUES (?, ?, ?, 'Rent', -90000, 'EUR', NULL, "
           "'monthly', '2010-01-03', NULL, 1)",
        rent_rule, home, accounts[1]);

    std::mt19937 random{20240301};
    const int months = kYears * 12;
    const int days = static_cast<int>(domain::CalendarDate::days_between(kFirstDay, kLastDay)) + 1;
    const int ordinary = transactions - 2 * months;
    for (int n = 0; n < ordinary; ++n) {
        const std::string id = new_id();
        const std::string day = kFirstDay.add_days(static_cast<std::int64_t>(n) * days / ordinary)->to_iso();
        const std::size_t account_index = random() % kAccounts;
        const std::string& account = accounts[account_index];
        const char* status = random() % 100 == 0 ? "planned" : "posted";
        if (n % 10 == 9) {
            const std::string& destination = accounts[(account_index + 1 + random() % (kAccounts - 1)) % kAccounts];
            const std::int64_t amount = 1000 + random() % 50000;
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, 'Transfer', 'transfer')", id, home, day, status);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, account, -amount);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, destination, amount);
            continue;
        }
        const bool income = n % 25 == 0;
        const int split_count = income ? 1 : 1 + static_cast<int>(random() % 3);
        std::vector<std::int64_t> parts;
        std::int64_t total = 0;
        for (int k = 0; k < split_count; ++k) {
            parts.push_back(100 + random() % 20000);
            total += parts.back();
        }
        const std::string entry = new_id();
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, ?, ?, 'standard')", id, home, day, status,
            "Shop " + std::to_string(random() % 500));
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id, account, income ? total : -total);
        const std::size_t base = random() % (kCategories - 3);
        for (int k = 0; k < split_count; ++k) {
            run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry,
                income ? salary : categories[base + static_cast<std::size_t>(k)], income ? parts[k] : -parts[k]);
        }
        if ((n + 1) % 100000 == 0) std::fprintf(stderr, "  %d transactions written\n", n + 1);
    }

    const std::string rule = new_id();
    const std::string loan = new_id();
    run(c, "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
           "category_id, frequency, start_date, end_date, active) VALUES (?, ?, ?, 'Loan', -100000, 'EUR', NULL, "
           "'monthly', '2010-01-05', NULL, 1)",
        rule, home, accounts[0]);
    run(c, "INSERT INTO liabilities VALUES (?, ?, 'House', 'mortgage', 'EUR', 30000000, '2010-01-01', NULL, 0)", loan,
        home);
    run(c, "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
           "currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, "
           "annual_interest_rate_bps, lender, recurring_rule_id) VALUES (?, 30000000, 30000000, 'EUR', "
           "'2010-01-01', 300, 100000, 5, ?, 200, NULL, ?)",
        loan, accounts[0], rule);
    run(c, "INSERT INTO liability_valuations VALUES (?, ?, '2010-01-01', 30000000, 'EUR')", new_id(), loan);
    std::int64_t outstanding = 30000000;
    for (int m = 0; m < months; ++m) {
        const auto year = 2010 + m / 12;
        const auto month = static_cast<unsigned>(m % 12 + 1);
        const std::string day = domain::CalendarDate::from_ymd(year, month, 5)->to_iso();
        const std::int64_t interest = outstanding * 2 / 1200;
        const std::int64_t principal = 100000 - interest - 2000;
        const std::string id = new_id();
        const std::string valuation = new_id();
        const std::string entry = new_id();
        run(c, "INSERT INTO liability_valuations VALUES (?, ?, ?, ?, 'EUR')", valuation, loan, day,
            outstanding - principal);
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Loan', 'standard')", id, home, day);
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, -100000, 'EUR')", entry, id, accounts[0]);
        run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, -100000, 'EUR')", new_id(), entry, categories.back());
        run(c, "INSERT INTO recurring_postings VALUES (?, ?, ?, ?)", rule, day, id, valuation);
        run(c, "INSERT INTO mortgage_payment_details VALUES (?, ?, ?, ?, ?, ?, ?, 2000, ?, 'EUR')", id, loan, rule, day,
            outstanding, principal, interest, outstanding - principal);
        outstanding -= principal;

        const std::string rent_day = domain::CalendarDate::from_ymd(year, month, 3)->to_iso();
        const std::string rent = new_id();
        run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Rent', 'standard')", rent, home, rent_day);
        run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, -90000, 'EUR')", new_id(), rent, accounts[1]);
        run(c, "INSERT INTO recurring_postings VALUES (?, ?, ?, NULL)", rent_rule, rent_day, rent);
        if (m % 7 == 3) {
            run(c, "INSERT INTO recurring_standard_cancellations VALUES (?, ?, ?, ?, -90000, 'EUR', "
                   "'2024-12-01 10:00:00')",
                new_id(), rent, rent_rule, rent_day);
        }
    }
    must(transaction->commit().has_value(), "commit");
    must(c.execute_script("ANALYZE").has_value(), "analyze");
}

// The data file of `transactions` transactions: QUILLMOOR_BENCH_FILE, else one kept in
// the temporary folder, written now when missing (a million take minutes).
inline std::filesystem::path generated_file(int transactions) {
    namespace fs = std::filesystem;
    const char* chosen = std::getenv("QUILLMOOR_BENCH_FILE");
    const fs::path path = chosen ? fs::path{chosen}
                                 : fs::temp_directory_path() /
                                       ("quillmoor-ledger-bench-" + std::to_string(transactions) + ".sqlite");
    if (fs::exists(path)) return path;
    std::fprintf(stderr, "generating %d transactions into %s\n", transactions, path.c_str());
    const fs::path partial = path.string() + ".partial";
    fs::remove(partial);
    {
        std::FILE* f = std::fopen(partial.c_str(), "wb");
        must(f != nullptr, "create");
        std::fclose(f);
    }
    {
        auto opened = storage::Database::lock_and_open(partial);
        must(opened.has_value(), "open");
        {
            auto borrowed = opened->acquire();
            must(borrowed.has_value(), "acquire");
            fill(borrowed->get(), transactions);
        }
        std::move(*opened).close();
    }
    fs::remove(partial.string() + ".lock");
    fs::rename(partial, path);
    return path;
}

}  // namespace quillmoor::bench::ledger_history
