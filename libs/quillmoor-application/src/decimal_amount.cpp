#include "quillmoor/application/decimal_amount.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "quillmoor/domain/amount_limit.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::application {
namespace {

bool all_ascii_digits(std::string_view text) noexcept {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits only (checked by the caller), none when the value is beyond the largest amount:
// it is read no further once it passes it, so however many digits it has it never overflows.
std::optional<std::int64_t> read_digits(std::string_view digits) noexcept {
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > domain::largest_amount_minor) return std::nullopt;
    }
    return value;
}

}  // namespace

Result<domain::Money> parse_decimal_amount(std::string_view text, domain::Currency currency, bool allow_zero) {
    const auto refused = fail(ApplicationError::Kind::InvalidDecimalAmount);
    const auto too_large = fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});

    std::string normalized{domain::trim_whitespace(text)};
    for (char& c : normalized)
        if (c == ',') c = '.';

    const std::string_view whole{normalized};
    const auto point = whole.find('.');
    const std::string_view integer_part = whole.substr(0, point);
    const std::string_view fraction_part =
        point == std::string_view::npos ? std::string_view{} : whole.substr(point + 1);

    const bool no_decimals = currency.code() == "JPY";
    const std::size_t decimals_allowed = no_decimals ? 0 : 2;

    if (integer_part.empty() || !all_ascii_digits(integer_part)) return refused;
    if (!all_ascii_digits(fraction_part) || fraction_part.size() > decimals_allowed) return refused;

    const auto integer = read_digits(integer_part);
    if (!integer) return too_large;
    // At most the limit times 100 plus 99: far inside 64 bits.
    std::int64_t minor = *integer * (no_decimals ? 1 : 100);
    if (fraction_part.size() == 1) minor += (fraction_part[0] - '0') * 10;
    if (fraction_part.size() == 2) minor += (fraction_part[0] - '0') * 10 + (fraction_part[1] - '0');
    if (minor > domain::largest_amount_minor) return too_large;

    if (minor == 0 && !allow_zero) return refused;
    return domain::Money{std::move(currency), minor};
}

}  // namespace quillmoor::application
