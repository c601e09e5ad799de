#pragma once

#include <expected>
#include <string_view>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::application {

// Reads unsigned decimal text ("12", "12,5", "12.50") into minor units of
// `currency`: two decimals at most, none for "JPY". The caller decides the sign.
// An amount written well but beyond domain::largest_amount_minor is the domain's
// MoneyOverflow, so that its reader can say the amount is too large; anything
// malformed, too precise or (unless allowed) zero is InvalidDecimalAmount. Integers
// only: no locale, no floating point. It reads the
// digits under the import's amount cells and under the typed amounts, whose signs and
// group separators their readers take off first.
[[nodiscard]] Result<domain::Money> parse_decimal_amount(std::string_view text, domain::Currency currency,
                                                         bool allow_zero);

// Whether a reader of amounts over parse_decimal_amount refused the text for being beyond
// the largest amount (rather than for how it is written).
[[nodiscard]] inline bool beyond_amount_limit(const ApplicationError& error) noexcept {
    const domain::DomainError* domain = error.domain_error();
    return domain != nullptr && domain->kind() == domain::DomainError::Kind::MoneyOverflow;
}

}  // namespace quillmoor::application
