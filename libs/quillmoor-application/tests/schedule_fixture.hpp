#pragma once

// A migrated data file with one household, its accounts and categories, and
// helpers that arrange recurring rules, revisions, postings and planned
// transactions in SQL, so the services are tested against what storage reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::application::schedule_testing {

using storage::testing::date;
using storage::testing::id;
using storage::testing::uuid_text;
using storage::testing::with_uuids;

inline domain::Money eur(std::int64_t minor) { return domain::Money{*domain::Currency::parse("EUR"), minor}; }
inline domain::Money usd(std::int64_t minor) { return domain::Money{*domain::Currency::parse("USD"), minor}; }

// The failure's variant name (the domain's inside Domain), "ok" on success.
template <typename T>
std::string outcome_of(const Result<T>& result) {
    if (result) return "ok";
    if (const auto* domain_error = result.error().domain_error()) {
        return std::string{domain::DomainError::name(domain_error->kind())};
    }
    return std::string{ApplicationError::name(result.error().kind())};
}

class ScheduleTest : public storage::testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(R"sql(
            INSERT INTO households (id, name) VALUES (@home, 'Home');
            INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
            INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
                (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR'),
                (@dollars, @home, 'Dollars', 'checking', 'USD');
            INSERT INTO account_owners (account_id, person_id, owner_position) VALUES
                (@main, @ann, 0), (@savings, @ann, 0), (@dollars, @ann, 0);
            INSERT INTO categories (id, household_id, name, kind) VALUES
                (@bills, @home, 'Bills', 'expense'), (@salary, @home, 'Salary', 'income');
        )sql");
    }

    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }

    // A monthly rule `name` anchored on `start` with its first revision from
    // that day. `destination` makes it a transfer (positive amount, no category).
    void add_rule(const std::string& name, std::string_view start, std::int64_t amount,
                  const std::string& account = "main", const std::string& destination = "", int archived = 0,
                  const std::string& currency = "EUR") {
        const std::string kind = destination.empty() ? "'standard'" : "'transfer'";
        const std::string to = destination.empty() ? "NULL" : "@" + destination;
        // clang-format off
        arrange_ids(
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id, archived) VALUES "
            "(@" + name + ", @home, @" + account + ", '" + name + "', " + std::to_string(amount) + ", "
            "'" + currency + "', NULL, 'monthly', '" + std::string{start} + "', "
            "NULL, 1, " + kind + ", " + to + ", " + std::to_string(archived) + ");");
        // clang-format on
        add_revision(name, start, start, amount, account, destination, 1, currency);
    }

    // A revision of rule `name` from `effective`, its schedule anchored on `anchor`.
    void add_revision(const std::string& name, std::string_view effective, std::string_view anchor, std::int64_t amount,
                      const std::string& account = "main", const std::string& destination = "", int active = 1,
                      const std::string& currency = "EUR") {
        const std::string kind = destination.empty() ? "'standard'" : "'transfer'";
        const std::string to = destination.empty() ? "NULL" : "@" + destination;
        // clang-format off
        arrange_ids("INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, "
                    "label, amount_minor, category_id, rule_kind, destination_account_id, account_id, "
                    "currency_code, frequency, end_date, active, schedule_start_date) VALUES "
                    "(@" + name + "_rev_" + std::string{effective.substr(0, 4)} +
                    std::string{effective.substr(5, 2)} + std::string{effective.substr(8, 2)} + ", "
                    "@" + name + ", '" + std::string{effective} + "', '" + name + "', " + std::to_string(amount) + ", "
                    "NULL, " + kind + ", " + to + ", @" + account + ", '" + currency + "', 'monthly', "
                    "NULL, " + std::to_string(active) + ", '" + std::string{anchor} + "');");
        // clang-format on
    }

    // A standard transaction `tx` of `status` on `account` dated `on`.
    void add_transaction(const std::string& tx, std::string_view on, std::int64_t amount,
                         std::string_view status = "planned", const std::string& account = "main",
                         const std::string& currency = "EUR") {
        // clang-format off
        arrange_ids(
            "INSERT INTO transactions VALUES "
            "(@" + tx + ", @home, '" + std::string{on} + "', '" + std::string{status} + "', 'Paid', 'standard');"
            "INSERT INTO transaction_entries VALUES "
            "(@" + tx + "_entry, @" + tx + ", @" + account + ", " + std::to_string(amount) + ", '" + currency + "');");
        // clang-format on
    }

    // A transfer `tx` of `status` moving `amount` (positive) from `from` to `to`.
    void add_transfer(const std::string& tx, std::string_view on, std::int64_t amount, const std::string& from,
                      const std::string& to, std::string_view status = "planned") {
        // clang-format off
        arrange_ids(
            "INSERT INTO transactions VALUES "
            "(@" + tx + ", @home, '" + std::string{on} + "', '" + std::string{status} + "', 'Move', 'transfer');"
            "INSERT INTO transaction_entries VALUES "
            "(@" + tx + "_out, @" + tx + ", @" + from + ", -" + std::to_string(amount) + ", 'EUR'), "
            "(@" + tx + "_in, @" + tx + ", @" + to + ", " + std::to_string(amount) + ", 'EUR');");
        // clang-format on
    }

    // Posts rule `rule`'s occurrence `occurrence` as transaction `tx` dated `on`.
    void post(const std::string& rule, const std::string& tx, std::string_view occurrence, std::int64_t amount,
              std::string_view on = "") {
        add_transaction(tx, on.empty() ? occurrence : on, amount, "posted");
        // clang-format off
        arrange_ids("INSERT INTO recurring_postings VALUES "
                    "(@" + rule + ", '" + std::string{occurrence} + "', @" + tx + ", NULL);");
        // clang-format on
    }

    // Links planned transaction `tx` to rule `rule`'s occurrence on `occurrence`.
    void link(const std::string& tx, const std::string& rule, std::string_view occurrence) {
        // clang-format off
        arrange_ids(
            "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) VALUES "
            "(@" + tx + ", 'linked', @" + rule + ", '" + std::string{occurrence} + "');");
        // clang-format on
    }

    // Makes rule `rule` the payment rule of a mortgage (without detailed terms).
    void make_mortgage_rule(const std::string& rule) {
        // clang-format off
        arrange_ids("INSERT INTO liabilities (id, household_id, name, kind, currency, "
                    "original_amount_minor, start_date, linked_asset_id, archived) VALUES "
                    "(@loan, @home, 'House', 'mortgage', 'EUR', 1200000, '2024-01-05', NULL, 0);"
                    "INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@loan, @ann, 0);"
                    "INSERT INTO mortgage_details (liability_id, original_principal_minor, "
                    "outstanding_principal_minor, currency, start_date, duration_months, monthly_payment_minor, "
                    "payment_day, payment_account_id, annual_interest_rate_bps, lender, recurring_rule_id) VALUES "
                    "(@loan, 1200000, 1200000, 'EUR', '2024-01-05', 12, 101600, 5, @main, 300, NULL, @" + rule + ");");
        // clang-format on
    }
};

}  // namespace quillmoor::application::schedule_testing
