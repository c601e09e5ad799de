/*
 * Chooses a CSV delimiter by splitting the bytes once per candidate and comparing how many fields
 * the first record has. Those records sit in slots indexed by the delimiter's enum value, so a
 * caller who already holds them can ask for the guess without splitting again. Two independent
 * helpers build numbered column names and look up the categories that a text names.
 */
#include "quillmoor/application/csv_columns.hpp"

namespace quillmoor::application::csv_columns {

using import_csv::CsvDelimiter;

namespace {

constexpr CsvDelimiter candidates[] = {CsvDelimiter::Semicolon, CsvDelimiter::Comma, CsvDelimiter::Tab};

}  // namespace

import_csv::CsvFirstRecords first_records(std::string_view bytes) {
    import_csv::CsvFirstRecords records;
    for (const CsvDelimiter candidate : candidates) {
        auto rows = import_csv::split_rows(bytes, candidate);
        // A split that fails or yields no rows leaves its slot empty, which detection then counts
        // as zero fields.
        if (rows && !rows->empty()) records[static_cast<std::size_t>(candidate)] = std::move(rows->front().fields);
    }
    return records;
}

DelimiterGuess detect_csv_delimiter(std::string_view bytes) { return detect_csv_delimiter(first_records(bytes)); }

DelimiterGuess detect_csv_delimiter(const import_csv::CsvFirstRecords& first_records) {
    DelimiterGuess best;
    for (const CsvDelimiter candidate : candidates) {
        const std::size_t fields = first_records[static_cast<std::size_t>(candidate)].size();
        // ">=": on equal counts the later candidate wins.
        if (fields >= best.fields) best = DelimiterGuess{candidate, fields};
    }
    return best;
}

std::vector<std::string> default_column_names(std::size_t first, std::size_t last) {
    std::vector<std::string> names;
    if (last < first) return names;
    for (std::size_t column = first;; ++column) {
        names.push_back("Colonne " + std::to_string(column));
        // Leaving on equality, before the increment, keeps the counter from wrapping; 2 to 4 gives
        // "Colonne 2", "Colonne 3" and "Colonne 4".
        if (column == last) return names;  // `last` may be the largest value
    }
}

std::vector<const domain::Category*> categories_matching_import_text(std::span<const domain::Category> categories,
                                                                     const CategoryMatchRequest& request) {
    // One rule for what a category cell names: the import's own index.
    const import_csv::CategoryCellIndex index{categories};
    std::vector<const domain::Category*> matching;
    for (const std::size_t position : index.positions_named(request.text, request.kind)) {
        // The pointers refer to the caller's categories and are valid only while that storage
        // lives.
        matching.push_back(&categories[position]);
    }
    return matching;
}

}  // namespace quillmoor::application::csv_columns
