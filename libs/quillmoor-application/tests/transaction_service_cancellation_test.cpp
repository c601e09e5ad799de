/*
 * Runs cancel_recurring_occurrence against a test database and judges it twice: by the outcome as
 * text and by the rows left behind. SetUp gives the recurring tests one rule and its posted
 * 2024-03-10 occurrence, and each test then arranges the reconciliations, transfers or postings
 * that should change the answer. A refusal counts as proved when its code matches and the number
 * of cancellation rows has not grown.
 */
#include "quillmoor/application/transaction_service_cancellation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms

class CancelRecurringOccurrenceTest : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        add_rule("rent", "2024-01-10", -80000);
        post("rent", "rent_mar", "2024-03-10", -80000);
    }

    std::string cancel(const std::string& tx) {
        return outcome_of(transaction_service::cancel_recurring_occurrence(*database, id(tx)));
    }
    // The row id comes from month and day alone: "2024-03-09" gives @rec_0309. The date must
    // therefore be in YYYY-MM-DD form, and one test cannot reconcile twice on the same month and
    // day, even for two accounts.
    void reconcile(std::string_view on, const std::string& account = "main") {
        // clang-format off
        arrange_ids("INSERT INTO account_reconciliations VALUES "
                    "(@rec_" + std::string{on.substr(5, 2)} + std::string{on.substr(8, 2)} + ", "
                    "@" + account + ", '" + std::string{on} + "', 0, 'EUR');");
        // clang-format on
    }
    std::string cancellations() { return value("SELECT count(*) FROM recurring_standard_cancellations"); }
};

TEST_F(CancelRecurringOccurrenceTest, CancelsAPostedOccurrenceOnce) {
    reconcile("2024-03-09");  // before the transaction: it does not protect it
    EXPECT_EQ(cancel("rent_mar"), "ok");
    // SQL AND turns a nonzero amount into 1, so this proves the row names the transaction and
    // holds some nonzero amount.
    EXPECT_EQ(value("SELECT transaction_id = @rent_mar AND cancelled_amount_minor FROM "
                    "recurring_standard_cancellations"),
              "1");
    EXPECT_EQ(value("SELECT count(*) FROM effective_transactions WHERE id = @rent_mar"), "0");
    EXPECT_EQ(cancel("rent_mar"), "RecurringTransactionAlreadyCancelled");
    EXPECT_EQ(cancellations(), "1");
}

TEST_F(CancelRecurringOccurrenceTest, RefusesWhatIsNotACancellablePostedOccurrence) {
    add_transaction("by_hand", "2024-03-12", -2000, "posted");
    add_rule("save", "2024-01-01", 10000, "main", "savings");
    add_transfer("save_mar", "2024-03-01", 10000, "main", "savings", "posted");
    arrange_ids("INSERT INTO recurring_postings VALUES (@save, '2024-03-01', @save_mar, NULL);");

    // Three different causes share one code: no posting at all, a posting that made a transfer,
    // and an id with no row.
    EXPECT_EQ(cancel("by_hand"), "RecurringTransactionLocked");
    EXPECT_EQ(cancel("save_mar"), "RecurringTransactionLocked");
    EXPECT_EQ(cancel("nothing_here"), "RecurringTransactionLocked");
    EXPECT_EQ(cancellations(), "0");
}

TEST_F(CancelRecurringOccurrenceTest, AReconciliationOnOrAfterTheDateProtectsTheOccurrence) {
    reconcile("2024-03-10");
    EXPECT_EQ(cancel("rent_mar"), "RecurringTransactionReconciled");
    EXPECT_EQ(cancellations(), "0");
}

TEST_F(CancelRecurringOccurrenceTest, AMortgagePaymentIsLockedAndItsReconciliationIsReportedFirst) {
    add_rule("loan_rule", "2024-01-05", -101600);
    make_mortgage_rule("loan_rule");
    add_transaction("loan_mar", "2024-03-05", -101600, "posted");
    arrange_ids(
        "INSERT INTO liability_valuations VALUES (@loan_v1, @loan, '2024-03-05', 1100000, 'EUR');"
        "INSERT INTO recurring_postings VALUES (@loan_rule, '2024-03-05', @loan_mar, @loan_v1);");
    // Nothing is reconciled yet, so the mortgage posting itself causes the refusal. The later
    // 2024-03-31 reconciliation changes the answer for the same row.
    EXPECT_EQ(cancel("loan_mar"), "RecurringTransactionLocked");
    reconcile("2024-03-31");
    EXPECT_EQ(cancel("loan_mar"), "RecurringTransactionReconciled");
    EXPECT_EQ(cancellations(), "0");
}

TEST_F(CancelRecurringOccurrenceTest, APlannedTransactionNamedByAPostingIsLocked) {
    add_transaction("rent_apr", "2024-04-10", -80000, "planned");
    // The posting row alone does not make an occurrence cancellable; the transaction's status must
    // be posted too.
    arrange_ids("INSERT INTO recurring_postings VALUES (@rent, '2024-04-10', @rent_apr, NULL);");
    EXPECT_EQ(cancel("rent_apr"), "RecurringTransactionLocked");
    EXPECT_EQ(cancellations(), "0");
}

class CancelWithoutHouseholdTest : public storage::testing::RepositoryTest {};

TEST_F(CancelWithoutHouseholdTest, NeedsAHousehold) {
    EXPECT_EQ(outcome_of(transaction_service::cancel_recurring_occurrence(*database, id("rent_mar"))),
              "HouseholdNotFound");
}

}  // namespace
}  // namespace quillmoor::application
