/*
 * Writes, reads, changes and deletes transactions, which are stored as a header row with its
 * entries and splits. A standard transaction has one entry and may have splits; a transfer has two
 * entries of opposite sign and no splits. Writes go through write_atomically, so that a failure
 * halfway leaves no header without its lines, and a planned header also gets its provenance there.
 * Loads decode the header, then query its lines, and pass both through the domain checks, so rows
 * that break these rules come back as an error. The remaining methods look for reconciled
 * statements or add up posted entries.
 */
#include "quillmoor/storage/transaction_repository.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/posted_entry_scan.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

namespace quillmoor::storage::transaction_repository {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::StandardTransaction;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionKind;
using domain::TransactionSplit;
using domain::TransactionStatus;
using domain::Transfer;

namespace {

// Values are bound by position, so the column order here has to match the argument order in
// insert_header; the same holds for the other statements and their callers.
constexpr std::string_view kInsertHeader =
    "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
    "VALUES (?, ?, ?, ?, ?, ?)";
constexpr std::string_view kInsertEntry =
    "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
    "VALUES (?, ?, ?, ?, ?)";
constexpr std::string_view kInsertSplit =
    "INSERT INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code) "
    "VALUES (?, ?, ?, ?, ?)";
// Needs no ORDER BY, since load_standard_on accepts a single entry.
constexpr std::string_view kSelectEntries =
    "SELECT id, account_id, amount_minor, currency_code FROM transaction_entries WHERE transaction_id = ?";
constexpr std::string_view kSelectEntriesById =
    "SELECT id, account_id, amount_minor, currency_code FROM transaction_entries WHERE transaction_id = ? "
    "ORDER BY id";
constexpr std::string_view kSelectSplits =
    "SELECT id, category_id, amount_minor, currency_code FROM transaction_splits WHERE transaction_entry_id = ? "
    "ORDER BY id";
// A split names its entry and not its transaction, hence the join. Loading and updating a transfer
// both demand a count of 0.
constexpr std::string_view kCountTransferSplits =
    "SELECT COUNT(*) AS split_count FROM transaction_splits JOIN transaction_entries "
    "ON transaction_entries.id = transaction_splits.transaction_entry_id "
    "WHERE transaction_entries.transaction_id = ?";

// With the household and kind in the condition, a transaction of another household, or a transfer,
// reads as absent.
constexpr std::string_view kStoredStandardStatus =
    "SELECT status FROM transactions WHERE id=? AND household_id=? AND transaction_kind='standard'";
constexpr std::string_view kUpdateStandardHeader =
    "UPDATE transactions SET transaction_date = ?, status = ?, label = ? "
    "WHERE id = ? AND household_id = ? AND transaction_kind = 'standard'";
constexpr std::string_view kCountEntries =
    "SELECT COUNT(*) AS entry_count FROM transaction_entries WHERE transaction_id = ?";
// Matching on transaction_id too means that an entry id belonging to another transaction changes
// no row, which update_entry reports.
constexpr std::string_view kUpdateEntry =
    "UPDATE transaction_entries SET account_id = ?, amount_minor = ?, currency_code = ? "
    "WHERE id = ? AND transaction_id = ?";
constexpr std::string_view kDeleteSplits = "DELETE FROM transaction_splits WHERE transaction_entry_id = ?";
constexpr std::string_view kHasProvenance =
    "SELECT EXISTS(SELECT 1 FROM planned_provenance WHERE transaction_id=?) AS has_provenance";
constexpr std::string_view kStoredTransferStatus =
    "SELECT status FROM transactions WHERE id=? AND household_id=? AND transaction_kind='transfer'";
constexpr std::string_view kUpdateTransferHeader =
    "UPDATE transactions SET transaction_date = ?, status = ?, label = ? "
    "WHERE id = ? AND household_id = ? AND transaction_kind = 'transfer'";

constexpr std::string_view kTransactionOfHousehold =
    "SELECT EXISTS(SELECT 1 FROM transactions WHERE id = ? AND household_id = ?)";
constexpr std::string_view kDeleteImportLinks = "DELETE FROM import_batch_transactions WHERE transaction_id = ?";
// Finds the splits through the entries, so it has to run before kDeleteEntries; afterwards the
// subquery would be empty and the splits would not be found.
constexpr std::string_view kDeleteTransactionSplits =
    "DELETE FROM transaction_splits WHERE transaction_entry_id IN "
    "(SELECT id FROM transaction_entries WHERE transaction_id = ?)";
constexpr std::string_view kDeleteEntries = "DELETE FROM transaction_entries WHERE transaction_id = ?";
constexpr std::string_view kDeleteHeader = "DELETE FROM transactions WHERE id = ? AND household_id = ?";

// A statement dated on the transaction's own day counts: one of the 10th covers a transaction of
// the 10th but not one of the 11th. A planned transaction gives false.
constexpr std::string_view kReconciledEntry =
    "SELECT EXISTS(SELECT 1 FROM transactions t JOIN transaction_entries e ON e.transaction_id = t.id "
    "JOIN account_reconciliations r ON r.account_id = e.account_id "
    "WHERE t.id = ? AND t.household_id = ? AND t.status = 'posted' AND r.statement_date >= t.transaction_date)";

// A write statement's failure passes on as storage mapped it: a refusal of the schema is
// a storage failure like any other, a full disk stays a full disk.
Result<void> inserted(const Result<std::int64_t>& result) {
    // The row count is dropped, since a single-row INSERT either adds its row or fails.
    if (!result) return fail(result.error());
    return {};
}

Result<void> insert_header(Connection& connection, const Transaction& header) {
    return inserted(execute(connection, kInsertHeader, header.id().to_string(), header.household_id().to_string(),
                            stored_date_text(header.transaction_date()), header.status().as_str(), header.label(),
                            header.kind().as_str()));
}

Result<void> insert_entry(Connection& connection, const TransactionEntry& entry) {
    return inserted(execute(connection, kInsertEntry, entry.id.to_string(), entry.transaction_id.to_string(),
                            entry.account_id.to_string(), entry.amount.amount_minor, entry.amount.currency.code()));
}

Result<void> insert_split(Connection& connection, const TransactionSplit& split) {
    return inserted(execute(connection, kInsertSplit, split.id.to_string(), split.transaction_entry_id.to_string(),
                            split.category_id.to_string(), split.amount.amount_minor, split.amount.currency.code()));
}

// Rewrites one stored entry in place; it must be there.
Result<void> update_entry(Connection& connection, const TransactionEntry& entry) {
    auto changed = execute(connection, kUpdateEntry, entry.account_id.to_string(), entry.amount.amount_minor,
                           entry.amount.currency.code(), entry.id.to_string(), entry.transaction_id.to_string());
    if (!changed) return fail(std::move(changed.error()));
    // SQLite counts the rows matched, even if their values stay the same, so rewriting an
    // unchanged entry still gives 1. A count of 0 means that no entry with this id belongs to the
    // transaction.
    if (*changed != 1) return fail(ApplicationError::Kind::Repository);
    return {};
}

// A posted transaction made planned by the user is one of their own, not an
// occurrence of a rule, unless it already says where it comes from.
Result<void> record_independent_when_unplanned(Connection& connection, const std::optional<std::string>& stored_status,
                                               const Transaction& header) {
    // stored_status has to be read before the header is updated; read afterwards, it would hold
    // the new status and this would be false for a transaction just made planned. An empty status
    // counts as not posted.
    const bool was_posted = stored_status && *stored_status == TransactionStatus{TransactionStatus::Posted}.as_str();
    if (!was_posted || header.status() != TransactionStatus::Planned) return {};
    auto has_provenance = query_exists(connection, kHasProvenance, header.id().to_string());
    if (!has_provenance) return fail(std::move(has_provenance.error()));
    if (*has_provenance) return {};
    return record_planned_provenance(connection, header.id(), PlannedProvenance::independent());
}

// The header, the lines written by `write_lines(Connection&)`, then the planned
// provenance, all in one write transaction (or the caller's).
template <typename WriteLines>
Result<void> write_transaction(Executor executor, const Transaction& header, const PlannedProvenance& provenance,
                               WriteLines&& write_lines) {
    auto write_all = [&](Connection& connection) -> Result<void> {
        // The header goes first because the entries carry its id and the splits carry the entry's.
        // An early return hands the error to write_atomically, which must see it to drop what was
        // written so far.
        if (auto written = insert_header(connection, header); !written) return written;
        if (auto written = write_lines(connection); !written) return written;
        // provenance is used for a planned header alone; for another status the argument has no
        // effect.
        if (header.status() == TransactionStatus::Planned) {
            return record_planned_provenance(connection, header.id(), provenance);
        }
        return {};
    };
    return executor.write_atomically(write_all);
}

Result<StandardTransaction> load_standard_on(Connection& connection, const TransactionHeaderRow& row) {
    auto fields = decode_transaction_header(row);
    if (!fields) return fail(std::move(fields.error()));
    auto header = Transaction::new_standard(fields->id, fields->household_id, fields->transaction_date, fields->status,
                                            row.label);
    if (!header) return fail(header.error());

    const std::string id_text = fields->id.to_string();
    auto entries = query_all(
        connection, kSelectEntries, [&](const Row& r) { return transaction_entry_from_row(r, fields->id); }, id_text);
    if (!entries) return fail(std::move(entries.error()));
    // A standard transaction has exactly one entry; rebuilding it from one of
    // several would misstate the account balances.
    if (entries->size() != 1) return fail(ApplicationError::Kind::Repository);
    // Taken out of the vector before the splits are queried: they are looked up by entry.id, and
    // the row mapper fills that id into the splits.
    TransactionEntry entry = std::move(entries->front());

    auto splits = query_all(
        connection, kSelectSplits, [&](const Row& r) { return transaction_split_from_row(r, entry.id); },
        entry.id.to_string());
    if (!splits) return fail(std::move(splits.error()));

    // The stored rows go through the domain's own check again, so a combination it refuses fails
    // to load rather than reaching the caller.
    auto checked = Transaction::check_standard(std::move(*header), std::move(entry), std::move(*splits));
    if (!checked) return fail(checked.error());
    return std::move(*checked);
}

Result<Transfer> load_transfer_on(Connection& connection, const TransactionHeaderRow& row) {
    auto fields = decode_transaction_header(row);
    if (!fields) return fail(std::move(fields.error()));
    // Empty when the row was read without its kind, so headers meant for this method must come
    // from read_header_with_kind or be read with with_kind set to true.
    if (!row.transaction_kind) return fail(ApplicationError::Kind::Repository);
    const auto kind = TransactionKind::parse(*row.transaction_kind);
    if (!kind || *kind != TransactionKind::Transfer) return fail(ApplicationError::Kind::Repository);
    auto header = Transaction::new_transfer(fields->id, fields->household_id, fields->transaction_date, fields->status,
                                            row.label);
    if (!header) return fail(header.error());

    const std::string id_text = fields->id.to_string();
    auto entries = query_all(
        connection, kSelectEntriesById, [&](const Row& r) { return transaction_entry_from_row(r, fields->id); },
        id_text);
    if (!entries) return fail(std::move(entries.error()));
    if (entries->size() != 2) return fail(ApplicationError::Kind::Repository);
    // The sign, not the id order, tells the destination from the source.
    const std::size_t destination = (*entries)[0].amount.amount_minor > 0   ? 0
                                    : (*entries)[1].amount.amount_minor > 0 ? 1
                                                                            : 2;
    // 2 stands for no amount above zero. It must be ruled out first, because 1 - 2 would wrap
    // around in size_t and index far outside the vector.
    if (destination == 2) return fail(ApplicationError::Kind::Repository);
    const std::size_t source = 1 - destination;
    // Amounts of -500 and 500 give destination 1 and source 0. With 300 and 500, entry 0 becomes
    // the destination and the source is 500, refused here; a source of 0 is refused as well.
    if ((*entries)[source].amount.amount_minor >= 0) return fail(ApplicationError::Kind::Repository);

    auto split_count = query_scalar<std::int64_t>(connection, kCountTransferSplits, id_text);
    if (!split_count) return fail(std::move(split_count.error()));
    if (*split_count != 0) return fail(ApplicationError::Kind::Repository);

    auto checked =
        Transfer::check(std::move(*header), std::move((*entries)[source]), std::move((*entries)[destination]));
    if (!checked) return fail(checked.error());
    return std::move(*checked);
}

Result<TransactionHeaderRow> read_header_with_kind(const Row& row) { return read_transaction_header_row(row, true); }
Result<TransactionHeaderRow> read_header_without_kind(const Row& row) {
    return read_transaction_header_row(row, false);
}

}  // namespace

Result<void> insert_transaction(Executor executor, const PlannedProvenance& provenance,
                                const StandardTransaction& transaction) {
    return write_transaction(executor, transaction.header(), provenance, [&](Connection& connection) {
        // The entry comes before its splits, which refer to its id. A transaction without splits
        // writes the entry as its single line.
        if (auto written = insert_entry(connection, transaction.entry()); !written) return written;
        for (const auto& split : transaction.splits()) {
            if (auto written = insert_split(connection, split); !written) return written;
        }
        // Spelled out so that the returns of the lambda have one type, as its deduced return type
        // requires.
        return Result<void>{};
    });
}

Result<void> insert_transaction_without_splits(Executor executor, const PlannedProvenance& provenance,
                                               const Transfer& transfer) {
    return write_transaction(executor, transfer.header(), provenance, [&](Connection& connection) {
        if (auto written = insert_entry(connection, transfer.source_entry()); !written) return written;
        return insert_entry(connection, transfer.destination_entry());
    });
}

Result<std::optional<StandardTransaction>> get_standard_transaction(Executor executor,
                                                                    const domain::Household& household,
                                                                    const EntityId& transaction_id) {
    const std::string household_text = household.id().to_string();
    const std::string id_text = transaction_id.to_string();
    return executor.run([&](Connection& connection) {
        using Result = Result<std::optional<StandardTransaction>>;
        // Ties the header, entry and split queries to one state of the database. Without it a
        // rewrite_standard between two of them could pair an old header with new splits.
        return read_consistently(connection, [&](Connection& c) -> Result {
            auto header = query_optional(c,
                                         "SELECT * FROM effective_transactions WHERE household_id = ? AND id = ? "
                                         "AND transaction_kind = 'standard'",
                                         read_header_without_kind, household_text, id_text);
            if (!header) return fail(std::move(header.error()));
            // No match is an empty optional and not an error; the id of a transfer or of another
            // household ends here too.
            if (!*header) return std::nullopt;
            auto loaded = load_standard_on(c, **header);
            if (!loaded) return fail(std::move(loaded.error()));
            return std::optional{std::move(*loaded)};
        });
    });
}

Result<std::optional<Transfer>> get_transfer(Executor executor, const domain::Household& household,
                                             const EntityId& transaction_id) {
    const std::string household_text = household.id().to_string();
    const std::string id_text = transaction_id.to_string();
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) -> Result<std::optional<Transfer>> {
            auto header = query_optional(c,
                                         "SELECT * FROM transactions WHERE household_id = ? AND id = ? "
                                         "AND transaction_kind = 'transfer'",
                                         read_header_with_kind, household_text, id_text);
            if (!header) return fail(std::move(header.error()));
            if (!*header) return std::nullopt;
            auto loaded = load_transfer_on(c, **header);
            if (!loaded) return fail(std::move(loaded.error()));
            return std::optional{std::move(*loaded)};
        });
    });
}

// The consistent read covers the entry and the splits, not the header, which is used as the caller
// read it. A header kept across a write may no longer match the lines loaded here.
Result<StandardTransaction> load_standard_transaction(Executor executor, const TransactionHeaderRow& header) {
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) { return load_standard_on(c, header); });
    });
}

Result<StandardTransaction> load_standard_transaction(Executor executor, const Row& header) {
    auto row = read_transaction_header_row(header, false);
    if (!row) return fail(std::move(row.error()));
    return load_standard_transaction(executor, *row);
}

Result<Transfer> load_transfer(Executor executor, const TransactionHeaderRow& header) {
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) { return load_transfer_on(c, header); });
    });
}

Result<Transfer> load_transfer(Executor executor, const Row& header) {
    // The kind is needed here: load_transfer_on refuses a row without one.
    auto row = read_transaction_header_row(header, true);
    if (!row) return fail(std::move(row.error()));
    return load_transfer(executor, *row);
}

Result<std::vector<PlannedTransaction>> list_linked_planned(Executor executor, const EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) -> Result<std::vector<PlannedTransaction>> {
            // SQLite keeps the written order of the tables for a CROSS JOIN, so planned_provenance
            // stays the outer loop. A plain JOIN would let the planner swap them.
            auto headers = query_all(
                c,
                // The linked provenance rows first, each transaction looked up: the other
                // order visits every transaction of the household.
                "SELECT t.id,t.household_id,t.transaction_date,t.status,t.label,t.transaction_kind "
                "FROM planned_provenance p CROSS JOIN effective_transactions t ON p.transaction_id=t.id "
                "WHERE t.household_id=? AND p.provenance='linked' AND t.transaction_kind IN ('standard','transfer') "
                "ORDER BY t.transaction_date,t.id",
                read_header_with_kind, household);
            if (!headers) return fail(std::move(headers.error()));
            std::vector<PlannedTransaction> out;
            out.reserve(headers->size());
            for (const auto& header : *headers) {
                // Each header costs two more queries, for its entries and for its splits or their
                // count. One that fails to load fails the whole list, so a caller does not get a
                // list with gaps.
                if (header.transaction_kind == "standard") {
                    auto loaded = load_standard_on(c, header);
                    if (!loaded) return fail(std::move(loaded.error()));
                    out.emplace_back(std::move(*loaded));
                } else if (header.transaction_kind == "transfer") {
                    auto loaded = load_transfer_on(c, header);
                    if (!loaded) return fail(std::move(loaded.error()));
                    out.emplace_back(std::move(*loaded));
                } else {
                    // The query lets two kinds through, so this is reached if its IN list grows
                    // without a loader here; failing keeps such a row from being dropped
                    // unnoticed.
                    return fail(ApplicationError::Kind::Repository);
                }
            }
            return out;
        });
    });
}

Result<void> rewrite_standard(Executor executor, const domain::Household& household,
                              const StandardTransaction& updated) {
    const auto& header = updated.header();
    const auto& entry = updated.entry();
    const std::string transaction_text = header.id().to_string();
    const std::string household_text = household.id().to_string();
    const std::string entry_text = entry.id.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        // Read before the update below overwrites it, for record_independent_when_unplanned at the
        // end. An absent row is no error yet: the header update has the same condition and then
        // reports TransactionNotFound.
        auto stored_status = query_optional(connection, kStoredStandardStatus, single_column<std::string>,
                                            transaction_text, household_text);
        if (!stored_status) return fail(std::move(stored_status.error()));

        auto header_changed = execute(connection, kUpdateStandardHeader, stored_date_text(header.transaction_date()),
                                      header.status().as_str(), header.label(), transaction_text, household_text);
        if (!header_changed) return fail(std::move(header_changed.error()));
        if (*header_changed != 1) return fail(ApplicationError::Kind::TransactionNotFound);

        // update_entry touches one entry by its id, so a second entry would stay unnoticed with
        // its old amount; the count rules that out.
        auto entry_count = query_scalar<std::int64_t>(connection, kCountEntries, transaction_text);
        if (!entry_count) return fail(std::move(entry_count.error()));
        if (*entry_count != 1) return fail(ApplicationError::Kind::Repository);

        if (auto written = update_entry(connection, entry); !written) return written;

        // The splits are replaced as a whole. Deleting first lets a new split carry the id of an
        // old one, and with no splits given, the transaction simply ends up without them.
        if (auto deleted = execute(connection, kDeleteSplits, entry_text); !deleted) {
            return fail(std::move(deleted.error()));
        }
        for (const auto& split : updated.splits()) {
            if (auto written = insert_split(connection, split); !written) return written;
        }

        // Comes last, when the new header is in place, and compares it with the status read at the
        // start: posted before and planned now may need a provenance.
        return record_independent_when_unplanned(connection, *stored_status, header);
    });
}

Result<void> update_transfer(Executor executor, const domain::Household& household, const Transfer& updated) {
    const auto& header = updated.header();
    const std::string transaction_text = header.id().to_string();
    const std::string household_text = household.id().to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        // A posted occurrence changes only through its rule's audited paths.
        auto recurring = is_recurring_posting(connection, header.id());
        if (!recurring) return fail(std::move(recurring.error()));
        if (*recurring) return fail(ApplicationError::Kind::RecurringTransactionLocked);

        // Kept from before the header update, as in rewrite_standard, and again left unchecked
        // when empty because the update then matches no row and gives TransferNotFound.
        auto stored_status = query_optional(connection, kStoredTransferStatus, single_column<std::string>,
                                            transaction_text, household_text);
        if (!stored_status) return fail(std::move(stored_status.error()));

        auto header_changed = execute(connection, kUpdateTransferHeader, stored_date_text(header.transaction_date()),
                                      header.status().as_str(), header.label(), transaction_text, household_text);
        if (!header_changed) return fail(std::move(header_changed.error()));
        if (*header_changed != 1) return fail(ApplicationError::Kind::TransferNotFound);

        // The header is already changed at this point, so the refusal below depends on the
        // surrounding write transaction to take that back.
        auto entry_count = query_scalar<std::int64_t>(connection, kCountEntries, transaction_text);
        if (!entry_count) return fail(std::move(entry_count.error()));
        auto split_count = query_scalar<std::int64_t>(connection, kCountTransferSplits, transaction_text);
        if (!split_count) return fail(std::move(split_count.error()));
        if (*entry_count != 2 || *split_count != 0) return fail(ApplicationError::Kind::Repository);

        // Pointers, because an initializer list cannot hold references and would otherwise copy
        // both entries. Both must be found under this transaction's id, or update_entry fails the
        // write.
        for (const TransactionEntry* entry : {&updated.source_entry(), &updated.destination_entry()}) {
            if (auto written = update_entry(connection, *entry); !written) return written;
        }
        return record_independent_when_unplanned(connection, *stored_status, header);
    });
}

Result<void> delete_transaction(Executor executor, const EntityId& household_id, const EntityId& transaction_id) {
    const std::string transaction_text = transaction_id.to_string();
    const std::string household_text = household_id.to_string();
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        // Asked first because the three deletes in the loop below go by the transaction id alone;
        // this check keeps them away from another household's transaction.
        auto exists = query_exists(connection, kTransactionOfHousehold, transaction_text, household_text);
        if (!exists) return fail(std::move(exists.error()));
        if (!*exists) return fail(ApplicationError::Kind::TransactionNotFound);
        // The order matters: the splits are found through the entries, so the entries go after
        // them, and the header they all hang on goes last.
        for (const std::string_view statement : {kDeleteImportLinks, kDeleteTransactionSplits, kDeleteEntries}) {
            if (auto deleted = execute(connection, statement, transaction_text); !deleted) {
                return fail(std::move(deleted.error()));
            }
        }
        auto deleted = execute(connection, kDeleteHeader, transaction_text, household_text);
        if (!deleted) return fail(std::move(deleted.error()));
        if (*deleted != 1) return fail(ApplicationError::Kind::TransactionNotFound);
        return {};
    });
}

Result<bool> is_reconciled_since(Executor executor, const EntityId& account_id, CalendarDate date) {
    const std::string account_text = account_id.to_string();
    const std::string date_text = stored_date_text(date);
    return executor.run([&](Connection& connection) {
        return query_exists(connection, RECONCILED_SINCE_SQL, account_text, date_text);
    });
}

Result<bool> has_reconciled_entry(Executor executor, const EntityId& household_id, const EntityId& transaction_id) {
    const std::string transaction_text = transaction_id.to_string();
    const std::string household_text = household_id.to_string();
    return executor.run([&](Connection& connection) {
        // The statement takes the transaction id first, the reverse of this method's parameters;
        // both are text, so swapping them would compile and find nothing. An unknown transaction
        // gives false, not an error.
        return query_exists(connection, kReconciledEntry, transaction_text, household_text);
    });
}

// The account currencies the monthly totals count entries in, and the rows of
// the mortgage payments view (one per entry of each payment).
constexpr std::string_view kAccountCurrenciesSql = "SELECT id, currency_code FROM accounts";
constexpr std::string_view kMortgageChargesSql =
    "SELECT transaction_id, interest_minor, insurance_minor FROM effective_mortgage_payments";

Result<domain::Money> posted_balance_until(Executor executor, const domain::Account& account, CalendarDate until) {
    using domain::DomainError;
    // The scan is narrowed to the account and the last date; the household is the account's own.
    // With no matching entries the result is zero in the account's currency.
    posted_entry_scan::Filter filter;
    filter.account_id = account.id().to_string();
    filter.last_date = stored_date_text(until);
    const std::string household_text = account.household_id().to_string();
    const std::string_view account_code = account.currency().code();
    // Holds the reason for a stop. add can return just true or false to the scan, and a scan cut
    // short is not an error in itself, so the outcome is checked after the run.
    std::optional<ApplicationError> refused;
    domain::int128 sum = 0;
    // Adds one amount in the account's currency; refuses any other code.
    const auto add = [&](std::string_view code, domain::int128 amount) {
        if (code != account_code) {
            // Tells two failures apart: a valid code such as USD on a EUR account is inconsistent
            // stored data, while a code that does not parse passes on the parser's error.
            auto currency = domain::Currency::parse(code);
            refused =
                currency ? ApplicationError{ApplicationError::Kind::Repository} : ApplicationError{currency.error()};
            return false;
        }
        sum += amount;  // cannot leave 128 bits: fewer than 2^63 entries
        return true;
    };
    auto scanned = executor.run([&](Connection& connection) -> Result<void> {
        auto summed = posted_entry_scan::account_sums(connection, household_text, filter.last_date, filter.account_id);
        if (!summed) return fail(std::move(summed.error()));
        // Ready sums and single entries go through the same add, so both paths refuse a foreign
        // currency in the same way; the entries are scanned when no sums are given.
        if (*summed) {
            for (const auto& total : **summed) {
                if (!add(total.currency_code, total.sum)) break;
            }
            return {};
        }
        return posted_entry_scan::for_each(connection, household_text, filter, [&](const auto& entry) {
            return add(entry.currency_code, entry.amount_minor);
        });
    });
    if (!scanned) return fail(std::move(scanned.error()));
    if (refused) return fail(std::move(*refused));
    // Narrowed once, at the end, so a running sum may leave the 64-bit range and come back.
    auto total = domain::narrow_to_i64(sum);
    if (!total) return fail(DomainError{DomainError::Kind::MoneyOverflow});
    return domain::Money{account.currency(), *total};
}

Result<std::vector<MonthlyTotal>> monthly_totals(Executor executor, const EntityId& household_id, CalendarDate first,
                                                 CalendarDate last) {
    // Both figures are counted upwards, so an ordinary entry of -250 is an expense of 250.
    struct Sums {
        domain::int128 income = 0;
        domain::int128 expense = 0;
    };
    // Keyed by month ("YYYY-MM") and the account's currency code, in that order.
    std::map<std::pair<std::string, std::string>, Sums> sums;
    const std::string household = household_id.to_string();
    // The accounts, the payments and the entries come from one consistent read; the two maps built
    // first could otherwise describe another state than the entries scanned after them.
    auto walked = executor.read_consistently([&](Connection& connection) -> Result<void> {
        std::unordered_map<std::string, std::string> currencies;  // account id -> its currency code
        // Takes the accounts of all households. The scan is limited to one, so the surplus does
        // not reach the totals.
        auto accounts = connection.prepare(kAccountCurrenciesSql);
        if (!accounts) return fail(repository_error(accounts.error()));
        while (true) {
            auto more = accounts->step();
            if (!more) return fail(repository_error(more.error()));
            if (!*more) break;
            auto account = accounts->row().text("id");
            auto code = accounts->row().text("currency_code");
            if (!account || !code) return fail(ApplicationError::Kind::Repository);
            currencies.insert_or_assign(std::move(*account), std::move(*code));
        }
        // A mortgage payment counts its interest and insurance as expense, once
        // for each row the payments view holds for it.
        std::unordered_map<std::string, std::vector<domain::int128>> charges;
        auto payments = connection.prepare(kMortgageChargesSql);
        if (!payments) return fail(repository_error(payments.error()));
        while (true) {
            auto more = payments->step();
            if (!more) return fail(repository_error(more.error()));
            if (!*more) break;
            const Row row = payments->row();
            auto transaction = row.text("transaction_id");
            auto interest = row.int64("interest_minor");
            auto insurance = row.int64("insurance_minor");
            if (!transaction || !interest || !insurance) return fail(ApplicationError::Kind::Repository);
            // Widened before the addition, so that it cannot overflow; the range check comes
            // after.
            const domain::int128 charge = static_cast<domain::int128>(*interest) + *insurance;
            // SQL adds them in 64 bits; a sum beyond that is no stored total.
            if (!domain::narrow_to_i64(charge)) return fail(ApplicationError::Kind::Repository);
            charges[std::move(*transaction)].push_back(charge);
        }

        posted_entry_scan::Filter filter;
        filter.first_date = stored_date_text(first);
        filter.last_date = stored_date_text(last);
        // Leaves transfers out: their two entries would otherwise show up as income in one account
        // and expense in the other.
        filter.standard_only = true;
        std::string month;
        std::string transaction;
        const std::vector<domain::int128>* charged = nullptr;
        return posted_entry_scan::for_each(connection, household, filter, [&](const auto& entry) {
            const auto currency = currencies.find(std::string{entry.account_id});
            // An entry whose account is not in the map is passed over; returning true goes on with
            // the scan.
            if (currency == currencies.end()) return true;
            // Looks the charges up when the transaction changes and reuses the answer for entries
            // that follow with the same id. The result does not depend on the entries being
            // grouped; grouping saves lookups.
            if (entry.transaction_id != transaction) {
                transaction.assign(entry.transaction_id);
                const auto found = charges.find(transaction);
                charged = found == charges.end() ? nullptr : &found->second;
            }
            // The first seven characters of a YYYY-MM-DD date are the year and month. They sort as
            // text in order of time, which the map's key relies on.
            month.assign(entry.transaction_date.substr(0, 7));
            auto& sum = sums[{month, currency->second}];
            // For a mortgage payment the charges take the place of the entry's amount: an entry of
            // -1200 with one charge of 300 adds 300 to the expense, and the -1200 itself is not
            // counted.
            if (charged) {
                for (const auto charge : *charged) sum.expense += charge;
            } else if (entry.amount_minor > 0) {
                sum.income += entry.amount_minor;
            } else {
                // An amount of zero lands here and changes nothing, though its month and currency
                // still get a total.
                sum.expense -= static_cast<domain::int128>(entry.amount_minor);
            }
            return true;
        });
    });
    if (!walked) return fail(std::move(walked.error()));

    std::vector<MonthlyTotal> totals;
    totals.reserve(sums.size());
    // std::map yields the keys sorted, so the totals come out by month and then by currency code.
    // A month without counted entries has no total.
    for (const auto& [key, sum] : sums) {
        // A total beyond 64 bits is what SQLite's SUM refused as an overflow.
        const auto income = domain::narrow_to_i64(sum.income);
        const auto expense = domain::narrow_to_i64(sum.expense);
        if (!income || !expense) return fail(ApplicationError::Kind::Repository);
        // Adds a day because a stored date needs one; a month is represented by its first day.
        auto month = parse_stored_date(key.first + "-01");
        if (!month) return fail(std::move(month.error()));
        auto currency = domain::Currency::parse(key.second);
        if (!currency) return fail(currency.error());
        // Income grows by amounts above zero alone, but a negative charge can pull the expense
        // below zero, and such a total is refused.
        if (*income < 0 || *expense < 0) return fail(ApplicationError::Kind::Repository);
        totals.push_back(
            MonthlyTotal{*month, *currency, domain::Money{*currency, *income}, domain::Money{*currency, *expense}});
    }
    return totals;
}

Result<TransactionHeaderRow> read_transaction_header_row(const Row& row, bool with_kind) {
    TransactionHeaderRow out;
    // Pairs a column with the member it fills, so that the required text columns share one read
    // and one error path. The values stay undecoded text until decode_transaction_header.
    const std::pair<std::string_view, std::string*> columns[] = {
        {"id", &out.id},
        {"household_id", &out.household_id},
        {"transaction_date", &out.transaction_date},
        {"status", &out.status},
        {"label", &out.label},
    };
    for (const auto& [column, target] : columns) {
        auto text = row.text(column);
        if (!text) return fail(repository_error(text.error()));
        *target = std::move(*text);
    }
    // Without the flag transaction_kind keeps its default, and the query behind the row need not
    // select that column.
    if (with_kind) {
        auto kind = row.text("transaction_kind");
        if (!kind) return fail(repository_error(kind.error()));
        out.transaction_kind = std::move(*kind);
    }
    return out;
}

Result<TransactionHeaderFields> decode_transaction_header(const TransactionHeaderRow& row) {
    auto id = parse_entity_id(row.id);
    if (!id) return fail(std::move(id.error()));
    auto household_id = parse_entity_id(row.household_id);
    if (!household_id) return fail(std::move(household_id.error()));
    auto date = parse_stored_date(row.transaction_date);
    if (!date) return fail(std::move(date.error()));
    // An unknown status is treated as damaged stored data. label and kind are left to the loaders,
    // which take them from the row.
    const auto status = TransactionStatus::parse(row.status);
    if (!status) return fail(ApplicationError::Kind::Repository);
    return TransactionHeaderFields{*id, *household_id, *date, *status};
}

// The transaction id is given by the caller because kSelectEntries and kSelectEntriesById do not
// select it; they already filter by it.
Result<TransactionEntry> transaction_entry_from_row(const Row& row, const EntityId& transaction_id) {
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto account_id = decode_id_column(row, "account_id");
    if (!account_id) return fail(std::move(account_id.error()));
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto currency = decode_currency_column(row, "currency_code");
    if (!currency) return fail(std::move(currency.error()));
    return TransactionEntry{*id, transaction_id, *account_id, domain::Money{std::move(*currency), *amount}};
}

// Takes the entry id from the caller for the same reason: kSelectSplits filters by it and does not
// return it.
Result<TransactionSplit> transaction_split_from_row(const Row& row, const EntityId& transaction_entry_id) {
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto category_id = decode_id_column(row, "category_id");
    if (!category_id) return fail(std::move(category_id.error()));
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto currency = decode_currency_column(row, "currency_code");
    if (!currency) return fail(std::move(currency.error()));
    return TransactionSplit{*id, transaction_entry_id, *category_id, domain::Money{std::move(*currency), *amount}};
}

// For rows that carry transaction_id themselves; the decoded id is passed to the overload that
// takes it as an argument.
Result<TransactionEntry> transaction_entry_from_row(const Row& row) {
    auto transaction_id = decode_id_column(row, "transaction_id");
    if (!transaction_id) return fail(std::move(transaction_id.error()));
    return transaction_entry_from_row(row, *transaction_id);
}

Result<TransactionSplit> transaction_split_from_row(const Row& row) {
    auto entry_id = decode_id_column(row, "transaction_entry_id");
    if (!entry_id) return fail(std::move(entry_id.error()));
    return transaction_split_from_row(row, *entry_id);
}

// Builds a total from a row whose sums are already made. month must be text of the form YYYY-MM:
// "-01" is added to make the first day of the month, as in monthly_totals.
Result<MonthlyTotal> monthly_totals_from_row(const Row& row) {
    auto month_text = row.text("month");
    if (!month_text) return fail(repository_error(month_text.error()));
    auto month = parse_stored_date(*month_text + "-01");
    if (!month) return fail(std::move(month.error()));
    auto currency = decode_currency_column(row, "currency");
    if (!currency) return fail(std::move(currency.error()));
    auto income = row.int64("income_minor");
    if (!income) return fail(repository_error(income.error()));
    auto expense = row.int64("expense_minor");
    if (!expense) return fail(repository_error(expense.error()));
    // Both sums add amounts of zero or more; a negative one is not a stored total.
    if (*income < 0 || *expense < 0) return fail(ApplicationError::Kind::Repository);
    return MonthlyTotal{*month, *currency, domain::Money{*currency, *income}, domain::Money{*currency, *expense}};
}

}  // namespace quillmoor::storage::transaction_repository
