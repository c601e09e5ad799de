#include "quillmoor/storage/financial_asset_movement_repository.hpp"

#include <string>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage::financial_asset_movement_repository {

using application::ApplicationError;
using domain::Asset;
using domain::EntityId;
using domain::FinancialAssetMovement;
using domain::Money;

namespace {

// The look-up column is never written into SQL: it only chooses between these.
constexpr std::string_view kByIdSql =
    "SELECT id, asset_id, transaction_id, entry_id, account_id, effective_date, amount_minor, currency, "
    "correction_of, operation_key FROM financial_asset_movements WHERE asset_id = ?1 AND id = ?2";
constexpr std::string_view kByOperationKeySql =
    "SELECT id, asset_id, transaction_id, entry_id, account_id, effective_date, amount_minor, currency, "
    "correction_of, operation_key FROM financial_asset_movements WHERE asset_id = ?1 AND operation_key = ?2";

}  // namespace

Result<FinancialAssetMovement> financial_asset_movement_from_row(const Row& row, const Asset& asset) {
    auto date_text = row.text("effective_date");
    if (!date_text) return fail(ApplicationError::Kind::Repository);
    auto currency_text = row.text("currency");
    if (!currency_text) return fail(ApplicationError::Kind::Repository);
    auto correction_text = row.optional_text("correction_of");
    if (!correction_text) return fail(ApplicationError::Kind::Repository);
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto transaction = decode_id_column(row, "transaction_id");
    if (!transaction) return fail(std::move(transaction.error()));
    auto entry = decode_id_column(row, "entry_id");
    if (!entry) return fail(std::move(entry.error()));
    auto account = decode_id_column(row, "account_id");
    if (!account) return fail(std::move(account.error()));
    auto date = parse_stored_date(std::move(*date_text));
    if (!date) return fail(std::move(date.error()));
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(ApplicationError::Kind::Repository);
    auto currency = domain::Currency::parse(*currency_text);
    if (!currency) return fail(std::move(currency.error()));
    std::optional<EntityId> correction_of;
    if (*correction_text) {
        auto parsed = parse_entity_id(std::move(**correction_text));
        if (!parsed) return fail(std::move(parsed.error()));
        correction_of = *parsed;
    }
    auto operation_key = decode_id_column(row, "operation_key");
    if (!operation_key) return fail(std::move(operation_key.error()));

    auto movement = FinancialAssetMovement::create(*id, asset, *transaction, *entry, *account, *date,
                                                   Money{std::move(*currency), *amount}, correction_of,
                                                   *operation_key);
    if (!movement) return fail(std::move(movement.error()));
    return std::move(*movement);
}

Result<std::optional<FinancialAssetMovement>> fetch_movement(Executor executor, const Asset& asset,
                                                             std::string_view column, std::string_view value) {
    std::string_view sql;
    if (column == "id") {
        sql = kByIdSql;
    } else if (column == "operation_key") {
        sql = kByOperationKeySql;
    } else {
        return fail(ApplicationError::Kind::Repository);
    }
    const std::string asset_id = asset.id().to_string();
    return executor.run([&](Connection& connection) {
        return query_optional(
            connection, sql, [&](const Row& row) { return financial_asset_movement_from_row(row, asset); }, asset_id,
            value);
    });
}

Result<std::optional<FinancialAssetMovement>> find_movement(const Database& database, const Asset& asset,
                                                            const EntityId& movement) {
    return fetch_movement(database, asset, "id", movement.to_string());
}

}  // namespace quillmoor::storage::financial_asset_movement_repository
