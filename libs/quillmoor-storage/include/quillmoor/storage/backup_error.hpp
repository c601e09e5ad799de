#pragma once

// The failure of every backup, inspection, restore and automatic backup, the
// gate that keeps backup work from overlapping (and from the closing of the
// data file), and the canonical form of the paths the user chooses.

#include <atomic>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "quillmoor/storage/backup_error_kind.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::storage {

// The kind's name, for diagnostics and test output.
[[nodiscard]] std::string_view debug_name(BackupErrorKind kind) noexcept;

template <typename T>
using BackupResult = std::expected<T, BackupErrorKind>;

[[nodiscard]] inline std::unexpected<BackupErrorKind> backup_fail(BackupErrorKind kind) noexcept {
    return std::unexpected(kind);
}

namespace backup_gate {

// The permit of the open database's backup gate: while one exists, no other
// backup operation enters and close_database waits.
class Permit {
public:
    struct State;
    Permit(Permit&&) noexcept = default;
    Permit& operator=(Permit&&) noexcept = default;
    Permit(const Permit&) = delete;
    Permit& operator=(const Permit&) = delete;
    ~Permit();

private:
    friend BackupResult<Permit> try_enter(const Database& database);
    explicit Permit(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// Takes the permit without waiting: OperationInProgress when it is held (by a
// backup operation or a close in progress), FileInaccessible when the database
// has been closed.
[[nodiscard]] BackupResult<Permit> try_enter(const Database& database);

// Closes the database once no backup operation holds the permit, waiting for a
// run in progress to end. The program closes the data file through this.
void close_database(Database database);

}  // namespace backup_gate

// The state the manual backup operations share: one per open data file.
struct BackupService {
    explicit BackupService(Database db) : database(std::move(db)) {}
    Database database;
    std::atomic<bool> operation_running{false};
};

namespace backup_gate {

// A manual operation's hold on the service: the flag, then the permit. Released
// in the other order on every way out.
class ManualOperation {
public:
    ManualOperation(ManualOperation&& other) noexcept;
    ManualOperation& operator=(ManualOperation&&) = delete;
    ManualOperation(const ManualOperation&) = delete;
    ManualOperation& operator=(const ManualOperation&) = delete;
    ~ManualOperation();

private:
    friend BackupResult<ManualOperation> enter_manual(BackupService& service);
    ManualOperation(BackupService* service, Permit permit) noexcept : service_(service), permit_(std::move(permit)) {}
    BackupService* service_;
    std::optional<Permit> permit_;
};

// Takes the service's flag (OperationInProgress when another manual operation
// holds it, which is then left alone), then the permit.
[[nodiscard]] BackupResult<ManualOperation> enter_manual(BackupService& service);
// Clears the flag.
void leave(BackupService& service) noexcept;

}  // namespace backup_gate

namespace backup_paths {

// The canonical form of a path that may not exist yet (FileInaccessible when it
// cannot be made canonical).
[[nodiscard]] BackupResult<std::filesystem::path> canonical_target(const std::filesystem::path& path);
// The canonical form of a chosen file; SameAsOpenDatabase when it is the open
// data file, however it was written.
[[nodiscard]] BackupResult<std::filesystem::path> distinct_from_open_database(const Database& database,
                                                                              const std::filesystem::path& path);
// Component by component, each name byte for byte.
[[nodiscard]] bool same_path(const std::filesystem::path& left, const std::filesystem::path& right);

}  // namespace backup_paths

// Test-only hook: the crash tests name each step at which a process may die.
// Without a hook installed a step costs one relaxed atomic load.
namespace backup_fault {

using Hook = void (*)(std::string_view step);
void set_hook(Hook hook) noexcept;
extern std::atomic<Hook> installed_hook;

inline void step(std::string_view name) {
    if (const Hook hook = installed_hook.load(std::memory_order_relaxed)) hook(name);
}

}  // namespace backup_fault

}  // namespace quillmoor::storage
