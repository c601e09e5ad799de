#include "quillmoor/application/decimal_amount.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::application {
namespace {

bool all_ascii_digits(std::string_view text) noexcept {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits only (checked by the caller); no value on overflow of int64.
std::optional<std::int64_t> read_digits(std::string_view digits) noexcept {
    std::int64_t value = 0;
    for (char c : digits) {
        auto shifted = domain::checked_mul<std::int64_t>(value, 10);
        if (!shifted) return std::nullopt;
        auto next = domain::checked_add<std::int64_t>(*shifted, c - '0');
        if (!next) return std::nullopt;
        value = *next;
    }
    return value;
}

}  // namespace

Result<domain::Money> parse_decimal_amount(std::string_view text, domain::Currency currency, bool allow_zero) {
    const auto refused = fail(ApplicationError::Kind::InvalidDecimalAmount);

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
    if (!integer) return refused;
    const auto scaled = domain::checked_mul<std::int64_t>(*integer, no_decimals ? 1 : 100);
    if (!scaled) return refused;

    std::int64_t fraction = 0;
    if (fraction_part.size() == 1) fraction = (fraction_part[0] - '0') * 10;
    if (fraction_part.size() == 2) fraction = (fraction_part[0] - '0') * 10 + (fraction_part[1] - '0');
    const auto minor = domain::checked_add<std::int64_t>(*scaled, fraction);
    if (!minor) return refused;

    if (*minor == 0 && !allow_zero) return refused;
    return domain::Money{std::move(currency), *minor};
}

}  // namespace quillmoor::application
