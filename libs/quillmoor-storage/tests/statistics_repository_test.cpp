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
        plan->bind_all(household, "2024-01-01", "2024-12-31", "EUR", "preset");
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

}  // namespace
}  // namespace quillmoor::storage::testing
