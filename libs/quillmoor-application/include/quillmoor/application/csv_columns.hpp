#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/category.hpp"

// The guesses made about a CSV file before its columns are mapped (its field
// delimiter, the names of its columns when it has no header row) and the
// categories the text of a row's category cell names.
namespace quillmoor::application::csv_columns {

struct DelimiterGuess {
    import_csv::CsvDelimiter delimiter = import_csv::CsvDelimiter::Tab;
    // Fields of the first row with that delimiter; 0 for a file without a row
    // or one that does not split.
    std::size_t fields = 0;

    friend bool operator==(const DelimiterGuess&, const DelimiterGuess&) = default;
};

// The file's first row as ";", "," and tab split it.
[[nodiscard]] import_csv::CsvFirstRecords first_records(std::string_view bytes);

// Of ";", "," and tab, the one that splits the first row into the most fields;
// on equal counts the later one, so a row without any of them is read with tab.
[[nodiscard]] DelimiterGuess detect_csv_delimiter(std::string_view bytes);
[[nodiscard]] DelimiterGuess detect_csv_delimiter(const import_csv::CsvFirstRecords& first_records);

// "Colonne 1" ... for the columns `first` to `last`, none when `last` < `first`.
[[nodiscard]] std::vector<std::string> default_column_names(std::size_t first, std::size_t last);

struct CategoryMatchRequest {
    domain::CategoryKind kind;  // expense for an amount of zero or less, income otherwise
    std::string_view text;      // the row's category cell
};

// The categories, in list order, that the category cell `request.text` names
// (`import_csv::CategoryCellIndex`); a row takes its category only when there is exactly one.
[[nodiscard]] std::vector<const domain::Category*> categories_matching_import_text(
    std::span<const domain::Category> categories, const CategoryMatchRequest& request);

}  // namespace quillmoor::application::csv_columns
