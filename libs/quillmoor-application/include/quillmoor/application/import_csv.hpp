#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"

// Reading CSV files of account movements for import: decoding, records and
// fields, the proposed column mapping, and the checks of single rows.
namespace quillmoor::application::import_csv {

// The order is that of the delimiter guess (and the values are the delimiter choices 0, 1, 2).
enum class CsvDelimiter : std::uint8_t { Semicolon = 0, Comma = 1, Tab = 2 };

[[nodiscard]] constexpr char delimiter_char(CsvDelimiter delimiter) noexcept {
    switch (delimiter) {
        case CsvDelimiter::Semicolon: return ';';
        case CsvDelimiter::Comma: return ',';
        case CsvDelimiter::Tab: return '\t';
    }
    return ';';
}

struct CsvRow {
    // 1-based physical line on which the record starts.
    std::size_t line = 0;
    // Quotes removed and doubled quotes undone, otherwise as in the file (not trimmed). Never empty.
    std::vector<std::string> fields;

    friend bool operator==(const CsvRow&, const CsvRow&) = default;
};

enum class CsvDateFormat : std::uint8_t {
    Auto,
    DayMonthYearSlash,  // "%d/%m/%Y"
    YearMonthDay,       // "%Y-%m-%d"
    DayMonthYearDash,   // "%d-%m-%Y"
};

struct CsvImportMapping {
    std::size_t date_column = 0;
    std::size_t label_column = 0;
    std::optional<std::size_t> amount_column;
    std::optional<std::size_t> debit_column;
    std::optional<std::size_t> credit_column;
    std::optional<std::size_t> category_column;
    // Proposed and carried, never read by the analysis.
    std::optional<std::size_t> reference_column;
    bool has_header = false;
    CsvDelimiter delimiter = CsvDelimiter::Semicolon;
    CsvDateFormat date_format = CsvDateFormat::Auto;

    friend bool operator==(const CsvImportMapping&, const CsvImportMapping&) = default;
};

// The proposal of the import form for a chosen file.
struct CsvFileLayout {
    std::size_t date_column = 0;
    std::size_t label_column = 0;
    std::optional<std::size_t> amount_column;
    std::optional<std::size_t> debit_column;
    std::optional<std::size_t> credit_column;
    std::optional<std::size_t> category_column;
    std::optional<std::size_t> reference_column;
    bool has_header = false;
    CsvDelimiter delimiter = CsvDelimiter::Semicolon;
    // One display name per column of the first record.
    std::vector<std::string> columns;

    friend bool operator==(const CsvFileLayout&, const CsvFileLayout&) = default;
};

// Drops a leading byte order mark, requires UTF-8 (else InvalidCsvEncoding) and
// splits into records; malformed quoting is InvalidCsvImport. An empty file gives no record.
[[nodiscard]] Result<std::vector<CsvRow>> split_rows(std::span<const std::uint8_t> bytes, CsvDelimiter delimiter);
[[nodiscard]] Result<std::vector<CsvRow>> split_rows(std::string_view bytes, CsvDelimiter delimiter);

// Guesses the delimiter and the header and proposes the column mapping. A file
// without any record is InvalidCsvImport.
[[nodiscard]] Result<CsvFileLayout> read_csv_file(std::span<const std::uint8_t> bytes);
[[nodiscard]] Result<CsvFileLayout> read_csv_file(std::string_view bytes);

// Lower-cased and reduced to letters and digits with French accents folded:
// "Date opération" gives "dateoperation".
[[nodiscard]] std::string normalize_header(std::string_view text);

// Index of the first column whose normalised name equals one of the aliases.
[[nodiscard]] std::optional<std::size_t> find_column(std::span<const std::string> columns,
                                                     std::span<const std::string_view> aliases);

// SHA-256 of the bytes exactly as read, in 64 lower-case hexadecimal digits.
[[nodiscard]] std::string source_hash(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string source_hash(std::string_view bytes);

// True when the category has the wanted kind and its name, or "group > name",
// normalises to the same text as the row's category cell.
[[nodiscard]] bool category_matches_import_text(const domain::Category& category, domain::CategoryKind wanted_kind,
                                                std::string_view text);

// --- Rows ---

struct ValidatedCsvRow {
    std::string label;
    // In the account's currency; negative for money leaving the account.
    domain::Money amount;
    std::optional<domain::Category> category;
    domain::CalendarDate date;
    // Set when the category cell names no single category.
    std::optional<std::string> warning;

    friend bool operator==(const ValidatedCsvRow&, const ValidatedCsvRow&) = default;
};

struct CsvRowOutcome {
    enum class Kind : std::uint8_t { Valid, NoMovement, Invalid };

    Kind kind = Kind::Invalid;
    // Present for Valid only.
    std::optional<ValidatedCsvRow> row;
    // The French note of an Invalid row, empty otherwise.
    std::string_view message;

    [[nodiscard]] static CsvRowOutcome valid(ValidatedCsvRow row) { return {Kind::Valid, std::move(row), {}}; }
    [[nodiscard]] static CsvRowOutcome no_movement() { return {Kind::NoMovement, std::nullopt, {}}; }
    [[nodiscard]] static CsvRowOutcome invalid(std::string_view message) { return {Kind::Invalid, std::nullopt, message}; }

    friend bool operator==(const CsvRowOutcome&, const CsvRowOutcome&) = default;
};

struct CategoryCellResolution {
    std::optional<domain::Category> category;
    std::optional<std::string> warning;

    friend bool operator==(const CategoryCellResolution&, const CategoryCellResolution&) = default;
};

// The date shape fixed for one file by its first row with a recognisable date in
// Auto mode: one of DayMonthYearSlash, YearMonthDay, DayMonthYearDash, or none yet.
using DetectedDateFormat = std::optional<CsvDateFormat>;

// Checks one record: date, label, amount, category, in that order; the first
// problem is the row's note. `detected` is shared by the rows of one file.
[[nodiscard]] CsvRowOutcome validate_row(std::size_t line, std::span<const std::string> fields,
                                         const CsvImportMapping& mapping, domain::Currency currency,
                                         std::span<const domain::Category> categories, DetectedDateFormat& detected);

// Reads "-1 234,56", "+7", "1.234,56", "12.50" (U+2212 minus and no-break spaces
// too). Anything else is InvalidDecimalAmount; zero is accepted.
[[nodiscard]] Result<domain::Money> parse_csv_amount(std::string_view text, domain::Currency currency);

// The one category of the wanted kind (expense for zero or less) the cell names,
// or a warning "Ligne N : catégorie non reconnue".
[[nodiscard]] CategoryCellResolution resolve_category_cell(std::span<const std::string> fields,
                                                           std::optional<std::size_t> category_column,
                                                           const domain::Money& amount,
                                                           std::span<const domain::Category> categories,
                                                           std::size_t line);

}  // namespace quillmoor::application::import_csv
