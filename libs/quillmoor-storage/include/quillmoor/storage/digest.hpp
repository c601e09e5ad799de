#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillmoor::storage {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 of the exact bytes (OpenSSL). Lower-case hex through to_hex (migrations.hpp).
[[nodiscard]] Sha256Digest sha256(std::span<const std::uint8_t> bytes);
[[nodiscard]] Sha256Digest sha256(std::string_view bytes);

}  // namespace quillmoor::storage
