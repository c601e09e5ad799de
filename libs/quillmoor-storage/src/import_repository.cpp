#include "quillmoor/storage/import_repository.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "quillmoor/storage/decoding.hpp"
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
    "SELECT b.imported_at, b.source_filename, b.row_count, a.name AS account_name FROM import_batches b "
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
constexpr std::string_view kDropStaging =
    "DROP TABLE temp.import_staged_transactions; DROP TABLE temp.import_staged_splits;";
constexpr std::string_view kStageTransaction =
    "INSERT INTO temp.import_staged_transactions VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr std::string_view kStageSplit = "INSERT INTO temp.import_staged_splits VALUES (?, ?, ?, ?, ?)";
constexpr std::string_view kWriteStaged[] = {
    "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
    "SELECT transaction_id, household_id, transaction_date, status, label, transaction_kind "
    "FROM temp.import_staged_transactions ORDER BY rowid",
    "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
    "SELECT entry_id, entry_transaction_id, account_id, amount_minor, currency_code "
    "FROM temp.import_staged_transactions ORDER BY rowid",
    "INSERT INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code) "
    "SELECT split_id, transaction_entry_id, category_id, amount_minor, currency_code "
    "FROM temp.import_staged_splits ORDER BY rowid",
};
constexpr std::string_view kLinkStaged =
    "INSERT INTO import_batch_transactions (import_batch_id, source_row, transaction_id) "
    "SELECT ?, source_row, transaction_id FROM temp.import_staged_transactions ORDER BY rowid";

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
    const std::optional<ImportTime> at = parse_imported_at(*stored_at);
    if (!at || *count < 0) return fail(ApplicationError::Kind::Repository);
    return ImportHistoryEntry{std::move(*file_name), std::move(*account_name), static_cast<std::uint64_t>(*count),
                              *at};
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
        auto linked = execute(connection, kInsertLink, batch_id, *source_row, item.transaction.header().id().to_string());
        if (!linked) return fail(ApplicationError::Kind::Repository);
    }
    return {};
}

Result<void> stage(Connection& connection, const CsvImportTransaction& item) {
    const domain::Transaction& header = item.transaction.header();
    const domain::TransactionEntry& entry = item.transaction.entry();
    auto source_row = as_int64(item.source_row);
    if (!source_row) return fail(std::move(source_row.error()));
    if (!execute(connection, kStageTransaction, header.id().to_string(), header.household_id().to_string(),
                 stored_date_text(header.transaction_date()), header.status().as_str(), header.label(),
                 header.kind().as_str(), entry.id.to_string(), entry.transaction_id.to_string(),
                 entry.account_id.to_string(), entry.amount.amount_minor, entry.amount.currency.code(), *source_row)) {
        return fail(ApplicationError::Kind::Repository);
    }
    for (const domain::TransactionSplit& split : item.transaction.splits()) {
        if (!execute(connection, kStageSplit, split.id.to_string(), split.transaction_entry_id.to_string(),
                     split.category_id.to_string(), split.amount.amount_minor, split.amount.currency.code())) {
            return fail(ApplicationError::Kind::Repository);
        }
    }
    return {};
}

// The staging tables are made and dropped inside the write, so a failure takes
// them away with the rest of it.
Result<void> insert_staged(Connection& connection, const std::string& batch_id,
                           std::span<const CsvImportTransaction> transactions) {
    if (!connection.execute_script(kCreateStaging)) return fail(ApplicationError::Kind::Repository);
    for (const CsvImportTransaction& item : transactions) {
        if (auto staged = stage(connection, item); !staged) return staged;
    }
    for (std::string_view write : kWriteStaged) {
        if (!execute(connection, write)) return fail(ApplicationError::Kind::Repository);
    }
    if (!execute(connection, kLinkStaged, batch_id)) return fail(ApplicationError::Kind::Repository);
    if (!connection.execute_script(kDropStaging)) return fail(ApplicationError::Kind::Repository);
    return {};
}

}  // namespace

Result<bool> source_hash_exists(Executor executor, const domain::EntityId& account_id,
                                std::string_view source_hash) {
    const std::string account = account_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_exists(connection, kSourceHashExists, account, source_hash);
    });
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
    const bool any_planned = std::ranges::any_of(transactions, [](const CsvImportTransaction& item) {
        return item.transaction.header().status() == domain::TransactionStatus::Planned;
    });
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto inserted = execute(connection, kInsertBatch, batch_id, batch.household_id.to_string(),
                                batch.account_id.to_string(), imported_at_text(batch.imported_at),
                                batch.source_filename, batch.source_hash, *row_count);
        if (!inserted) return fail(ApplicationError::Kind::Repository);
        if (any_planned) return insert_one_by_one(connection, batch_id, transactions);
        return insert_staged(connection, batch_id, transactions);
    });
}

std::string imported_at_text(ImportTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<nanoseconds>(time - day)};
    char buffer[64];
    const int written = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02lld", int{date.year()},
                                      unsigned{date.month()}, unsigned{date.day()},
                                      static_cast<int>(clock.hours().count()),
                                      static_cast<int>(clock.minutes().count()),
                                      static_cast<long long>(clock.seconds().count()));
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
