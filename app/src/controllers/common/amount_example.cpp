/*
 * Writes a sample amount in the current regional format and puts it into a localized sentence.
 */
#include "controllers/common/amount_example.hpp"

#include "format.hpp"

namespace quillmoor::app::controllers::common {

std::string amount_example(std::int64_t example_cents, std::string_view currency_code) {
    // Without decimals the minor unit is the whole unit, so the hundredths are dropped by
    // truncation: 199 gives 1.
    const std::int64_t minor = format::has_decimals(currency_code) ? example_cents : example_cents / 100;
    return format::unbroken(format::format_grouped_amount(minor, currency_code, format::current_locale()));
}

std::string with_amount_example(const LanguageTable& sentence, DataLanguage language, std::int64_t example_cents,
                                std::string_view currency_code) {
    constexpr std::string_view placeholder = "{example}";
    std::string text{pick_language(sentence, language)};
    // The sentence must contain the placeholder: otherwise find returns npos and replace throws
    // std::out_of_range. Only the first occurrence is replaced.
    text.replace(text.find(placeholder), placeholder.size(), amount_example(example_cents, currency_code));
    return text;
}

}  // namespace quillmoor::app::controllers::common
