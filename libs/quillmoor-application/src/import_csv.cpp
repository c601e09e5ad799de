#include "quillmoor/application/import_csv.hpp"

#include <algorithm>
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

// What one column of a file without a header line holds, over its rows of values.
struct ColumnValues {
    std::size_t filled = 0;
    bool dates = true;     // every filled cell reads as a date
    bool amounts = true;   // every filled cell reads as an amount
    bool words = false;    // some cell holds a word of three letters or more
    bool one_code = true;  // every row holds one same short value
    std::string_view first_value;
};

// A word of three letters, accents folded: a name or a communication has one, an account
// number ("BE68 5390 0754 7034"), a sequence number or an amount has none.
bool holds_a_word(std::string_view text) {
    std::size_t run = 0;
    for (const char c : normalize_header(text)) {
        run = c >= 'a' && c <= 'z' ? run + 1 : 0;
        if (run >= 3) return true;
    }
    return false;
}

ColumnValues read_column(std::span<const CsvRow> rows, std::size_t column) {
    // A code is short: a currency, a status, a card's type.
    constexpr std::size_t short_code = 12;
    ColumnValues values;
    for (const CsvRow& row : rows) {
        const std::string_view text =
            column < row.fields.size() ? domain::trim_whitespace(row.fields[column]) : std::string_view{};
        if (text.empty()) {
            values.one_code = false;
            continue;
        }
        if (values.filled++ == 0) values.first_value = text;
        if (text != values.first_value || domain::count_code_points(text) > short_code) values.one_code = false;
        if (!reads_as_date(text)) values.dates = false;
        if (!parse_csv_amount(text, domain::Currency::default_currency()) && !is_grouped_by_commas(text))
            values.amounts = false;
        if (holds_a_word(text)) values.words = true;
    }
    // One row tells no code from a label.
    if (values.filled < 2) values.one_code = false;
    return values;
}

// The proposal of a file without a header line, placed by what its columns hold: the date
// on the first column of dates, the amount on the first column of amounts (a debit and a
// credit when two such columns fill each row's one or the other), the label on the first
// column of words that is neither dates, amounts nor one code repeated on every row. A
// place the fixed guess gives is kept where its column fits, and wherever no column does.
void place_by_values(CsvColumnGuess& guess, std::span<const CsvRow> all_rows, std::size_t columns) {
    std::span<const CsvRow> rows = all_rows;
    // A first record without any date is a header line the guess did not recognise.
    if (!rows.empty() &&
        std::ranges::none_of(rows.front().fields, [](const std::string& text) { return reads_as_date(text); }))
        rows = rows.subspan(1);
    std::vector<ColumnValues> values;
    values.reserve(columns);
    for (std::size_t column = 0; column < columns; ++column) values.push_back(read_column(rows, column));
    const auto is_dates = [&](std::size_t c) { return values[c].filled > 0 && values[c].dates; };
    const auto is_amounts = [&](std::size_t c) {
        return values[c].filled > 0 && values[c].amounts && !values[c].dates;
    };
    const auto is_words = [&](std::size_t c) {
        return values[c].words && !values[c].dates && !values[c].amounts && !values[c].one_code;
    };

    if (!is_dates(guess.date_column)) {
        for (std::size_t c = 0; c < columns; ++c) {
            if (!is_dates(c)) continue;
            guess.date_column = c;
            break;
        }
    }

    std::vector<std::size_t> amounts;
    for (std::size_t c = 0; c < columns; ++c)
        if (c != guess.date_column && is_amounts(c)) amounts.push_back(c);
    const auto fills_the_other = [&](std::size_t debit, std::size_t credit) {
        if (values[debit].filled == rows.size() || values[credit].filled == rows.size()) return false;
        for (const CsvRow& row : rows) {
            const auto filled = [&](std::size_t c) {
                return c < row.fields.size() && !domain::trim_whitespace(row.fields[c]).empty();
            };
            if (filled(debit) == filled(credit)) return false;
        }
        return true;
    };
    if (amounts.size() >= 2 && fills_the_other(amounts[0], amounts[1])) {
        guess.amount_column.reset();
        guess.debit_column = amounts[0];
        guess.credit_column = amounts[1];
    } else if (!amounts.empty() &&
               !(guess.amount_column && std::ranges::find(amounts, *guess.amount_column) != amounts.end())) {
        guess.amount_column = amounts.front();
    }

    const auto taken = [&](std::size_t c) {
        return c == guess.date_column || c == guess.amount_column || c == guess.debit_column ||
               c == guess.credit_column;
    };
    if (!taken(guess.label_column) && is_words(guess.label_column)) return;
    for (std::size_t c = 0; c < columns; ++c) {
        if (taken(c) || !is_words(c)) continue;
        guess.label_column = c;
        return;
    }
    // No column of words: at least not a column of dates (a value date beside the date).
    if (!holds_only_dates(all_rows, guess.label_column, false)) return;
    for (std::size_t c = 0; c < columns; ++c) {
        if (taken(c) || holds_only_dates(all_rows, c, false)) continue;
        guess.label_column = c;
        return;
    }
}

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
    if (!has_header) place_by_values(layout, *rows, first.size());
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
