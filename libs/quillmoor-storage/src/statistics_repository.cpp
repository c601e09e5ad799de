#include "quillmoor/storage/statistics_repository.hpp"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "quillmoor/storage/account_day_sums.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_page.hpp"

namespace quillmoor::storage::statistics_repository {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::int128;

namespace {

// ?1 household, ?2 from, ?3 to, ?4 currency, ?5 the mortgage preset key. A
// standard transaction has one entry; its splits share its sign. The mortgage
// payments' debits are left out of the first branch: only their interest and
// insurance are spending, in the second. That branch reads the payments'
// figures as effective_mortgage_payments does (the latest correction, else the
// breakdown) but without it: the view's debt valuations are a recursive walk
// over every valuation of every loan, which the interest and insurance do not
// need, and which cost more than the whole year's transactions. Both read the
// transactions as effective_transactions gives them, written out so that the
// date index can be named: the household and status index holds every column
// read of them, and SQLite would otherwise read every posted transaction of the
// household through it.
constexpr std::string_view kCategoryMonthTotalsSql = R"sql(
SELECT month, expense, category_id, SUM(high) AS high, SUM(low) AS low FROM (
SELECT substr(t.transaction_date, 1, 7) AS month, e.amount_minor < 0 AS expense, s.category_id AS category_id,
       SUM(COALESCE(s.amount_minor, e.amount_minor) >> 32) AS high,
       SUM(COALESCE(s.amount_minor, e.amount_minor) & 4294967295) AS low
FROM transactions AS t INDEXED BY transactions_household_date_index
JOIN transaction_entries AS e ON e.transaction_id = t.id
LEFT JOIN transaction_splits AS s ON s.transaction_entry_id = e.id
WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_kind = 'standard'
  AND t.transaction_date BETWEEN ?2 AND ?3
  AND NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id)
  AND NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = t.id)
  AND e.currency_code = ?4 AND e.amount_minor <> 0
  AND NOT EXISTS (SELECT 1 FROM recurring_postings AS p
                  WHERE p.transaction_id = t.id AND p.liability_valuation_id IS NOT NULL)
GROUP BY month, expense, s.category_id
UNION ALL
SELECT substr(t.transaction_date, 1, 7), 1,
       COALESCE(mc.category_id, (SELECT c.id FROM categories AS c WHERE c.household_id = t.household_id
                                 AND c.preset_key = ?5)),
       -SUM(COALESCE(k.new_interest_minor, d.interest_minor, 0) >> 32)
           - SUM(COALESCE(k.new_insurance_minor, d.insurance_minor, 0) >> 32),
       -SUM(COALESCE(k.new_interest_minor, d.interest_minor, 0) & 4294967295)
           - SUM(COALESCE(k.new_insurance_minor, d.insurance_minor, 0) & 4294967295)
FROM transactions AS t INDEXED BY transactions_household_date_index
JOIN recurring_postings AS p ON p.transaction_id = t.id AND p.liability_valuation_id IS NOT NULL
JOIN transaction_entries AS e ON e.transaction_id = t.id
LEFT JOIN mortgage_payment_details AS d ON d.transaction_id = t.id
LEFT JOIN mortgage_payment_corrections AS k ON k.transaction_id = t.id
    AND k.version = (SELECT max(k2.version) FROM mortgage_payment_corrections AS k2 WHERE k2.transaction_id = t.id)
LEFT JOIN mortgage_payment_categories AS mc ON mc.transaction_id = t.id
WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_kind = 'standard'
  AND t.transaction_date BETWEEN ?2 AND ?3
  AND NOT EXISTS (SELECT 1 FROM recurring_standard_cancellations AS c WHERE c.transaction_id = t.id)
  AND NOT EXISTS (SELECT 1 FROM mortgage_payment_cancellations AS m WHERE m.transaction_id = t.id)
  AND e.currency_code = ?4
  AND (COALESCE(k.new_interest_minor, d.interest_minor, 0) <> 0
       OR COALESCE(k.new_insurance_minor, d.insurance_minor, 0) <> 0)
GROUP BY 1, 3
) GROUP BY month, expense, category_id ORDER BY month, expense, category_id
)sql";

// The same rows for whole months from the sums the writes keep (migration
// 0045): ?1 household, ?2 first month, ?3 last month ("YYYY-MM"), ?4 currency,
// ?5 the mortgage preset key. A mortgage payment without a category of its own
// ('*') takes the preset category as it is now, and falls with the entries
// without splits ('') when there is none, as in the statement above.
constexpr std::string_view kMonthSumsSql = R"sql(
SELECT month, expense,
       CASE category_key WHEN '' THEN NULL
           WHEN '*' THEN (SELECT c.id FROM categories AS c WHERE c.household_id = ?1 AND c.preset_key = ?5)
           ELSE category_key END AS category_id,
       SUM(high_sum) AS high, SUM(low_sum) AS low
FROM category_month_sums
WHERE household_id = ?1 AND currency_code = ?4 AND month BETWEEN ?2 AND ?3 AND row_count > 0
GROUP BY month, expense, category_id ORDER BY month, expense, category_id
)sql";

// ?1 household, ?2 through, ?3 currency; ?4 the account, in the second form.
#define QUILLMOOR_ACCOUNT_MONTH_CHANGES(tables, account_condition)                                          \
    "SELECT e.account_id AS entity, MAX(t.transaction_date) AS date, SUM(e.amount_minor >> 32) AS high, "   \
    "SUM(e.amount_minor & 4294967295) AS low FROM " tables                                                  \
    " ON e.transaction_id = t.id "                                                                          \
    "WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_date <= ?2 AND e.currency_code = " \
    "?3" account_condition " GROUP BY e.account_id, substr(t.transaction_date, 1, 7) ORDER BY date, entity"
// The plain statements of the changes, which the kept sums below must agree with:
// every account's from the transactions in date order (CROSS JOIN keeps SQLite
// from walking the entries by account and looking each transaction up)...
constexpr std::string_view kAccountMonthChangesSql =
    QUILLMOOR_ACCOUNT_MONTH_CHANGES("effective_transactions AS t CROSS JOIN transaction_entries AS e", "");
// ...and one account's through its own index first, each transaction looked
// up after, rather than every transaction of the range.
constexpr std::string_view kOneAccountMonthChangesSql = QUILLMOOR_ACCOUNT_MONTH_CHANGES(
    "transaction_entries AS e CROSS JOIN effective_transactions AS t", " AND e.account_id = ?4");
#undef QUILLMOOR_ACCOUNT_MONTH_CHANGES

// The signed sum of the two halves' sums.
Result<int128> joined_halves(const Row& row) {
    auto high = row.int64("high");
    if (!high) return fail(repository_error(high.error()));
    auto low = row.int64("low");
    if (!low) return fail(repository_error(low.error()));
    return static_cast<int128>(*high) * (static_cast<int128>(1) << 32) + static_cast<int128>(*low);
}

// The changes from the day sums the writes keep, one row per account and month
// dated on its last day with an entry: the same rows as the plain statements,
// from a few rows per account and day instead of every entry of the history.
Result<std::vector<NetWorthHistoryRow>> kept_month_changes(Connection& connection, const EntityId& household,
                                                           const domain::Currency& currency, CalendarDate through,
                                                           const std::optional<EntityId>& only) {
    struct Change {
        std::string last_date;
        std::string account;
        int128 sum = 0;
    };
    std::vector<Change> changes;
    account_day_sums::Filter filter;
    filter.currency_code = std::string{currency.code()};
    if (only) filter.account_id = only->to_string();
    filter.last_day = stored_date_text(through);
    auto read = account_day_sums::for_each(connection, household.to_string(), filter, [&](const auto& day) {
        // Days come by account, then date: a month goes on while both are the same.
        if (changes.empty() || changes.back().account != day.account_id ||
            std::string_view{changes.back().last_date}.substr(0, 7) != day.day.substr(0, 7)) {
            changes.push_back(Change{std::string{day.day}, std::string{day.account_id}, 0});
        }
        changes.back().last_date = std::string{day.day};
        changes.back().sum += day.sum;  // cannot leave 128 bits: fewer than 2^63 entries
    });
    if (!read) return fail(std::move(read.error()));

    // Ordered by date, then account id text, as the plain statement orders them.
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return std::tie(a.last_date, a.account) < std::tie(b.last_date, b.account);
    });
    std::vector<NetWorthHistoryRow> rows;
    rows.reserve(changes.size());
    for (const auto& change : changes) {
        auto account = parse_entity_id(change.account);
        if (!account) return fail(std::move(account.error()));
        auto date = parse_stored_date(change.last_date);
        if (!date) return fail(std::move(date.error()));
        const auto amount = domain::narrow_to_i64(change.sum);
        if (!amount) return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
        rows.push_back(NetWorthHistoryRow{NetWorthPart::Accounts, NetWorthComponent::Account, *account, *date, *amount,
                                          currency, false, 0});
    }
    return rows;
}

Result<CalendarDate> month_start(const Row& row) {
    auto text = row.text("month");
    if (!text) return fail(repository_error(text.error()));
    return parse_stored_date(std::move(*text) + "-01");
}

}  // namespace

std::string_view category_month_totals_sql() noexcept { return kCategoryMonthTotalsSql; }
std::string_view account_month_changes_sql(bool one_account) noexcept {
    return one_account ? kOneAccountMonthChangesSql : kAccountMonthChangesSql;
}

Result<std::vector<CategoryMonthTotal>> category_month_totals(Executor executor, const EntityId& household,
                                                              const domain::Currency& currency, CalendarDate from,
                                                              CalendarDate to) {
    const auto decode = [](const Row& row) -> Result<CategoryMonthTotal> {
        auto month = month_start(row);
        if (!month) return fail(std::move(month.error()));
        auto expense = row.int64("expense");
        if (!expense) return fail(repository_error(expense.error()));
        auto category = decode_optional_id_column(row, "category_id");
        if (!category) return fail(std::move(category.error()));
        auto sum = joined_halves(row);
        if (!sum) return fail(std::move(sum.error()));
        const bool spending = *expense != 0;
        // A side holds amounts of one sign only; anything else is a damaged file.
        if (spending ? *sum > 0 : *sum < 0) return fail(ApplicationError::Kind::Repository);
        return CategoryMonthTotal{*month, spending, *category, spending ? -*sum : *sum};
    };
    const std::string household_text = household.to_string();
    const std::string preset{transaction_page::MORTGAGE_CATEGORY_PRESET_KEY};
    // The days of a month the range covers only in part are added up from the
    // transactions; the whole months between come from the kept sums.
    const auto summed_days = [&](Connection& connection, CalendarDate first, CalendarDate last) {
        return query_all(connection, kCategoryMonthTotalsSql, decode, household_text, stored_date_text(first),
                         stored_date_text(last), currency.code(), preset);
    };
    return executor.read_consistently([&](Connection& connection) -> Result<std::vector<CategoryMonthTotal>> {
        if (to < from) return std::vector<CategoryMonthTotal>{};
        const std::optional<CalendarDate> first_whole =
            from.day() == 1 ? std::optional{from} : from.add_days(from.days_in_month() - from.day() + 1);
        const std::optional<CalendarDate> last_whole =
            to.day() == to.days_in_month() ? std::optional{to} : to.add_days(-static_cast<std::int64_t>(to.day()));
        if (!first_whole || !last_whole || *last_whole < *first_whole) return summed_days(connection, from, to);

        std::vector<CategoryMonthTotal> rows;
        if (from < *first_whole) {
            auto head = summed_days(connection, from, *first_whole->add_days(-1));
            if (!head) return fail(std::move(head.error()));
            rows = std::move(*head);
        }
        auto months =
            query_all(connection, kMonthSumsSql, decode, household_text, stored_date_text(*first_whole).substr(0, 7),
                      stored_date_text(*last_whole).substr(0, 7), currency.code(), preset);
        if (!months) return fail(std::move(months.error()));
        rows.insert(rows.end(), std::make_move_iterator(months->begin()), std::make_move_iterator(months->end()));
        if (*last_whole < to) {
            auto tail = summed_days(connection, *last_whole->add_days(1), to);
            if (!tail) return fail(std::move(tail.error()));
            rows.insert(rows.end(), std::make_move_iterator(tail->begin()), std::make_move_iterator(tail->end()));
        }
        return rows;
    });
}

Result<std::vector<NetWorthHistoryRow>> account_month_changes(Executor executor, const EntityId& household,
                                                              const domain::Currency& currency, CalendarDate through,
                                                              const std::optional<EntityId>& account) {
    return executor.run([&](Connection& connection) {
        return read_consistently(connection, [&](Connection& reading) {
            return kept_month_changes(reading, household, currency, through, account);
        });
    });
}

}  // namespace quillmoor::storage::statistics_repository
