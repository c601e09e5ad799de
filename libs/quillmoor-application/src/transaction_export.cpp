/*
 * Writes transactions as semicolon-separated text: a byte order mark, a header line and one line
 * per row, each line ended by CR LF. export_csv does it in one go; csv_start followed by
 * append_csv_lines for successive batches of rows gives the same text. Labels, accounts,
 * categories, statuses and headers pass through append_cell, while date, amount and currency are
 * written directly.
 */
#include "quillmoor/application/transaction_export.hpp"

#include <charconv>

namespace quillmoor::application::transaction_export {
namespace {

void append_unsigned(std::string& out, std::uint64_t value) {
    char digits[20];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    static_cast<void>(ec);  // 20 digits always hold a 64-bit value
    out.append(digits, end);
}

// Uses a decimal comma, which needs no quotes because cells are split by semicolons. The sign is
// written on its own since the whole part may be zero: -5 in EUR becomes -0,05 and -1234 becomes
// -12,34. JPY has no decimals, so 1500 stays 1500.
void append_amount(std::string& out, std::int64_t amount_minor, std::string_view currency) {
    // The magnitude is taken in unsigned arithmetic so the smallest amount has one.
    const auto raw = static_cast<std::uint64_t>(amount_minor);
    const std::uint64_t magnitude = amount_minor < 0 ? std::uint64_t{0} - raw : raw;
    if (amount_minor < 0) out.push_back('-');
    if (currency == "JPY") {
        append_unsigned(out, magnitude);
        return;
    }
    append_unsigned(out, magnitude / 100);
    out.push_back(',');
    const auto cents = static_cast<char>(magnitude % 100);
    out.push_back(static_cast<char>('0' + cents / 10));
    out.push_back(static_cast<char>('0' + cents % 10));
}

// The cell of `text`, as escape_cell gives it, appended to `out`.
void append_cell(std::string& out, std::string_view text) {
    bool apostrophe = false;
    if (!text.empty()) {
        switch (text.front()) {
        case '+':
        case '-':
        case '=':
        case '@':
        case '\t':
        case '\r': apostrophe = true; break;
        default: break;
        }
    }
    // The apostrophe, which keeps spreadsheets from reading the text as a formula, goes inside the
    // quotes when both are needed.
    if (text.find_first_of("\n\r\";") == std::string_view::npos) {
        if (apostrophe) out.push_back('\'');
        out.append(text);
        return;
    }
    out.push_back('"');
    if (apostrophe) out.push_back('\'');
    for (char c : text) {
        // A quote within a quoted cell is written twice, or it would end the cell.
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace

std::string escape_cell(std::string_view text) {
    std::string cell;
    // Room for two quotes and an apostrophe; doubled quotes may still make the string grow.
    cell.reserve(text.size() + 3);
    append_cell(cell, text);
    return cell;
}

std::string csv_start(const std::array<std::string, 7>& header) {
    std::string out{"\xEF\xBB\xBF"};
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i != 0) out.push_back(';');
        append_cell(out, header[i]);
    }
    out += "\r\n";
    return out;
}

// The seven cells must stay in the order of the seven headers given to csv_start.
void append_csv_lines(std::string& out, std::span<const TransactionExportRow> rows) {
    for (const auto& row : rows) {
        out += row.date.to_iso();
        out.push_back(';');
        append_cell(out, row.label);
        out.push_back(';');
        append_cell(out, row.account);
        out.push_back(';');
        append_cell(out, row.category);
        out.push_back(';');
        append_amount(out, row.amount_minor, row.currency);
        out.push_back(';');
        out += row.currency;
        out.push_back(';');
        append_cell(out, row.status);
        out += "\r\n";
    }
}

std::string export_csv(const std::array<std::string, 7>& header, std::span<const TransactionExportRow> rows) {
    std::string out = csv_start(header);
    append_csv_lines(out, rows);
    return out;
}

}  // namespace quillmoor::application::transaction_export
