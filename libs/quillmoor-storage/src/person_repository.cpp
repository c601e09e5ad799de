#include "quillmoor/storage/person_repository.hpp"

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::person_repository {

using application::ApplicationError;

Result<std::vector<domain::Person>> list_persons(Executor executor, const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT id, household_id, display_name FROM persons WHERE household_id = ?1 "
                         "ORDER BY display_name, id",
                         person_from_row, household);
    });
}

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

}  // namespace quillmoor::storage::person_repository
