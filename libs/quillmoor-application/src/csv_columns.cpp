#include "quillmoor/application/csv_columns.hpp"

namespace quillmoor::application::csv_columns {

using import_csv::CsvDelimiter;

DelimiterGuess detect_csv_delimiter(std::string_view bytes) {
    DelimiterGuess best;
    for (const CsvDelimiter candidate : {CsvDelimiter::Semicolon, CsvDelimiter::Comma, CsvDelimiter::Tab}) {
        auto rows = import_csv::split_rows(bytes, candidate);
        const std::size_t fields = rows && !rows->empty() ? rows->front().fields.size() : 0;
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
        if (column == last) return names;  // `last` may be the largest value
    }
}

std::vector<const domain::Category*> categories_matching_import_text(std::span<const domain::Category> categories,
                                                                     const CategoryMatchRequest& request) {
    // One rule for what a category cell names: the import's own index.
    const import_csv::CategoryCellIndex index{categories};
    std::vector<const domain::Category*> matching;
    for (const std::size_t position : index.positions_named(request.text, request.kind)) {
        matching.push_back(&categories[position]);
    }
    return matching;
}

}  // namespace quillmoor::application::csv_columns
