/*
 * Carries the mapping form between the window's plain indexes and the typed options an analysis
 * works on. read_form takes a snapshot of the window, import_options turns it into a mapping or
 * refuses it, and guessed_choices goes the other way, from a file's split to indexes. form_faults
 * builds on import_options and adds the check for columns read twice; field_verdict narrows its
 * result to one field. reads_alike compares two snapshots. The functions keep no state, so a
 * result holds only for the snapshot it was given.
 */
#include "controllers/settings/import_controller/import_form.hpp"

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "format.hpp"

namespace quillmoor::app::controllers::import_controller {

namespace csv = application::import_csv;

FormChoices read_form(const MainWindow& window) {
    FormChoices form;
    form.account_index = window.get_import_account_index();
    form.date_column = window.get_import_date_column();
    form.label_column = window.get_import_label_column();
    form.amount_type_index = window.get_import_amount_type_index();
    form.amount_column = window.get_import_amount_column();
    form.debit_column = window.get_import_debit_column();
    form.credit_column = window.get_import_credit_column();
    form.category_column = window.get_import_category_column();
    form.reference_column = window.get_import_reference_column();
    form.delimiter_index = window.get_import_delimiter_index();
    form.date_format_index = window.get_import_date_format_index();
    form.has_header = window.get_import_has_header();
    // The one value not taken from the window: it comes from the current locale, so two snapshots
    // with the same choices compare unequal once the regional order changes.
    form.month_first_region = format::month_first(format::current_locale());
    return form;
}

csv::CsvDelimiter delimiter_of(int delimiter_index) {
    // The enum's underlying type is fixed to int, so casting any index is defined; a number
    // outside the list matches no case and reaches the final return.
    switch (static_cast<CsvDelimiterChoice>(delimiter_index)) {
    case CsvDelimiterChoice::comma: return csv::CsvDelimiter::Comma;
    case CsvDelimiterChoice::tab: return csv::CsvDelimiter::Tab;
    case CsvDelimiterChoice::semicolon: break;
    }
    return csv::CsvDelimiter::Semicolon;
}

FormChoices guessed_choices(const csv::CsvColumnGuess& guess) {
    FormChoices form;
    const auto chosen = [](std::optional<std::size_t> found, int otherwise) {
        return found ? static_cast<int>(*found) : otherwise;
    };
    // Without a single amount column the form goes to debit and credit, even when the guess found
    // neither; the two then keep the defaults 2 and 3.
    form.amount_type_index =
        static_cast<int>(guess.amount_column ? AmountType::signed_amount : AmountType::debit_credit);
    form.date_column = static_cast<int>(guess.date_column);
    form.label_column = static_cast<int>(guess.label_column);
    form.amount_column = chosen(guess.amount_column, form.amount_column);
    form.debit_column = chosen(guess.debit_column, form.debit_column);
    form.credit_column = chosen(guess.credit_column, form.credit_column);
    // Choice 0 is "Aucune"; choice n is column n - 1.
    form.category_column = chosen(guess.category_column, -1) + 1;
    // An open guess gives -1 + 1 = 0, the "none" entry; a guess of column 4 gives choice 5.
    form.reference_column = chosen(guess.reference_column, -1) + 1;
    return form;
}

namespace {

std::optional<std::size_t> column(int index) {
    // Tested before the cast, which would turn -1 into a huge column number.
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// Choice 0 is "Aucune"; choice n is column n - 1.
std::optional<std::size_t> optional_choice(int choice) {
    if (choice <= 0) return std::nullopt;
    return static_cast<std::size_t>(choice - 1);
}

}  // namespace

std::optional<ImportOptions> import_options(const FormChoices& form, std::span<const domain::EntityId> targets) {
    // The sign is tested first, since a negative index cast to size_t would wrap. With no targets
    // every index is refused, the default 0 included.
    if (form.account_index < 0 || static_cast<std::size_t>(form.account_index) >= targets.size()) return std::nullopt;
    if (form.date_column < 0 || form.label_column < 0) return std::nullopt;
    csv::CsvImportMapping mapping;
    mapping.date_column = static_cast<std::size_t>(form.date_column);
    mapping.label_column = static_cast<std::size_t>(form.label_column);
    // Only the columns of the amount type in force reach the mapping. The form may still hold a
    // debit column while amounts are signed; it stays unset here, so a leftover choice cannot
    // affect the analysis. Any index other than signed_amount reads as debit and credit.
    if (form.amount_type_index == static_cast<int>(AmountType::signed_amount)) {
        mapping.amount_column = column(form.amount_column);
    } else {
        mapping.debit_column = column(form.debit_column);
        mapping.credit_column = column(form.credit_column);
    }
    mapping.category_column = optional_choice(form.category_column);
    mapping.reference_column = optional_choice(form.reference_column);
    mapping.has_header = form.has_header;
    mapping.delimiter = delimiter_of(form.delimiter_index);
    // The bounds guard the cast: 0 to 5 must stay in step with the enumerators of CsvDateFormat,
    // and a format added there needs the upper bound raised.
    mapping.date_format = form.date_format_index >= 0 && form.date_format_index <= 5
                              ? static_cast<csv::CsvDateFormat>(form.date_format_index)
                              : csv::CsvDateFormat::Auto;
    mapping.ambiguous_order =
        form.month_first_region ? csv::AmbiguousDateOrder::MonthFirst : csv::AmbiguousDateOrder::DayFirst;
    return ImportOptions{targets[static_cast<std::size_t>(form.account_index)], std::move(mapping)};
}

std::vector<FormFault> form_faults(const FormChoices& form, std::span<const domain::EntityId> targets,
                                   bool columns_named) {
    using import_texts::RefusedField;
    using Role = application::SharedCsvColumn::Role;
    std::vector<FormFault> faults;
    // import_options gives no reason for refusing, so a missing date or label column is also
    // reported on the account field; no_account_yet is true only when the list of targets is
    // empty.
    if (!import_options(form, targets))
        faults.push_back({.field = RefusedField::account, .no_account_yet = targets.empty()});
    if (!columns_named) return faults;
    struct Read {
        Role role;
        RefusedField field;
        int column;  // negative: the role reads no column
    };
    const bool signed_amount = form.amount_type_index == static_cast<int>(AmountType::signed_amount);
    // In the order the analysis reads the roles: of two reading one column, the later one is
    // refused, naming the first that reads it.
    const std::array<Read, 6> read{{
        {Role::Date, RefusedField::date, form.date_column},
        {Role::Label, RefusedField::label, form.label_column},
        {Role::Amount, RefusedField::amount, signed_amount ? form.amount_column : -1},
        {Role::Debit, RefusedField::debit, signed_amount ? -1 : form.debit_column},
        {Role::Credit, RefusedField::credit, signed_amount ? -1 : form.credit_column},
        {Role::Category, RefusedField::category, form.category_column - 1},
    }};
    // Each role is compared with the roles before it and stops at the first match, so a field gets
    // at most one column fault. With date, label and amount all on column 0, label is refused as
    // shared with date, and amount also with date, not with label.
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Enough for both sides: once this column is known to be 0 or more, an earlier role
        // without a column, held as a negative number, cannot equal it.
        if (read[i].column < 0) continue;
        for (std::size_t j = 0; j < i; ++j) {
            if (read[j].column != read[i].column) continue;
            faults.push_back(
                {.field = read[i].field, .shared = application::SharedCsvColumn{read[j].role, read[i].role}});
            break;
        }
    }
    return faults;
}

FieldVerdict field_verdict(const FormChoices& form, std::span<const domain::EntityId> targets, bool columns_named,
                           import_texts::RefusedField field) {
    // The account does not depend on the file, so it is judged even before the columns have names.
    if (!columns_named && field != import_texts::RefusedField::account) return {.judged = false};
    for (FormFault& fault : form_faults(form, targets, columns_named)) {
        // The first match is the only one, as form_faults reports a field once. The list is a
        // temporary that lives until the loop ends, so the fault can be moved out of it.
        if (fault.field == field) return {.fault = std::move(fault)};
    }
    return {};
}

bool reads_alike(const FormChoices& a, const FormChoices& b, import_texts::RefusedField field) {
    using import_texts::RefusedField;
    // The amount type is compared along with the column: column 2 under signed amounts and column
    // 2 under debit and credit are different readings, although the index is the same.
    const auto amounts = [](const FormChoices& form, int column) { return std::tuple{form.amount_type_index, column}; };
    switch (field) {
    case RefusedField::account: return a.account_index == b.account_index;
    // The file is split by its delimiter, its first line read as a header or not.
    case RefusedField::file:
        return std::tuple{a.delimiter_index, a.has_header} == std::tuple{b.delimiter_index, b.has_header};
    case RefusedField::date:
        return std::tuple{a.date_column, a.date_format_index} == std::tuple{b.date_column, b.date_format_index};
    case RefusedField::label: return a.label_column == b.label_column;
    case RefusedField::amount: return amounts(a, a.amount_column) == amounts(b, b.amount_column);
    case RefusedField::debit: return amounts(a, a.debit_column) == amounts(b, b.debit_column);
    case RefusedField::credit: return amounts(a, a.credit_column) == amounts(b, b.credit_column);
    case RefusedField::category: return a.category_column == b.category_column;
    case RefusedField::none:
    case RefusedField::import_action: break;
    }
    // Reached by the fields without a reading of their own. Every member counts here, including
    // the reference column, which no case above looks at.
    return a == b;
}

}  // namespace quillmoor::app::controllers::import_controller
