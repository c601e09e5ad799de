#include "quillmoor/storage/import_repository.hpp"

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
constexpr std::string_view kInsertLink =
    "INSERT INTO import_batch_transactions (import_batch_id, source_row, transaction_id) VALUES (?, ?, ?)";

Result<PostedOccurrenceAmount> posted_occurrence_amount_from_row(const Row& row) {
    auto date = decode_date_column(row, "transaction_date");
    if (!date) return fail(std::move(date.error()));
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto currency = row.text("currency_code");
    if (!currency) return fail(repository_error(currency.error()));
    return PostedOccurrenceAmount{*date, *amount, std::move(*currency)};
}

// Counts and rows are bound as signed 64-bit integers.
Result<std::int64_t> as_int64(std::size_t value) {
    if (value > static_cast<std::size_t>(INT64_MAX)) return fail(ApplicationError::Kind::Repository);
    return static_cast<std::int64_t>(value);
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
    return executor.write_atomically([&](Connection& connection) -> Result<void> {
        auto inserted = execute(connection, kInsertBatch, batch_id, batch.household_id.to_string(),
                                batch.account_id.to_string(), imported_at_text(batch.imported_at),
                                batch.source_filename, batch.source_hash, *row_count);
        if (!inserted) return fail(ApplicationError::Kind::Repository);
        for (const CsvImportTransaction& item : transactions) {
            // A posted transaction carries no provenance.
            auto written = transaction_repository::insert_transaction(connection, transaction_repository::PlannedProvenance::unknown(),
                                                                      item.transaction);
            if (!written) return written;
            auto source_row = as_int64(item.source_row);
            if (!source_row) return fail(std::move(source_row.error()));
            auto linked = execute(connection, kInsertLink, batch_id, *source_row,
                                  item.transaction.header().id().to_string());
            if (!linked) return fail(ApplicationError::Kind::Repository);
        }
        return {};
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

}  // namespace quillmoor::storage::import_repository
