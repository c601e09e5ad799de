// One detailed mortgage through its whole life: created, paid through the
// scheduled-payment road, revised, corrected and cancelled, with its debt
// history checked to the minor unit after every step.

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"

namespace quillmoor::application {
namespace {

using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
namespace mps = mortgage_payment_service;
namespace ms = mortgage_service;

// Adds two tools to the detailed loan: a check of the whole debt history and a cancellation made
// of storage steps. The test below is one sequence, where each step starts from the debts the step
// before it left.
class MortgageLifecycleTest : public testing::DetailedLoanTest {
protected:
    // The debts the file reports, and the stored outstanding principal, which
    // must always be the latest of them.
    void expect_debts(const std::vector<std::int64_t>& expected) {
        // The list must not be empty, as its last value is compared with the stored principal. The
        // query has no WHERE and so relies on the file holding a single mortgage. It yields text,
        // hence to_string.
        EXPECT_EQ(effective_debts(loan->id()), expected);
        EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), std::to_string(expected.back()));
    }

    // The cancellation of a posted payment as the transactions screen's task
    // performs it, with the storage's shared steps in their order.
    Result<void> cancel(const storage::MortgagePaymentRecord& payment) {
        namespace repo = storage::mortgage_payment_repository;
        auto borrowed = database->acquire();
        if (!borrowed) return fail(Kind::Repository);
        storage::Connection& connection = borrowed->get();
        // Immediate takes the write lock at the start, so the debt read in the next steps cannot
        // be changed by another writer before the cancellation is stored.
        auto transaction = storage::TransactionGuard::immediate(connection);
        if (!transaction) return fail(Kind::Repository);
        if (auto done = repo::lock_recurring_rule(connection, id("home"), payment.transaction_id); !done) return done;
        // Runs before the first insert, so a payment that is refused here leaves no cancellation
        // row behind.
        if (auto done = repo::load_payment_debt_state(connection, payment, 0); !done) return done;
        const std::string tx = payment.transaction_id.to_string();
        // Marks the transaction as being adjusted while the cancellation is inserted and the debt
        // recomputed. The row is deleted again before the commit, so the finished cancellation
        // leaves none in this table.
        if (!storage::execute(connection, "INSERT INTO mortgage_payment_adjustment_context(transaction_id) VALUES(?)",
                              tx)) {
            return fail(Kind::Repository);
        }
        auto inserted = storage::execute(
            connection,
            "INSERT INTO mortgage_payment_cancellations (id, transaction_id, recurring_rule_id, occurrence_date, "
            "liability_id, opening_principal_minor, principal_minor, interest_minor, insurance_minor, total_minor, "
            "closing_principal_minor, currency_code, cancelled_at) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,CURRENT_TIMESTAMP)",
            domain::EntityId::generate().to_string(), tx, payment.recurring_rule_id.to_string(),
            payment.occurrence_date.to_iso(), payment.liability_id.to_string(), payment.opening_principal.amount_minor,
            payment.principal.amount_minor, payment.interest.amount_minor, payment.insurance.amount_minor,
            payment.total.amount_minor, payment.closing_principal.amount_minor, payment.total.currency.code());
        // Passes the storage's own error on, where the neighbouring statements report a plain
        // Repository failure.
        if (!inserted) return fail(inserted.error());
        // Comes after the cancellation row, so that the principal is brought up to date with the
        // payment already cancelled. Without this step the stored figure would stay at the debt
        // April had left and expect_debts would fail.
        if (auto done = repo::update_outstanding_principal(connection, payment); !done) return done;
        if (!storage::execute(connection, "DELETE FROM mortgage_payment_adjustment_context WHERE transaction_id=?",
                              tx)) {
            return fail(Kind::Repository);
        }
        // All the steps share one transaction, and only this commit makes them last together.
        if (!transaction->commit()) return fail(Kind::Repository);
        return {};
    }
};

// Amounts below are taken from the schedule and shifted by the exact change made, so a difference
// of a single minor unit fails. After each change the whole history is compared, which also
// catches an earlier debt that moved when it should not.
TEST_F(MortgageLifecycleTest, TheDebtStaysExactThroughEveryChange) {
    const std::int64_t borrowed = 10000000;
    expect_debts({borrowed});

    // Paid twice as planned: each payment carries its installment's split.
    post(0, "feb");
    post(1, "mar");
    // A reference into `installments`, which is replaced after the revision below. What is needed
    // later is therefore copied into after_feb and after_mar before that.
    const auto& planned_march = installments[1].row;
    const auto march = mps::payment_state(*database, id("mar")).value();
    EXPECT_EQ(march.principal, planned_march.principal);
    EXPECT_EQ(march.interest, planned_march.interest);
    EXPECT_EQ(march.insurance, eur(2000));
    EXPECT_EQ(march.total, planned_march.payment);
    const std::int64_t after_feb = installments[0].row.remaining_principal.amount_minor;
    const std::int64_t after_mar = planned_march.remaining_principal.amount_minor;
    expect_debts({borrowed, after_feb, after_mar});

    // Revised from 10 April: a lower rate over 230 months from what March left.
    auto revision = ms::save_plan_revision(
        *database, ms::PlanRevisionRequest{loan->id(), id("main"), testing::loan_terms("2024-04-10", 10, 0, 230, 250),
                                           date("2024-03-15")});
    ASSERT_TRUE(revision) << revision.error().debug();
    // The request gave a principal of 0, yet the plan is anchored on the debt left by March: the
    // service takes the amount from the loan's history, not from the request.
    EXPECT_EQ(revision->terms.anchor_principal, eur(after_mar));
    // The new plan changes the rows from April on, so the copy is read again before anything more
    // is posted.
    installments = schedule(loan->id());
    // Two installments already paid and 230 planned anew. Index 2 is thus the first of the revised
    // plan, due on the 10th instead of the 5th.
    ASSERT_EQ(installments.size(), 2U + 230U);
    EXPECT_EQ(installments[2].row.date, date("2024-04-10"));
    EXPECT_EQ(installments.back().row.remaining_principal, eur(0));
    // Summed over both plans: the principal of February and March plus that of the 230 new
    // installments must equal the 100,000.00 borrowed. Rounding in single installments may not
    // leave a unit over or short.
    const std::int64_t repaid =
        std::accumulate(installments.begin(), installments.end(), std::int64_t{0},
                        [](std::int64_t sum, const auto& i) { return sum + i.row.principal.amount_minor; });
    EXPECT_EQ(repaid, borrowed);
    expect_debts({borrowed, after_feb, after_mar});

    post(2, "apr");
    const std::int64_t april_principal = installments[2].row.principal.amount_minor;
    expect_debts({borrowed, after_feb, after_mar, after_mar - april_principal});

    // March corrected: 50.00 more principal moves March's debt and every later one.
    auto corrected = mps::correct_payment(*database, {id("mar"), 0, eur(march.principal.amount_minor + 5000),
                                                      march.interest, march.insurance, std::nullopt});
    ASSERT_TRUE(corrected) << corrected.error().debug();
    // 50.00 more principal leaves 50.00 less debt.
    EXPECT_EQ(corrected->closing_principal, eur(after_mar - 5000));
    // April keeps the principal it was posted with; only the debt it starts from drops. Its
    // closing debt therefore falls by the same 5000, and February's stays as it was.
    expect_debts({borrowed, after_feb, after_mar - 5000, after_mar - 5000 - april_principal});
    // Interest and insurance were passed unchanged, so the payment's total grows by the same
    // 50.00, and the account entry, negative for money going out, must follow.
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE transaction_id = @mar"),
              std::to_string(-(march.total.amount_minor + 5000)));

    // April cancelled: its valuation keeps the debt March left.
    const auto april = mps::payment_state(*database, id("apr")).value();
    // April's state was read after March's correction, so the cancellation records the shifted
    // opening and closing debts and not those of the day it was posted.
    ASSERT_EQ(error_of(cancel(april)), std::nullopt);
    // The history still has four entries. April's no longer subtracts its principal, so the last
    // two are equal.
    expect_debts({borrowed, after_feb, after_mar - 5000, after_mar - 5000});
    // Once cancelled, a payment can no longer be read as a live one; the error says why, instead
    // of reporting it as unknown.
    EXPECT_EQ(error_of(mps::payment_state(*database, id("apr"))),
              ApplicationError{Kind::RecurringTransactionAlreadyCancelled});

    // A statement reconciled on February's payment day protects that payment.
    arrange_sql(
        "INSERT INTO account_reconciliations (id, account_id, statement_date, statement_balance_minor, "
        "currency) VALUES (@statement, @main, '2024-02-05', 0, 'EUR');");
    const auto february = mps::payment_state(*database, id("feb")).value();
    // Even 1.00 more principal is refused, since it would change a payment the statement covers.
    // Reading the payment, as just above, still works.
    EXPECT_EQ(error_of(mps::correct_payment(*database, {id("feb"), 0, eur(february.principal.amount_minor + 100),
                                                        february.interest, february.insurance, std::nullopt})),
              ApplicationError{Kind::RecurringTransactionReconciled});
    // The split is unchanged here and only the last field is given, and the refusal is the same:
    // the protection does not depend on the amounts changing.
    EXPECT_EQ(error_of(mps::correct_payment(
                  *database, {id("feb"), 0, february.principal, february.interest, february.insurance, id("rent")})),
              ApplicationError{Kind::RecurringTransactionReconciled});
    // Neither refused correction left a trace: the debts are those found after April's
    // cancellation.
    expect_debts({borrowed, after_feb, after_mar - 5000, after_mar - 5000});
}

}  // namespace
}  // namespace quillmoor::application
