// What the loan editor reads of one liability: its valuations, a mortgage's details and
// plan, and where its linked monthly payment stands, on a real data file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/mortgage_service.hpp"

namespace quillmoor::application {
namespace {

using testing::date;
using testing::id;
namespace ms = mortgage_service;

class MortgageEditorViewTest : public testing::MortgageServiceTest {};

// Covers both ways a payment can stop, by its end date and by its switch, with the day on either
// side of the end. The editor is asked on 15 June 2024: an end on the 15th is still Active, one on
// the 14th is Finished.
TEST_F(MortgageEditorViewTest, TheLinkedPaymentStandsWhereItsRuleDoesOnTheDay) {
    const auto loan = create(testing::simple_loan());
    const auto details = ms::load_mortgage(*database, loan.id());
    ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
    const std::string rule = (*details)->recurring_rule_id()->to_string();
    struct Case {
        const char* name;
        // An UPDATE without its WHERE; the loop appends the loan's rule id. Each one sets both
        // end_date and active, so no case depends on what the one before it left.
        const char* change;
        ms::PaymentStatus status;
    };
    const std::vector<Case> cases = {
        {"running", "UPDATE recurring_rules SET end_date = NULL, active = 1", ms::PaymentStatus::Active},
        {"ending today", "UPDATE recurring_rules SET end_date = '2024-06-15', active = 1", ms::PaymentStatus::Active},
        {"ended yesterday", "UPDATE recurring_rules SET end_date = '2024-06-14', active = 1",
         ms::PaymentStatus::Finished},
        {"switched off", "UPDATE recurring_rules SET end_date = NULL, active = 0", ms::PaymentStatus::Finished},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(std::string{c.change} + " WHERE id = '" + rule + "'");
        auto view = ms::editor_view(*database, loan.id(), date("2024-06-15"));
        ASSERT_TRUE(view) << view.error().debug();
        EXPECT_EQ(view->status, c.status);
        ASSERT_TRUE(view->mortgage);
        // The 150,000.00 still owed, not the 200,000.00 borrowed. A simple loan has no
        // amortization terms, so it has no revisions and no installments, and its single valuation
        // is the one recorded at creation.
        EXPECT_EQ(view->mortgage->outstanding_principal().amount_minor, 15000000);
        EXPECT_TRUE(view->revisions.empty());
        EXPECT_TRUE(view->installments.empty());
        ASSERT_EQ(view->valuations.size(), 1U);
        EXPECT_FALSE(view->accounts.empty());
    }
}

TEST_F(MortgageEditorViewTest, ADetailedLoanComesWithItsPlanAndAnotherDebtWithoutLoanFacts) {
    const auto loan = create(testing::detailed_loan());
    auto view = ms::editor_view(*database, loan.id(), date("2024-06-15"));
    ASSERT_TRUE(view) << view.error().debug();
    ASSERT_EQ(view->revisions.size(), 1U);
    // One row for each of the 240 months of the terms, although several due dates lie before 15
    // June and nothing was posted.
    EXPECT_EQ(view->installments.size(), 240U);
    EXPECT_EQ(view->status, ms::PaymentStatus::Active);

    // A liability written without mortgage details. It must still open in the editor, with status
    // None, which differs from Finished: there was no linked payment to end.
    arrange_sql(
        "INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
        "(@car, @home, 'Car', 'car_loan', 'EUR', 0);"
        "INSERT INTO liability_owners VALUES (@car, @ann, 0);");
    auto car = ms::editor_view(*database, id("car"), date("2024-06-15"));
    ASSERT_TRUE(car) << car.error().debug();
    EXPECT_FALSE(car->mortgage);
    EXPECT_EQ(car->status, ms::PaymentStatus::None);
    EXPECT_TRUE(car->revisions.empty());

    // Another household's liability, or none at all, is not found.
    auto missing = ms::editor_view(*database, id("nothing"), date("2024-06-15"));
    ASSERT_FALSE(missing);
    // An unknown id is an error, unlike the car loan above, which is found and merely has no
    // mortgage.
    EXPECT_EQ(missing.error().kind(), ApplicationError::Kind::LiabilityNotFound);
}

}  // namespace
}  // namespace quillmoor::application
