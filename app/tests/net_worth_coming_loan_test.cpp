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
        {3, "«Bretagne» (1 750 000,00 €) conta a partir de 29/06/2024: ainda não está nos passivos nem no líquido."},
        {0, "« Bretagne » (1 750 000,00 €) compte à partir du 29/06/2024 : pas encore dans les passifs ni le net."},
        {1, "“Bretagne” (1 750 000,00 €) counts from 29/06/2024: not yet in the liabilities or the net worth."},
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

// The loans card and the top liabilities card list a loan recorded to start later, with the
// day it counts from and what it will owe, rather than saying there is none; the same loan is
// named with its principal beside the liabilities figure, which leaves it out, and not in the
// composition card's note. Simple terms (the debt valued before its start) and a plan whose
// schedule starts later alike.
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
        const char* top_detail;
    };
    const std::vector<Case> cases{
        {"German, simple terms", 4, 4, "EUR", false, "Baufinanzierung · Geplant",
         "1.250.000,00 € offen\nBeginn: 15.02.2027",
         "„Baufinanzierung“ (1.250.000,00 €) zählt ab dem 15.02.2027: noch nicht in den Verbindlichkeiten und im "
         "Nettovermögen.",
         "Geplant · Beginn 15.02.2027"},
        {"German, a plan", 4, 4, "EUR", true, "Baufinanzierung · Geplant", "1.250.000,00 € offen\nBeginn: 15.02.2027",
         "„Baufinanzierung“ (1.250.000,00 €) zählt ab dem 15.02.2027: noch nicht in den Verbindlichkeiten und im "
         "Nettovermögen.",
         "Geplant · Beginn 15.02.2027"},
        {"Portuguese, simple terms in francs", 3, 3, "CHF", false, "Baufinanzierung · A iniciar",
         "1 250 000,00 CHF em dívida\nInício: 15/02/2027",
         "«Baufinanzierung» (1 250 000,00 CHF) conta a partir de 15/02/2027: ainda não está nos passivos nem no "
         "líquido.",
         "A iniciar · início a 15/02/2027"},
        {"Portuguese, a plan in francs", 3, 3, "CHF", true, "Baufinanzierung · A iniciar",
         "1 250 000,00 CHF em dívida\nInício: 15/02/2027",
         "«Baufinanzierung» (1 250 000,00 CHF) conta a partir de 15/02/2027: ainda não está nos passivos nem no "
         "líquido.",
         "A iniciar · início a 15/02/2027"},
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
        // Simple terms are valued on the day they are entered, before the start.
        const auto created = mortgage_service::create_mortgage(
            database(),
            coming_mortgage("Baufinanzierung", ann_, account, principal, terms, domain::Money{currency, 625000},
                            c.with_plan ? day("2027-02-15") : today_, day("2027-02-15"), 15));
        ASSERT_TRUE(created) << created.error().debug();
        load();

        const RecordListModel* loans = window().get_net_worth_composition_a();
        ASSERT_NE(loans, nullptr);
        ASSERT_EQ(loans->count(), 1) << "the loans card would say there is no loan";
        const auto row = loans->row<CompositionData>(0);
        EXPECT_EQ(row.label.toStdString(), c.label);
        EXPECT_TRUE(row.detail.startsWith(QString::fromUtf8(c.detail))) << row.detail.toStdString();

        // The top liabilities card beside it names the same loan as upcoming, with its principal.
        const RecordListModel* top = window().get_net_worth_composition_c();
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->count(), 1) << "the top liabilities card would say no liability is recorded";
        const auto listed = top->row<CompositionData>(0);
        EXPECT_EQ(listed.label.toStdString(), "Baufinanzierung");
        EXPECT_EQ(listed.detail.toStdString(), c.top_detail);
        EXPECT_TRUE(row.detail.startsWith(listed.text)) << listed.text.toStdString();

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

// A loan in another currency than the main one is on no card of the main currency: the note
// under its own currency's figures gives its principal in that currency, so the amount it
// will owe stands somewhere on the overview.
TEST_F(NetWorthMortgageTest, ALoanStartingLaterInAnotherCurrencyIsNamedWithItsPrincipalUnderItsFigures) {
    const std::string pounds_id = "a0000000-0000-4000-8000-000000000003";
    add_account(pounds_id, "Cuenta GBP", "GBP");
    window().set_main_currency(QStringLiteral("EUR"));
    const ScopedLocale locale{2};
    window().set_language_index(2);
    today_ = day("2027-01-02");
    const domain::Money principal{*domain::Currency::parse("GBP"), 125000000};
    const domain::AmortizationTerms terms{.principal = principal,
                                          .annual_rate_bps = 350,
                                          .duration_months = 300,
                                          .first_payment_date = day("2028-10-01"),
                                          .payment_day = 1};
    const auto created = mortgage_service::create_mortgage(
        database(), coming_mortgage("Hipoteca Londres", ann_, pounds_id, principal, terms, principal, day("2028-09-01"),
                                    day("2028-09-01"), 1));
    ASSERT_TRUE(created) << created.error().debug();
    load();

    const RecordListModel* summaries = window().get_net_worth_trend();
    ASSERT_NE(summaries, nullptr);
    std::optional<NetWorthSummaryData> pounds;
    for (int i = 0; i < summaries->count(); ++i) {
        const auto summary = summaries->row<NetWorthSummaryData>(i);
        if (summary.currency == QStringLiteral("GBP")) pounds = summary;
    }
    ASSERT_TRUE(pounds) << "the pounds have figures of their own";
    EXPECT_EQ(pounds->liabilities_count, 0);
    EXPECT_EQ(pounds->liabilities_note.toStdString(),
              "«Hipoteca Londres» (1.250.000,00 £) cuenta a partir del 01/09/2028: aún no está en los pasivos ni en "
              "el neto.");
}

}  // namespace
}  // namespace quillmoor::app
