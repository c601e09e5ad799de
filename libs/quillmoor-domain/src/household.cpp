#include "quillmoor/domain/household.hpp"

#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

std::expected<std::string, DomainError> checked_name(std::string_view text, DomainError::Kind kind,
                                                     std::size_t max) {
    const auto trimmed = trim_whitespace(text);
    const auto chars = count_code_points(trimmed);
    if (chars < 1 || chars > max) return std::unexpected(DomainError::too_long(kind, max));
    return std::string{trimmed};
}

std::expected<Household, DomainError> Household::create(EntityId id, std::string_view name) {
    auto checked = checked_name(name, DomainError::Kind::InvalidHouseholdName, max_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    return Household{id, std::move(*checked)};
}

std::expected<Person, DomainError> Person::create(EntityId id, EntityId household_id,
                                                  std::string_view display_name) {
    auto checked = checked_name(display_name, DomainError::Kind::InvalidPersonName, max_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    return Person{id, household_id, std::move(*checked)};
}

}  // namespace quillmoor::domain
