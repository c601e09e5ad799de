/*
 * Passes international preferences to and from the database and turns a storage error into an
 * application error through storage_failure, so callers handle one error type; the values
 * themselves are neither checked nor filled in at this level.
 */
#include "quillmoor/application/international_preferences_service.hpp"

#include "storage_failure.hpp"

namespace quillmoor::application::international_preferences_service {

Result<void> save(const storage::Database& database, const storage::InternationalPreferences& preferences) {
    auto saved = storage::international_preferences::save(database, preferences);
    if (!saved) return fail(storage_failure(saved.error()));
    return {};
}

Result<storage::InternationalPreferences> load(const storage::Database& database) {
    auto loaded = storage::international_preferences::load(database);
    if (!loaded) return fail(storage_failure(loaded.error()));
    return std::move(*loaded);
}

}  // namespace quillmoor::application::international_preferences_service
