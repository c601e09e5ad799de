/*
 * Checks the two reads that feed a forecast for one account: planned transactions that nobody has
 * resolved yet, and posted transactions within a range of dates. Each test fills the ledger
 * through the fixture's helpers with rows that belong in the answer and rows that miss it for one
 * reason each, then compares what the repository returns for the main account. Order matters in
 * the first read; the second must also rebuild each kind of transaction with its parts.
 */
#include "quillmoor/storage/forecast_repository.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::storage::testing {
namespace {

using forecast_repository::UnresolvedPlanned;

class ForecastRepositoryTest : public LedgerRowsTest {};

// Rows are inserted in neither date nor id order, so the expected order can only come from
// sorting: the first one inserted, 105, comes last.
TEST_F(ForecastRepositoryTest, PlannedTransactionsWithoutProvenanceOfAnyDateEarliestFirst) {
    standard(105, "2030-01-01", -100, {}, "planned");
    standard(104, "2020-06-01", -100, {}, "planned");                    // long overdue: it still counts
    standard(103, "2020-06-01", -100, {}, "planned", kMain, "Medical");  // same day: by id
    standard(102, "2024-03-01", -100, {}, "planned");                    // resolved
    // The provenance row is what takes 102 out of the answer; its status and account would
    // otherwise qualify.
    arrange("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (" + q(102) + ", 'independent');");
    standard(101, "2024-03-01", -100, {}, "planned", kSavings);     // another account
    standard(100, "2024-03-01", -100);                              // posted
    transfer(106, "2025-01-01", -300, "planned", kSavings, kMain);  // main is its destination

    auto unresolved = forecast_repository::planned_without_provenance(*database, id(kMain));
    ASSERT_TRUE(unresolved) << unresolved.error().debug();
    // Date goes before id: 106 precedes 105 because 2025 is earlier than 2030, while 103 and 104
    // share a date and fall back to their ids.
    EXPECT_EQ(*unresolved, (std::vector<UnresolvedPlanned>{{id(103), date("2020-06-01"), "Medical"},
                                                           {id(104), date("2020-06-01"), "Shop"},
                                                           {id(106), date("2025-01-01"), "Move"},
                                                           {id(105), date("2030-01-01"), "Shop"}}));
}

TEST_F(ForecastRepositoryTest, PostedTransactionsOfTheWindowRebuiltWhole) {
    standard(200, "2024-02-29", -100);  // before the window
    // Dated on the first day of the window, which therefore belongs to it. The splits add up to
    // the total: -100 - 150 = -250.
    standard(201, "2024-03-01", -250, {{kFood, -100}, {kDining, -150}});
    transfer(202, "2024-03-02", 700, "posted", kSavings, kMain);
    asset_transfer(203, "2024-03-03");
    standard(204, "2024-03-04", -100, {}, "planned");
    standard(205, "2024-03-05", -100, {}, "posted", kSavings);
    standard(206, "2024-04-01", -100);  // after the window

    auto items =
        forecast_repository::posted_transactions_between(*database, id(kMain), date("2024-03-01"), date("2024-03-31"));
    ASSERT_TRUE(items) << items.error().debug();
    // 201, 202 and 203 remain; the others fall out by date, by status or by account.
    ASSERT_EQ(items->size(), 3U);
    // The accessor gives null when the item is of another kind, so this check must come before the
    // dereference.
    ASSERT_NE((*items)[0].standard(), nullptr);
    EXPECT_EQ((*items)[0].standard()->splits().size(), 2U);
    ASSERT_NE((*items)[1].transfer(), nullptr);
    // The 700 is positive for the savings account, which is named first, so main is the side that
    // pays.
    EXPECT_EQ((*items)[1].transfer()->source_entry().account_id, id(kMain));
    ASSERT_NE((*items)[2].asset_transfer(), nullptr);
    EXPECT_EQ((*items)[2].asset_transfer()->entry.amount.amount_minor, -5000);
    EXPECT_EQ((*items)[2].asset_transfer()->asset_id, id(kFund));

    // An asset transfer without its movement cannot be told: no guess.
    entry(207, "2024-03-06", -10, kMain, "EUR", "asset_transfer", "Odd");
    // The window now holds three good transactions and the odd one; the whole read fails instead
    // of returning the three without a word.
    auto unknown =
        forecast_repository::posted_transactions_between(*database, id(kMain), date("2024-03-01"), date("2024-03-31"));
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().kind(), application::ApplicationError::Kind::Repository);
}

}  // namespace
}  // namespace quillmoor::storage::testing
