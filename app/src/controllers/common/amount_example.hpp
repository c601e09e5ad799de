#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "language_table.hpp"

// The refusal of a typed amount that shows an amount the field takes, written as the
// regional format writes it: an amount typed in another format is the usual fault, so
// the example must read back in the field.
namespace quillmoor::app::controllers::common {

// `sentence` in `language` with its "{example}" replaced by the amount of `example_cents`
// hundredths in `currency_code` (its whole part for a currency without decimals), grouped
// and with the decimal mark of the current regional format, without sign or currency:
// 123456 is "1 234,56", "1,234.56" in en-US, "1 234" for JPY. Its groups are held together
// by no-break spaces, so that a wrapped line never splits the figure.
[[nodiscard]] std::string with_amount_example(const LanguageTable& sentence, DataLanguage language,
                                              std::int64_t example_cents, std::string_view currency_code);

}  // namespace quillmoor::app::controllers::common
