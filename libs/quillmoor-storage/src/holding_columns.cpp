/*
 * Decodes a result row into a holding's common columns or into an owner link, stopping at the
 * first column that fails, so a caller gets a complete record or an error.
 */
#include "quillmoor/storage/holding_columns.hpp"

#include <utility>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::holding_columns {

using application::ApplicationError;

// The query must expose its columns under exactly these names, aliased if need be. The kind comes
// back as the stored text, with no check here that it is a known one; a failed text read becomes a
// plain Repository error, while the decoders' own errors pass through.
Result<HoldingColumns> read(const Row& row) {
    auto kind = row.text("kind");
    if (!kind) return fail(ApplicationError::Kind::Repository);
    auto currency = decode_currency_column(row, "currency");
    if (!currency) return fail(std::move(currency.error()));
    auto archived = decode_flag_column(row, "archived");
    if (!archived) return fail(std::move(archived.error()));
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto household = decode_id_column(row, "household_id");
    if (!household) return fail(std::move(household.error()));
    auto name = row.text("name");
    if (!name) return fail(ApplicationError::Kind::Repository);
    return HoldingColumns{*id, *household, std::move(*name), std::move(*kind), std::move(*currency), *archived};
}

// The caller names the column holding the holding's id; the person always comes from person_id.
Result<OwnerRow> read_owner(const Row& row, std::string_view holding_column) {
    auto holding = decode_id_column(row, holding_column);
    if (!holding) return fail(std::move(holding.error()));
    auto person = read_owner_person(row);
    if (!person) return fail(std::move(person.error()));
    return OwnerRow{*holding, *person};
}

Result<domain::EntityId> read_owner_person(const Row& row) { return decode_id_column(row, "person_id"); }

}  // namespace quillmoor::storage::holding_columns
