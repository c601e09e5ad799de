#pragma once

#include <expected>
#include <string_view>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::application {

// Reads unsigned decimal text ("12", "12,5", "12.50") into minor units of
// `currency`: two decimals at most, none for "JPY". The caller decides the sign.
// Anything malformed, too precise, too large or (unless allowed) zero is
// InvalidDecimalAmount. Integers only: no locale, no floating point. It reads the
// digits under the import's amount cells and under the typed amounts, whose signs and
// group separators their readers take off first.
[[nodiscard]] Result<domain::Money> parse_decimal_amount(std::string_view text, domain::Currency currency,
                                                         bool allow_zero);

}  // namespace quillmoor::application
