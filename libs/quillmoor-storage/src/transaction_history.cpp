#include "quillmoor/storage/transaction_history.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::storage::transaction_history {

using application::ApplicationError;
using domain::StandardTransaction;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionSplit;

namespace {

// Both reads go over the household's transactions in chunks of consecutive ids, each
// chunk in a read transaction of its own (or all in the caller's): with the rollback
// journal a reader holds up every save, and a whole history of a million transactions
// takes seconds to read. A chunk sees one state of the file, so each transaction is
// read whole, with its entries and splits; the chunks together are not one state, which
// the category suggestions built on them can bear: a save made meanwhile counts or not.
// A chunk's entries are those whose transaction id text lies in its range, and its
// splits those of these entries: every row is matched to its transaction by the text
// the program wrote.
constexpr std::int64_t kChunkTransactions = 20000;

// The ids after `after` up to and including `last`; none for no upper end.
struct IdRange {
    std::string after;
    std::optional<std::string> last;
};

// The range of the next chunk after `after`: up to the id kChunkTransactions further on.
Result<IdRange> next_range(Connection& connection, std::string after) {
    auto last = query_optional(
        connection, "SELECT id FROM transactions WHERE id > ?1 ORDER BY id LIMIT 1 OFFSET ?2",
        [](const Row& row) { return single_column<std::string>(row); }, after, kChunkTransactions - 1);
    if (!last) return fail(std::move(last.error()));
    return IdRange{std::move(after), std::move(*last)};
}

// `sql` restricted to the range on `column`, and the range's bounds to bind after its
// other values.
std::string in_range(std::string_view sql, std::string_view column, const IdRange& range) {
    std::string out{sql};
    out += out.find(" WHERE ") == std::string::npos ? " WHERE " : " AND ";
    out += column;
    out += " > ?";
    if (range.last) {
        out += " AND ";
        out += column;
        out += " <= ?";
    }
    return out;
}

template <typename... Args>
void bind_range(Statement& statement, const IdRange& range, const Args&... args) {
    statement.bind_all(args..., range.after);
    if (range.last) statement.bind(static_cast<int>(sizeof...(Args)) + 2, *range.last);
}

// Runs `chunk(connection, range)` (returning Result<bool>: false ends the walk early) for
// each chunk of the household's transactions in id order, each in one read.
template <typename Chunk>
Result<bool> for_each_chunk(Connection& connection, Chunk&& chunk) {
    std::string after;
    while (true) {
        auto done = read_consistently(connection, [&](Connection& c) -> Result<std::optional<bool>> {
            auto range = next_range(c, after);
            if (!range) return fail(std::move(range.error()));
            auto going = chunk(c, *range);
            if (!going) return fail(std::move(going.error()));
            if (!*going) return std::optional{false};
            if (!range->last) return std::optional{true};
            after = *range->last;
            return std::optional<bool>{};
        });
        if (!done) return fail(std::move(done.error()));
        if (*done) return **done;
    }
}

constexpr std::string_view kHeaders =
    "SELECT id, household_id, transaction_date, status, label FROM effective_transactions "
    "WHERE +household_id = ? AND transaction_kind = 'standard'";
// The chunk's entries by the covering index in transaction id order, and their splits.
constexpr std::string_view kEntries =
    "SELECT id, transaction_id, account_id, amount_minor, currency_code FROM transaction_entries";
constexpr std::string_view kSplits =
    "SELECT s.id, s.transaction_entry_id, s.category_id, s.amount_minor, s.currency_code "
    "FROM transaction_entries e CROSS JOIN transaction_splits s ON s.transaction_entry_id = e.id";

struct Pending {
    Transaction header;
    std::vector<TransactionEntry> entries;
    std::vector<TransactionSplit> splits;
};

// The transaction (or entry) a row belongs to. A reference that does not decode
// cannot name a listed row, whose ids all decoded: such a row is not ours to judge.
std::optional<domain::EntityId> owner_id(const Row& row, std::string_view column) {
    auto id = decode_id_column(row, column);
    return id ? std::optional{*id} : std::nullopt;
}

// Steps through every row of `sql` restricted to the chunk's range on `column`.
template <typename Each, typename... Args>
Result<void> for_each_row_in(Connection& connection, std::string_view sql, std::string_view column,
                             const IdRange& range, Each&& each, const Args&... args) {
    auto statement = connection.prepare(in_range(sql, column, range));
    if (!statement) return fail(repository_error(statement.error()));
    bind_range(*statement, range, args...);
    while (true) {
        auto has_row = statement->step();
        if (!has_row) return fail(repository_error(has_row.error()));
        if (!*has_row) return {};
        if (auto handled = each(statement->row()); !handled) return handled;
    }
}

// The chunk's standard transactions rebuilt, appended to `out`.
Result<void> load_chunk(Connection& connection, const domain::Household& household, const IdRange& range,
                        std::vector<StandardTransaction>& out) {
    std::vector<Pending> pending;
    std::unordered_map<domain::EntityId, std::size_t> by_transaction;
    auto headers = for_each_row_in(
        connection, kHeaders, "id", range,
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
    auto entries = for_each_row_in(connection, kEntries, "transaction_id", range, [&](const Row& row) -> Result<void> {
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

    auto splits = for_each_row_in(connection, kSplits, "e.transaction_id", range, [&](const Row& row) -> Result<void> {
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

    for (Pending& item : pending) {
        // A standard transaction has exactly one entry; rebuilding it from one of
        // several would misstate the account balances.
        if (item.entries.size() != 1) return fail(ApplicationError::Kind::Repository);
        std::ranges::sort(item.splits, {}, &TransactionSplit::id);
        auto checked = Transaction::check_standard(std::move(item.header), std::move(item.entries.front()),
                                                   std::move(item.splits));
        if (!checked) return fail(checked.error());
        out.push_back(std::move(*checked));
    }
    return {};
}

Result<std::vector<StandardTransaction>> load(Connection& connection, const domain::Household& household) {
    std::vector<StandardTransaction> out;
    auto walked = for_each_chunk(connection, [&](Connection& c, const IdRange& range) -> Result<bool> {
        auto loaded = load_chunk(c, household, range, out);
        if (!loaded) return fail(std::move(loaded.error()));
        return true;
    });
    if (!walked) return fail(std::move(walked.error()));
    // Newest first, then id descending (the ids' bytes sort as their stored texts).
    std::ranges::sort(out, [](const StandardTransaction& a, const StandardTransaction& b) {
        const auto& x = a.header();
        const auto& y = b.header();
        if (x.transaction_date() != y.transaction_date()) return x.transaction_date() > y.transaction_date();
        return x.id() > y.id();
    });
    return out;
}

// ---- The summary the category suggestions learn from ------------------------
//
// A whole history is a million rows or more, so each row is read by column
// position, its ids decoded without allocating, and transactions are kept in
// compact slots reached through open-addressing tables. Every check of the
// rebuild is made on every row; the first doubt gives up, and the caller falls
// back to the rebuild, whose error is the one reported.

// The chunk's headers by id (the household's date index would visit them in another
// order), its entries by the covering index, and their splits.
constexpr std::string_view kScanHeaders =
    "SELECT id, transaction_date, status, label FROM effective_transactions "
    "WHERE +household_id = ? AND transaction_kind = 'standard'";
constexpr std::string_view kScanEntries =
    "SELECT transaction_id, id, account_id, amount_minor, currency_code FROM transaction_entries";
constexpr std::string_view kScanSplits =
    "SELECT s.transaction_entry_id, s.id, s.category_id, s.amount_minor, s.currency_code "
    "FROM transaction_entries e CROSS JOIN transaction_splits s ON s.transaction_entry_id = e.id";

constexpr std::string_view kRowsAtMost = "SELECT coalesce(max(rowid), 0) FROM transactions";
constexpr std::int64_t kRoomAtMost = std::int64_t{1} << 26;

using Bytes = domain::EntityId::Bytes;

std::optional<Bytes> id_bytes(std::string_view text) noexcept {
    const auto parsed = domain::EntityId::parse(text);
    return parsed ? std::optional{parsed->bytes()} : std::nullopt;
}

std::uint64_t hash_of(const Bytes& bytes) noexcept {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, bytes.data(), 8);
    std::memcpy(&b, bytes.data() + 8, 8);
    std::uint64_t h = a ^ (b * 0x9E3779B97F4A7C15ull);
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
}

// Id -> slot number, open addressing; the first id added keeps its slot.
class SlotTable {
public:
    // False when the id is already there.
    bool add(const Bytes& id, std::uint32_t slot) {
        if ((size_ + 1) * 2 > cells_.size()) grow();
        Cell& cell = cells_[position_of(id)];
        if (cell.slot != kEmpty) return false;
        cell = {id, slot};
        ++size_;
        return true;
    }
    [[nodiscard]] std::optional<std::uint32_t> find(const Bytes& id) const noexcept {
        if (cells_.empty()) return std::nullopt;
        const Cell& cell = cells_[position_of(id)];
        return cell.slot == kEmpty ? std::nullopt : std::optional{cell.slot};
    }
    void reserve(std::size_t count) {
        while (cells_.size() < count * 2) grow();
    }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Cell {
        Bytes id{};
        std::uint32_t slot = kEmpty;
    };

    // The id's cell, or the empty cell where it would go.
    [[nodiscard]] std::size_t position_of(const Bytes& id) const noexcept {
        const std::size_t mask = cells_.size() - 1;
        for (std::size_t at = hash_of(id) & mask;; at = (at + 1) & mask) {
            if (cells_[at].slot == kEmpty || cells_[at].id == id) return at;
        }
    }
    void grow() {
        const std::size_t capacity = std::max<std::size_t>(64, cells_.size() * 2);
        std::vector<Cell> old = std::exchange(cells_, std::vector<Cell>(capacity));
        for (const Cell& cell : old)
            if (cell.slot != kEmpty) cells_[position_of(cell.id)] = cell;
    }

    std::vector<Cell> cells_;
    std::size_t size_ = 0;
};

// Holds the connection's mutex over a whole scan. Every column read takes and
// releases it; taken once here, those become the cheap re-entries of its owner.
class HeldMutex {
public:
    explicit HeldMutex(sqlite3_stmt* statement) noexcept : mutex_(sqlite3_db_mutex(sqlite3_db_handle(statement))) {
        if (mutex_ != nullptr) sqlite3_mutex_enter(mutex_);
    }
    HeldMutex(const HeldMutex&) = delete;
    HeldMutex& operator=(const HeldMutex&) = delete;
    ~HeldMutex() {
        if (mutex_ != nullptr) sqlite3_mutex_leave(mutex_);
    }

private:
    sqlite3_mutex* mutex_;
};

// The column's text when it holds TEXT; none for NULL, a number or a blob.
std::optional<std::string_view> text_at(sqlite3_stmt* statement, int column) noexcept {
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return std::nullopt;
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return std::string_view{data != nullptr ? data : "", size};
}

std::optional<Bytes> id_at(sqlite3_stmt* statement, int column) noexcept {
    const auto text = text_at(statement, column);
    return text ? id_bytes(*text) : std::nullopt;
}

std::optional<std::int64_t> integer_at(sqlite3_stmt* statement, int column) noexcept {
    if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(statement, column);
}

// Currency codes as Currency::parse reads them, remembering the last text seen.
class Currencies {
public:
    std::optional<std::array<char, 3>> at(sqlite3_stmt* statement, int column) {
        const auto text = text_at(statement, column);
        if (!text) return std::nullopt;
        if (last_ && *text == std::string_view{last_text_.data(), last_text_.size()}) return last_;
        auto parsed = domain::Currency::parse(*text);
        if (!parsed) return std::nullopt;
        std::ranges::copy(*text, last_text_.begin());
        std::array<char, 3> code{};
        std::ranges::copy(parsed->code(), code.begin());
        last_ = code;
        return code;
    }

private:
    std::array<char, 3> last_text_{};
    std::optional<std::array<char, 3>> last_;
};

struct Slot {
    Bytes id;
    Bytes entry_id{};
    domain::CalendarDate date;
    std::uint32_t label;
    bool posted;
    bool mixed = false;  // splits of more than one category
    std::uint8_t entries = 0;
    std::array<char, 3> currency{};
    std::uint32_t splits = 0;
    std::int64_t amount = 0;
    std::int64_t split_total = 0;
    Bytes category{};  // the first split's
};

// Gives up on the first row the rebuild would refuse.
class Summary {
public:
    Result<bool> headers(Connection& connection, const domain::Household& household, const IdRange& range) {
        if (range.after.empty()) {
            // The largest row number bounds the rows: room for them all at once spares
            // the tables their rehashing as they grow.
            // A failed read is never passed over: after a disk error SQLite may have ended the
            // read transaction, and what the scan read next would not be one state of the file.
            const auto rows = query_scalar<std::int64_t>(connection, kRowsAtMost);
            if (!rows) return fail(rows.error());
            if (*rows > 0 && *rows < kRoomAtMost) {
                slots_.reserve(static_cast<std::size_t>(*rows));
                transactions_.reserve(static_cast<std::size_t>(*rows));
                entries_.reserve(static_cast<std::size_t>(*rows));
            }
        }
        auto statement = connection.prepare(in_range(kScanHeaders, "id", range));
        if (!statement) return fail(repository_error(statement.error()));
        bind_range(*statement, range, household.id().to_string());
        sqlite3_stmt* const s = statement->handle();
        const HeldMutex held{s};
        std::optional<domain::CalendarDate> last_date;
        std::string last_date_text;
        while (true) {
            auto has_row = statement->step();
            if (!has_row) return fail(repository_error(has_row.error()));
            if (!*has_row) return true;
            const auto id = id_at(s, 0);
            const auto date_text = text_at(s, 1);
            const auto status_text = text_at(s, 2);
            const auto label_text = text_at(s, 3);
            if (!id || !date_text || !status_text || !label_text) return false;
            if (!last_date || *date_text != last_date_text) {
                last_date = domain::CalendarDate::parse_iso(*date_text);
                if (!last_date) return false;
                last_date_text.assign(*date_text);
            }
            const auto status = domain::TransactionStatus::parse(*status_text);
            if (!status) return false;
            const auto label = label_of(*label_text, household, *last_date, *status);
            if (!label) return false;
            if (!transactions_.add(*id, static_cast<std::uint32_t>(slots_.size()))) return false;
            slots_.push_back(Slot{*id, {}, *last_date, *label, *status == domain::TransactionStatus::Posted});
        }
    }

    Result<bool> entries(Connection& connection, const IdRange& range) {
        return scan(connection, kScanEntries, "transaction_id", range, [&](sqlite3_stmt* s) {
            const auto owner = id_at(s, 0);
            if (!owner) return true;  // cannot name a listed transaction
            const auto found = near_or_found(*owner, &Slot::id, transactions_);
            if (!found) return true;
            Slot& slot = slots_[*found];
            const auto id = id_at(s, 1);
            const auto amount = integer_at(s, 3);
            if (!id || !id_at(s, 2) || !amount) return false;
            const auto currency = currencies_.at(s, 4);
            // A standard transaction has exactly one entry.
            if (!currency || slot.entries != 0 || !entries_.add(*id, *found)) return false;
            slot.entries = 1;
            slot.entry_id = *id;
            slot.amount = *amount;
            slot.currency = *currency;
            return true;
        });
    }

    Result<bool> splits(Connection& connection, const IdRange& range) {
        return scan(connection, kScanSplits, "e.transaction_id", range, [&](sqlite3_stmt* s) {
            const auto owner = id_at(s, 0);
            if (!owner) return true;
            const auto found = near_or_found(*owner, &Slot::entry_id, entries_);
            if (!found) return true;
            Slot& slot = slots_[*found];
            const auto amount = integer_at(s, 3);
            const auto category = id_at(s, 2);
            if (!id_at(s, 1) || !category || !amount) return false;
            const auto currency = currencies_.at(s, 4);
            if (!currency || *currency != slot.currency) return false;
            if (*amount == 0 || (*amount > 0) != (slot.amount > 0)) return false;
            // All of one sign, so the running total overflows in some order exactly when it does in this one.
            if (__builtin_add_overflow(slot.split_total, *amount, &slot.split_total)) return false;
            if (slot.splits == 0) {
                slot.category = *category;
            } else if (*category == slot.category) {
                return false;  // a category twice
            } else {
                slot.mixed = true;
                others_.push_back({*found, *category});
            }
            ++slot.splits;
            return true;
        });
    }

    // None when a transaction lacks its entry, its splits do not add up, or a
    // category appears twice among the later splits of one.
    std::optional<std::vector<transaction_history::LabelUse>> uses() && {
        std::ranges::sort(others_);
        if (std::ranges::adjacent_find(others_) != others_.end()) return std::nullopt;
        struct Key {
            std::uint32_t label;
            bool positive;
            Bytes category;
            bool operator==(const Key&) const = default;
        };
        struct KeyHash {
            std::size_t operator()(const Key& key) const noexcept {
                return static_cast<std::size_t>(hash_of(key.category) ^ (std::uint64_t{key.label} << 1) ^
                                                std::uint64_t{key.positive});
            }
        };
        std::unordered_map<Key, std::size_t, KeyHash> position;
        std::vector<transaction_history::LabelUse> out;
        for (const Slot& slot : slots_) {
            if (slot.entries != 1 || (slot.splits != 0 && slot.split_total != slot.amount)) return std::nullopt;
            if (!slot.posted || slot.splits == 0 || slot.mixed) continue;
            const Key key{slot.label, slot.amount > 0, slot.category};
            const auto [at, added] = position.try_emplace(key, out.size());
            if (added) {
                out.push_back(
                    {labels_[slot.label], domain::EntityId::from_bytes(slot.category), key.positive, 0, slot.date});
            }
            transaction_history::LabelUse& use = out[at->second];
            ++use.count;
            if (use.last_date < slot.date) use.last_date = slot.date;
        }
        // The uses of one label side by side, so that a reader can treat each label once.
        std::vector<std::pair<std::uint32_t, std::size_t>> order;
        order.reserve(out.size());
        for (const auto& [key, at] : position) order.emplace_back(key.label, at);
        std::ranges::sort(order);
        std::vector<transaction_history::LabelUse> grouped;
        grouped.reserve(out.size());
        for (const auto& [label, at] : order) grouped.push_back(std::move(out[at]));
        return grouped;
    }

private:
    // The number of the trimmed label, checked once per distinct stored text as the header is.
    std::optional<std::uint32_t> label_of(std::string_view text, const domain::Household& household,
                                          domain::CalendarDate date, domain::TransactionStatus status) {
        if (const auto found = label_numbers_.find(text); found != label_numbers_.end()) return found->second;
        if (!domain::is_valid_utf8(text)) return std::nullopt;
        // Only the label is in question here; the ids are placeholders.
        auto header = Transaction::new_standard(household.id(), household.id(), date, status, text);
        if (!header) return std::nullopt;
        // Stored texts that differ only in the white space around them are one label.
        const auto [trimmed, added] =
            trimmed_numbers_.try_emplace(header->label(), static_cast<std::uint32_t>(labels_.size()));
        if (added) labels_.push_back(header->label());
        label_numbers_.emplace(std::string{text}, trimmed->second);
        return trimmed->second;
    }

    // The slot whose `key` is `id`. Rows are mostly stored in the order they were
    // written, a transaction with its entry and splits, so the slot after the last
    // one found (or that one again) is tried before the table. Keys are unique
    // (a second one gives up), so both ways find the same slot.
    std::optional<std::uint32_t> near_or_found(const Bytes& id, Bytes Slot::*key, const SlotTable& table) {
        for (const std::uint32_t at : {last_found_ + 1, last_found_}) {
            if (at < slots_.size() && slots_[at].*key == id) return last_found_ = at;
        }
        const auto found = table.find(id);
        if (found) last_found_ = *found;
        return found;
    }

    template <typename Each>
    Result<bool> scan(Connection& connection, std::string_view sql, std::string_view column, const IdRange& range,
                      Each&& each) {
        auto statement = connection.prepare(in_range(sql, column, range));
        if (!statement) return fail(repository_error(statement.error()));
        bind_range(*statement, range);
        sqlite3_stmt* const s = statement->handle();
        const HeldMutex held{s};
        while (true) {
            auto has_row = statement->step();
            if (!has_row) return fail(repository_error(has_row.error()));
            if (!*has_row) return true;
            if (!each(s)) return false;
        }
    }

    using TextHash = domain::TextHash;

    std::vector<Slot> slots_;
    std::uint32_t last_found_ = UINT32_MAX;
    SlotTable transactions_;
    SlotTable entries_;
    Currencies currencies_;
    std::vector<std::string> labels_;
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> label_numbers_;  // by stored text
    std::unordered_map<std::string, std::uint32_t> trimmed_numbers_;
    // (slot, category) of every split after a transaction's first, when its categories differ.
    std::vector<std::pair<std::uint32_t, Bytes>> others_;
};

Result<std::optional<std::vector<LabelUse>>> summarise(Connection& connection, const domain::Household& household) {
    using Out = std::optional<std::vector<LabelUse>>;
    Summary summary;
    auto walked = for_each_chunk(connection, [&](Connection& c, const IdRange& range) -> Result<bool> {
        auto headers = summary.headers(c, household, range);
        if (!headers || !*headers) return headers;
        auto entries = summary.entries(c, range);
        if (!entries || !*entries) return entries;
        return summary.splits(c, range);
    });
    if (!walked) return fail(std::move(walked.error()));
    if (!*walked) return Out{};
    return std::move(summary).uses();
}

}  // namespace

Result<std::vector<StandardTransaction>> standard_transactions_newest_first(Executor executor,
                                                                            const domain::Household& household) {
    return executor.run([&](Connection& connection) { return load(connection, household); });
}

Result<std::optional<std::vector<LabelUse>>> posted_label_uses(Executor executor, const domain::Household& household) {
    return executor.run([&](Connection& connection) { return summarise(connection, household); });
}

}  // namespace quillmoor::storage::transaction_history
