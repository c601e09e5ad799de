// Creating mortgages with their linked payment, reading one for its editor, and
// preparing the plan revisions of a detailed loan against its schedule, its
// valuations and its posted payments.

#include "quillmoor/application/mortgage_service.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"

namespace quillmoor::application {
namespace {

using domain::DomainError;
using domain::Money;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;
namespace ms = mortgage_service;

class CreateMortgageTest : public testing::MortgageServiceTest {
protected:
    std::string written() {
        return value(
            "SELECT (SELECT count(*) FROM liabilities) || '|' || (SELECT count(*) FROM recurring_rules) || '|' "
            "|| (SELECT count(*) FROM liability_valuations) || '|' || (SELECT count(*) FROM mortgage_details)");
    }
};

TEST_F(CreateMortgageTest, ChecksInTheirOrderAndWritesNothingOnFailure) {
    using Edit = std::function<void(ms::NewMortgage&)>;
    struct Case {
        const char* name;
        Edit edit;
        ApplicationError error;
    };
    const DomainError invalid{DomainError::Kind::InvalidMortgageDetails};
    const DomainError mismatch{DomainError::Kind::MortgageCurrencyMismatch};
    const std::vector<Case> cases = {
        // Amounts before currencies, currencies before the account and the owners.
        {"no original principal",
         [](auto& r) {
             r.original_principal = eur(0);
             r.outstanding_principal = eur(0);
             r.monthly_payment = money("USD", 1);
         },
         invalid},
        {"negative outstanding", [](auto& r) { r.outstanding_principal = eur(-1); }, invalid},
        {"outstanding above original", [](auto& r) { r.outstanding_principal = eur(20000001); }, invalid},
        {"no monthly payment",
         [](auto& r) {
             r.monthly_payment = eur(0);
             r.owners.clear();
         },
         invalid},
        {"payment in dollars",
         [](auto& r) {
             r.monthly_payment = money("USD", 120000);
             r.owners.clear();
         },
         mismatch},
        {"outstanding in dollars", [](auto& r) { r.outstanding_principal = money("USD", 1); }, mismatch},
        {"account of another household",
         [](auto& r) {
             r.payment_account_id = id("foreign");
             r.owners.clear();
         },
         Kind::AccountNotInHousehold},
        {"account in francs",
         [](auto& r) {
             r.payment_account_id = id("swiss");
             r.owners.clear();
         },
         mismatch},
        // No owner is the service's own refusal, even with a name the liability refuses.
        {"no owner",
         [](auto& r) {
             r.owners.clear();
             r.name = "  ";
         },
         Kind::LiabilityOwnerNotInHousehold},
        {"owner of another household",
         [](auto& r) {
             r.owners = {id("ann"), id("stranger")};
         },
         Kind::LiabilityOwnerNotInHousehold},
        {"house of another household",
         [](auto& r) {
             r.linked_asset_id = id("far_house");
             r.name = "";
         },
         Kind::LinkedAssetNotInHousehold},
        {"blank name", [](auto& r) { r.name = "  "; },
         DomainError::too_long(DomainError::Kind::InvalidLiabilityName, 100)},
        {"owner twice",
         [](auto& r) {
             r.owners = {id("ann"), id("ann")};
         },
         DomainError{DomainError::Kind::DuplicateLiabilityOwner}},
        {"payment day 0", [](auto& r) { r.payment_day = 0; }, invalid},
        // The payment is built before the details: a loan of no months ends before its first payment.
        {"duration 0", [](auto& r) { r.duration_months = 0; },
         DomainError{DomainError::Kind::InvalidRecurringDateRange}},
        {"duration 0 without payment",
         [](auto& r) {
             r.duration_months = 0;
             r.create_scheduled_payment = false;
         },
         invalid},
        {"lender of 121 bytes", [](auto& r) { r.lender = std::string(121, 'x'); }, invalid},
        {"rate above 1000 %", [](auto& r) { r.annual_interest_rate_bps = 100001; }, invalid},
        {"terms that give no schedule",
         [](auto& r) {
             r.terms = testing::loan_terms();
             r.terms->duration_months = 0;
         },
         domain::AmortizationError{domain::AmortizationError::Kind::InvalidDuration}},
        // Terms without the payment that follows them, once everything else holds.
        {"terms without payment",
         [](auto& r) {
             r.terms = testing::loan_terms();
             r.create_scheduled_payment = false;
         },
         Kind::DetailedMortgageConflict},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = testing::simple_loan();
        c.edit(request);
        EXPECT_EQ(error_of(ms::create_mortgage(*database, request)), c.error);
        EXPECT_EQ(written(), "0|0|0|0");
    }
}

TEST_F(CreateMortgageTest, SimpleLoanGetsItsPaymentFromTheFirstPaymentDayOnOrAfterItsStart) {
    const auto loan = create(testing::simple_loan());
    EXPECT_EQ(loan.name(), "House loan");
    EXPECT_EQ(loan.kind(), domain::LiabilityKind::Mortgage);
    EXPECT_EQ(loan.original_amount(), eur(20000000));
    EXPECT_EQ(loan.start_date(), date("2024-01-31"));
    EXPECT_EQ(loan.owners(), (std::vector{id("ann"), id("bob")}));
    EXPECT_EQ(loan.linked_asset_id(), id("house"));

    const std::string rule = value("SELECT recurring_rule_id FROM mortgage_details");
    EXPECT_EQ(rows("SELECT label, amount_minor, account_id = @main, category_id = @repayment, frequency, start_date, "
                   "end_date, active FROM recurring_rules"),
              (std::vector<std::vector<std::string>>{{"Crédit immobilier · House loan", "-120000", "1", "1", "monthly",
                                                      "2024-02-29", "2044-01-30", "1"}}));
    EXPECT_EQ(rows("SELECT recurring_rule_id = '" + rule + "', effective_from FROM recurring_rule_revisions"),
              (std::vector<std::vector<std::string>>{{"1", "2024-02-29"}}));
    EXPECT_EQ(rows("SELECT original_principal_minor, outstanding_principal_minor, start_date, duration_months, "
                   "monthly_payment_minor, payment_day, annual_interest_rate_bps, lender FROM mortgage_details"),
              (std::vector<std::vector<std::string>>{
                  {"20000000", "15000000", "2024-01-31", "240", "120000", "30", "320", "Bank"}}));
    EXPECT_EQ(rows("SELECT valuation_date, outstanding_minor FROM liability_valuations"),
              (std::vector<std::vector<std::string>>{{"2024-01-10", "15000000"}}));
    EXPECT_EQ(rows("SELECT effective_from, annual_interest_rate_bps FROM mortgage_rate_revisions"),
              (std::vector<std::vector<std::string>>{{"2024-01-31", "320"}}));
    EXPECT_EQ(value("SELECT group_concat(person_id = @ann) FROM (SELECT person_id FROM liability_owners "
                    "ORDER BY owner_position)"),
              "1,0");
}

TEST_F(CreateMortgageTest, LinkedPaymentFollowsWhatIsOwedAndTheHouseholdsCategories) {
    arrange_sql("DELETE FROM categories WHERE id = @repayment;");
    auto owing = testing::simple_loan();
    owing.name = "A owing";
    create(owing);
    auto paid_off = testing::simple_loan();
    paid_off.name = "B paid off";
    paid_off.outstanding_principal = eur(0);
    create(paid_off);
    auto no_payment = testing::simple_loan();
    no_payment.name = "C no payment";
    no_payment.create_scheduled_payment = false;
    create(no_payment);
    EXPECT_EQ(rows("SELECT l.name, r.active, r.category_id FROM mortgage_details d JOIN liabilities l ON "
                   "l.id = d.liability_id LEFT JOIN recurring_rules r ON r.id = d.recurring_rule_id ORDER BY l.name"),
              (std::vector<std::vector<std::string>>{
                  {"A owing", "1", "NULL"}, {"B paid off", "0", "NULL"}, {"C no payment", "NULL", "NULL"}}));
}

TEST_F(CreateMortgageTest, DetailedLoanPaysFromItsFirstToItsLastInstallmentWithoutCategory) {
    const auto loan = create(testing::detailed_loan());
    // The installment with its 20,00 of insurance, as each occurrence debits it.
    EXPECT_EQ(rows("SELECT start_date, end_date, category_id, amount_minor = -(SELECT monthly_payment_minor FROM "
                   "mortgage_details) - 2000 FROM recurring_rules"),
              (std::vector<std::vector<std::string>>{{"2024-02-05", "2044-01-05", "NULL", "1"}}));
    EXPECT_EQ(value("SELECT recurring_rule_id = (SELECT id FROM recurring_rules) FROM mortgage_amortization_terms"),
              "1");
    const auto installments = schedule(loan.id());
    ASSERT_EQ(installments.size(), 240U);
    EXPECT_EQ(installments.back().row.remaining_principal, eur(0));
    EXPECT_EQ(installments.front().row.insurance, eur(2000));
}

TEST(RepaymentCategory, IsTheFirstExpenseCategoryWithTheExactKey) {
    const auto household = id("home");
    const auto category = [&](std::string_view name, domain::CategoryKind kind, std::string key) {
        return domain::Category::create(id(name), household, name, kind)->with_preset("group", std::move(key));
    };
    const std::string key{ms::repayment_preset_key};
    const std::vector<domain::Category> categories{
        category("income", domain::CategoryKind::Income, key),
        category("longer", domain::CategoryKind::Expense, key + "x"),
        category("first", domain::CategoryKind::Expense, key),
        category("second", domain::CategoryKind::Expense, key),
    };
    EXPECT_EQ(ms::repayment_category(categories)->id(), id("first"));
    EXPECT_EQ(ms::repayment_category(std::span{categories}.first(2)), std::nullopt);
    EXPECT_EQ(ms::repayment_category({}), std::nullopt);
}

TEST_F(CreateMortgageTest, LoadingReadsTheHouseholdsMortgageDetailsOnly) {
    const auto loan = create(testing::simple_loan());
    auto loaded = ms::load_mortgage(*database, loan.id());
    ASSERT_TRUE(loaded && *loaded) << (loaded ? "none" : loaded.error().debug());
    EXPECT_EQ((*loaded)->outstanding_principal(), eur(15000000));
    EXPECT_EQ((*loaded)->payment_day(), 30);

    arrange_sql(
        "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
        "linked_asset_id, archived) VALUES (@car, @home, 'Car', 'car_loan', 'EUR', NULL, NULL, NULL, 0), "
        "(@far, @elsewhere, 'Far', 'car_loan', 'EUR', NULL, NULL, NULL, 0);"
        "INSERT INTO liability_owners VALUES (@car, @ann, 0), (@far, @stranger, 0);");
    EXPECT_EQ(ms::load_mortgage(*database, id("car")).value(), std::nullopt);
    EXPECT_EQ(error_of(ms::load_mortgage(*database, id("far"))), ApplicationError{Kind::LiabilityNotFound});
    EXPECT_EQ(error_of(ms::load_mortgage(*database, id("nothing"))), ApplicationError{Kind::LiabilityNotFound});
}

TEST(FindInstallmentInMonth, MatchesYearAndMonthWhateverTheDay) {
    const auto installment = [](std::string_view day, std::uint32_t number) {
        return storage::mortgage_schedule::ScheduleInstallment{
            domain::AmortizationRow{1, date(day), eur(1), eur(1), eur(0), eur(0), eur(1), eur(0)}, id("main"), number};
    };
    const std::vector installments{installment("2024-03-31", 1), installment("2025-03-05", 2),
                                   installment("2025-03-20", 3)};
    EXPECT_EQ(ms::find_installment_in_month(installments, date("2025-03-31"))->installment_number, 2U);
    EXPECT_EQ(ms::find_installment_in_month(installments, date("2024-03-01"))->installment_number, 1U);
    EXPECT_EQ(ms::find_installment_in_month(installments, date("2025-04-05")), std::nullopt);
}

// Plan revisions of the detailed loan, its installments posted as each case needs.
class PlanRevisionTest : public testing::DetailedLoanTest {
protected:
    ms::PlanRevisionRequest request(std::string_view effective, std::uint8_t day, std::string_view today) {
        auto terms = testing::loan_terms(effective, day, 0, 230, 250);
        return ms::PlanRevisionRequest{loan->id(), id("main"), terms, date(today)};
    }
};

TEST_F(PlanRevisionTest, ChecksTheRevisionAgainstThePlanTheValuationsAndThePostings) {
    post(0, "feb");
    post(1, "mar");
    const auto april = installments[2];
    struct Case {
        const char* name;
        std::function<void(ms::PlanRevisionRequest&)> edit;
        std::optional<ApplicationError> error;
    };
    const ApplicationError conflict{Kind::DetailedMortgageConflict};
    const std::vector<Case> cases = {
        {"effective today", [](auto&) {}, std::nullopt},
        {"anchor entered by hand", [&](auto& r) { r.terms.principal = april.row.opening_principal; }, std::nullopt},
        {"anchor one cent off",
         [&](auto& r) { r.terms.principal.amount_minor = april.row.opening_principal.amount_minor + 1; }, conflict},
        {"anchor in dollars", [](auto& r) { r.terms.principal = money("USD", 0); }, conflict},
        {"effective yesterday", [](auto& r) { r.today = date("2024-04-11"); }, conflict},
        {"month past the schedule", [](auto& r) { r.terms = testing::loan_terms("2044-02-10", 10, 0, 12, 250); },
         conflict},
        {"terms that give no schedule", [](auto& r) { r.terms.duration_months = 1201; },
         domain::AmortizationError{domain::AmortizationError::Kind::InvalidDuration}},
        {"account in francs",
         [](auto& r) {
             r.payment_account_id = id("swiss");
             r.terms.principal = money("USD", 0);
         },
         DomainError{DomainError::Kind::MortgageCurrencyMismatch}},
        {"account of another household", [](auto& r) { r.payment_account_id = id("foreign"); },
         Kind::AccountNotInHousehold},
        {"liability of nobody",
         [](auto& r) {
             r.liability_id = id("nothing");
             r.payment_account_id = id("foreign");
         },
         Kind::LiabilityNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = request("2024-04-10", 10, "2024-04-10");
        c.edit(r);
        auto revision = ms::prepare_plan_revision(*database, r);
        EXPECT_EQ(error_of(revision), c.error);
        if (!revision) continue;
        EXPECT_EQ(revision->revision_number, 2U);
        EXPECT_EQ(revision->first_installment_number, 3U);
        EXPECT_EQ(revision->effective_from, date("2024-04-10"));
        EXPECT_EQ(revision->terms.anchor_principal, april.row.opening_principal);
        EXPECT_EQ(revision->recurring_rule_id, rule);
        EXPECT_EQ(revision->reference_valuation_id,
                  storage::liability_repository::list_valuations(*database, loan->id())->back().id());
    }
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_plan_revisions"), "0");
}

// A revision late in a month whose payment is posted would start again from the
// debt before that payment, in a month that can take no second payment.
TEST_F(PlanRevisionTest, RevisionInAMonthAlreadyPaidIsRefused) {
    post(0, "feb");
    post(1, "mar");
    EXPECT_EQ(error_of(ms::prepare_plan_revision(*database, request("2024-03-28", 28, "2024-03-10"))),
              ApplicationError{Kind::DetailedMortgageConflict});
    // The next month starts from the debt the March payment left.
    auto april = ms::prepare_plan_revision(*database, request("2024-04-28", 28, "2024-03-10"));
    ASSERT_TRUE(april) << april.error().debug();
    EXPECT_EQ(april->first_installment_number, 3U);
    EXPECT_EQ(april->terms.anchor_principal, installments[1].row.remaining_principal);
    // Earlier in the month than its installment, before it is posted, is fine.
    auto early = ms::prepare_plan_revision(*database, request("2024-04-02", 2, "2024-03-10"));
    EXPECT_EQ(error_of(early), std::nullopt);
}

TEST_F(PlanRevisionTest, TheLatestValuationMustComeBeforeTheRevision) {
    // Before anything is posted the first valuation is the plan's own anchor.
    EXPECT_EQ(error_of(ms::prepare_plan_revision(*database, request("2024-03-10", 10, "2024-01-20"))), std::nullopt);
    // In the plan's first month, with nothing posted, a change corrects the loan's own terms.
    for (const auto& [first, day] : {std::pair{"2024-02-10", 10}, std::pair{"2024-02-05", 5}}) {
        SCOPED_TRACE(first);
        auto corrected =
            ms::prepare_plan_revision(*database, request(first, static_cast<std::uint8_t>(day), "2024-01-20"));
        ASSERT_TRUE(corrected) << corrected.error().debug();
        EXPECT_EQ(corrected->revision_number, 1U);
    }

    post(0, "feb");
    // Once it is posted, a change there would leave nothing before it.
    EXPECT_EQ(error_of(ms::prepare_plan_revision(*database, request("2024-02-10", 10, "2024-01-20"))),
              ApplicationError{Kind::DetailedMortgageConflict});
    // An observed debt the schedule does not show is what the revision starts from, less
    // the 329.60 that March's 554.60 repays of it over 225.00 of interest.
    // clang-format off
    arrange_sql(
        "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES "
        "(@seen, '" + loan->id().to_string() + "', '2024-02-20', 9000000, 'EUR');");
    // clang-format on
    auto observed = ms::prepare_plan_revision(*database, request("2024-04-10", 10, "2024-03-01"));
    ASSERT_TRUE(observed) << observed.error().debug();
    EXPECT_EQ(observed->terms.anchor_principal, eur(9000000 - 32960));
    EXPECT_EQ(observed->reference_valuation_id, id("seen"));
    // A valuation on or after the effective date.
    EXPECT_EQ(error_of(ms::prepare_plan_revision(*database, request("2024-02-20", 20, "2024-02-20"))),
              ApplicationError{Kind::DetailedMortgageConflict});
}

TEST_F(PlanRevisionTest, ACorrectedPaymentExplainsADebtOffThePlan) {
    post(0, "feb");
    post(1, "mar");
    // March paid 100.00 more principal than planned.
    const auto march = installments[1].row;
    auto corrected = mortgage_payment_service::correct_payment(
        *database,
        {id("mar"), 0, eur(march.principal.amount_minor + 10000), march.interest, march.insurance, std::nullopt});
    ASSERT_TRUE(corrected) << corrected.error().debug();
    // The revision starts from the debt the correction left, not the schedule's.
    auto revised = ms::prepare_plan_revision(*database, request("2024-04-10", 10, "2024-04-01"));
    ASSERT_TRUE(revised) << revised.error().debug();
    EXPECT_EQ(revised->terms.anchor_principal, eur(march.remaining_principal.amount_minor - 10000));

    // A debt observed after the corrected payment is the newer one.
    // clang-format off
    arrange_sql(
        "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES "
        "(@seen, '" + loan->id().to_string() + "', '2024-03-20', 9000000, 'EUR');");
    // clang-format on
    revised = ms::prepare_plan_revision(*database, request("2024-04-10", 10, "2024-04-01"));
    ASSERT_TRUE(revised) << revised.error().debug();
    EXPECT_EQ(revised->terms.anchor_principal, eur(9000000));
}

// The lists' end of a loan is the last row of the table its schedule shows: the plan's
// last installment while it runs as planned, earlier once February's principal was
// corrected up with no revision, and February itself once it repaid everything.
TEST_F(PlanRevisionTest, TheListsEndALoanWhereItsTableEnds) {
    post(0, "feb");
    const auto february = installments[0].row;
    const auto shown = [&] {
        auto liabilities = storage::liability_repository::list_liabilities(*database, id("home"));
        EXPECT_TRUE(liabilities) << liabilities.error().debug();
        auto overview = ms::list_mortgages_with_schedule_state(*database, *liabilities, date("2024-03-01"));
        EXPECT_TRUE(overview) << overview.error().debug();
        auto view = ms::editor_view(*database, loan->id(), date("2024-03-01"));
        EXPECT_TRUE(view) << view.error().debug();
        auto table = ms::loan_table(view->installments, view->payments, view->valuations);
        EXPECT_TRUE(table && !table->empty());
        return std::pair{overview->schedules.at(loan->id()), table->back().row.date};
    };
    struct Case {
        const char* name;
        std::int64_t more_principal;
        const char* end;  // none: earlier than the plan's end, where the table ends
        std::optional<domain::CalendarDate> next;
    };
    const std::vector<Case> cases{
        {"as planned", 0, "2044-01-05", date("2024-03-05")},
        {"50 000.00 ahead", 5000000, nullptr, date("2024-03-05")},
        {"everything repaid", february.remaining_principal.amount_minor, "2024-02-05", std::nullopt},
    };
    ASSERT_EQ(installments.back().row.date, date("2044-01-05"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paid = mortgage_payment_service::payment_state(*database, id("feb"));
        ASSERT_TRUE(paid) << paid.error().debug();
        auto corrected = mortgage_payment_service::correct_payment(
            *database, {id("feb"), paid->version, eur(february.principal.amount_minor + c.more_principal),
                        february.interest, february.insurance, std::nullopt});
        ASSERT_TRUE(corrected) << corrected.error().debug();
        const auto [info, table_end] = shown();
        EXPECT_EQ(info.last_due_date, table_end);
        if (c.end != nullptr) {
            EXPECT_EQ(info.last_due_date, date(c.end));
        } else {
            EXPECT_LT(info.last_due_date, date("2040-01-01"));
        }
        EXPECT_EQ(info.next_due_date, c.next);
    }
}

// February corrected, then March posted on top: March's debt is off the plan by
// February's correction, or by a debt observed in between, and the revision starts
// from it.
class CorrectedFebruaryTest : public PlanRevisionTest {
protected:
    Result<storage::detailed_mortgage::MortgagePlanRevision> revise_after_march(bool observed_between) {
        post(0, "feb");
        const auto february = installments[0].row;
        auto corrected = mortgage_payment_service::correct_payment(
            *database, {id("feb"), 0, eur(february.principal.amount_minor + 10000), february.interest,
                        february.insurance, std::nullopt});
        EXPECT_TRUE(corrected) << corrected.error().debug();
        if (observed_between) {
            // The very debt the correction left, observed on 20 February.
            const std::string debt = std::to_string(february.remaining_principal.amount_minor - 10000);
            // clang-format off
            arrange_sql("INSERT INTO liability_valuations (id, liability_id, "
                        "valuation_date, outstanding_minor, currency) VALUES "
                        "(@seen, '" + loan->id().to_string() + "', '2024-02-20', " + debt + ", 'EUR');");
            // clang-format on
        }
        post(1, "mar");
        return ms::prepare_plan_revision(*database, request("2024-04-10", 10, "2024-04-01"));
    }
    // What March's posting left: it paid interest on the debt 100.00 below the plan, so it
    // repaid that interest's 0.25 more principal than the plan's March.
    [[nodiscard]] Money after_march() const {
        return eur(installments[1].row.remaining_principal.amount_minor - 10000 - 25);
    }
};

TEST_F(CorrectedFebruaryTest, StartsFromTheDebtAfterTheNextPayment) {
    auto revision = revise_after_march(false);
    ASSERT_TRUE(revision) << revision.error().debug();
    EXPECT_EQ(revision->terms.anchor_principal, after_march());
}

TEST_F(CorrectedFebruaryTest, StartsFromItAlsoWhenADebtWasObservedInBetween) {
    auto revision = revise_after_march(true);
    ASSERT_TRUE(revision) << revision.error().debug();
    EXPECT_EQ(revision->terms.anchor_principal, after_march());
}

// Loans revised on 28 December 2026, after some of their installments were posted,
// their figures checked by hand to the cent.
class RevisedAfterPaymentsTest : public testing::MortgageServiceTest {
protected:
    // `principal` over `months` at `rate_bps`, paid on the 5th from `first`, no insurance,
    // owed in full on the day it is created.
    void create_loan(std::string_view name, std::int64_t principal, std::uint16_t months, std::int64_t rate_bps,
                     std::string_view first, std::string_view start) {
        auto terms = testing::loan_terms(first, 5, principal, months, rate_bps);
        terms.insurance = domain::NoInsurance{};
        auto request = testing::detailed_loan();
        request.name = name;
        request.terms = terms;
        request.original_principal = request.outstanding_principal = terms.principal;
        request.monthly_payment = domain::amortization_schedule(terms)->monthly_payment;
        request.valuation_date = request.start_date = date(start);
        request.duration_months = months;
        request.annual_interest_rate_bps = static_cast<std::uint32_t>(rate_bps);
        loan = create(request);
        rule = *(*ms::load_mortgage(*database, loan->id()))->recurring_rule_id();
    }
    // Posts the installment due on `day` of the plan as it stands.
    void post_on(std::string_view day, std::string_view transaction) {
        for (const auto& installment : schedule(loan->id())) {
            if (installment.row.date != date(day)) continue;
            ASSERT_EQ(error_of(post_installment(*loan, rule, installment, id(transaction))), std::nullopt);
            return;
        }
        FAIL() << "no installment on " << day;
    }
    Result<storage::detailed_mortgage::MortgagePlanRevision> revise(std::string_view effective, std::uint16_t months,
                                                                    std::int64_t rate_bps) {
        auto terms = testing::loan_terms(effective, 5, 0, months, rate_bps);
        terms.insurance = domain::NoInsurance{};
        return ms::save_plan_revision(*database, {loan->id(), id("main"), terms, date("2026-12-28")});
    }
    // Previews and confirms the occurrence due on `day` as the scheduled-payments page
    // does, and returns the mortgage part it showed.
    std::optional<storage::recurring_posting_repository::MortgagePaymentPreview> post_through_program(
        std::string_view day) {
        auto shown = recurring_posting_service::preview_occurrence(*database, {rule, date(day), date("2027-12-31")});
        EXPECT_TRUE(shown) << shown.error().debug();
        if (!shown || !shown->mortgage) return std::nullopt;
        auto posted = recurring_posting_service::confirm_posting(*database, {*shown, date("2027-12-31")});
        EXPECT_TRUE(posted) << posted.error().debug();
        return shown->mortgage;
    }
    // What a failed posting leaves to compare: nothing owed, no installment.
    storage::recurring_posting_repository::MortgagePaymentPreview empty_preview() const {
        return {eur(0), eur(0), *loan, std::nullopt};
    }
    // The loan's table as the editor's schedule shows the installments behind a change.
    std::vector<ms::LoanTableRow> table() {
        auto view = ms::editor_view(*database, loan->id(), date("2026-12-28"));
        EXPECT_TRUE(view) << view.error().debug();
        auto rows = ms::loan_table(view->installments, view->payments, view->valuations);
        EXPECT_TRUE(rows) << rows.error().debug();
        return rows ? *rows : std::vector<ms::LoanTableRow>{};
    }
    // Every row opens on the closing of the one before, and the last leaves nothing owed.
    static void expect_one_story(const std::vector<ms::LoanTableRow>& rows) {
        ASSERT_FALSE(rows.empty());
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].row.opening_principal, rows[i - 1].row.remaining_principal) << "row " << i;
        }
        EXPECT_EQ(rows.back().row.remaining_principal.amount_minor, 0);
    }
    [[nodiscard]] static Money level_payment(const storage::detailed_mortgage::MortgagePlanRevision& revision) {
        return domain::amortization_schedule(revision.terms.schedule_terms())->monthly_payment;
    }

    std::optional<domain::Liability> loan;
    domain::EntityId rule = id("none");
};

// "Residence": 100 000.00 over 120 months at 3 % from 5 December 2026. December's
// installment is posted (715.61 of principal, 250.00 of interest), the rate drops to
// 2.5 % from January, then December's principal is corrected to 10 715.61, a repayment
// of 10 000.00 ahead of the plan: the revision from February starts from the 89 284.39
// left, less what January's 942.88 repays of it (756.87, over 186.01 of interest).
TEST_F(RevisedAfterPaymentsTest, ARevisionStartsFromTheDebtACorrectedPaymentLeft) {
    create_loan("Residence", 10000000, 120, 300, "2026-12-05", "2026-11-20");
    post_on("2026-12-05", "december");
    auto january = revise("2027-01-05", 119, 250);
    ASSERT_TRUE(january) << january.error().debug();
    EXPECT_EQ(january->terms.anchor_principal, eur(9928439));
    EXPECT_EQ(level_payment(*january), eur(94288));

    auto corrected =
        mortgage_payment_service::correct_payment(*database, {id("december"), 0, eur(1071561), eur(25000), eur(0), {}});
    ASSERT_TRUE(corrected) << corrected.error().debug();
    EXPECT_EQ(effective_debts(loan->id()).back(), 8928439);

    auto february = revise("2027-02-05", 118, 250);
    ASSERT_TRUE(february) << february.error().debug();
    EXPECT_EQ(february->terms.anchor_principal, eur(8852752));
    EXPECT_EQ(level_payment(*february), eur(84700));
    EXPECT_EQ(value("SELECT group_concat(revision_number || ':' || anchor_principal_minor, ' ') FROM "
                    "(SELECT * FROM mortgage_plan_revisions ORDER BY revision_number)"),
              "2:9928439 3:8852752");
    // The stored plan reads back whole: January at the first revision's figures, then
    // the second revision's 118 installments from February.
    const auto plan = schedule(loan->id());
    ASSERT_EQ(plan.size(), 120U);
    EXPECT_EQ(plan[1].row.opening_principal, eur(9928439));
    EXPECT_EQ(plan[2].row.opening_principal, eur(8852752));
    EXPECT_EQ(plan.back().row.remaining_principal, eur(0));
}

// "Residence" after its second revision: January's installment, still under the
// first revision's 942.88, pays interest on the 89 284.39 the corrected December left
// (186.01 at 2.5 %, not the plan's 206.84 on debt already repaid), so it leaves
// exactly the 88 527.52 the stored plan starts February from.
TEST_F(RevisedAfterPaymentsTest, APostingAfterARevisionPaysInterestOnWhatIsOwed) {
    create_loan("Residence", 10000000, 120, 300, "2026-12-05", "2026-11-20");
    post_on("2026-12-05", "december");
    ASSERT_TRUE(revise("2027-01-05", 119, 250));
    ASSERT_TRUE(mortgage_payment_service::correct_payment(*database,
                                                          {id("december"), 0, eur(1071561), eur(25000), eur(0), {}}));
    ASSERT_TRUE(revise("2027-02-05", 118, 250));

    const auto january = post_through_program("2027-01-05").value_or(empty_preview());
    EXPECT_EQ(january.opening_principal, eur(8928439));
    ASSERT_TRUE(january.installment);
    EXPECT_EQ(january.installment->interest, eur(18601));
    EXPECT_EQ(january.installment->principal, eur(75687));
    EXPECT_EQ(january.installment->payment, eur(94288));
    EXPECT_EQ(january.closing_principal, eur(8852752));
    EXPECT_EQ(january.counted, std::nullopt);
    EXPECT_EQ(effective_debts(loan->id()).back(), 8852752);
    EXPECT_EQ(schedule(loan->id())[2].row.opening_principal, eur(8852752));

    // The schedule shows December as corrected, January as posted, then the plan to 0.00.
    const auto rows = table();
    expect_one_story(rows);
    ASSERT_EQ(rows.size(), 120U);
    EXPECT_EQ(rows[0].state, ms::LoanTableRow::State::Posted);
    EXPECT_EQ(rows[0].row.principal, eur(1071561));
    EXPECT_EQ(rows[1].row.opening_principal, eur(8928439));
    EXPECT_EQ(rows[2].state, ms::LoanTableRow::State::Expected);

    // February, the second revision's first installment, is posted as the stored plan
    // has it, and "Restant dû" and the schedule still agree with the plan down to 0.00.
    const auto february = post_through_program("2027-02-05").value_or(empty_preview());
    ASSERT_TRUE(february.installment);
    const auto plan = schedule(loan->id());
    EXPECT_EQ(*february.installment, plan[2].row);
    EXPECT_EQ(effective_debts(loan->id()).back(), plan[2].row.remaining_principal.amount_minor);
    const auto after = table();
    expect_one_story(after);
    ASSERT_EQ(after.size(), plan.size());
    for (std::size_t i = 3; i < plan.size(); ++i) EXPECT_EQ(after[i].row, plan[i].row) << "row " << i;
}

// A loan of 250 000.00 at 3.75 % over 300 months from 20 March 2026, tracked from its
// ninth installment: the eight before count as paid as planned, so the ninth takes the
// plan's split (516.82 of principal, 768.51 of interest) off the plan's debt, and the
// editor, the revision and a skipped installment posted afterwards follow that one rule.
TEST_F(RevisedAfterPaymentsTest, InstallmentsNeverPostedBeforeAPostedOneCountAsPaidAsPlanned) {
    auto terms = testing::loan_terms("2026-03-20", 20, 25000000, 300, 375);
    terms.insurance = domain::NoInsurance{};
    auto request = testing::detailed_loan();
    request.name = "Maison";
    request.terms = terms;
    request.original_principal = request.outstanding_principal = terms.principal;
    request.monthly_payment = domain::amortization_schedule(terms)->monthly_payment;
    request.valuation_date = request.start_date = date("2026-03-01");
    request.duration_months = 300;
    request.payment_day = 20;
    request.annual_interest_rate_bps = 375;
    loan = create(request);
    rule = *(*ms::load_mortgage(*database, loan->id()))->recurring_rule_id();
    const auto plan = schedule(loan->id());

    const auto ninth = post_through_program("2026-11-20").value_or(empty_preview());
    ASSERT_TRUE(ninth.installment);
    EXPECT_EQ(ninth.installment->principal, eur(51682));
    EXPECT_EQ(ninth.installment->interest, eur(76851));
    EXPECT_EQ(ninth.opening_principal, plan[8].row.opening_principal);
    EXPECT_EQ(ninth.closing_principal, plan[8].row.remaining_principal);
    ASSERT_TRUE(ninth.counted);
    EXPECT_EQ(ninth.counted->count, 8U);
    EXPECT_EQ(ninth.counted->recorded_principal, eur(25000000));
    EXPECT_EQ(effective_debts(loan->id()).back(), plan[8].row.remaining_principal.amount_minor);
    EXPECT_EQ((*ms::load_mortgage(*database, loan->id()))->outstanding_principal(), plan[8].row.remaining_principal);

    const auto counted = ms::counted_as_planned(table());
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->count, 8U);
    EXPECT_EQ(counted->first_number, 1U);
    EXPECT_EQ(counted->last_number, 8U);

    // December is skipped; the revision from January starts from the plan's debt after
    // December, and December posted afterwards leaves exactly that.
    auto revision = ms::save_plan_revision(*database, {loan->id(), id("main"),
                                                       [] {
                                                           auto t = testing::loan_terms("2027-01-20", 20, 0, 290, 350);
                                                           t.insurance = domain::NoInsurance{};
                                                           return t;
                                                       }(),
                                                       date("2026-12-28")});
    ASSERT_TRUE(revision) << revision.error().debug();
    EXPECT_EQ(revision->terms.anchor_principal, plan[9].row.remaining_principal);
    const auto december = post_through_program("2026-12-20").value_or(empty_preview());
    EXPECT_EQ(december.closing_principal, revision->terms.anchor_principal);
    const auto january = post_through_program("2027-01-20").value_or(empty_preview());
    ASSERT_TRUE(january.installment);
    EXPECT_EQ(*january.installment, schedule(loan->id())[10].row);
    expect_one_story(table());
}

// "Pret maison": 200 000.00 over 240 months at 3.5 % from 5 February 2026, its
// household tracking it from October: only the 5 October installment is posted, the
// eight before it counted as paid as planned. November's and December's, still
// expected, are carried on the debt October left.
TEST_F(RevisedAfterPaymentsTest, AnInstallmentPostedOutOfOrderLeavesTheLoanRevisable) {
    create_loan("Pret maison", 20000000, 240, 350, "2026-02-05", "2026-01-15");
    const auto plan = schedule(loan->id());
    post_on("2026-10-05", "october");
    EXPECT_EQ(effective_debts(loan->id()).back(), plan[8].row.remaining_principal.amount_minor);
    auto revision = revise("2027-01-05", 229, 300);
    ASSERT_TRUE(revision) << revision.error().debug();
    EXPECT_EQ(revision->first_installment_number, 12U);
    EXPECT_EQ(revision->terms.anchor_principal, plan[10].row.remaining_principal);
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_plan_revisions"), "1");
    // And again from a later month, the first revision's January installment between.
    auto again = revise("2027-02-05", 228, 280);
    ASSERT_TRUE(again) << again.error().debug();
    EXPECT_EQ(again->revision_number, 3U);
}

TEST_F(PlanRevisionTest, SimpleOrArchivedLoansTakeNoRevision) {
    const auto simple = create(testing::simple_loan());
    auto r = request("2024-04-10", 10, "2024-04-01");
    r.liability_id = simple.id();
    EXPECT_EQ(error_of(ms::prepare_plan_revision(*database, r)), ApplicationError{Kind::DetailedMortgageConflict});
    arrange_sql("UPDATE liabilities SET archived = 1 WHERE id = '" + loan->id().to_string() + "';");
    EXPECT_EQ(error_of(ms::prepare_plan_revision(*database, request("2024-04-10", 10, "2024-04-01"))),
              ApplicationError{Kind::MortgageArchived});
}

TEST_F(PlanRevisionTest, SavingStoresTheRevisionTheScheduleThenFollows) {
    post(0, "feb");
    auto saved = ms::save_plan_revision(*database, request("2024-03-10", 10, "2024-03-01"));
    ASSERT_TRUE(saved) << saved.error().debug();
    auto plan = storage::detailed_mortgage::load_plan(*database, loan->id());
    ASSERT_TRUE(plan) << plan.error().debug();
    ASSERT_EQ(plan->size(), 2U);
    EXPECT_EQ(plan->back(), *saved);

    const auto revised = schedule(loan->id());
    ASSERT_EQ(revised.size(), 1U + 230U);
    EXPECT_EQ(revised[1].row.date, date("2024-03-10"));
    EXPECT_EQ(revised[1].row.opening_principal, installments[0].row.remaining_principal);
    EXPECT_EQ(revised.back().row.remaining_principal, eur(0));
    // The same request again is one revision too many for the stored plan.
    EXPECT_EQ(error_of(ms::save_plan_revision(*database, request("2024-03-10", 10, "2024-03-01"))),
              ApplicationError{Kind::DetailedMortgageConflict});
}

// A loan nothing has happened on yet (no installment posted, no revision, its debt the
// principal it starts from) changes from its first installment by correcting its own terms:
// no revision is stored, and its plan, details and payment take the new terms from that
// installment. Anything that happened since refuses the correction.
TEST_F(PlanRevisionTest, AChangeFromTheFirstInstallmentCorrectsTheTermsOfALoanNothingHappenedOn) {
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* first;
        std::uint8_t day;
        bool corrected;
    };
    const std::vector<Case> cases{
        {"at the first installment", [] {}, "2024-02-05", 5, true},
        {"later in its month, on another day", [] {}, "2024-02-20", 20, true},
        {"its first installment posted", [this] { post(0, "feb"); }, "2024-02-05", 5, false},
        {"a debt observed before it",
         [this] {
             arrange_sql(
                 "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, "
                 "currency) VALUES ('" +
                 domain::EntityId::generate().to_string() + "', '" + loan->id().to_string() +
                 "', '2024-01-25', 9900000, 'EUR');");
         },
         "2024-02-05", 5, false},
        {"already revised later",
         [this] {
             auto later = ms::save_plan_revision(*database, request("2024-05-05", 5, "2024-01-20"));
             ASSERT_TRUE(later) << later.error().debug();
         },
         "2024-02-05", 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A loan of its own for each case.
        loan = create(testing::detailed_loan());
        rule = *(*ms::load_mortgage(*database, loan->id()))->recurring_rule_id();
        installments = schedule(loan->id());
        const std::string of_rule = " FROM recurring_rules WHERE id = '" + rule.to_string() + "'";
        const std::string of_loan = " WHERE liability_id = '" + loan->id().to_string() + "'";
        c.before();
        const std::string rule_before = value("SELECT amount_minor || ' ' || start_date" + of_rule);
        const std::string revisions_before = value("SELECT count(*) FROM mortgage_plan_revisions" + of_loan);
        auto saved = ms::save_plan_revision(*database, request(c.first, c.day, "2024-01-20"));
        if (!c.corrected) {
            EXPECT_EQ(error_of(saved), ApplicationError{Kind::DetailedMortgageConflict});
            EXPECT_EQ(value("SELECT amount_minor || ' ' || start_date" + of_rule), rule_before);
            EXPECT_EQ(value("SELECT count(*) FROM mortgage_plan_revisions" + of_loan), revisions_before);
            EXPECT_EQ(
                value("SELECT annual_rate_bps || ' ' || duration_months FROM mortgage_amortization_terms" + of_loan),
                "300 240");
            continue;
        }
        ASSERT_TRUE(saved) << saved.error().debug();
        EXPECT_EQ(saved->revision_number, 1U);
        EXPECT_EQ(value("SELECT count(*) FROM mortgage_plan_revisions" + of_loan), "0");
        auto plan = storage::detailed_mortgage::load_plan(*database, loan->id());
        ASSERT_TRUE(plan) << plan.error().debug();
        ASSERT_EQ(plan->size(), 1U);
        EXPECT_EQ(plan->front(), *saved);
        // The whole plan is the corrected terms' own schedule, from the same principal.
        const auto expected = domain::amortization_schedule(testing::loan_terms(c.first, c.day, 10000000, 230, 250));
        ASSERT_TRUE(expected);
        const auto corrected = schedule(loan->id());
        ASSERT_EQ(corrected.size(), 230U);
        EXPECT_EQ(corrected.front().row, expected->rows.front());
        EXPECT_EQ(corrected.back().row, expected->rows.back());
        // The loan's details and its payment follow, from the first installment on.
        EXPECT_EQ(value("SELECT annual_interest_rate_bps || ' ' || duration_months || ' ' || monthly_payment_minor "
                        "FROM mortgage_details" +
                        of_loan),
                  "250 230 " + std::to_string(expected->monthly_payment.amount_minor));
        EXPECT_EQ(value("SELECT amount_minor || ' ' || start_date || ' ' || end_date" + of_rule),
                  std::to_string(-(expected->monthly_payment.amount_minor + 2000)) + " " + c.first + " " +
                      expected->last_payment_date.to_iso());
        // No month of the payment keeps the amount of the terms replaced.
        EXPECT_EQ(value("SELECT group_concat(amount_minor) FROM recurring_rule_revisions WHERE recurring_rule_id = '" +
                        rule.to_string() + "'"),
                  std::to_string(-(expected->monthly_payment.amount_minor + 2000)));
    }
}

}  // namespace
}  // namespace quillmoor::application
