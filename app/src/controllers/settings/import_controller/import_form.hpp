#pragma once

#include <optional>
#include <span>
#include <vector>

#include "controllers/settings/import_controller/import_texts.hpp"
#include "editor_values.hpp"
#include "main_window.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/account.hpp"

// The CSV import's mapping form: what the window holds of it, the choices proposed for a
// file's split, and the options an analysis and an import work on.
namespace quillmoor::app::controllers::import_controller {

// How the mapping form reads amounts (ImportAmountTypes in QML).
enum class AmountType : int { QUILLMOOR_IMPORT_AMOUNT_TYPES(QUILLMOOR_ENUMERATOR) };

// The mapping form as the window holds it.
struct FormChoices {
    int account_index = 0;
    int date_column = 0;
    int label_column = 1;
    int amount_type_index = static_cast<int>(AmountType::signed_amount);  // an AmountType
    int amount_column = 2;
    int debit_column = 2;
    int credit_column = 3;
    int category_column = 0;   // 0 none, else column + 1
    int reference_column = 0;  // 0 none, else column + 1
    int delimiter_index = 0;
    int date_format_index = 0;
    bool has_header = true;
    // The regional format reads dates month first (en-US): how Auto reads a date
    // column whose values fit both orders.
    bool month_first_region = false;

    friend bool operator==(const FormChoices&, const FormChoices&) = default;
};

// The window's choices, with the regional format in force.
[[nodiscard]] FormChoices read_form(const MainWindow& window);

// The form's delimiter choice, as its row holds it (CsvDelimiters).
enum class CsvDelimiterChoice : int { QUILLMOOR_CSV_DELIMITERS(QUILLMOOR_ENUMERATOR) };
// The delimiter of a choice of the form; an unknown choice reads as semicolon.
[[nodiscard]] application::import_csv::CsvDelimiter delimiter_of(int delimiter_index);

// The column choices the form proposes for the guess of a split (the amount type, every
// column role): a role the guess leaves open takes the form's default column.
[[nodiscard]] FormChoices guessed_choices(const application::import_csv::CsvColumnGuess& guess);

// What an analysis and an import work on: the target account and the mapping.
struct ImportOptions {
    domain::EntityId account_id;
    application::import_csv::CsvImportMapping mapping;

    friend bool operator==(const ImportOptions&, const ImportOptions&) = default;
};

// The options of the form, with `targets` the ids of the account choices in their
// order; none without a target account or without date and label columns. An unknown
// delimiter reads as semicolon, an unknown date format as automatic.
[[nodiscard]] std::optional<ImportOptions> import_options(const FormChoices& form,
                                                          std::span<const domain::EntityId> targets);

// A fault the form's own check finds in one field before any work starts: no target account
// (nor a date and a label column to read), or a column choice that reads the column of an
// earlier role (`shared`, that earlier role first).
struct FormFault {
    import_texts::RefusedField field = import_texts::RefusedField::none;
    std::optional<application::SharedCsvColumn> shared{};
    // No target account: the household has none to choose.
    bool no_account_yet = false;
};

// Every fault of the form, each field judged on its own and none stopping the others, in the
// fields' order. The column choices are judged only while they name columns of the chosen
// file (`columns_named`): before, they name nothing.
[[nodiscard]] std::vector<FormFault> form_faults(const FormChoices& form, std::span<const domain::EntityId> targets,
                                                 bool columns_named);

// What the form's own check says of one field: its fault, if any; not judged at all for a
// column choice while the choices name no columns.
struct FieldVerdict {
    bool judged = true;
    std::optional<FormFault> fault{};
};
[[nodiscard]] FieldVerdict field_verdict(const FormChoices& form, std::span<const domain::EntityId> targets,
                                         bool columns_named, import_texts::RefusedField field);

// Whether the analysis read `field` the same in `a` and in `b`: what a refusal of the service
// for that field was an answer to. The import's button and the line of no field answer the
// whole form.
[[nodiscard]] bool reads_alike(const FormChoices& a, const FormChoices& b, import_texts::RefusedField field);

}  // namespace quillmoor::app::controllers::import_controller
