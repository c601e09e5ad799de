#include "controllers/settings/import_controller/import_form.hpp"

#include <cstddef>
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
    form.month_first_region = format::month_first(format::current_locale());
    return form;
}

csv::CsvDelimiter delimiter_of(int delimiter_index) {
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
    form.amount_type_index =
        static_cast<int>(guess.amount_column ? AmountType::signed_amount : AmountType::debit_credit);
    form.date_column = static_cast<int>(guess.date_column);
    form.label_column = static_cast<int>(guess.label_column);
    form.amount_column = chosen(guess.amount_column, form.amount_column);
    form.debit_column = chosen(guess.debit_column, form.debit_column);
    form.credit_column = chosen(guess.credit_column, form.credit_column);
    // Choice 0 is "Aucune"; choice n is column n - 1.
    form.category_column = chosen(guess.category_column, -1) + 1;
    form.reference_column = chosen(guess.reference_column, -1) + 1;
    return form;
}

namespace {

std::optional<std::size_t> column(int index) {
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
    if (form.account_index < 0 || static_cast<std::size_t>(form.account_index) >= targets.size()) return std::nullopt;
    if (form.date_column < 0 || form.label_column < 0) return std::nullopt;
    csv::CsvImportMapping mapping;
    mapping.date_column = static_cast<std::size_t>(form.date_column);
    mapping.label_column = static_cast<std::size_t>(form.label_column);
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
    mapping.date_format = form.date_format_index >= 0 && form.date_format_index <= 5
                              ? static_cast<csv::CsvDateFormat>(form.date_format_index)
                              : csv::CsvDateFormat::Auto;
    mapping.ambiguous_order =
        form.month_first_region ? csv::AmbiguousDateOrder::MonthFirst : csv::AmbiguousDateOrder::DayFirst;
    return ImportOptions{targets[static_cast<std::size_t>(form.account_index)], std::move(mapping)};
}

}  // namespace quillmoor::app::controllers::import_controller
