#pragma once

#include <QtCore/QString>

#include <map>
#include <string>
#include <vector>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/money.hpp"

// Labels that several screens build from the same records (the scheduled payments,
// calendar and net-worth pages).
namespace quillmoor::app::controllers::common {

// "Courant (EUR)": the account's name, a space and its currency code in parentheses,
// one per account in the list's order.
[[nodiscard]] std::vector<std::string> account_choice_label_strings(const std::vector<domain::Account>& accounts);
[[nodiscard]] std::vector<QString> account_choice_labels(const std::vector<domain::Account>& accounts);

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
