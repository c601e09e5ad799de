#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "format.hpp"
#include "net_worth_loan_support.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

namespace quillmoor::app {
namespace {

// 200 000,00 at 3,5 % over 240 months, insured at 0,36 % a year of its capital (60,00 a
// month), first due on 5 August 2023 and never paid since; its rate lowered to 3,10 % from
// the next installment that can change (today is 15 June 2024). Reopened, its editor says
// each payment with the dates it applies between, the one the table debits from the change
// among them, and the terms it shows beside the form say from when they apply.
TEST_F(NetWorthMortgageTest, AfterARateChangeEachPaymentSaysFromWhenItApplies) {
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 20000000},
                                          .annual_rate_bps = 350,
                                          .duration_months = 240,
                                          .first_payment_date = day("2023-08-05"),
                                          .payment_day = 5,
                                          .insurance = domain::InitialRateInsurance{36}};
    const auto mortgage = detailed_mortgage(terms, "2023-07-05");
    const QString id = QString::fromStdString(mortgage.id().to_string());
    load();
    open_liability(id);
    settle();
    // Before the change one payment applies, said alone.
    EXPECT_EQ(loan().summary_monthly_payment().toStdString(), "1 159,92 €");
    window().set_loan_form_rate_text(QStringLiteral("3,10"));
    window().save_detailed_mortgage();
    settle();
    ASSERT_EQ(status(), "");

    struct Case {
        int language;
        std::uint8_t locale;
        std::string payment;
        std::string installment;
        std::string terms;  // what the form's terms are said to replace
        std::string row;    // the table's payment
    };
    const std::vector<Case> cases{
        {1, 1, "€1,159.92 until 06/05/2024 · €1,120.85 from 07/05/2024",
         "€1,219.92 until 06/05/2024 · €1,180.85 from 07/05/2024", "3.10 % · 229 months · €1,120.85 from 07/05/2024",
         "€1,180.85"},
        {0, 0, "1 159,92 € jusqu’au 05/06/2024 · 1 120,85 € à partir du 05/07/2024",
         "1 219,92 € jusqu’au 05/06/2024 · 1 180,85 € à partir du 05/07/2024",
         "3,10 % · 229 mois · 1 120,85 € à partir du 05/07/2024", "1 180,85 €"},
        {3, 3, "1 159,92 € até 05/06/2024 · 1 120,85 € a partir de 05/07/2024",
         "1 219,92 € até 05/06/2024 · 1 180,85 € a partir de 05/07/2024",
         "3,10 % · 229 meses · 1 120,85 € a partir de 05/07/2024", "1 180,85 €"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        format::set_current_locale(c.locale);
        window().set_language_index(c.language);
        load();
        open_liability(id);
        settle();
        EXPECT_EQ(loan().summary_monthly_payment().toStdString(), c.payment);
        EXPECT_EQ(window().get_loan_projection_amount_d().toStdString(), c.installment);
        EXPECT_EQ(window().get_mortgage_text_a().toStdString(), c.terms);
        ASSERT_EQ(window().get_net_worth_liabilities()->count(), 1);
        EXPECT_EQ(window().get_net_worth_liabilities()->row<LiabilityData>(0).monthly_payment.toStdString(), c.row);
    }
    // A change of language alone words them again.
    window().set_language_index(1);
    settle();
    EXPECT_EQ(loan().summary_monthly_payment().toStdString(),
              "1 159,92 € until 05/06/2024 · 1 120,85 € from 05/07/2024");
    format::set_current_locale(0);
}

}  // namespace
}  // namespace quillmoor::app
