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

}  // namespace

std::string escape_cell(std::string_view text) {
    std::string cell;
    cell.reserve(text.size() + 3);
    if (!text.empty()) {
        switch (text.front()) {
        case '+':
        case '-':
        case '=':
        case '@':
        case '\t':
        case '\r': cell.push_back('\''); break;
        default: break;
        }
    }
    cell.append(text);
    if (cell.find_first_of("\n\r\";") == std::string::npos) return cell;

    std::string quoted;
    quoted.reserve(cell.size() + 2);
    quoted.push_back('"');
    for (char c : cell) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

std::string csv_start(const std::array<std::string, 7>& header) {
    std::string out{"\xEF\xBB\xBF"};
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i != 0) out.push_back(';');
        out += escape_cell(header[i]);
    }
    out += "\r\n";
    return out;
}

void append_csv_lines(std::string& out, std::span<const TransactionExportRow> rows) {
    for (const auto& row : rows) {
        out += row.date.to_iso();
        out.push_back(';');
        out += escape_cell(row.label);
        out.push_back(';');
        out += escape_cell(row.account);
        out.push_back(';');
        out += escape_cell(row.category);
        out.push_back(';');
        append_amount(out, row.amount_minor, row.currency);
        out.push_back(';');
        out += row.currency;
        out.push_back(';');
        out += escape_cell(row.status);
        out += "\r\n";
    }
}

std::string export_csv(const std::array<std::string, 7>& header, std::span<const TransactionExportRow> rows) {
    std::string out = csv_start(header);
    append_csv_lines(out, rows);
    return out;
}

}  // namespace quillmoor::application::transaction_export
