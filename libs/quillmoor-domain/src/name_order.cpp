/*
 * Orders accounts by a key that ignores case and common Latin accents. The key of an account is
 * built once, from the lower-cased name with its accents folded, and is paired with the account's
 * index. The light pairs are sorted first, and only then are the accounts moved into place.
 */
#include "quillmoor/domain/name_order.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

namespace {

// The replacement of a folded Latin-1 letter, none for a character kept as it is.
std::optional<std::string_view> folded(char32_t cp, bool german) {
    switch (cp) {
    case U'ß': return "ss";
    case U'à':
    case U'á':
    case U'â':
    case U'ã':
    case U'å': return "a";
    // German spells the umlaut out: "Bär" becomes "baer" for German and "bar" for another
    // language.
    case U'ä': return german ? "ae" : "a";
    case U'ç': return "c";
    case U'è':
    case U'é':
    case U'ê':
    case U'ë': return "e";
    case U'ì':
    case U'í':
    case U'î':
    case U'ï': return "i";
    case U'ñ': return "n";
    case U'ò':
    case U'ó':
    case U'ô':
    case U'õ': return "o";
    case U'ö': return german ? "oe" : "o";
    case U'ù':
    case U'ú':
    case U'û': return "u";
    case U'ü': return german ? "ue" : "u";
    case U'ý':
    case U'ÿ': return "y";
    default: return std::nullopt;
    }
}

}  // namespace

std::string display_sort_key(std::string_view text, Language language) {
    // Lower-casing must come first, as folded() lists small letters only; "É" reaches it as "é".
    const std::string lowered = to_lower(text);
    const bool german = language == Language::German;
    std::string out;
    out.reserve(lowered.size());
    for (std::size_t pos = 0; pos < lowered.size();) {
        const char32_t cp = next_code_point(lowered, pos);
        if (const auto replacement = folded(cp, german)) {
            out += *replacement;
        } else {
            append_utf8(out, cp);
        }
    }
    return out;
}

void sort_accounts_by_name(std::vector<Account>& accounts, Language language) {
    if (accounts.size() < 2) return;
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(accounts.size());
    for (std::size_t i = 0; i < accounts.size(); ++i)
        keys.emplace_back(display_sort_key(accounts[i].name(), language), i);
    // Accounts with equal keys, such as "Épargne" and "epargne", are ordered by id, so the result
    // does not depend on the input order.
    std::ranges::sort(keys, [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return accounts[a.second].id() < accounts[b.second].id();
    });
    // Moving waits until the sort is done, because the comparison still reads ids from the
    // accounts.
    std::vector<Account> sorted;
    sorted.reserve(accounts.size());
    for (const auto& [key, index] : keys) sorted.push_back(std::move(accounts[index]));
    accounts = std::move(sorted);
}

}  // namespace quillmoor::domain
