/*
 * Turns small integers into SQL rows and turns loaded pages back into the same integers, so a test
 * can state its data and the expected order as plain numbers. SetUp() writes the household with
 * its accounts and categories, and the helpers add transactions that refer to them. load() then
 * runs the page reader on the same database, and ids() reduces its answer to numbers. Days, labels
 * and statuses are pasted between quotes as given, so an apostrophe in one has to arrive already
 * doubled.
 */
#pragma once

// Rows of one household's ledger arranged with plain SQL for the page readers'
// tests: accounts, categories with groups, and helpers for each kind of
// transaction, with identifiers whose text order is their number order.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::testing {

using domain::CalendarDate;
using domain::EntityId;
using transaction_page::TransactionPage;
using transaction_page::TransactionPageQuery;

// Identifier number n; zero-padded, so text order is number order.
inline std::string id_text(int n) {
    // The text takes 36 characters and a terminating zero, which fits in 40. The fixed part is 24
    // characters long, a length numbers() relies on, and its 4 and 8 are the version and variant
    // digits of a version 4 UUID. Number 7 ends in 000000000007.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "a0000000-0000-4000-8000-%012d", n);
    return buffer;
}
// Dereferenced without a check, which holds as long as n is not negative: a minus sign would land
// among the digits.
inline EntityId id(int n) { return *domain::EntityId::parse(id_text(n)); }
// The identifier as a quoted SQL literal, ready to be joined into a script.
inline std::string q(int n) { return "'" + id_text(n) + "'"; }
// The text must be a valid ISO date such as 2026-03-01, since the parse result is dereferenced
// unchecked.
inline CalendarDate date(std::string_view text) { return *CalendarDate::parse_iso(text); }

constexpr int kHome = 1;
// SetUp() adds no household row for this number, which is why rows that refer to it need the
// foreign keys off.
constexpr int kElsewhere = 2;
constexpr int kMain = 10;
constexpr int kSavings = 11;
// Inserted by add_other_household_transaction() on first use, not by SetUp().
constexpr int kForeign = 12;      // an account of the other household
constexpr int kFood = 20;         // group "Maison"
constexpr int kDining = 21;       // group "Maison"
constexpr int kSalary = 22;       // group "Revenus", income
// Differs from "Maison" in case alone, so a reader that ignored case would merge this category's
// group with that of Food and Dining.
constexpr int kLower = 23;        // group "maison"
constexpr int kMortgageCat = 24;  // the mortgage preset, group "Crédits"
// The asset that asset_transfer() creates on first use; SetUp() does not insert it.
constexpr int kFund = 30;

// One category's share of an entry, in minor units and with the entry's own sign: a 30,00 expense
// split in two could be -2000 and -1000.
struct Split {
    int category;
    std::int64_t amount;
};

// Row numbers derive from the transaction's number n: its entry is 10000 + n, the second entry of
// a transfer 20000 + n, its splits start at 30000 + n * 10, an asset movement is 40000 + n and a
// debt valuation 70000 + n. Keep n below 10000, or the first entry of one transaction can take the
// number of another's second entry. Numbers need to differ only within a table, so transaction 10
// and account 10 can live side by side.
class LedgerRowsTest : public RepositoryTest {
protected:
    // The base fixture is set up first, since the rows go in through it. The household comes
    // before the person, accounts and categories that name it, because references are checked on
    // insertion.
    void SetUp() override {
        RepositoryTest::SetUp();
        // clang-format off
        arrange("INSERT INTO households (id, name) VALUES (" + q(kHome) + ", 'Home');"
                "INSERT INTO persons VALUES (" + q(3) + ", " + q(kHome) + ", 'Ann');"
                "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "(" + q(kMain) + ", " + q(kHome) + ", 'Main', 'checking', 'EUR'), "
                "(" + q(kSavings) + ", " + q(kHome) + ", 'Savings', 'savings', 'EUR');"
                "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
                "(" + q(kFood) + ", " + q(kHome) + ", 'Food', 'expense', 'Maison', NULL), "
                "(" + q(kDining) + ", " + q(kHome) + ", 'Dining', 'expense', 'Maison', NULL), "
                "(" + q(kSalary) + ", " + q(kHome) + ", 'Salary', 'income', 'Revenus', NULL), "
                "(" + q(kLower) + ", " + q(kHome) + ", 'Lower', 'expense', 'maison', NULL), "
                "(" + q(kMortgageCat) + ", " + q(kHome) + ", 'Mortgage', "
                "'expense', 'Crédits', 'credits_et_emprunts.credit_immobilier');");
        // clang-format on
    }

    // A data file holds one household; rows of another one can only come from a
    // damaged or foreign file, so they go in with the references unchecked.
    void add_other_household_transaction(int n, std::string_view day) {
        // clang-format off
        const std::string sql =
            "PRAGMA foreign_keys = OFF;"
            "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
            "SELECT " + q(kForeign) + ", " + q(kElsewhere) + ", 'Theirs', 'checking', 'EUR' "
            "WHERE NOT EXISTS (SELECT 1 FROM accounts WHERE id = " + q(kForeign) + ");"
            "INSERT INTO transactions VALUES "
            "(" + q(n) + ", " + q(kElsewhere) + ", '" + std::string{day} + "', 'posted', 'Theirs', 'standard');"
            "INSERT INTO transaction_entries VALUES "
            "(" + q(10000 + n) + ", " + q(n) + ", " + q(kForeign) + ", -100, 'EUR');"
            "PRAGMA foreign_keys = ON;";
        // clang-format on
        arrange(sql);
    }

    // Adds one transaction with one entry and a split row per element of `splits`; an empty list
    // leaves the entry without a category. For example, n = 7 with two splits writes transaction
    // 7, entry 10007 and splits 30070 and 30071. The split amounts are not compared with `amount`
    // here, so the caller keeps their sum equal to it when the test needs a consistent row.
    void standard(int n, std::string_view day, std::int64_t amount, std::vector<Split> splits = {},
                  std::string_view status = "posted", int account = kMain, std::string_view label = "Shop") {
        // clang-format off
        std::string sql =
            "INSERT INTO transactions VALUES "
            "(" + q(n) + ", " + q(kHome) + ", '" + std::string{day} + "', "
            "'" + std::string{status} + "', '" + std::string{label} + "', 'standard');" +
            "INSERT INTO transaction_entries VALUES "
            "(" + q(10000 + n) + ", " + q(n) + ", " + q(account) + ", " + std::to_string(amount) + ", 'EUR');";
        // clang-format on
        int k = 0;
        // Splits are numbered in the order given, and each transaction has room for ten: an
        // eleventh split of transaction 5 would get 30060, the first number of transaction 6.
        for (const auto& split : splits) {
            sql += "INSERT INTO transaction_splits VALUES (" + q(30000 + n * 10 + k++) + ", " + q(10000 + n) + ", " +
                   q(split.category) + ", " + std::to_string(split.amount) + ", 'EUR');";
        }
        arrange(sql);
    }

    // A posted transaction of one entry numbered 10000 + n, without splits.
    void entry(int n, std::string_view day, std::int64_t amount, int account, std::string_view code,
               std::string_view kind = "standard", std::string_view label = "Entry") {
        // clang-format off
        arrange("INSERT INTO transactions VALUES "
                "(" + q(n) + ", " + q(kHome) + ", '" + std::string{day} + "', 'posted', "
                "'" + std::string{label} + "', '" + std::string{kind} + "');"
                "INSERT INTO transaction_entries VALUES "
                "(" + q(10000 + n) + ", " + q(n) + ", " + q(account) + ", " +
                std::to_string(amount) + ", '" + std::string{code} + "');");
        // clang-format on
    }

    // The opening of an account in euros, as the program writes it.
    void opening(int n, std::string_view day, std::int64_t amount, int account = kMain) {
        // Goes through entry(), so the opening is posted, has entry 10000 + n and carries no
        // split.
        entry(n, day, amount, account, "EUR", "account_opening", "Solde initial");
    }

    // Two entries numbered so that `first_amount` is the first in id order.
    void transfer(int n, std::string_view day, std::int64_t first_amount, std::string_view status = "posted",
                  int first_account = kMain, int second_account = kSavings) {
        // clang-format off
        arrange("INSERT INTO transactions VALUES "
                "(" + q(n) + ", " + q(kHome) + ", '" + std::string{day} + "', "
                "'" + std::string{status} + "', 'Move', 'transfer');"
                "INSERT INTO transaction_entries VALUES "
                "(" + q(10000 + n) + ", " + q(n) + ", " + q(first_account) + ", " +
                std::to_string(first_amount) + ", 'EUR'), "
                "(" + q(20000 + n) + ", " + q(n) + ", " + q(second_account) + ", " +
                std::to_string(-first_amount) + ", 'EUR');");
        // clang-format on
    }

    // Moves 50,00 EUR from Main to the fund: the entry holds -5000 and the movement +5000, the
    // same transfer seen from each side. The fund is inserted only when it is missing, so several
    // calls in one test share it. The movement names the asset, the transaction and the entry, so
    // it goes in after all three.
    void asset_transfer(int n, std::string_view day) {
        const std::string d{day};
        // clang-format off
        arrange("INSERT INTO assets (id, household_id, name, currency, "
                "acquisition_date, acquisition_cost_minor, archived, kind) "
                "SELECT " + q(kFund) + ", " + q(kHome) + ", 'Fund', 'EUR', NULL, NULL, 0, 'financial_asset' "
                "WHERE NOT EXISTS (SELECT 1 FROM assets WHERE id = " + q(kFund) + ");"
                "INSERT INTO transactions VALUES "
                "(" + q(n) + ", " + q(kHome) + ", '" + d + "', 'posted', 'To fund', 'asset_transfer');"
                "INSERT INTO transaction_entries VALUES "
                "(" + q(10000 + n) + ", " + q(n) + ", " + q(kMain) + ", -5000, 'EUR');"
                "INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, "
                "account_id, effective_date, amount_minor, currency, correction_of, operation_key) VALUES "
                "(" + q(40000 + n) + ", " + q(kFund) + ", " + q(n) + ", " + q(10000 + n) + ", " +
                q(kMain) + ", '" + d + "', 5000, 'EUR', NULL, " + q(50000 + n) + ");");
        // clang-format on
    }

    // A posted mortgage payment (rule 60, liability 61) of principal + interest +
    // insurance, with a Food split over the whole debit, its breakdown unless
    // `breakdown` is false, and its own category when given.
    void mortgage_payment(int n, std::string_view day, std::int64_t principal, std::int64_t interest,
                          std::optional<int> category = std::nullopt, std::int64_t insurance = 0,
                          bool breakdown = true) {
        const std::string d{day};
        // The debit is the negated sum of the three parts: 70000 + 25000 + 1000 gives -96000,
        // while the debt falls by the principal alone, from 10000000 to 9930000. Payments do not
        // build on each other: a second call also starts from 10000000. The rule, the liability,
        // its details and its first valuation are shared by all calls, hence INSERT OR IGNORE for
        // them and plain INSERT for the rows of this payment.
        const std::string debit = std::to_string(-(principal + interest + insurance));
        // clang-format off
        arrange(
            "INSERT OR IGNORE INTO recurring_rules (id, household_id, account_id, label, "
            "amount_minor, currency_code, category_id, frequency, start_date, end_date, active) VALUES "
            "(" + q(60) + ", " + q(kHome) + ", " + q(kMain) + ", 'Loan', "
            "-100000, 'EUR', NULL, 'monthly', '2020-01-05', NULL, 1);"
            "INSERT OR IGNORE INTO liabilities VALUES "
            "(" + q(61) + ", " + q(kHome) + ", 'House', 'mortgage', 'EUR', 10000000, '2020-01-01', NULL, 0);"
            "INSERT OR IGNORE INTO mortgage_details (liability_id, original_principal_minor, "
            "outstanding_principal_minor, currency, start_date, duration_months, monthly_payment_minor, "
            "payment_day, payment_account_id, annual_interest_rate_bps, lender, recurring_rule_id) VALUES "
            "(" + q(61) + ", 10000000, 10000000, 'EUR', '2020-01-01', "
            "240, 100000, 5, " + q(kMain) + ", 300, NULL, " + q(60) + ");"
            "INSERT OR IGNORE INTO liability_valuations VALUES "
            "(" + q(62) + ", " + q(61) + ", '2000-01-01', 10000000, 'EUR');"
            "INSERT INTO liability_valuations VALUES "
            "(" + q(70000 + n) + ", " + q(61) + ", '" + d + "', " + std::to_string(10000000 - principal) + ", 'EUR');"
            "INSERT INTO transactions VALUES "
            "(" + q(n) + ", " + q(kHome) + ", '" + d + "', 'posted', 'Loan', 'standard');"
            "INSERT INTO transaction_entries VALUES "
            "(" + q(10000 + n) + ", " + q(n) + ", " + q(kMain) + ", " + debit + ", 'EUR');"
            "INSERT INTO transaction_splits VALUES "
            "(" + q(30000 + n * 10) + ", " + q(10000 + n) + ", " + q(kFood) + ", " + debit + ", 'EUR');"
            "INSERT INTO recurring_postings VALUES (" + q(60) + ", '" + d + "', " + q(n) + ", " + q(70000 + n) + ");");
        // clang-format on
        if (breakdown) {
            // clang-format off
            arrange("INSERT INTO mortgage_payment_details VALUES "
                    "(" + q(n) + ", " + q(61) + ", " + q(60) + ", '" + d + "', 10000000, " +
                    std::to_string(principal) + ", " + std::to_string(interest) + ", " +
                    std::to_string(insurance) + ", " + std::to_string(10000000 - principal) + ", 'EUR');");
            // clang-format on
        }
        // The payment's own category is stored beside the split, which stays on Food, so a test
        // can tell which of the two a reader uses.
        if (category) {
            arrange("INSERT INTO mortgage_payment_categories VALUES (" + q(n) + ", " + q(*category) + ");");
        }
    }

    // Selects the whole household on one large page; tests set further fields or pass a smaller
    // size to exercise paging.
    TransactionPageQuery query(std::uint16_t page_size = 200) const {
        return TransactionPageQuery{.household_id = id(kHome), .page_size = page_size};
    }

    // A failed load marks the test as failed and yields an empty page, so the test goes on. EXPECT
    // is used because ASSERT needs a function returning void. The error is read only when the
    // check fails, so page.error() is not touched on success.
    TransactionPage load(const TransactionPageQuery& request) {
        auto page = transaction_page::load_page(*database, request);
        EXPECT_TRUE(page) << page.error().debug();
        return page ? std::move(*page) : TransactionPage{};
    }

    std::vector<int> ids(const TransactionPageQuery& request) { return numbers(load(request)); }

    // Keeps the order of the page, so comparing the result checks sorting as well as content.
    // Skipping the 24 fixed characters leaves the zero-padded number, which stoi reads as decimal:
    // 000000000042 gives 42. This works only for identifiers made by id_text().
    static std::vector<int> numbers(const TransactionPage& page) {
        std::vector<int> out;
        for (const auto& item : page.items) out.push_back(std::stoi(item.header().id().to_string().substr(24)));
        return out;
    }
};

}  // namespace quillmoor::storage::testing
