/*
 * Moves labels between the French text the data file holds and the words a list shows. Storing
 * writes the French start or whole label; showing finds that French among written_labels and swaps
 * it for the language's words; saving an edited label undoes the showing by trying every language.
 */
#include "controllers/common/shared_labels.hpp"

#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "shared_messages.hpp"
#include "text_of.hpp"

#include <algorithm>

namespace quillmoor::app::controllers::common {

namespace {

constexpr LanguageTable transfer_start{.fr = "Virement · ",
                                       .en = "Transfer · ",
                                       .es = "Transferencia · ",
                                       .pt = "Transferência · ",
                                       .de = "Überweisung · "};
// Shares the words of a movement into an asset, so rewording that label changes the forecast's
// lines too.
constexpr const LanguageTable& transfer_to = into_asset_label.words;
constexpr LanguageTable transfer_from{.fr = "Virement depuis ",
                                      .en = "Transfer from ",
                                      .es = "Transferencia desde ",
                                      .pt = "Transferência de ",
                                      .de = "Überweisung von "};
// shown_label recognises a label by its French words, so they must equal what the service and the
// domain write; a difference stops the build here.
static_assert(mortgage_payment_label.words.fr == application::mortgage_service::scheduled_payment_prefix);
static_assert(account_opening_label.words.fr == domain::account_opening_label);

}  // namespace

std::string stored_label(const WrittenLabel& written, std::string_view name) {
    return std::string{written.words.fr} + (written.whole ? std::string{} : std::string{name});
}

std::string shown_label(std::string_view stored, LabelledRecord record, DataLanguage language) {
    for (const WrittenLabel* written : written_labels) {
        if (written->only_on && *written->only_on != record) continue;
        const std::string_view french = written->words.fr;
        // A start needs a name after it: "Virement vers " alone is shown as stored. A whole label
        // must match to its last character.
        if (written->whole ? stored == french : stored.starts_with(french) && stored.size() > french.size()) {
            // "Virement vers PEA" on an into_asset record gives "Transfer to PEA" in English;
            // after a whole label the rest is empty.
            return std::string{pick_language(written->words, language)} + std::string{stored.substr(french.size())};
        }
    }
    return std::string{stored};
}

std::string shown_rule_label(std::string_view stored, DataLanguage language) {
    return shown_label(stored, LabelledRecord::standard, language);
}

std::string saved_rule_label(std::string_view typed, std::string_view stored, LabelledRecord record) {
    // Stored "Crédit immobilier · Maison", shown and left as "Mortgage · Maison", matches in
    // English and returns the French. Saving the typed text instead would leave a label that
    // shown_label no longer recognises.
    for (const DataLanguage language : domain::every_language) {
        if (typed == shown_label(stored, record, language)) return std::string{stored};
    }
    return std::string{typed};
}

std::string_view transfer_label_start(DataLanguage language) { return pick_language(transfer_start, language); }

std::string_view transfer_direction_start(bool arriving, DataLanguage language) {
    return pick_language(arriving ? transfer_from : transfer_to, language);
}

std::string account_name_or_unknown(const domain::EntityId& id, std::span<const domain::Account> accounts,
                                    DataLanguage language) {
    const auto found = std::ranges::find(accounts, id, &domain::Account::id);
    return found == accounts.end() ? std::string{pick_language(unknown_account_message, language)} : found->name();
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
