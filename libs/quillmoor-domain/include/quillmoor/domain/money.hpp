#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/domain/error.hpp"

namespace quillmoor::domain {

// The identifier of every stored record: a UUID, random (version 4) from generate(), or
// time-ordered (version 7) for the rows of an import, which go into the indexes side by
// side. Nothing reads the version. Stored, bound and compared as its 36-character
// lower-case hyphenated text.
class EntityId {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    [[nodiscard]] static EntityId generate() noexcept;
    [[nodiscard]] static constexpr EntityId from_bytes(const Bytes& bytes) noexcept { return EntityId{bytes}; }
    // UUID text in any standard form: 36 characters hyphenated 8-4-4-4-12, 32 plain
    // hexadecimal digits, the hyphenated form in braces, or "urn:uuid:" followed by it;
    // either letter case; version and variant are not checked. The one parser of ids,
    // for the stored columns and for the ids the screens send back alike.
    [[nodiscard]] static std::optional<EntityId> parse(std::string_view text) noexcept;

    [[nodiscard]] constexpr const Bytes& bytes() const noexcept { return bytes_; }
    // Appends the 36-character text form to `sink`.
    void fmt(std::string& sink) const;
    [[nodiscard]] std::string to_string() const;

    friend constexpr bool operator==(const EntityId&, const EntityId&) = default;
    // Byte order, which is the order of the text form. One memcmp of the 16 bytes: the
    // element-wise comparison of the arrays costs several times more where ids are
    // sorted and searched by the thousand.
    friend constexpr std::strong_ordering operator<=>(const EntityId& a, const EntityId& b) noexcept {
        return __builtin_memcmp(a.bytes_.data(), b.bytes_.data(), a.bytes_.size()) <=> 0;
    }

private:
    constexpr explicit EntityId(const Bytes& bytes) noexcept : bytes_(bytes) {}
    Bytes bytes_;
};

// Three ASCII upper-case letters. The domain keeps no list of known currencies.
class Currency {
public:
    // Upper-cases ASCII letters; anything but exactly three ASCII letters is
    // InvalidCurrency carrying the whole input unchanged.
    [[nodiscard]] static std::expected<Currency, DomainError> parse(std::string_view text);
    [[nodiscard]] static Currency default_currency() { return Currency{"EUR"}; }

    [[nodiscard]] const std::string& code() const noexcept { return code_; }

    friend bool operator==(const Currency&, const Currency&) = default;
    friend auto operator<=>(const Currency&, const Currency&) = default;

private:
    explicit Currency(std::string code) : code_(std::move(code)) {}
    std::string code_;
};

// An amount in integer minor units tagged with its currency. Any amount is valid;
// amounts of two currencies are never combined.
struct Money {
    Currency currency;
    std::int64_t amount_minor = 0;

    [[nodiscard]] static std::expected<Money, DomainError> checked_add(const Money& left, const Money& right);
    [[nodiscard]] static std::expected<Money, DomainError> checked_sub(const Money& left, const Money& right);
    [[nodiscard]] static std::expected<Money, DomainError> checked_neg(const Money& value);

    friend bool operator==(const Money&, const Money&) = default;
};

}  // namespace quillmoor::domain

template <>
struct std::hash<quillmoor::domain::EntityId> {
    std::size_t operator()(const quillmoor::domain::EntityId& id) const noexcept {
        std::size_t h = 0;
        for (auto b : id.bytes()) h = h * 131 + b;
        return h;
    }
};
