#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "net_worth_loan_support.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/domain/liability.hpp"

namespace quillmoor::app {
namespace {

using domain::LiabilityKind;

// Every kind of debt the domain knows, from its own list: a kind added there is walked too.
std::vector<LiabilityKind> every_liability_kind() {
    std::vector<LiabilityKind> kinds;
    for (const std::string_view text : domain::liability_kind_texts) kinds.push_back(*LiabilityKind::parse(text));
    return kinds;
}

// One window language with its regional format and what the overview writes of "Atlas", a
// debt that starts later, in euros (18 750,00 from 1 February 2028) and in pounds
// (1 320 000,00 from 15 March 2028).
struct LanguageCase {
    const char* name;
    int language;
    std::uint8_t locale;
    const char* euro_note;
    const char* pound_note;
    const char* euros;
    const char* upcoming;
    const char* loan_title;
};

const std::vector<LanguageCase>& language_cases() {
    static const std::vector<LanguageCase> cases{
        {"French", 0, 0,
         "« Atlas » (18 750,00 €) compte à partir du 01/02/2028 : pas encore dans les passifs ni le net.",
         "« Atlas » (1 320 000,00 £) compte à partir du 15/03/2028 : pas encore dans les passifs ni le net.",
         "18 750,00 €", "À venir · début le 01/02/2028", "Atlas · À venir"},
        {"English", 1, 1, "“Atlas” (€18,750.00) counts from 02/01/2028: not yet in the liabilities or the net worth.",
         "“Atlas” (£1,320,000.00) counts from 03/15/2028: not yet in the liabilities or the net worth.", "€18,750.00",
         "Upcoming · starts 02/01/2028", "Atlas · Upcoming"},
        {"Spanish", 2, 2,
         "«Atlas» (18.750,00 €) cuenta a partir del 01/02/2028: aún no está en los pasivos ni en el neto.",
         "«Atlas» (1.320.000,00 £) cuenta a partir del 15/03/2028: aún no está en los pasivos ni en el neto.",
         "18.750,00 €", "Próximo · inicio el 01/02/2028", "Atlas · Próximo"},
        {"Portuguese", 3, 3,
         "«Atlas» (18 750,00 €) conta a partir de 01/02/2028: ainda não está nos passivos nem no líquido.",
         "«Atlas» (1 320 000,00 £) conta a partir de 15/03/2028: ainda não está nos passivos nem no líquido.",
         "18 750,00 €", "A iniciar · início a 01/02/2028", "Atlas · A iniciar"},
        {"German", 4, 4,
         "„Atlas“ (18.750,00 €) zählt ab dem 01.02.2028: noch nicht in den Verbindlichkeiten und im Nettovermögen.",
         "„Atlas“ (1.320.000,00 £) zählt ab dem 15.03.2028: noch nicht in den Verbindlichkeiten und im Nettovermögen.",
         "18.750,00 €", "Geplant · Beginn 01.02.2028", "Atlas · Geplant"},
    };
    return cases;
}

// Debts recorded today that start later, as the debt form stores them.
class ComingDebtsTest : public NetWorthMortgageTest {
protected:
    // A debt of `kind` other than a mortgage owing `initial` (if known) from `start`, Ann's.
    domain::Liability store_debt(const std::string& name, LiabilityKind kind, const domain::Currency& currency,
                                 std::optional<std::int64_t> initial, domain::CalendarDate start) {
        std::optional<domain::Money> owed;
        if (initial) owed = domain::Money{currency, *initial};
        auto created =
            application::liability_service::create_liability(database(), {.name = name,
                                                                          .kind = kind,
                                                                          .currency = currency,
                                                                          .original_amount = owed,
                                                                          .start_date = start,
                                                                          .linked_asset_id = std::nullopt,
                                                                          .owners = {*domain::EntityId::parse(ann_)}});
        EXPECT_TRUE(created) << created.error().debug();
        return *created;
    }
};

// A debt of each kind recorded today, in the household's main currency or another, that
// starts next year.
class ComingDebtTest : public ComingDebtsTest,
                       public ::testing::WithParamInterface<std::tuple<LiabilityKind, const char*>> {
protected:
    static constexpr const char* pounds_id = "a0000000-0000-4000-8000-000000000003";

    // "Atlas" of `kind` in `code`, starting on `start` and owing `principal` from then: a
    // mortgage with the plan of its loan form, paid from an account in its currency; any
    // other kind with its initial amount, as the debt form stores it.
    void record_atlas(LiabilityKind kind, const domain::Currency& currency, std::int64_t principal,
                      domain::CalendarDate start) {
        const domain::Money owed{currency, principal};
        if (kind == LiabilityKind::Mortgage) {
            const char* account = checking_id;
            if (currency.code() != "EUR") {
                add_account(pounds_id, "Account GBP", std::string{currency.code()});
                account = pounds_id;
            }
            const domain::AmortizationTerms terms{.principal = owed,
                                                  .annual_rate_bps = 350,
                                                  .duration_months = 300,
                                                  .first_payment_date = *start.add_months(1),
                                                  .payment_day = static_cast<std::uint8_t>(start.day())};
            const auto created = mortgage_service::create_mortgage(
                database(), coming_mortgage("Atlas", ann_, account, owed, terms, owed, start, start,
                                            static_cast<std::uint8_t>(start.day())));
            ASSERT_TRUE(created) << created.error().debug();
            return;
        }
        store_debt("Atlas", kind, currency, principal, start);
    }

    std::optional<NetWorthSummaryData> summary_of(const char* code) {
        const RecordListModel* summaries = window().get_net_worth_trend();
        for (int i = 0; summaries != nullptr && i < summaries->count(); ++i) {
            const auto summary = summaries->row<NetWorthSummaryData>(i);
            if (summary.currency == QLatin1String(code)) return summary;
        }
        return std::nullopt;
    }
};

// A debt of any kind that starts later is counted, noted and listed as a coming mortgage is:
// today's liabilities figure and count of its currency leave it out and the note under them
// names it with what it will owe and from when; in the main currency the top liabilities card
// lists it as upcoming with that amount, and the loans card lists it where it lists that kind
// once running (a mortgage); in another currency, which has no other record, its own figures
// stand, nil, with the note, and the main currency's cards leave it out. In every language.
TEST_P(ComingDebtTest, ADebtStartingLaterIsCountedNotedAndListed) {
    const auto [kind, code] = GetParam();
    const bool main_currency = std::string_view{code} == "EUR";
    const domain::Currency currency = *domain::Currency::parse(code);
    window().set_main_currency(QStringLiteral("EUR"));
    today_ = day("2027-01-02");
    record_atlas(kind, currency, main_currency ? 1875000 : 132000000,
                 main_currency ? day("2028-02-01") : day("2028-03-15"));
    if (HasFatalFailure()) return;

    for (const LanguageCase& c : language_cases()) {
        SCOPED_TRACE(c.name);
        const ScopedLocale locale{c.locale};
        window().set_language_index(c.language);
        load();

        const auto summary = summary_of(code);
        ASSERT_TRUE(summary) << "no figures of " << code << " to name the debt under";
        EXPECT_EQ(summary->liabilities_count, 0);
        EXPECT_EQ(minor_units(summary->liabilities_text), 0) << summary->liabilities_text.toStdString();
        EXPECT_EQ(summary->liabilities_note.toStdString(), main_currency ? c.euro_note : c.pound_note);
        if (!main_currency) {
            const auto euros = summary_of("EUR");
            ASSERT_TRUE(euros);
            EXPECT_EQ(euros->liabilities_note.toStdString(), "");
        }

        const RecordListModel* top = window().get_net_worth_composition_c();
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->count(), main_currency ? 1 : 0) << "the top liabilities card of the main currency";
        if (main_currency) {
            const auto listed = top->row<CompositionData>(0);
            EXPECT_EQ(listed.label.toStdString(), "Atlas");
            EXPECT_EQ(listed.text.toStdString(), c.euros);
            EXPECT_EQ(listed.detail.toStdString(), c.upcoming);
        }

        // The loans card lists mortgages, and a mortgage coming as soon as it is recorded.
        const RecordListModel* loans = window().get_net_worth_composition_a();
        ASSERT_NE(loans, nullptr);
        const bool on_loans_card = main_currency && kind == LiabilityKind::Mortgage;
        ASSERT_EQ(loans->count(), on_loans_card ? 1 : 0) << "the loans card";
        if (on_loans_card) {
            EXPECT_EQ(loans->row<CompositionData>(0).label.toStdString(), c.loan_title);
        }

        // The debts' table shows what it will owe.
        const RecordListModel* table = window().get_net_worth_liabilities();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->count(), 1);
        EXPECT_EQ(minor_units(table->row<LiabilityData>(0).outstanding), main_currency ? 1875000 : 132000000)
            << table->row<LiabilityData>(0).outstanding.toStdString();
    }

    // From its start it is counted, and no note speaks of it.
    today_ = main_currency ? day("2028-02-01") : day("2028-03-15");
    load();
    const auto summary = summary_of(code);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->liabilities_count, 1);
    EXPECT_EQ(summary->liabilities_note.toStdString(), "");
}

// A debt recorded with no initial amount and first valued after its start counts from that
// valuation, as its figures count it: the note and the top liabilities card give that day.
TEST_F(ComingDebtsTest, ADebtFirstValuedAfterItsStartIsSaidToCountFromThatValuation) {
    today_ = day("2027-01-02");
    const domain::Liability atlas =
        store_debt("Atlas", LiabilityKind::PersonalLoan, eur_code(), std::nullopt, day("2028-02-01"));
    run_sql(
        "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES "
        "('b0000000-0000-4000-8000-000000000001', '" +
        atlas.id().to_string() + "', '2028-04-01', 500000, 'EUR')");
    load();
    ASSERT_GE(window().get_net_worth_trend()->count(), 1);
    EXPECT_EQ(window().get_net_worth_trend()->row<NetWorthSummaryData>(0).liabilities_note.toStdString(),
              "« Atlas » (5 000,00 €) compte à partir du 01/04/2028 : pas encore dans les passifs ni le net.");
    const RecordListModel* top = window().get_net_worth_composition_c();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->count(), 1);
    EXPECT_EQ(top->row<CompositionData>(0).detail.toStdString(), "À venir · début le 01/04/2028");
}

// Beside a running mortgage, in German: a personal loan in euros and one in pounds recorded to
// start later are each named under their currency's liabilities figure, which counts the
// mortgage alone; the top liabilities card lists the mortgage and the coming loan in euros,
// and the loans card, which lists mortgages, the running one.
TEST_F(ComingDebtsTest, ComingLoansOfAnotherKindStandBesideARunningMortgage) {
    const ScopedLocale locale{4};
    window().set_language_index(4);
    window().set_main_currency(QStringLiteral("EUR"));
    today_ = day("2027-01-02");
    simple_mortgage();
    const auto loan = [&](const char* name, const char* code, std::int64_t amount, const char* start) {
        store_debt(name, LiabilityKind::PersonalLoan, *domain::Currency::parse(code), amount, day(start));
    };
    loan("Privatkredit", "EUR", 1875000, "2028-02-01");
    loan("Kredit London", "GBP", 132000000, "2028-03-15");
    load();

    const RecordListModel* summaries = window().get_net_worth_trend();
    ASSERT_NE(summaries, nullptr);
    ASSERT_EQ(summaries->count(), 2);
    const auto euros = summaries->row<NetWorthSummaryData>(0);
    EXPECT_EQ(euros.currency.toStdString(), "EUR");
    EXPECT_EQ(euros.liabilities_count, 1);
    EXPECT_EQ(euros.liabilities_text.toStdString(), "120.000,00 €");
    EXPECT_EQ(euros.liabilities_note.toStdString(),
              "„Privatkredit“ (18.750,00 €) zählt ab dem 01.02.2028: noch nicht in den Verbindlichkeiten und im "
              "Nettovermögen.");
    const auto pounds = summaries->row<NetWorthSummaryData>(1);
    EXPECT_EQ(pounds.currency.toStdString(), "GBP");
    EXPECT_EQ(pounds.liabilities_count, 0);
    EXPECT_EQ(pounds.liabilities_note.toStdString(),
              "„Kredit London“ (1.320.000,00 £) zählt ab dem 15.03.2028: noch nicht in den Verbindlichkeiten und im "
              "Nettovermögen.");

    const RecordListModel* top = window().get_net_worth_composition_c();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->count(), 2);
    EXPECT_EQ(top->row<CompositionData>(0).label.toStdString(), "Appartement");
    EXPECT_EQ(top->row<CompositionData>(0).detail.toStdString(), "Immobilienkredit");
    EXPECT_EQ(top->row<CompositionData>(1).label.toStdString(), "Privatkredit");
    EXPECT_EQ(top->row<CompositionData>(1).detail.toStdString(), "Geplant · Beginn 01.02.2028");
    EXPECT_EQ(top->row<CompositionData>(1).text.toStdString(), "18.750,00 €");

    const RecordListModel* loans = window().get_net_worth_composition_a();
    ASSERT_NE(loans, nullptr);
    ASSERT_EQ(loans->count(), 1);
    EXPECT_TRUE(loans->row<CompositionData>(0).label.startsWith(QStringLiteral("Appartement · ")));
}

INSTANTIATE_TEST_SUITE_P(EveryKindInTwoCurrencies, ComingDebtTest,
                         ::testing::Combine(::testing::ValuesIn(every_liability_kind()),
                                            ::testing::Values("EUR", "GBP")),
                         [](const auto& info) {
                             return std::string{LiabilityKind{std::get<0>(info.param)}.as_str()} + "_" +
                                    std::get<1>(info.param);
                         });

}  // namespace
}  // namespace quillmoor::app
