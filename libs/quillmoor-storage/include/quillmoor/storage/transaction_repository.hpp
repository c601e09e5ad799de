#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/sqlite.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

// Writing new transactions with their entries and splits, and reading them back
// as checked domain aggregates. The stored enumeration texts are those of
// TransactionStatus::parse / as_str and TransactionKind::parse / as_str.
namespace quillmoor::storage::transaction_repository {

// A stored standard transaction or transfer that may carry a planned provenance.
using PlannedTransaction = std::variant<domain::StandardTransaction, domain::Transfer>;

// Income and expense of one month in one currency, both never negative.
struct MonthlyTotal {
    domain::CalendarDate month;  // the first day of the month
    domain::Currency currency;
    domain::Money income;
    domain::Money expense;

    friend bool operator==(const MonthlyTotal&, const MonthlyTotal&) = default;
};

// The header columns of a `transactions` (or `effective_transactions`) row as
// read, before any value is decoded. The kind is read only where it is asked for.
struct TransactionHeaderRow {
    std::string id;
    std::string household_id;
    std::string transaction_date;
    std::string status;
    std::string label;
    std::optional<std::string> transaction_kind;
};

// Writes an already checked aggregate: the header, its entry, its splits in list
// order and, when planned, its provenance (record_planned_provenance; its error
// comes back unchanged, an unknown provenance included). A posted transaction
// ignores the provenance. From the pool it is one write transaction that commits
// everything or leaves nothing; on a connection already inside the caller's
// transaction it never begins or commits, and the caller abandons its
// transaction on failure. Every storage failure, a schema refusal included, is
// Repository.
[[nodiscard]] Result<void> insert_transaction(Executor executor, const PlannedProvenance& provenance,
                                              const domain::StandardTransaction& transaction);
// The same for a transfer: the header, then the source entry, then the
// destination entry.
[[nodiscard]] Result<void> insert_transaction_without_splits(Executor executor, const PlannedProvenance& provenance,
                                                             const domain::Transfer& transfer);

// Replaces header, entry and splits of the household's stored ordinary
// standard transaction with `updated` (splits get the ids `updated` carries, the
// entry keeps its id), as one write (or a savepoint inside the caller's
// transaction). A posted transaction made planned without a provenance is
// recorded "independent". No such standard transaction is TransactionNotFound; a
// stored transaction without exactly one entry, and every storage failure, is
// Repository.
[[nodiscard]] Result<void> rewrite_standard(Executor executor, const domain::Household& household,
                                            const domain::StandardTransaction& updated);

// Replaces date, status and label of the household's stored transfer and the
// account and amount of its two entries with those of `updated`, matched by
// entry id, as one write (or a savepoint inside the caller's transaction). A
// posted transfer made planned without a provenance is recorded "independent".
// A posted occurrence of a recurring rule is RecurringTransactionLocked before
// anything is written; no such transfer is TransferNotFound; a stored transfer
// without exactly two entries, one with a split, and every storage failure is
// Repository.
[[nodiscard]] Result<void> update_transfer(Executor executor, const domain::Household& household,
                                           const domain::Transfer& updated);

// Removes the household's transaction of any kind with its import links, splits
// and entries (its planned provenance goes with it), as one write. No such
// transaction, or a header delete that removes anything but one row, is
// TransactionNotFound; a row that still refers to it (a posting, an asset
// movement, an audit row) makes the schema refuse: Repository.
[[nodiscard]] Result<void> delete_transaction(Executor executor, const domain::EntityId& household_id,
                                              const domain::EntityId& transaction_id);

// The one statement of that question, for callers holding the stored texts:
// ?1 the account id, ?2 the date.
inline constexpr std::string_view RECONCILED_SINCE_SQL =
    "SELECT EXISTS(SELECT 1 FROM account_reconciliations WHERE account_id = ? AND statement_date >= ?)";

// True when a confirmed reconciliation of the account has a statement dated on
// or after `date`: a posted entry of that date is part of a confirmed balance.
[[nodiscard]] Result<bool> is_reconciled_since(Executor executor, const domain::EntityId& account_id,
                                               domain::CalendarDate date);

// True when the household's transaction is posted and one of its entries' accounts
// has a reconciliation dated on or after the transaction.
[[nodiscard]] Result<bool> has_reconciled_entry(Executor executor, const domain::EntityId& household_id,
                                                const domain::EntityId& transaction_id);

// The household's standard transaction with that id unless a cancellation has
// removed it from `effective_transactions`; none when there is no such row. Header,
// entry and splits are read in one read transaction (or the caller's).
[[nodiscard]] Result<std::optional<domain::StandardTransaction>> get_standard_transaction(
    Executor executor, const domain::Household& household, const domain::EntityId& transaction_id);
// The household's transfer with that id (cancelled or not); none when there is no such row.
[[nodiscard]] Result<std::optional<domain::Transfer>> get_transfer(Executor executor,
                                                                   const domain::Household& household,
                                                                   const domain::EntityId& transaction_id);

// Rebuild the aggregate of a header row fetched by the caller: the header through
// its constructor (Domain on refusal), the one entry (or, for a transfer, the two
// entries by their sign, no split allowed), the splits ordered by id, then the
// aggregate check (Domain). A row the decoders cannot read, a missing entry or a
// transfer of another shape is Repository. load_standard_transaction does not
// look at the kind: the caller's query selected standard rows.
[[nodiscard]] Result<domain::StandardTransaction> load_standard_transaction(Executor executor, const Row& header);
[[nodiscard]] Result<domain::StandardTransaction> load_standard_transaction(Executor executor,
                                                                            const TransactionHeaderRow& header);
[[nodiscard]] Result<domain::Transfer> load_transfer(Executor executor, const Row& header);
[[nodiscard]] Result<domain::Transfer> load_transfer(Executor executor, const TransactionHeaderRow& header);

// The household's standard transactions and transfers, posted or planned, that
// have a "linked" provenance and are not cancelled, complete and checked, by date
// then id text. Read in one read transaction (or the caller's); one transaction
// that does not load fails the whole list.
[[nodiscard]] Result<std::vector<PlannedTransaction>> list_linked_planned(Executor executor,
                                                                          const domain::EntityId& household_id);

// Posted, not cancelled standard transactions dated first..last (both included),
// summed per month and account currency, by month then currency code. A mortgage
// payment counts only its interest and insurance, as expense. A month without a
// counted entry has no row. A sum beyond 64 bits is Repository.
[[nodiscard]] Result<std::vector<MonthlyTotal>> monthly_totals(Executor executor, const domain::EntityId& household_id,
                                                               domain::CalendarDate first, domain::CalendarDate last);

// The posted balance of `account` up to and including `until`, in the account's
// currency, summed in 128 bits; 0 without entries. One pass over the household's
// posted transactions and one over the account's own index (posted_entry_scan),
// so it never costs more than all the balances. An entry in another currency is
// Repository, a code that is no currency Domain InvalidCurrency, a total beyond
// 64 bits Domain MoneyOverflow.
[[nodiscard]] Result<domain::Money> posted_balance_until(Executor executor, const domain::Account& account,
                                                         domain::CalendarDate until);

// Reads id, household_id, transaction_date, status, label (text) and, when
// `with_kind`, transaction_kind; a missing or non-text column is Repository.
[[nodiscard]] Result<TransactionHeaderRow> read_transaction_header_row(const Row& row, bool with_kind);

// The decoded header columns of a TransactionHeaderRow: an id or date that does
// not decode, or an unknown status, is Repository.
struct TransactionHeaderFields {
    domain::EntityId id;
    domain::EntityId household_id;
    domain::CalendarDate transaction_date;
    domain::TransactionStatus status;
};
[[nodiscard]] Result<TransactionHeaderFields> decode_transaction_header(const TransactionHeaderRow& row);

// The one reader of `transaction_entries` and of `transaction_splits` rows:
// id, account_id, amount_minor and currency_code (or id, category_id, ...), with
// the owning id given by the caller or, in the one-argument forms, read from the
// row's transaction_id (transaction_entry_id). Undecodable column: Repository; a
// currency refused by Currency::parse: Domain.
[[nodiscard]] Result<domain::TransactionEntry> transaction_entry_from_row(const Row& row,
                                                                          const domain::EntityId& transaction_id);
[[nodiscard]] Result<domain::TransactionSplit> transaction_split_from_row(const Row& row,
                                                                          const domain::EntityId& transaction_entry_id);
[[nodiscard]] Result<domain::TransactionEntry> transaction_entry_from_row(const Row& row);
[[nodiscard]] Result<domain::TransactionSplit> transaction_split_from_row(const Row& row);
// Decodes month ("YYYY-MM"), currency, income_minor and expense_minor.
[[nodiscard]] Result<MonthlyTotal> monthly_totals_from_row(const Row& row);

}  // namespace quillmoor::storage::transaction_repository
