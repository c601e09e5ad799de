// Which movements of a fund can be reversed, on histories of many valuations, deposits,
// withdrawals and reversals recorded through the services on a real data file: the
// detail's answer, from one replay of the history, is the one replaying the history with
// each movement's mirror gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"

namespace quillmoor::application {
namespace {

using testing::eur;
using testing::id;
namespace fas = financial_asset_service;

// Random histories are recorded through the services, then the reversible flag of each row of
// movement_detail is compared with a second answer worked out here. That second answer comes from
// mirror_replays, which adds the opposite amount to the listed events and replays them, joined
// with conditions on corrections and same-day valuations. The database is shared by the rounds of
// the loop, so each seed works on a fund of its own.
class FinancialAssetReversibilityTest : public testing::LedgerServiceTest {};

// The history with the mirror appended last on its date knows a value there and replays.
bool mirror_replays(const domain::Asset& asset, std::vector<domain::AssetEvent> events,
                    const domain::FinancialAssetMovement& movement) {
    // One more than the highest order in the history places the mirror after every event already
    // recorded on its date.
    std::uint64_t last = 0;
    for (const auto& event : events) last = std::max(last, event.event_order());
    auto mirror =
        domain::AssetEvent::create(asset, movement.effective_date(), last + 1, domain::AssetEventKind::Movement,
                                   domain::EntityId::generate(), *domain::Money::checked_neg(movement.amount()));
    EXPECT_TRUE(mirror);
    events.push_back(*mirror);
    // The mirror was pushed first and bears the movement's date, so this prefix contains it: the
    // value checked is the one after the reversal.
    std::vector<domain::AssetEvent> before;
    for (const auto& event : events) {
        if (event.effective_date() <= movement.effective_date()) before.push_back(event);
    }
    const auto at_date = domain::financial_asset_tracked_value(asset, before);
    // Two conditions: the value is known on the movement's date, and the whole history, later
    // withdrawals included, still replays without error.
    return at_date && at_date->is_known() && domain::financial_asset_tracked_value(asset, events).has_value();
}

TEST_F(FinancialAssetReversibilityTest, EachMovementIsReversibleExactlyWhenItsMirrorReplays) {
    const auto today = testing::date("2024-12-31");
    for (unsigned seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // The name serves both as @fund in the SQL and through id(fund), so the two must stay the
        // same text.
        const std::string fund = "fund" + std::to_string(seed);
        // clang-format off
        arrange_sql("INSERT INTO assets (id, household_id, name, currency, archived, kind) VALUES "
                    "(@" + fund + ", @home, 'Fund', 'EUR', 0, 'financial_asset');"
                    "INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES (@" + fund + ", @ann, 0);");
        // clang-format on
        const auto day = [&] { return *testing::date("2024-01-01").add_days(static_cast<int>(random() % 60)); };
        std::vector<domain::EntityId> recorded;
        for (int step = 0; step < 80; ++step) {
            // Out of ten draws, 0 and 1 give a valuation, 2 to 8 a movement and 9 a reversal,
            // which is skipped while nothing is recorded.
            const unsigned what = random() % 10;
            if (what < 2) {
                // A valuation; one that would break the history is refused, as on the page.
                (void)asset_service::add_valuation(*database, id(fund), day(),
                                                   eur(static_cast<std::int64_t>(random() % 5) * 1000));
            } else if (what < 9) {
                // The cast comes before the subtraction because random() is unsigned and 0 - 4
                // would wrap. Amounts run from -1000 to 1000 in steps of 250; zero is skipped, as
                // the service refuses it.
                const std::int64_t amount = (static_cast<std::int64_t>(random() % 9) - 4) * 250;
                if (amount == 0) continue;
                auto movement = fas::record_movement(*database, {.household_id = id("home"),
                                                                 .asset_id = id(fund),
                                                                 .account_id = id("main"),
                                                                 .effective_date = day(),
                                                                 .amount = eur(amount),
                                                                 .label = "Versement",
                                                                 .operation_key = domain::EntityId::generate(),
                                                                 .correction_of = std::nullopt});
                // Refused movements, such as a withdrawal above the value, leave nothing to
                // reverse later. Reversals are not added here, but a movement can be drawn twice.
                if (movement) recorded.push_back(movement->id());
            } else if (!recorded.empty()) {
                (void)fas::reverse_movement(*database, id("home"), id(fund), recorded[random() % recorded.size()],
                                            domain::EntityId::generate());
            }
        }
        auto detail = fas::movement_detail(*database, id("home"), id(fund), today);
        ASSERT_TRUE(detail) << detail.error().debug();
        // Guards against a history so short, through refusals, that the comparison would cover
        // little.
        ASSERT_GT(detail->movements.size(), 20U);
        int reversible = 0;
        for (const auto& row : detail->movements) {
            const auto& movement = row.movement;
            const bool corrected = std::ranges::any_of(
                detail->movements, [&](const auto& other) { return other.movement.correction_of() == movement.id(); });
            // A movement's event carries the movement's id as its source; its order is needed
            // below to tell which same-day valuations came after it.
            const auto own =
                std::ranges::find_if(detail->events, [&](const auto& e) { return e.source_id() == movement.id(); });
            ASSERT_NE(own, detail->events.end());
            const bool valued_after = std::ranges::any_of(detail->events, [&](const auto& e) {
                return e.kind() == domain::AssetEventKind::Valuation &&
                       e.effective_date() == movement.effective_date() && e.event_order() > own->event_order();
            });
            // A replay alone cannot settle these three cases: a reversal, a movement already
            // reversed and one followed by a valuation on its own date are not reversible even if
            // the mirror would replay.
            const bool open = !movement.correction_of() && !corrected && !valued_after;
            EXPECT_EQ(row.reversible, open && mirror_replays(detail->asset, detail->events, movement))
                << movement.effective_date().to_iso() << " " << movement.amount().amount_minor;
            reversible += row.reversible ? 1 : 0;
        }
        // Both answers occur, or the comparison proves little.
        EXPECT_GT(reversible, 0);
        EXPECT_LT(reversible, static_cast<int>(detail->movements.size()));
    }
}

}  // namespace
}  // namespace quillmoor::application
