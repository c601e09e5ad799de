#pragma once

#include <QtCore/QString>

#include <filesystem>
#include <string>
#include <string_view>

// What the CSV import shows of a file's own texts: its cells and column names cut to a
// length a row can lay out, and the chosen file's name.
namespace quillmoor::app::controllers::import_controller {

// A cell or a column name as a row or a choice shows it: at most `limit` characters,
// the cut marked with "…", each control character (a tab, a line break) a space. The
// analysis keeps the whole text.
[[nodiscard]] QString shown_cell(std::string_view text, qsizetype limit = 300);

// The name shown for a chosen path: its last component, or "fichier.csv" when that is
// not UTF-8 text.
[[nodiscard]] std::string shown_file_name(const std::filesystem::path& path);

}  // namespace quillmoor::app::controllers::import_controller
