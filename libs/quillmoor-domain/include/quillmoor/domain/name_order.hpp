#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/language.hpp"

// The one order of names that every list shows: names that differ only by case or accents
// sort together, whatever their bytes ("Compte courant" before "Compte PostFinance").
namespace quillmoor::domain {

// The text lower-cased (full Unicode mapping) with the Latin-1 accented letters
// folded to their base letters; ä, ö and ü become ae, oe and ue in German.
[[nodiscard]] std::string display_sort_key(std::string_view text, Language language);

// Accounts by the key of their names, then by id.
void sort_accounts_by_name(std::vector<Account>& accounts, Language language);

}  // namespace quillmoor::domain
