#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_page_recent.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/id_json.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

namespace quillmoor::storage::transaction_page {

using application::ApplicationError;
using domain::EntityId;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionSplit;

namespace {

using Parameter = std::variant<std::string, std::int64_t>;

// The page's rows; entries and splits decoded by the transaction repository's readers.
using PageRow = transaction_repository::TransactionHeaderRow;

struct MovementRow {
    std::string id;
    std::string transaction_id;
    std::string asset_id;
};

struct FetchedPage {
    std::vector<PageRow> rows;
    std::vector<TransactionEntry> entries;
    std::vector<TransactionSplit> splits;
    std::vector<MovementRow> movements;
    bool has_more = false;
};

template <typename T>
Result<T> column_value(DecodeResult<T> value) {
    if (!value) return fail(repository_error(value.error()));
    return std::move(*value);
}

Result<PageRow> read_page_row(const Row& row) { return transaction_repository::read_transaction_header_row(row, true); }

Result<MovementRow> read_movement_row(const Row& row) {
    MovementRow out;
    const std::pair<std::string_view, std::string*> columns[] = {
        {"id", &out.id}, {"transaction_id", &out.transaction_id}, {"asset_id", &out.asset_id}};
    for (const auto& [name, target] : columns) {
        auto value = column_value(row.text(name));
        if (!value) return fail(std::move(value.error()));
        *target = std::move(*value);
    }
    return out;
}

// query_all for a statement whose number of parameters is known only at run time.
template <typename Decode>
auto query_bound(Connection& connection, const std::string& sql, const std::vector<Parameter>& parameters,
                 Decode&& decode)
    -> Result<std::vector<typename std::invoke_result_t<Decode, const Row&>::value_type>> {
    using T = typename std::invoke_result_t<Decode, const Row&>::value_type;
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    int index = 0;
    for (const auto& parameter : parameters) {
        ++index;
        std::visit([&](const auto& value) { statement->bind(index, value); }, parameter);
    }
    std::vector<T> out;
    while (true) {
        auto has_row = statement->step();
        if (!has_row) return fail(repository_error(has_row.error()));
        if (!*has_row) break;
        auto value = decode(statement->row());
        if (!value) return fail(std::move(value.error()));
        out.push_back(std::move(*value));
    }
    return out;
}

// "?, ?, ?" for n values.
std::string placeholders(std::size_t n) {
    std::string out;
    out.reserve(n * 3);
    for (std::size_t i = 0; i < n; ++i) out += i == 0 ? "?" : ", ?";
    return out;
}

// The rows of a page statement (at most `limit` kept; one more tells has_more) with
// their entries, splits and movement links. The follow-up statements take the page's
// ids as one JSON array, walked in order with one index look-up each: an IN list would
// be sorted into a temporary index first, and its rows sorted again for an ORDER BY.
Result<FetchedPage> fetch_rows(Connection& connection, const PageStatement& statement, std::int64_t limit) {
    auto rows = query_bound(connection, statement.sql, statement.parameters, read_page_row);
    if (!rows) return fail(std::move(rows.error()));
    FetchedPage fetched;
    fetched.has_more = std::cmp_greater(rows->size(), limit);
    if (fetched.has_more) rows->resize(static_cast<std::size_t>(limit));
    fetched.rows = std::move(*rows);
    if (fetched.rows.empty()) return fetched;

    const std::vector<Parameter> parameters{
        id_json_array(fetched.rows, [](const auto& row) -> const std::string& { return row.id; })};

    auto entries = query_bound(
        connection, "SELECT e.* FROM json_each(?) j CROSS JOIN transaction_entries e ON e.transaction_id = j.value",
        parameters, [](const Row& row) { return transaction_repository::transaction_entry_from_row(row); });
    if (!entries) return fail(std::move(entries.error()));
    fetched.entries = std::move(*entries);

    // The splits by the entries just read: their ids need no second look-up of the entries.
    std::string entry_ids =
        id_json_array(fetched.entries, [](const TransactionEntry& entry) { return entry.id.to_string(); });
    auto splits = query_bound(connection,
                              "SELECT s.* FROM json_each(?) j CROSS JOIN transaction_splits s "
                              "ON s.transaction_entry_id = j.value",
                              std::vector<Parameter>{std::move(entry_ids)},
                              [](const Row& row) { return transaction_repository::transaction_split_from_row(row); });
    if (!splits) return fail(std::move(splits.error()));
    fetched.splits = std::move(*splits);

    auto movements = query_bound(connection,
                                 "SELECT m.id, m.transaction_id, m.asset_id FROM json_each(?) j CROSS JOIN "
                                 "financial_asset_movements m ON m.transaction_id = j.value",
                                 parameters, read_movement_row);
    if (!movements) return fail(std::move(movements.error()));
    fetched.movements = std::move(*movements);
    return fetched;
}

PageStatement page_statement_of(const TransactionPageQuery& query, std::int64_t limit);

Result<FetchedPage> fetch_page(Connection& connection, const TransactionPageQuery& query, std::int64_t limit) {
    return fetch_rows(connection, page_statement_of(query, limit), limit);
}

// The fetched rows joined in memory, one hash look-up per transaction and entry.
class PageBuilder {
public:
    explicit PageBuilder(FetchedPage& fetched) {
        for (auto& entry : fetched.entries) entries_[entry.transaction_id].push_back(std::move(entry));
        for (auto& split : fetched.splits) splits_[split.transaction_entry_id].push_back(std::move(split));
        for (auto& movement : fetched.movements) movements_.emplace(movement.transaction_id, std::move(movement));
        // A transaction's entries and an entry's splits in id order, as the aggregates hold them.
        for (auto& [id, entries] : entries_) std::ranges::sort(entries, {}, &TransactionEntry::id);
        for (auto& [id, splits] : splits_) std::ranges::sort(splits, {}, &TransactionSplit::id);
    }

    Result<PagedTransaction> build(const PageRow& row) const {
        auto fields = transaction_repository::decode_transaction_header(row);
        if (!fields) return fail(std::move(fields.error()));
        const EntityId& id = fields->id;
        const auto status = fields->status;

        const auto found = entries_.find(id);
        if (found == entries_.end() || found->second.empty()) return fail(ApplicationError::Kind::Repository);
        const std::vector<TransactionEntry>& entries = found->second;
        const std::string kind = row.transaction_kind.value_or("");

        if (kind == "standard") {
            if (entries.size() != 1) return fail(ApplicationError::Kind::Repository);
            std::vector<TransactionSplit> splits;
            if (const auto* rows = splits_of(entries[0].id)) splits = *rows;
            auto header =
                Transaction::new_standard(id, fields->household_id, fields->transaction_date, status, row.label);
            if (!header) return fail(std::move(header.error()));
            auto standard = Transaction::check_standard(std::move(*header), entries[0], std::move(splits));
            if (!standard) return fail(std::move(standard.error()));
            return PagedTransaction{std::move(*standard)};
        }
        if (kind == "transfer") {
            if (entries.size() != 2 || splits_of(entries[0].id) || splits_of(entries[1].id))
                return fail(ApplicationError::Kind::Repository);
            // Entries come in id order: the first positive one receives the money.
            std::size_t destination_index = 0;
            if (entries[0].amount.amount_minor > 0) {
                destination_index = 0;
            } else if (entries[1].amount.amount_minor > 0) {
                destination_index = 1;
            } else {
                return fail(ApplicationError::Kind::Repository);
            }
            auto header =
                Transaction::new_transfer(id, fields->household_id, fields->transaction_date, status, row.label);
            if (!header) return fail(std::move(header.error()));
            auto transfer =
                domain::Transfer::check(std::move(*header), entries[1 - destination_index], entries[destination_index]);
            if (!transfer) return fail(std::move(transfer.error()));
            return PagedTransaction{std::move(*transfer)};
        }
        if (kind == "asset_transfer") {
            if (entries.size() != 1 || status != domain::TransactionStatus::Posted || splits_of(entries[0].id)) {
                return fail(ApplicationError::Kind::Repository);
            }
            const auto movement = movements_.find(row.id);
            if (movement == movements_.end()) return fail(ApplicationError::Kind::Repository);
            auto asset_id = parse_entity_id(movement->second.asset_id);
            if (!asset_id) return fail(std::move(asset_id.error()));
            auto movement_id = parse_entity_id(movement->second.id);
            if (!movement_id) return fail(std::move(movement_id.error()));
            auto header =
                Transaction::new_asset_transfer(id, fields->household_id, fields->transaction_date, row.label);
            if (!header) return fail(std::move(header.error()));
            return PagedTransaction{PagedAssetTransfer{std::move(*header), entries[0], *asset_id, *movement_id}};
        }
        return fail(ApplicationError::Kind::Repository);
    }

private:
    const std::vector<TransactionSplit>* splits_of(const EntityId& entry_id) const {
        const auto found = splits_.find(entry_id);
        return found == splits_.end() || found->second.empty() ? nullptr : &found->second;
    }

    std::unordered_map<EntityId, std::vector<TransactionEntry>> entries_;
    std::unordered_map<EntityId, std::vector<TransactionSplit>> splits_;
    std::unordered_map<std::string, MovementRow> movements_;
};

// The fetched rows rebuilt, each of them required to be of kind `Kind`.
template <typename Kind>
Result<std::vector<Kind>> built_as(FetchedPage& fetched) {
    const PageBuilder builder{fetched};
    std::vector<Kind> out;
    out.reserve(fetched.rows.size());
    for (const auto& row : fetched.rows) {
        auto item = builder.build(row);
        if (!item) return fail(std::move(item.error()));
        auto* value = std::get_if<Kind>(&item->value);
        if (value == nullptr) return fail(ApplicationError::Kind::Repository);
        out.push_back(std::move(*value));
    }
    return out;
}

}  // namespace

std::int64_t effective_limit(const TransactionPageQuery& query) noexcept {
    if (query.page_size == 0) return 1;
    const bool posted = query.period && query.period->status == domain::TransactionStatus::Posted;
    return std::min<std::int64_t>(query.page_size, posted ? TRANSACTION_PAGE_MAX_POSTED : TRANSACTION_PAGE_MAX);
}

PageStatement page_statement(const TransactionPageQuery& query) {
    return page_statement_of(query, effective_limit(query));
}

namespace {

PageStatement page_statement_of(const TransactionPageQuery& query, std::int64_t limit) {
    PageStatement out;
    std::string& sql = out.sql;
    auto& parameters = out.parameters;
    sql.reserve(1024);
    sql +=
        "SELECT t.* FROM effective_transactions t "
        "WHERE t.transaction_kind <> 'account_opening' AND t.household_id = ?";
    parameters.emplace_back(query.household_id.to_string());

    if (query.period) {
        if (query.period->status == domain::TransactionStatus::Planned) {
            sql += " AND t.status = 'planned'";
        } else {
            // Mortgage payments are left out: their figures come from their breakdown.
            // The "+" keeps SQLite off the (household, status) index, which holds
            // every posted transaction of the household: the range's dates lead.
            sql +=
                " AND +t.status = 'posted' AND t.transaction_kind = 'standard' AND NOT EXISTS (SELECT 1 FROM "
                "recurring_postings p WHERE p.transaction_id = t.id AND p.liability_valuation_id IS NOT NULL)";
        }
        sql += " AND t.transaction_date BETWEEN ? AND ?";
        parameters.emplace_back(stored_date_text(query.period->from));
        parameters.emplace_back(stored_date_text(query.period->to));
    }

    if (query.account_id) {
        sql += " AND EXISTS (SELECT 1 FROM transaction_entries e WHERE e.transaction_id = t.id AND e.account_id = ?)";
        parameters.emplace_back(query.account_id->to_string());
    }

    if (query.category) {
        std::string condition;
        std::string value;
        if (const auto* group = std::get_if<TransactionCategoryFilter::Group>(&query.category->value)) {
            condition = "c.group_name = ?";
            value = group->group_name;
        } else {
            condition = "c.id = ?";
            value = std::get<TransactionCategoryFilter::Category>(query.category->value).category_id.to_string();
        }
        // A split in the category, or a mortgage payment booked on it: its own
        // payment category, else the household's mortgage preset category. The
        // matching transactions are gathered once, from the category's splits and
        // the payments, and each row is tested against that list: tested row by
        // row, a category that matches few transactions (the mortgage preset)
        // costs several look-ups for every transaction of the household.
        const std::string household = query.household_id.to_string();
        sql +=
            " AND t.transaction_kind = 'standard' AND t.id IN (SELECT e.transaction_id FROM categories c "
            "JOIN transaction_splits s ON s.category_id = c.id JOIN transaction_entries e "
            "ON e.id = s.transaction_entry_id WHERE c.household_id = ? AND ";
        parameters.emplace_back(household);
        sql += condition;
        parameters.emplace_back(value);
        sql +=
            " UNION ALL SELECT mp.transaction_id FROM effective_mortgage_payments mp LEFT JOIN "
            "mortgage_payment_categories mc ON mc.transaction_id=mp.transaction_id JOIN categories c ON "
            "c.id=COALESCE(mc.category_id,(SELECT default_category.id FROM categories default_category WHERE "
            "default_category.household_id=? AND default_category.preset_key=?)) WHERE c.household_id=? AND ";
        parameters.emplace_back(household);
        parameters.emplace_back(std::string{MORTGAGE_CATEGORY_PRESET_KEY});
        parameters.emplace_back(household);
        sql += condition;
        parameters.emplace_back(std::move(value));
        sql += ")";
    }

    if (query.cursor) {
        sql += " AND (t.transaction_date, t.id) < (?, ?)";
        parameters.emplace_back(stored_date_text(query.cursor->transaction_date));
        parameters.emplace_back(query.cursor->id.to_string());
    }

    sql += " ORDER BY t.transaction_date DESC, t.id DESC LIMIT ?";
    parameters.emplace_back(query.probe_more ? limit + 1 : limit);
    return out;
}

Result<TransactionPage> load_up_to(Executor executor, const TransactionPageQuery& query, std::int64_t limit) {
    // Only reading happens inside the transaction; building the aggregates waits
    // until the connection has gone back.
    auto fetched =
        executor.read_consistently([&](Connection& connection) { return fetch_page(connection, query, limit); });
    if (!fetched) return fail(std::move(fetched.error()));

    TransactionPage page;
    if (fetched->rows.empty()) return page;
    page.has_more = fetched->has_more;
    const PageBuilder builder{*fetched};
    page.items.reserve(fetched->rows.size());
    for (const auto& row : fetched->rows) {
        auto item = builder.build(row);
        if (!item) return fail(std::move(item.error()));
        page.items.push_back(std::move(*item));
    }
    if (page.has_more) {
        const auto& last = page.items.back().header();
        page.next_cursor = TransactionPageCursor{last.transaction_date(), last.id()};
    }
    return page;
}

}  // namespace

Result<TransactionPage> load_page(Executor executor, const TransactionPageQuery& query) {
    return load_up_to(executor, query, effective_limit(query));
}

Result<TransactionPage> load_chunk(Executor executor, const TransactionPageQuery& query) {
    return load_up_to(executor, query, TRANSACTION_CHUNK_MAX);
}

PageStatement planned_count_statement(const EntityId& household_id, domain::CalendarDate from,
                                      domain::CalendarDate to) {
    return PageStatement{
        "SELECT count(*) AS n FROM effective_transactions t WHERE t.household_id = ? AND t.status = 'planned' "
        "AND t.transaction_kind IN ('standard', 'transfer') AND t.transaction_date BETWEEN ? AND ?",
        {household_id.to_string(), stored_date_text(from), stored_date_text(to)}};
}

PageStatement planned_first_statement(const EntityId& household_id, domain::CalendarDate from, domain::CalendarDate to,
                                      std::string_view kind, std::uint16_t first) {
    return PageStatement{
        "SELECT t.* FROM effective_transactions t WHERE t.household_id = ? AND t.status = 'planned' "
        "AND t.transaction_kind = ? AND t.transaction_date BETWEEN ? AND ? "
        "ORDER BY t.transaction_date, t.id LIMIT ?",
        {household_id.to_string(), std::string{kind}, stored_date_text(from), stored_date_text(to),
         std::int64_t{first}}};
}

Result<PlannedRange> planned_range(Executor executor, const EntityId& household_id, domain::CalendarDate from,
                                   domain::CalendarDate to, std::uint16_t first) {
    struct Fetched {
        std::uint64_t count = 0;
        FetchedPage standard;
        FetchedPage transfers;
    };
    const std::int64_t limit = first;
    auto fetched = executor.read_consistently([&](Connection& connection) -> Result<Fetched> {
        const PageStatement count_statement = planned_count_statement(household_id, from, to);
        auto counted = query_bound(connection, count_statement.sql, count_statement.parameters,
                                   [](const Row& row) { return column_value(row.int64("n")); });
        if (!counted) return fail(std::move(counted.error()));
        if (counted->size() != 1 || counted->front() < 0) return fail(ApplicationError::Kind::Repository);
        Fetched out;
        out.count = static_cast<std::uint64_t>(counted->front());
        if (out.count == 0 || first == 0) return out;
        auto standard =
            fetch_rows(connection, planned_first_statement(household_id, from, to, "standard", first), limit);
        if (!standard) return fail(std::move(standard.error()));
        out.standard = std::move(*standard);
        auto transfers =
            fetch_rows(connection, planned_first_statement(household_id, from, to, "transfer", first), limit);
        if (!transfers) return fail(std::move(transfers.error()));
        out.transfers = std::move(*transfers);
        return out;
    });
    if (!fetched) return fail(std::move(fetched.error()));

    PlannedRange range;
    range.count = fetched->count;
    auto standard = built_as<PagedTransaction::Standard>(fetched->standard);
    if (!standard) return fail(std::move(standard.error()));
    range.standard = std::move(*standard);
    auto transfers = built_as<PagedTransaction::Transfer>(fetched->transfers);
    if (!transfers) return fail(std::move(transfers.error()));
    range.transfers = std::move(*transfers);
    return range;
}

PageStatement recent_operations_statement(const EntityId& household_id, domain::CalendarDate today,
                                          std::uint16_t count) {
    // The date index leads (the household's newest dates first); the rows of one day are
    // put in the order they were written, which their rowid keeps.
    return PageStatement{
        "SELECT t.* FROM effective_transactions t WHERE t.transaction_kind <> 'account_opening' "
        "AND t.household_id = ? AND (t.transaction_date <= ? OR +t.status = 'posted') "
        "ORDER BY t.transaction_date DESC, (SELECT w.rowid FROM transactions w WHERE w.id = t.id) DESC LIMIT ?",
        {household_id.to_string(), stored_date_text(today), std::min<std::int64_t>(count, TRANSACTION_PAGE_MAX)}};
}

Result<std::vector<PagedTransaction>> recent_operations(Executor executor, const EntityId& household_id,
                                                        domain::CalendarDate today, std::uint16_t count) {
    const PageStatement statement = recent_operations_statement(household_id, today, count);
    const auto limit = std::get<std::int64_t>(statement.parameters.back());
    auto fetched =
        executor.read_consistently([&](Connection& connection) { return fetch_rows(connection, statement, limit); });
    if (!fetched) return fail(std::move(fetched.error()));
    const PageBuilder builder{*fetched};
    std::vector<PagedTransaction> items;
    items.reserve(fetched->rows.size());
    for (const auto& row : fetched->rows) {
        auto item = builder.build(row);
        if (!item) return fail(std::move(item.error()));
        items.push_back(std::move(*item));
    }
    return items;
}

Result<transaction_repository::PlannedProvenanceMap> planned_provenance_of(Executor executor,
                                                                           const EntityId& household_id,
                                                                           std::span<const EntityId> transaction_ids) {
    constexpr std::size_t per_statement = 500;
    return executor.read_consistently(
        [&](Connection& connection) -> Result<transaction_repository::PlannedProvenanceMap> {
            transaction_repository::PlannedProvenanceMap out;
            for (std::size_t first = 0; first < transaction_ids.size(); first += per_statement) {
                const auto chunk =
                    transaction_ids.subspan(first, std::min(per_statement, transaction_ids.size() - first));
                std::vector<Parameter> parameters{household_id.to_string()};
                for (const auto& id : chunk) parameters.emplace_back(id.to_string());
                auto rows = query_bound(connection,
                                        "SELECT p.transaction_id, p.provenance, p.recurring_rule_id, p.occurrence_date "
                                        "FROM planned_provenance p JOIN transactions t ON t.id = p.transaction_id "
                                        "WHERE t.household_id = ? AND p.transaction_id IN (" +
                                            placeholders(chunk.size()) + ")",
                                        parameters, transaction_repository::planned_provenance_from_row);
                if (!rows) return fail(std::move(rows.error()));
                for (auto& [id, provenance] : *rows) out.insert_or_assign(id, std::move(provenance));
            }
            return out;
        });
}

}  // namespace quillmoor::storage::transaction_page
