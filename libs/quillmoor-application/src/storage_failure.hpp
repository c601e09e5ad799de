#pragma once

#include "quillmoor/application/error.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::application {

// A failure of the reads that report a StorageError, as every other storage failure
// leaves a service: an SQL failure keeps its disk kinds (a full disk, an I/O error),
// anything else is Repository.
[[nodiscard]] inline ApplicationError storage_failure(const storage::StorageError& error) noexcept {
    if (const storage::SqlError* sql = error.database_error()) return storage::repository_error(*sql);
    return ApplicationError::Kind::Repository;
}

}  // namespace quillmoor::application
