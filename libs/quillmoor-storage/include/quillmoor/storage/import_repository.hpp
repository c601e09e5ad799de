#pragma once

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/executor.hpp"

// The CSV import batches of the data file: whether a file was already imported
// into an account, the posted scheduled payments an import may repeat, and the
// write of one batch with all its transactions.
namespace quillmoor::storage::import_repository {

using ImportTime = std::chrono::sys_time<std::chrono::nanoseconds>;

// One committed import, one row of `import_batches`.
struct ImportBatch {
    domain::EntityId id;
    domain::EntityId household_id;
    domain::EntityId account_id;
    ImportTime imported_at;
    std::string source_filename;
    std::string source_hash;
    std::size_t row_count = 0;

    friend bool operator==(const ImportBatch&, const ImportBatch&) = default;
};

// One transaction prepared from one valid row, with the CSV line it came from (from 1).
struct CsvImportTransaction {
    domain::StandardTransaction transaction;
    std::size_t source_row = 0;

    friend bool operator==(const CsvImportTransaction&, const CsvImportTransaction&) = default;
};

// The entry of a posted scheduled payment on an account: its date, signed amount and currency code.
struct PostedOccurrenceAmount {
    domain::CalendarDate date;
    std::int64_t amount_minor = 0;
    std::string currency_code;

    friend bool operator==(const PostedOccurrenceAmount&, const PostedOccurrenceAmount&) = default;
    friend std::strong_ordering operator<=>(const PostedOccurrenceAmount& a, const PostedOccurrenceAmount& b) {
        if (auto by_date = a.date.sys_days() <=> b.date.sys_days(); by_date != 0) return by_date;
        if (auto by_amount = a.amount_minor <=> b.amount_minor; by_amount != 0) return by_amount;
        return a.currency_code <=> b.currency_code;
    }
};

// Whether a batch of the account already carries this source hash.
[[nodiscard]] Result<bool> source_hash_exists(Executor executor, const domain::EntityId& account_id,
                                              std::string_view source_hash);

// The entries on the account of scheduled payments posted first..last (both
// included) that still count (not cancelled); equal triples are one member.
[[nodiscard]] Result<std::set<PostedOccurrenceAmount>> posted_occurrence_amounts(Executor executor,
                                                                                 const domain::EntityId& account_id,
                                                                                 domain::CalendarDate first,
                                                                                 domain::CalendarDate last);

// Writes the batch row, then each transaction (header, entry, splits) and its
// link, in list order, as one write: every failure leaves none of it. Every
// storage failure, a refusal of the schema included, is Repository. A batch of
// posted transactions is written set-wise (the schema's checks once over the
// batch, the kept sums added once); it stores exactly what the writes row by row
// store, and those are still taken for planned transactions and whenever the
// schema's insert triggers or contribution views are not the ones the set-wise
// write stands for.
[[nodiscard]] Result<void> insert_import_batch(Executor executor, const ImportBatch& batch,
                                               std::span<const CsvImportTransaction> transactions);

// The digest of what the set-wise write stands for in this file's schema: the
// insert triggers of the tables it writes and the kept sums' contribution views.
[[nodiscard]] Result<std::string> set_wise_objects_digest(Executor executor);
// Whether that digest is the one the set-wise write was written against.
[[nodiscard]] Result<bool> set_wise_write_fits_schema(Executor executor);

// RFC 3339 in UTC with the offset "+00:00": seconds, then a fraction of 3, 6 or
// 9 digits only when it is not zero ("2026-03-01T08:15:00.123456700+00:00"), so
// that the text order is the time order.
[[nodiscard]] std::string imported_at_text(ImportTime time);

// The moment an RFC 3339 date-time names, in UTC: date, "T", "t" or a space, time
// of day with seconds, an optional fraction (digits past the ninth are dropped),
// then "Z", "z" or an offset "+hh:mm" / "-hh:mm", and nothing after. Impossible
// dates and times, and every other form, give none.
[[nodiscard]] std::optional<ImportTime> parse_imported_at(std::string_view text);

// One past import as the history lists it.
struct ImportHistoryEntry {
    std::string source_filename;
    // The target account's name as it is now.
    std::string account_name;
    std::uint64_t row_count = 0;
    ImportTime imported_at;
    // The target account, which the next import form opens on when it is the newest.
    domain::EntityId account_id = domain::EntityId::from_bytes({});

    friend bool operator==(const ImportHistoryEntry&, const ImportHistoryEntry&) = default;
};

// Every batch of the household, newest first (by the stored time text, then by id,
// the greater first). A stored time that does not read, or a negative count, fails
// the whole list with Repository.
[[nodiscard]] Result<std::vector<ImportHistoryEntry>> list_history(Executor executor,
                                                                   const domain::EntityId& household_id);

}  // namespace quillmoor::storage::import_repository
