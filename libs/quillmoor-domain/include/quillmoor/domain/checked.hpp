#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace quillmoor::domain {

__extension__ using int128 = __int128;

// Exact integer arithmetic: each function returns no value when the exact result
// does not fit in the type, never a wrapped or saturated one.
template <typename T>
[[nodiscard]] constexpr std::optional<T> checked_add(T a, T b) noexcept {
    T r{};
    if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
    return r;
}

template <typename T>
[[nodiscard]] constexpr std::optional<T> checked_sub(T a, T b) noexcept {
    T r{};
    if (__builtin_sub_overflow(a, b, &r)) return std::nullopt;
    return r;
}

template <typename T>
[[nodiscard]] constexpr std::optional<T> checked_mul(T a, T b) noexcept {
    T r{};
    if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
    return r;
}

template <typename T>
[[nodiscard]] constexpr std::optional<T> checked_neg(T a) noexcept {
    return checked_sub<T>(T{0}, a);
}

// Narrows a 128-bit total to 64 bits; no value when it does not fit.
[[nodiscard]] constexpr std::optional<std::int64_t> narrow_to_i64(int128 v) noexcept {
    if (v < static_cast<int128>(std::numeric_limits<std::int64_t>::min()) ||
        v > static_cast<int128>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return static_cast<std::int64_t>(v);
}

// Division rounding halves up: half the divisor is added to the non-negative
// numerator and the remainder dropped. No value for a negative numerator, a
// non-positive divisor or an overflow of the addition.
template <typename T>
[[nodiscard]] constexpr std::optional<T> div_half_up(T numerator, T divisor) noexcept {
    if (numerator < 0 || divisor <= 0) return std::nullopt;
    auto biased = checked_add<T>(numerator, divisor / 2);
    if (!biased) return std::nullopt;
    return *biased / divisor;
}

}  // namespace quillmoor::domain
