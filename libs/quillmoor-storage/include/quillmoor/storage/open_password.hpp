#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"

// The opening password of a data file. Only an Argon2id hash of it is stored, as
// a PHC string in row 1 of `open_password`; no row means no password. It guards
// the opening in the program only: the file itself is not enciphered.
//
// Hashing and checking cost about 19 MiB and two passes each: run them on the
// blocking pool, never on the UI thread. Nothing here keeps, logs or prints a
// password or a hash.
namespace quillmoor::storage {

// Why a change of password was refused, in the order the checks run.
enum class OpeningPasswordError : std::uint8_t {
    TooShort,                  // fewer than 4 characters
    TooLong,                   // more than 128 characters
    ConfirmationMismatch,      // the confirmation differs from the new password
    CurrentPasswordIncorrect,  // a password is set and the typed one does not match it
    HashingFailed,             // the hashing could not be computed
};

[[nodiscard]] std::string_view name(OpeningPasswordError error) noexcept;

namespace open_password {

inline constexpr std::size_t min_password_chars = 4;
inline constexpr std::size_t max_password_chars = 128;

// The stored hash, or none when no password is set. Read at start-up, before
// any window exists, hence StorageError (Database for every failure).
[[nodiscard]] std::expected<std::optional<std::string>, StorageError> load_password_hash(const Database& database);

// A PHC string "$argon2id$v=19$m=19456,t=2,p=1$<salt>$<hash>" (97 characters)
// over the password's UTF-8 bytes and 16 fresh random salt bytes.
[[nodiscard]] std::expected<std::string, OpeningPasswordError> hash_opening_password(std::string_view password);

// The highest costs a stored hash may ask for. The stored string sets the cost of
// every check, and the data file can be crafted: beyond these a check could take
// gigabytes of memory or minutes of work at each unlock attempt.
inline constexpr std::uint32_t max_memory_kib = 1024 * 1024;
inline constexpr std::uint32_t max_passes = 10;
inline constexpr std::uint32_t max_lanes = 8;

struct HashCost {
    std::uint32_t memory_kib = 0;
    std::uint32_t passes = 0;
    std::uint32_t lanes = 0;
    friend bool operator==(const HashCost&, const HashCost&) = default;
};

// The cost parameters of an Argon2id PHC string ("$argon2id$v=19$m=..,t=..,p=..$..."),
// or none when the string does not have that form.
[[nodiscard]] std::optional<HashCost> stored_hash_cost(std::string_view stored_hash);

// True when the password matches the stored PHC string, recomputed with the
// parameters and salt that the string carries and compared in constant time. A
// string that does not parse, or whose costs exceed the bounds above, answers
// false like a wrong password, before any hashing.
[[nodiscard]] bool verify_opening_password(std::string_view password, std::string_view stored_hash);

// Decides a change from what the user typed: the new hash to store, or none when
// the password is to be removed. With a stored hash, the current password must
// match it before anything else is looked at; without one it is ignored. The
// new password counts characters (code points), untrimmed: 4 to 128; the
// confirmation must equal it byte for byte.
[[nodiscard]] std::expected<std::optional<std::string>, OpeningPasswordError> prepare_opening_password_change(
    const std::optional<std::string>& stored_hash, std::string_view current_password,
    std::optional<std::string_view> new_password, std::string_view confirmation);

// Stores the hash in row 1, replacing one already there and stamping `updated_at`. The
// hash is bound, never logged; a failure carries no SQL text or value.
[[nodiscard]] Result<void> store_password_hash(Executor executor, std::string_view phc_hash);

// Removes the row; the data file then opens without a password. No row is not a failure.
[[nodiscard]] Result<void> remove_password_hash(Executor executor);

}  // namespace open_password

}  // namespace quillmoor::storage
