#include <utility>

#include "quillmoor/application/csv_columns.hpp"
#include "quillmoor/application/decimal_amount.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::application::import_csv {
namespace {

using domain::CalendarDate;
using domain::Money;

constexpr std::string_view missing_date = "date manquante";
constexpr std::string_view invalid_date = "date invalide";
constexpr std::string_view inconsistent_dates = "formats de date incohérents";
constexpr std::string_view missing_label = "libellé manquant";
constexpr std::string_view invalid_amount = "montant invalide";
constexpr std::string_view incomplete_mapping = "mapping de montant incomplet";
constexpr std::string_view debit_and_credit = "Débit et crédit sont tous les deux renseignés.";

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

// Exactly two digits of day and month and four of the year, in the order of `format`.
std::optional<CalendarDate> parse_date(std::string_view text, CsvDateFormat format) {
    if (format == CsvDateFormat::YearMonthDay) return CalendarDate::parse_iso(text);
    const char separator = format == CsvDateFormat::DayMonthYearSlash ? '/' : '-';
    if (text.size() != 10 || text[2] != separator || text[5] != separator) return std::nullopt;
    const std::string_view day = text.substr(0, 2);
    const std::string_view month = text.substr(3, 2);
    const std::string_view year = text.substr(6, 4);
    if (!all_ascii_digits(day) || !all_ascii_digits(month) || !all_ascii_digits(year)) return std::nullopt;
    const auto number = [](std::string_view digits) {
        int value = 0;
        for (const char c : digits) value = value * 10 + (c - '0');
        return value;
    };
    return CalendarDate::from_ymd(number(year), static_cast<unsigned>(number(month)),
                                  static_cast<unsigned>(number(day)));
}

// The shape of a 10-byte date cell in Auto mode, none when it has no known shape.
std::optional<CsvDateFormat> date_shape(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    if (text[2] == '/') return CsvDateFormat::DayMonthYearSlash;
    if (text[4] == '-') return CsvDateFormat::YearMonthDay;
    if (text[2] == '-') return CsvDateFormat::DayMonthYearDash;
    return std::nullopt;
}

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
            const std::string_view group = integer.substr(start, space == std::string_view::npos ? space : space - start);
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

CategoryCellResolution resolve_category_cell(std::span<const std::string> fields,
                                             std::optional<std::size_t> category_column, const Money& amount,
                                             const CategoryCellIndex& categories, std::size_t line) {
    const std::string_view text = cell(fields, category_column);
    if (text.empty()) return {};

    const domain::CategoryKind wanted =
        amount.amount_minor <= 0 ? domain::CategoryKind::Expense : domain::CategoryKind::Income;
    if (const domain::Category* found = categories.find(text, wanted)) return {*found, std::nullopt};
    return {std::nullopt, "Ligne " + std::to_string(line) + " : catégorie non reconnue"};
}

CsvRowOutcome validate_row(std::size_t line, std::span<const std::string> fields, const CsvImportMapping& mapping,
                           domain::Currency currency, const CategoryCellIndex& categories,
                           DetectedDateFormat& detected) {
    const std::string_view date_text = cell(fields, mapping.date_column);
    if (date_text.empty()) return CsvRowOutcome::invalid(missing_date);
    CsvDateFormat format = mapping.date_format;
    if (format == CsvDateFormat::Auto) {
        const auto shape = date_shape(date_text);
        if (!shape) return CsvRowOutcome::invalid(invalid_date);
        // The first recognisable shape fixes the file's format, even if that date
        // then turns out not to exist.
        if (!detected) {
            detected = *shape;
        } else if (*detected != *shape) {
            return CsvRowOutcome::invalid(inconsistent_dates);
        }
        format = *shape;
    }
    const auto date = parse_date(date_text, format);
    if (!date) return CsvRowOutcome::invalid(invalid_date);

    const std::string_view label = cell(fields, mapping.label_column);
    if (label.empty()) return CsvRowOutcome::invalid(missing_label);

    std::optional<Money> amount;
    if (mapping.amount_column) {
        auto parsed = parse_csv_amount(cell(fields, mapping.amount_column), currency);
        if (!parsed) return CsvRowOutcome::invalid(invalid_amount);
        amount = *parsed;
    } else {
        if (!mapping.debit_column || !mapping.credit_column) return CsvRowOutcome::invalid(incomplete_mapping);
        // A zero cell counts as an empty one.
        const auto read = [&](std::size_t column) -> Result<std::optional<Money>> {
            const std::string_view text = cell(fields, column);
            if (text.empty()) return std::nullopt;
            auto parsed = parse_csv_amount(text, currency);
            if (!parsed) return fail(std::move(parsed.error()));
            if (parsed->amount_minor == 0) return std::nullopt;
            return *parsed;
        };
        const auto debit = read(*mapping.debit_column);
        if (!debit) return CsvRowOutcome::invalid(invalid_amount);
        const auto credit = read(*mapping.credit_column);
        if (!credit) return CsvRowOutcome::invalid(invalid_amount);
        if (!*debit && !*credit) return CsvRowOutcome::no_movement();
        if (*debit && *credit) return CsvRowOutcome::invalid(debit_and_credit);

        // The written sign does not count: a debit leaves the account, a credit enters it.
        auto magnitude = absolute(*debit ? **debit : **credit);
        if (!magnitude) return CsvRowOutcome::invalid(invalid_amount);
        if (*debit) {
            auto negated = Money::checked_neg(*magnitude);
            if (!negated) return CsvRowOutcome::invalid(invalid_amount);
            amount = *negated;
        } else {
            amount = *magnitude;
        }
    }

    CategoryCellResolution category = resolve_category_cell(fields, mapping.category_column, *amount, categories, line);
    return CsvRowOutcome::valid(ValidatedCsvRow{std::string{label}, std::move(*amount), std::move(category.category),
                                                *date, std::move(category.warning)});
}

}  // namespace quillmoor::application::import_csv
