#include "quillmoor/storage/digest.hpp"

#include <openssl/evp.h>

#include <cstdlib>

namespace quillmoor::storage {

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> digest_of(std::span<const std::uint8_t> bytes, const EVP_MD* algorithm) {
    std::array<std::uint8_t, N> digest{};
    unsigned int size = 0;
    // Only an out-of-memory failure can make this fail; a wrong digest would refuse
    // a user's file or let one file pass for another, so stop instead.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1 || size != N) {
        std::abort();
    }
    return digest;
}

std::span<const std::uint8_t> as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Sha256Digest sha256(std::span<const std::uint8_t> bytes) { return digest_of<32>(bytes, EVP_sha256()); }
Sha256Digest sha256(std::string_view bytes) { return sha256(as_bytes(bytes)); }
Sha384Digest sha384(std::span<const std::uint8_t> bytes) { return digest_of<48>(bytes, EVP_sha384()); }
Sha384Digest sha384(std::string_view bytes) { return sha384(as_bytes(bytes)); }

std::string to_hex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

}  // namespace quillmoor::storage
