/*
 * Reads and writes the household row, rebuilding the domain object through its own factory, so a
 * stored row that the factory refuses surfaces as an error instead of a household.
 */
#include "quillmoor/storage/household_repository.hpp"

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::household_repository {

using application::ApplicationError;

// An empty table is a normal result, an empty optional, and is distinct from a failed read.
Result<std::optional<domain::Household>> current_household(Executor executor) {
    // No ORDER BY: the singleton key keeps the table to one row.
    return executor.run([](Connection& connection) {
        return query_optional(connection, "SELECT id, name FROM households LIMIT 1", household_from_row);
    });
}

// Needs both id and name in the row, whatever query produced it.
Result<domain::Household> household_from_row(const Row& row) {
    auto id_text = row.text("id");
    if (!id_text) return fail(repository_error(id_text.error()));
    auto name = row.text("name");
    if (!name) return fail(repository_error(name.error()));
    auto id = parse_entity_id(std::move(*id_text));
    if (!id) return fail(std::move(id.error()));
    auto household = domain::Household::create(*id, *name);
    if (!household) return fail(household.error());
    return std::move(*household);
}

// A plain INSERT with no conflict clause: since the table holds one row at most, a second
// household is refused with an error and the existing one is not replaced.
Result<void> insert_household(Executor executor, const domain::Household& household) {
    return executor.run([&](Connection& connection) -> Result<void> {
        auto inserted = execute(connection, "INSERT INTO households (id, name) VALUES (?1, ?2)",
                                household.id().to_string(), household.name());
        if (!inserted) return fail(std::move(inserted.error()));
        return {};
    });
}

}  // namespace quillmoor::storage::household_repository
