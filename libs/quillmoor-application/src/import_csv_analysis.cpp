#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <unordered_map>
#include <utility>

#include "ledger_bounds.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/random.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/import_repository.hpp"

namespace quillmoor::application::import_csv {
namespace {

using domain::CategoryKind;
using domain::EntityId;
using domain::Money;
using Kind = ApplicationError::Kind;
namespace import_repository = storage::import_repository;

constexpr std::string_view empty_row_note = "Ligne vide ignorée";
constexpr std::string_view no_movement_note = "Ligne sans mouvement ignorée";
constexpr std::string_view duplicate_note = row_notes::possible_duplicate;

// The ids of one file's new rows. Nine indexes are ordered by these ids (the three
// tables' keys, the entries by transaction, the splits by entry, the batch's links):
// random ids would send a batch's rows to random places all over each of them, a page
// of every index touched, and kept in memory until the commit, for almost every row.
// These rise through the batch, so its rows go into each index side by side, a few
// pages for them all. They are version-7 UUIDs: the milliseconds of the analysis, a
// counter that starts at a random value and rises by one per id, then random bits.
class RisingIds {
public:
    RisingIds()
        : milliseconds_(static_cast<std::uint64_t>(
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count())) {
        const auto start = domain::random_bytes<5>();
        // 40 random bits below a 42-bit counter: room for far more ids than a file holds.
        for (const std::uint8_t byte : start) counter_ = counter_ << 8 | byte;
    }

    EntityId next() {
        auto bytes = domain::random_bytes<16>();
        for (std::size_t i = 0; i < 6; ++i) bytes[i] = static_cast<std::uint8_t>(milliseconds_ >> (40 - 8 * i));
        const std::uint64_t n = counter_++;
        bytes[6] = static_cast<std::uint8_t>(0x70 | ((n >> 38) & 0x0F));
        bytes[7] = static_cast<std::uint8_t>(n >> 30);
        bytes[8] = static_cast<std::uint8_t>(0x80 | ((n >> 24) & 0x3F));
        bytes[9] = static_cast<std::uint8_t>(n >> 16);
        bytes[10] = static_cast<std::uint8_t>(n >> 8);
        bytes[11] = static_cast<std::uint8_t>(n);
        return EntityId::from_bytes(bytes);
    }

private:
    std::uint64_t milliseconds_;
    std::uint64_t counter_ = 0;
};

bool all_fields_blank(std::span<const std::string> fields) {
    for (const std::string& field : fields)
        if (!domain::trim_whitespace(field).empty()) return false;
    return true;
}

std::string raw_label(const CsvRow& row, std::size_t column) {
    return column < row.fields.size() ? row.fields[column] : std::string{};
}

std::string_view trimmed_cell(const CsvRow& row, std::optional<std::size_t> column) {
    if (!column || *column >= row.fields.size()) return {};
    return domain::trim_whitespace(row.fields[*column]);
}

// What a row that is not imported holds in its date and amount cells: each read where it
// reads, else as the file writes it.
void show_held_cells(ImportPreviewRow& row, const CsvRow& record, const CsvImportMapping& mapping,
                     const DetectedDateFormat& detected, const domain::Currency& currency) {
    const std::string_view date = trimmed_cell(record, mapping.date_column);
    row.date = row_date(date, mapping, detected);
    if (!row.date) row.date_cell = std::string{date};
    if (mapping.amount_column) {
        const std::string_view amount = trimmed_cell(record, mapping.amount_column);
        if (auto read = parse_csv_amount(amount, currency)) {
            row.amount = *read;
        } else {
            row.amount_cell = std::string{amount};
        }
        return;
    }
    const std::string_view debit = trimmed_cell(record, mapping.debit_column);
    const std::string_view credit = trimmed_cell(record, mapping.credit_column);
    if (!debit.empty() && !credit.empty()) {
        row.amount_cell = std::string{debit} + " / " + std::string{credit};
        return;
    }
    const std::string_view held = debit.empty() ? credit : debit;
    if (held.empty()) return;
    auto read = parse_csv_amount(held, currency);
    if (!read) {
        row.amount_cell = std::string{held};
        return;
    }
    const std::int64_t size = read->amount_minor < 0 ? -read->amount_minor : read->amount_minor;
    row.amount = Money{currency, debit.empty() ? size : -size};
}

Result<ImportAnalysis> analyze_on(storage::Connection& connection, const ImportRequest& request) {
    auto household = household_service::current_household(connection);
    if (!household) return fail(std::move(household.error()));
    auto account = account_service::household_account(connection, *household, request.account_id);
    if (!account) return fail(std::move(account.error()));

    std::string hash = source_hash(request.bytes);
    auto imported = import_repository::source_hash_exists(connection, account->id(), hash);
    if (!imported) return fail(std::move(imported.error()));
    if (*imported) return fail(Kind::ImportAlreadyExists);

    auto records = split_rows(request.bytes, request.mapping.delimiter);
    if (!records) return fail(std::move(records.error()));
    // A spreadsheet's "sep=;" line names the delimiter of the lines under it: it is skipped as
    // what it is, and the file (its header line too) begins on the next line.
    std::optional<ImportPreviewRow> separator_row;
    if (!records->empty() && separator_line(request.bytes)) {
        separator_row.emplace();
        separator_row->line = records->front().line;
        separator_row->note =
            "Ligne " + std::to_string(separator_row->line) + " : " + std::string{row_notes::separator_line};
        separator_row->ignored = true;
        records->erase(records->begin());
    }
    // Empty lines after the last movement are the file's end, not rows of it.
    while (!records->empty() && all_fields_blank(records->back().fields)) records->pop_back();
    // A file of its header alone would show an empty preview that says nothing of why.
    if (records->size() <= (request.mapping.has_header ? 1U : 0U)) return fail(without_lines(request.bytes));
    // Two roles on one column would read every row wrong (its dates as labels): refused
    // before any row is read, so no preview shows such rows as valid.
    if (const auto shared = shared_column(request.mapping)) return fail(*shared);
    // A label column of dates would store every row's date as its label.
    if (holds_only_dates(*records, request.mapping.label_column, request.mapping.has_header)) {
        return fail(LabelColumnOfDates{request.mapping.label_column});
    }
    auto categories = storage::category_repository::list_categories(connection, *household);
    if (!categories) return fail(std::move(categories.error()));
    const CategoryCellIndex cells{*categories};
    // A suggested id names the first category of the list with that id.
    std::unordered_map<EntityId, const domain::Category*> by_id;
    for (const domain::Category& category : *categories) by_id.try_emplace(category.id(), &category);

    const domain::Currency& currency = account->currency();
    ImportAnalysis analysis;
    RisingIds ids;
    analysis.account_id = account->id();
    analysis.account_name = account->name();
    analysis.currency = currency;
    analysis.source_filename = source_filename(request.path);
    analysis.source_hash = std::move(hash);
    // The whole column decides how its dates read, so a month-first export is never
    // read day first because its first rows happen to fit both orders.
    DetectedDateFormat detected = request.mapping.date_format == CsvDateFormat::Auto
                                      ? detect_date_format(*records, request.mapping)
                                      : DetectedDateFormat{};
    if (detected.guessed_order) analysis.guessed_date_order = request.mapping.ambiguous_order;
    domain::int128 credits = 0;
    domain::int128 debits = 0;
    const CsvImportMapping& mapping = request.mapping;

    const std::size_t first = mapping.has_header && !records->empty() ? 1 : 0;
    analysis.rows.reserve(records->size() - first);
    analysis.transactions.reserve(records->size() - first);
    if (separator_row) analysis.rows.push_back(std::move(*separator_row));
    for (std::size_t r = first; r < records->size(); ++r) {
        const CsvRow& record = (*records)[r];
        ImportPreviewRow row;
        row.line = record.line;
        if (all_fields_blank(record.fields)) {
            row.note = std::string{empty_row_note};
            row.ignored = true;
            analysis.rows.push_back(std::move(row));
            continue;
        }
        CsvRowOutcome outcome = validate_row(record.line, record.fields, mapping, currency, cells, detected);
        // A first line without any date, whose date cell holds not even a digit, above other
        // lines, is the names of the columns: the form's header box reads it as such.
        if (r == 0 && records->size() > 1 && outcome.kind == CsvRowOutcome::Kind::Invalid &&
            outcome.message == row_notes::invalid_date &&
            std::ranges::none_of(trimmed_cell(record, mapping.date_column),
                                 [](char c) { return c >= '0' && c <= '9'; }) &&
            std::ranges::none_of(record.fields, [](const std::string& text) { return reads_as_date(text); })) {
            outcome.message = row_notes::header_line;
            outcome.also.clear();
        }
        if (outcome.kind == CsvRowOutcome::Kind::Invalid) {
            row.label = raw_label(record, mapping.label_column);
            show_held_cells(row, record, mapping, detected, currency);
            std::string error = "Ligne " + std::to_string(record.line) + " : " + std::string{outcome.message};
            for (const std::string_view note : outcome.also) {
                error += row_notes::separator;
                error += note;
            }
            row.error = std::move(error);
            analysis.rows.push_back(std::move(row));
            continue;
        }
        // A row that moves no money is no transaction, whatever category its cell names or
        // its label would be given (a split of zero has no sign): it is ignored, not refused.
        if (outcome.kind == CsvRowOutcome::Kind::NoMovement || outcome.row->amount.amount_minor == 0) {
            row.label = raw_label(record, mapping.label_column);
            row.note = std::string{no_movement_note};
            row.ignored = true;
            analysis.rows.push_back(std::move(row));
            continue;
        }

        ValidatedCsvRow& valid = *outcome.row;
        std::optional<domain::Category> category = std::move(valid.category);
        if (!category) {
            const CategoryKind wanted = valid.amount.amount_minor <= 0 ? CategoryKind::Expense : CategoryKind::Income;
            const auto suggested =
                category_suggestion::find_category_by_name_and_kind(request.suggestions, valid.label, wanted);
            const auto known = suggested.category_id ? by_id.find(*suggested.category_id) : by_id.end();
            if (known != by_id.end() && known->second->kind() == wanted) {
                category = *known->second;
                row.category_suggested = true;
            } else if (valid.warning) {
                row.note = std::move(valid.warning);
                ++analysis.warning_count;
            }
        }

        if (valid.amount.amount_minor > 0) {
            credits += valid.amount.amount_minor;
        } else {
            debits -= valid.amount.amount_minor;
        }

        auto header = domain::Transaction::new_standard(ids.next(), household->id(), valid.date,
                                                        domain::TransactionStatus::Posted, valid.label);
        if (!header) return fail(header.error());
        domain::TransactionEntry entry{ids.next(), header->id(), account->id(), valid.amount};
        std::vector<domain::TransactionSplit> splits;
        if (category) splits.push_back({ids.next(), entry.id, category->id(), valid.amount});
        auto transaction = domain::Transaction::check_standard(std::move(*header), std::move(entry), std::move(splits));
        if (!transaction) return fail(transaction.error());
        analysis.transactions.push_back(ImportCandidate{std::move(*transaction), record.line});

        row.label = std::move(valid.label);
        row.category_name = category ? category->name() : std::string{category_display::uncategorised_name};
        if (category) row.category_preset_key = category->preset_key();
        row.amount = valid.amount;
        row.date = valid.date;
        analysis.rows.push_back(std::move(row));
    }

    if (!analysis.transactions.empty()) {
        domain::CalendarDate earliest = analysis.transactions.front().transaction.header().transaction_date();
        domain::CalendarDate latest = earliest;
        for (const ImportCandidate& candidate : analysis.transactions) {
            const domain::CalendarDate date = candidate.transaction.header().transaction_date();
            if (date.sys_days() < earliest.sys_days()) earliest = date;
            if (date.sys_days() > latest.sys_days()) latest = date;
        }
        auto posted = import_repository::posted_occurrence_amounts(connection, account->id(), earliest, latest);
        if (!posted) return fail(std::move(posted.error()));
        if (!posted->empty()) {
            for (ImportPreviewRow& row : analysis.rows) {
                // Only a row that would be written can repeat a payment.
                if (row.error || row.ignored || !row.date || !row.amount) continue;
                const import_repository::PostedOccurrenceAmount key{*row.date, row.amount->amount_minor,
                                                                    row.amount->currency.code()};
                if (!posted->contains(key)) continue;
                row.note = std::string{duplicate_note};
                ++analysis.possible_duplicate_count;
            }
        }
    }

    if (analysis.transactions.size() >= 2) {
        const std::string& label = analysis.transactions.front().transaction.header().label();
        if (std::ranges::all_of(analysis.transactions, [&](const ImportCandidate& candidate) {
                return candidate.transaction.header().label() == label;
            })) {
            analysis.same_label = label;
        }
    }

    const auto total_credits = domain::narrow_to_i64(credits);
    const auto total_debits = domain::narrow_to_i64(debits);
    const auto net = domain::narrow_to_i64(credits - debits);
    if (!total_credits || !total_debits || !net) return fail(Kind::InvalidCsvImport);
    analysis.total_credits = Money{currency, *total_credits};
    analysis.total_debits = Money{currency, *total_debits};
    analysis.net_amount = Money{currency, *net};
    return analysis;
}

// The file's earliest posted row, then its earliest planned one, stand for all its rows
// against the account's confirmed statements and its opening.
Result<void> admit_rows(storage::Connection& connection,
                        std::span<const import_repository::CsvImportTransaction> rows) {
    std::array<const domain::StandardTransaction*, 2> earliest{};  // posted, planned
    for (const auto& row : rows) {
        const auto& header = row.transaction.header();
        auto& slot = earliest[header.status() == domain::TransactionStatus::Posted ? 0 : 1];
        if (slot == nullptr || header.transaction_date() < slot->header().transaction_date()) slot = &row.transaction;
    }
    for (const domain::StandardTransaction* first : earliest) {
        if (first == nullptr) continue;
        auto admitted = ledger_bounds::admit_new_booking(
            connection, reconciliation_guard::position_of(first->header(), {first->entry()}));
        if (!admitted) return admitted;
    }
    return {};
}

}  // namespace

std::size_t ImportAnalysis::error_count() const noexcept {
    std::size_t count = 0;
    for (const ImportPreviewRow& row : rows) count += row.error ? 1 : 0;
    return count;
}

std::size_t ImportAnalysis::ignored_count() const noexcept {
    std::size_t count = 0;
    for (const ImportPreviewRow& row : rows) count += row.ignored ? 1 : 0;
    return count;
}

std::string source_filename(std::string_view path) {
    const std::filesystem::path name = std::filesystem::path{path}.filename();
    if (name.empty() || name == "." || name == "..") return std::string{path};
    return name.string();
}

Result<ImportAnalysis> analyze_import(storage::Executor executor, const ImportRequest& request) {
    return executor.read_consistently([&](storage::Connection& connection) { return analyze_on(connection, request); });
}

Result<ImportBatch> commit_import(storage::Executor executor, const ImportRequest& request) {
    // The analysis runs under the write lock, so no batch of the same file can
    // slip in between its check and the write.
    return executor.write_atomically([&](storage::Connection& connection) -> Result<ImportBatch> {
        auto analysis = analyze_on(connection, request);
        if (!analysis) return fail(std::move(analysis.error()));
        // A row repeating a posted scheduled payment keeps the whole file out: the
        // user removes it and analyses the file again.
        if (analysis->transactions.empty() || analysis->possible_duplicate_count > 0)
            return fail(Kind::InvalidCsvImport);
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        ImportBatch batch{
            .id = EntityId::generate(),
            .household_id = household->id(),
            .account_id = analysis->account_id,
            .imported_at = std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()),
            .source_filename = std::move(analysis->source_filename),
            .source_hash = std::move(analysis->source_hash),
            .row_count = analysis->transactions.size(),
        };
        if (auto admitted = admit_rows(connection, analysis->transactions); !admitted) {
            return fail(std::move(admitted.error()));
        }
        if (auto written = import_repository::insert_import_batch(connection, batch, analysis->transactions);
            !written) {
            return fail(std::move(written.error()));
        }
        return batch;
    });
}

}  // namespace quillmoor::application::import_csv
