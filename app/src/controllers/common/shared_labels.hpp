#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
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

// What an amount without a category is called, wherever it is listed: the services' table,
// whose words the import also reads back as no category.
inline constexpr const LanguageTable& uncategorised_label = application::category_display::uncategorised_names;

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

// The name of the account `id` in `accounts`; an account the list no longer holds is named
// "Compte inconnu" in `language`, as every list of the window names it.
[[nodiscard]] std::string account_name_or_unknown(const domain::EntityId& id, std::span<const domain::Account> accounts,
                                                  DataLanguage language);

// The kind of record a label is stored on, as far as the program writes labels itself.
enum class LabelledRecord : std::uint8_t { standard, transfer, into_asset, from_asset, account_opening };

// A label the program writes into the data file itself, in French: whole (a financial asset
// movement's reversal), or a start followed by a name (a mortgage's linked payment,
// "Crédit immobilier · <loan>"; a movement into a financial asset, "Virement vers <asset>").
// A label written on one kind of record only is the program's there alone: elsewhere the
// same words were typed by the user. `key` names it where a test lists them.
struct WrittenLabel {
    std::string_view key;
    bool whole;
    std::optional<LabelledRecord> only_on;
    LanguageTable words;
};

inline constexpr WrittenLabel mortgage_payment_label{"mortgage payment",
                                                     false,
                                                     std::nullopt,
                                                     {.fr = "Crédit immobilier · ",
                                                      .en = "Mortgage · ",
                                                      .es = "Hipoteca · ",
                                                      .pt = "Crédito à habitação · ",
                                                      .de = "Immobilienkredit · "}};
inline constexpr WrittenLabel asset_transfer_reversal_label{"asset transfer reversal",
                                                            true,
                                                            std::nullopt,
                                                            {.fr = "Annulation de virement patrimonial",
                                                             .en = "Asset transfer reversal",
                                                             .es = "Anulación de transferencia patrimonial",
                                                             .pt = "Anulação de transferência patrimonial",
                                                             .de = "Storno des Vermögenstransfers"}};
inline constexpr WrittenLabel into_asset_label{"into a financial asset",
                                               false,
                                               LabelledRecord::into_asset,
                                               {.fr = "Virement vers ",
                                                .en = "Transfer to ",
                                                .es = "Transferencia a ",
                                                .pt = "Transferência para ",
                                                .de = "Überweisung an "}};
inline constexpr WrittenLabel from_asset_label{"from a financial asset",
                                               false,
                                               LabelledRecord::from_asset,
                                               {.fr = "Retrait depuis ",
                                                .en = "Withdrawal from ",
                                                .es = "Retirada de ",
                                                .pt = "Levantamento de ",
                                                .de = "Auszahlung von "}};
inline constexpr WrittenLabel internal_transfer_label{"internal transfer",
                                                      true,
                                                      LabelledRecord::transfer,
                                                      {.fr = "Virement interne",
                                                       .en = "Internal transfer",
                                                       .es = "Transferencia interna",
                                                       .pt = "Transferência interna",
                                                       .de = "Interne Überweisung"}};
inline constexpr WrittenLabel account_opening_label{"account opening",
                                                    true,
                                                    LabelledRecord::account_opening,
                                                    {.fr = "Solde initial",
                                                     .en = "Opening balance",
                                                     .es = "Saldo inicial",
                                                     .pt = "Saldo inicial",
                                                     .de = "Anfangssaldo"}};

// Every label the program writes itself: each is shown in the window's language wherever it
// is listed.
inline constexpr const WrittenLabel* written_labels[] = {&mortgage_payment_label,  &asset_transfer_reversal_label,
                                                         &into_asset_label,        &from_asset_label,
                                                         &internal_transfer_label, &account_opening_label};

// What the program stores as the label `written` followed by `name` (nothing for a whole
// label).
[[nodiscard]] std::string stored_label(const WrittenLabel& written, std::string_view name = {});

// The record a financial asset movement of `account_amount_minor` on its account is: money
// that leaves the account goes into the asset.
[[nodiscard]] constexpr LabelledRecord asset_movement(std::int64_t account_amount_minor) noexcept {
    return account_amount_minor < 0 ? LabelledRecord::into_asset : LabelledRecord::from_asset;
}

// A label stored on a `record` as every list shows it in `language`: a label the program
// wrote there (written_labels) has its words in the language, the name after them as
// stored; any other label is the user's and is shown as stored.
[[nodiscard]] std::string shown_label(std::string_view stored, LabelledRecord record, DataLanguage language);
// The same for a standard transaction's label or a scheduled payment's.
[[nodiscard]] std::string shown_rule_label(std::string_view stored, DataLanguage language);
// What an editor that showed `stored` through `shown_rule_label` saves of its label field:
// the stored text while the field holds it as any language shows it (an untouched label
// keeps what is stored, whichever language the editor opened in), else what was typed.
[[nodiscard]] std::string saved_rule_label(std::string_view typed, std::string_view stored,
                                           LabelledRecord record = LabelledRecord::standard);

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
