/*
 * Upserts or deletes the one password row, id 1, and reports the outcome as a RepositoryResult.
 */
#include "quillmoor/storage/open_password_store.hpp"

namespace quillmoor::storage::open_password {

namespace {

// Drops the row count, so deleting an absent row is a success, and replaces the SQL error with
// repository(), so its details do not reach the caller.
RepositoryResult<void> changed(const RepositoryResult<std::int64_t>& rows) {
    if (!rows) return repository();
    return {};
}

}  // namespace

RepositoryResult<void> store_password_hash(Executor executor, std::string_view phc_hash) {
    return executor.run([&](Connection& connection) {
        return changed(execute(connection,
                               "INSERT INTO open_password (id, password_hash) VALUES (1, ?1) "
                               "ON CONFLICT(id) DO UPDATE SET password_hash = excluded.password_hash, "
                               "updated_at = CURRENT_TIMESTAMP",
                               phc_hash));
    });
}

RepositoryResult<void> remove_password_hash(Executor executor) {
    return executor.run(
        [](Connection& connection) { return changed(execute(connection, "DELETE FROM open_password WHERE id = 1")); });
}

}  // namespace quillmoor::storage::open_password
