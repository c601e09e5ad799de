// The loan forms' pure readers and texts as tables: the detailed form's terms or its first
// failure, the payment day the schedule refuses, the messages, rates, statuses and choices,
// where a change takes effect, a stored loan's table and the installments counted as paid as
// planned.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/loan_plan_texts.hpp"
#include "format.hpp"
#include "net_worth_loan_support.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

namespace quillmoor::app {
namespace {

TEST(LoanForms, TheDetailedFormReadsItsTermsOrTheFirstFailure) {
    struct Case {
        const char* name;
        void (*change)(LoanFormFields&);
        bool ok;
        std::uint16_t months = 0;
        std::int64_t principal = 0;
    };
    const std::vector<Case> cases = {
        {"20 years", [](LoanFormFields&) {}, true, 240, 20000000},
        {"months with a plus",
         [](LoanFormFields& f) {
             f.duration = " +12 ";
             f.duration_unit = 0;
         },
         true, 12, 20000000},
        // The longest loan, in years and in months, and no loan without a month.
        {"100 years", [](LoanFormFields& f) { f.duration = "100"; }, true, 1200, 20000000},
        {"101 years", [](LoanFormFields& f) { f.duration = "101"; }, false},
        {"1200 months",
         [](LoanFormFields& f) {
             f.duration = "1200";
             f.duration_unit = 0;
         },
         true, 1200, 20000000},
        {"1201 months",
         [](LoanFormFields& f) {
             f.duration = "1201";
             f.duration_unit = 0;
         },
         false},
        {"no month",
         [](LoanFormFields& f) {
             f.duration = "0";
             f.duration_unit = 0;
         },
         false},
        {"a minus", [](LoanFormFields& f) { f.duration = "-12"; }, false},
        {"a decimal point", [](LoanFormFields& f) { f.duration = "1.5"; }, false},
        {"blanks", [](LoanFormFields& f) { f.duration = "  "; }, false},
        {"running loan",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.confirmed_outstanding = "1500";
         },
         true, 240, 150000},
        {"change of terms reads no principal",
         [](LoanFormFields& f) {
             f.terms_loaded = f.detailed = true;
             f.borrowed_principal = "";
             f.first_payment_date = "x";
             f.change_date = "05/09/2024";
         },
         true, 240, 0},
        {"loaded but simple reads the first payment",
         [](LoanFormFields& f) {
             f.terms_loaded = true;
             f.change_date = "x";
         },
         true, 240, 20000000},
        {"zero principal", [](LoanFormFields& f) { f.borrowed_principal = "0"; }, false},
        {"a principal grouped as shown", [](LoanFormFields& f) { f.borrowed_principal = "200 000,00"; }, true, 240,
         20000000},
        {"a running balance grouped as shown",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.confirmed_outstanding = "8\u202F000,00";
         },
         true, 240, 800000},
        {"a malformed group", [](LoanFormFields& f) { f.borrowed_principal = "2000 00,00"; }, false},
        {"no rate", [](LoanFormFields& f) { f.rate = ""; }, false},
        {"day 0", [](LoanFormFields& f) { f.payment_day = "0"; }, true, 240, 20000000},
        {"day 256", [](LoanFormFields& f) { f.payment_day = "256"; }, false},
        {"schedule",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = "1; 2 ;3";
         },
         true, 240, 20000000},
        {"schedule with a trailing ;",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = "1;2;";
         },
         false},
        {"empty schedule",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = "";
         },
         false},
        {"a schedule longer than any loan",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = std::string(1200, ';');
         },
         false},
        {"insurance mode 5", [](LoanFormFields& f) { f.insurance_kind = 5; }, false},
        {"interest from an unreadable date", [](LoanFormFields& f) { f.first_period_kind = 1; }, false},
        {"explicit first interest",
         [](LoanFormFields& f) {
             f.first_period_kind = 2;
             f.first_period_amount = "12";
         },
         true, 240, 20000000},
        {"an unknown currency", [](LoanFormFields& f) { f.currency = "EURO"; }, false},
        {"a date year first", [](LoanFormFields& f) { f.first_payment_date = "2024-08-05"; }, true, 240, 20000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanFormFields form = new_loan();
        c.change(form);
        const auto terms = texts::read_detailed_loan_form(form);
        ASSERT_EQ(terms.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(terms->duration_months, c.months);
        EXPECT_EQ(terms->principal.amount_minor, c.principal);
        EXPECT_EQ(terms->annual_rate_bps, 350);
    }
    LoanFormFields schedule = new_loan();
    schedule.insurance_kind = 4;
    schedule.insurance_schedule = "1; 2 ;3";
    const auto amounts =
        std::get<domain::ScheduleInsurance>(texts::read_detailed_loan_form(schedule)->insurance).amounts;
    ASSERT_EQ(amounts.size(), 3U);
    EXPECT_EQ(amounts[1].amount_minor, 200);

    LoanFormFields running = new_loan();
    running.status_index = 1;
    running.reference_date = "2024-06-15";
    EXPECT_EQ(*texts::read_loan_reference_date(running), day("2024-06-15"));
    EXPECT_EQ(*texts::read_loan_reference_date(new_loan()), day("2024-07-01"));
}

// The payment day the schedule would refuse is named; a change of terms names the field
// its first installment is typed in, its effective date.
TEST(LoanForms, APaymentDayTheScheduleRefusesIsNamed) {
    const std::string_view first = "Le jour habituel de prélèvement doit être celui de la première échéance.";
    const std::string_view effective =
        "Le jour habituel de prélèvement doit être celui de la date d’effet de la modification.";
    const std::string_view range = "Saisissez un jour habituel de prélèvement de 1 à 31.";
    struct Case {
        const char* first_payment;
        int day;
        bool change;
        std::string_view problem;  // empty: none
    };
    const Case cases[] = {
        {"2024-08-05", 5, false, ""},        {"2024-08-05", 6, false, first}, {"2024-08-05", 6, true, effective},
        {"2025-02-28", 31, false, ""},       {"2025-02-28", 30, true, ""},    {"2025-02-27", 31, false, first},
        {"2024-08-31", 30, true, effective}, {"2024-08-05", 0, false, range}, {"2024-08-05", 32, true, range},
        {"2024-08-05", 255, false, range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.first_payment} + " day " + std::to_string(c.day) + (c.change ? " change" : ""));
        domain::AmortizationTerms terms{.principal = domain::Money{*domain::Currency::parse("EUR"), 100000},
                                        .annual_rate_bps = 350,
                                        .duration_months = 12,
                                        .first_payment_date = *domain::CalendarDate::parse_iso(c.first_payment),
                                        .payment_day = static_cast<std::uint8_t>(c.day)};
        EXPECT_EQ(texts::payment_day_problem(terms, c.change).value_or(""), c.problem);
        // Named only where the schedule refuses.
        EXPECT_EQ(domain::amortization_schedule(terms).has_value(), c.problem.empty());
    }
}

TEST(LoanForms, MessagesRatesStatusesAndChoices) {
    using Kind = application::ApplicationError::Kind;
    const std::vector<std::pair<application::ApplicationError, std::string_view>> messages = {
        {Kind::DetailedMortgageConflict, texts::mortgage_changed_text},
        {Kind::MortgageChanged, texts::mortgage_changed_text},
        {Kind::MortgageInitialReferenceDateOutOfOrder, texts::reference_date_order_text},
        {Kind::AccountNotInHousehold, texts::household_account_text},
        {Kind::MortgageArchived, texts::mortgage_archived_text},
        {Kind::MortgageValuationDateOutOfOrder, texts::valuation_date_order_text},
        {Kind::LiabilityOwnerNotInHousehold, texts::liability_owner_text},
        {domain::DomainError{domain::DomainError::Kind::LiabilityWithoutOwners}, texts::liability_owner_text},
        {domain::DomainError{domain::DomainError::Kind::MortgageCurrencyMismatch}, texts::account_currency_text},
        {domain::DomainError{domain::DomainError::Kind::InvalidMortgageDetails}, texts::mortgage_failed_text},
        {Kind::Repository, texts::mortgage_failed_text},
    };
    for (const auto& [error, message] : messages) {
        EXPECT_EQ(texts::mortgage_error_message(error, DataLanguage::French), message);
    }

    for (const auto& [bps, text] :
         std::vector<std::pair<int, const char*>>{{330, "3,30"}, {5, "0,05"}, {0, "0,00"}, {100000, "1000,00"}}) {
        EXPECT_EQ(texts::rate_text(bps).toStdString(), text);
    }
    {
        // A rate takes the regional decimal mark, as the forms' examples do.
        const ScopedLocale us{1};
        EXPECT_EQ(texts::rate_text(330).toStdString(), "3.30");
    }
    using Status = application::mortgage_service::PaymentStatus;
    EXPECT_EQ(texts::payment_status_text(Status::None, false, DataLanguage::French).toStdString(), "Non créée");
    EXPECT_EQ(texts::payment_status_text(Status::Finished, false, DataLanguage::English).toStdString(), "Ended");
    EXPECT_EQ(texts::payment_status_text(Status::Active, true, data_language(7)).toStdString(), "Soldé · Active");

    const std::vector<std::optional<domain::EntityId>> choices = {std::nullopt, domain::EntityId::generate()};
    const std::optional<std::optional<domain::EntityId>> none{std::optional<domain::EntityId>{}};
    EXPECT_EQ(texts::linked_choice(choices, 0), none);
    EXPECT_EQ(texts::linked_choice(choices, 1), std::optional<std::optional<domain::EntityId>>{choices[1]});
    EXPECT_FALSE(texts::linked_choice(choices, 2).has_value());
    EXPECT_FALSE(texts::linked_choice(choices, -1).has_value());
    EXPECT_EQ(texts::linked_choice({}, 0), none);
}

// The remaining duration counts from the next installment; a change that can only start
// later covers what is left from its own month.
// A plan of four installments, revised from January, today 20 December 2026.
TEST(LoanForms, AChangeTakesEffectAtAnInstallmentNotPostedAndARefusedDateSaysWhy) {
    const texts::ChangeLimits open{
        .installments = {day("2026-12-05"), day("2027-01-05"), day("2027-02-05"), day("2027-03-05")},
        .today = day("2026-12-20"),
        .last_revision = day("2026-11-05"),
        .last_posted = std::nullopt,
        .last_recorded_debt = day("2026-11-01")};
    struct Case {
        const char* name;
        texts::ChangeLimits limits;
        const char* change;
        std::optional<std::string_view> problem;
    };
    auto posted = open;
    posted.last_posted = day("2027-01-05");
    posted.last_recorded_debt = day("2027-01-05");
    auto observed = open;
    observed.last_recorded_debt = day("2027-01-05");
    auto revised = open;
    revised.last_revision = day("2027-01-05");
    auto untouched = revised;
    untouched.starting_terms_open = true;
    const std::vector<Case> cases{
        {"the next installment", open, "2027-01-05", std::nullopt},
        {"later in an installment's month", open, "2027-02-20", std::nullopt},
        {"a month without installment", open, "2027-04-05", texts::change_not_installment_text},
        {"passed", open, "2026-12-05", texts::change_in_past_text},
        {"in the last revision's month", revised, "2027-01-05", texts::change_before_revision_text},
        {"at the first installment of a loan nothing happened on", untouched, "2027-01-05", std::nullopt},
        {"in the month before it", untouched, "2026-12-05", texts::change_in_past_text},
        {"at a posted installment", posted, "2027-01-05", texts::change_before_posted_text},
        {"after a posted one", posted, "2027-02-05", std::nullopt},
        {"on a debt the household recorded", observed, "2027-01-05", texts::change_before_debt_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts::change_date_problem(c.limits, day(c.change)), c.problem);
    }
    // The form proposes the first installment nothing stands against.
    EXPECT_EQ(texts::proposed_change_date(open), day("2027-01-05"));
    EXPECT_EQ(texts::proposed_change_date(posted), day("2027-02-05"));
    EXPECT_EQ(texts::proposed_change_date(revised), day("2027-02-05"));
    EXPECT_EQ(texts::proposed_change_date(untouched), day("2027-01-05"));
    auto ended = open;
    ended.last_posted = day("2027-03-05");
    EXPECT_EQ(texts::proposed_change_date(ended), std::nullopt);
    // Each reason has its words in every language.
    for (const auto text :
         {texts::change_not_installment_text, texts::change_in_past_text, texts::change_before_revision_text,
          texts::change_before_posted_text, texts::change_before_debt_text}) {
        EXPECT_NE(translate_backend_message(text, UiLanguageSlot::German), text);
    }
}

// A new mortgage of 412 000,00 at 1,85 % over 240 months from 5 January 2027: its table shows
// the first installment as stored, then the rows of the terms from February. The line under
// it sums those 240 rows, the first included, so it repays the whole 412 000,00.
TEST(LoanForms, AStoredLoanTableSumsTheRowsItShows) {
    const auto eur = *domain::Currency::parse("EUR");
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 41200000},
                                          .annual_rate_bps = 185,
                                          .duration_months = 240,
                                          .first_payment_date = day("2027-01-05"),
                                          .payment_day = 5};
    const auto plan = domain::amortization_schedule(terms);
    ASSERT_TRUE(plan);
    auto rest = terms;
    rest.principal = plan->rows[0].remaining_principal;
    rest.duration_months = 239;
    rest.first_payment_date = day("2027-02-05");
    const auto change = domain::amortization_schedule(rest);
    ASSERT_TRUE(change);
    const std::vector<application::mortgage_service::LoanTableRow> stored{{plan->rows[0], 1}};

    const auto table = texts::stored_plan_table(stored, 2, *change, day("2026-12-20"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 240U);
    EXPECT_EQ(table->rows.front().opening.toStdString(), "412 000,00 €");
    EXPECT_EQ(table->rows.back().closing.toStdString(), "0,00 €");
    std::int64_t interest = plan->rows[0].interest.amount_minor;
    std::int64_t paid = plan->rows[0].payment.amount_minor;
    for (const auto& row : change->rows) {
        interest += row.interest.amount_minor;
        paid += row.payment.amount_minor;
    }
    const auto shown = [](std::int64_t minor) { return format::format_money(minor, "EUR", format::current_locale()); };
    // The totals line wraps between its amounts, never inside one.
    const auto whole = [&](std::int64_t minor) { return format::unbroken(shown(minor)); };
    EXPECT_EQ(table->line.toStdString(),
              whole(41200000) + " · " + whole(interest) + " · " + whole(0) + " · " + whole(paid));
    EXPECT_FALSE(table->line.split(QStringLiteral(" · ")).join(QString()).contains(QLatin1Char(' ')))
        << table->line.toStdString();
    // The summary is of the same rows.
    EXPECT_EQ(table->reference_principal.toStdString(), "412 000,00 €");
    EXPECT_EQ(table->total_interest.toStdString(), shown(interest));
    EXPECT_EQ(table->total_paid.toStdString(), shown(paid));
    EXPECT_EQ(table->payment.toStdString(), shown(change->monthly_payment.amount_minor));
    EXPECT_EQ(table->last_installment.toStdString(), "05/12/2046");
    // The first installment is still to come: expected, as every row after it.
    EXPECT_EQ(table->rows.front().state, static_cast<int>(texts::AmortizationRowState::expected));
    ASSERT_TRUE(table->counted);
    EXPECT_TRUE(table->counted->empty());
}

TEST(LoanForms, TheEditorNamesTheInstallmentsCountedAsPaidAsPlanned) {
    using application::mortgage_service::CountedRange;
    using application::mortgage_service::LoanTableRow;
    // Runs of a table: counted, posted, counted twice, expected.
    const auto plan = domain::amortization_schedule({.principal = domain::Money{eur_code(), 500000},
                                                     .annual_rate_bps = 300,
                                                     .duration_months = 5,
                                                     .first_payment_date = day("2026-03-20"),
                                                     .payment_day = 20});
    ASSERT_TRUE(plan);
    const auto& rows = plan->rows;
    const std::vector<LoanTableRow> table{{rows[0], 1, LoanTableRow::State::CountedAsPlanned},
                                          {rows[1], 2, LoanTableRow::State::Posted},
                                          {rows[2], 3, LoanTableRow::State::CountedAsPlanned},
                                          {rows[3], 4, LoanTableRow::State::CountedAsPlanned},
                                          {rows[4], 5, LoanTableRow::State::Expected}};
    const auto runs = application::mortgage_service::counted_runs(table);
    ASSERT_EQ(runs.size(), 2U);
    // A number and its dates never break apart.
    const auto unbroken = [](QString text) { return text.replace(QLatin1Char(' '), QChar(0x00A0)); };
    EXPECT_EQ(texts::counted_installments_text(runs, DataLanguage::French),
              QStringLiteral("Échéances ") + unbroken(QStringLiteral("n° 1 (20/03/2026)")) + QStringLiteral(" et ") +
                  unbroken(QStringLiteral("n° 3 à 4 (20/05/2026 – 20/06/2026)")) +
                  QStringLiteral(" comptées comme payées selon le plan : aucun paiement n’a été comptabilisé pour "
                                 "elles."));
    EXPECT_TRUE(texts::counted_installments_text(runs, DataLanguage::German).startsWith(QStringLiteral("Raten Nr.")));
    EXPECT_EQ(texts::counted_installments_text(std::nullopt, DataLanguage::French), QString());
    const CountedRange eight{8, 1, 8, day("2026-03-20"), day("2026-10-20")};
    EXPECT_EQ(texts::counted_installments_text(eight, DataLanguage::French).toStdString(),
              "Échéances n° 1 à 8 (20/03/2026 – 20/10/2026) comptées comme payées selon le plan : aucun paiement "
              "n’a été comptabilisé pour elles.");
    EXPECT_EQ(texts::counted_installments_text(CountedRange{1, 3, 3, day("2026-05-20"), day("2026-05-20")},
                                               DataLanguage::English)
                  .toStdString(),
              "Installment no. 3 (20/05/2026) counted as paid as planned: no payment was posted for it.");
}

TEST(LoanForms, AProjectionTakesARegularInstallmentAndTheHistoryMarksTheTermsInForce) {
    const domain::Currency eur = eur_code();
    const auto terms_of = [&](std::uint16_t months) {
        return domain::AmortizationTerms{
            .principal = domain::Money{eur, 120000},
            .annual_rate_bps = 0,
            .duration_months = months,
            .first_payment_date = day("2024-08-05"),
            .payment_day = 5,
            .first_period = domain::ExplicitFirstPeriod{domain::Money{eur, 700}},
            .insurance = months == 1 ? domain::ScheduleInsurance{{domain::Money{eur, 100}}}
                                     : domain::ScheduleInsurance{{domain::Money{eur, 100}, domain::Money{eur, 200}}}};
    };
    struct Case {
        std::uint16_t months;
        const char* insurance;
        const char* total;
    };
    // Installment 1 carries the explicit first interest: the representative row is the second.
    for (const auto& c : std::vector<Case>{{1, "1,00 €", "1 208,00 €"}, {2, "2,00 €", "602,00 €"}}) {
        SCOPED_TRACE(c.months);
        const auto terms = terms_of(c.months);
        const auto schedule = domain::amortization_schedule(terms);
        ASSERT_TRUE(schedule);
        const auto shown = texts::projection_texts(terms, *schedule);
        EXPECT_EQ(shown.installment_insurance->toStdString(), c.insurance);
        EXPECT_EQ(shown.installment_total->toStdString(), c.total);
        EXPECT_EQ(shown.rows.size(), c.months);
        // Money as every screen shows it, the totals line too.
        EXPECT_EQ(shown.reference_principal.toStdString(), "1 200,00 €");
        EXPECT_EQ(shown.rows.back().closing.toStdString(), "0,00 €");
        EXPECT_TRUE(shown.line.startsWith(QStringLiteral("1\u00A0200,00\u00A0€ · "))) << shown.line.toStdString();
    }

    const auto revision = [&](std::uint32_t number, const char* effective) {
        const auto id = domain::EntityId::generate();
        return storage::detailed_mortgage::MortgagePlanRevision{
            .id = id,
            .liability_id = id,
            .recurring_rule_id = id,
            .payment_account_id = id,
            .effective_from = day(effective),
            .revision_number = number,
            .first_installment_number = 1,
            .reference_valuation_id = std::nullopt,
            .terms = {.liability_id = id,
                      .recurring_rule_id = id,
                      .anchor_principal = domain::Money{eur, 120000},
                      .annual_rate_bps = 330,
                      .duration_months = 12,
                      .first_payment_date = day(effective),
                      .payment_day = 5}};
    };
    const std::vector revisions = {revision(1, "2023-06-05"), revision(2, "2024-05-05"), revision(3, "2024-07-05")};
    const QStringList lines =
        texts::terms_history_text(revisions, day("2024-06-15"), DataLanguage::French).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    // The duration in words and the payment as money, as the rest of the form writes them.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("○ #1 · 05/06/2023 · 3,30 % · 12 mois · 1")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" €"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("● #2")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("○ #3")));
    EXPECT_FALSE(
        texts::terms_history_text(revisions, day("2023-01-01"), DataLanguage::French).contains(QStringLiteral("●")));
    // Every language names the months; one is one.
    const std::vector<std::tuple<DataLanguage, std::uint32_t, const char*>> durations{
        {DataLanguage::French, 240, "240 mois"}, {DataLanguage::English, 240, "240 months"},
        {DataLanguage::English, 1, "1 month"},   {DataLanguage::Spanish, 240, "240 meses"},
        {DataLanguage::Portuguese, 1, "1 mês"},  {DataLanguage::German, 240, "240 Monate"}};
    for (const auto& [language, months, text] : durations) {
        EXPECT_EQ(texts::months_text(months, language).toStdString(), text);
    }
}

}  // namespace
}  // namespace quillmoor::app
