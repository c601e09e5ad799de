#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <array>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/import_repository.hpp"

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

// The form's choices, in its order; Auto finds the month-first readings too, from the
// values of the date column.
enum class CsvDateFormat : std::uint8_t {
    Auto,
    DayMonthYearSlash,  // "%d/%m/%Y"
    YearMonthDay,       // "%Y-%m-%d"
    DayMonthYearDash,   // "%d-%m-%Y"
    MonthDayYearSlash,  // "%m/%d/%Y"
    MonthDayYearDash,   // "%m-%d-%Y"
};

// The writings Auto reads: each shape (slashes, year first, dashes), a day-month one in
// both orders.
inline constexpr std::array auto_date_formats{CsvDateFormat::DayMonthYearSlash, CsvDateFormat::YearMonthDay,
                                              CsvDateFormat::DayMonthYearDash, CsvDateFormat::MonthDayYearSlash,
                                              CsvDateFormat::MonthDayYearDash};

// How Auto reads a column of day-month dates whose values never tell (every first and
// second field 12 or less): the order of the user's regional format.
enum class AmbiguousDateOrder : std::uint8_t { DayFirst, MonthFirst };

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
    AmbiguousDateOrder ambiguous_order = AmbiguousDateOrder::DayFirst;

    friend bool operator==(const CsvImportMapping&, const CsvImportMapping&) = default;
};

// A file's first record as each delimiter splits it, by delimiter code; empty for a
// delimiter that does not split the file.
using CsvFirstRecords = std::array<std::vector<std::string>, 3>;

// The columns the import form proposes for each role of a file's split.
struct CsvColumnGuess {
    std::size_t date_column = 0;
    std::size_t label_column = 0;
    std::optional<std::size_t> amount_column;
    std::optional<std::size_t> debit_column;
    std::optional<std::size_t> credit_column;
    std::optional<std::size_t> category_column;
    std::optional<std::size_t> reference_column;

    friend bool operator==(const CsvColumnGuess&, const CsvColumnGuess&) = default;
};

// The proposal of the import form for a chosen file.
struct CsvFileLayout : CsvColumnGuess {
    bool has_header = false;
    CsvDelimiter delimiter = CsvDelimiter::Semicolon;
    // One display name per column of the first record.
    std::vector<std::string> columns;
    // The first record's own texts, which name the columns once it is taken as a header.
    std::vector<std::string> first_record;
    // The same record as every delimiter splits it, for a delimiter the user picks instead.
    CsvFirstRecords first_records;

    friend bool operator==(const CsvFileLayout&, const CsvFileLayout&) = default;
};

// Drops a leading byte order mark, requires UTF-8 (else InvalidCsvEncoding) and
// splits into records; malformed quoting is InvalidCsvImport. An empty file gives no record.
[[nodiscard]] Result<std::vector<CsvRow>> split_rows(std::span<const std::uint8_t> bytes, CsvDelimiter delimiter);
[[nodiscard]] Result<std::vector<CsvRow>> split_rows(std::string_view bytes, CsvDelimiter delimiter);

// The delimiter a first line "sep=;", "sep=," or "sep=" and a tab names, as spreadsheet
// programs write it above the lines of the file; none for any other first line. That line is
// no record of the file: the guess and the analysis read the lines after it.
[[nodiscard]] std::optional<CsvDelimiter> separator_line(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<CsvDelimiter> separator_line(std::string_view bytes);

// Why a file gives no line to read: EmptyFile when it holds no byte past a byte order mark,
// else HeaderOnly (a header line, a "sep=" line or blank lines alone).
[[nodiscard]] CsvWithoutLines without_lines(std::string_view bytes);

// Guesses the delimiter and the header and proposes the column mapping. The first record is
// a header when two of its cells are names the guess knows (any role's), or when its first
// cell is "date". The roles a header does not name, and every role of a file without one,
// go by the values: the date on the column whose cells read as dates (dotted ones included,
// which the rows then refuse as such) on the most lines, the first of those; a debit and a credit on two
// columns of amounts that no row fills together (rows filling neither move nothing; a column
// filled on every row, a running balance, is neither), else the amount on the first column
// of amounts, never on whole numbers counting the lines; the label on the first column of
// varied words, on a few short codes repeated only when no such column exists, never on
// dates, amounts nor one short code on every row. guess_columns' places stay where their
// columns fit or no column does. A file without any record is InvalidCsvImport (without_lines).
[[nodiscard]] Result<CsvFileLayout> read_csv_file(std::span<const std::uint8_t> bytes);
[[nodiscard]] Result<CsvFileLayout> read_csv_file(std::string_view bytes);

// The roles the first record names when it is a header line, each the first column whose
// name (normalize_header) is one the guess knows; the date then falls on the first column
// and the label on the second (the first of a file of one column). Without a header line
// nothing is named: the label on the second column and, with three columns or more, the
// amount on the third.
[[nodiscard]] CsvColumnGuess guess_columns(std::span<const std::string> first_record, bool has_header);

// The first two roles of the mapping, in SharedCsvColumn's order, that read one column;
// none when each role the analysis reads has a column of its own. The reference column is
// never read and shares with none.
[[nodiscard]] std::optional<SharedCsvColumn> shared_column(const CsvImportMapping& mapping);

// Lower-cased and reduced to letters and digits with French accents folded:
// "Date opération" gives "dateoperation".
[[nodiscard]] std::string normalize_header(std::string_view text);

// Index of the first column whose normalised name equals one of the aliases.
[[nodiscard]] std::optional<std::size_t> find_column(std::span<const std::string> columns,
                                                     std::span<const std::string_view> aliases);

// SHA-256 of the bytes exactly as read, in 64 lower-case hexadecimal digits.
[[nodiscard]] std::string source_hash(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string source_hash(std::string_view bytes);

// What a category cell names among the categories of one kind.
struct CategoryCellMatch {
    enum class Kind : std::uint8_t {
        None,           // no category
        One,            // exactly one category: `category`
        MainOnly,       // a main category that holds no transaction itself (a built-in group)
        Several,        // several categories, under different main categories
        Uncategorised,  // the program's own word for no category, in any of its languages
    };
    Kind kind = Kind::None;
    const domain::Category* category = nullptr;
};

// The household's categories as a category cell names them: a main category by its name
// (a built-in group by its own), each category by its name and, in a group, by "main
// category > name", normalised once (normalize_header) per kind. A built-in category that
// keeps its French name is also named by that name in the other languages, as the export
// of another language writes it. Built once per analysis, so each cell costs one
// normalisation and a few look-ups.
class CategoryCellIndex {
public:
    explicit CategoryCellIndex(std::span<const domain::Category> categories);

    // A cell naming a main category names it, not a subcategory of another group that bears
    // its name; otherwise the categories of that kind the text names by their stored names,
    // else by a built-in category's name in another language. A text that names no category
    // and is the program's word for no category (category_display::uncategorised_names, as
    // its export writes an uncategorised row) is Uncategorised.
    [[nodiscard]] CategoryCellMatch match(std::string_view text, domain::CategoryKind kind) const;

    // Positions, in the order given, of every category of that kind the text names.
    [[nodiscard]] std::span<const std::size_t> positions_named(std::string_view text, domain::CategoryKind kind) const;

private:
    struct ByKind {
        // Normalised text -> positions in categories_ of the distinct categories it names.
        std::unordered_map<std::string, std::vector<std::size_t>> by_text;
        // Normalised name -> positions of the main categories (group heads) so named.
        std::unordered_map<std::string, std::vector<std::size_t>> heads;
        // Normalised keys of the groups no category heads (the built-in groups).
        std::unordered_set<std::string> bare_groups;
        // A built-in category's normalised name in each other language -> its positions.
        std::unordered_map<std::string, std::vector<std::size_t>> translated;
    };
    std::vector<domain::Category> categories_;
    std::array<ByKind, 2> by_kind_;
    // The normalised words for no category.
    std::unordered_set<std::string> uncategorised_;
};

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

// The notes of refused rows (CsvRowOutcome::message), French, in the order the checks run.
namespace row_notes {
inline constexpr std::string_view missing_date = "date manquante";
inline constexpr std::string_view invalid_date = "date invalide";
// Days, months and years parted by points ("30.12.2026"), a form the import does not read.
inline constexpr std::string_view dotted_date = "date au format 30.12.2026 (les dates à points ne sont pas lues)";
// The first record of a file read without a header line, when no cell of it is a date.
inline constexpr std::string_view header_line =
    "date invalide : la première ligne semble être un en-tête, cochez « En-tête » pour la lire comme tel";
inline constexpr std::string_view inconsistent_dates = "formats de date incohérents";
inline constexpr std::string_view missing_label = "libellé manquant";
inline constexpr std::string_view label_too_long = "libellé trop long (200 caractères au plus)";
inline constexpr std::string_view invalid_amount = "montant invalide";
// An amount beyond domain::largest_amount_minor, in a currency with decimals and in one without.
inline constexpr std::string_view amount_too_large = "montant trop grand (999\u00A0999\u00A0999\u00A0999,99 au plus)";
inline constexpr std::string_view whole_amount_too_large =
    "montant trop grand (99\u00A0999\u00A0999\u00A0999\u00A0999 au plus)";
inline constexpr std::string_view grouped_by_commas =
    "montant au format américain (la virgule des milliers n'est pas lue)";
inline constexpr std::string_view grouped_by_apostrophes =
    "montant au format suisse (l'apostrophe des milliers n'est pas lue)";
// The first line "sep=;" a spreadsheet writes: skipped, as what it is.
inline constexpr std::string_view separator_line =
    "ligne « sep= » : elle indique le séparateur des colonnes et n'est pas lue comme un mouvement";
// A row repeating a posted scheduled payment: it keeps the whole file out.
inline constexpr std::string_view possible_duplicate = "Possible doublon avec une échéance déjà comptabilisée.";
inline constexpr std::string_view incomplete_mapping = "mapping de montant incomplet";
inline constexpr std::string_view debit_and_credit = "Débit et crédit sont tous les deux renseignés.";
// What parts the notes of a row refused for several reasons, one after the other.
inline constexpr std::string_view separator = " ; ";
// The warnings of a category cell that gives the row no category (a valid row's note).
inline constexpr std::string_view unknown_category = "catégorie non reconnue";
inline constexpr std::string_view ambiguous_category =
    "catégorie ambiguë : plusieurs catégories portent ce nom, écrivez « Catégorie principale > Sous-catégorie »";
inline constexpr std::string_view main_category_only =
    "catégorie principale : écrivez l'une de ses sous-catégories, « Catégorie principale > Sous-catégorie »";
}  // namespace row_notes

struct CsvRowOutcome {
    enum class Kind : std::uint8_t { Valid, NoMovement, Invalid };

    Kind kind = Kind::Invalid;
    // Present for Valid only.
    std::optional<ValidatedCsvRow> row;
    // The French note of an Invalid row, empty otherwise.
    std::string_view message;
    // The notes of the row's other cells refused with it, in the order the checks run: a row
    // refused for two reasons names both.
    std::vector<std::string_view> also{};

    [[nodiscard]] static CsvRowOutcome valid(ValidatedCsvRow row) { return {Kind::Valid, std::move(row), {}, {}}; }
    [[nodiscard]] static CsvRowOutcome no_movement() { return {Kind::NoMovement, std::nullopt, {}, {}}; }
    [[nodiscard]] static CsvRowOutcome invalid(std::string_view message, std::vector<std::string_view> also = {}) {
        return {Kind::Invalid, std::nullopt, message, std::move(also)};
    }

    friend bool operator==(const CsvRowOutcome&, const CsvRowOutcome&) = default;
};

struct CategoryCellResolution {
    std::optional<domain::Category> category;
    std::optional<std::string> warning;

    friend bool operator==(const CategoryCellResolution&, const CategoryCellResolution&) = default;
};

// The reading of one file's dates in Auto mode. The shape (slashes, year first, dashes)
// is that of the first row with a recognisable date; a day-month shape is read day
// first or month first as the whole column tells (detect_date_format).
struct DetectedDateFormat {
    // None until a row or the column fixes it; never Auto.
    std::optional<CsvDateFormat> format;
    // No date told day from month (every first and second field 12 or less): the order
    // is the mapping's ambiguous order, a guess the user is told of.
    bool guessed_order = false;

    friend bool operator==(const DetectedDateFormat&, const DetectedDateFormat&) = default;
};

// The reading of the date column of `records` (those after the header, when the
// mapping has one) in Auto mode: the shape of the first recognisable date; for a
// day-month shape, the order most of its telling dates read in (a first field over 12
// tells day first, a second one month first), the first telling date's order when as
// many tell each, the mapping's ambiguous order when none tells. The dates that only
// read the other way are then refused each on its own line. Nothing is fixed without a
// recognisable date. Every date of the column is read, never only the first rows.
[[nodiscard]] DetectedDateFormat detect_date_format(std::span<const CsvRow> records, const CsvImportMapping& mapping);

// Checks one record: date, label, amount, category, in that order; the first
// problem is the row's note. `detected` is shared by the rows of one file: the
// analysis fixes it from the whole column first; left empty, the first row with a
// recognisable date fixes it from its own value.
[[nodiscard]] CsvRowOutcome validate_row(std::size_t line, std::span<const std::string> fields,
                                         const CsvImportMapping& mapping, domain::Currency currency,
                                         const CategoryCellIndex& categories, DetectedDateFormat& detected);

// The cell reads as a date in one of the form's formats, either order of day and month.
[[nodiscard]] bool reads_as_date(std::string_view text);
// "30.12.2026", "1.2.26": a day, a month and a year parted by points, as German, Swiss and
// Belgian exports write them; a date the import does not read (row_notes::dotted_date).
[[nodiscard]] bool is_dotted_date(std::string_view text);

// Every value of column `column` reads as a date (reads_as_date), and one at least does: a
// column of dates, never a label. Read over the records after the header when the file has
// one; without one, a first record none of whose cells reads as a date is a header line the
// guess did not recognise and is left out. Empty cells tell nothing.
[[nodiscard]] bool holds_only_dates(std::span<const CsvRow> records, std::size_t column, bool has_header);

// The date of a record's cell as validate_row reads it with the format `detected` holds
// after that row (or the mapping's own format); none when it does not read. A refused
// row still shows its date by it.
[[nodiscard]] std::optional<domain::CalendarDate> row_date(std::string_view text, const CsvImportMapping& mapping,
                                                           const DetectedDateFormat& detected);

// Reads "-1 234,56", "+7", "1.234,56", "12.50" (U+2212 minus and no-break spaces
// too). An amount beyond the largest is refused as parse_decimal_amount refuses it
// (beyond_amount_limit); anything else is InvalidDecimalAmount; zero is accepted.
// Thousands grouped by commas before a decimal point ("-1,250.00", "1,250,000") are never
// read, whatever the regional format: a comma is a decimal mark to the import.
[[nodiscard]] Result<domain::Money> parse_csv_amount(std::string_view text, domain::Currency currency);

// The cell holds thousands grouped by commas as US exports write them: "1,250.00",
// "-12,345,678", "1,250" not (that reads as a decimal comma).
[[nodiscard]] bool is_grouped_by_commas(std::string_view text);
// The cell holds thousands grouped by apostrophes as Swiss exports write them:
// "1'250'000.00", "-1’250,50" (the typographic apostrophe too), "1'250".
[[nodiscard]] bool is_grouped_by_apostrophes(std::string_view text);

// The one category of the wanted kind (expense for zero or less) the cell names
// (CategoryCellIndex::match), or a warning "Ligne N : " followed by why it names none: no
// category (unknown_category), several (ambiguous_category), or a main category that holds
// no transaction itself (main_category_only). An empty cell and the program's own word for no
// category give no category and no warning.
[[nodiscard]] CategoryCellResolution resolve_category_cell(std::span<const std::string> fields,
                                                           std::optional<std::size_t> category_column,
                                                           const domain::Money& amount,
                                                           const CategoryCellIndex& categories, std::size_t line);

// --- Analysis and commit ---

// One record after the header as the preview shows it.
struct ImportPreviewRow {
    std::size_t line = 0;
    // Valid rows: the trimmed label; refused rows and rows without movement: the
    // label cell as in the file (empty without one); empty rows: empty.
    std::string label;
    // Valid rows: the chosen category's name or
    // category_display::uncategorised_name; others: empty.
    std::string category_name;
    std::optional<std::string> category_preset_key;
    // Valid rows, and refused rows whose amount cells read.
    std::optional<domain::Money> amount;
    // Valid rows, and refused rows whose date cell reads.
    std::optional<domain::CalendarDate> date;
    // A refused row's date and amount cells as the file writes them, where they do not read
    // (trimmed; debit and credit both filled: "debit / credit"); empty otherwise.
    std::string date_cell;
    std::string amount_cell;
    std::optional<std::string> note;
    // "Ligne N : <why>" for a refused row.
    std::optional<std::string> error;
    // Skipped without being an error (empty, or without movement).
    bool ignored = false;
    // The category comes from the suggestion index, not from the file.
    bool category_suggested = false;

    friend bool operator==(const ImportPreviewRow&, const ImportPreviewRow&) = default;
};

using ImportCandidate = storage::import_repository::CsvImportTransaction;
using ImportBatch = storage::import_repository::ImportBatch;

struct ImportAnalysis {
    domain::EntityId account_id = domain::EntityId::from_bytes({});
    std::string account_name;
    domain::Currency currency = domain::Currency::default_currency();
    std::string source_filename;
    std::string source_hash;
    std::vector<ImportPreviewRow> rows;
    // One per valid row, in file order: what a commit writes.
    std::vector<ImportCandidate> transactions;
    domain::Money total_credits{domain::Currency::default_currency(), 0};
    // The absolute value of the debits (never negative).
    domain::Money total_debits{domain::Currency::default_currency(), 0};
    domain::Money net_amount{domain::Currency::default_currency(), 0};
    // Valid rows left without a category after their category cell was not recognised.
    std::size_t warning_count = 0;
    // Valid rows whose date, amount and currency equal a scheduled payment posted on the account.
    std::size_t possible_duplicate_count = 0;
    // Set when Auto read day-month dates in an order that none of them told.
    std::optional<AmbiguousDateOrder> guessed_date_order;
    // The one label of every valid row, when there are two of them or more: a label column
    // of a code (a currency, a status) rather than of labels.
    std::optional<std::string> same_label;

    [[nodiscard]] std::size_t error_count() const noexcept;
    [[nodiscard]] std::size_t ignored_count() const noexcept;
};

// What an analysis, and a commit, read: the target account, the chosen file (its
// path only gives the source file name) and the user's mapping, with the
// suggestion index loaded beforehand (category_suggestion::load_suggestions).
struct ImportRequest {
    domain::EntityId account_id;
    std::string_view path;
    // The file's bytes exactly as read.
    std::string_view bytes;
    CsvImportMapping mapping;
    const category_suggestion::CategorySuggestionIndex& suggestions;
};

// The last component of the path; the whole text when it has none ("dir/").
[[nodiscard]] std::string source_filename(std::string_view path);

// Prepares the import of the file into the account and writes nothing:
// ImportAlreadyExists when a batch of that account has the file's hash (before
// the file is split), the file's own errors (InvalidCsvEncoding, InvalidCsvImport), one of a
// file without any line after its header (CsvWithoutLines, empty lines at its end aside), then
// an InvalidCsvImport naming the roles (SharedCsvColumn) when two roles of the mapping
// read one column (shared_column), and one naming the column (LabelColumnOfDates) when the
// label's holds only dates (holds_only_dates); empty lines at the file's end are no rows; HouseholdNotFound,
// AccountNotInHousehold, Domain for a row whose transaction the domain refuses, InvalidCsvImport for a total beyond 64
// bits. Refused rows are not failures: each carries its note. Read in one read transaction (or the caller's).
[[nodiscard]] Result<ImportAnalysis> analyze_import(storage::Executor executor, const ImportRequest& request);

// Analyses the file again and writes its valid rows as posted transactions of
// the account with one batch record, all in one write: a file with nothing to
// import, or with a row that repeats a posted scheduled payment, is
// InvalidCsvImport and writes nothing; every failure of the write leaves none of it.
[[nodiscard]] Result<ImportBatch> commit_import(storage::Executor executor, const ImportRequest& request);

// --- Reading the chosen file ---

// Import files are held whole in memory; larger ones are refused before any byte is read.
inline constexpr std::uintmax_t max_import_file_bytes = 50ull * 1024 * 1024;

// Why a chosen file was not read; message() is the text shown to the user.
enum class ImportFileRefusal : std::uint8_t {
    Inaccessible,  // "Fichier inaccessible."
    TooLarge,      // "Fichier CSV trop volumineux (limite : 50 Mo)."
    Unreadable,    // "Lecture du fichier impossible."
};
[[nodiscard]] std::string_view message(ImportFileRefusal refusal) noexcept;

// The whole file, when it is a regular file of at most max_import_file_bytes.
// The open file is checked, not the path, and at most one byte past the limit is
// read, so a file that grows meanwhile is refused too. A folder, a device or a
// pipe is Unreadable.
[[nodiscard]] std::expected<std::string, ImportFileRefusal> read_import_file(const std::filesystem::path& path);

// --- History ---

using ImportHistoryEntry = storage::import_repository::ImportHistoryEntry;

// The current household's imports, newest first, each with its account's present
// name: HouseholdNotFound without a household, Repository for any storage or
// decoding failure (no partial list).
[[nodiscard]] Result<std::vector<ImportHistoryEntry>> list_import_history(storage::Executor executor);

}  // namespace quillmoor::application::import_csv
