#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controllers/controller_context.hpp"
#include "file_browser.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/storage/database.hpp"

// The CSV import of the settings page: the file chooser, the read of the chosen file,
// the mapping form's proposal, the analysis with its preview, the import itself and
// the history of past imports with the accounts a file may go into.
namespace quillmoor::app::controllers {

namespace import_controller {

// The mapping form as the window holds it.
struct FormChoices {
    int account_index = 0;
    int date_column = 0;
    int label_column = 1;
    int amount_type_index = 0;  // 0 one signed amount column, 1 debit and credit columns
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
};

// The window's choices, with the regional format in force.
[[nodiscard]] FormChoices read_form(const MainWindow& window);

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

// A cell or a column name as a row or a choice shows it: at most `limit` characters,
// the cut marked with "…". The analysis keeps the whole text.
[[nodiscard]] QString shown_cell(std::string_view text, qsizetype limit = 300);

// The name shown for a chosen path: its last component, or "fichier.csv" when that is
// not UTF-8 text.
[[nodiscard]] std::string shown_file_name(const std::filesystem::path& path);

// What the preview shows of one analysis, built off the UI thread.
struct PreviewTexts {
    std::vector<ImportPreviewData> rows;
    QString summary;
    // The notice under the table: why nothing can be imported, or the rows left in error.
    QString notice;
    std::size_t importable_rows = 0;
    // Some rows can be imported and none repeats a posted scheduled payment.
    bool importable = false;
    // The window's value for a guessed date order: 0 none, 1 day first, 2 month first.
    int guessed_order = 0;
};

[[nodiscard]] PreviewTexts preview_texts(const application::import_csv::ImportAnalysis& analysis, DataLanguage language,
                                         std::uint8_t locale);

// "Compte courant (EUR)".
[[nodiscard]] QString account_label(const domain::Account& account);

// One history row per entry, the date in the local time zone.
[[nodiscard]] std::vector<ImportHistoryData> history_rows(
    std::span<const application::import_csv::ImportHistoryEntry> entries);

// The target an import form opens on: the account of the newest import among `targets`,
// else the first (the accounts come by name).
[[nodiscard]] int default_target_index(std::span<const domain::EntityId> targets,
                                       std::span<const application::import_csv::ImportHistoryEntry> newest_first);

// The index of the account chosen before a reload in the new list: the same account
// by id, -1 when it is gone, and the index unchanged when none was chosen before.
[[nodiscard]] int remapped_index(std::span<const domain::EntityId> before, int index,
                                 std::span<const domain::EntityId> after);

}  // namespace import_controller

class ImportController {
public:
    ImportController(ControllerContext context, storage::Database database);

    // Installs the nine import callbacks; nothing without the window. The handlers share
    // the controller's state, so the controller may be dropped after.
    void register_callbacks() const;

    void load_history() const;
    void open_chooser() const;
    void browse(file_browser::BrowseAction action, const QString& path) const;
    void choose_file(const QString& path, bool is_folder) const;
    void analyze() const;
    void import_file() const;
    void invalidate() const;

    struct State;

private:
    ControllerContext context_;
    storage::Database database_;
    std::shared_ptr<State> state_;
    std::shared_ptr<file_browser::SharedChooser> chooser_;
};

}  // namespace quillmoor::app::controllers
