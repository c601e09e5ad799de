/*
 * Computes fixed-size SHA-256 and SHA-384 digests of bytes or text, which the hexadecimal
 * conversion can then render as text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillmoor::storage {

using Sha256Digest = std::array<std::uint8_t, 32>;
using Sha384Digest = std::array<std::uint8_t, 48>;

// Digests of the exact bytes, through OpenSSL.
[[nodiscard]] Sha256Digest sha256(std::span<const std::uint8_t> bytes);
// A string literal passed here converts to a view without its terminating null, so that byte is
// not hashed.
[[nodiscard]] Sha256Digest sha256(std::string_view bytes);
[[nodiscard]] Sha384Digest sha384(std::span<const std::uint8_t> bytes);
[[nodiscard]] Sha384Digest sha384(std::string_view bytes);

// Lower-case hexadecimal.
[[nodiscard]] std::string to_hex(std::span<const std::uint8_t> bytes);

}  // namespace quillmoor::storage
