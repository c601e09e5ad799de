#pragma once

#include <QtCore/QString>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "language_table.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/money.hpp"

// Labels that several screens build from the same records (the scheduled payments,
// calendar and net-worth pages).
namespace quillmoor::app::controllers::common {

// What an amount without a category is called, wherever it is listed.
inline constexpr LanguageTable uncategorised_label{.fr = "Non catégorisé",
                                                   .en = "Uncategorized",
                                                   .es = "Sin categoría",
                                                   .pt = "Sem categoria",
                                                   .de = "Nicht kategorisiert"};

// "Courant (EUR)": the account's name, a space and its currency code in parentheses,
// one per account in the list's order.
[[nodiscard]] std::vector<std::string> account_choice_label_strings(const std::vector<domain::Account>& accounts);
[[nodiscard]] std::vector<QString> account_choice_labels(const std::vector<domain::Account>& accounts);

// A scheduled payment's stored label as the screens show it in `language`: the label the
// program wrote for a mortgage's linked payment ("Crédit immobilier · <name>") has its
// start in the language; any other label is the user's and is shown as stored.
[[nodiscard]] std::string shown_rule_label(std::string_view stored, DataLanguage language);

// "Virement · ", the start of a scheduled transfer's label, in `language`.
[[nodiscard]] std::string_view transfer_label_start(DataLanguage language);

// "Virement vers " or, for money that comes from the other account, "Virement depuis ",
// in `language`: the start of a recurring transfer's line in an account's forecast.
[[nodiscard]] std::string_view transfer_direction_start(bool arriving, DataLanguage language);

// The name each record's identifier maps to, the empty text when the map has none.
template <typename Record>
[[nodiscard]] std::vector<std::string> names_for_ids(const std::vector<Record>& records,
                                                     const std::map<domain::EntityId, std::string>& names) {
    std::vector<std::string> out;
    out.reserve(records.size());
    for (const Record& record : records) {
        const auto found = names.find(record.id());
        out.push_back(found == names.end() ? std::string{} : found->second);
    }
    return out;
}

}  // namespace quillmoor::app::controllers::common
