#pragma once

// Shared helpers of the repository tests: identifiers named after the rows they
// stand for, scripts written with those names, and short forms of domain values.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage::testing {

// A stable version-4 UUID text made from a name, so rows read as names and still
// decode as identifiers.
inline std::string uuid_text(std::string_view name) {
    auto fnv = [&](std::uint64_t hash) {
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        return hash;
    };
    const std::uint64_t high = fnv(0xcbf29ce484222325ULL);
    const std::uint64_t low = fnv(0x84222325cbf29ce4ULL);
    char buffer[37];
    std::snprintf(buffer, sizeof buffer, "%08x-%04x-4%03x-8%03x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xfff),
                  static_cast<unsigned>((low >> 48) & 0xfff), static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return buffer;
}

inline domain::EntityId id(std::string_view name) { return *domain::EntityId::parse(uuid_text(name)); }

// The one reader of "@name" in a script: every "@" followed by letters, digits
// and "_" is replaced by what `replace(name)` gives for that name.
template <typename Replace>
std::string expand_names(std::string_view sql, Replace&& replace) {
    std::string out;
    for (std::size_t i = 0; i < sql.size();) {
        if (sql[i] != '@') {
            out += sql[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) != 0 || sql[end] == '_')) ++end;
        out += replace(sql.substr(i + 1, end - i - 1));
        i = end;
    }
    return out;
}

// "@name" in a script stands for the quoted identifier of that name.
inline std::string with_uuids(std::string_view sql) {
    return expand_names(sql, [](std::string_view name) { return '\'' + uuid_text(name) + '\''; });
}

// The error of a result, none when it succeeded (safe to compare either way).
template <typename T>
std::optional<application::ApplicationError> error_of(const Result<T>& result) {
    if (result) return std::nullopt;
    return result.error();
}

inline domain::CalendarDate date(std::string_view text) { return *domain::CalendarDate::parse_iso(text); }

}  // namespace quillmoor::storage::testing
