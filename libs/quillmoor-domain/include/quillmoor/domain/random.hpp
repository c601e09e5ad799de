#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillmoor::domain {

// Fills the buffer from the operating system's random generator. There is no
// weaker fallback: if the generator fails, the process aborts.
void fill_random(std::uint8_t* data, std::size_t size) noexcept;

template <std::size_t N>
[[nodiscard]] std::array<std::uint8_t, N> random_bytes() noexcept {
    std::array<std::uint8_t, N> out{};
    fill_random(out.data(), out.size());
    return out;
}

}  // namespace quillmoor::domain
