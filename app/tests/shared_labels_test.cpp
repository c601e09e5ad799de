// The labels the program stores itself, in French, as every list shows them: in each of the
// five languages, and the user's own labels as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controllers/common/shared_labels.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"

namespace quillmoor::app {
namespace {

namespace common = controllers::common;

TEST(SharedLabels, EveryStoredLabelIsShownInEachLanguage) {
    const std::string reversal{application::financial_asset_service::reversal_label()};
    const std::string mortgage = std::string{application::mortgage_service::scheduled_payment_prefix} + "Maison";
    struct Case {
        std::string stored;
        DataLanguage language;
        std::string shown;
    };
    const std::vector<Case> cases{
        {reversal, DataLanguage::French, "Annulation de virement patrimonial"},
        {reversal, DataLanguage::English, "Asset transfer reversal"},
        {reversal, DataLanguage::Spanish, "Anulación de transferencia patrimonial"},
        {reversal, DataLanguage::Portuguese, "Anulação de transferência patrimonial"},
        {reversal, DataLanguage::German, "Storno des Vermögenstransfers"},
        {mortgage, DataLanguage::French, "Crédit immobilier · Maison"},
        {mortgage, DataLanguage::English, "Mortgage · Maison"},
        {mortgage, DataLanguage::Spanish, "Hipoteca · Maison"},
        {mortgage, DataLanguage::Portuguese, "Crédito à habitação · Maison"},
        {mortgage, DataLanguage::German, "Immobilienkredit · Maison"},
        // The user's labels, one of them holding the reversal's words, stay as typed.
        {"Loyer", DataLanguage::English, "Loyer"},
        {reversal + " de mars", DataLanguage::German, reversal + " de mars"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(common::shown_rule_label(c.stored, c.language), c.shown);
        // An editor that showed the label saves what is stored while it is left untouched.
        EXPECT_EQ(common::saved_rule_label(c.shown, c.stored), c.stored);
    }
}

}  // namespace
}  // namespace quillmoor::app
