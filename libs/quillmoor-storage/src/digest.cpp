#include "quillmoor/storage/digest.hpp"

#include <openssl/evp.h>

#include <cstdlib>

namespace quillmoor::storage {

Sha256Digest sha256(std::span<const std::uint8_t> bytes) {
    Sha256Digest digest{};
    unsigned int size = 0;
    // Only an out-of-memory failure can make this fail; a wrong digest would let a
    // file pass for another, so stop instead.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size()) {
        std::abort();
    }
    return digest;
}

Sha256Digest sha256(std::string_view bytes) {
    return sha256(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace quillmoor::storage
