#pragma once

#include <cstdint>

namespace quillmoor::domain {

// The largest amount the user may type or import, in minor units of any currency:
// 999 999 999 999,99 in a currency of two decimals, and the same count of units,
// 99 999 999 999 999, in one without (JPY), since what it protects is the count. It
// leaves room in the 64 bits every figure is counted in for some ninety thousand
// such amounts in one sum; beyond that the data file refuses the save that would
// carry a balance or a kept sum out of range (LedgerSumOutOfRange).
inline constexpr std::int64_t largest_amount_minor = 99'999'999'999'999;

// Whether `amount_minor` is inside the limit on either side of zero.
[[nodiscard]] constexpr bool within_amount_limit(std::int64_t amount_minor) noexcept {
    return amount_minor >= -largest_amount_minor && amount_minor <= largest_amount_minor;
}

}  // namespace quillmoor::domain
