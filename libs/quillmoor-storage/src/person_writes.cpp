/*
 * Inserts and deletes persons and answers ownership and presence questions, with failures reported
 * through RepositoryResult. Errors from running a statement are passed on as they come, while a
 * missing row or an unreadable column becomes repository().
 */
#include "quillmoor/storage/person_writes.hpp"

#include <string>

namespace quillmoor::storage::person_repository {

// There is no conflict clause, so a row that violates a constraint comes back as an error and
// never overwrites an existing person.
RepositoryResult<void> insert_person(Executor executor, const domain::Person& person) {
    const std::string id = person.id().to_string();
    const std::string household = person.household_id().to_string();
    return executor.run([&](Connection& connection) -> RepositoryResult<void> {
        auto inserted = execute(connection, "INSERT INTO persons (id, household_id, display_name) VALUES (?1, ?2, ?3)",
                                id, household, person.display_name());
        if (!inserted) return std::unexpected(std::move(inserted.error()));
        return {};
    });
}

// Zero deleted rows is a normal result, not an error: the id is unknown, belongs to another
// household, or is the household's last person. The count is taken before the row goes, hence `>
// 1`.
RepositoryResult<std::int64_t> delete_person(Executor executor, const domain::EntityId& person_id,
                                            const domain::EntityId& household_id) {
    const std::string id = person_id.to_string();
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return execute(connection,
                       "DELETE FROM persons WHERE id = ?1 AND household_id = ?2 "
                       "AND (SELECT COUNT(*) FROM persons WHERE household_id = ?2) > 1",
                       id, household);
    });
}

RepositoryResult<bool> person_owns_anything(Executor executor, const domain::EntityId& person_id) {
    const std::string id = person_id.to_string();
    return executor.run([&](Connection& connection) -> RepositoryResult<bool> {
        auto owns = query_optional(
            connection,
            "SELECT EXISTS(SELECT 1 FROM account_owners WHERE person_id = ?1 "
            "UNION ALL SELECT 1 FROM asset_owners WHERE person_id = ?1 "
            "UNION ALL SELECT 1 FROM liability_owners WHERE person_id = ?1) AS owns",
            [](const Row& row) -> RepositoryResult<bool> {
                auto value = row.int64("owns");
                if (!value) return repository();
                // SQLite has no boolean type; EXISTS gives the integer 0 or 1.
                return *value != 0;
            },
            id);
        if (!owns) return std::unexpected(std::move(owns.error()));
        // A bare SELECT EXISTS always produces one row. Its absence must not be read as "owns
        // nothing", which could let a caller delete an owner.
        if (!*owns) return repository();
        return **owns;
    });
}

// Counts the household's persons and tests the id's membership in a single statement, so the two
// values cannot disagree through a write in between.
RepositoryResult<PersonPresence> person_presence(Executor executor, const domain::EntityId& person_id,
                                                 const domain::EntityId& household_id) {
    const std::string id = person_id.to_string();
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) -> RepositoryResult<PersonPresence> {
        auto presence = query_optional(
            connection,
            "SELECT COUNT(*) AS persons, EXISTS(SELECT 1 FROM persons WHERE id = ?1 AND household_id = ?2) AS present "
            "FROM persons WHERE household_id = ?2",
            [](const Row& row) -> RepositoryResult<PersonPresence> {
                auto persons = row.int64("persons");
                auto present = row.int64("present");
                if (!persons || !present) return repository();
                return PersonPresence{*persons, *present != 0};
            },
            id, household);
        if (!presence) return std::unexpected(std::move(presence.error()));
        // The aggregate returns a row even when nobody matches, so this is reached only when
        // something went wrong.
        if (!*presence) return repository();
        return **presence;
    });
}

}  // namespace quillmoor::storage::person_repository
