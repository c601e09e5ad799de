#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "quillmoor/application/error.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/open_password.hpp"

// The data file's opening password, as the general settings set, change and remove it.
// Only its Argon2id hash is stored. A change is decided, then stored, in two calls, so
// that the caller can wipe the typed passwords as soon as the decision has read them,
// before the write.
namespace quillmoor::application::open_password_service {

// Whether the data file asks for a password when it opens. A failed read is a failure,
// never "no password".
[[nodiscard]] Result<bool> password_is_set(const storage::Database& database);

// What a stored change did.
enum class PasswordChange : std::uint8_t { Set, Changed, Removed };

// A change decided from what the user typed, not yet stored.
struct PreparedChange {
    PasswordChange change = PasswordChange::Set;
    // The hash to store; none when the password is removed.
    std::optional<std::string> new_hash;
};

// Why a change is not made: a refusal of what was typed, or the file's failure.
using ChangeFailure = std::variant<storage::OpeningPasswordError, ApplicationError>;

// Decides a change against the stored hash: with one set, the current password must
// match it first; the new password (none removes it) is then checked and hashed.
[[nodiscard]] std::expected<PreparedChange, ChangeFailure> prepare_change(const storage::Database& database,
                                                                          std::string_view current_password,
                                                                          std::optional<std::string_view> new_password,
                                                                          std::string_view confirmation);

// Stores a decided change: the new hash, or no password.
[[nodiscard]] Result<void> store_change(const storage::Database& database, const PreparedChange& change);

}  // namespace quillmoor::application::open_password_service
