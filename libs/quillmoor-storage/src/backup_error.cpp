/*
 * Lets only one piece of backup work run at a time on an open database, and resolves and compares
 * the paths that work is given. Databases that share a pool share one permit: try_enter takes it
 * or refuses at once, while close_database waits for it, closes the database and gives it back.
 * enter_manual puts the service's own running flag in front of that permit, and ManualOperation
 * holds both until it is destroyed. The path helpers call backup_file_system and turn its empty
 * answers into error kinds.
 */
#include "quillmoor/storage/backup_error.hpp"

#include <condition_variable>
#include <map>
#include <mutex>

#include "quillmoor/storage/backup_file_system.hpp"

namespace quillmoor::storage {

namespace fs = std::filesystem;

std::string_view debug_name(BackupErrorKind kind) noexcept {
    // The cases are generated from the error list, so a kind added there gets its name here
    // without an edit.
    switch (kind) {
#define QUILLMOOR_X(name) \
    case BackupErrorKind::name: return #name;
        QUILLMOOR_BACKUP_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
    }
    return "Unknown";
}

// ---- the gate

namespace backup_gate {

// One per open database, found through the address of its pool (stable for the
// handle's life). A binary permit rather than a mutex: the permit may be given
// back on another thread than the one that took it.
struct Permit::State {
    std::mutex mutex;
    std::condition_variable released;
    // Read and written only with the mutex held.
    bool held = false;
};

namespace {

std::shared_ptr<Permit::State> gate_of(const Database& database) {
    static std::mutex registry_mutex;
    // Weak entries keep no gate alive; once the last permit or caller lets go, the entry expires,
    // and a pool later placed at the same address gets a fresh gate.
    static std::map<const void*, std::weak_ptr<Permit::State>> registry;
    std::lock_guard lock{registry_mutex};
    for (auto it = registry.begin(); it != registry.end();) {
        it = it->second.expired() ? registry.erase(it) : std::next(it);
    }
    auto& slot = registry[&database.pool()];
    auto state = slot.lock();
    if (!state) {
        state = std::make_shared<Permit::State>();
        slot = state;
    }
    return state;
}

}  // namespace

Permit::~Permit() {
    if (!state_) return;
    {
        std::lock_guard lock{state_->mutex};
        state_->held = false;
    }
    state_->released.notify_all();
}

BackupResult<Permit> try_enter(const Database& database) {
    auto state = gate_of(database);
    {
        std::lock_guard lock{state->mutex};
        if (state->held) return backup_fail(BackupErrorKind::OperationInProgress);
        state->held = true;
    }
    Permit permit{std::move(state)};
    // Asked only after the permit is taken, so a close that went first is noticed. The early
    // return destroys the permit, which frees the gate again.
    if (database.pool().is_closed()) return backup_fail(BackupErrorKind::FileInaccessible);
    return permit;
}

void close_database(Database database) {
    auto state = gate_of(database);
    {
        std::unique_lock lock{state->mutex};
        state->released.wait(lock, [&] { return !state->held; });
        // Taking the permit makes try_enter refuse during the close, without blocking on the
        // mutex.
        state->held = true;
    }
    std::move(database).close();
    {
        std::lock_guard lock{state->mutex};
        state->held = false;
    }
    state->released.notify_all();
}

ManualOperation::ManualOperation(ManualOperation&& other) noexcept
    : service_(std::exchange(other.service_, nullptr)), permit_(std::move(other.permit_)) {
    // Moving from an optional leaves it engaged, so it is emptied here by hand.
    other.permit_.reset();
}

ManualOperation::~ManualOperation() {
    // The permit goes back before the flag is cleared; otherwise the next manual operation could
    // pass the flag and still find this permit held.
    permit_.reset();
    if (service_ != nullptr) leave(*service_);
}

BackupResult<ManualOperation> enter_manual(BackupService& service) {
    bool expected = false;
    if (!service.operation_running.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
        return backup_fail(BackupErrorKind::OperationInProgress);
    }
    auto permit = try_enter(service.database);
    if (!permit) {
        // No ManualOperation exists yet to clear the flag set above.
        leave(service);
        return std::unexpected(permit.error());
    }
    return ManualOperation{&service, std::move(*permit)};
}

void leave(BackupService& service) noexcept { service.operation_running.store(false, std::memory_order_release); }

}  // namespace backup_gate

// ---- paths

namespace backup_paths {

BackupResult<fs::path> canonical_target(const fs::path& path) {
    auto canonical = backup_file_system::canonical_target(path);
    if (!canonical) return backup_fail(BackupErrorKind::FileInaccessible);
    return std::move(*canonical);
}

BackupResult<fs::path> distinct_from_open_database(const Database& database, const fs::path& path) {
    // Links are resolved before the comparison, so a link to the open database is recognised too.
    auto candidate = canonical_target(path);
    if (!candidate) return candidate;
    if (same_path(*candidate, database.path())) return backup_fail(BackupErrorKind::SameAsOpenDatabase);
    return candidate;
}

bool same_path(const fs::path& left, const fs::path& right) { return backup_file_system::same_path(left, right); }

}  // namespace backup_paths

namespace backup_fault {

std::atomic<Hook> installed_hook{nullptr};

void set_hook(Hook hook) noexcept { installed_hook.store(hook, std::memory_order_relaxed); }

}  // namespace backup_fault

}  // namespace quillmoor::storage
