#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controllers/transactions_controller/export_dialog.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/application/transaction_export.hpp"
#include "quillmoor/domain/language.hpp"

namespace quillmoor::app {
namespace {

using application::import_csv::CsvColumnGuess;

// The program's own export, written in each language it speaks, is read back by the import
// with its header line and every column it wrote proposed for its role: the date, the label,
// the amount and the category, which the export's header names in the window's language.
TEST(ImportOfTheOwnExport, EveryColumnItWroteIsProposedInEveryLanguage) {
    const std::vector<application::TransactionExportRow> rows{
        {domain::CalendarDate::from_ymd(2027, 1, 5).value(), "Boulangerie", "Compte courant", "Alimentation", -320,
         "EUR", "Réalisée"},
        {domain::CalendarDate::from_ymd(2027, 1, 6).value(), "Salaire", "Compte courant", "Salaires", 185000, "EUR",
         "Réalisée"},
        {domain::CalendarDate::from_ymd(2027, 1, 8).value(), "Loyer", "Compte courant", "Logement", -70000, "EUR",
         "Prévue"},
    };
    for (const DataLanguage language : domain::every_language) {
        const auto header = controllers::transactions_controller::export_header(language);
        SCOPED_TRACE(header[0] + ";" + header[1] + ";" + header[3] + ";" + header[4]);
        const auto layout =
            application::import_csv::read_csv_file(application::transaction_export::export_csv(header, rows));
        ASSERT_TRUE(layout.has_value());
        EXPECT_TRUE(layout->has_header);
        EXPECT_EQ(static_cast<const CsvColumnGuess&>(*layout), (CsvColumnGuess{0, 1, 4, {}, {}, 3, {}}));
    }
}

}  // namespace
}  // namespace quillmoor::app
