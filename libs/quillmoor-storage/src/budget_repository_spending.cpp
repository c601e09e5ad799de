#include "quillmoor/storage/budget_repository.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/posted_entry_scan.hpp"

namespace quillmoor::storage::budget_repository {
namespace {

// Posted standard transactions of the household dated ?2..?3 that no
// cancellation removed (the effective_transactions view, written out so that
// the date index can be named: the household and status index holds every
// column read here, and SQLite would otherwise read every posted transaction
// of the household through it), with their expense splits. `{key}` is the
// column the splits are summed by.
#define QUILLMOOR_SPENDING_FROM                                                                             \
    " FROM transactions AS txn INDEXED BY transactions_household_date_index "                               \
    "JOIN transaction_entries AS entry ON entry.transaction_id = txn.id "                                   \
    "JOIN transaction_splits AS split ON split.transaction_entry_id = entry.id "                            \
    "JOIN categories AS category ON category.id = split.category_id "                                       \
    "WHERE txn.household_id = ?1 AND txn.status = 'posted' AND txn.transaction_kind = 'standard' "          \
    "AND category.kind = 'expense' AND txn.transaction_date BETWEEN ?2 AND ?3 "                             \
    "AND NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = txn.id) " \
    "AND NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = txn.id)"

constexpr std::string_view kCategoryTotalsSql =
    "SELECT split.category_id AS spending_key, split.currency_code, SUM(split.amount_minor) AS "
    "amount_minor" QUILLMOOR_SPENDING_FROM " GROUP BY split.category_id, split.currency_code";
constexpr std::string_view kCategorySplitsSql =
    "SELECT split.category_id AS spending_key, split.currency_code, split.amount_minor" QUILLMOOR_SPENDING_FROM;
constexpr std::string_view kGroupTotalsSql =
    "SELECT category.group_name AS spending_key, split.currency_code, SUM(split.amount_minor) AS "
    "amount_minor" QUILLMOOR_SPENDING_FROM
    " AND category.group_name IS NOT NULL GROUP BY category.group_name, split.currency_code";
constexpr std::string_view kGroupSplitsSql =
    "SELECT category.group_name AS spending_key, split.currency_code, split.amount_minor" QUILLMOOR_SPENDING_FROM
    " AND category.group_name IS NOT NULL";

#undef QUILLMOOR_SPENDING_FROM

// Periods longer than a quarter are summed by walking the ledger.
constexpr std::int64_t kLongPeriodDays = 92;

using domain::TextHash;

// SQLite's SUM raises "integer overflow" rather than widening; only that
// failure means "sum the splits here".
bool is_sum_overflow(const SqlError& error) {
    return error.kind == SqlError::Kind::Sqlite && error.message.find("integer overflow") != std::string::npos;
}

// Steps `sql` to the end, adding each row's amount to its (key, currency) total.
// No value when SQLite's SUM overflowed.
Result<std::optional<std::map<std::pair<std::string, std::string>, domain::int128>>> read_sums(
    Connection& connection, std::string_view sql, const std::string& household, const std::string& from,
    const std::string& to) {
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    statement->bind_all(household, from, to);
    std::map<std::pair<std::string, std::string>, domain::int128> sums;
    while (true) {
        auto has_row = statement->step();
        if (!has_row) {
            if (is_sum_overflow(has_row.error())) return std::nullopt;
            return fail(repository_error(has_row.error()));
        }
        if (!*has_row) break;
        const Row row = statement->row();
        auto key = row.text("spending_key");
        if (!key) return fail(repository_error(key.error()));
        auto code = row.text("currency_code");
        if (!code) return fail(repository_error(code.error()));
        auto amount = row.int64("amount_minor");
        if (!amount) return fail(repository_error(amount.error()));
        sums[{std::move(*key), std::move(*code)}] += *amount;  // cannot leave 128 bits: fewer than 2^63 rows
    }
    return std::optional{std::move(sums)};
}

using Sums = std::map<std::pair<std::string, std::string>, domain::int128>;

constexpr std::string_view kCategoriesSql = "SELECT id, kind, group_name FROM categories";
constexpr std::string_view kSpanSql =
    "SELECT min(transaction_date) AS first_day, max(transaction_date) AS last_day FROM transactions "
    "WHERE household_id = ?1";
constexpr std::string_view kEverySplitSql =
    "SELECT s.transaction_entry_id, s.category_id, s.currency_code, s.amount_minor FROM transaction_splits AS s "
    "NOT INDEXED";
// status = 'planned' is status <> 'posted': the schema allows no third status.
// An IN list counts a row once however often it is listed: UNION ALL spares
// the de-duplication.
constexpr std::string_view kUncountedSplitsSql =
    "SELECT s.transaction_entry_id, s.category_id, s.currency_code, s.amount_minor FROM transaction_splits AS s "
    "INDEXED BY transaction_splits_entry_cover_index WHERE s.transaction_entry_id IN (SELECT e.id FROM "
    "transaction_entries AS e INDEXED BY transaction_entries_transaction_cover_index WHERE e.transaction_id IN ("
    "SELECT t.id FROM transactions AS t WHERE t.household_id = ?1 AND t.status = 'planned' "
    "UNION ALL SELECT t.id FROM transactions AS t INDEXED BY transactions_household_status_id_index "
    "WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_kind <> 'standard' "
    "UNION ALL SELECT c.transaction_id FROM recurring_standard_cancellations AS c "
    "UNION ALL SELECT m.transaction_id FROM mortgage_payment_cancellations AS m))";
constexpr std::string_view kAllSplitsSql =
    "SELECT s.transaction_entry_id, s.category_id, s.currency_code, s.amount_minor FROM transaction_splits AS s "
    "INDEXED BY transaction_splits_entry_cover_index";

// Sums of splits under the key of their category (its id, or its group's
// name): only expense categories count, and, by group, only grouped ones.
class KeyedTotals {
public:
    static Result<KeyedTotals> load(Connection& connection, bool by_group) {
        KeyedTotals out;
        auto categories = connection.prepare(kCategoriesSql);
        if (!categories) return fail(repository_error(categories.error()));
        std::unordered_map<std::string, std::size_t> numbers;
        while (true) {
            auto more = categories->step();
            if (!more) return fail(repository_error(more.error()));
            if (!*more) break;
            const Row row = categories->row();
            auto id = row.text("id");
            auto kind = row.text("kind");
            auto group = row.optional_text("group_name");
            if (!id || !kind || !group) return fail(application::ApplicationError::Kind::Repository);
            if (*kind != "expense") continue;
            std::optional<std::string> name = by_group ? std::move(*group) : std::optional<std::string>{*id};
            std::optional<std::size_t> number;
            if (name) {
                number = numbers.try_emplace(*name, out.names_.size()).first->second;
                if (*number == out.names_.size()) out.names_.push_back(std::move(*name));
            }
            out.keys_.emplace(std::move(*id), number);
        }
        return out;
    }

    // Adds `sign` times each split of `statement` (category, currency, amount)
    // whose entry `counts`.
    template <typename Counts>
    Result<void> add(Statement& statement, int sign, const Counts& counts) {
        sqlite3_stmt* const stmt = statement.handle();
        while (true) {
            auto more = statement.step();
            if (!more) return fail(repository_error(more.error()));
            if (!*more) return {};
            auto category = posted_entry_scan::text_at(stmt, 1);
            auto currency = posted_entry_scan::text_at(stmt, 2);
            if (!category || !currency || sqlite3_column_type(stmt, 3) != SQLITE_INTEGER) {
                return fail(application::ApplicationError::Kind::Repository);
            }
            if (!counts(stmt)) continue;
            const auto key = keys_.find(*category);
            if (key == keys_.end() || !key->second) continue;
            const auto code = std::find(currencies_.begin(), currencies_.end(), *currency);
            const auto currency_number = static_cast<std::uint64_t>(code - currencies_.begin());
            if (code == currencies_.end()) currencies_.emplace_back(*currency);
            auto& total = totals_[(static_cast<std::uint64_t>(*key->second) << 32) | currency_number];
            total.sum += sign * static_cast<domain::int128>(sqlite3_column_int64(stmt, 3));
            total.count += sign;
        }
    }

    // The totals of the keys with at least one counted split.
    [[nodiscard]] Sums sums() const {
        Sums out;
        for (const auto& [key, total] : totals_) {
            if (total.count != 0) out[{names_[key >> 32], currencies_[key & 0xffffffff]}] = total.sum;
        }
        return out;
    }

private:
    struct Total {
        domain::int128 sum = 0;
        std::int64_t count = 0;
    };
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::optional<std::size_t>, TextHash, std::equal_to<>> keys_;
    std::vector<std::string> currencies_;
    std::unordered_map<std::uint64_t, Total> totals_;  // key number, currency number
};

// Over a long period the joins above cost a look-up of each split's entry,
// transaction and category; walking the ledger once (posted_entry_scan) and
// the splits once costs a pass of each instead. The same sums either way.
Result<Sums> walked_sums(Connection& connection, const std::string& household, const std::string& from,
                         const std::string& to, bool by_group) {
    auto totals = KeyedTotals::load(connection, by_group);
    if (!totals) return fail(std::move(totals.error()));
    std::unordered_set<std::string, TextHash, std::equal_to<>> entries;
    posted_entry_scan::Filter filter;
    filter.first_date = from;
    filter.last_date = to;
    filter.standard_only = true;
    auto walked = posted_entry_scan::for_each(connection, household, filter, [&](const auto& entry) {
        entries.emplace(entry.entry_id);
        return true;
    });
    if (!walked) return fail(std::move(walked.error()));
    auto splits = connection.prepare(kAllSplitsSql);
    if (!splits) return fail(repository_error(splits.error()));
    auto added = totals->add(*splits, 1, [&](sqlite3_stmt* stmt) {
        const auto entry = posted_entry_scan::text_at(stmt, 0);
        return entry && entries.contains(*entry);
    });
    if (!added) return fail(std::move(added.error()));
    return totals->sums();
}

// A period that holds every transaction of a file that holds one household:
// every split of the file, less the splits of what does not count (planned,
// cancelled, other kinds than standard), each summed in one pass without a
// look-up per split (foreign keys tie every split to an entry and every entry to
// a transaction). None for any other period or file.
Result<std::optional<Sums>> whole_ledger_sums(Connection& connection, const std::string& household,
                                              const std::string& from, const std::string& to, bool by_group) {
    auto only = posted_entry_scan::only_household(connection, household);
    if (!only) return fail(std::move(only.error()));
    if (!*only) return std::optional<Sums>{};
    auto span = connection.prepare(kSpanSql);
    if (!span) return fail(repository_error(span.error()));
    span->bind(1, household);
    auto has_span = span->step();
    if (!has_span || !*has_span) return fail(application::ApplicationError::Kind::Repository);
    auto first_day = span->row().optional_text("first_day");
    auto last_day = span->row().optional_text("last_day");
    if (!first_day || !last_day) return fail(application::ApplicationError::Kind::Repository);
    if ((*first_day && **first_day < from) || (*last_day && **last_day > to)) return std::optional<Sums>{};

    auto totals = KeyedTotals::load(connection, by_group);
    if (!totals) return fail(std::move(totals.error()));
    const auto every = [](sqlite3_stmt*) { return true; };
    auto all = connection.prepare(kEverySplitSql);
    if (!all) return fail(repository_error(all.error()));
    if (auto added = totals->add(*all, 1, every); !added) return fail(std::move(added.error()));
    auto uncounted = connection.prepare(kUncountedSplitsSql);
    if (!uncounted) return fail(repository_error(uncounted.error()));
    uncounted->bind(1, household);
    if (auto removed = totals->add(*uncounted, -1, every); !removed) return fail(std::move(removed.error()));
    return std::optional<Sums>{totals->sums()};
}

Result<std::vector<SpendingTotal>> spending(Executor executor, std::string_view totals_sql, std::string_view splits_sql,
                                            const domain::EntityId& household_id, domain::CalendarDate first,
                                            domain::CalendarDate last, bool by_group) {
    const std::string household = household_id.to_string();
    const std::string from = stored_date_text(first);
    const std::string to = stored_date_text(last);
    auto sums = executor.read_consistently([&](Connection& connection) -> Result<Sums> {
        if (domain::CalendarDate::days_between(first, last) > kLongPeriodDays) {
            auto whole = whole_ledger_sums(connection, household, from, to, by_group);
            if (!whole) return fail(std::move(whole.error()));
            if (*whole) return std::move(**whole);
            return walked_sums(connection, household, from, to, by_group);
        }
        auto summed = read_sums(connection, totals_sql, household, from, to);
        if (!summed) return fail(std::move(summed.error()));
        if (*summed) return std::move(**summed);
        auto added = read_sums(connection, splits_sql, household, from, to);
        if (!added) return fail(std::move(added.error()));
        if (!*added) return fail(application::ApplicationError::Kind::Repository);
        return std::move(**added);
    });
    if (!sums) return fail(std::move(sums.error()));
    std::vector<SpendingTotal> totals;
    totals.reserve(sums->size());
    for (auto& [key, amount] : *sums) {
        auto currency = domain::Currency::parse(key.second);
        if (!currency) return fail(currency.error());
        totals.push_back(SpendingTotal{key.first, std::move(*currency), amount});
    }
    return totals;
}

}  // namespace

Result<std::vector<SpendingTotal>> category_spending(Executor executor, const domain::EntityId& household_id,
                                                     domain::CalendarDate first, domain::CalendarDate last) {
    return spending(executor, kCategoryTotalsSql, kCategorySplitsSql, household_id, first, last, false);
}

Result<std::vector<SpendingTotal>> group_spending(Executor executor, const domain::EntityId& household_id,
                                                  domain::CalendarDate first, domain::CalendarDate last) {
    return spending(executor, kGroupTotalsSql, kGroupSplitsSql, household_id, first, last, true);
}

}  // namespace quillmoor::storage::budget_repository
