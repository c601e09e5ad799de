/*
 * Exposes the backup and restore operations and adds the manual gate where it is wanted. Creating
 * a backup and inspecting one for restore run under that gate, and preparing a restore passes the
 * whole service on. The remaining operations work from file paths alone and need no running
 * service.
 */
#include "quillmoor/application/backup_service.hpp"

#include <utility>

#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"

namespace quillmoor::application::backup_service {

namespace repository = storage::backup_repository;

namespace {

// Runs `operation` while holding the gate of the manual operations.
template <typename Operation>
auto under_manual_hold(storage::BackupService& service, Operation operation) -> decltype(operation()) {
    // The hold is a local, so it lasts until the operation has returned its result. Discarding it
    // early would let the operation run outside the gate.
    auto hold = storage::backup_gate::enter_manual(service);
    // When the gate refuses, the operation is never called. Its result type must be able to carry
    // the gate's error.
    if (!hold) return std::unexpected(hold.error());
    return operation();
}

}  // namespace

storage::BackupResult<storage::BackupInspection> create_manual_backup(storage::BackupService& service,
                                                                      const std::filesystem::path& destination) {
    return under_manual_hold(service, [&] { return repository::create_backup(service.database, destination); });
}

storage::BackupResult<storage::BackupInspection> inspect_for_restore(storage::BackupService& service,
                                                                     const std::filesystem::path& chosen) {
    return under_manual_hold(service, [&] { return repository::inspect_backup(service.database, chosen); });
}

storage::BackupResult<std::filesystem::path> prepare_restore(storage::BackupService& service,
                                                             const std::filesystem::path& chosen,
                                                             const storage::BackupInspection& confirmed) {
    // Takes no manual hold here, and passes on the inspection the caller confirmed together with
    // the chosen path.
    return repository::prepare_restore(service, chosen, confirmed);
}

storage::BackupResult<storage::BackupInspection> restore_into_new_file(const std::filesystem::path& backup,
                                                                       const std::filesystem::path& destination) {
    return repository::restore_backup_to(backup, destination);
}

storage::BackupResult<storage::BackupInspection> check_backup_file(const std::filesystem::path& path) {
    return repository::inspect_backup_file(path);
}

storage::BackupResult<std::int64_t> check_data_file(const std::filesystem::path& path) {
    return repository::validate_backup_file(path);
}

}  // namespace quillmoor::application::backup_service
