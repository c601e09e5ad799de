/*
 * Builds a ledger file with mortgages in it and lets tests read back and extend their debt
 * history. The ledger fixture's rows come first, then the extra rows, then a loan made from one of
 * the request builders by the mortgage service. Schedules and debts are read back from storage and
 * not computed beside it, so a test sees what was stored. The detailed fixture keeps the loan, its
 * payment rule and a copy of its schedule, and posts installments by their index in that copy. The
 * copy must be read again once the plan is revised.
 */
#pragma once

// The ledger households with what mortgages need besides: a second person, the
// repayment category, a house to link, and loans built through the mortgage
// service. Payments are posted the way the scheduled-payment road posts them, so
// the debt history under test is the one the program writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/testing/mortgage_posting.hpp"

namespace quillmoor::application::testing {

namespace ms = mortgage_service;

// Uses names such as @home, @ann, @elsewhere and @stranger that belong to the ledger fixture's
// rows, so it runs after them. Assets are inserted before the owners that refer to them. The far
// house belongs to the other household.
constexpr const char* kMortgageExtras = R"sql(
INSERT INTO persons (id, household_id, display_name) VALUES (@bob, @home, 'Bob');
INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES
    (@repayment, @home, 'Remboursement', 'expense', 'abonnement_factures', 'abonnement_factures.remb_pret_immobilier');
INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind) VALUES
    (@house, @home, 'House', 'EUR', NULL, NULL, 0, 'real_estate'),
    (@far_house, @elsewhere, 'Far house', 'EUR', NULL, NULL, 0, 'real_estate');
INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES (@house, @ann, 0), (@far_house, @stranger, 0);
)sql";

// 100,000.00 at 3 % over 240 months from 5 February 2024, 20.00 of insurance a month.
inline domain::AmortizationTerms loan_terms(std::string_view first_payment = "2024-02-05", std::uint8_t day = 5,
                                            std::int64_t principal = 10000000, std::uint16_t months = 240,
                                            std::int64_t rate_bps = 300) {
    // Amounts are minor units and the rate is in hundredths of a percent: 10000000 is 100,000.00,
    // 300 is 3 % and 2000 is 20.00. The payment day is passed apart from the first date, so a
    // caller that changes one must change the other, as with 2024-04-10 and 10.
    return domain::AmortizationTerms{.principal = eur(principal),
                                     .annual_rate_bps = rate_bps,
                                     .duration_months = months,
                                     .first_payment_date = date(first_payment),
                                     .payment_day = day,
                                     .first_period = domain::OrdinaryFirstPeriod{},
                                     .insurance = domain::FixedInsurance{eur(2000)}};
}

// A simple loan: 150,000.00 of 200,000.00 owed, 1,200.00 on the 30th from 31 January 2024.
inline ms::NewMortgage simple_loan() {
    // Needs Bob and the house from the extra rows. With no terms, the loan has a payment rule but
    // no plan, so its editor view shows no installments. Day 30 does not occur in February, which
    // makes the due dates of that month an edge case.
    return ms::NewMortgage{.name = " House loan ",
                           .owners = {id("ann"), id("bob")},
                           .linked_asset_id = id("house"),
                           .original_principal = eur(20000000),
                           .outstanding_principal = eur(15000000),
                           .monthly_payment = eur(120000),
                           .valuation_date = date("2024-01-10"),
                           .start_date = date("2024-01-31"),
                           .duration_months = 240,
                           .payment_day = 30,
                           .payment_account_id = id("main"),
                           .annual_interest_rate_bps = 320,
                           .lender = std::string{"Bank"},
                           .create_scheduled_payment = true,
                           .terms = std::nullopt};
}

// The detailed loan of loan_terms, owed in full on 5 January 2024.
inline ms::NewMortgage detailed_loan() {
    const auto terms = loan_terms();
    // Principal, duration and payment day are taken from the terms, and the monthly payment is
    // worked out from the same terms, so request and plan cannot disagree. The rate is written out
    // a second time and must be changed together with the default in loan_terms. The debt is dated
    // one month before the first payment of 5 February.
    return ms::NewMortgage{.name = "Flat loan",
                           .owners = {id("ann")},
                           .linked_asset_id = std::nullopt,
                           .original_principal = terms.principal,
                           .outstanding_principal = terms.principal,
                           .monthly_payment = domain::amortization_schedule(terms)->monthly_payment,
                           .valuation_date = date("2024-01-05"),
                           .start_date = date("2024-01-05"),
                           .duration_months = terms.duration_months,
                           .payment_day = terms.payment_day,
                           .payment_account_id = id("main"),
                           .annual_interest_rate_bps = 300,
                           .lender = std::nullopt,
                           .create_scheduled_payment = true,
                           .terms = terms};
}

class MortgageServiceTest : public LedgerServiceTest {
protected:
    // The base goes first: the extra rows refer to its households and persons.
    void SetUp() override {
        LedgerServiceTest::SetUp();
        arrange_sql(kMortgageExtras);
    }

    // Goes through the service instead of inserting rows, so the file also gets the first
    // valuation and, when the request asks for it, the payment rule. EXPECT is used because ASSERT
    // cannot appear in a function that returns a value.
    domain::Liability create(const ms::NewMortgage& request) {
        auto created = ms::create_mortgage(*database, request);
        EXPECT_TRUE(created) << created.error().debug();
        return *created;
    }

    // Builds the installments from the plan revisions stored at this moment. Called again after a
    // revision, it gives the installments kept from the earlier plan followed by those of the new
    // one.
    std::vector<storage::mortgage_schedule::ScheduleInstallment> schedule(const domain::EntityId& liability) {
        auto plan = storage::detailed_mortgage::load_plan(*database, liability);
        EXPECT_TRUE(plan) << plan.error().debug();
        auto built = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
        EXPECT_TRUE(built) << built.error().debug();
        return *built;
    }

    // The liability's effective debts after each valuation, in date order.
    std::vector<std::int64_t> effective_debts(const domain::EntityId& liability) {
        // A new loan has one entry, its opening debt, and each posted installment adds one. After
        // one payment the list is the amount borrowed, then what that payment left.
        auto valuations = storage::liability_repository::list_valuations(*database, liability);
        EXPECT_TRUE(valuations) << valuations.error().debug();
        std::vector<std::int64_t> out;
        for (const auto& valuation : *valuations) out.push_back(valuation.outstanding().amount_minor);
        return out;
    }

    Result<void> post_installment(const domain::Liability& liability, const domain::EntityId& rule_id,
                                  const storage::mortgage_schedule::ScheduleInstallment& installment,
                                  const domain::EntityId& transaction_id) {
        // The label comes from the service, built on the loan's name, so a posted transaction is
        // named as the program names it. The result is returned unchecked, for the caller to
        // assert.
        return storage::testing::post_installment(
            *database, liability, rule_id, ms::scheduled_payment_label(liability.name()), installment, transaction_id);
    }
};

// The detailed loan of detailed_loan(), created through the service, with its
// schedule and a way to post its installments.
class DetailedLoanTest : public MortgageServiceTest {
protected:
    // The loan comes first, since both its rule and its schedule are looked up by its id.
    void SetUp() override {
        MortgageServiceTest::SetUp();
        loan = create(detailed_loan());
        auto details = ms::load_mortgage(*database, loan->id());
        ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
        rule = *(*details)->recurring_rule_id();
        installments = schedule(loan->id());
    }

    // Posts installment `index` (0 for the first) as transaction `transaction`.
    void post(std::size_t index, std::string_view transaction) {
        // The index is not checked against the schedule's size. The installment comes from the
        // copy held here, so after a plan revision that copy must be refreshed before posting.
        ASSERT_EQ(error_of(post_installment(*loan, rule, installments[index], id(transaction))), std::nullopt);
    }

    std::optional<domain::Liability> loan;
    domain::EntityId rule = id("none");
    // A copy of the schedule as last read. It does not follow later changes to the plan; a test
    // assigns schedule(loan->id()) to it again.
    std::vector<storage::mortgage_schedule::ScheduleInstallment> installments;
};

}  // namespace quillmoor::application::testing
