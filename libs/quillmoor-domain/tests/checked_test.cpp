/*
 * Exercises the overflow-aware integer helpers at the ends of the 64-bit range. They return an
 * empty optional instead of wrapping, so refusals are set against values just inside the limit.
 */
#include "quillmoor/domain/checked.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace quillmoor::domain;

namespace {

constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
constexpr auto i64min = std::numeric_limits<std::int64_t>::min();

TEST(Checked, SixtyFourBitEdges) {
    EXPECT_FALSE(checked_add<std::int64_t>(i64max, 1));
    EXPECT_FALSE(checked_add<std::int64_t>(i64min, -1));
    EXPECT_EQ(checked_add<std::int64_t>(i64max, -1), i64max - 1);
    EXPECT_FALSE(checked_sub<std::int64_t>(i64min, 1));
    EXPECT_FALSE(checked_neg<std::int64_t>(i64min));
    EXPECT_EQ(checked_neg<std::int64_t>(i64max), -i64max);
    // i64max / 2 + 1 is 2^62, so doubling it gives 2^63, one past the maximum.
    EXPECT_FALSE(checked_mul<std::int64_t>(i64max / 2 + 1, 2));
}

TEST(Checked, NarrowingAWideTotal) {
    EXPECT_EQ(narrow_to_i64(static_cast<int128>(i64max)), i64max);
    EXPECT_EQ(narrow_to_i64(static_cast<int128>(i64min)), i64min);
    EXPECT_FALSE(narrow_to_i64(static_cast<int128>(i64max) + 1));
    EXPECT_FALSE(narrow_to_i64(static_cast<int128>(i64min) - 1));
}

TEST(Checked, DivisionRoundsHalvesUp) {
    // 60000/120000 is exactly one half and gives 1; 59999/120000 falls just short and gives 0. A
    // negative numerator and a zero divisor are refused, and so is i64max/2, although its quotient
    // would fit.
    struct Case {
        std::int64_t n, d;
        std::optional<std::int64_t> q;
    } cases[] = {
        {5, 2, 3},
        {4, 2, 2},
        {7, 3, 2},
        {8, 3, 3},
        {0, 7, 0},
        {1, 120000, 0},
        {60000, 120000, 1},
        {59999, 120000, 0},
        {-1, 2, std::nullopt},
        {1, 0, std::nullopt},
        {i64max, 2, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(div_half_up(c.n, c.d), c.q) << c.n << "/" << c.d;
}

}  // namespace
