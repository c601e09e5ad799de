/*
 * Turns a file's first record into the lists the column pickers show and sets the entry each
 * picker is on. apply_columns takes a newly read layout through the whole path: delimiter and
 * header, then the lists, then the indexes guessed_choices proposes. The window holds all the
 * state.
 */
#include "controllers/settings/import_controller/column_choices.hpp"

#include <QtCore/QString>

#include <cstddef>
#include <utility>
#include <vector>

#include "controllers/settings/import_controller/import_texts.hpp"
#include "controllers/settings/import_controller/import_view.hpp"
#include "controllers/settings/import_controller/shown_text.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::import_controller {

namespace csv = application::import_csv;
namespace texts = import_texts;

void show_column_names(MainWindow& window, std::span<const std::string> first_record, bool header,
                       DataLanguage language) {
    std::vector<QString> names;
    names.reserve(first_record.size());
    const std::string column{pick_language(texts::column_word, language)};
    for (std::size_t i = 0; i < first_record.size(); ++i) {
        names.push_back(header ? shown_cell(first_record[i], 200) : text_of(column + std::to_string(i + 1)));
    }
    std::vector<QString> with_none{text_of(pick_language(texts::no_column_word, language))};
    // Copied before the names are moved out below. The entry in front shifts optional choices by
    // one: column 2 sits at index 3 here.
    with_none.insert(with_none.end(), names.begin(), names.end());
    view(window).set_column_names(std::move(names), std::move(with_none));
}

void set_column_choices(MainWindow& window, const FormChoices& form) {
    window.set_import_amount_type_index(form.amount_type_index);
    window.set_import_date_column(form.date_column);
    window.set_import_label_column(form.label_column);
    window.set_import_amount_column(form.amount_column);
    window.set_import_debit_column(form.debit_column);
    window.set_import_credit_column(form.credit_column);
    window.set_import_category_column(form.category_column);
    window.set_import_reference_column(form.reference_column);
}

void apply_columns(MainWindow& window, const csv::CsvFileLayout& layout) {
    // The enumerator's number becomes the choice index, so both lists must keep one numbering.
    window.set_import_delimiter_index(static_cast<int>(layout.delimiter));
    window.set_import_has_header(layout.has_header);
    window.set_import_date_format_index(0);
    // The models first, so the choices' indexes below fall on the new lists.
    show_column_names(window, layout.first_record, layout.has_header, window.language());
    // The guessed form holds mere defaults for account, delimiter, header and date format;
    // set_column_choices writes none of them, so the values set above stay.
    set_column_choices(window, guessed_choices(layout));
}

}  // namespace quillmoor::app::controllers::import_controller
