/*
 * Turns error kinds into names, readable messages and debug text. Two constant tables, generated
 * from the error list macros, hold a name and a message template per kind. A DomainError also
 * carries the values its template may mention, set by its factory functions and filled in only
 * when message or debug is called. Amortization errors carry no values, so their message is the
 * table text itself.
 */
#include "quillmoor/domain/error.hpp"

#include <array>
#include <cstdio>

namespace quillmoor::domain {

namespace {

struct Entry {
    std::string_view name;
    std::string_view message;
};

// Lookups use the numeric value of Kind as the index, unchecked, so the list order has to match
// the enumerators. The same holds for the amortization table.
constexpr std::array domain_entries{
#define QUILLMOOR_X(name, message) Entry{#name, message},
    QUILLMOOR_DOMAIN_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
};

constexpr std::array amortization_entries{
#define QUILLMOOR_X(name, message) Entry{#name, message},
    QUILLMOOR_AMORTIZATION_ERRORS(QUILLMOOR_X)
#undef QUILLMOOR_X
};

void replace_all(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search resumes after the inserted value. A value that contains the placeholder itself is
    // therefore not expanded again, which would otherwise loop forever.
    for (std::size_t pos = text.find(placeholder); pos != std::string::npos;
         pos = text.find(placeholder, pos + value.size())) {
        text.replace(pos, placeholder.size(), value);
    }
}

}  // namespace

DomainError DomainError::invalid_currency(std::string code) {
    DomainError e{Kind::InvalidCurrency};
    e.code_ = std::move(code);
    return e;
}

DomainError DomainError::currency_mismatch(std::string left, std::string right) {
    DomainError e{Kind::CurrencyMismatch};
    e.left_ = std::move(left);
    e.right_ = std::move(right);
    return e;
}

DomainError DomainError::too_long(Kind kind, std::size_t max) {
    DomainError e{kind};
    e.max_ = max;
    return e;
}

std::string_view DomainError::name(Kind kind) noexcept { return domain_entries[static_cast<std::size_t>(kind)].name; }

std::string DomainError::message() const {
    std::string text{domain_entries[static_cast<std::size_t>(kind_)].message};
    replace_all(text, "{code}", code_);
    replace_all(text, "{left}", left_);
    replace_all(text, "{right}", right_);
    replace_all(text, "{max}", std::to_string(max_));
    return text;
}

std::string DomainError::debug() const {
    const auto message = domain_entries[static_cast<std::size_t>(kind_)].message;
    std::string out{name(kind_)};
    // The placeholders in the template decide which fields are shown, so rewording a message can
    // change the debug output too. A template without placeholders gives the bare name.
    if (message.find("{code}") != std::string_view::npos) {
        out += " { code: " + debug_quoted(code_) + " }";
    } else if (message.find("{left}") != std::string_view::npos) {
        out += " { left: " + debug_quoted(left_) + ", right: " + debug_quoted(right_) + " }";
    } else if (message.find("{max}") != std::string_view::npos) {
        out += " { max: " + std::to_string(max_) + " }";
    }
    return out;
}

std::string_view AmortizationError::name(Kind kind) noexcept {
    return amortization_entries[static_cast<std::size_t>(kind)].name;
}

std::string AmortizationError::message() const {
    return std::string{amortization_entries[static_cast<std::size_t>(kind_)].message};
}

std::string AmortizationError::debug() const { return std::string{name(kind_)}; }

std::string debug_quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[12];
                std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

}  // namespace quillmoor::domain
