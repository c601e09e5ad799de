#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

inline constexpr std::size_t max_name_chars = 100;

// The rule every name and label follows: Unicode white space trimmed at both
// ends, then 1 to `max` code points. Failure is the "between 1 and {max}
// characters" variant `kind`. Returns the trimmed text.
[[nodiscard]] std::expected<std::string, DomainError> checked_name(std::string_view text, DomainError::Kind kind,
                                                                   std::size_t max);

// Whether two names read the same to the user: compared with case, the accents of the
// Latin letters and every white space set aside ("Anne Marie", " anne marie ",
// "AnneMarie" and "Anne Marié" read alike); every other character counts as it is, so
// names in other scripts stay apart.
[[nodiscard]] bool names_read_alike(std::string_view a, std::string_view b);

// The rule every owner list follows (accounts, assets, liabilities): at least one
// owner, no owner twice. Fails with `empty` or `duplicated`.
[[nodiscard]] std::expected<void, DomainError> checked_owners(const std::vector<EntityId>& owners,
                                                              DomainError::Kind empty, DomainError::Kind duplicated);

// The one household of a data file.
class Household {
public:
    [[nodiscard]] static std::expected<Household, DomainError> create(EntityId id, std::string_view name);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }

    friend bool operator==(const Household&, const Household&) = default;

private:
    Household(EntityId id, std::string name) : id_(id), name_(std::move(name)) {}

    EntityId id_;
    std::string name_;
};

// A member of the household; persons own accounts.
class Person {
public:
    [[nodiscard]] static std::expected<Person, DomainError> create(EntityId id, EntityId household_id,
                                                                   std::string_view display_name);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] const std::string& display_name() const noexcept { return display_name_; }

    friend bool operator==(const Person&, const Person&) = default;

private:
    Person(EntityId id, EntityId household_id, std::string display_name)
        : id_(id), household_id_(household_id), display_name_(std::move(display_name)) {}

    EntityId id_;
    EntityId household_id_;
    std::string display_name_;
};

}  // namespace quillmoor::domain
