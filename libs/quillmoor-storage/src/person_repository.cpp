/*
 * Reads and writes the persons table, turning ids into text for the SQL parameters and rows back
 * into domain::Person values. Deletion is guarded inside its own SQL statement, and the two query
 * functions, person_owns_anything and person_presence, supply facts that its row count alone
 * cannot give.
 */
#include "quillmoor/storage/person_repository.hpp"

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::person_repository {

using application::ApplicationError;

// The id breaks ties between equal display names, so the order is the same on every call.
Result<std::vector<domain::Person>> list_persons(Executor executor, const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT id, household_id, display_name FROM persons WHERE household_id = ?1 "
                         "ORDER BY display_name, id",
                         person_from_row, household);
    });
}

// Stored text is parsed and passed through domain::Person::create again, so a row that breaks the
// domain's rules becomes an error instead of a Person.
Result<domain::Person> person_from_row(const Row& row) {
    auto id_text = row.text("id");
    if (!id_text) return fail(repository_error(id_text.error()));
    auto household_text = row.text("household_id");
    if (!household_text) return fail(repository_error(household_text.error()));
    auto display_name = row.text("display_name");
    if (!display_name) return fail(repository_error(display_name.error()));
    auto id = parse_entity_id(std::move(*id_text));
    if (!id) return fail(std::move(id.error()));
    auto household_id = parse_entity_id(std::move(*household_text));
    if (!household_id) return fail(std::move(household_id.error()));
    auto person = domain::Person::create(*id, *household_id, *display_name);
    if (!person) return fail(person.error());
    return std::move(*person);
}

Result<void> insert_person(Executor executor, const domain::Person& person) {
    const std::string id = person.id().to_string();
    const std::string household = person.household_id().to_string();
    return executor.run([&](Connection& connection) -> Result<void> {
        auto inserted = execute(connection, "INSERT INTO persons (id, household_id, display_name) VALUES (?1, ?2, ?3)",
                                id, household, person.display_name());
        if (!inserted) return fail(std::move(inserted.error()));
        return {};
    });
}

// Returns the number of rows deleted, and the subquery keeps the last person of a household: with
// two persons the result is 1, with one it is 0. Zero also covers an unknown id or one from
// another household; person_presence can tell these apart. Test and deletion share one statement,
// so no other write can come between them.
Result<std::int64_t> delete_person(Executor executor, const domain::EntityId& person_id,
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

// Looks for the person in the three owner tables and is not limited to a household. EXISTS needs
// only one row, so UNION ALL avoids the pointless work of removing duplicates.
Result<bool> person_owns_anything(Executor executor, const domain::EntityId& person_id) {
    const std::string id = person_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_exists(connection,
                            "SELECT EXISTS(SELECT 1 FROM account_owners WHERE person_id = ?1 "
                            "UNION ALL SELECT 1 FROM asset_owners WHERE person_id = ?1 "
                            "UNION ALL SELECT 1 FROM liability_owners WHERE person_id = ?1)",
                            id);
    });
}

// Both facts come from one statement and so describe the same moment. For a household of three and
// an id that is not in it, the result is a count of 3 and false.
Result<PersonPresence> person_presence(Executor executor, const domain::EntityId& person_id,
                                       const domain::EntityId& household_id) {
    const std::string id = person_id.to_string();
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) -> Result<PersonPresence> {
        auto presence = query_optional(
            connection,
            "SELECT COUNT(*) AS persons, EXISTS(SELECT 1 FROM persons WHERE id = ?1 AND household_id = ?2) AS present "
            "FROM persons WHERE household_id = ?2",
            [](const Row& row) -> Result<PersonPresence> {
                auto persons = row.int64("persons");
                auto present = row.int64("present");
                if (!persons) return fail(repository_error(persons.error()));
                if (!present) return fail(repository_error(present.error()));
                return PersonPresence{*persons, *present != 0};
            },
            id, household);
        if (!presence) return fail(std::move(presence.error()));
        // COUNT without GROUP BY yields a row even for an empty household, so a missing row is a
        // failure and not a count of zero.
        if (!*presence) return fail(ApplicationError::Kind::Repository);
        return **presence;
    });
}

}  // namespace quillmoor::storage::person_repository
