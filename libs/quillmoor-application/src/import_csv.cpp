#include "quillmoor/application/import_csv.hpp"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "quillmoor/application/category_service.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::application::import_csv {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view as_text(std::span<const std::uint8_t> bytes) noexcept {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ApplicationError malformed() { return ApplicationError{ApplicationError::Kind::InvalidCsvImport}; }

constexpr std::array<std::string_view, 3> date_aliases{"date", "dateoperation", "datecomptable"};
constexpr std::array<std::string_view, 3> label_aliases{"libelle", "description", "operation"};
constexpr std::array<std::string_view, 3> amount_aliases{"montant", "amount", "montantsigne"};
constexpr std::array<std::string_view, 1> debit_aliases{"debit"};
constexpr std::array<std::string_view, 1> credit_aliases{"credit"};
constexpr std::array<std::string_view, 1> category_aliases{"categorie"};
constexpr std::array<std::string_view, 2> reference_aliases{"reference", "identifiant"};
constexpr std::array<std::string_view, 5> header_words{"date", "libelle", "montant", "debit", "credit"};

// Plain FIPS 180-4 SHA-256; the digest only tells files apart, so no library is needed for it.
class Sha256 {
public:
    void update(std::string_view data) {
        for (const char c : data) {
            block_[filled_++] = static_cast<std::uint8_t>(c);
            if (filled_ == 64) {
                compress();
                filled_ = 0;
            }
        }
        length_ += data.size();
    }

    std::array<std::uint8_t, 32> finish() {
        const std::uint64_t bits = length_ * 8;
        block_[filled_++] = 0x80;
        if (filled_ > 56) {
            while (filled_ < 64) block_[filled_++] = 0;
            compress();
            filled_ = 0;
        }
        while (filled_ < 56) block_[filled_++] = 0;
        for (int i = 7; i >= 0; --i) block_[filled_++] = static_cast<std::uint8_t>(bits >> (i * 8));
        compress();
        std::array<std::uint8_t, 32> digest{};
        for (std::size_t i = 0; i < 8; ++i)
            for (std::size_t b = 0; b < 4; ++b) digest[i * 4 + b] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * b));
        return digest;
    }

private:
    void compress() {
        static constexpr std::array<std::uint32_t, 64> k{
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        std::array<std::uint32_t, 64> w{};
        for (std::size_t i = 0; i < 16; ++i) {
            w[i] = (std::uint32_t{block_[i * 4]} << 24) | (std::uint32_t{block_[i * 4 + 1]} << 16) |
                   (std::uint32_t{block_[i * 4 + 2]} << 8) | std::uint32_t{block_[i * 4 + 3]};
        }
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        auto [a, b, c, d, e, f, g, h] = state_;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
            const std::uint32_t choice = (e & f) ^ (~e & g);
            const std::uint32_t t1 = h + s1 + choice + k[i] + w[i];
            const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
            const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = s0 + majority;
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::array<std::uint32_t, 8> added{a, b, c, d, e, f, g, h};
        for (std::size_t i = 0; i < 8; ++i) state_[i] += added[i];
    }

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

// Number of fields of the first record with this delimiter, 0 when none or refused.
std::size_t delimiter_score(std::string_view bytes, CsvDelimiter delimiter) {
    auto rows = split_rows(bytes, delimiter);
    if (!rows || rows->empty()) return 0;
    return rows->front().fields.size();
}

}  // namespace

std::expected<std::vector<CsvRow>, ApplicationError> split_rows(std::span<const std::uint8_t> bytes,
                                                                CsvDelimiter delimiter) {
    return split_rows(as_text(bytes), delimiter);
}

std::expected<std::vector<CsvRow>, ApplicationError> split_rows(std::string_view bytes, CsvDelimiter delimiter) {
    std::string_view text = bytes;
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    if (!domain::is_valid_utf8(text)) return std::unexpected(ApplicationError{ApplicationError::Kind::InvalidCsvEncoding});

    // Every character that steers the split is ASCII, and valid UTF-8 never holds
    // an ASCII byte inside a longer sequence, so walking bytes walks characters.
    enum class State : std::uint8_t { Unquoted, InQuoted, AfterQuote };
    const char separator = delimiter_char(delimiter);
    std::vector<CsvRow> rows;
    std::size_t line = 1;
    CsvRow record{line, {}};
    std::string field;
    State state = State::Unquoted;

    const auto end_field = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
    };
    const auto end_record = [&] {
        end_field();
        rows.push_back(std::move(record));
        ++line;
        record = CsvRow{line, {}};
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (state) {
            case State::Unquoted:
                if (c == '"') {
                    if (!field.empty()) return std::unexpected(malformed());
                    state = State::InQuoted;
                } else if (c == separator) {
                    end_field();
                } else if (c == '\n') {
                    end_record();
                } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                    ++i;
                    end_record();
                } else {
                    field += c;
                }
                break;
            case State::InQuoted:
                if (c == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        state = State::AfterQuote;
                    }
                } else {
                    if (c == '\n') ++line;
                    field += c;
                }
                break;
            case State::AfterQuote:
                if (c == separator) {
                    end_field();
                    state = State::Unquoted;
                } else if (c == '\n') {
                    end_record();
                    state = State::Unquoted;
                } else if (c != ' ' && c != '\t' && c != '\r') {
                    return std::unexpected(malformed());
                }
                break;
        }
    }

    if (state == State::InQuoted) return std::unexpected(malformed());
    if (!field.empty() || !record.fields.empty() || state == State::AfterQuote) end_record();
    return rows;
}

std::string normalize_header(std::string_view text) { return fold_alphanumeric(domain::to_lower(text)); }

std::optional<std::size_t> find_column(std::span<const std::string> columns,
                                       std::span<const std::string_view> aliases) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string name = normalize_header(columns[i]);
        for (const std::string_view alias : aliases)
            if (name == alias) return i;
    }
    return std::nullopt;
}

std::expected<CsvFileLayout, ApplicationError> read_csv_file(std::span<const std::uint8_t> bytes) {
    return read_csv_file(as_text(bytes));
}

std::expected<CsvFileLayout, ApplicationError> read_csv_file(std::string_view bytes) {
    CsvDelimiter chosen = CsvDelimiter::Semicolon;
    std::size_t best = 0;
    for (const CsvDelimiter candidate : {CsvDelimiter::Semicolon, CsvDelimiter::Comma, CsvDelimiter::Tab}) {
        // ">=": on equal scores the later candidate wins.
        if (const std::size_t score = delimiter_score(bytes, candidate); score >= best) {
            best = score;
            chosen = candidate;
        }
    }

    auto rows = split_rows(bytes, chosen);
    if (!rows) return std::unexpected(std::move(rows.error()));
    if (rows->empty()) return std::unexpected(malformed());
    const std::vector<std::string>& first = rows->front().fields;

    std::size_t words = 0;
    for (const std::string& cell : first) {
        const std::string name = normalize_header(cell);
        for (const std::string_view word : header_words)
            if (name == word) ++words;
    }
    const bool has_header = words >= 2 || normalize_header(first.front()) == "date";

    CsvFileLayout layout;
    layout.has_header = has_header;
    layout.delimiter = chosen;
    if (has_header) {
        layout.columns = first;
    } else {
        for (std::size_t i = 0; i < first.size(); ++i) layout.columns.push_back("Colonne " + std::to_string(i + 1));
    }
    const std::size_t n = layout.columns.size();
    const std::span<const std::string> columns{layout.columns};

    layout.date_column = find_column(columns, date_aliases).value_or(0);
    layout.label_column = find_column(columns, label_aliases).value_or(n >= 2 ? 1 : 0);
    layout.amount_column = find_column(columns, amount_aliases);
    if (!layout.amount_column && !has_header && n >= 3) layout.amount_column = 2;
    layout.debit_column = find_column(columns, debit_aliases);
    layout.credit_column = find_column(columns, credit_aliases);
    layout.category_column = find_column(columns, category_aliases);
    layout.reference_column = find_column(columns, reference_aliases);
    return layout;
}

std::string source_hash(std::span<const std::uint8_t> bytes) { return source_hash(as_text(bytes)); }

std::string source_hash(std::string_view bytes) {
    Sha256 sha;
    sha.update(bytes);
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const std::uint8_t b : sha.finish()) {
        hex += digits[b >> 4];
        hex += digits[b & 0x0f];
    }
    return hex;
}

bool category_matches_import_text(const domain::Category& category, domain::CategoryKind wanted_kind,
                                  std::string_view text) {
    if (category.kind() != wanted_kind) return false;
    const std::string wanted = normalize_header(text);
    if (normalize_header(category.name()) == wanted) return true;
    return category.group_name() && normalize_header(*category.group_name() + " > " + category.name()) == wanted;
}

}  // namespace quillmoor::application::import_csv
