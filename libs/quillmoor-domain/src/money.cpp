#include "quillmoor/domain/money.hpp"

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/random.hpp"

namespace quillmoor::domain {

EntityId EntityId::generate() noexcept {
    auto bytes = random_bytes<16>();
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return EntityId{bytes};
}

void EntityId::fmt(std::string& sink) const {
    static constexpr char hex[] = "0123456789abcdef";
    // Written into a buffer and appended once: ids are written by the thousand.
    char text[36];
    std::size_t at = 0;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        text[at++] = hex[bytes_[i] >> 4];
        text[at++] = hex[bytes_[i] & 0x0F];
    }
    sink.append(text, sizeof text);
}

std::string EntityId::to_string() const {
    std::string out;
    out.reserve(36);
    fmt(out);
    return out;
}

std::expected<Currency, DomainError> Currency::parse(std::string_view text) {
    if (text.size() != 3) return std::unexpected(DomainError::invalid_currency(std::string{text}));
    std::string code;
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            code.push_back(static_cast<char>(c - 'a' + 'A'));
        else if (c >= 'A' && c <= 'Z')
            code.push_back(c);
        else
            return std::unexpected(DomainError::invalid_currency(std::string{text}));
    }
    return Currency{std::move(code)};
}

namespace {

std::expected<void, DomainError> same_currency(const Money& left, const Money& right) {
    if (left.currency != right.currency)
        return std::unexpected(DomainError::currency_mismatch(left.currency.code(), right.currency.code()));
    return {};
}

}  // namespace

std::expected<Money, DomainError> Money::checked_add(const Money& left, const Money& right) {
    if (auto ok = same_currency(left, right); !ok) return std::unexpected(ok.error());
    const auto sum = domain::checked_add(left.amount_minor, right.amount_minor);
    if (!sum) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{left.currency, *sum};
}

std::expected<Money, DomainError> Money::checked_sub(const Money& left, const Money& right) {
    if (auto ok = same_currency(left, right); !ok) return std::unexpected(ok.error());
    const auto diff = domain::checked_sub(left.amount_minor, right.amount_minor);
    if (!diff) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{left.currency, *diff};
}

std::expected<Money, DomainError> Money::checked_neg(const Money& value) {
    const auto neg = domain::checked_neg(value.amount_minor);
    if (!neg) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{value.currency, *neg};
}

}  // namespace quillmoor::domain
