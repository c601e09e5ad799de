#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/transactions_controller/page_state.hpp"
#include "editor_values.hpp"
#include "file_browser.hpp"
#include "shared_messages.hpp"

// The export of the listed transactions to a CSV file, through the dialog's folder chooser.
namespace quillmoor::app::controllers::transactions_controller {

inline constexpr std::string_view export_name_invalid_text = file_browser::file_name_invalid_text;
inline constexpr std::string_view export_name_missing_text = file_browser::file_name_missing_text;
inline constexpr std::string_view export_extension_text = "Utilisez l\u2019extension .csv.";
inline constexpr std::string_view export_exists_text = file_exists_message.fr;
inline constexpr std::string_view export_write_failed_text = "Impossible d\u2019écrire le fichier d\u2019export.";
inline constexpr std::string_view folder_unreadable_text = "Impossible d\u2019ouvrir ce dossier.";

// The field of the chooser a refusal names.
enum class ExportRefusedField : int { QUILLMOOR_EXPORT_REFUSED_FIELDS(QUILLMOOR_ENUMERATOR) };

// The name the export is written under: the typed name trimmed, one plain file name,
// ".csv" added when it has no extension, any other extension than csv (in any case)
// refused; or the refusal.
[[nodiscard]] std::expected<std::string, std::string_view> export_file_name(std::string_view typed);
// The file's column titles in the language.
[[nodiscard]] std::array<std::string, 7> export_header(DataLanguage language);
// The page's notice after `count` transactions went to the file `name`.
[[nodiscard]] std::string export_done_text(std::size_t count, std::string_view name, DataLanguage language);

class ExportDialog : public PagePart {
public:
    using PagePart::PagePart;

    // Opens the export dialog on a name dated today and lists the folder it was last in
    // (first the user's documents).
    void open_transactions_export() const;
    // Lists the folder of a navigation code (a value of BrowseActions; any other lists the
    // current folder again) while the dialog is open and idle; a request
    // made while one runs is dropped.
    void browse_export_folder(int code, const QString& path) const;
    // Closes the dialog unless an export or a listing runs.
    void close_transactions_export() const;
    // A refused name goes once the name typed reads.
    void file_name_changed() const;
    // Writes every transaction the page's filters select, over all pages, to a new file
    // of the dialog's folder; an existing file is never touched.
    void export_transactions(const QString& file_name) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
