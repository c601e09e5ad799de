#pragma once

#include "quillmoor/application/error.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/international_preferences.hpp"

// The data file's language, regional format and main currency, as the general settings
// change them. The program's own state file, which also keeps the language, is the
// caller's: one save of both is the caller's to order against the next.
namespace quillmoor::application::international_preferences_service {

// Stores the three values, replacing the file's.
[[nodiscard]] Result<void> save(const storage::Database& database,
                                const storage::InternationalPreferences& preferences);

// The values the file holds; Repository when they cannot be read or one is not allowed.
[[nodiscard]] Result<storage::InternationalPreferences> load(const storage::Database& database);

}  // namespace quillmoor::application::international_preferences_service
