#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "net_worth_loan_support.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

namespace quillmoor::app {
namespace {

// A loan whose debt starts after today is counted from its start: today's liabilities and
// net worth leave it out, and its currency's card says so beside them, naming the loan and
// the day it counts from, in the window's language and again at a change of language.
TEST_F(NetWorthMortgageTest, ALoanStartingLaterIsSaidToCountFromItsStartBesideTodaysFigures) {
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 175000000},
                                          .annual_rate_bps = 150,
                                          .duration_months = 300,
                                          .first_payment_date = day("2024-07-15"),
                                          .payment_day = 15};
    detailed_mortgage(terms, "2024-06-29");
    load();
    // language, the card's note
    const std::vector<std::tuple<int, std::string>> cases{
        {3, "«Bretagne» conta a partir de 29/06/2024: ainda não está nos passivos nem no líquido."},
        {0, "« Bretagne » compte à partir du 29/06/2024 : pas encore dans les passifs ni le net."},
        {1, "“Bretagne” counts from 29/06/2024: not yet in the liabilities or the net worth."},
    };
    const auto note = [this] {
        EXPECT_EQ(window().get_net_worth_items()->count(), 1);
        if (window().get_net_worth_items()->count() == 0) return std::string{};
        return window().get_net_worth_items()->row<NetWorthItemData>(0).note.toStdString();
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        window().set_language_index(language);
        settle();
        EXPECT_NE(note().find(text), std::string::npos) << note() << " at the change of language";
        load();
        EXPECT_NE(note().find(text), std::string::npos) << note() << " read again";
        EXPECT_EQ(window().get_net_worth_trend()->row<NetWorthSummaryData>(0).liabilities_count, 0);
    }
    // From its start it is counted, and the card no longer speaks of it.
    today_ = day("2024-06-29");
    load();
    EXPECT_EQ(note().find("Bretagne"), std::string::npos) << note();
}

}  // namespace
}  // namespace quillmoor::app
