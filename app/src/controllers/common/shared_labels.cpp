#include "controllers/common/shared_labels.hpp"

namespace quillmoor::app::controllers::common {

std::vector<std::string> account_choice_label_strings(const std::vector<domain::Account>& accounts) {
    std::vector<std::string> labels;
    labels.reserve(accounts.size());
    for (const auto& account : accounts) labels.push_back(account.name() + " (" + account.currency().code() + ")");
    return labels;
}

std::vector<QString> account_choice_labels(const std::vector<domain::Account>& accounts) {
    std::vector<QString> labels;
    labels.reserve(accounts.size());
    for (const auto& label : account_choice_label_strings(accounts)) labels.push_back(QString::fromStdString(label));
    return labels;
}

}  // namespace quillmoor::app::controllers::common
