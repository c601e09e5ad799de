#include "quillmoor/storage/net_worth_trend.hpp"

#include <string>
#include <utility>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::net_worth_trend {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;

namespace {

// ?1 is the household, ?2 the last date. Financial rows carry their event order
// so that one day's events replay in the order they happened.
constexpr std::string_view kValuationRowsSql = R"sql(
SELECT CASE WHEN a.kind = 'financial_asset' THEN 'financial_valuation' ELSE 'assets' END AS part,
       v.asset_id AS entity, v.valuation_date AS date, v.value_minor AS amount, v.currency AS currency,
       a.archived AS archived, ev.event_order AS event_order
FROM asset_valuations AS v
JOIN assets AS a ON a.id = v.asset_id
JOIN asset_events AS ev ON ev.valuation_id = v.id
WHERE a.household_id = ?1 AND v.valuation_date <= ?2 AND (?3 IS NULL OR a.id = ?3)
UNION ALL
SELECT 'financial_movement', m.asset_id, m.effective_date, m.amount_minor, m.currency, a.archived, ev.event_order
FROM financial_asset_movements AS m
JOIN assets AS a ON a.id = m.asset_id
JOIN asset_events AS ev ON ev.movement_id = m.id
WHERE a.household_id = ?1 AND m.effective_date <= ?2 AND (?3 IS NULL OR a.id = ?3)
)sql";

constexpr std::string_view kDebtRowsSql = R"sql(
UNION ALL
SELECT 'liabilities', lv.liability_id, lv.valuation_date, lv.outstanding_minor, lv.currency, l.archived, 0
FROM effective_liability_valuations AS lv
JOIN liabilities AS l ON l.id = lv.liability_id
WHERE l.household_id = ?1 AND lv.valuation_date <= ?2
)sql";

// The entries are summed per account, currency and the first chosen date on or
// after their own; ?4 onwards are the chosen dates. Only the bound count of
// dates shapes the text.
std::string rows_at_dates_sql(std::size_t count) {
    std::string bucket = "CASE";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string parameter = "?" + std::to_string(4 + i);
        bucket += " WHEN t.transaction_date <= " + parameter + " THEN " + parameter;
    }
    bucket += " END";
    return R"sql(
SELECT 'accounts' AS part, a.id AS entity, '0001-01-01' AS date, 0 AS amount,
       a.currency_code AS currency, 0 AS archived, 0 AS event_order
FROM accounts AS a
WHERE a.household_id = ?1
UNION ALL
SELECT 'accounts', e.account_id, )sql" +
           bucket + R"sql(, SUM(e.amount_minor), e.currency_code, 0, 0
FROM transaction_entries AS e
JOIN effective_transactions AS t ON t.id = e.transaction_id
WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_date <= ?2
GROUP BY e.account_id, e.currency_code, 3
UNION ALL
)sql" + std::string{kValuationRowsSql} +
           std::string{kDebtRowsSql};
}

// SQLite's SUM raises "integer overflow" rather than widening.
bool is_sum_overflow(const SqlError& error) {
    return error.kind == SqlError::Kind::Sqlite && error.message.find("integer overflow") != std::string::npos;
}

}  // namespace

Result<std::optional<std::vector<NetWorthHistoryRow>>> rows_at_dates(Executor executor, const EntityId& household,
                                                                     std::span<const CalendarDate> dates) {
    if (dates.empty() || dates.size() > max_dates) return fail(ApplicationError::Kind::Repository);
    for (std::size_t i = 1; i < dates.size(); ++i) {
        if (dates[i] <= dates[i - 1]) return fail(ApplicationError::Kind::Repository);
    }
    const std::string sql = rows_at_dates_sql(dates.size());
    const std::string id = household.to_string();
    return executor.run([&](Connection& connection) -> Result<std::optional<std::vector<NetWorthHistoryRow>>> {
        auto statement = connection.prepare(sql);
        if (!statement) return fail(repository_error(statement.error()));
        statement->bind(1, id);
        statement->bind(2, stored_date_text(dates.back()));
        statement->bind_null(3);
        for (std::size_t i = 0; i < dates.size(); ++i) {
            statement->bind(static_cast<int>(4 + i), stored_date_text(dates[i]));
        }
        // Every row is read before any is decoded: an overflow may be reported late.
        std::vector<Result<NetWorthHistoryRow>> decoded;
        while (true) {
            auto has_row = statement->step();
            if (!has_row) {
                if (is_sum_overflow(has_row.error())) return std::optional<std::vector<NetWorthHistoryRow>>{};
                return fail(repository_error(has_row.error()));
            }
            if (!*has_row) break;
            decoded.push_back(net_worth_history_row_from_row(statement->row()));
        }
        std::vector<NetWorthHistoryRow> rows;
        rows.reserve(decoded.size());
        for (auto& row : decoded) {
            if (!row) return fail(std::move(row.error()));
            rows.push_back(std::move(*row));
        }
        return std::optional<std::vector<NetWorthHistoryRow>>{std::move(rows)};
    });
}

Result<std::vector<NetWorthHistoryRow>> asset_rows(Executor executor, const EntityId& household, const EntityId& asset,
                                                   CalendarDate through) {
    const std::string household_id = household.to_string();
    const std::string asset_id = asset.to_string();
    const std::string date = stored_date_text(through);
    return executor.run([&](Connection& connection) {
        return query_all(connection, kValuationRowsSql, net_worth_history_row_from_row, household_id, date, asset_id);
    });
}

}  // namespace quillmoor::storage::net_worth_trend
