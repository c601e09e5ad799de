#include "quillmoor/application/import_csv.hpp"

#include <array>
#include <cstring>
#include <utility>

#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/csv_columns.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/digest.hpp"

namespace quillmoor::application::import_csv {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view as_text(std::span<const std::uint8_t> bytes) noexcept {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

constexpr std::array<std::string_view, 3> date_aliases{"date", "dateoperation", "datecomptable"};
constexpr std::array<std::string_view, 3> label_aliases{"libelle", "description", "operation"};
constexpr std::array<std::string_view, 3> amount_aliases{"montant", "amount", "montantsigne"};
constexpr std::array<std::string_view, 1> debit_aliases{"debit"};
constexpr std::array<std::string_view, 1> credit_aliases{"credit"};
constexpr std::array<std::string_view, 1> category_aliases{"categorie"};
constexpr std::array<std::string_view, 2> reference_aliases{"reference", "identifiant"};
constexpr std::array<std::string_view, 5> header_words{"date", "libelle", "montant", "debit", "credit"};

}  // namespace

Result<std::vector<CsvRow>> split_rows(std::span<const std::uint8_t> bytes, CsvDelimiter delimiter) {
    return split_rows(as_text(bytes), delimiter);
}

Result<std::vector<CsvRow>> split_rows(std::string_view bytes, CsvDelimiter delimiter) {
    std::string_view text = bytes;
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    if (!domain::is_valid_utf8(text)) return fail(ApplicationError::Kind::InvalidCsvEncoding);

    // Every character that steers the split is ASCII, and valid UTF-8 never holds
    // an ASCII byte inside a longer sequence, so walking bytes walks characters.
    enum class State : std::uint8_t { Unquoted, InQuoted, AfterQuote };
    const char separator = delimiter_char(delimiter);
    std::vector<CsvRow> rows;
    std::size_t line = 1;
    CsvRow record{line, {}};
    std::string field;
    State state = State::Unquoted;
    // Where the quoted field being read began: a quote never closed is reported there.
    std::size_t quote_line = line;

    const auto end_field = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
    };
    const auto end_record = [&] {
        end_field();
        rows.push_back(std::move(record));
        ++line;
        record = CsvRow{line, {}};
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (state) {
        case State::Unquoted:
            if (c == '"') {
                if (!field.empty()) return fail(MalformedCsvLine{line});
                state = State::InQuoted;
                quote_line = line;
            } else if (c == separator) {
                end_field();
            } else if (c == '\n') {
                end_record();
            } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
                end_record();
            } else {
                field += c;
            }
            break;
        case State::InQuoted:
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    state = State::AfterQuote;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            break;
        case State::AfterQuote:
            if (c == separator) {
                end_field();
                state = State::Unquoted;
            } else if (c == '\n') {
                end_record();
                state = State::Unquoted;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return fail(MalformedCsvLine{line});
            }
            break;
        }
    }

    if (state == State::InQuoted) return fail(MalformedCsvLine{quote_line});
    if (!field.empty() || !record.fields.empty() || state == State::AfterQuote) end_record();
    return rows;
}

std::string normalize_header(std::string_view text) { return fold_alphanumeric(domain::to_lower(text)); }

std::optional<std::size_t> find_column(std::span<const std::string> columns,
                                       std::span<const std::string_view> aliases) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string name = normalize_header(columns[i]);
        for (const std::string_view alias : aliases)
            if (name == alias) return i;
    }
    return std::nullopt;
}

Result<CsvFileLayout> read_csv_file(std::span<const std::uint8_t> bytes) { return read_csv_file(as_text(bytes)); }

Result<CsvFileLayout> read_csv_file(std::string_view bytes) {
    CsvFirstRecords records = csv_columns::first_records(bytes);
    const CsvDelimiter chosen = csv_columns::detect_csv_delimiter(records).delimiter;

    auto rows = split_rows(bytes, chosen);
    if (!rows) return fail(std::move(rows.error()));
    if (rows->empty()) return fail(ApplicationError::Kind::InvalidCsvImport);
    const std::vector<std::string>& first = rows->front().fields;

    std::size_t words = 0;
    for (const std::string& cell : first) {
        const std::string name = normalize_header(cell);
        for (const std::string_view word : header_words)
            if (name == word) ++words;
    }
    const bool has_header = words >= 2 || normalize_header(first.front()) == "date";

    CsvFileLayout layout;
    static_cast<CsvColumnGuess&>(layout) = guess_columns(first, has_header);
    // Without names, the label goes to the first column that neither the date nor the
    // amount takes and that is not a column of dates (a value date beside the date).
    if (!has_header && holds_only_dates(*rows, layout.label_column, false)) {
        for (std::size_t column = 0; column < first.size(); ++column) {
            if (column == layout.date_column || column == layout.amount_column) continue;
            if (holds_only_dates(*rows, column, false)) continue;
            layout.label_column = column;
            break;
        }
    }
    layout.has_header = has_header;
    layout.delimiter = chosen;
    layout.first_record = first;
    layout.first_records = std::move(records);
    if (has_header) {
        layout.columns = first;
    } else {
        layout.columns = csv_columns::default_column_names(1, first.size());
    }
    return layout;
}

CsvColumnGuess guess_columns(std::span<const std::string> first_record, bool has_header) {
    const std::size_t n = first_record.size();
    CsvColumnGuess guess;
    guess.label_column = n >= 2 ? 1 : 0;
    // Without a header line no name tells anything.
    if (!has_header) {
        if (n >= 3) guess.amount_column = 2;
        return guess;
    }
    guess.date_column = find_column(first_record, date_aliases).value_or(0);
    guess.label_column = find_column(first_record, label_aliases).value_or(guess.label_column);
    guess.amount_column = find_column(first_record, amount_aliases);
    guess.debit_column = find_column(first_record, debit_aliases);
    guess.credit_column = find_column(first_record, credit_aliases);
    guess.category_column = find_column(first_record, category_aliases);
    guess.reference_column = find_column(first_record, reference_aliases);
    return guess;
}

std::optional<SharedCsvColumn> shared_column(const CsvImportMapping& mapping) {
    using Role = SharedCsvColumn::Role;
    // In the order of the roles, so the line names the earlier one first.
    const std::array<std::pair<Role, std::optional<std::size_t>>, 6> read{{
        {Role::Date, mapping.date_column},
        {Role::Label, mapping.label_column},
        {Role::Amount, mapping.amount_column},
        {Role::Debit, mapping.amount_column ? std::nullopt : mapping.debit_column},
        {Role::Credit, mapping.amount_column ? std::nullopt : mapping.credit_column},
        {Role::Category, mapping.category_column},
    }};
    for (std::size_t i = 0; i < read.size(); ++i) {
        for (std::size_t j = i + 1; j < read.size(); ++j) {
            if (read[i].second && read[i].second == read[j].second)
                return SharedCsvColumn{read[i].first, read[j].first};
        }
    }
    return std::nullopt;
}

std::string source_hash(std::span<const std::uint8_t> bytes) { return source_hash(as_text(bytes)); }

std::string source_hash(std::string_view bytes) { return storage::to_hex(storage::sha256(bytes)); }

CategoryCellIndex::CategoryCellIndex(std::span<const domain::Category> categories)
    : categories_(categories.begin(), categories.end()) {
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        const domain::Category& category = categories_[i];
        auto& by_text = by_text_[static_cast<std::size_t>(domain::CategoryKind::Value{category.kind()})];
        std::string name = normalize_header(category.name());
        if (category.group_name()) {
            std::string grouped = normalize_header(*category.group_name() + " > " + category.name());
            // Counted once when both forms give the same text.
            if (grouped != name) by_text[std::move(grouped)].push_back(i);
        }
        by_text[std::move(name)].push_back(i);
    }
}

std::span<const std::size_t> CategoryCellIndex::positions_named(std::string_view text,
                                                                domain::CategoryKind kind) const {
    const auto& by_text = by_text_[static_cast<std::size_t>(domain::CategoryKind::Value{kind})];
    const auto found = by_text.find(normalize_header(text));
    if (found == by_text.end()) return {};
    return found->second;
}

const domain::Category* CategoryCellIndex::find(std::string_view text, domain::CategoryKind kind) const {
    const auto positions = positions_named(text, kind);
    if (positions.size() != 1) return nullptr;
    return &categories_[positions.front()];
}

}  // namespace quillmoor::application::import_csv
