/*
 * Stores and reads movements of money between an account and a financial asset. A write checks
 * that the given records agree, answers a repeated operation key from the stored row, tests a
 * reversal against its original, inserts the transaction, entry and movement, and then replays the
 * asset's history, all in one write_atomically callback. Reads rebuild movements through a shared
 * row decoder that takes the owning asset, so lookups are bound to that asset's id. The listing
 * also returns the facts that decide whether a movement can still be reversed.
 */
#include "quillmoor/storage/financial_asset_movement_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

#include <string>
#include <utility>

#include <algorithm>

#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/recurring_posting_repository.hpp"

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
// Bound to the asset as well as the key, so a key used on another asset finds nothing here;
// kKeyOwnerSql is the query that looks across assets.
constexpr std::string_view kByOperationKeySql =
    "SELECT id, asset_id, transaction_id, entry_id, account_id, effective_date, amount_minor, currency, "
    "correction_of, operation_key FROM financial_asset_movements WHERE asset_id = ?1 AND operation_key = ?2";

// Status and kind are fixed in the text. records_agree has already refused a transaction with
// other values, so the row matches the object passed in.
constexpr std::string_view kInsertTransactionSql =
    "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
    "VALUES (?, ?, ?, 'posted', ?, 'asset_transfer')";
constexpr std::string_view kKeyOwnerSql =
    "SELECT m.asset_id, t.label FROM financial_asset_movements m JOIN transactions t ON t.id = m.transaction_id "
    "WHERE m.operation_key = ?";
constexpr std::string_view kAlreadyReversedSql =
    "SELECT EXISTS(SELECT 1 FROM financial_asset_movements WHERE correction_of = ?)";
// Compares event_order within one day. With the movement at order 3, a valuation of the same date
// at order 5 matches, while one at order 2 or on another date does not.
constexpr std::string_view kLaterSameDayValuationSql =
    "SELECT EXISTS(SELECT 1 FROM asset_events valuation JOIN asset_events original ON original.movement_id = ? "
    "WHERE valuation.asset_id = original.asset_id AND valuation.event_kind = 'valuation' "
    "AND valuation.effective_date = original.effective_date AND valuation.event_order > original.event_order)";
constexpr std::string_view kInsertMovementSql =
    "INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, effective_date, "
    "amount_minor, currency, correction_of, operation_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

using Kind = ApplicationError::Kind;

// The facts a reversal depends on come with the rows, so that a long movement
// list costs one statement, not one per movement.
constexpr std::string_view kListMovementsSql = R"sql(
SELECT m.id, m.asset_id, m.transaction_id, m.entry_id, m.account_id, m.effective_date, m.amount_minor,
       m.currency, m.correction_of, m.operation_key, e.event_order,
       EXISTS(SELECT 1 FROM financial_asset_movements AS c WHERE c.correction_of = m.id) AS corrected,
       EXISTS(SELECT 1 FROM account_reconciliations AS r
              WHERE r.account_id = m.account_id AND r.statement_date >= m.effective_date) AS reconciled,
       EXISTS(SELECT 1 FROM asset_events AS v
              WHERE v.asset_id = e.asset_id AND v.event_kind = 'valuation'
                AND v.effective_date = e.effective_date AND v.event_order > e.event_order) AS later_valuation
FROM financial_asset_movements AS m
JOIN asset_events AS e ON e.movement_id = m.id
WHERE m.asset_id = ?1
ORDER BY e.effective_date DESC, e.event_order DESC
)sql";

// The records the service built must describe one movement before any row is written.
bool records_agree(const Asset& asset, const domain::Transaction& transaction, const domain::TransactionEntry& entry,
                   const FinancialAssetMovement& movement) {
    // The entry carries the opposite sign of the movement: a movement of 12000 needs an entry of
    // -12000. An amount that cannot be negated without overflow makes the records disagree.
    const auto negated = Money::checked_neg(movement.amount());
    return movement.asset_id() == asset.id() && transaction.status() == domain::TransactionStatus::Posted &&
           transaction.kind() == domain::TransactionKind::AssetTransfer &&
           transaction.household_id() == asset.household_id() && movement.transaction_id() == transaction.id() &&
           movement.entry_id() == entry.id && entry.transaction_id == transaction.id() &&
           movement.account_id() == entry.account_id && movement.effective_date() == transaction.transaction_date() &&
           negated && entry.amount == *negated;
}

// Compares what was asked for, not the ids of the movement, transaction and entry, so a retry
// built with new ids still counts as the same request. The label is stored on the transaction and
// is compared separately through KeyOwner.
bool same_request(const FinancialAssetMovement& stored, const FinancialAssetMovement& requested) {
    return stored.asset_id() == requested.asset_id() && stored.account_id() == requested.account_id() &&
           stored.effective_date() == requested.effective_date() && stored.amount() == requested.amount() &&
           stored.correction_of() == requested.correction_of();
}

// The asset and transaction label already stored under an operation key, whichever asset used it.
struct KeyOwner {
    std::string asset_id;
    std::string label;
};

Result<KeyOwner> key_owner_from_row(const Row& row) {
    auto asset = row.text("asset_id");
    if (!asset) return fail(repository_error(asset.error()));
    auto label = row.text("label");
    if (!label) return fail(repository_error(label.error()));
    return KeyOwner{std::move(*asset), std::move(*label)};
}

// The movement a reversal names must still be open to reversal.
Result<void> check_reversal(Connection& connection, const Asset& asset, const FinancialAssetMovement& movement) {
    // The search is limited to this asset, so a correction that names another asset's movement
    // ends as not found. The caller must have made sure that correction_of is set.
    auto reversed = fetch_movement(connection, asset, "id", movement.correction_of()->to_string());
    if (!reversed) return fail(std::move(reversed.error()));
    if (!*reversed) return fail(Kind::FinancialAssetMovementNotFound);
    const FinancialAssetMovement& original = **reversed;
    const auto mirrored = Money::checked_neg(movement.amount());
    // A reversal repeats the original's account and date with the amount negated: an original of
    // 3000 needs -3000. A movement that is itself a correction cannot be reversed.
    if (original.correction_of() || original.account_id() != movement.account_id() ||
        original.effective_date() != movement.effective_date() || !mirrored || original.amount() != *mirrored) {
        return fail(Kind::FinancialAssetMovementAlreadyCorrected);
    }
    const std::string original_id = original.id().to_string();
    // Has to run before the new row is inserted, because that row carries the same correction_of
    // and would be found as an earlier reversal.
    auto again = query_exists(connection, kAlreadyReversedSql, original_id);
    if (!again) return fail(std::move(again.error()));
    if (*again) return fail(Kind::FinancialAssetMovementAlreadyCorrected);
    auto reconciled = query_exists(connection, transaction_repository::RECONCILED_SINCE_SQL,
                                   original.account_id().to_string(), stored_date_text(original.effective_date()));
    if (!reconciled) return fail(std::move(reconciled.error()));
    if (*reconciled) return fail(Kind::FinancialAssetMovementReconciled);
    // A valuation recorded after the original on the same day makes the effect of a reversal
    // ambiguous, so it is refused.
    auto ambiguous = query_exists(connection, kLaterSameDayValuationSql, original_id);
    if (!ambiguous) return fail(std::move(ambiguous.error()));
    if (*ambiguous) return fail(Kind::FinancialAssetCorrectionAmbiguous);
    return {};
}

// The history with the new movement must know a value at its date and never go
// below zero afterwards.
Result<void> check_history(Connection& connection, const Asset& asset, const FinancialAssetMovement& movement) {
    // Read after the inserts on the same connection, so that the new movement is part of the
    // events being judged.
    auto events = asset_repository::fetch_asset_events(connection, asset);
    if (!events) return fail(std::move(events.error()));
    std::vector<domain::AssetEvent> until_movement;
    for (const auto& event : *events) {
        // The movement's own day is included in full. For a movement on 10 March with events on 1,
        // 10 and 20 March, the first two go into the value at its date, and all three into the
        // later check.
        if (event.effective_date() <= movement.effective_date()) until_movement.push_back(event);
    }
    auto at_date = domain::financial_asset_tracked_value(asset, until_movement);
    if (!at_date) return fail(at_date.error());
    if (!at_date->is_known()) return fail(Kind::FinancialAssetValueUnknown);
    // Only the error matters here; the computed value is dropped. A backdated movement can be
    // valid on its own date and still break the history at a later event.
    auto whole = domain::financial_asset_tracked_value(asset, *events);
    if (!whole) return fail(whole.error());
    return {};
}

}  // namespace

// Returns the movement now stored under the operation key. For a repeated request that is the
// earlier one, whose ids may differ from those passed in, so callers should go on with the result
// and not with their argument.
Result<FinancialAssetMovement> insert_movement(Executor executor, const Asset& asset,
                                               const domain::Transaction& transaction,
                                               const domain::TransactionEntry& entry,
                                               const FinancialAssetMovement& movement) {
    // Disagreeing records are reported as a Repository error before the executor is used.
    if (!records_agree(asset, transaction, entry, movement)) return fail(Kind::Repository);
    return executor.write_atomically([&](Connection& connection) -> Result<FinancialAssetMovement> {
        // A repeated request is answered before anything is written, so it leaves no row behind.
        const std::string key = movement.operation_key().to_string();
        // Looks across all assets, since a key already spent on another asset must give a conflict
        // and not a second movement.
        auto owner = query_optional(connection, kKeyOwnerSql, key_owner_from_row, key);
        if (!owner) return fail(std::move(owner.error()));
        if (*owner) {
            if ((*owner)->asset_id != asset.id().to_string() || (*owner)->label != transaction.label()) {
                return fail(Kind::FinancialAssetOperationConflict);
            }
            // The asset and label match, so the remaining fields are compared on the full stored
            // movement. Reusing the key with, for example, another amount or date is a conflict.
            auto stored = fetch_movement(connection, asset, "operation_key", key);
            if (!stored) return fail(std::move(stored.error()));
            if (!*stored || !same_request(**stored, movement)) return fail(Kind::FinancialAssetOperationConflict);
            return std::move(**stored);
        }
        if (movement.correction_of()) {
            if (auto open = check_reversal(connection, asset, movement); !open) return fail(std::move(open.error()));
        }

        const std::string date = stored_date_text(movement.effective_date());
        // The transaction goes in first because the entry and the movement both refer to its id;
        // the movement comes last because it also names the entry.
        auto header = execute(connection, kInsertTransactionSql, transaction.id().to_string(),
                              transaction.household_id().to_string(), date, transaction.label());
        if (!header) return fail(std::move(header.error()));
        if (auto line = recurring_posting_repository::insert_entry(connection, entry); !line) {
            return fail(std::move(line.error()));
        }
        auto inserted = execute(connection, kInsertMovementSql, movement.id().to_string(), asset.id().to_string(),
                                transaction.id().to_string(), entry.id.to_string(), entry.account_id.to_string(), date,
                                movement.amount().amount_minor, movement.amount().currency.code(),
                                optional_id_text(movement.correction_of()), key);
        if (!inserted) return fail(std::move(inserted.error()));
        // Can only run once the movement is stored, so a refusal comes after three inserts. Keep
        // it inside this callback, where the error is returned to write_atomically.
        if (auto history = check_history(connection, asset, movement); !history)
            return fail(std::move(history.error()));
        return movement;
    });
}

// Gives the newest movements first, by effective date and then by event order within a day. The
// inner join means that a movement without an asset event is not listed. The corrected and
// later_valuation flags repeat the tests of kAlreadyReversedSql and kLaterSameDayValuationSql, so
// a change to one belongs in the other too.
Result<std::vector<MovementLine>> list_movements(Executor executor, const Asset& asset) {
    return executor.run([&](Connection& connection) {
        return query_all(
            connection, kListMovementsSql,
            [&](const Row& row) -> Result<MovementLine> {
                auto movement = financial_asset_movement_from_row(row, asset);
                if (!movement) return fail(std::move(movement.error()));
                auto order = row.int64("event_order");
                auto corrected = row.int64("corrected");
                auto reconciled = row.int64("reconciled");
                auto later = row.int64("later_valuation");
                // A negative order is refused before the cast, which would turn -1 into the
                // largest unsigned value.
                if (!order || *order < 0 || !corrected || !reconciled || !later) return fail(Kind::Repository);
                return MovementLine{std::move(*movement), static_cast<std::uint64_t>(*order), *corrected != 0,
                                    *reconciled != 0, *later != 0};
            },
            asset.id().to_string());
    });
}

// Needs all ten movement columns under these names, so a new query must select them too. The
// columns are decoded one by one and the first failure is returned.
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
    // NULL means an ordinary movement and leaves this empty; a value that is present but does not
    // parse is an error, not an ordinary movement.
    std::optional<EntityId> correction_of;
    if (*correction_text) {
        auto parsed = parse_entity_id(std::move(**correction_text));
        if (!parsed) return fail(std::move(parsed.error()));
        correction_of = *parsed;
    }
    auto operation_key = decode_id_column(row, "operation_key");
    if (!operation_key) return fail(std::move(operation_key.error()));

    // Goes through create with the owning asset, so a stored row that it refuses is reported as an
    // error instead of being returned.
    auto movement = FinancialAssetMovement::create(*id, asset, *transaction, *entry, *account, *date,
                                                   Money{std::move(*currency), *amount}, correction_of, *operation_key);
    if (!movement) return fail(std::move(movement.error()));
    return std::move(*movement);
}

// Accepts just "id" and "operation_key"; another column name fails without running a query. No
// matching row is a success with an empty optional, which check_reversal turns into its own
// not-found error.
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
