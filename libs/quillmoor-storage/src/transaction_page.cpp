/*
 * Turns stored transactions into domain aggregates, for pages of the Transactions list, planned
 * ranges and recent activity, and looks up the provenance of planned ones. Functions that build
 * SQL return the text with its positional parameters; fetch_rows runs such a statement and then
 * reads the entries, splits and asset movements of the rows it kept. All statements of one load
 * run inside one executor.read_consistently call, so they see the same data. PageBuilder then
 * joins the fetched vectors in memory, after that call has returned, and lets the domain checks
 * accept or refuse each transaction.
 */
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_page_recent.hpp"
#include "quillmoor/storage/transaction_page_splits.hpp"

#include <algorithm>
#include <span>
#include <tuple>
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

// A page's row, decoded where SQLite holds it (only the label is copied); entries and
// splits are decoded by the transaction repository's readers.
struct PageRow {
    EntityId id;
    EntityId household_id;
    domain::CalendarDate transaction_date;
    domain::TransactionStatus status;
    std::string label;
    // None for a kind a page never lists.
    std::optional<domain::TransactionKind> kind;
};

// Links an asset transfer to its asset. PageBuilder files these under transaction_id, and build
// hands on the other two ids.
struct MovementRow {
    EntityId id;
    EntityId transaction_id;
    EntityId asset_id;
};

// What the statements returned, not yet joined. A PageBuilder moves the entries and splits out but
// goes on reading `rows` by reference, so this object has to outlive the builder and can feed one
// builder only.
struct FetchedPage {
    std::vector<PageRow> rows;
    std::vector<TransactionEntry> entries;
    std::vector<TransactionSplit> splits;
    std::vector<MovementRow> movements;
    // True when the statement returned more rows than the limit. It can be so only if the
    // statement asked for an extra row.
    bool has_more = false;
};

template <typename T>
Result<T> column_value(DecodeResult<T> value) {
    if (!value) return fail(repository_error(value.error()));
    return std::move(*value);
}

// For a column that must hold text: a NULL is a repository error here, not an empty string. The
// view points into the current row, so it has to be parsed or copied before the statement steps
// on.
Result<std::string_view> text_in_place(const Row& row, std::string_view column) {
    auto text = row.optional_text_view(column);
    if (!text) return fail(repository_error(text.error()));
    if (!*text) return fail(ApplicationError::Kind::Repository);
    return **text;
}

Result<PageRow> read_page_row(const Row& row) {
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto household_id = decode_id_column(row, "household_id");
    if (!household_id) return fail(std::move(household_id.error()));
    auto date_text = text_in_place(row, "transaction_date");
    if (!date_text) return fail(std::move(date_text.error()));
    auto date = parse_stored_date(*date_text);
    if (!date) return fail(std::move(date.error()));
    auto status_text = text_in_place(row, "status");
    if (!status_text) return fail(std::move(status_text.error()));
    // An unknown status refuses the row at once, while an unknown kind further down is kept as an
    // empty optional: it equals none of the kinds that build tests, so the row is refused there.
    const auto status = domain::TransactionStatus::parse(*status_text);
    if (!status) return fail(ApplicationError::Kind::Repository);
    auto label = row.text("label");
    if (!label) return fail(repository_error(label.error()));
    auto kind_text = text_in_place(row, "transaction_kind");
    if (!kind_text) return fail(std::move(kind_text.error()));
    return PageRow{*id, *household_id, *date, *status, std::move(*label), domain::TransactionKind::parse(*kind_text)};
}

Result<MovementRow> read_movement_row(const Row& row) {
    auto id = decode_id_column(row, "id");
    if (!id) return fail(std::move(id.error()));
    auto transaction_id = decode_id_column(row, "transaction_id");
    if (!transaction_id) return fail(std::move(transaction_id.error()));
    auto asset_id = decode_id_column(row, "asset_id");
    if (!asset_id) return fail(std::move(asset_id.error()));
    return MovementRow{*id, *transaction_id, *asset_id};
}

// query_all for a statement whose number of parameters is known only at run time.
template <typename Decode>
auto query_bound(Connection& connection, const std::string& sql, const std::vector<Parameter>& parameters,
                 Decode&& decode)
    -> Result<std::vector<typename std::invoke_result_t<Decode, const Row&>::value_type>> {
    using T = typename std::invoke_result_t<Decode, const Row&>::value_type;
    auto statement = connection.prepare(sql);
    if (!statement) return fail(repository_error(statement.error()));
    // SQLite numbers its parameters from 1, so the index is raised before each bind. The vector
    // must hold its values in the order of the question marks in the SQL.
    int index = 0;
    for (const auto& parameter : parameters) {
        ++index;
        std::visit([&](const auto& value) { statement->bind(index, value); }, parameter);
    }
    std::vector<T> out;
    // All or nothing: an error in a step or in decoding one row drops the rows already gathered,
    // so a caller never takes a partial list for a full one.
    while (true) {
        auto has_row = statement->step();
        if (!has_row) return fail(repository_error(has_row.error()));
        if (!*has_row) break;
        // `decode` runs while the statement stands on the row, and its result outlives that row:
        // it must return values that own their data, not views of columns.
        auto value = decode(statement->row());
        if (!value) return fail(std::move(value.error()));
        out.push_back(std::move(*value));
    }
    return out;
}

// "?, ?, ?" for n values.
std::string placeholders(std::size_t n) {
    std::string out;
    // Three characters a value are enough, as the first takes one and each later one three: for n
    // = 3 the text is 7 long and 9 are reserved. Zero values give an empty string.
    out.reserve(n * 3);
    for (std::size_t i = 0; i < n; ++i) out += i == 0 ? "?" : ", ?";
    return out;
}

// The splits of the entries just read, by the entries' ids: no second look-up of the entries.
Result<std::vector<TransactionSplit>> fetch_splits(Connection& connection,
                                                   const std::vector<TransactionEntry>& entries) {
    std::string entry_ids =
        id_json_array(entries, [](const TransactionEntry& entry) -> const EntityId& { return entry.id; });
    // SQLite does not reorder a CROSS JOIN, so the JSON array is the outer loop and the splits
    // arrive grouped by entry, in the order of `entries`. PageBuilder's one-pass grouping builds
    // on that order. Within an entry the order is left open and settled there.
    return query_bound(connection,
                       "SELECT s.* FROM json_each(?) j CROSS JOIN transaction_splits s "
                       "ON s.transaction_entry_id = j.value",
                       std::vector<Parameter>{std::move(entry_ids)},
                       [](const Row& row) { return transaction_repository::transaction_split_from_row(row); });
}

// The rows of a page statement (at most `limit` kept; one more tells has_more) with
// their entries, splits and movement links. The follow-up statements take the page's
// ids as one JSON array, walked in order with one index look-up each: an IN list would
// be sorted into a temporary index first, and its rows sorted again for an ORDER BY.
// With a split snapshot ready and current, the splits come from it instead.
Result<FetchedPage> fetch_rows(Connection& connection, const PageStatement& statement, std::int64_t limit,
                               SplitSnapshot* snapshot = nullptr) {
    auto rows = query_bound(connection, statement.sql, statement.parameters, read_page_row);
    if (!rows) return fail(std::move(rows.error()));
    FetchedPage fetched;
    // With a limit of 50 and a statement that asked for 51, 51 rows mean there is more, and the
    // last is dropped. std::cmp_greater compares the unsigned size with the signed limit without
    // converting either.
    fetched.has_more = std::cmp_greater(rows->size(), limit);
    // The extra row goes before any ids are collected, so its entries and splits are not read.
    if (fetched.has_more) rows->erase(rows->begin() + limit, rows->end());
    fetched.rows = std::move(*rows);
    if (fetched.rows.empty()) return fetched;

    // An id's place in this array is its row's index in fetched.rows. The entries are matched
    // through that place, so the rows must not be reordered or erased from here on.
    const std::vector<Parameter> parameters{
        id_json_array(fetched.rows, [](const PageRow& row) -> const EntityId& { return row.id; })};

    // Each entry with the position of its row in the array: its transaction's id is known.
    auto entries = query_bound(connection,
                               "SELECT j.key AS position, e.* FROM json_each(?) j CROSS JOIN transaction_entries e "
                               "ON e.transaction_id = j.value",
                               parameters, [&fetched](const Row& row) -> Result<TransactionEntry> {
                                   // json_each gives an array element's index as its key. It is
                                   // checked against the number of rows before it is used as a
                                   // subscript.
                                   auto position = row.int64("position");
                                   if (!position) return fail(repository_error(position.error()));
                                   if (*position < 0 || std::cmp_greater_equal(*position, fetched.rows.size())) {
                                       return fail(ApplicationError::Kind::Repository);
                                   }
                                   return transaction_repository::transaction_entry_from_row(
                                       row, fetched.rows[static_cast<std::size_t>(*position)].id);
                               });
    if (!entries) return fail(std::move(entries.error()));
    fetched.entries = std::move(*entries);

    // Asked inside the consistent read, so whether the snapshot is current is judged beside the
    // entries just fetched. A null, unready or outdated snapshot leads to the SQL statement
    // instead. Both ways fill fetched.splits, and PageBuilder copes with whatever order they come
    // in.
    if (snapshot != nullptr && snapshot->ready() && snapshot->current()) {
        snapshot->append_splits_of(fetched.entries, fetched.splits);
    } else if (auto splits = fetch_splits(connection, fetched.entries); splits) {
        fetched.splits = std::move(*splits);
    } else {
        return fail(std::move(splits.error()));
    }

    // Only an asset transfer has a movement: the other rows need no look-up.
    std::vector<EntityId> asset_transfers;
    // An empty kind compares unequal to AssetTransfer, so such rows are passed over here. With no
    // asset transfer on the page the movements statement is not run at all.
    for (const auto& row : fetched.rows) {
        if (row.kind == domain::TransactionKind::AssetTransfer) asset_transfers.push_back(row.id);
    }
    if (asset_transfers.empty()) return fetched;
    auto movements = query_bound(connection,
                                 "SELECT m.id, m.transaction_id, m.asset_id FROM json_each(?) j CROSS JOIN "
                                 "financial_asset_movements m ON m.transaction_id = j.value",
                                 std::vector<Parameter>{id_json_array(
                                     asset_transfers, [](const EntityId& id) -> const EntityId& { return id; })},
                                 read_movement_row);
    if (!movements) return fail(std::move(movements.error()));
    fetched.movements = std::move(*movements);
    return fetched;
}

// Declared ahead because fetch_page needs it. The definition stands in the second unnamed
// namespace, which is the same namespace within one source file.
PageStatement page_statement_of(const TransactionPageQuery& query, std::int64_t limit);

// The one order of every list of operations newest first, the Transactions list's pages and
// the dashboard's recent activity alike: the newest date first, then the larger id, the
// order the date index keeps and a page's cursor follows.
constexpr std::string_view newest_first = " ORDER BY t.transaction_date DESC, t.id DESC LIMIT ?";

// The same `limit` goes to the statement and to fetch_rows. Were they to differ, fetch_rows would
// cut the page at the wrong row or misjudge has_more.
Result<FetchedPage> fetch_page(Connection& connection, const TransactionPageQuery& query, std::int64_t limit,
                               SplitSnapshot* snapshot) {
    return fetch_rows(connection, page_statement_of(query, limit), limit, snapshot);
}

// The fetched rows joined in memory: each row's entries in id order, each entry's splits
// in id order, as the aggregates hold them.
class PageBuilder {
public:
    explicit PageBuilder(FetchedPage& fetched)
        : rows_(fetched.rows), entries_(std::move(fetched.entries)), splits_(std::move(fetched.splits)) {
        // A first pass that returns false has left entries_ and splits_ as they were read. Its
        // ranges may be half filled, and group_by_sorting clears them before filling them anew.
        if (!group_as_read()) group_by_sorting();
        // emplace keeps the first movement of a transaction; a further one with the same
        // transaction id is ignored.
        for (auto& movement : fetched.movements) movements_.emplace(movement.transaction_id, std::move(movement));
    }

    [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }

    // The item of the row at `position`.
    Result<PagedTransaction> build(std::size_t position) const {
        // `position` must be below size(); it is not checked here. The method changes nothing in
        // the builder, so a row can be built in any order and more than once.
        const PageRow& row = rows_[position];
        const EntityId& id = row.id;
        const auto status = row.status;

        const std::span<const TransactionEntry> entries = entries_of(position);
        // A transaction without entries cannot be expressed as any of the kinds below, so stored
        // data of that shape is reported as a repository error.
        if (entries.empty()) return fail(ApplicationError::Kind::Repository);
        const auto kind = row.kind;

        if (kind == domain::TransactionKind::Standard) {
            if (entries.size() != 1) return fail(ApplicationError::Kind::Repository);
            const auto found = splits_of(entries[0]);
            // Copied, not moved: the builder keeps its vectors intact for the other rows, and its
            // spans go on pointing into them.
            std::vector<TransactionSplit> splits{found.begin(), found.end()};
            auto header = Transaction::new_standard(id, row.household_id, row.transaction_date, status, row.label);
            if (!header) return fail(std::move(header.error()));
            // The header has passed its own check by now; this one judges it together with the
            // entry and its splits. Either failure refuses the transaction.
            auto standard = Transaction::check_standard(std::move(*header), entries[0], std::move(splits));
            if (!standard) return fail(std::move(standard.error()));
            return PagedTransaction{std::move(*standard)};
        }
        if (kind == domain::TransactionKind::Transfer) {
            // A transfer is two entries, and neither may carry splits. The count is tested first,
            // since the later tests read entries[0] and entries[1].
            if (entries.size() != 2 || !splits_of(entries[0]).empty() || !splits_of(entries[1]).empty())
                return fail(ApplicationError::Kind::Repository);
            // Entries come in id order: the first positive one receives the money.
            std::size_t destination_index = 0;
            // With amounts -500 and 500 the second entry is the destination, index 1, and the
            // source is entry 1 - 1 = 0. With 500 and -500 it is the other way round. If neither
            // amount is above zero nothing receives the money and the row is refused; whether the
            // pair fits together is left to Transfer::check.
            if (entries[0].amount.amount_minor > 0) {
                destination_index = 0;
            } else if (entries[1].amount.amount_minor > 0) {
                destination_index = 1;
            } else {
                return fail(ApplicationError::Kind::Repository);
            }
            auto header = Transaction::new_transfer(id, row.household_id, row.transaction_date, status, row.label);
            if (!header) return fail(std::move(header.error()));
            auto transfer =
                domain::Transfer::check(std::move(*header), entries[1 - destination_index], entries[destination_index]);
            if (!transfer) return fail(std::move(transfer.error()));
            return PagedTransaction{std::move(*transfer)};
        }
        if (kind == domain::TransactionKind::AssetTransfer) {
            // The status is tested here because new_asset_transfer is not given one: a row with
            // another status would otherwise lose it unnoticed.
            if (entries.size() != 1 || status != domain::TransactionStatus::Posted || !splits_of(entries[0]).empty()) {
                return fail(ApplicationError::Kind::Repository);
            }
            // fetch_rows looks up movements for this kind, so none found means that the stored
            // transfer has no asset to point to.
            const auto movement = movements_.find(row.id);
            if (movement == movements_.end()) return fail(ApplicationError::Kind::Repository);
            auto header = Transaction::new_asset_transfer(id, row.household_id, row.transaction_date, row.label);
            if (!header) return fail(std::move(header.error()));
            return PagedTransaction{
                PagedAssetTransfer{std::move(*header), entries[0], movement->second.asset_id, movement->second.id}};
        }
        // Reached by any other kind, the empty one included. One such row makes the callers fail
        // the whole list, so the statements have to leave out kinds that cannot be built.
        return fail(ApplicationError::Kind::Repository);
    }

private:
    using Range = std::pair<std::size_t, std::size_t>;

    // The statements read the entries grouped by transaction in the rows' order and the
    // splits grouped by entry in the entries' order (the ids' JSON array leads each join):
    // one pass then finds every group, and only a group's few members are put in order.
    // False, and nothing is settled, when the rows did not come so.
    bool group_as_read() {
        entry_splits_.clear();
        entry_splits_.reserve(entries_.size());
        std::size_t split = 0;
        // Each entry takes the run of splits that starts where the last one stopped. For entries
        // A, B and splits of A, A, B the ranges are (0, 2) and (2, 3). An entry without splits
        // gets an empty range, such as (3, 3).
        for (const auto& entry : entries_) {
            const std::size_t first = split;
            while (split < splits_.size() && splits_[split].transaction_entry_id == entry.id) ++split;
            entry_splits_.emplace_back(first, split);
        }
        // Splits left over mean the order was not as expected. For entries A, B and splits of B,
        // A, entry A gets nothing, B takes the first split, and the pass stops at 1 of 2.
        if (split != splits_.size()) return false;
        row_entries_.clear();
        row_entries_.reserve(rows_.size());
        std::size_t entry = 0;
        // The same walk one level up: each row takes the run of entries that carry its id, and
        // leftover entries again mean another order.
        for (const auto& row : rows_) {
            const std::size_t first = entry;
            while (entry < entries_.size() && entries_[entry].transaction_id == row.id) ++entry;
            row_entries_.emplace_back(first, entry);
        }
        if (entry != entries_.size()) return false;
        // Sorting starts only after both passes have succeeded. It moves splits within their
        // entry's range, so the ranges found above stay true.
        for (const auto& [first, last] : entry_splits_) {
            std::sort(splits_.begin() + first, splits_.begin() + last,
                      [](const TransactionSplit& a, const TransactionSplit& b) { return a.id < b.id; });
        }
        // A transaction has one or two entries: an insertion sort, each entry's splits moving with it.
        for (const auto& [first, last] : row_entries_) {
            // A row with one entry, or none, does not enter this loop. entry_splits_ is parallel
            // to entries_, so both must be swapped together; otherwise an entry would be given the
            // other one's splits.
            for (std::size_t i = first + 1; i < last; ++i) {
                for (std::size_t j = i; j > first && entries_[j].id < entries_[j - 1].id; --j) {
                    std::swap(entries_[j], entries_[j - 1]);
                    std::swap(entry_splits_[j], entry_splits_[j - 1]);
                }
            }
        }
        return true;
    }

    // Any other order: everything sorted, each group found by binary search.
    void group_by_sorting() {
        // Sorting by owner first brings each group together, and the id as second key gives the
        // same order inside a group as the one-pass way does.
        std::ranges::sort(entries_, [](const TransactionEntry& a, const TransactionEntry& b) {
            return std::tie(a.transaction_id, a.id) < std::tie(b.transaction_id, b.id);
        });
        std::ranges::sort(splits_, [](const TransactionSplit& a, const TransactionSplit& b) {
            return std::tie(a.transaction_entry_id, a.id) < std::tie(b.transaction_entry_id, b.id);
        });
        // Returns the half-open index range of the items whose `key` equals `id`. The items must
        // already be sorted by that key. An id without items gives an empty range, which build
        // refuses for entries and reads as "no splits" for splits.
        const auto range_in = [](const auto& items, const EntityId& id, auto key) -> Range {
            const auto [first, last] = std::ranges::equal_range(items, id, {}, key);
            return {static_cast<std::size_t>(first - items.begin()), static_cast<std::size_t>(last - items.begin())};
        };
        row_entries_.clear();
        for (const auto& row : rows_)
            row_entries_.push_back(range_in(entries_, row.id, &TransactionEntry::transaction_id));
        // Filled after entries_ has its final order, because the ranges are stored by an entry's
        // index. An item that belongs to none of the rows falls into no range and so is left out.
        entry_splits_.clear();
        for (const auto& entry : entries_) {
            entry_splits_.push_back(range_in(splits_, entry.id, &TransactionSplit::transaction_entry_id));
        }
    }

    // The span looks into entries_ itself and copies nothing. That matters to splits_of, which
    // needs elements of that very vector.
    std::span<const TransactionEntry> entries_of(std::size_t position) const {
        const auto [first, last] = row_entries_[position];
        return std::span<const TransactionEntry>{entries_}.subspan(first, last - first);
    }
    // `entry` is one of entries_.
    std::span<const TransactionSplit> splits_of(const TransactionEntry& entry) const {
        // The entry's index is worked out from its address. A copy of an entry, equal in every
        // field, would give a meaningless index, so callers pass elements of the span from
        // entries_of.
        const auto [first, last] = entry_splits_[static_cast<std::size_t>(&entry - entries_.data())];
        return std::span<const TransactionSplit>{splits_}.subspan(first, last - first);
    }

    // A reference to the FetchedPage's rows, not a copy: it dangles if the page goes away before
    // the builder.
    const std::vector<PageRow>& rows_;
    std::vector<TransactionEntry> entries_;
    std::vector<TransactionSplit> splits_;
    std::vector<Range> row_entries_;   // per row, into entries_
    std::vector<Range> entry_splits_;  // per entry, into splits_
    std::unordered_map<EntityId, MovementRow> movements_;
};

// The fetched rows rebuilt, each of them required to be of kind `Kind`.
template <typename Kind>
Result<std::vector<Kind>> built_as(FetchedPage& fetched) {
    const PageBuilder builder{fetched};
    std::vector<Kind> out;
    out.reserve(builder.size());
    for (std::size_t position = 0; position < builder.size(); ++position) {
        auto item = builder.build(position);
        if (!item) return fail(std::move(item.error()));
        // Points into `item`, so the value is moved out before the loop's next round ends that
        // item's life. A row of another kind fails the whole list instead of being skipped.
        auto* value = std::get_if<Kind>(&item->value);
        if (value == nullptr) return fail(ApplicationError::Kind::Repository);
        out.push_back(std::move(*value));
    }
    return out;
}

}  // namespace

// A requested size of 0 becomes 1, so a page always asks for at least one row and its cursor can
// advance. Larger sizes are cut to a maximum, which is a separate one for a period of posted
// transactions.
std::int64_t effective_limit(const TransactionPageQuery& query) noexcept {
    if (query.page_size == 0) return 1;
    const bool posted = query.period && query.period->status == domain::TransactionStatus::Posted;
    return std::min<std::int64_t>(query.page_size, posted ? TRANSACTION_PAGE_MAX_POSTED : TRANSACTION_PAGE_MAX);
}

// Gives the statement that load_page runs for the same query, as both take their limit from
// effective_limit.
PageStatement page_statement(const TransactionPageQuery& query) {
    return page_statement_of(query, effective_limit(query));
}

namespace {

// Each condition appends its text and its parameters together, because the values are bound by
// position. A new condition must add both at the same point, and before the ordering, whose LIMIT
// takes the last parameter.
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
        // Planned is the one status tested for; a period with any other status takes the posted
        // branch.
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
        // BETWEEN includes both ends, so a transaction dated exactly `from` or `to` belongs to the
        // period.
        sql += " AND t.transaction_date BETWEEN ? AND ?";
        parameters.emplace_back(stored_date_text(query.period->from));
        parameters.emplace_back(stored_date_text(query.period->to));
    }

    if (query.account_id) {
        // EXISTS tests a transaction once, so one with two entries on the account is not listed
        // twice. A transfer matches from either side.
        sql += " AND EXISTS (SELECT 1 FROM transaction_entries e WHERE e.transaction_id = t.id AND e.account_id = ?)";
        parameters.emplace_back(query.account_id->to_string());
    }

    if (query.category) {
        // Both halves of the UNION below use this condition and value. That is why each half has
        // to name its categories table `c`.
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
        // Question marks in order: household and value for the splits; then household, preset key,
        // household and value for the mortgage payments. UNION ALL may give a transaction twice,
        // which does no harm, as IN only asks whether it is in the list.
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
        // The last use of `value`, so it may be moved; the splits half needed a copy.
        parameters.emplace_back(std::move(value));
        sql += ")";
    }

    if (query.cursor) {
        // Row values compare the date first and the id on a tie. After a cursor at 10 May with id
        // X come the rows of 10 May with an id below X, then all earlier days. The cursor's own
        // row is left out. This must mirror newest_first, or rows would be repeated or skipped
        // between pages.
        sql += " AND (t.transaction_date, t.id) < (?, ?)";
        parameters.emplace_back(stored_date_text(query.cursor->transaction_date));
        parameters.emplace_back(query.cursor->id.to_string());
    }

    sql += newest_first;
    // The extra row is what lets fetch_rows see that more follows. Without probe_more at most
    // `limit` rows come back, so has_more stays false and the page gets no cursor.
    parameters.emplace_back(query.probe_more ? limit + 1 : limit);
    return out;
}

Result<TransactionPage> load_up_to(Executor executor, const TransactionPageQuery& query, std::int64_t limit,
                                   SplitSnapshot* snapshot) {
    // Only reading happens inside the transaction; building the aggregates waits
    // until the connection has gone back.
    auto fetched = executor.read_consistently(
        [&](Connection& connection) { return fetch_page(connection, query, limit, snapshot); });
    if (!fetched) return fail(std::move(fetched.error()));

    TransactionPage page;
    // An empty page leaves here, before anything asks for its last item.
    if (fetched->rows.empty()) return page;
    page.has_more = fetched->has_more;
    const PageBuilder builder{*fetched};
    page.items.reserve(builder.size());
    for (std::size_t position = 0; position < builder.size(); ++position) {
        auto item = builder.build(position);
        // One transaction that cannot be rebuilt fails the whole page; it is not silently left
        // out.
        if (!item) return fail(std::move(item.error()));
        page.items.push_back(std::move(*item));
    }
    // The cursor is the last item kept, not the extra row that was dropped. The next page starts
    // strictly after it, so the dropped row comes first there.
    if (page.has_more) {
        const auto& last = page.items.back().header();
        page.next_cursor = TransactionPageCursor{last.transaction_date(), last.id()};
    }
    return page;
}

}  // namespace

// Without a snapshot the splits are read by SQL.
Result<TransactionPage> load_page(Executor executor, const TransactionPageQuery& query) {
    return load_up_to(executor, query, effective_limit(query), nullptr);
}

// Differs from load_page in its limit: the query's page_size is ignored and the chunk maximum
// used. The filters, cursor and probe_more work as they do there. A null `splits` is allowed and
// means reading them by SQL.
Result<TransactionPage> load_chunk(Executor executor, const TransactionPageQuery& query, SplitSnapshot* splits) {
    return load_up_to(executor, query, TRANSACTION_CHUNK_MAX, splits);
}

// Counts the two kinds that planned_range lists, over the whole range and without a limit, so the
// count can exceed the number of transactions returned with it.
PageStatement planned_count_statement(const EntityId& household_id, domain::CalendarDate from,
                                      domain::CalendarDate to) {
    return PageStatement{
        "SELECT count(*) AS n FROM effective_transactions t WHERE t.household_id = ? AND t.status = 'planned' "
        "AND t.transaction_kind IN ('standard', 'transfer') AND t.transaction_date BETWEEN ? AND ?",
        {household_id.to_string(), stored_date_text(from), stored_date_text(to)}};
}

// Oldest first, the reverse of the page order, so that the limit keeps the nearest planned dates.
// It asks for no extra row, so has_more stays false for these lists.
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
    // `first` applies to each kind apart: with 3, up to 3 standard transactions and 3 transfers
    // come back, next to the count of all of them.
    const std::int64_t limit = first;
    auto fetched = executor.read_consistently([&](Connection& connection) -> Result<Fetched> {
        const PageStatement count_statement = planned_count_statement(household_id, from, to);
        auto counted = query_bound(connection, count_statement.sql, count_statement.parameters,
                                   [](const Row& row) { return column_value(row.int64("n")); });
        if (!counted) return fail(std::move(counted.error()));
        // count(*) gives exactly one row. The sign is tested before the cast below, where a
        // negative number would turn into a huge count.
        if (counted->size() != 1 || counted->front() < 0) return fail(ApplicationError::Kind::Repository);
        Fetched out;
        out.count = static_cast<std::uint64_t>(counted->front());
        // With nothing to list, or when the caller wants the count alone, both lists stay empty
        // and built_as turns them into empty vectors.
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
    // Each list was selected by its kind, so built_as meets another kind only if the stored rows
    // and the statement disagree, and then fails the call.
    auto standard = built_as<PagedTransaction::Standard>(fetched->standard);
    if (!standard) return fail(std::move(standard.error()));
    range.standard = std::move(*standard);
    auto transfers = built_as<PagedTransaction::Transfer>(fetched->transfers);
    if (!transfers) return fail(std::move(transfers.error()));
    range.transfers = std::move(*transfers);
    return range;
}

// Takes what is dated today or earlier, whatever its status, and later dates if already posted.
// With today 10 May, a planned row of 9 May and a posted one of 12 May are listed, a planned one
// of 12 May is not. The "+" keeps the status term away from an index, as in the page statement.
PageStatement recent_operations_statement(const EntityId& household_id, domain::CalendarDate today,
                                          std::uint16_t count) {
    // A day's rows in the Transactions list's order, so that both lists read alike.
    return PageStatement{
        "SELECT t.* FROM effective_transactions t WHERE t.transaction_kind <> 'account_opening' "
        "AND t.household_id = ? AND (t.transaction_date <= ? OR +t.status = 'posted')" +
            std::string{newest_first},
        {household_id.to_string(), stored_date_text(today), std::min<std::int64_t>(count, TRANSACTION_PAGE_MAX)}};
}

Result<std::vector<PagedTransaction>> recent_operations(Executor executor, const EntityId& household_id,
                                                        domain::CalendarDate today, std::uint16_t count) {
    const PageStatement statement = recent_operations_statement(household_id, today, count);
    // Reads the capped count back from the statement, so both agree without repeating the cap.
    // This relies on LIMIT being the last parameter and stored as an std::int64_t; std::get throws
    // for any other type.
    const auto limit = std::get<std::int64_t>(statement.parameters.back());
    auto fetched =
        executor.read_consistently([&](Connection& connection) { return fetch_rows(connection, statement, limit); });
    if (!fetched) return fail(std::move(fetched.error()));
    const PageBuilder builder{*fetched};
    std::vector<PagedTransaction> items;
    items.reserve(builder.size());
    for (std::size_t position = 0; position < builder.size(); ++position) {
        auto item = builder.build(position);
        if (!item) return fail(std::move(item.error()));
        items.push_back(std::move(*item));
    }
    return items;
}

Result<transaction_repository::PlannedProvenanceMap> planned_provenance_of(Executor executor,
                                                                           const EntityId& household_id,
                                                                           std::span<const EntityId> transaction_ids) {
    // Bounds the parameters of one statement: at most 500 ids and the household. 1200 ids are read
    // in three statements, of 500, 500 and 200.
    constexpr std::size_t per_statement = 500;
    return executor.read_consistently(
        [&](Connection& connection) -> Result<transaction_repository::PlannedProvenanceMap> {
            transaction_repository::PlannedProvenanceMap out;
            // No ids, no statement: the map comes back empty. The slices share one consistent
            // read, so the answer does not mix two states of the data.
            for (std::size_t first = 0; first < transaction_ids.size(); first += per_statement) {
                const auto chunk =
                    transaction_ids.subspan(first, std::min(per_statement, transaction_ids.size() - first));
                // The household's question mark comes before the IN list, so its id has to lead
                // the parameters.
                std::vector<Parameter> parameters{household_id.to_string()};
                for (const auto& id : chunk) parameters.emplace_back(id.to_string());
                auto rows = query_bound(connection,
                                        "SELECT p.transaction_id, p.provenance, p.recurring_rule_id, p.occurrence_date "
                                        "FROM planned_provenance p JOIN transactions t ON t.id = p.transaction_id "
                                        "WHERE t.household_id = ? AND p.transaction_id IN (" +
                                            placeholders(chunk.size()) + ")",
                                        parameters, transaction_repository::planned_provenance_from_row);
                if (!rows) return fail(std::move(rows.error()));
                // An id given twice may fall into two slices and be read twice; the later row then
                // replaces the earlier. An id of another household, or one without provenance, is
                // simply absent from the map.
                for (auto& [id, provenance] : *rows) out.insert_or_assign(id, std::move(provenance));
            }
            return out;
        });
}

}  // namespace quillmoor::storage::transaction_page
