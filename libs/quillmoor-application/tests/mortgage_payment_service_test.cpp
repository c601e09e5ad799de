// Posted mortgage payments as the transactions screens read and correct them.

#include "quillmoor/application/mortgage_payment_service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mortgage_fixture.hpp"

namespace quillmoor::application {
namespace {

using domain::DomainError;
using Kind = ApplicationError::Kind;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;
namespace mps = mortgage_payment_service;
namespace ms = mortgage_service;

// The detailed loan with its February installment posted.
class MortgagePaymentServiceTest : public testing::DetailedLoanTest {
protected:
    // The payment must be posted before it is read, and after the base SetUp, whose installments
    // `post` draws on. Each test then starts from one payment at version 0, with `february` as the
    // state before any edit.
    void SetUp() override {
        DetailedLoanTest::SetUp();
        post(0, "feb");
        february_read = mps::payment_state(*database, id("feb")).value();
    }

    // A correction that repeats what is stored. Tests change just the fields they are about, so a
    // result can be traced to that edit. The version stays fixed at 0, which makes this request
    // stale once a new split has been saved.
    mps::PaymentCorrection same() const {
        return {id("feb"), 0, february.principal, february.interest, february.insurance, february.category_id};
    }

    // Joins three figures into one string: split corrections, category changes and the signed
    // debit of the payment. After SetUp it reads "0|0|-N", N being the total in cents, so one
    // comparison shows whether a save wrote history or moved money.
    std::string audit() {
        return value(
            "SELECT (SELECT count(*) FROM mortgage_payment_corrections) || '|' || (SELECT count(*) FROM "
            "mortgage_payment_category_changes) || '|' || (SELECT amount_minor FROM transaction_entries "
            "WHERE transaction_id = @feb)");
    }

    std::optional<storage::MortgagePaymentRecord> february_read;
    const storage::MortgagePaymentRecord& february = *february_read;
};

TEST_F(MortgagePaymentServiceTest, APostedPaymentCarriesItsInstallmentsSplit) {
    const auto& row = installments[0].row;
    EXPECT_EQ(february.principal, row.principal);
    EXPECT_EQ(february.interest, row.interest);
    EXPECT_EQ(february.insurance, eur(2000));
    EXPECT_EQ(february.total, row.payment);
    // Amounts are in cents: the loan opens at 100,000.00, and the insurance above is 20.00.
    EXPECT_EQ(february.opening_principal, eur(10000000));
    EXPECT_EQ(february.closing_principal, row.remaining_principal);
    EXPECT_EQ(february.version, 0);
    EXPECT_EQ(february.liability_id, loan->id());

    EXPECT_EQ(error_of(mps::payment_state(*database, id("nothing"))), ApplicationError{Kind::TransactionNotFound});
}

// Several cases break a second rule besides the one they name, one that is checked later. The
// error returned therefore shows which check comes first, and callers can rely on that order.
TEST_F(MortgagePaymentServiceTest, CorrectionChecksInTheirOrder) {
    const auto& p = february;
    struct Case {
        const char* name;
        std::function<void(mps::PaymentCorrection&)> edit;
        ApplicationError error;
    };
    const DomainError breakdown{DomainError::Kind::InvalidMortgagePaymentBreakdown};
    const std::vector<Case> cases = {
        {"not a payment",
         [](auto& c) {
             c.transaction_id = id("nothing");
             // Version 9 is wrong too, but an unknown transaction is reported before any version
             // is compared.
             c.expected_version = 9;
         },
         Kind::TransactionNotFound},
        {"stale version",
         [](auto& c) {
             c.expected_version = 1;
             // The negative principal would be an invalid breakdown; the stale version has to win
             // over it.
             c.principal = eur(-1);
         },
         Kind::MortgagePaymentConflict},
        {"mixed currencies",
         [&](auto& c) {
             // Only the currency changes here, the amount stays. With the principal also negative,
             // the mismatch shows that currencies are compared before the amounts are judged.
             c.interest = money("USD", p.interest.amount_minor);
             c.principal = eur(-1);
         },
         DomainError::currency_mismatch("EUR", "USD")},
        {"all in dollars",
         [&](auto& c) {
             // The three parts agree with each other, so there is no mismatch among them to
             // report. The refusal is an invalid breakdown instead.
             c.principal = money("USD", 1);
             c.interest = money("USD", 1);
             c.insurance = money("USD", 1);
         },
         breakdown},
        {"principal above the debt", [](auto& c) { c.principal = eur(10000001); }, breakdown},
        {"nothing paid",
         [](auto& c) {
             // A single part may be zero, as the insurance is in ANewSplitMovesTheDebitAndTheDebt.
             // It is a payment with all three at zero that is refused.
             c.principal = eur(0);
             c.interest = eur(0);
             c.insurance = eur(0);
         },
         breakdown},
        {"negative interest",
         [&](auto& c) {
             c.interest = eur(-1);
             // The total stays positive: -1 of interest, the principal plus 2 and 2000 of
             // insurance. The refusal must then come from the sign of the interest itself, not
             // from the sum.
             c.principal.amount_minor += 2;
         },
         breakdown},
        {"category of another household", [](auto& c) { c.category_id = id("foreign_food"); },
         Kind::CategoryNotInHousehold},
    };
    const std::string before = audit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that edits do not pile up. The database is shared by all
        // the cases, which is why each one must also leave the audit as it was.
        auto correction = same();
        c.edit(correction);
        EXPECT_EQ(error_of(mps::correct_payment(*database, correction)), c.error);
        EXPECT_EQ(audit(), before);
    }
}

// Saving without a change succeeds and returns the stored payment, still at version 0. An editor
// opened earlier on the same payment does not become stale because of it.
TEST_F(MortgagePaymentServiceTest, UnchangedSaveWritesNothing) {
    const std::string before = audit();
    auto saved = mps::correct_payment(*database, same());
    ASSERT_TRUE(saved) << saved.error().debug();
    EXPECT_EQ(*saved, february);
    EXPECT_EQ(audit(), before);
}

// The version follows the split, not the classification. A new category gets its own history row,
// while the version stays 0 and the debit keeps its amount.
TEST_F(MortgagePaymentServiceTest, ACategoryOnlyChangeKeepsTheVersion) {
    auto correction = same();
    correction.category_id = id("rent");
    auto saved = mps::correct_payment(*database, correction);
    ASSERT_TRUE(saved) << saved.error().debug();
    EXPECT_EQ(saved->version, 0);
    EXPECT_EQ(saved->category_id, id("rent"));
    EXPECT_EQ(mps::payment_state(*database, id("feb")).value(), *saved);
    EXPECT_EQ(audit(), "0|1|" + std::to_string(-february.total.amount_minor));
}

TEST_F(MortgagePaymentServiceTest, ANewSplitMovesTheDebitAndTheDebt) {
    auto correction = same();
    correction.principal = eur(february.principal.amount_minor + 5000);
    correction.interest = eur(february.interest.amount_minor - 1000);
    correction.insurance = eur(0);
    auto saved = mps::correct_payment(*database, correction);
    ASSERT_TRUE(saved) << saved.error().debug();
    // 50.00 more principal, 10.00 less interest and the 20.00 of insurance dropped: the total
    // rises by 20.00.
    const auto total = february.total.amount_minor + 5000 - 1000 - 2000;
    EXPECT_EQ(saved->version, 1);
    EXPECT_EQ(saved->total, eur(total));
    // Only the principal lowers the debt, so it falls by the extra 50.00 although the debit grew
    // by 20.00.
    EXPECT_EQ(saved->closing_principal, eur(10000000 - correction.principal.amount_minor));
    EXPECT_EQ(mps::payment_state(*database, id("feb")).value(), *saved);
    // One split correction and no category change, since the category was sent back as it was. The
    // debit is stored negative.
    EXPECT_EQ(audit(), "1|0|" + std::to_string(-total));
    EXPECT_EQ(effective_debts(loan->id()),
              (std::vector<std::int64_t>{10000000, saved->closing_principal.amount_minor}));
    // The editor's old version is now stale.
    EXPECT_EQ(error_of(mps::correct_payment(*database, same())), ApplicationError{Kind::MortgagePaymentConflict});
}

// A list's page of many rows goes in one read: of its transactions only the payment is named, with
// no category until one is stored.
TEST_F(MortgagePaymentServiceTest, CategoriesOfManyTransactionsNameOnlyTheirPayments) {
    // No transactions asked for is a valid request with an empty answer, not an error.
    EXPECT_EQ(mps::payment_categories(*database, {}).value(),
              (std::unordered_map<domain::EntityId, std::optional<domain::EntityId>>{}));
    std::vector<domain::EntityId> ids;
    for (int i = 0; i < 1203; ++i) ids.push_back(id("other" + std::to_string(i)));
    // February sits at index 700 of 1204, away from both ends, so an answer that covered just the
    // start or the end of the list would miss it.
    ids.insert(ids.begin() + 700, id("feb"));
    auto categories = mps::payment_categories(*database, ids);
    ASSERT_TRUE(categories) << categories.error().debug();
    // A payment without a category is present with an empty value, while a transaction that is not
    // a payment has no key. Callers can tell the two apart.
    EXPECT_EQ(*categories,
              (std::unordered_map<domain::EntityId, std::optional<domain::EntityId>>{{id("feb"), std::nullopt}}));

    // Once set, the stored classification comes back.
    auto correction = same();
    correction.category_id = id("rent");
    ASSERT_EQ(error_of(mps::correct_payment(*database, correction)), std::nullopt);
    EXPECT_EQ(mps::payment_categories(*database, ids).value().at(id("feb")), id("rent"));
}

// The categories are read from the payments' own tables, not through the payments view:
// they must name exactly the transactions the view lists, whatever happened to them.
TEST_F(MortgagePaymentServiceTest, CategoriesNameExactlyThePaymentsTheViewLists) {
    post(1, "mar");
    const std::vector<domain::EntityId> ids{id("feb"), id("mar"), id("other"), id("main")};
    // Returns the view's transactions once each, sorted and joined by commas, the same form that
    // `categories_name` builds, so the two strings can be compared directly.
    const auto view_lists = [&] {
        return value(
            "SELECT group_concat(transaction_id, ',') FROM (SELECT DISTINCT p.transaction_id FROM "
            "effective_mortgage_payments p ORDER BY p.transaction_id)");
    };
    const auto categories_name = [&] {
        auto categories = mps::payment_categories(*database, ids);
        EXPECT_TRUE(categories) << categories.error().debug();
        std::vector<std::string> named;
        for (const auto& [transaction, category] : *categories) named.push_back(transaction.to_string());
        // The map has no defined order, so the names are sorted before they are joined.
        std::ranges::sort(named);
        std::string out;
        for (const auto& one : named) out += (out.empty() ? "" : ",") + one;
        return out;
    };
    EXPECT_EQ(categories_name(), view_lists());
    // Comparing the two reads alone would also pass if both were empty, so the expected names are
    // spelled out. The smaller id goes first, whichever of the two that is.
    EXPECT_EQ(categories_name(), id("feb").to_string() < id("mar").to_string()
                                     ? id("feb").to_string() + "," + id("mar").to_string()
                                     : id("mar").to_string() + "," + id("feb").to_string());

    auto correction = same();
    correction.category_id = id("rent");
    ASSERT_EQ(error_of(mps::correct_payment(*database, correction)), std::nullopt);
    EXPECT_EQ(mps::payment_categories(*database, ids).value().at(id("feb")), id("rent"));

    // A cancelled payment leaves the view, and the categories with it.
    ASSERT_EQ(error_of(mps::cancel_payment(*database, id("mar"), 0)), std::nullopt);
    EXPECT_EQ(categories_name(), view_lists());
    EXPECT_EQ(categories_name(), id("feb").to_string());
}

TEST_F(MortgagePaymentServiceTest, ACancellationGivesBackThePrincipalOnce) {
    post(1, "mar");
    // Read before the cancellation, because the debt expected below is the opening 100,000.00 less
    // March's own principal.
    const auto march = mps::payment_state(*database, id("mar")).value();
    ASSERT_EQ(error_of(mps::cancel_payment(*database, id("feb"), 0)), std::nullopt);
    EXPECT_EQ(
        value("SELECT count(*) || '|' || max(principal_minor) || '|' || max(total_minor) FROM "
              "mortgage_payment_cancellations WHERE transaction_id = @feb"),
        "1|" + std::to_string(february.principal.amount_minor) + "|" + std::to_string(february.total.amount_minor));
    // February's valuation and March's no longer count February's principal; the stored debt follows.
    const auto after = 10000000 - march.principal.amount_minor;
    EXPECT_EQ(effective_debts(loan->id()), (std::vector<std::int64_t>{10000000, 10000000, after}));
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), std::to_string(after));
    // The transaction stays for the audit.
    EXPECT_EQ(value("SELECT count(*) FROM transactions WHERE id = @feb"), "1");
    // A cancelled payment is told apart from an unknown transaction, which gives
    // TransactionNotFound.
    EXPECT_EQ(error_of(mps::payment_state(*database, id("feb"))),
              ApplicationError{Kind::RecurringTransactionAlreadyCancelled});
}

TEST_F(MortgagePaymentServiceTest, CancellationChecksInTheirOrder) {
    const auto cancellations = [&] { return value("SELECT count(*) FROM mortgage_payment_cancellations"); };
    EXPECT_EQ(error_of(mps::cancel_payment(*database, id("nothing"), 0)), ApplicationError{Kind::TransactionNotFound});
    EXPECT_EQ(error_of(mps::cancel_payment(*database, id("feb"), 1)), ApplicationError{Kind::MortgagePaymentConflict});

    // A correction after the editor read the payment makes its version stale.
    auto correction = same();
    // One more euro of principal is a new split, so the payment moves to version 1 and a
    // cancellation sent with version 0 is refused.
    correction.principal = eur(february.principal.amount_minor + 100);
    ASSERT_EQ(error_of(mps::correct_payment(*database, correction)), std::nullopt);
    EXPECT_EQ(error_of(mps::cancel_payment(*database, id("feb"), 0)), ApplicationError{Kind::MortgagePaymentConflict});

    // clang-format off
    arrange_sql("INSERT INTO account_reconciliations VALUES "
                "(@rec_feb, @main, '" + february.occurrence_date.to_iso() + "', 0, 'EUR');");
    // clang-format on
    EXPECT_EQ(error_of(mps::cancel_payment(*database, id("feb"), 1)),
              ApplicationError{Kind::RecurringTransactionReconciled});
    EXPECT_EQ(cancellations(), "0");
    // With the reconciliation gone, the request refused above goes through unchanged, so nothing
    // else stood in its way.
    arrange_sql("DELETE FROM account_reconciliations");

    ASSERT_EQ(error_of(mps::cancel_payment(*database, id("feb"), 1)), std::nullopt);
    // The version is the one just accepted, so the refusal is about the cancellation already made.
    // The count below stays at 1.
    EXPECT_EQ(error_of(mps::cancel_payment(*database, id("feb"), 1)),
              ApplicationError{Kind::RecurringTransactionAlreadyCancelled});
    EXPECT_EQ(cancellations(), "1");

    // Foreign keys are off so that the delete neither fails nor reaches the rows that depend on
    // the household. February is still cancelled at this point, so HouseholdNotFound shows that
    // the household is checked before the earlier cancellation.
    arrange_sql("PRAGMA foreign_keys = OFF; DELETE FROM households; PRAGMA foreign_keys = ON;");
    EXPECT_EQ(error_of(mps::cancel_payment(*database, id("feb"), 1)), ApplicationError{Kind::HouseholdNotFound});
}

}  // namespace
}  // namespace quillmoor::application
