#pragma once

// A migrated data file with one current household (accounts in EUR and CHF,
// income and expense categories, persons) and a second household whose rows
// must never be reachable, for the services that build and rewrite transactions.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::application::testing {

using storage::testing::date;
using storage::testing::error_of;
using storage::testing::id;
using storage::testing::with_uuids;

// The schema holds one household; a second one, which only a damaged file could
// hold, is forced in past the check so that its rows show the household filters.
constexpr const char* kLedgerHouseholds = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
PRAGMA ignore_check_constraints = ON;
INSERT INTO households (singleton, id, name) VALUES (2, @elsewhere, 'Elsewhere');
PRAGMA ignore_check_constraints = OFF;
INSERT INTO persons (id, household_id, display_name) VALUES
    (@ann, @home, 'Ann'), (@stranger, @elsewhere, 'Stranger');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR'),
    (@swiss, @home, 'Swiss', 'checking', 'CHF'), (@foreign, @elsewhere, 'Foreign', 'checking', 'EUR');
INSERT INTO account_owners (account_id, person_id, owner_position) VALUES
    (@main, @ann, 0), (@savings, @ann, 0), (@swiss, @ann, 0), (@foreign, @stranger, 0);
INSERT INTO categories (id, household_id, name, kind) VALUES
    (@salary, @home, 'Salary', 'income'), (@food, @home, 'Food', 'expense'),
    (@rent, @home, 'Rent', 'expense'), (@fuel, @home, 'Fuel', 'expense'),
    (@foreign_food, @elsewhere, 'Food', 'expense');
)sql";

inline domain::Money eur(std::int64_t minor) { return domain::Money{*domain::Currency::parse("EUR"), minor}; }
inline domain::Money money(std::string_view code, std::int64_t minor) {
    return domain::Money{*domain::Currency::parse(code), minor};
}

class LedgerServiceTest : public storage::testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange(with_uuids(kLedgerHouseholds));
    }
    void arrange_sql(std::string_view sql) { arrange(with_uuids(sql)); }
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }
    std::vector<std::vector<std::string>> rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }
    // How many rows the ledger tables hold, to show a build wrote nothing.
    std::string ledger_row_count() {
        return raw->value(
            "SELECT (SELECT COUNT(*) FROM transactions) + (SELECT COUNT(*) FROM transaction_entries) + "
            "(SELECT COUNT(*) FROM transaction_splits) + (SELECT COUNT(*) FROM planned_provenance)");
    }
};

}  // namespace quillmoor::application::testing
