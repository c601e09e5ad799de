#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/import_csv.hpp"

// The guesses made about a CSV file before its columns are mapped: its field
// delimiter, and the names of its columns when it has no header row.
namespace quillmoor::application::csv_columns {

struct DelimiterGuess {
    import_csv::CsvDelimiter delimiter = import_csv::CsvDelimiter::Tab;
    // Fields of the first row with that delimiter; 0 for a file without a row
    // or one that does not split.
    std::size_t fields = 0;

    friend bool operator==(const DelimiterGuess&, const DelimiterGuess&) = default;
};

// Of ";", "," and tab, the one that splits the first row into the most fields;
// on equal counts the later one, so a row without any of them is read with tab.
[[nodiscard]] DelimiterGuess detect_csv_delimiter(std::string_view bytes);

// "Colonne 1" ... for the columns `first` to `last`, none when `last` < `first`.
[[nodiscard]] std::vector<std::string> default_column_names(std::size_t first, std::size_t last);

}  // namespace quillmoor::application::csv_columns
