/*
 * Writes recurring rules, transactions and the links between them straight into storage, then
 * drives the transaction editor and reads its answers back as plain strings. Statements name rows
 * as @name, and sql and value turn the names into ids, so a rule added as "rent" is found again
 * under that name by post, link and link_of. Inserted rows reach the window's list through reload,
 * so insert first, then reload, then open_new_on, then read candidates, notice or link_at.
 */
#pragma once

#include <QtCore/QString>

#include <string>
#include <string_view>
#include <vector>

#include "format.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app::testing {

// Day first: 5 March 2025, which the statements and link_of write as 2025-03-05.
inline constexpr std::string_view kDueDay = "05/03/2025";  // fr-FR; the rules fall on the 5th

// A household "home" of one person with the euro accounts "main" and "savings", the
// dollar account "dollars", the categories Bills and Salary, and the statements that add
// schedules, transactions, transfers, postings and links to it by name (ids from the names).
class ScheduleFixture : public TransactionsControllerTest {
protected:
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        // The locale is set by a free function and outlives the fixture, so it is put to 0 here
        // and again in TearDown.
        format::set_current_locale(0);
        sql("INSERT INTO households (id, name) VALUES (@home, 'Home')");
        sql("INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann')");
        for (const auto* account : {"main", "savings"}) add_account(account, "EUR");
        add_account("dollars", "USD");
        sql("INSERT INTO categories (id, household_id, name, kind) VALUES (@bills, @home, 'Bills', 'expense')");
        sql("INSERT INTO categories (id, household_id, name, kind) VALUES (@salary, @home, 'Salary', 'income')");
    }
    void TearDown() override {
        format::set_current_locale(0);
        TransactionsControllerTest::TearDown();
    }

    void sql(std::string_view text) { run_sql(storage::testing::with_uuids(text)); }
    // Takes the first row, so a query that can match several needs its own ORDER BY. No row gives
    // "(none)", which differs from a row holding an empty text.
    std::string value(std::string_view text) {
        const auto rows = column(storage::testing::with_uuids(text));
        return rows.empty() ? std::string{"(none)"} : rows.front();
    }
    void add_account(const std::string& name, const std::string& currency) {
        // clang-format off
        sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
            "(@" + name + ", @home, '" + name + "', 'checking', '" + currency + "')");
        // clang-format on
        sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES (@" + name + ", @ann, 0)");
    }
    // A monthly rule named `name` (also its label) from `start`; `destination` makes it a transfer.
    void add_rule(const std::string& name, const std::string& start, long amount, const std::string& account = "main",
                  const std::string& destination = "", const std::string& currency = "EUR") {
        // Ready-made SQL: the kind carries its own quotes, the target is a bare NULL or an @name.
        // With "savings" they are 'transfer' and @savings.
        const std::string kind = destination.empty() ? "'standard'" : "'transfer'";
        const std::string to = destination.empty() ? "NULL" : "@" + destination;
        // Shared by both inserts so that the rule and its revision agree on label and amount.
        const std::string values = "'" + name + "', " + std::to_string(amount) + ", ";
        // clang-format off
        sql("INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id, archived) VALUES "
            "(@" + name + ", @home, @" + account + ", " + values + "'" + currency + "', "
            "NULL, 'monthly', '" + start + "', NULL, 1, " + kind + ", " + to + ", 0)");
        // The single revision takes effect on the rule's own start date. Its columns run in
        // another order than the rule's: the account comes after the destination.
        sql("INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, "
            "label, amount_minor, category_id, rule_kind, destination_account_id, account_id, "
            "currency_code, frequency, end_date, active, schedule_start_date) VALUES "
            "(@" + name + "_rev, @" + name + ", '" + start + "', " + values + "NULL, " + kind + ", " +
            to + ", @" + account + ", '" + currency + "', 'monthly', NULL, 1, '" + start + "')");
        // clang-format on
    }
    // A standard transaction of one split, in EUR.
    void add_transaction(const std::string& tx, const std::string& on, long amount, const std::string& status,
                         const std::string& account = "main") {
        // No column list, so the values follow the order of the table's columns. Entry and split
        // carry the same amount, and its sign picks the category: -5000 goes to Bills, 5000 and
        // also 0 to Salary.
        sql("INSERT INTO transactions VALUES (@" + tx + ", @home, '" + on + "', '" + status + "', 'Paid', 'standard')");
        // clang-format off
        sql("INSERT INTO transaction_entries VALUES "
            "(@" + tx + "_entry, @" + tx + ", @" + account + ", " + std::to_string(amount) + ", 'EUR')");
        // clang-format on
        sql("INSERT INTO transaction_splits VALUES (@" + tx + "_split, @" + tx + "_entry, " +
            (amount < 0 ? "@bills" : "@salary") + ", " + std::to_string(amount) + ", 'EUR')");
    }
    // `amount` has no sign: 5000 writes -5000 on `from` and 5000 on `to`. A negative one would put
    // two minus signs together, which SQL reads as a comment.
    void add_transfer(const std::string& tx, const std::string& on, long amount, const std::string& from,
                      const std::string& to, const std::string& status = "planned") {
        sql("INSERT INTO transactions VALUES (@" + tx + ", @home, '" + on + "', '" + status + "', 'Move', 'transfer')");
        // clang-format off
        sql("INSERT INTO transaction_entries VALUES "
            "(@" + tx + "_out, @" + tx + ", @" + from + ", -" + std::to_string(amount) + ", 'EUR')");
        sql("INSERT INTO transaction_entries VALUES "
            "(@" + tx + "_in, @" + tx + ", @" + to + ", " + std::to_string(amount) + ", 'EUR')");
        // clang-format on
    }
    // The transaction is dated on the occurrence and goes to "main", whatever account the rule
    // names. It is added first because the posting refers to it.
    void post(const std::string& rule, const std::string& tx, const std::string& occurrence, long amount) {
        add_transaction(tx, occurrence, amount, "posted");
        sql("INSERT INTO recurring_postings VALUES (@" + rule + ", '" + occurrence + "', @" + tx + ", NULL)");
    }
    void link(const std::string& tx, const std::string& rule, const std::string& occurrence) {
        // clang-format off
        sql("INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) VALUES "
            "(@" + tx + ", 'linked', @" + rule + ", '" + occurrence + "')");
        // clang-format on
    }

    void reload() {
        window().reload_transactions();
        runner().run_until_idle();
    }
    int account_index(const std::string& name) { return position_of(page().editor_accounts(), name); }
    // The editor of a new transaction on `account`, its search on `due`.
    void open_new_on(const std::string& account, std::string_view due = kDueDay) {
        // Starting the new transaction comes first, since it resets the editor. Nothing here runs
        // the runner; that is left to the caller.
        window().new_transaction();
        window().set_editor_account_index(account_index(account));
        window().set_occurrence_due_date_text(QString::fromUtf8(due.data(), static_cast<qsizetype>(due.size())));
    }
    std::vector<std::string> candidates() { return texts_of(window().get_occurrence_candidates()); }
    std::string notice() { return window().get_occurrence_message().toStdString(); }
    std::string status() { return window().get_transactions_status_text().toStdString(); }
    // The rule and date behind picker entry `index`, as the save and confirmation read them.
    std::string link_at(int index) {
        // Gives the refusal's text, "not linked", or the id and ISO date in the form link_of
        // builds, so a test can compare the two directly.
        const auto chosen = controller_->resolve_provenance_choice(2, index);
        if (!chosen) return std::string{chosen.error()};
        const auto* linked = chosen->linked_occurrence();
        if (linked == nullptr) return "not linked";
        return linked->recurring_rule_id.to_string() + " " + linked->occurrence_date.to_iso();
    }
    // `on` must be an ISO date to equal what link_at returns; the form of kDueDay would not match.
    static std::string link_of(const std::string& rule, const std::string& on) {
        return storage::testing::uuid_text(rule) + " " + on;
    }
};

}  // namespace quillmoor::app::testing
