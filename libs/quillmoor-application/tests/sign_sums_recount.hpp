#pragma once

// Each household's and currency's gains and losses that the writes keep (ledger_sign_sums),
// against the same added up afresh from the entries: each account's day, summed by sign.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::application::testing {

// Both sides as "high:low" with the low half's carry moved up, rows of two zero sides left out
// (they stand for nothing, as a kept row whose count is back to zero does).
inline void expect_sign_sums_recounted(storage::testing::TestDb& db) {
    const auto some = [](std::string_view sums) {
        return "SELECT * FROM (" + std::string{sums} + ") WHERE gains <> '0:0' OR losses <> '0:0' ORDER BY 1, 2";
    };
    constexpr std::string_view kept =
        "SELECT household_id, currency_code, "
        "(gains_high + (gains_low >> 32)) || ':' || (gains_low & 4294967295) AS gains, "
        "(losses_high + (losses_low >> 32)) || ':' || (losses_low & 4294967295) AS losses FROM ledger_sign_sums";
    constexpr std::string_view recounted =
        "SELECT household_id, currency_code, "
        "(sum(CASE WHEN h >= 0 THEN h ELSE 0 END) + (sum(CASE WHEN h >= 0 THEN l ELSE 0 END) >> 32)) || ':' || "
        "(sum(CASE WHEN h >= 0 THEN l ELSE 0 END) & 4294967295) AS gains, "
        "(sum(CASE WHEN h < 0 THEN h ELSE 0 END) + (sum(CASE WHEN h < 0 THEN l ELSE 0 END) >> 32)) || ':' || "
        "(sum(CASE WHEN h < 0 THEN l ELSE 0 END) & 4294967295) AS losses "
        "FROM (SELECT household_id, currency_code, sum(high) + (sum(low) >> 32) AS h, sum(low) & 4294967295 AS l "
        "FROM account_day_contributions GROUP BY household_id, currency_code, account_id, day) "
        "GROUP BY 1, 2";
    EXPECT_EQ(db.rows(some(kept)), db.rows(some(recounted)));
}

}  // namespace quillmoor::application::testing
