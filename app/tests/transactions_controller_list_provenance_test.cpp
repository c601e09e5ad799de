// The status the Transactions list shows for planned rows: the recorded provenance of
// each row shown, on every page, read for the rows shown alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

std::string numbered(char prefix, int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%c0000000-0000-4000-8000-%012d", prefix, n);
    return text;
}

class ListedProvenanceTest : public testing::TransactionsControllerTest {};

TEST_F(ListedProvenanceTest, EachPlannedRowShowsItsOwnProvenanceOnEveryPage) {
    make_household();
    const std::string home = column("SELECT id AS v FROM households")[0];
    const std::string account = numbered('b', 1);
    run_sql("INSERT INTO persons VALUES ('" + numbered('f', 1) + "', '" + home + "', 'Ann')");
    // clang-format off
    run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
            "('" + account + "', '" + home + "', 'Main', 'checking', 'EUR')");
    run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
            "('" + account + "', '" + numbered('f', 1) + "', 0)");
    // clang-format on
    // One a day backwards: rows 1 and 2 planned (independent, none recorded), row 203
    // planned and independent, on the second page.
    for (int n = 1; n <= 205; ++n) {
        const bool planned = n == 1 || n == 2 || n == 203;
        // clang-format off
        run_sql("INSERT INTO transactions VALUES "
                "('" + numbered('a', n) + "', '" + home + "', date('2024-06-30', '-" + std::to_string(n) + " days'), "
                "'" + (planned ? "planned" : "posted") + "', 'Row', 'standard')");
        run_sql("INSERT INTO transaction_entries VALUES "
                "('" + numbered('e', n) + "', '" + numbered('a', n) + "', '" + account + "', -100, 'EUR')");
        // clang-format on
    }
    for (const int n : {1, 203}) {
        // clang-format off
        run_sql("INSERT INTO planned_provenance (transaction_id, provenance) VALUES "
                "('" + numbered('a', n) + "', 'independent')");
        // clang-format on
    }
    const auto statuses = [&](std::vector<int> rows) {
        std::vector<std::string> out;
        for (const int row : rows)
            out.push_back(window().get_transactions()->row<TransactionData>(row).status.toStdString());
        return out;
    };

    window().reload_transactions();
    runner().run_until_idle();
    EXPECT_EQ(statuses({0, 1, 2}), (std::vector<std::string>{"Prévue", "Prévue ?", "Comptabilisée"}));
    window().load_more_transactions();
    runner().run_until_idle();
    ASSERT_EQ(window().get_transactions()->count(), 205);
    EXPECT_EQ(statuses({0, 1, 201, 202, 203}),
              (std::vector<std::string>{"Prévue", "Prévue ?", "Comptabilisée", "Prévue", "Comptabilisée"}));
}

}  // namespace
}  // namespace quillmoor::app
