#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "quillmoor/domain/calendar_date.hpp"

namespace quillmoor::application {

// One exported transaction, already described in the user's words by the caller.
struct TransactionExportRow {
    domain::CalendarDate date;
    std::string label;
    std::string account;
    std::string category;
    std::int64_t amount_minor = 0;
    std::string currency;  // the three-letter code, written as it stands
    std::string status;
};

namespace transaction_export {

// The bytes of a spreadsheet-friendly CSV file: UTF-8 with a byte order mark,
// ";" between cells, a decimal comma, CR LF after every line (the last too).
// `header` holds the seven column titles of the user's language, in column order.
[[nodiscard]] std::string export_csv(const std::array<std::string, 7>& header,
                                     std::span<const TransactionExportRow> rows);
// The same file in pieces: its start (the byte order mark and the header line), then
// the lines of each run of rows appended to `out`.
[[nodiscard]] std::string csv_start(const std::array<std::string, 7>& header);
void append_csv_lines(std::string& out, std::span<const TransactionExportRow> rows);

// One text cell made safe: a leading "+", "-", "=", "@", tab or carriage return
// gets an apostrophe so a spreadsheet does not run it as a formula; a cell holding
// a line break, a double quote or ";" is quoted with its double quotes doubled.
[[nodiscard]] std::string escape_cell(std::string_view text);

}  // namespace transaction_export
}  // namespace quillmoor::application
