#pragma once

// The page readers' ledger rows plus what only balances care about: cancelled
// occurrences, and entries a damaged file may hold (another currency than their
// account, a code that is no currency).

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::application::testing {

using storage::testing::id;
using storage::testing::q;

inline constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

inline domain::Money eur(std::int64_t minor) { return domain::Money{*domain::Currency::parse("EUR"), minor}; }
inline domain::Money usd(std::int64_t minor) { return domain::Money{*domain::Currency::parse("USD"), minor}; }

inline ApplicationError domain_error(domain::DomainError::Kind kind) {
    return ApplicationError{domain::DomainError{kind}};
}

class LedgerBalanceTest : public storage::testing::LedgerRowsTest {
protected:
    // The accounts are read back as domain accounts, which need an owner.
    void SetUp() override {
        LedgerRowsTest::SetUp();
        // clang-format off
        arrange("INSERT INTO account_owners VALUES "
                "(" + q(storage::testing::kMain) + ", " + q(3) + ", 0), "
                "(" + q(storage::testing::kSavings) + ", " + q(3) + ", 0);");
        // clang-format on
    }

    // Account `n`, held by Ann.
    void add_account(int n, std::string_view name, std::string_view type, std::string_view currency) {
        // clang-format off
        arrange("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "(" + q(n) + ", " + q(storage::testing::kHome) + ", "
                "'" + std::string{name} + "', '" + std::string{type} + "', '" + std::string{currency} + "');"
                "INSERT INTO account_owners VALUES (" + q(n) + ", " + q(3) + ", 0);");
        // clang-format on
    }

    // A posted occurrence of a monthly rule, then its cancellation.
    void cancelled_occurrence(int n, std::string_view day, std::int64_t amount) {
        const std::string d{day};
        standard(n, day, amount);
        // clang-format off
        arrange("INSERT OR IGNORE INTO recurring_rules (id, household_id, account_id, label, "
                "amount_minor, currency_code, category_id, frequency, start_date, end_date, active) VALUES "
                "(" + q(63) + ", " + q(storage::testing::kHome) + ", " + q(storage::testing::kMain) + ", "
                "'Rent', " + std::to_string(amount) + ", 'EUR', NULL, 'monthly', '2020-01-01', NULL, 1);"
                "INSERT INTO recurring_postings VALUES (" + q(63) + ", '" + d + "', " + q(n) + ", NULL);"
                "INSERT INTO recurring_standard_cancellations VALUES "
                "(" + q(80000 + n) + ", " + q(n) + ", " + q(63) + ", '" + d + "', " +
                std::to_string(amount) + ", 'EUR', '2024-12-01 10:00:00');");
        // clang-format on
    }

    // A mortgage payment of 700.00 + 180.00, then its cancellation.
    void cancelled_mortgage_payment(int n, std::string_view day) {
        mortgage_payment(n, day, 70000, 18000);
        // clang-format off
        arrange("INSERT INTO mortgage_payment_cancellations VALUES "
                "(" + q(81000 + n) + ", " + q(n) + ", " + q(60) + ", '" + std::string{day} + "', " +
                q(61) + ", 10000000, 70000, 18000, 0, 88000, 9930000, 'EUR', CURRENT_TIMESTAMP);");
        // clang-format on
    }

    // A posted entry whose currency code is not its account's: the schema's
    // guard is dropped, as only a damaged or foreign file holds one.
    void entry_in_currency(int n, std::string_view day, std::int64_t amount, std::string_view code,
                           int account = storage::testing::kMain) {
        arrange("DROP TRIGGER IF EXISTS transaction_entry_account_insert_guard;");
        entry(n, day, amount, account, code, "standard", "Odd");
    }
};

}  // namespace quillmoor::application::testing
