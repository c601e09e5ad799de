/*
 * Keeps the single opening-password hash in row 1 of open_password and decides when it may change.
 * prepare_opening_password_change touches no database: it takes the hash that load_password_hash
 * yields, checks the current password against it, and returns either a new Argon2id string, the
 * form store_password_hash writes, or an empty optional, which corresponds to
 * remove_password_hash. Hashing and verification share no settings, because each encoded string
 * names its own cost.
 */
#include "quillmoor/storage/open_password.hpp"

#include <argon2.h>

#include <array>
#include <cstdint>
#include <limits>

#include "quillmoor/domain/random.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::storage {

std::string_view name(OpeningPasswordError error) noexcept {
    switch (error) {
    case OpeningPasswordError::TooShort: return "TooShort";
    case OpeningPasswordError::TooLong: return "TooLong";
    case OpeningPasswordError::ConfirmationMismatch: return "ConfirmationMismatch";
    case OpeningPasswordError::CurrentPasswordIncorrect: return "CurrentPasswordIncorrect";
    case OpeningPasswordError::HashingFailed: return "HashingFailed";
    }
    return "OpeningPasswordError";
}

namespace open_password {

namespace {

// The cost of new hashes; verification uses what the stored string carries.
constexpr std::uint32_t memory_kib = 19456;
constexpr std::uint32_t passes = 2;
constexpr std::uint32_t lanes = 1;
// Sets the size of the random salt and also the buffer length computed from it, so the two cannot
// drift apart.
constexpr std::size_t salt_bytes = 16;
constexpr std::size_t hash_bytes = 32;

}  // namespace

// The result has two layers: an error means the database could not be read, while an empty
// optional means that no password is set.
std::expected<std::optional<std::string>, StorageError> load_password_hash(const Database& database) {
    auto connection = database.acquire();
    if (!connection) return std::unexpected(StorageError::database(std::move(connection.error())));
    auto statement = connection->get().prepare("SELECT password_hash FROM open_password WHERE id = 1");
    if (!statement) return std::unexpected(StorageError::database(std::move(statement.error())));
    auto has_row = statement->step();
    if (!has_row) return std::unexpected(StorageError::database(std::move(has_row.error())));
    // A missing row must stay distinct from a failed read, because prepare_opening_password_change
    // skips the current-password check when it is given no hash.
    if (!*has_row) return std::optional<std::string>{};
    auto hash = statement->row().text("password_hash");
    if (!hash) {
        // Only the kind of failure is carried: the column's content is a secret.
        return std::unexpected(StorageError::database(SqlError::misuse("password_hash cannot be read as text")));
    }
    return std::optional<std::string>{std::move(*hash)};
}

// Each call draws a new salt, so hashing the same password twice gives different strings; compare
// through verify_opening_password, not by equality. The result has the form
// $argon2id$v=19$m=19456,t=2,p=1$salt$hash.
std::expected<std::string, OpeningPasswordError> hash_opening_password(std::string_view password) {
    const auto salt = domain::random_bytes<salt_bytes>();
    std::string encoded(argon2_encodedlen(passes, memory_kib, lanes, salt_bytes, hash_bytes, Argon2_id), '\0');
    // Argon2 takes passes before memory, and both are plain integers, so swapping them would still
    // compile. The null pointer declines the raw hash; only the encoded text is wanted.
    const int status =
        argon2_hash(passes, memory_kib, lanes, password.data(), password.size(), salt.data(), salt.size(), nullptr,
                    hash_bytes, encoded.data(), encoded.size(), Argon2_id, ARGON2_VERSION_13);
    if (status != ARGON2_OK) return std::unexpected(OpeningPasswordError::HashingFailed);
    // The buffer is sized for the longest form; the string ends at its terminator.
    encoded.resize(encoded.find('\0'));
    return encoded;
}

namespace {

// An unsigned decimal number of at most 32 bits; advances `text` past it.
std::optional<std::uint32_t> take_number(std::string_view& text) {
    std::size_t digits = 0;
    std::uint64_t value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + static_cast<std::uint64_t>(text[digits] - '0');
        // Checked after every digit, so the 64-bit value cannot wrap: it is at most 4294967295
        // before the next multiplication. 4294967296 is refused at its tenth digit, and `text` is
        // then left unmoved.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    return static_cast<std::uint32_t>(value);
}

// Removes `expected` from the front of `text`, or leaves `text` untouched when it does not match,
// which is what lets a caller probe for an optional field.
bool take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

}  // namespace

// Walks the string from left to right and accepts the fields only in the order m, t, p. For
// $argon2id$v=19$m=19456,t=2,p=1$ followed by salt and hash it returns 19456, 2 and 1; what
// follows the last of these dollar signs is not examined.
std::optional<HashCost> stored_hash_cost(std::string_view stored_hash) {
    std::string_view rest = stored_hash;
    if (!take(rest, "$argon2id$")) return std::nullopt;
    // The version field is optional in the library's form.
    if (take(rest, "v=")) {
        if (!take_number(rest) || !take(rest, "$")) return std::nullopt;
    }
    HashCost cost;
    std::optional<std::uint32_t> value;
    if (!take(rest, "m=") || !(value = take_number(rest))) return std::nullopt;
    cost.memory_kib = *value;
    if (!take(rest, ",t=") || !(value = take_number(rest))) return std::nullopt;
    cost.passes = *value;
    if (!take(rest, ",p=") || !(value = take_number(rest))) return std::nullopt;
    cost.lanes = *value;
    if (!take(rest, "$")) return std::nullopt;
    return cost;
}

bool verify_opening_password(std::string_view password, std::string_view stored_hash) {
    // argon2 reads a terminated string; an embedded terminator would cut the
    // stored text short, so such a text cannot be a PHC string.
    if (stored_hash.find('\0') != std::string_view::npos) return false;
    // The cost is bounded before argon2 runs, since argon2 allocates and computes whatever the
    // string asks for. The constants for new hashes must stay within these same limits, or freshly
    // stored passwords would never verify.
    const auto cost = stored_hash_cost(stored_hash);
    if (!cost || cost->memory_kib > max_memory_kib || cost->passes > max_passes || cost->lanes > max_lanes) {
        return false;
    }
    const std::string encoded{stored_hash};
    // Any other status counts as a mismatch, including a failure to allocate memory.
    return argon2id_verify(encoded.c_str(), password.data(), password.size()) == ARGON2_OK;
}

// The checks run in a fixed order and the first failure is the one reported: current password,
// length, confirmation, then the costly hashing. Without a stored hash `current_password` is
// ignored.
std::expected<std::optional<std::string>, OpeningPasswordError> prepare_opening_password_change(
    const std::optional<std::string>& stored_hash, std::string_view current_password,
    std::optional<std::string_view> new_password, std::string_view confirmation) {
    if (stored_hash && !verify_opening_password(current_password, *stored_hash)) {
        return std::unexpected(OpeningPasswordError::CurrentPasswordIncorrect);
    }
    // No new password asks for removal. This comes after the current password has been verified,
    // and `confirmation` is not looked at.
    if (!new_password) return std::optional<std::string>{};
    // The limits apply to code points, not bytes, and both ends are inclusive.
    const std::size_t chars = domain::count_code_points(*new_password);
    if (chars < min_password_chars) return std::unexpected(OpeningPasswordError::TooShort);
    if (chars > max_password_chars) return std::unexpected(OpeningPasswordError::TooLong);
    if (confirmation != *new_password) return std::unexpected(OpeningPasswordError::ConfirmationMismatch);
    auto hash = hash_opening_password(*new_password);
    if (!hash) return std::unexpected(hash.error());
    return std::optional<std::string>{std::move(*hash)};
}

// The fixed id makes a second call replace the hash instead of adding a row. The text is stored as
// given, without checking its form.
Result<void> store_password_hash(Executor executor, std::string_view phc_hash) {
    return executor.run([&](Connection& connection) -> Result<void> {
        auto stored = execute(connection,
                              "INSERT INTO open_password (id, password_hash) VALUES (1, ?1) "
                              "ON CONFLICT(id) DO UPDATE SET password_hash = excluded.password_hash, "
                              "updated_at = CURRENT_TIMESTAMP",
                              phc_hash);
        if (!stored) return fail(std::move(stored.error()));
        return {};
    });
}

// The number of deleted rows is dropped, so removing a password that was not set succeeds.
Result<void> remove_password_hash(Executor executor) {
    return executor.run([](Connection& connection) -> Result<void> {
        auto removed = execute(connection, "DELETE FROM open_password WHERE id = 1");
        if (!removed) return fail(std::move(removed.error()));
        return {};
    });
}

}  // namespace open_password

}  // namespace quillmoor::storage
