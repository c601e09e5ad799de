// The labels the program stores itself, in French, as every list shows them: in each of the
// five languages, and the user's own labels as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "controllers/common/shared_labels.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/transaction.hpp"

namespace quillmoor::app {
namespace {

namespace common = controllers::common;

// One label the program writes: the record it writes it on, what it stores (as the writing
// code spells it where that code names it) and how it reads in French, English, Spanish,
// Portuguese and German.
struct Written {
    std::string_view key;
    common::LabelledRecord record;
    std::string stored;
    std::array<std::string, 5> shown;
};

std::vector<Written> written_cases() {
    return {
        {"mortgage payment",
         common::LabelledRecord::standard,
         std::string{application::mortgage_service::scheduled_payment_prefix} + "Maison",
         {"Crédit immobilier · Maison", "Mortgage · Maison", "Hipoteca · Maison", "Crédito à habitação · Maison",
          "Immobilienkredit · Maison"}},
        {"asset transfer reversal",
         common::LabelledRecord::from_asset,
         std::string{application::financial_asset_service::reversal_label()},
         {"Annulation de virement patrimonial", "Asset transfer reversal", "Anulación de transferencia patrimonial",
          "Anulação de transferência patrimonial", "Storno des Vermögenstransfers"}},
        {"into a financial asset",
         common::LabelledRecord::into_asset,
         "Virement vers Fundo Indexa",
         {"Virement vers Fundo Indexa", "Transfer to Fundo Indexa", "Transferencia a Fundo Indexa",
          "Transferência para Fundo Indexa", "Überweisung an Fundo Indexa"}},
        {"from a financial asset",
         common::LabelledRecord::from_asset,
         "Retrait depuis Fundo Indexa",
         {"Retrait depuis Fundo Indexa", "Withdrawal from Fundo Indexa", "Retirada de Fundo Indexa",
          "Levantamento de Fundo Indexa", "Auszahlung von Fundo Indexa"}},
        {"internal transfer",
         common::LabelledRecord::transfer,
         "Virement interne",
         {"Virement interne", "Internal transfer", "Transferencia interna", "Transferência interna",
          "Interne Überweisung"}},
        {"account opening",
         common::LabelledRecord::account_opening,
         std::string{domain::account_opening_label},
         {"Solde initial", "Opening balance", "Saldo inicial", "Saldo inicial", "Anfangssaldo"}},
    };
}

TEST(SharedLabels, EveryLabelTheProgramWritesIsShownInEachLanguage) {
    const std::vector<Written> cases = written_cases();
    for (const common::WrittenLabel* written : common::written_labels) {
        SCOPED_TRACE(written->key);
        const auto row = std::ranges::find(cases, written->key, &Written::key);
        ASSERT_NE(row, cases.end()) << "a label the program writes without a row";
        // What the program stores is the label's French, a name after a start.
        const std::string name = written->whole ? std::string{} : row->stored.substr(written->words.fr.size());
        EXPECT_EQ(common::stored_label(*written, name), row->stored);
        for (const DataLanguage language : domain::every_language) {
            const std::string& shown = row->shown[static_cast<std::size_t>(domain::language_index(language))];
            EXPECT_EQ(common::shown_label(row->stored, row->record, language), shown)
                << domain::language_index(language);
            // An editor that showed the label saves what is stored while it is left untouched.
            EXPECT_EQ(common::saved_rule_label(shown, row->stored, row->record), row->stored);
        }
        // On another kind of record, a label written on one kind only was typed by the user.
        if (written->only_on) {
            const auto other = *written->only_on == common::LabelledRecord::standard ? common::LabelledRecord::transfer
                                                                                     : common::LabelledRecord::standard;
            EXPECT_EQ(common::shown_label(row->stored, other, DataLanguage::English), row->stored);
        }
    }
    EXPECT_EQ(cases.size(), std::size(common::written_labels));
}

TEST(SharedLabels, TheUsersLabelsStayAsTyped) {
    const std::string reversal{application::financial_asset_service::reversal_label()};
    for (const std::string& label : {std::string{"Loyer"}, reversal + " de mars", std::string{"Virement internet"},
                                     std::string{"Retrait depuis"}}) {
        for (const DataLanguage language : domain::every_language) {
            EXPECT_EQ(common::shown_rule_label(label, language), label) << domain::language_index(language);
            EXPECT_EQ(common::shown_label(label, common::LabelledRecord::from_asset, language), label);
            EXPECT_EQ(common::saved_rule_label(label, label), label);
        }
    }
}

}  // namespace
}  // namespace quillmoor::app
