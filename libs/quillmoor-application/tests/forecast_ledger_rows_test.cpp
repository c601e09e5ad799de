// The forecast and the calendar over every kind of stored transaction: split
// standard transactions, transfers stored either way round, asset transfers
// and the account's opening.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/financial_calendar.hpp"
#include "quillmoor/application/forecast_service.hpp"
#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace storage::testing;  // NOLINT: the fixture's numbered rows
using domain::CalendarEventKind;
using domain::ForecastEntrySource;

// Being in an unnamed namespace, this type stays separate from any other Seen in
// quillmoor::application, even when both are linked into one test program.
struct Seen {
    std::string label;
    std::int64_t amount;
    ForecastEntrySource source;
    std::optional<domain::EntityId> category;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Stores one row of each kind, each on its own day in March 2024, so both tests can expect them in
// date order.
class LedgerKindsTest : public LedgerRowsTest {
protected:
    // An override replaces the base SetUp, so that one has to be called explicitly, before any
    // rows are added.
    void SetUp() override {
        LedgerRowsTest::SetUp();
        // clang-format off
        arrange("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                "(" + q(kMain) + ", " + q(3) + ", 0), "
                "(" + q(kSavings) + ", " + q(3) + ", 0);");
        // clang-format on
        opening(100, "2024-03-01", 100000);
        // The two parts add up to the whole: -1000 - 2000 = -3000.
        standard(101, "2024-03-05", -3000, {{kFood, -1000}, {kDining, -2000}});  // split across two categories
        standard(102, "2024-03-06", -400, {{kFood, -400}}, "planned");
        arrange("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (" + q(102) + ", 'independent');");
        // The amount is the one for the first account, main unless another is named: 2500 enters
        // main, -700 leaves it. In 105 savings comes first and gains 900, so main loses 900.
        transfer(103, "2024-03-07", 2500);                            // into main, its credit stored first
        transfer(104, "2024-03-08", -700);                            // out of main, its debit stored first
        transfer(105, "2024-03-09", 900, "posted", kSavings, kMain);  // out of main, the credit stored first
        asset_transfer(106, "2024-03-10");
    }
};

TEST_F(LedgerKindsTest, TheForecastTakesEachKindWithItsEffectOnTheAccount) {
    auto forecast = forecast_service::forecast_account(
        *database,
        forecast_service::ForecastRequest{id(kMain), date("2024-03-01"), date("2024-03-01"), date("2024-03-31")});
    ASSERT_TRUE(forecast) << forecast.error().debug();
    // The opening of 1 March falls on the first day of the forecast, yet it counts as the starting
    // balance and is not listed among the entries.
    EXPECT_EQ(forecast->opening_balance.amount_minor, 100000);
    std::vector<Seen> seen;
    for (const auto& e : forecast->entries) seen.push_back({e.label, e.amount.amount_minor, e.source, e.category_id});
    // The split transaction is one entry of -3000 without a category, as no single one fits; the
    // transaction with one category keeps it.
    const std::vector<Seen> expected{
        {"Shop", -3000, ForecastEntrySource::PostedTransaction, std::nullopt},
        {"Shop", -400, ForecastEntrySource::PlannedTransaction, id(kFood)},
        {"Move", 2500, ForecastEntrySource::PostedTransfer, std::nullopt},
        {"Move", -700, ForecastEntrySource::PostedTransfer, std::nullopt},
        {"Move", -900, ForecastEntrySource::PostedTransfer, std::nullopt},
        {"To fund", -5000, ForecastEntrySource::PostedTransaction, std::nullopt},
    };
    EXPECT_EQ(seen, expected);
    // Comes to 92500.
    EXPECT_EQ(forecast->projected_balance.amount_minor, 100000 - 3000 - 400 + 2500 - 700 - 900 - 5000);
}

TEST_F(LedgerKindsTest, TheCalendarKindsAndTransfersDebitFirst) {
    auto accounts = account_service::list_accounts(*database);
    ASSERT_TRUE(accounts);
    auto month = financial_calendar::month_events(*database, id(kHome), *accounts, 2024, 3, date("2024-03-31"));
    ASSERT_TRUE(month) << month.error().debug();
    std::vector<std::pair<CalendarEventKind, std::vector<std::int64_t>>> seen;
    for (const auto& e : month->events) {
        std::vector<std::int64_t> amounts;
        for (const auto& entry : e.entries) amounts.push_back(entry.amount.amount_minor);
        seen.emplace_back(e.kind, amounts);
    }
    using K = CalendarEventKind;
    // Row 103 was stored credit first and still comes out as -2500, 2500. The asset transfer is a
    // Transfer with a single entry, so code reading a second entry must check the size first.
    // Unlike in the forecast, the opening is an event of its own here.
    EXPECT_EQ(seen, (std::vector<std::pair<K, std::vector<std::int64_t>>>{
                        {K::OtherBankMovement, {100000}},
                        {K::Expense, {-3000}},
                        {K::Expense, {-400}},
                        {K::Transfer, {-2500, 2500}},
                        {K::Transfer, {-700, 700}},
                        {K::Transfer, {-900, 900}},
                        {K::Transfer, {-5000}},
                    }));
}

}  // namespace
}  // namespace quillmoor::application
