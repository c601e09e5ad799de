#include <algorithm>
#include <expected>
#include <utility>

#include "quillmoor/application/csv_columns.hpp"
#include "quillmoor/application/decimal_amount.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/amount_limit.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/domain/transaction.hpp"

namespace quillmoor::application::import_csv {
namespace {

using domain::CalendarDate;
using domain::Money;

using namespace row_notes;
static_assert(domain::max_label_chars == 200, "the note of a long label names the limit");
static_assert(domain::largest_amount_minor == 99'999'999'999'999, "the notes of a too large amount name the limit");

bool is_ascii_digit(char c) noexcept { return c >= '0' && c <= '9'; }

bool all_ascii_digits(std::string_view text) noexcept {
    for (const char c : text)
        if (!is_ascii_digit(c)) return false;
    return true;
}

// A cell trimmed at both ends; a column beyond the record reads as empty.
std::string_view cell(std::span<const std::string> fields, std::optional<std::size_t> column) {
    if (!column || *column >= fields.size()) return {};
    return domain::trim_whitespace(fields[*column]);
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool is_month_first(CsvDateFormat format) noexcept {
    return format == CsvDateFormat::MonthDayYearSlash || format == CsvDateFormat::MonthDayYearDash;
}

char separator_of(CsvDateFormat format) noexcept {
    return format == CsvDateFormat::DayMonthYearSlash || format == CsvDateFormat::MonthDayYearSlash ? '/' : '-';
}

// The two leading fields of a day-month cell ("11/10/2026" gives 11 and 10); none
// unless the cell is two digits, the separator, two digits, the separator, four digits.
struct LeadingFields {
    unsigned first = 0;
    unsigned second = 0;
    int year = 0;
};
std::optional<LeadingFields> leading_fields(std::string_view text, char separator) {
    if (text.size() != 10 || text[2] != separator || text[5] != separator) return std::nullopt;
    const std::string_view first = text.substr(0, 2);
    const std::string_view second = text.substr(3, 2);
    const std::string_view year = text.substr(6, 4);
    if (!all_ascii_digits(first) || !all_ascii_digits(second) || !all_ascii_digits(year)) return std::nullopt;
    const auto number = [](std::string_view digits) {
        int value = 0;
        for (const char c : digits) value = value * 10 + (c - '0');
        return value;
    };
    return LeadingFields{static_cast<unsigned>(number(first)), static_cast<unsigned>(number(second)), number(year)};
}

// Exactly two digits of day and month and four of the year, in the order of `format`.
std::optional<CalendarDate> parse_date(std::string_view text, CsvDateFormat format) {
    if (format == CsvDateFormat::YearMonthDay) return CalendarDate::parse_iso(text);
    const auto fields = leading_fields(text, separator_of(format));
    if (!fields) return std::nullopt;
    return is_month_first(format) ? CalendarDate::from_ymd(fields->year, fields->first, fields->second)
                                  : CalendarDate::from_ymd(fields->year, fields->second, fields->first);
}

// The shape of a 10-byte date cell in Auto mode, read day first; none when it has no known shape.
std::optional<CsvDateFormat> date_shape(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    if (text[2] == '/') return CsvDateFormat::DayMonthYearSlash;
    if (text[4] == '-') return CsvDateFormat::YearMonthDay;
    if (text[2] == '-') return CsvDateFormat::DayMonthYearDash;
    return std::nullopt;
}

// The day-first shape of a reading: the two readings of one shape share it.
CsvDateFormat shape_of(CsvDateFormat format) noexcept {
    switch (format) {
    case CsvDateFormat::MonthDayYearSlash: return CsvDateFormat::DayMonthYearSlash;
    case CsvDateFormat::MonthDayYearDash: return CsvDateFormat::DayMonthYearDash;
    default: return format;
    }
}

CsvDateFormat month_first_of(CsvDateFormat shape) noexcept {
    return shape == CsvDateFormat::DayMonthYearSlash ? CsvDateFormat::MonthDayYearSlash
                                                     : CsvDateFormat::MonthDayYearDash;
}

// The same shape read in the other order of day and month; year first has no other.
std::optional<CsvDateFormat> other_order(CsvDateFormat format) noexcept {
    if (format == CsvDateFormat::YearMonthDay) return std::nullopt;
    return is_month_first(format) ? shape_of(format) : month_first_of(format);
}

// What the values of a day-month column say of its order. A line written in the other
// order (a slip, a line pasted from another export) must not cost the file its reading:
// the order most of its telling lines take wins, and the lines that only read the other
// way are refused one by one. When as many tell each order, the first telling line
// decides, as the first date decides the file's shape.
class OrderEvidence {
public:
    // A first field over 12 with a second of 12 or less reads only day first, and the
    // reverse only month first; a cell with both over 12 reads neither way and tells nothing.
    void add(std::string_view text, CsvDateFormat shape) {
        const auto fields = leading_fields(text, separator_of(shape));
        if (!fields) return;
        if (fields->first > 12 && fields->second <= 12) tell(false);
        if (fields->second > 12 && fields->first <= 12) tell(true);
    }

    [[nodiscard]] DetectedDateFormat reading(CsvDateFormat shape, AmbiguousDateOrder ambiguous) const {
        if (shape == CsvDateFormat::YearMonthDay) return {shape};
        if (!first_month_first_)
            return {ambiguous == AmbiguousDateOrder::MonthFirst ? month_first_of(shape) : shape, true};
        const bool month_first = month_first_ > day_first_ || (month_first_ == day_first_ && *first_month_first_);
        return {month_first ? month_first_of(shape) : shape};
    }

private:
    void tell(bool month_first) {
        ++(month_first ? month_first_ : day_first_);
        if (!first_month_first_) first_month_first_ = month_first;
    }

    std::size_t day_first_ = 0;
    std::size_t month_first_ = 0;
    // The order the first telling line reads in; none while no line told.
    std::optional<bool> first_month_first_;
};

// Zero written as digits with at most two decimals ("0", "000", "0,00").
bool is_written_zero(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    const std::size_t point = text.find('.');
    const std::string_view whole{text};
    const std::string_view integer = whole.substr(0, point);
    const std::string_view fraction = point == std::string::npos ? std::string_view{} : whole.substr(point + 1);
    if (integer.empty() || !all_ascii_digits(integer)) return false;
    if (fraction.size() > 2 || !all_ascii_digits(fraction)) return false;
    return integer.find_first_not_of('0') == std::string_view::npos &&
           fraction.find_first_not_of('0') == std::string_view::npos;
}

// Why an amount cell that does not read (`error`) is refused.
std::string_view amount_refusal(std::string_view text, const ApplicationError& error,
                                const domain::Currency& currency) {
    if (beyond_amount_limit(error)) return currency.code() == "JPY" ? whole_amount_too_large : amount_too_large;
    if (is_grouped_by_commas(text)) return grouped_by_commas;
    return is_grouped_by_apostrophes(text) ? grouped_by_apostrophes : invalid_amount;
}

Result<Money> absolute(const Money& value) {
    if (value.amount_minor >= 0) return value;
    auto negated = Money::checked_neg(value);
    if (!negated) return fail(negated.error());
    return *negated;
}

}  // namespace

Result<Money> parse_csv_amount(std::string_view input, domain::Currency currency) {
    std::string text = replace_all(std::string{domain::trim_whitespace(input)}, "\u2212", "-");

    bool negative = false;
    if (text.starts_with('+')) {
        text.erase(0, 1);
    } else if (text.starts_with('-')) {
        text.erase(0, 1);
        negative = true;
    }

    text = replace_all(std::move(text), "\u00A0", " ");
    text = replace_all(std::move(text), "\u202F", " ");

    if (text.find(' ') != std::string::npos) {
        // Grouping spaces: "1 234 567" with groups of three after the first.
        const std::string_view integer = std::string_view{text}.substr(0, text.find_first_of(",."));
        std::size_t start = 0;
        for (bool first = true;; first = false) {
            const std::size_t space = integer.find(' ', start);
            const std::string_view group =
                integer.substr(start, space == std::string_view::npos ? space : space - start);
            const bool size_ok = first ? (!group.empty() && group.size() <= 3) : group.size() == 3;
            if (!size_ok || !all_ascii_digits(group)) return fail(ApplicationError::Kind::InvalidDecimalAmount);
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        std::erase(text, ' ');
    }

    if (text.find(',') != std::string::npos && text.find('.') != std::string::npos) {
        // Both separators: points group thousands, the last comma starts the decimals.
        const std::size_t comma = text.rfind(',');
        const std::string_view integer = std::string_view{text}.substr(0, comma);
        const std::string fraction = text.substr(comma + 1);
        std::size_t point = integer.find('.');
        while (point != std::string_view::npos) {
            const std::size_t next = integer.find('.', point + 1);
            const std::string_view group =
                integer.substr(point + 1, next == std::string_view::npos ? next : next - point - 1);
            if (group.size() != 3 || !all_ascii_digits(group))
                return fail(ApplicationError::Kind::InvalidDecimalAmount);
            point = next;
        }
        std::string rebuilt{integer};
        std::erase(rebuilt, '.');
        text = rebuilt + "," + fraction;
    }

    auto parsed = parse_decimal_amount(text, currency, false);
    if (parsed) {
        if (!negative) return parsed;
        auto negated = Money::checked_neg(*parsed);
        if (!negated) return fail(negated.error());
        return *negated;
    }
    if (parsed.error().kind() == ApplicationError::Kind::InvalidDecimalAmount && is_written_zero(text))
        return Money{std::move(currency), 0};
    return parsed;
}

bool is_grouped_by_commas(std::string_view input) {
    std::string text = replace_all(std::string{domain::trim_whitespace(input)}, "\u2212", "-");
    std::string_view rest{text};
    if (rest.starts_with('+') || rest.starts_with('-')) rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view integer = rest.substr(0, point);
    if (point != std::string_view::npos) {
        const std::string_view fraction = rest.substr(point + 1);
        if (fraction.empty() || !all_ascii_digits(fraction)) return false;
    }
    // One to three digits, then groups of a comma and three digits.
    const std::size_t first_comma = integer.find(',');
    if (first_comma == std::string_view::npos || first_comma == 0 || first_comma > 3) return false;
    if (!all_ascii_digits(integer.substr(0, first_comma))) return false;
    std::size_t groups = 0;
    for (std::size_t at = first_comma; at < integer.size(); at += 4, ++groups) {
        if (integer[at] != ',' || integer.size() - at < 4 || !all_ascii_digits(integer.substr(at + 1, 3))) return false;
    }
    // "1,250" alone is a decimal comma; a point after the groups, or a second group, is not.
    return point != std::string_view::npos || groups >= 2;
}

bool is_grouped_by_apostrophes(std::string_view input) {
    std::string text = replace_all(std::string{domain::trim_whitespace(input)}, "\u2212", "-");
    text = replace_all(std::move(text), "\u2019", "'");
    std::string_view rest{text};
    if (rest.starts_with('+') || rest.starts_with('-')) rest.remove_prefix(1);
    const std::size_t mark = rest.find_first_of(".,");
    const std::string_view integer = rest.substr(0, mark);
    if (mark != std::string_view::npos) {
        const std::string_view fraction = rest.substr(mark + 1);
        if (fraction.empty() || !all_ascii_digits(fraction)) return false;
    }
    // One to three digits, then groups of an apostrophe and three digits.
    const std::size_t first = integer.find('\'');
    if (first == std::string_view::npos || first == 0 || first > 3) return false;
    if (!all_ascii_digits(integer.substr(0, first))) return false;
    for (std::size_t at = first; at < integer.size(); at += 4) {
        if (integer[at] != '\'' || integer.size() - at < 4 || !all_ascii_digits(integer.substr(at + 1, 3)))
            return false;
    }
    return true;
}

CategoryCellResolution resolve_category_cell(std::span<const std::string> fields,
                                             std::optional<std::size_t> category_column, const Money& amount,
                                             const CategoryCellIndex& categories, std::size_t line) {
    const std::string_view text = cell(fields, category_column);
    if (text.empty()) return {};

    const domain::CategoryKind wanted =
        amount.amount_minor <= 0 ? domain::CategoryKind::Expense : domain::CategoryKind::Income;
    const CategoryCellMatch match = categories.match(text, wanted);
    using Kind = CategoryCellMatch::Kind;
    if (match.kind == Kind::One) return {*match.category, std::nullopt};
    // The word the export writes for a row without a category: read back as what it says.
    if (match.kind == Kind::Uncategorised) return {};
    const std::string_view why = match.kind == Kind::Several    ? ambiguous_category
                                 : match.kind == Kind::MainOnly ? main_category_only
                                                                : unknown_category;
    return {std::nullopt, "Ligne " + std::to_string(line) + " : " + std::string{why}};
}

DetectedDateFormat detect_date_format(std::span<const CsvRow> records, const CsvImportMapping& mapping) {
    const std::size_t first = mapping.has_header && !records.empty() ? 1 : 0;
    std::optional<CsvDateFormat> shape;
    OrderEvidence evidence;
    for (std::size_t r = first; r < records.size(); ++r) {
        const std::string_view text = cell(records[r].fields, mapping.date_column);
        const auto own = date_shape(text);
        if (!own) continue;
        if (!shape) shape = *own;
        // Cells of another shape are refused on their own and say nothing of this one's order.
        if (*own == *shape) evidence.add(text, *shape);
    }
    if (!shape) return {};
    return evidence.reading(*shape, mapping.ambiguous_order);
}

bool reads_as_date(std::string_view input) {
    const std::string_view text = domain::trim_whitespace(input);
    return std::ranges::any_of(auto_date_formats,
                               [&](CsvDateFormat format) { return parse_date(text, format).has_value(); });
}

bool is_dotted_date(std::string_view input) {
    const std::string_view text = domain::trim_whitespace(input);
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view day = text.substr(0, first);
    const std::string_view month = text.substr(first + 1, second - first - 1);
    const std::string_view year = text.substr(second + 1);
    const auto digits = [](std::string_view group, std::size_t least, std::size_t most) {
        return group.size() >= least && group.size() <= most && all_ascii_digits(group);
    };
    return digits(day, 1, 2) && digits(month, 1, 2) && (year.size() == 2 || year.size() == 4) && all_ascii_digits(year);
}

bool holds_only_dates(std::span<const CsvRow> records, std::size_t column, bool has_header) {
    std::size_t first = has_header && !records.empty() ? 1 : 0;
    if (!has_header && !records.empty() && std::ranges::none_of(records.front().fields, [](const std::string& text) {
            return reads_as_date(text) || is_dotted_date(text);
        })) {
        first = 1;
    }
    bool any = false;
    for (std::size_t r = first; r < records.size(); ++r) {
        const std::string_view text = cell(records[r].fields, column);
        if (text.empty()) continue;
        if (!reads_as_date(text)) return false;
        any = true;
    }
    return any;
}

std::optional<CalendarDate> row_date(std::string_view text, const CsvImportMapping& mapping,
                                     const DetectedDateFormat& detected) {
    CsvDateFormat format = mapping.date_format;
    if (format == CsvDateFormat::Auto) {
        const auto shape = date_shape(text);
        if (!shape || !detected.format || shape_of(*detected.format) != *shape) return std::nullopt;
        format = *detected.format;
    }
    return parse_date(text, format);
}

namespace {

// The row's date, or the note of why it does not read.
std::expected<CalendarDate, std::string_view> row_date_read(std::string_view date_text, const CsvImportMapping& mapping,
                                                            DetectedDateFormat& detected) {
    if (date_text.empty()) return std::unexpected(missing_date);
    CsvDateFormat format = mapping.date_format;
    if (format == CsvDateFormat::Auto) {
        const auto shape = date_shape(date_text);
        if (!shape) return std::unexpected(is_dotted_date(date_text) ? dotted_date : invalid_date);
        // The first recognisable shape fixes the file's format, even if that date
        // then turns out not to exist.
        if (!detected.format) {
            OrderEvidence evidence;
            evidence.add(date_text, *shape);
            detected = evidence.reading(*shape, mapping.ambiguous_order);
        } else if (shape_of(*detected.format) != *shape) {
            return std::unexpected(inconsistent_dates);
        }
        format = *detected.format;
        // A date of the file's shape that only reads in the other order is written unlike
        // the file's other dates, not a day that does not exist.
        const auto other = other_order(format);
        if (!parse_date(date_text, format) && other && parse_date(date_text, *other))
            return std::unexpected(inconsistent_dates);
    }
    const auto date = parse_date(date_text, format);
    if (!date) return std::unexpected(is_dotted_date(date_text) ? dotted_date : invalid_date);
    return *date;
}

// The row's signed amount, none for a row that moves no money, or the note of why it does not read.
std::expected<std::optional<Money>, std::string_view> row_amount_read(std::span<const std::string> fields,
                                                                      const CsvImportMapping& mapping,
                                                                      domain::Currency currency) {
    if (mapping.amount_column) {
        const std::string_view text = cell(fields, mapping.amount_column);
        auto parsed = parse_csv_amount(text, currency);
        if (!parsed) return std::unexpected(amount_refusal(text, parsed.error(), currency));
        return *parsed;
    }
    if (!mapping.debit_column || !mapping.credit_column) return std::unexpected(incomplete_mapping);
    // A zero cell counts as an empty one; a cell that does not read gives why.
    const auto read = [&](std::size_t column) -> std::expected<std::optional<Money>, std::string_view> {
        const std::string_view text = cell(fields, column);
        if (text.empty()) return std::nullopt;
        auto parsed = parse_csv_amount(text, currency);
        if (!parsed) return std::unexpected(amount_refusal(text, parsed.error(), currency));
        if (parsed->amount_minor == 0) return std::nullopt;
        return *parsed;
    };
    const auto debit = read(*mapping.debit_column);
    if (!debit) return std::unexpected(debit.error());
    const auto credit = read(*mapping.credit_column);
    if (!credit) return std::unexpected(credit.error());
    if (!*debit && !*credit) return std::optional<Money>{};
    if (*debit && *credit) return std::unexpected(debit_and_credit);

    // The written sign does not count: a debit leaves the account, a credit enters it.
    auto magnitude = absolute(*debit ? **debit : **credit);
    if (!magnitude) return std::unexpected(invalid_amount);
    if (!*debit) return std::optional<Money>{*magnitude};
    auto negated = Money::checked_neg(*magnitude);
    if (!negated) return std::unexpected(invalid_amount);
    return std::optional<Money>{*negated};
}

}  // namespace

CsvRowOutcome validate_row(std::size_t line, std::span<const std::string> fields, const CsvImportMapping& mapping,
                           domain::Currency currency, const CategoryCellIndex& categories,
                           DetectedDateFormat& detected) {
    // Each cell is judged on its own, so that a row refused for several reasons names each.
    std::vector<std::string_view> notes;
    const auto date = row_date_read(cell(fields, mapping.date_column), mapping, detected);
    if (!date) notes.push_back(date.error());

    const std::string_view label = cell(fields, mapping.label_column);
    if (label.empty()) {
        notes.push_back(missing_label);
    } else if (domain::count_code_points(label) > domain::max_label_chars) {
        notes.push_back(label_too_long);
    }

    const auto read = row_amount_read(fields, mapping, currency);
    if (!read) notes.push_back(read.error());
    if (!notes.empty()) {
        const std::string_view first = notes.front();
        notes.erase(notes.begin());
        return CsvRowOutcome::invalid(first, std::move(notes));
    }
    if (!*read) return CsvRowOutcome::no_movement();
    std::optional<Money> amount = std::move(*read);

    CategoryCellResolution category = resolve_category_cell(fields, mapping.category_column, *amount, categories, line);
    return CsvRowOutcome::valid(ValidatedCsvRow{std::string{label}, std::move(*amount), std::move(category.category),
                                                *date, std::move(category.warning)});
}

}  // namespace quillmoor::application::import_csv
