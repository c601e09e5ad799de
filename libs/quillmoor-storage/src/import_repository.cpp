#include "quillmoor/storage/import_repository.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <sqlite3.h>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/digest.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::storage::import_repository {

using application::ApplicationError;

namespace {

constexpr std::string_view kSourceHashExists =
    "SELECT EXISTS(SELECT 1 FROM import_batches WHERE account_id = ? AND source_hash = ?)";
constexpr std::string_view kPostedOccurrenceAmounts =
    "SELECT t.transaction_date, e.amount_minor, e.currency_code FROM recurring_postings p "
    "JOIN effective_transactions t ON t.id = p.transaction_id "
    "JOIN transaction_entries e ON e.transaction_id = t.id "
    "WHERE e.account_id = ? AND t.transaction_date BETWEEN ? AND ?";
constexpr std::string_view kInsertBatch =
    "INSERT INTO import_batches (id, household_id, account_id, imported_at, source_filename, source_hash, "
    "row_count) VALUES (?, ?, ?, ?, ?, ?, ?)";
constexpr std::string_view kListHistory =
    "SELECT b.imported_at, b.source_filename, b.row_count, b.account_id, a.name AS account_name FROM import_batches b "
    "JOIN accounts a ON a.id = b.account_id WHERE b.household_id = ? ORDER BY b.imported_at DESC, b.id DESC";
constexpr std::string_view kInsertLink =
    "INSERT INTO import_batch_transactions (import_batch_id, source_row, transaction_id) VALUES (?, ?, ?)";

// A batch is staged in two temporary tables of this connection, then written with
// one statement per ledger table. Inside a transaction SQLite keeps a statement
// journal of every page each write statement changes, and every statement on a
// guarded table needs one: written row by row, a bank row cost some fifteen page
// copies; written per table, each page is copied once for the whole batch. The
// rowid keeps the list order, so every table receives its rows in that order.
constexpr std::string_view kCreateStaging =
    "CREATE TEMP TABLE import_staged_transactions (transaction_id TEXT, household_id TEXT, "
    "transaction_date TEXT, status TEXT, label TEXT, transaction_kind TEXT, entry_id TEXT, "
    "entry_transaction_id TEXT, account_id TEXT, amount_minor INTEGER, currency_code TEXT, source_row INTEGER); "
    "CREATE TEMP TABLE import_staged_splits (split_id TEXT, transaction_entry_id TEXT, category_id TEXT, "
    "amount_minor INTEGER, currency_code TEXT);";
constexpr std::string_view kIndexStaging =
    "CREATE INDEX temp.import_staged_transactions_entry ON import_staged_transactions (entry_id); "
    "CREATE INDEX temp.import_staged_splits_entry ON import_staged_splits (transaction_entry_id);";
constexpr std::string_view kDropStaging =
    "DROP TABLE temp.import_staged_transactions; DROP TABLE temp.import_staged_splits;";
constexpr std::string_view kStageTransaction =
    "INSERT INTO temp.import_staged_transactions VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr std::string_view kStageSplit = "INSERT INTO temp.import_staged_splits VALUES (?, ?, ?, ?, ?)";
constexpr std::string_view kWriteStaged[] = {
    "INSERT OR FAIL INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
    "SELECT transaction_id, household_id, transaction_date, status, label, transaction_kind "
    "FROM temp.import_staged_transactions ORDER BY rowid",
    "INSERT OR FAIL INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
    "SELECT entry_id, entry_transaction_id, account_id, amount_minor, currency_code "
    "FROM temp.import_staged_transactions ORDER BY rowid",
    "INSERT OR FAIL INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code) "
    "SELECT split_id, transaction_entry_id, category_id, amount_minor, currency_code "
    "FROM temp.import_staged_splits ORDER BY rowid",
};
constexpr std::string_view kLinkStaged =
    "INSERT OR FAIL INTO import_batch_transactions (import_batch_id, source_row, transaction_id) "
    "SELECT ?, source_row, transaction_id FROM temp.import_staged_transactions ORDER BY rowid";

// A batch of posted standard transactions is written with the schema's row
// triggers off: each trigger's check then runs once over the whole batch, before
// anything is written, and the kept sums receive the batch's contributions in one
// statement per table. Each check below answers true when one staged row breaks
// what the trigger of the same concern refuses, as that trigger reads for a new
// posted standard transaction whose one entry and splits are all staged with it:
// the transaction's household and the entry's account and currency are then the
// staged ones, and no other row can name the new transaction yet.
//
// transaction_entry_account_insert_guard: the entry's account is the household's,
// in the entry's currency, and no scheduled payment is posted on the transaction.
constexpr std::string_view kEntryRefused =
    "SELECT EXISTS (SELECT 1 FROM temp.import_staged_transactions AS s WHERE NOT EXISTS ("
    "SELECT 1 FROM accounts AS a WHERE a.id = s.account_id AND a.household_id = s.household_id "
    "AND a.currency_code = s.currency_code) "
    "OR EXISTS (SELECT 1 FROM recurring_postings AS p WHERE p.transaction_id = s.transaction_id))";
// transaction_split_category_insert_guard: a category of the household of the
// entry's sign, in the entry's currency.
constexpr std::string_view kSplitRefused =
    "SELECT EXISTS (SELECT 1 FROM temp.import_staged_splits AS s WHERE NOT EXISTS ("
    "SELECT 1 FROM temp.import_staged_transactions AS e JOIN categories AS c ON c.household_id = e.household_id "
    "WHERE e.entry_id = s.transaction_entry_id AND c.id = s.category_id AND e.currency_code = s.currency_code "
    "AND ((e.amount_minor > 0 AND s.amount_minor > 0 AND c.kind = 'income') "
    "OR (e.amount_minor < 0 AND s.amount_minor < 0 AND c.kind = 'expense'))))";
// import_batch_transactions_standard_guard: a transaction of the batch's household
// with an entry on the batch's account.
constexpr std::string_view kLinkRefused =
    "SELECT NOT EXISTS (SELECT 1 FROM import_batches WHERE id = ?1) OR EXISTS (SELECT 1 "
    "FROM temp.import_staged_transactions AS s JOIN import_batches AS b ON b.id = ?1 "
    "WHERE s.household_id <> b.household_id OR s.account_id <> b.account_id)";
// The kept sums. A transaction written in this batch is not yet named by any
// cancellation, posting or mortgage row (they refer to it by key), so its
// contribution views reduce to its entry and splits. Row by row, an entry first
// counts whole under the category key '' and each split then moves its part away:
// an entry with splits leaves a sum row of zeros under '' for its month, which the
// second part of the monthly statement writes too, so that both ways store the
// same rows.
constexpr std::string_view kAddAccountDaySums =
    "INSERT INTO account_day_sums "
    "SELECT household_id, currency_code, account_id, transaction_date, sum(amount_minor >> 32), "
    "sum(amount_minor & 4294967295), count(*) FROM temp.import_staged_transactions GROUP BY 1, 2, 3, 4 "
    "ON CONFLICT (household_id, currency_code, account_id, day) DO UPDATE SET "
    "high_sum = high_sum + excluded.high_sum, low_sum = low_sum + excluded.low_sum, "
    "row_count = row_count + excluded.row_count";
constexpr std::string_view kAddCategoryMonthSums =
    "INSERT INTO category_month_sums "
    "SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), sum(counted) FROM ("
    "SELECT st.household_id, st.currency_code, substr(st.transaction_date, 1, 7) AS month, "
    "st.amount_minor < 0 AS expense, coalesce(ss.category_id, '') AS category_key, "
    "coalesce(ss.amount_minor, st.amount_minor) >> 32 AS high, "
    "coalesce(ss.amount_minor, st.amount_minor) & 4294967295 AS low, 1 AS counted "
    "FROM temp.import_staged_transactions AS st "
    "LEFT JOIN temp.import_staged_splits AS ss ON ss.transaction_entry_id = st.entry_id "
    "WHERE st.amount_minor <> 0 "
    "UNION ALL SELECT household_id, currency_code, substr(transaction_date, 1, 7), amount_minor < 0, '', 0, 0, 0 "
    "FROM temp.import_staged_transactions AS st WHERE amount_minor <> 0 "
    "AND EXISTS (SELECT 1 FROM temp.import_staged_splits AS ss WHERE ss.transaction_entry_id = st.entry_id)) "
    "GROUP BY 1, 2, 3, 4, 5 "
    "ON CONFLICT (household_id, currency_code, month, expense, category_key) DO UPDATE SET "
    "high_sum = high_sum + excluded.high_sum, low_sum = low_sum + excluded.low_sum, "
    "row_count = row_count + excluded.row_count";

// What the statements above stand for: the insert triggers of the four tables a
// batch writes (temporary ones included) and the two contribution views. A schema
// whose objects differ (a trigger added, changed or dropped) writes batches row
// by row, through its own triggers, until the statements above are brought in step.
constexpr std::string_view kSetWiseObjects =
    "SELECT type, name, sql FROM sqlite_schema WHERE (type = 'trigger' AND tbl_name IN ('transactions', "
    "'transaction_entries', 'transaction_splits', 'import_batch_transactions')) OR (type = 'view' AND name IN "
    "('category_month_contributions', 'account_day_contributions')) "
    "UNION ALL SELECT type, name, sql FROM sqlite_temp_schema WHERE type = 'trigger' AND tbl_name IN "
    "('transactions', 'transaction_entries', 'transaction_splits', 'import_batch_transactions') "
    "ORDER BY 2, 1";
constexpr std::string_view kSetWiseObjectsDigest = "2051eb1009d2997a1e93649e47f6f5ef40ce7fc09f5d1f0b47153cf8d08d09e7";

Result<PostedOccurrenceAmount> posted_occurrence_amount_from_row(const Row& row) {
    auto date = decode_date_column(row, "transaction_date");
    if (!date) return fail(std::move(date.error()));
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto currency = row.text("currency_code");
    if (!currency) return fail(repository_error(currency.error()));
    return PostedOccurrenceAmount{*date, *amount, std::move(*currency)};
}

Result<ImportHistoryEntry> import_history_entry_from_row(const Row& row) {
    auto stored_at = row.text("imported_at");
    if (!stored_at) return fail(repository_error(stored_at.error()));
    auto count = row.int64("row_count");
    if (!count) return fail(repository_error(count.error()));
    auto file_name = row.text("source_filename");
    if (!file_name) return fail(repository_error(file_name.error()));
    auto account_name = row.text("account_name");
    if (!account_name) return fail(repository_error(account_name.error()));
    auto account_id = decode_id_column(row, "account_id");
    if (!account_id) return fail(std::move(account_id.error()));
    const std::optional<ImportTime> at = parse_imported_at(*stored_at);
    if (!at || *count < 0) return fail(ApplicationError::Kind::Repository);
    return ImportHistoryEntry{std::move(*file_name), std::move(*account_name), static_cast<std::uint64_t>(*count), *at,
                              *account_id};
}

// Exactly `count` decimal digits from `at`, as a number.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Counts and rows are bound as signed 64-bit integers.
Result<std::int64_t> as_int64(std::size_t value) {
    if (value > static_cast<std::size_t>(INT64_MAX)) return fail(ApplicationError::Kind::Repository);
    return static_cast<std::int64_t>(value);
}

Result<void> insert_one_by_one(Connection& connection, const std::string& batch_id,
                               std::span<const CsvImportTransaction> transactions) {
    for (const CsvImportTransaction& item : transactions) {
        auto written = transaction_repository::insert_transaction(
            connection, transaction_repository::PlannedProvenance::unknown(), item.transaction);
        if (!written) return written;
        auto source_row = as_int64(item.source_row);
        if (!source_row) return fail(std::move(source_row.error()));
        auto linked =
            execute(connection, kInsertLink, batch_id, *source_row, item.transaction.header().id().to_string());
        if (!linked) return fail(std::move(linked.error()));
    }
    return {};
}

Result<void> stage(Connection& connection, const CsvImportTransaction& item) {
    const domain::Transaction& header = item.transaction.header();
    const domain::TransactionEntry& entry = item.transaction.entry();
    auto source_row = as_int64(item.source_row);
    if (!source_row) return fail(std::move(source_row.error()));
    auto staged =
        execute(connection, kStageTransaction, header.id().to_string(), header.household_id().to_string(),
                stored_date_text(header.transaction_date()), header.status().as_str(), header.label(),
                header.kind().as_str(), entry.id.to_string(), entry.transaction_id.to_string(),
                entry.account_id.to_string(), entry.amount.amount_minor, entry.amount.currency.code(), *source_row);
    if (!staged) return fail(std::move(staged.error()));
    for (const domain::TransactionSplit& split : item.transaction.splits()) {
        auto split_staged =
            execute(connection, kStageSplit, split.id.to_string(), split.transaction_entry_id.to_string(),
                    split.category_id.to_string(), split.amount.amount_minor, split.amount.currency.code());
        if (!split_staged) return fail(std::move(split_staged.error()));
    }
    return {};
}

// The set-wise write's state of this connection for as long as it lives, and the
// usual state again whatever way the write leaves: the schema's row triggers off
// (SQLite prepares again every statement the switch concerns), and the foreign keys
// checked at commit. Every row's parent is checked before the write; with the keys
// checked at commit and OR FAIL, no statement may need undoing alone, so SQLite
// keeps no statement journal of the pages each one changes (a failure undoes the
// whole write).
class SetWiseWriteMode {
public:
    explicit SetWiseWriteMode(Connection& connection) : connection_(connection) {
        int applied = 1;
        on_ = sqlite3_db_config(connection_.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &applied) == SQLITE_OK &&
              applied == 0 && connection_.execute_script("PRAGMA defer_foreign_keys = ON").has_value();
    }
    SetWiseWriteMode(const SetWiseWriteMode&) = delete;
    SetWiseWriteMode& operator=(const SetWiseWriteMode&) = delete;
    ~SetWiseWriteMode() { (void)leave(); }

    [[nodiscard]] bool on() const noexcept { return on_; }
    [[nodiscard]] bool leave() noexcept {
        int applied = 0;
        const bool triggers =
            sqlite3_db_config(connection_.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, &applied) == SQLITE_OK &&
            applied == 1;
        const bool keys = connection_.execute_script("PRAGMA defer_foreign_keys = OFF").has_value();
        on_ = false;
        return triggers && keys;
    }

private:
    Connection& connection_;
    bool on_ = false;
};

// Whether a trigger's text names INSERT as its event ("... INSERT ON table"):
// words compared whatever their case and the spaces between them.
bool is_insert_trigger(std::string_view sql) {
    std::string words;
    bool space = false;
    for (const char c : sql) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            space = true;
            continue;
        }
        if (space && !words.empty()) words += ' ';
        space = false;
        words += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return words.find(" INSERT ON ") != std::string::npos;
}

bool all_posted_standard(std::span<const CsvImportTransaction> transactions) {
    return std::ranges::all_of(transactions, [](const CsvImportTransaction& item) {
        const domain::StandardTransaction& t = item.transaction;
        return t.header().status() == domain::TransactionStatus::Posted &&
               t.header().kind() == domain::TransactionKind::Standard && t.entry().transaction_id == t.header().id() &&
               std::ranges::all_of(t.splits(), [&](const domain::TransactionSplit& split) {
                   return split.transaction_entry_id == t.entry().id;
               });
    });
}

// The staging tables are made and dropped inside the write, so a failure takes
// them away with the rest of it.
Result<void> insert_set_wise(Connection& connection, const std::string& batch_id,
                             std::span<const CsvImportTransaction> transactions) {
    // Each statement's failure passes on as storage maps it (a full disk stays a full disk).
    const auto script = [&](std::string_view sql) -> Result<void> {
        if (auto done = connection.execute_script(sql); !done) return fail(repository_error(done.error()));
        return {};
    };
    const auto run = [&](std::string_view sql, const auto&... args) -> Result<void> {
        if (auto done = execute(connection, sql, args...); !done) return fail(std::move(done.error()));
        return {};
    };
    if (auto made = script(kCreateStaging); !made) return made;
    for (const CsvImportTransaction& item : transactions) {
        if (auto staged = stage(connection, item); !staged) return staged;
    }
    if (auto indexed = script(kIndexStaging); !indexed) return indexed;
    for (auto found : {query_exists(connection, kEntryRefused), query_exists(connection, kSplitRefused),
                       query_exists(connection, kLinkRefused, batch_id)}) {
        if (!found) return fail(std::move(found.error()));
        if (*found) return fail(ApplicationError::Kind::Repository);
    }
    {
        SetWiseWriteMode mode(connection);
        if (!mode.on()) return fail(ApplicationError::Kind::Repository);
        for (std::string_view write : kWriteStaged) {
            if (auto done = run(write); !done) return done;
        }
        if (auto linked = run(kLinkStaged, batch_id); !linked) return linked;
        if (!mode.leave()) return fail(ApplicationError::Kind::Repository);
    }
    for (std::string_view add : {kAddAccountDaySums, kAddCategoryMonthSums}) {
        if (auto added = run(add); !added) return added;
    }
    if (auto dropped = script(kDropStaging); !dropped) return dropped;
    return {};
}

}  // namespace

Result<bool> source_hash_exists(Executor executor, const domain::EntityId& account_id, std::string_view source_hash) {
    const std::string account = account_id.to_string();
    return executor.run(
        [&](Connection& connection) { return query_exists(connection, kSourceHashExists, account, source_hash); });
}

Result<std::set<PostedOccurrenceAmount>> posted_occurrence_amounts(Executor executor,
                                                                   const domain::EntityId& account_id,
                                                                   domain::CalendarDate first,
                                                                   domain::CalendarDate last) {
    const std::string account = account_id.to_string();
    const std::string from = stored_date_text(first);
    const std::string to = stored_date_text(last);
    return executor.run([&](Connection& connection) -> Result<std::set<PostedOccurrenceAmount>> {
        auto rows =
            query_all(connection, kPostedOccurrenceAmounts, posted_occurrence_amount_from_row, account, from, to);
        if (!rows) return fail(std::move(rows.error()));
        return std::set<PostedOccurrenceAmount>(std::make_move_iterator(rows->begin()),
                                                std::make_move_iterator(rows->end()));
    });
}

Result<void> insert_import_batch(Executor executor, const ImportBatch& batch,
                                 std::span<const CsvImportTransaction> transactions) {
    const std::string batch_id = batch.id.to_string();
    auto row_count = as_int64(batch.row_count);
    if (!row_count) return fail(std::move(row_count.error()));
    // A planned transaction also records where it comes from: those batches are
    // written transaction by transaction, as a single edit is.
    const bool set_wise = all_posted_standard(transactions);
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto inserted =
            execute(connection, kInsertBatch, batch_id, batch.household_id.to_string(), batch.account_id.to_string(),
                    imported_at_text(batch.imported_at), batch.source_filename, batch.source_hash, *row_count);
        if (!inserted) return fail(std::move(inserted.error()));
        if (!set_wise) return insert_one_by_one(connection, batch_id, transactions);
        auto fits = set_wise_write_fits_schema(connection);
        if (!fits) return fail(std::move(fits.error()));
        if (!*fits) return insert_one_by_one(connection, batch_id, transactions);
        return insert_set_wise(connection, batch_id, transactions);
    });
}

Result<std::string> set_wise_objects_digest(Executor executor) {
    return executor.run([](Connection& connection) -> Result<std::string> {
        auto statement = connection.prepare(kSetWiseObjects);
        if (!statement) return fail(ApplicationError::Kind::Repository);
        std::string listed;
        while (true) {
            auto more = statement->step();
            if (!more) return fail(ApplicationError::Kind::Repository);
            if (!*more) break;
            sqlite3_stmt* const row = statement->handle();
            const auto text = [&](int column) {
                const auto* bytes = sqlite3_column_text(row, column);
                return bytes == nullptr ? std::string{} : std::string{reinterpret_cast<const char*>(bytes)};
            };
            const std::string type = text(0), sql = text(2);
            if (type == "trigger" && !is_insert_trigger(sql)) continue;
            listed += type + '\n' + text(1) + '\n' + sql + '\n';
        }
        return to_hex(sha256(listed));
    });
}

Result<bool> set_wise_write_fits_schema(Executor executor) {
    auto digest = set_wise_objects_digest(executor);
    if (!digest) return fail(std::move(digest.error()));
    return *digest == kSetWiseObjectsDigest;
}

std::string imported_at_text(ImportTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<nanoseconds>(time - day)};
    char buffer[64];
    const int written =
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02lld", int{date.year()},
                      unsigned{date.month()}, unsigned{date.day()}, static_cast<int>(clock.hours().count()),
                      static_cast<int>(clock.minutes().count()), static_cast<long long>(clock.seconds().count()));
    std::string text(buffer, static_cast<std::size_t>(written));
    const long long nanos = clock.subseconds().count();
    if (nanos != 0) {
        // The shortest of milliseconds, microseconds or nanoseconds that holds the fraction exactly.
        if (nanos % 1'000'000 == 0) {
            std::snprintf(buffer, sizeof buffer, ".%03lld", nanos / 1'000'000);
        } else if (nanos % 1'000 == 0) {
            std::snprintf(buffer, sizeof buffer, ".%06lld", nanos / 1'000);
        } else {
            std::snprintf(buffer, sizeof buffer, ".%09lld", nanos);
        }
        text += buffer;
    }
    return text + "+00:00";
}

std::optional<ImportTime> parse_imported_at(std::string_view text) {
    using namespace std::chrono;
    // "YYYY-MM-DD?hh:mm:ss" is the fixed part of every form.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[13] != ':' || text[16] != ':') return std::nullopt;
    if (text[10] != 'T' && text[10] != 't' && text[10] != ' ') return std::nullopt;
    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Second 60 is a leap second, which RFC 3339 allows.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 60) return std::nullopt;
    std::size_t at = 19;
    nanoseconds fraction{0};
    if (text[at] == '.') {
        ++at;
        const std::size_t first = at;
        long long nanos = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (at - first < 9) nanos = nanos * 10 + (text[at] - '0');
            ++at;
        }
        if (at == first) return std::nullopt;
        for (std::size_t kept = std::min<std::size_t>(at - first, 9); kept < 9; ++kept) nanos *= 10;
        fraction = nanoseconds{nanos};
    }
    if (at >= text.size()) return std::nullopt;
    minutes offset{0};
    if (text[at] == 'Z' || text[at] == 'z') {
        ++at;
    } else if (text[at] == '+' || text[at] == '-') {
        const auto oh = digits(text, at + 1, 2), om = digits(text, at + 4, 2);
        if (!oh || !om || at + 3 >= text.size() || text[at + 3] != ':' || *oh > 23 || *om > 59) return std::nullopt;
        offset = hours{*oh} + minutes{*om};
        if (text[at] == '-') offset = -offset;
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return ImportTime{sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s} + fraction - offset};
}

Result<std::vector<ImportHistoryEntry>> list_history(Executor executor, const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection, kListHistory, import_history_entry_from_row, household);
    });
}

}  // namespace quillmoor::storage::import_repository
