#pragma once

#include <QtCore/QString>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "language_table.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/money.hpp"

// Labels that several screens build from the same records (the scheduled payments,
// calendar and net-worth pages).
namespace quillmoor::app::controllers::common {

// What an amount without a category is called, wherever it is listed (the services name
// such amounts by its French word, category_display::uncategorised_name).
inline constexpr LanguageTable uncategorised_label{.fr = "Non catégorisé",
                                                   .en = "Uncategorized",
                                                   .es = "Sin categoría",
                                                   .pt = "Sem categoria",
                                                   .de = "Nicht kategorisiert"};
static_assert(uncategorised_label.fr == application::category_display::uncategorised_name);

// What a transfer between two accounts is called: a row's category or account, a day's kind
// of movement, the kind of a scheduled occurrence being posted.
inline constexpr LanguageTable transfer_label{
    .fr = "Virement", .en = "Transfer", .es = "Transferencia", .pt = "Transferência", .de = "Überweisung"};

// What a chart or a card shows when its figures cannot be read, and when the history it
// draws is not known for the period.
inline constexpr LanguageTable unavailable_label{.fr = "Données indisponibles.",
                                                 .en = "Data unavailable.",
                                                 .es = "Datos no disponibles.",
                                                 .pt = "Dados indisponíveis.",
                                                 .de = "Daten nicht verfügbar."};
inline constexpr LanguageTable no_history_label{.fr = "Historique indisponible.",
                                                .en = "History unavailable.",
                                                .es = "Historial no disponible.",
                                                .pt = "Histórico indisponível.",
                                                .de = "Verlauf nicht verfügbar."};

// A transaction's state, worded alike in every list that shows it.
inline constexpr LanguageTable posted_status_label{
    .fr = "Comptabilisée", .en = "Posted", .es = "Contabilizada", .pt = "Contabilizada", .de = "Gebucht"};
inline constexpr LanguageTable planned_status_label{
    .fr = "Prévue", .en = "Planned", .es = "Prevista", .pt = "Prevista", .de = "Geplant"};

// "Courant (EUR)": the account's name, a space and its currency code in parentheses,
// one per account in the list's order.
[[nodiscard]] std::vector<std::string> account_choice_label_strings(const std::vector<domain::Account>& accounts);
[[nodiscard]] std::vector<QString> account_choice_labels(const std::vector<domain::Account>& accounts);

// A stored label (a scheduled payment's, a transaction's) as every list shows it in
// `language`: the labels the program wrote have their words in the language (a mortgage's
// linked payment, "Crédit immobilier · <name>", its start; a financial asset movement's
// reversal, "Annulation de virement patrimonial", the whole); any other label is the
// user's and is shown as stored.
[[nodiscard]] std::string shown_rule_label(std::string_view stored, DataLanguage language);
// What an editor that showed `stored` through `shown_rule_label` saves of its label field:
// the stored text while the field holds it as any language shows it (an untouched label
// keeps what is stored, whichever language the editor opened in), else what was typed.
[[nodiscard]] std::string saved_rule_label(std::string_view typed, std::string_view stored);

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
