#pragma once

#include <string_view>

#include "quillmoor/storage/executor.hpp"

// Writing the opening password's row: a new PHC hash in row 1, or no row at all.
// The hash is bound, never logged; a failure carries no SQL text or value.
namespace quillmoor::storage::open_password {

// Stores the hash in row 1, replacing one already there and stamping `updated_at`.
[[nodiscard]] RepositoryResult<void> store_password_hash(Executor executor, std::string_view phc_hash);

// Removes the row; the data file then opens without a password. No row is not a failure.
[[nodiscard]] RepositoryResult<void> remove_password_hash(Executor executor);

}  // namespace quillmoor::storage::open_password
