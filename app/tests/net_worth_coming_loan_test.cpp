#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "net_worth_loan_support.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

namespace quillmoor::app {
namespace {

// A loan whose debt starts after today is counted from its start: today's liabilities and
// net worth leave it out, and its currency's liabilities figure says so beside it, naming the
// loan and the day it counts from, in the window's language and again at a change of language.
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
        EXPECT_EQ(window().get_net_worth_trend()->count(), 1);
        if (window().get_net_worth_trend()->count() == 0) return std::string{};
        return window().get_net_worth_trend()->row<NetWorthSummaryData>(0).liabilities_note.toStdString();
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

// The loans card lists a loan recorded to start later, with the day it counts from and what
// it will owe, rather than saying there is none; the same loan is named beside the
// liabilities figure, which leaves it out, and not in the composition card's note. Simple
// terms (the debt valued before its start) and a plan whose schedule starts later alike.
TEST_F(NetWorthMortgageTest, ALoanStartingLaterIsListedOnTheLoansCardWithItsStartAndPrincipal) {
    struct Case {
        const char* name;
        int language;
        std::uint8_t locale;
        const char* currency;
        bool with_plan;
        const char* label;
        const char* detail;
        const char* note;
    };
    const std::vector<Case> cases{
        {"German, simple terms", 4, 4, "EUR", false, "Baufinanzierung · Geplant",
         "1.250.000,00 € offen\nBeginn: 15.02.2027",
         "„Baufinanzierung“ zählt ab dem 15.02.2027: noch nicht in den Verbindlichkeiten und im Nettovermögen."},
        {"German, a plan", 4, 4, "EUR", true, "Baufinanzierung · Geplant", "1.250.000,00 € offen\nBeginn: 15.02.2027",
         "„Baufinanzierung“ zählt ab dem 15.02.2027: noch nicht in den Verbindlichkeiten und im Nettovermögen."},
        {"Portuguese, simple terms in francs", 3, 3, "CHF", false, "Baufinanzierung · A iniciar",
         "1 250 000,00 CHF em dívida\nInício: 15/02/2027",
         "«Baufinanzierung» conta a partir de 15/02/2027: ainda não está nos passivos nem no líquido."},
        {"Portuguese, a plan in francs", 3, 3, "CHF", true, "Baufinanzierung · A iniciar",
         "1 250 000,00 CHF em dívida\nInício: 15/02/2027",
         "«Baufinanzierung» conta a partir de 15/02/2027: ainda não está nos passivos nem no líquido."},
    };
    const std::string francs_id = "a0000000-0000-4000-8000-000000000002";
    run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES ('" + francs_id +
            "', '" + household_ + "', 'Konto CHF', 'checking', 'CHF')");
    run_sql("INSERT INTO account_owners VALUES ('" + francs_id + "', '" + ann_ + "', 0)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loan of the case before is archived, out of every figure and card.
        run_sql("UPDATE liabilities SET archived = 1");
        // The household keeps an account in the loan's currency, which leads the page.
        const std::string account = std::string{c.currency} == "EUR" ? checking_id : francs_id;
        window().set_main_currency(QString::fromUtf8(c.currency));
        const ScopedLocale locale{c.locale};
        window().set_language_index(c.language);
        today_ = day("2027-01-02");
        const domain::Currency currency = *domain::Currency::parse(c.currency);
        const domain::Money principal{currency, 125000000};
        std::optional<domain::AmortizationTerms> terms;
        if (c.with_plan) {
            terms = domain::AmortizationTerms{.principal = principal,
                                              .annual_rate_bps = 350,
                                              .duration_months = 300,
                                              .first_payment_date = day("2027-03-15"),
                                              .payment_day = 15};
        }
        const auto created = mortgage_service::create_mortgage(
            database(), {.name = "Baufinanzierung",
                         .owners = {*domain::EntityId::parse(ann_)},
                         .linked_asset_id = std::nullopt,
                         .original_principal = principal,
                         .outstanding_principal = principal,
                         .monthly_payment = terms ? domain::amortization_schedule(*terms)->monthly_payment
                                                  : domain::Money{currency, 625000},
                         // Simple terms are valued on the day they are entered, before the start.
                         .valuation_date = c.with_plan ? day("2027-02-15") : today_,
                         .start_date = day("2027-02-15"),
                         .duration_months = 300,
                         .payment_day = 15,
                         .payment_account_id = *domain::EntityId::parse(account),
                         .annual_interest_rate_bps = 350,
                         .lender = std::nullopt,
                         .create_scheduled_payment = true,
                         .terms = terms});
        ASSERT_TRUE(created) << created.error().debug();
        load();

        const RecordListModel* loans = window().get_net_worth_composition_a();
        ASSERT_NE(loans, nullptr);
        ASSERT_EQ(loans->count(), 1) << "the loans card would say there is no loan";
        const auto row = loans->row<CompositionData>(0);
        EXPECT_EQ(row.label.toStdString(), c.label);
        EXPECT_TRUE(row.detail.startsWith(QString::fromUtf8(c.detail))) << row.detail.toStdString();

        // The loan's currency leads the figures and the chart cards.
        ASSERT_GE(window().get_net_worth_trend()->count(), 1);
        const auto summary = window().get_net_worth_trend()->row<NetWorthSummaryData>(0);
        EXPECT_EQ(summary.currency.toStdString(), c.currency);
        EXPECT_EQ(summary.liabilities_count, 0);
        EXPECT_EQ(summary.liabilities_note.toStdString(), c.note);
        ASSERT_GE(window().get_net_worth_items()->count(), 1);
        EXPECT_FALSE(
            window().get_net_worth_items()->row<NetWorthItemData>(0).note.contains(QStringLiteral("Baufinanzierung")));
    }
}

}  // namespace
}  // namespace quillmoor::app
