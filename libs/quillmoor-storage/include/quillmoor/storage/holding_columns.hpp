#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/sqlite.hpp"

// What an asset row and a liability row hold alike: who they are, whose, their name,
// kind word, currency and whether they are archived; and the owner rows of either.
// Each repository reads its own columns around these.
namespace quillmoor::storage::holding_columns {

struct HoldingColumns {
    domain::EntityId id;
    domain::EntityId household;
    std::string name;
    std::string kind;
    domain::Currency currency;
    bool archived = false;
};

// The columns "id", "household_id", "name", "kind", "currency" and "archived".
[[nodiscard]] application::Result<HoldingColumns> read(const Row& row);

// An owner row: the holding's id in `holding_column`, the person in "person_id".
struct OwnerRow {
    domain::EntityId holding;
    domain::EntityId person;
};
[[nodiscard]] application::Result<OwnerRow> read_owner(const Row& row, std::string_view holding_column);
[[nodiscard]] application::Result<domain::EntityId> read_owner_person(const Row& row);

}  // namespace quillmoor::storage::holding_columns
