#include "controllers/common/shared_labels.hpp"

#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::common {

namespace {

constexpr LanguageTable mortgage_start{.fr = "Crédit immobilier · ",
                                       .en = "Mortgage · ",
                                       .es = "Hipoteca · ",
                                       .pt = "Crédito à habitação · ",
                                       .de = "Immobilienkredit · "};
constexpr LanguageTable transfer_start{.fr = "Virement · ",
                                       .en = "Transfer · ",
                                       .es = "Transferencia · ",
                                       .pt = "Transferência · ",
                                       .de = "Überweisung · "};
constexpr LanguageTable transfer_to{.fr = "Virement vers ",
                                    .en = "Transfer to ",
                                    .es = "Transferencia a ",
                                    .pt = "Transferência para ",
                                    .de = "Überweisung an "};
constexpr LanguageTable transfer_from{.fr = "Virement depuis ",
                                      .en = "Transfer from ",
                                      .es = "Transferencia desde ",
                                      .pt = "Transferência de ",
                                      .de = "Überweisung von "};
static_assert(mortgage_start.fr == application::mortgage_service::scheduled_payment_prefix);
// The label of a financial asset movement's reversal, which the service stores in French.
constexpr LanguageTable asset_transfer_reversal{.fr = "Annulation de virement patrimonial",
                                                .en = "Asset transfer reversal",
                                                .es = "Anulación de transferencia patrimonial",
                                                .pt = "Anulação de transferência patrimonial",
                                                .de = "Storno des Vermögenstransfers"};

}  // namespace

std::string shown_rule_label(std::string_view stored, DataLanguage language) {
    if (stored == application::financial_asset_service::reversal_label()) {
        return std::string{pick_language(asset_transfer_reversal, language)};
    }
    const std::string_view prefix = application::mortgage_service::scheduled_payment_prefix;
    if (!stored.starts_with(prefix)) return std::string{stored};
    return std::string{pick_language(mortgage_start, language)} + std::string{stored.substr(prefix.size())};
}

std::string saved_rule_label(std::string_view typed, std::string_view stored) {
    for (const DataLanguage language : domain::every_language) {
        if (typed == shown_rule_label(stored, language)) return std::string{stored};
    }
    return std::string{typed};
}

std::string_view transfer_label_start(DataLanguage language) { return pick_language(transfer_start, language); }

std::string_view transfer_direction_start(bool arriving, DataLanguage language) {
    return pick_language(arriving ? transfer_from : transfer_to, language);
}

std::vector<std::string> account_choice_label_strings(const std::vector<domain::Account>& accounts) {
    std::vector<std::string> labels;
    labels.reserve(accounts.size());
    for (const auto& account : accounts) labels.push_back(account.name() + " (" + account.currency().code() + ")");
    return labels;
}

std::vector<QString> account_choice_labels(const std::vector<domain::Account>& accounts) {
    std::vector<QString> labels;
    labels.reserve(accounts.size());
    for (const auto& label : account_choice_label_strings(accounts)) labels.push_back(text_of(label));
    return labels;
}

}  // namespace quillmoor::app::controllers::common
