/*
 * Handles a change of the opening password in two steps: prepare_change reads the stored hash and
 * decides the new one, and store_change writes that decision. The prepared change is all that
 * passes between them, so no store or remove call is made until the second step.
 */
#include "quillmoor/application/open_password_service.hpp"

#include "storage_failure.hpp"

namespace quillmoor::application::open_password_service {

Result<bool> password_is_set(const storage::Database& database) {
    auto stored = storage::open_password::load_password_hash(database);
    if (!stored) return fail(storage_failure(stored.error()));
    return stored->has_value();
}

std::expected<PreparedChange, ChangeFailure> prepare_change(const storage::Database& database,
                                                            std::string_view current_password,
                                                            std::optional<std::string_view> new_password,
                                                            std::string_view confirmation) {
    auto stored = storage::open_password::load_password_hash(database);
    if (!stored) return std::unexpected(ChangeFailure{storage_failure(stored.error())});
    auto decided =
        storage::open_password::prepare_opening_password_change(*stored, current_password, new_password, confirmation);
    if (!decided) return std::unexpected(ChangeFailure{decided.error()});
    // A missing new password means Removed, whether or not a hash was stored. Otherwise the
    // earlier hash decides: Changed when there was one, Set when there was none.
    const PasswordChange change = !new_password         ? PasswordChange::Removed
                                  : stored->has_value() ? PasswordChange::Changed
                                                        : PasswordChange::Set;
    return PreparedChange{change, std::move(*decided)};
}

Result<void> store_change(const storage::Database& database, const PreparedChange& change) {
    // An empty new_hash stands for removal; the kind of change is not consulted here.
    return change.new_hash ? storage::open_password::store_password_hash(database, *change.new_hash)
                           : storage::open_password::remove_password_hash(database);
}

}  // namespace quillmoor::application::open_password_service
