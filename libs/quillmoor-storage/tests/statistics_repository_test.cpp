#include "quillmoor/storage/statistics_repository.hpp"

#include <gtest/gtest.h>

#include <string>

#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage::testing {
namespace {

class StatisticsRepositoryTest : public RepositoryTest {
protected:
    std::string plan_of(std::string_view sql) {
        auto plan = raw->connection().prepare("EXPLAIN QUERY PLAN " + std::string(sql));
        EXPECT_TRUE(plan);
        if (!plan) return {};
        const std::string household = uuid_text("home");
        // One value per placeholder of the statement.
        if (sql.find("?5") != std::string_view::npos) {
            plan->bind_all(household, "2024-01-01", "2024-12-31", "EUR", "preset");
        } else if (sql.find("?4") != std::string_view::npos) {
            plan->bind_all(household, "2024-12-31", "EUR", uuid_text("main"));
        } else {
            plan->bind_all(household, "2024-12-31", "EUR");
        }
        std::string details;
        while (true) {
            auto more = plan->step();
            EXPECT_TRUE(more);
            if (!more || !*more) break;
            details += plan->row().text("detail").value() + "\n";
        }
        return details;
    }
};

// The totals of a range read that range's transactions from the household and
// date index, never the whole ledger: a year costs a year whatever the history.
TEST_F(StatisticsRepositoryTest, CategoryTotalsReadOnlyTheRange) {
    const std::string details = plan_of(statistics_repository::category_month_totals_sql());
    EXPECT_NE(details.find("SEARCH t USING INDEX transactions_household_date_index (household_id=? AND "
                           "transaction_date>? AND transaction_date<?)"),
              std::string::npos)
        << details;
    for (const char* alias : {"t", "e", "s", "d", "k", "mc"}) {
        EXPECT_EQ(details.find("SCAN " + std::string(alias) + "\n"), std::string::npos) << details;
        EXPECT_EQ(details.find("SCAN " + std::string(alias) + " "), std::string::npos) << details;
    }
}

// Every account's changes walk the range's transactions by date; one account's
// read that account's entries alone.
TEST_F(StatisticsRepositoryTest, AccountChangesFollowTheDateOrTheAccountIndex) {
    const std::string all = plan_of(statistics_repository::account_month_changes_sql(false));
    EXPECT_NE(all.find("SEARCH t USING INDEX transactions_household_date_index"), std::string::npos) << all;
    EXPECT_EQ(all.find("SCAN e"), std::string::npos) << all;
}

// The balance of one account reads that account's entries alone.
TEST_F(StatisticsRepositoryTest, OneAccountsChangesComeFromItsOwnEntries) {
    const std::string details = plan_of(statistics_repository::account_month_changes_sql(true));
    EXPECT_NE(details.find("SEARCH e USING COVERING INDEX transaction_entries_account_cover_index (account_id=?)"),
              std::string::npos)
        << details;
    EXPECT_EQ(details.find("SCAN e"), std::string::npos) << details;
    EXPECT_EQ(details.find("SCAN t"), std::string::npos) << details;
}

}  // namespace
}  // namespace quillmoor::storage::testing
