/*
 * Reads the data of a financial calendar: a household's transactions between two dates, and the
 * recurring rules tied to its mortgages. The transaction query returns one row per entry, and
 * month_transactions folds these rows into one record per transaction, decoding the shared columns
 * from the first row and adding an entry from each. A value that cannot be decoded fails the whole
 * read, so callers get no partial list.
 */
#include "quillmoor/storage/financial_calendar_repository.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::financial_calendar_repository {

namespace {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::Money;

// `transactions` itself, not `effective_transactions`: cancelled postings are
// shown, and a cancelled mortgage payment keeps its split from its cancellation.
constexpr const char* kMonthTransactions =
    "SELECT t.id,t.transaction_date,t.label,t.transaction_kind,t.status,"
    "e.account_id,e.amount_minor,e.currency_code,"
    "p.recurring_rule_id,p.occurrence_date,"
    "CASE WHEN sc.transaction_id IS NOT NULL OR mc.transaction_id IS NOT NULL THEN 1 ELSE 0 END AS cancelled,"
    "COALESCE(mp.principal_minor,mc.principal_minor) AS principal_minor,"
    "COALESCE(mp.interest_minor,mc.interest_minor) AS interest_minor,"
    "COALESCE(mp.insurance_minor,mc.insurance_minor) AS insurance_minor "
    "FROM transactions t "
    "JOIN transaction_entries e ON e.transaction_id=t.id "
    "LEFT JOIN recurring_postings p ON p.transaction_id=t.id "
    "LEFT JOIN recurring_standard_cancellations sc ON sc.transaction_id=t.id "
    "LEFT JOIN mortgage_payment_cancellations mc ON mc.transaction_id=t.id "
    "LEFT JOIN effective_mortgage_payments mp ON mp.transaction_id=t.id "
    "WHERE t.household_id=? AND t.transaction_date BETWEEN ? AND ? "
    "ORDER BY t.transaction_date,t.id,e.id";

// Mortgages without a recurring rule are left out here, so the id column can be decoded as
// required.
constexpr const char* kMortgageRules =
    "SELECT m.recurring_rule_id FROM mortgage_details m JOIN liabilities l ON l.id=m.liability_id "
    "WHERE l.household_id=? AND m.recurring_rule_id IS NOT NULL";

// Pairs the stored words with the domain kinds. A new stored kind needs a line here, or its rows
// have nothing to map to.
constexpr std::pair<std::string_view, domain::TransactionKind> kKinds[] = {
    {"standard", domain::TransactionKind::Standard},
    {"transfer", domain::TransactionKind::Transfer},
    {"account_opening", domain::TransactionKind::AccountOpening},
    {"asset_transfer", domain::TransactionKind::AssetTransfer},
};
constexpr std::pair<std::string_view, domain::TransactionStatus> kStatuses[] = {
    {"posted", domain::TransactionStatus::Posted},
    {"planned", domain::TransactionStatus::Planned},
};

// Two levels of result: an outer error means the column could not be read, while an empty inner
// value means NULL.
Result<std::optional<std::int64_t>> optional_amount(const Row& row, std::string_view column) {
    auto value = row.optional_int64(column);
    if (!value) return fail(repository_error(value.error()));
    return *value;
}

// The columns read from a transaction's first row only.
Result<MonthTransaction> decode_header(const Row& row, const EntityId& id, const domain::Currency& currency) {
    // The currency is that of the transaction's first entry; the split amounts are stored without
    // one and take it over.
    auto date = decode_date_column(row, "transaction_date");
    if (!date) return fail(date.error());
    auto kind = decode_word_column(row, "transaction_kind", kKinds);
    if (!kind) return fail(kind.error());
    auto status = decode_word_column(row, "status", kStatuses);
    if (!status) return fail(status.error());
    auto rule = decode_optional_id_column(row, "recurring_rule_id");
    if (!rule) return fail(rule.error());
    auto occurrence = decode_optional_date_column(row, "occurrence_date");
    if (!occurrence) return fail(occurrence.error());
    // Both columns come from the same joined posting row, so they are either both set or both
    // NULL. This check is also what allows both to be dereferenced when only the rule is tested
    // below.
    if (rule->has_value() != occurrence->has_value()) return fail(ApplicationError::Kind::Repository);
    std::optional<std::int64_t> parts[3];
    constexpr std::string_view kParts[] = {"principal_minor", "interest_minor", "insurance_minor"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto part = optional_amount(row, kParts[i]);
        if (!part) return fail(part.error());
        parts[i] = *part;
    }
    // A split is whole or absent. Parts of 80000, 15000 and NULL count as 2 and fail, while 80000,
    // 15000 and 0 count as 3, because a stored zero is a value.
    const auto present = std::ranges::count_if(parts, [](const auto& part) { return part.has_value(); });
    if (present != 0 && present != 3) return fail(ApplicationError::Kind::Repository);
    auto label = row.text("label");
    if (!label) return fail(repository_error(label.error()));
    auto cancelled = row.int64("cancelled");
    if (!cancelled) return fail(repository_error(cancelled.error()));

    MonthTransaction transaction{.id = id,
                                 .date = *date,
                                 .label = std::move(*label),
                                 .kind = *kind,
                                 .status = *status,
                                 .cancelled = *cancelled != 0,
                                 .posting = std::nullopt,
                                 .split = std::nullopt,
                                 .entries = {}};
    if (*rule) transaction.posting = recurring_rule_repository::PostedOccurrence{**rule, **occurrence};
    // All three parts are known to be set here, so none of the dereferences can hit an empty
    // optional.
    if (present == 3) {
        transaction.split = domain::MortgagePaymentSplit{Money{currency, *parts[0]}, Money{currency, *parts[1]},
                                                         Money{currency, *parts[2]}};
    }
    return transaction;
}

}  // namespace

// Both dates are inclusive, and transactions come out by date and then by id. A transaction
// without entries does not appear, because entries are inner-joined.
Result<std::vector<MonthTransaction>> month_transactions(Executor executor, const EntityId& household_id,
                                                         CalendarDate first, CalendarDate last) {
    return executor.run([&](Connection& connection) -> Result<std::vector<MonthTransaction>> {
        auto statement = connection.prepare(kMonthTransactions);
        if (!statement) return fail(repository_error(statement.error()));
        statement->bind_all(household_id.to_string(), stored_date_text(first), stored_date_text(last));
        std::vector<MonthTransaction> transactions;
        // Maps a transaction id to its index in the vector. An index stays valid when the vector
        // grows, where a pointer or reference to an element might not.
        std::unordered_map<EntityId, std::size_t> seen;
        while (true) {
            auto has_row = statement->step();
            if (!has_row) return fail(repository_error(has_row.error()));
            if (!*has_row) break;
            const Row& row = statement->row();
            auto id = decode_id_column(row, "id");
            if (!id) return fail(id.error());
            auto amount = row.int64("amount_minor");
            if (!amount) return fail(repository_error(amount.error()));
            auto currency = decode_currency_column(row, "currency_code");
            if (!currency) return fail(currency.error());
            auto account = decode_id_column(row, "account_id");
            if (!account) return fail(account.error());
            domain::CalendarEventEntry entry{Money{*currency, *amount}, *account};

            // The size before the push is the index the new transaction will get. For rows A, A, B
            // the first A takes 0, the second A finds 0 and only adds its entry, and B takes 1.
            const auto [at, inserted] = seen.try_emplace(*id, transactions.size());
            if (!inserted) {
                transactions[at->second].entries.push_back(std::move(entry));
                continue;
            }
            // If the header fails, the function returns at once, so the index just stored for this
            // id is never used without its element.
            auto transaction = decode_header(row, *id, *currency);
            if (!transaction) return fail(transaction.error());
            transaction->entries.push_back(std::move(entry));
            transactions.push_back(std::move(*transaction));
        }
        for (MonthTransaction& transaction : transactions) {
            if (transaction.kind != domain::TransactionKind::Transfer || transaction.entries.size() < 2) continue;
            // Puts the outgoing side of a transfer first: entries of 5000 and -5000 become -5000,
            // 5000. Equal amounts keep their entry id order from the query, as do the entries of
            // other kinds.
            std::ranges::stable_sort(transaction.entries, [](const auto& a, const auto& b) {
                return a.amount.amount_minor < b.amount.amount_minor;
            });
        }
        return transactions;
    });
}

Result<std::set<EntityId>> mortgage_rule_ids(Executor executor, const EntityId& household_id) {
    auto ids = executor.run([&](Connection& connection) {
        return query_all(
            connection, kMortgageRules, [](const Row& row) { return decode_id_column(row, "recurring_rule_id"); },
            household_id.to_string());
    });
    if (!ids) return fail(ids.error());
    // The query may return a rule more than once if several mortgages share it; the set keeps one
    // of each.
    return std::set<EntityId>(ids->begin(), ids->end());
}

}  // namespace quillmoor::storage::financial_calendar_repository
