#include "quillmoor/storage/forecast_repository.hpp"

#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::storage::forecast_repository {

namespace {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
namespace tx = transaction_repository;

// Planned transactions of any date count, and no index leads to them: one
// pass over the narrow transaction rows, keeping the planned ones, then a
// look-up of each in the account's entries, is far cheaper than visiting every
// entry of the account (about 15 against 80 ms on 100,000 transactions).
constexpr const char* kPlannedWithoutProvenance =
    "SELECT t.id,t.transaction_date,t.label FROM effective_transactions t "
    "WHERE t.status='planned' "
    "AND EXISTS (SELECT 1 FROM transaction_entries e WHERE e.transaction_id=t.id AND e.account_id=?) "
    "AND NOT EXISTS (SELECT 1 FROM planned_provenance p WHERE p.transaction_id=t.id) "
    "ORDER BY t.transaction_date,t.id";

// The window's transactions of the account's household by date, each looked up
// in the account's entries: read the other way round, every entry of the
// account is visited whatever the window. An entry's account belongs to its
// transaction's household (the schema's entry guard), so the household
// condition drops nothing; the order of the join and the "+" (no index on the
// status) keep SQLite on the date index even in a file it has no statistics of.
constexpr const char* kPostedBetween =
    "SELECT DISTINCT t.id,t.household_id,t.transaction_date,t.status,t.label,t.transaction_kind "
    "FROM effective_transactions t CROSS JOIN transaction_entries e ON e.transaction_id=t.id "
    "WHERE e.account_id=?1 AND t.household_id=(SELECT a.household_id FROM accounts a WHERE a.id=?1) "
    "AND +t.status='posted' AND t.transaction_date BETWEEN ?2 AND ?3 "
    "AND t.transaction_kind IN ('standard','transfer','asset_transfer') "
    "ORDER BY t.transaction_date,t.id";

constexpr const char* kAssetMovement =
    "SELECT m.id AS movement_id,m.asset_id,e.id AS entry_id,e.amount_minor,e.currency_code "
    "FROM financial_asset_movements m JOIN transaction_entries e ON e.id=m.entry_id "
    "WHERE m.transaction_id=? AND e.account_id=?";

struct AssetMovementRow {
    EntityId movement_id;
    EntityId asset_id;
    EntityId entry_id;
    domain::Money amount;
};

Result<AssetMovementRow> asset_movement_from_row(const Row& row) {
    auto movement = decode_id_column(row, "movement_id");
    if (!movement) return fail(movement.error());
    auto asset = decode_id_column(row, "asset_id");
    if (!asset) return fail(asset.error());
    auto entry = decode_id_column(row, "entry_id");
    if (!entry) return fail(entry.error());
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto currency = decode_currency_column(row, "currency_code");
    if (!currency) return fail(currency.error());
    return AssetMovementRow{*movement, *asset, *entry, domain::Money{std::move(*currency), *amount}};
}

Result<transaction_page::PagedTransaction> asset_transfer(Connection& connection, const tx::TransactionHeaderRow& row,
                                                          const EntityId& account_id) {
    auto fields = tx::decode_transaction_header(row);
    if (!fields) return fail(fields.error());
    auto movements = query_all(connection, kAssetMovement, asset_movement_from_row, row.id, account_id.to_string());
    if (!movements) return fail(movements.error());
    if (movements->size() != 1) return fail(ApplicationError::Kind::Repository);
    auto header =
        domain::Transaction::new_asset_transfer(fields->id, fields->household_id, fields->transaction_date, row.label);
    if (!header) return fail(header.error());
    AssetMovementRow& movement = movements->front();
    domain::TransactionEntry entry{movement.entry_id, fields->id, account_id, std::move(movement.amount)};
    return transaction_page::PagedTransaction{transaction_page::PagedAssetTransfer{
        std::move(*header), std::move(entry), movement.asset_id, movement.movement_id}};
}

}  // namespace

Result<std::vector<UnresolvedPlanned>> planned_without_provenance(Executor executor, const EntityId& account_id) {
    return executor.run([&](Connection& connection) {
        return query_all(
            connection, kPlannedWithoutProvenance,
            [](const Row& row) -> Result<UnresolvedPlanned> {
                auto id = decode_id_column(row, "id");
                if (!id) return fail(id.error());
                auto date = decode_date_column(row, "transaction_date");
                if (!date) return fail(date.error());
                auto label = row.text("label");
                if (!label) return fail(repository_error(label.error()));
                return UnresolvedPlanned{*id, *date, std::move(*label)};
            },
            account_id.to_string());
    });
}

Result<std::vector<transaction_page::PagedTransaction>> posted_transactions_between(Executor executor,
                                                                                    const EntityId& account_id,
                                                                                    CalendarDate first,
                                                                                    CalendarDate last) {
    return executor.read_consistently(
        [&](Connection& connection) -> Result<std::vector<transaction_page::PagedTransaction>> {
            auto rows = query_all(
                connection, kPostedBetween, [](const Row& row) { return tx::read_transaction_header_row(row, true); },
                account_id.to_string(), stored_date_text(first), stored_date_text(last));
            if (!rows) return fail(rows.error());
            std::vector<transaction_page::PagedTransaction> items;
            items.reserve(rows->size());
            for (const tx::TransactionHeaderRow& row : *rows) {
                const std::string& kind = *row.transaction_kind;
                if (kind == "standard") {
                    auto standard = tx::load_standard_transaction(connection, row);
                    if (!standard) return fail(standard.error());
                    items.push_back({std::move(*standard)});
                } else if (kind == "transfer") {
                    auto transfer = tx::load_transfer(connection, row);
                    if (!transfer) return fail(transfer.error());
                    items.push_back({std::move(*transfer)});
                } else if (kind == "asset_transfer") {
                    auto item = asset_transfer(connection, row, account_id);
                    if (!item) return fail(item.error());
                    items.push_back(std::move(*item));
                } else {
                    return fail(ApplicationError::Kind::Repository);
                }
            }
            return items;
        });
}

}  // namespace quillmoor::storage::forecast_repository
