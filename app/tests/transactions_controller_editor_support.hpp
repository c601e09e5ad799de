/*
 * Prepares a data file with SQL and then works the transaction editor through its window, as a
 * base for editor tests. SetUp inserts rows before those that refer to them: the household first,
 * whose id is kept in home_ for later statements, then the person, the accounts with their owner,
 * and the categories. It ends with a reload, so a test body starts with these lists already in the
 * window. A test that inserts more rows has to call reload() itself before the window knows of
 * them.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "transactions_controller_support.hpp"

namespace quillmoor::app::testing {

// A household with a euro account "Main", a yen account "Yen", the expense categories
// Food and Home and the income category Salary, listed once, and the editor's split lines.
class TransactionEditorFixture : public TransactionsControllerTest {
protected:
    // Fixed ids let a test name a row in SQL or in an expected value without querying for it.
    static constexpr const char* kMain = "b0000000-0000-4000-8000-000000000001";
    static constexpr const char* kYen = "b0000000-0000-4000-8000-000000000002";
    static constexpr const char* kFood = "c0000000-0000-4000-8000-000000000001";
    static constexpr const char* kHome = "c0000000-0000-4000-8000-000000000002";
    static constexpr const char* kSalary = "c0000000-0000-4000-8000-000000000003";

    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        home_ = column("SELECT id AS v FROM households")[0];
        // The person comes before the accounts because each account_owners row below refers to
        // this id.
        run_sql("INSERT INTO persons VALUES ('f0000000-0000-4000-8000-000000000001', '" + home_ + "', 'Ann')");
        for (const auto& [id, name, currency] : {std::tuple{kMain, "Main", "EUR"}, std::tuple{kYen, "Yen", "JPY"}}) {
            // clang-format off
            run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                    "('" + std::string{id} + "', '" + home_ + "', '" + name + "', 'checking', '" + currency + "')");
            run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                    "('" + std::string{id} + "', 'f0000000-0000-4000-8000-000000000001', 0)");
            // clang-format on
        }
        for (const auto& [id, name, kind] : {std::tuple{kFood, "Food", "expense"}, std::tuple{kHome, "Home", "expense"},
                                             std::tuple{kSalary, "Salary", "income"}}) {
            add_category(id, name, kind);
        }
        reload();
    }
    // The values are put between quotes here, so callers pass plain text without apostrophes. The
    // category belongs to no group and is unknown to the window until reload().
    void add_category(const std::string& id, const std::string& name, const std::string& kind) {
        // clang-format off
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                "('" + id + "', '" + home_ + "', '" + name + "', '" + kind + "', NULL)");
        // clang-format on
    }
    void reload() {
        window().reload_transactions();
        // Work queued by the window stays with the manual runner until this call.
        runner().run_until_idle();
    }
    // Replaces the editor's split lines through the window's callbacks.
    void set_lines(const std::vector<controllers::transactions_controller::SplitLine>& lines) {
        while (page().split_line_rows()->count() > 0) page().split_line_removed(0);
        // The list was emptied first, so the line added in round i is at index i, and the change
        // that follows fills that same line.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            page().split_line_added();
            page().split_line_changed(static_cast<int>(i), lines[i].category, lines[i].amount);
        }
    }
    std::string status() { return window().get_transactions_status_text().toStdString(); }

    std::string home_;
};

}  // namespace quillmoor::app::testing
