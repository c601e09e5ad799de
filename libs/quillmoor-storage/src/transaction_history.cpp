#include "quillmoor/storage/transaction_history.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::storage::transaction_history {

using application::ApplicationError;
using domain::StandardTransaction;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionSplit;

namespace {

constexpr std::string_view kHeaders =
    "SELECT id, household_id, transaction_date, status, label FROM effective_transactions "
    "WHERE household_id = ? AND transaction_kind = 'standard' ORDER BY transaction_date DESC, id DESC";
// Whole-table scans, matched to the headers by id: cheaper than a look-up per
// transaction, and the rows of transfers and other kinds are simply skipped.
constexpr std::string_view kEntries =
    "SELECT id, transaction_id, account_id, amount_minor, currency_code FROM transaction_entries";
constexpr std::string_view kSplits =
    "SELECT id, transaction_entry_id, category_id, amount_minor, currency_code FROM transaction_splits";

struct Pending {
    Transaction header;
    std::vector<TransactionEntry> entries;
    std::vector<TransactionSplit> splits;
};

// Steps through every row of `sql`, handing each to `each(const Row&)` (which returns Result<void>).
template <typename Each, typename... Args>
Result<void> for_each_row(Connection& connection, std::string_view sql, Each&& each, const Args&... args) {
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind_all(args...);
    while (true) {
        auto has_row = statement->step();
        if (!has_row) return fail(repository_error(has_row.error()));
        if (!*has_row) return {};
        if (auto handled = each(statement->row()); !handled) return handled;
    }
}

// The transaction (or entry) a row belongs to. A reference that does not decode
// cannot name a listed row, whose ids all decoded: such a row is not ours to judge.
std::optional<domain::EntityId> owner_id(const Row& row, std::string_view column) {
    auto id = decode_id_column(row, column);
    return id ? std::optional{*id} : std::nullopt;
}

Result<std::vector<StandardTransaction>> load(Connection& connection, const domain::Household& household) {
    std::vector<Pending> pending;
    std::unordered_map<domain::EntityId, std::size_t> by_transaction;
    auto headers = for_each_row(
        connection, kHeaders,
        [&](const Row& row) -> Result<void> {
            auto header_row = transaction_repository::read_transaction_header_row(row, false);
            if (!header_row) return fail(std::move(header_row.error()));
            auto fields = transaction_repository::decode_transaction_header(*header_row);
            if (!fields) return fail(std::move(fields.error()));
            auto header = Transaction::new_standard(fields->id, fields->household_id, fields->transaction_date,
                                                    fields->status, header_row->label);
            if (!header) return fail(header.error());
            by_transaction.emplace(fields->id, pending.size());
            pending.push_back(Pending{std::move(*header), {}, {}});
            return {};
        },
        household.id().to_string());
    if (!headers) return fail(std::move(headers.error()));

    // Entry id -> position of its transaction, for the splits.
    std::unordered_map<domain::EntityId, std::size_t> by_entry;
    by_entry.reserve(pending.size());
    auto entries = for_each_row(connection, kEntries, [&](const Row& row) -> Result<void> {
        const auto transaction_id = owner_id(row, "transaction_id");
        if (!transaction_id) return {};
        const auto found = by_transaction.find(*transaction_id);
        if (found == by_transaction.end()) return {};
        Pending& owner = pending[found->second];
        auto entry = transaction_repository::transaction_entry_from_row(row, *transaction_id);
        if (!entry) return fail(std::move(entry.error()));
        by_entry.emplace(entry->id, found->second);
        owner.entries.push_back(std::move(*entry));
        return {};
    });
    if (!entries) return fail(std::move(entries.error()));
    by_transaction = {};

    auto splits = for_each_row(connection, kSplits, [&](const Row& row) -> Result<void> {
        const auto entry_id = owner_id(row, "transaction_entry_id");
        if (!entry_id) return {};
        const auto found = by_entry.find(*entry_id);
        if (found == by_entry.end()) return {};
        Pending& owner = pending[found->second];
        auto split = transaction_repository::transaction_split_from_row(row, *entry_id);
        if (!split) return fail(std::move(split.error()));
        owner.splits.push_back(std::move(*split));
        return {};
    });
    if (!splits) return fail(std::move(splits.error()));
    by_entry = {};

    std::vector<StandardTransaction> out;
    out.reserve(pending.size());
    for (Pending& item : pending) {
        // A standard transaction has exactly one entry; rebuilding it from one of
        // several would misstate the account balances.
        if (item.entries.size() != 1) return fail(ApplicationError::Kind::Repository);
        std::ranges::sort(item.splits, {}, &TransactionSplit::id);
        auto checked =
            Transaction::check_standard(std::move(item.header), std::move(item.entries.front()), std::move(item.splits));
        if (!checked) return fail(checked.error());
        out.push_back(std::move(*checked));
    }
    return out;
}

}  // namespace

Result<std::vector<StandardTransaction>> standard_transactions_newest_first(Executor executor,
                                                                           const domain::Household& household) {
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& c) { return load(c, household); });
    });
}

}  // namespace quillmoor::storage::transaction_history
