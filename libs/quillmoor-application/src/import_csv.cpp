#include "quillmoor/application/import_csv.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <utility>

#include "quillmoor/application/category_display.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/csv_columns.hpp"
#include "quillmoor/application/decimal_amount.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/digest.hpp"

namespace quillmoor::application::import_csv {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view as_text(std::span<const std::uint8_t> bytes) noexcept {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Each role's names, a bank's and those of the program's own export in each of its languages
// (Date, Label, Category, Amount; Fecha, Concepto, Categoría, Importe; …), so that a file the
// program wrote is read back with every column it wrote proposed. Each is written as
// normalize_header leaves it: French accents folded, the other letters kept ("categoría").
// A Portuguese "Data" is left out: beside one other known name it says too little to make a
// bank's line a header, and the export's date stands first, where the guess puts it anyway.
constexpr std::array<std::string_view, 5> date_aliases{"date", "dateoperation", "datecomptable", "fecha", "datum"};
constexpr std::array<std::string_view, 7> label_aliases{"libelle",  "description", "operation",  "label",
                                                        "concepto", "descricão",   "bezeichnung"};
constexpr std::array<std::string_view, 6> amount_aliases{"montant", "amount",   "montantsigne",
                                                         "importe", "montante", "betrag"};
constexpr std::array<std::string_view, 1> debit_aliases{"debit"};
constexpr std::array<std::string_view, 1> credit_aliases{"credit"};
constexpr std::array<std::string_view, 5> category_aliases{"categorie", "category", "categoría", "categoria",
                                                           "kategorie"};
constexpr std::array<std::string_view, 2> reference_aliases{"reference", "identifiant"};
// Every name the guess knows, whatever role it names: a first line with two of them is a header.
constexpr auto known_names = [] {
    std::array<std::string_view, date_aliases.size() + label_aliases.size() + amount_aliases.size() +
                                     debit_aliases.size() + credit_aliases.size() + category_aliases.size() +
                                     reference_aliases.size()>
        names{};
    auto at = names.begin();
    for (const auto& aliases :
         {std::span<const std::string_view>{date_aliases}, std::span<const std::string_view>{label_aliases},
          std::span<const std::string_view>{amount_aliases}, std::span<const std::string_view>{debit_aliases},
          std::span<const std::string_view>{credit_aliases}, std::span<const std::string_view>{category_aliases},
          std::span<const std::string_view>{reference_aliases}})
        for (const std::string_view alias : aliases) *at++ = alias;
    return names;
}();

// A date the rows read, or one they refuse for its points: either way the cell is a date.
bool looks_like_date(std::string_view text) { return reads_as_date(text) || is_dotted_date(text); }

bool is_header_line(std::span<const std::string> first) {
    std::size_t known = 0;
    for (const std::string& cell : first)
        if (std::ranges::find(known_names, normalize_header(cell)) != known_names.end()) ++known;
    return known >= 2 || (!first.empty() && normalize_header(first.front()) == "date");
}

// What one column holds over the file's rows of values (those after its header line).
struct ColumnValues {
    std::size_t filled = 0;
    // The cells that read as dates, or are dotted ones (which rows refuse as such).
    std::size_t date_cells = 0;
    bool dates = true;     // every filled cell is one of those
    bool amounts = true;   // every filled cell reads as an amount
    bool words = false;    // some cell holds a word of three letters or more
    bool one_code = true;  // every row holds one same short value
    // The different values, whatever their case: how much the column says of each line.
    std::size_t distinct = 0;
    // A few values, each repeated over the lines (PAYMENT, DIRECTDEP; LASTSCHRIFT,
    // GUTSCHRIFT; "Paiement par carte", "Virement"): the type of the movement, not its label.
    bool types = false;
    // Whole numbers rising or falling by one from row to row: the lines counted.
    bool counts_lines = false;
};

// A code is short: a currency, a status, a card's type.
constexpr std::size_t short_code = 12;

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

// The value of a cell of ASCII digits only (no sign, no separator), none otherwise.
std::optional<std::uint64_t> whole_number(std::string_view text) {
    constexpr std::size_t most_digits = 18;
    if (text.empty() || text.size() > most_digits) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// A line of empty cells only: no row of the file's values.
bool is_blank(const CsvRow& row) {
    return std::ranges::all_of(row.fields,
                               [](const std::string& text) { return domain::trim_whitespace(text).empty(); });
}

ColumnValues read_column(std::span<const CsvRow> rows, std::size_t column) {
    ColumnValues values;
    std::string_view first_value;
    // A type is one whether written LASTSCHRIFT or Lastschrift.
    std::set<std::string> folded;
    // The step from one row's number to the next: +1, -1, or 0 while none is known.
    int step = 0;
    bool counting = true;
    std::optional<std::uint64_t> previous;
    for (const CsvRow& row : rows) {
        if (is_blank(row)) continue;
        const std::string_view text =
            column < row.fields.size() ? domain::trim_whitespace(row.fields[column]) : std::string_view{};
        if (text.empty()) {
            values.one_code = false;
            counting = false;
            continue;
        }
        if (values.filled++ == 0) first_value = text;
        const bool is_short = domain::count_code_points(text) <= short_code;
        if (text != first_value || !is_short) values.one_code = false;
        folded.insert(domain::to_lower(text));
        if (looks_like_date(text)) {
            ++values.date_cells;
        } else {
            values.dates = false;
        }
        // A figure beyond the largest amount is still an amount: its line is refused for its size.
        const auto amount = parse_csv_amount(text, domain::Currency::default_currency());
        if (!amount && !beyond_amount_limit(amount.error()) && !is_grouped_by_commas(text) &&
            !is_grouped_by_apostrophes(text))
            values.amounts = false;
        if (holds_a_word(text)) values.words = true;
        const auto number = whole_number(text);
        if (!number) counting = false;
        if (counting && previous) {
            const int own = *number == *previous + 1 ? 1 : *number + 1 == *previous ? -1 : 0;
            if (own == 0 || (step != 0 && own != step)) counting = false;
            step = own;
        }
        previous = number;
    }
    // One row tells no code from a label, nor a count from a number.
    if (values.filled < 2) values.one_code = false;
    values.distinct = folded.size();
    // Each value written on two lines or more, on average: a handful of types, which a
    // longer file repeats all the more, where names and communications keep varying.
    values.types = values.filled >= 2 && values.distinct * 2 <= values.filled;
    values.counts_lines = counting && values.filled >= 2;
    return values;
}

// The roles the header line named, which the values never move.
struct NamedRoles {
    bool date = false;
    bool label = false;
    bool amounts = false;  // the amount, the debit or the credit
};

// The proposal placed by what the columns hold, over the rows of values: the date on the
// first column of dates; a debit and a credit on two columns of amounts where no row fills
// both (rows filling neither are rows without movement; a column filled on every row, a
// running balance, is neither), else the amount on the first column of amounts, never on a
// column that counts the lines; the label on the column of the most varied words (the most
// different values, the earlier column on equal counts), a column of types only when no
// other holds words. A role the header named stays; a place the fixed guess gives is kept
// where its column fits and no other column varies more, and wherever no column fits.
void place_by_values(CsvColumnGuess& guess, std::span<const CsvRow> rows, std::size_t columns,
                     const NamedRoles& named) {
    std::vector<ColumnValues> values;
    values.reserve(columns);
    for (std::size_t column = 0; column < columns; ++column) values.push_back(read_column(rows, column));
    const auto is_dates = [&](std::size_t c) { return values[c].filled > 0 && values[c].dates; };
    const auto is_amounts = [&](std::size_t c) {
        return values[c].filled > 0 && values[c].amounts && !values[c].dates && !values[c].counts_lines;
    };
    const auto is_words = [&](std::size_t c) {
        return values[c].words && !values[c].dates && !values[c].amounts && !values[c].one_code;
    };
    const auto is_varied_words = [&](std::size_t c) { return is_words(c) && !values[c].types; };

    // The date goes on the first column whose cells are dates on most lines, else where the
    // most lines hold one: a line whose date does not read (a day that does not exist, a cell
    // left empty) is refused for its date, and never moves the other lines onto a column of
    // words, nor onto the value date beside their booking date.
    if (!named.date) {
        const auto lines = static_cast<std::size_t>(std::ranges::count_if(rows, std::not_fn(is_blank)));
        std::size_t most = 0;
        for (std::size_t c = 0; c < columns; ++c) most = std::max(most, values[c].date_cells);
        const auto holds_the_dates = [&](std::size_t c) {
            return c < columns && values[c].date_cells > 0 &&
                   (values[c].date_cells == most || values[c].date_cells * 2 > lines);
        };
        if (most > 0 && !holds_the_dates(guess.date_column)) {
            for (std::size_t c = 0; c < columns; ++c) {
                if (!holds_the_dates(c)) continue;
                guess.date_column = c;
                break;
            }
        }
    }

    if (!named.amounts) {
        const auto lines = static_cast<std::size_t>(std::ranges::count_if(rows, std::not_fn(is_blank)));
        std::vector<std::size_t> amounts;
        std::vector<std::size_t> sparse;  // amounts some rows leave empty
        for (std::size_t c = 0; c < columns; ++c) {
            if (c == guess.date_column || !is_amounts(c)) continue;
            amounts.push_back(c);
            if (values[c].filled < lines) sparse.push_back(c);
        }
        const auto filled = [](const CsvRow& row, std::size_t c) {
            return c < row.fields.size() && !domain::trim_whitespace(row.fields[c]).empty();
        };
        const auto apart = [&](std::size_t debit, std::size_t credit) {
            return std::ranges::none_of(rows,
                                        [&](const CsvRow& row) { return filled(row, debit) && filled(row, credit); });
        };
        std::optional<std::pair<std::size_t, std::size_t>> pair;
        for (std::size_t i = 0; i < sparse.size() && !pair; ++i)
            for (std::size_t j = i + 1; j < sparse.size() && !pair; ++j)
                if (apart(sparse[i], sparse[j])) pair = std::pair{sparse[i], sparse[j]};
        if (pair) {
            guess.amount_column.reset();
        } else if (!amounts.empty() &&
                   !(guess.amount_column && std::ranges::find(amounts, *guess.amount_column) != amounts.end())) {
            guess.amount_column = amounts.front();
        }
        // The debit and the credit a user picking them is offered, even beside a signed amount.
        if (!pair && sparse.size() >= 2) pair = std::pair{sparse[0], sparse[1]};
        if (pair) {
            guess.debit_column = pair->first;
            guess.credit_column = pair->second;
        }
    }

    if (named.label) return;
    const auto taken = [&](std::size_t c) {
        return c == guess.date_column || c == guess.amount_column ||
               (!guess.amount_column && (c == guess.debit_column || c == guess.credit_column)) ||
               c == guess.category_column || c == guess.reference_column;
    };
    // The first columns of a file are often the type of the movement, its counterparty's
    // name and its communication side by side: the first column of words is not enough.
    const auto place_on = [&](const auto& fits) {
        const auto usable = [&](std::size_t c) { return c < columns && !taken(c) && fits(c); };
        std::optional<std::size_t> best;
        if (usable(guess.label_column)) best = guess.label_column;
        for (std::size_t c = 0; c < columns; ++c) {
            if (usable(c) && (!best || values[c].distinct > values[*best].distinct)) best = c;
        }
        if (best) guess.label_column = *best;
        return best.has_value();
    };
    if (place_on(is_varied_words) || place_on(is_words)) return;
    // No column of words: at least not a column of dates (a value date beside the date).
    if (!is_dates(guess.label_column)) return;
    for (std::size_t c = 0; c < columns; ++c) {
        if (taken(c) || is_dates(c)) continue;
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

CsvWithoutLines without_lines(std::string_view bytes) {
    if (bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());
    return {bytes.empty() ? CsvWithoutLines::What::EmptyFile : CsvWithoutLines::What::HeaderOnly};
}

Result<CsvFileLayout> read_csv_file(std::span<const std::uint8_t> bytes) { return read_csv_file(as_text(bytes)); }

std::optional<CsvDelimiter> separator_line(std::span<const std::uint8_t> bytes) {
    return separator_line(as_text(bytes));
}

std::optional<CsvDelimiter> separator_line(std::string_view bytes) {
    std::string_view text = bytes;
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    constexpr std::string_view prefix = "sep=";
    if (line.size() != prefix.size() + 1 || !line.starts_with(prefix)) return std::nullopt;
    for (const CsvDelimiter delimiter : {CsvDelimiter::Semicolon, CsvDelimiter::Comma, CsvDelimiter::Tab})
        if (line.back() == delimiter_char(delimiter)) return delimiter;
    return std::nullopt;
}

Result<CsvFileLayout> read_csv_file(std::string_view bytes) {
    // A spreadsheet's "sep=;" line names the delimiter; the file's own lines start under it.
    const std::optional<CsvDelimiter> named_delimiter = separator_line(bytes);
    const std::size_t first_line_end = bytes.find('\n');
    CsvFirstRecords records = csv_columns::first_records(named_delimiter && first_line_end != std::string_view::npos
                                                             ? bytes.substr(first_line_end + 1)
                                                         : named_delimiter ? std::string_view{}
                                                                           : bytes);
    const CsvDelimiter chosen = named_delimiter.value_or(csv_columns::detect_csv_delimiter(records).delimiter);

    auto rows = split_rows(bytes, chosen);
    if (!rows) return fail(std::move(rows.error()));
    if (named_delimiter && !rows->empty()) rows->erase(rows->begin());
    if (rows->empty()) return fail(without_lines(bytes));
    const std::vector<std::string>& first = rows->front().fields;

    const bool has_header = is_header_line(first);

    CsvFileLayout layout;
    static_cast<CsvColumnGuess&>(layout) = guess_columns(first, has_header);
    std::span<const CsvRow> values = *rows;
    NamedRoles named;
    if (has_header) {
        values = values.subspan(1);
        named.date = find_column(first, date_aliases).has_value();
        named.label = find_column(first, label_aliases).has_value();
        named.amounts = layout.amount_column || layout.debit_column || layout.credit_column;
    } else if (std::ranges::none_of(first, [](const std::string& text) { return looks_like_date(text); })) {
        // A first record without any date is a header line the guess does not know.
        values = values.subspan(1);
    }
    place_by_values(layout, values, first.size(), named);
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
    // A group headed by a main category is named by its head's name; a built-in group, which
    // no category heads, by its own key.
    std::unordered_map<std::string_view, const domain::Category*> head_of;
    for (const domain::Category& category : categories_)
        if (category.is_group_root()) head_of.emplace(*category.group_name(), &category);
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        const domain::Category& category = categories_[i];
        ByKind& own = by_kind_[static_cast<std::size_t>(domain::CategoryKind::Value{category.kind()})];
        std::string name = normalize_header(category.name());
        if (category.is_group_root()) {
            own.heads[name].push_back(i);
        } else if (category.group_name()) {
            const auto head = head_of.find(*category.group_name());
            const std::string& group = head != head_of.end() ? head->second->name() : *category.group_name();
            if (std::string key = normalize_header(group); head == head_of.end() && !key.empty())
                own.bare_groups.insert(std::move(key));
            std::string grouped = normalize_header(group + " > " + category.name());
            // Counted once when both forms give the same text.
            if (grouped != name) own.by_text[std::move(grouped)].push_back(i);
        }
        // What another language's export writes for a built-in category it shows translated.
        for (const domain::Language language : domain::every_language) {
            std::string shown = normalize_header(category_display::category_display_name(category, language));
            if (shown == name) continue;
            std::vector<std::size_t>& named = own.translated[std::move(shown)];
            if (named.empty() || named.back() != i) named.push_back(i);
        }
        own.by_text[std::move(name)].push_back(i);
    }
    for (const domain::Language language : domain::every_language)
        uncategorised_.insert(normalize_header(pick_language(category_display::uncategorised_names, language)));
}

std::span<const std::size_t> CategoryCellIndex::positions_named(std::string_view text,
                                                                domain::CategoryKind kind) const {
    const auto& by_text = by_kind_[static_cast<std::size_t>(domain::CategoryKind::Value{kind})].by_text;
    const auto found = by_text.find(normalize_header(text));
    if (found == by_text.end()) return {};
    return found->second;
}

CategoryCellMatch CategoryCellIndex::match(std::string_view text, domain::CategoryKind kind) const {
    using Kind = CategoryCellMatch::Kind;
    const ByKind& own = by_kind_[static_cast<std::size_t>(domain::CategoryKind::Value{kind})];
    const std::string name = normalize_header(text);
    const auto heads = own.heads.find(name);
    const std::size_t head_count = heads == own.heads.end() ? 0 : heads->second.size();
    const bool bare_group = own.bare_groups.contains(name);
    if (head_count + (bare_group ? 1 : 0) > 1) return {Kind::Several};
    if (head_count == 1) return {Kind::One, &categories_[heads->second.front()]};
    if (bare_group) return {Kind::MainOnly};
    auto found = own.by_text.find(name);
    if (found == own.by_text.end()) {
        found = own.translated.find(name);
        if (found == own.translated.end()) return {uncategorised_.contains(name) ? Kind::Uncategorised : Kind::None};
    }
    if (found->second.size() > 1) return {Kind::Several};
    return {Kind::One, &categories_[found->second.front()]};
}

}  // namespace quillmoor::application::import_csv
