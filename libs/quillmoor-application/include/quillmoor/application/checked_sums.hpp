#pragma once

#include <cstdint>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

// The 128-bit running sums of the figure services: an overflow of the sum, or a
// published figure beyond 64 bits, is Domain MoneyOverflow.
namespace quillmoor::application::checked_sums {

[[nodiscard]] inline ApplicationError overflow() {
    return ApplicationError{domain::DomainError{domain::DomainError::Kind::MoneyOverflow}};
}

[[nodiscard]] inline Result<void> add(domain::int128& sum, domain::int128 amount) {
    if (__builtin_add_overflow(sum, amount, &sum)) return fail(overflow());
    return {};
}

// The sum as Money of `currency`.
[[nodiscard]] inline Result<domain::Money> published(const domain::Currency& currency, domain::int128 sum) {
    const auto amount = domain::narrow_to_i64(sum);
    if (!amount) return fail(overflow());
    return domain::Money{currency, *amount};
}

}  // namespace quillmoor::application::checked_sums
