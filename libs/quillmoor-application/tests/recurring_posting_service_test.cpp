// Posting scheduled payments from preview to confirmation on a migrated data
// file: what each kind of rule writes, the refusals of the preview in their
// order, and the confirmations that must write nothing (a changed preview, a
// second confirmation, a failure inside the write).

#include "quillmoor/application/recurring_posting_service.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms
using recurring_posting_service::ConfirmRequest;
using recurring_posting_service::PreviewRequest;
using recurring_posting_service::RecurringPostingPreview;

// Everything a posting may write, in one line.
constexpr std::string_view kState = R"sql(
SELECT (SELECT count(*) FROM transactions) || '|' || (SELECT count(*) FROM transaction_entries) || '|'
    || (SELECT count(*) FROM transaction_splits) || '|' || (SELECT count(*) FROM recurring_postings) || '|'
    || (SELECT count(*) FROM liability_valuations) || '|' || (SELECT count(*) FROM mortgage_payment_details) || '|'
    || (SELECT group_concat(outstanding_principal_minor, ',') FROM mortgage_details) || '|'
    || (SELECT group_concat(active, ',') FROM recurring_rule_revisions)
)sql";

// A standard rule with a category, a transfer and a detailed mortgage, each with an occurrence due.
constexpr std::pair<const char*, const char*> kOneOfEachKind[] = {
    {"rent", "2024-02-10"}, {"save", "2024-02-01"}, {"plan", "2024-02-20"}};

// Builds a household with a rule of each kind, and offers the two steps of a posting, preview and
// confirm, with queries that read back what was written. The tests compare state() before and
// after a call to show that a refusal wrote nothing.
class RecurringPostingServiceTest : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        add_rule("rent", "2024-01-10", -80000);
        // The category is set on the rule and on its revision, so both agree. It is what gives the
        // rent posting a split, which the gym posting does not have.
        arrange_ids(
            "UPDATE recurring_rules SET category_id = @bills WHERE id = @rent;"
            "UPDATE recurring_rule_revisions SET category_id = @bills WHERE recurring_rule_id = @rent;");
        add_rule("gym", "2024-01-15", -3000);
        add_rule("save", "2024-01-01", 10000, "main", "savings");
        // House: simplified, 5,000.00 owed, 1,000.00 a month on the 5th.
        add_rule("loan", "2024-01-05", -100000);
        // Flat: detailed from 20 February on (50.00 insurance a month), simplified before.
        add_rule("plan", "2024-01-20", -130000);
        // Each mortgage's outstanding principal equals its latest valuation, 500000 for the house
        // and 10000000 for the flat, and its payment account and monthly amount equal those of its
        // rule. A preview refuses a mortgage where these differ, so a test that changes the debt
        // must change both the details and the valuations. The flat's plan starts with the payment
        // of 20 February, which leaves the one of 20 January without a plan row.
        arrange_ids(R"sql(
            INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                                     linked_asset_id, archived) VALUES
                (@house, @home, 'House', 'mortgage', 'EUR', 1000000, '2023-01-05', NULL, 0),
                (@flat, @home, 'Flat', 'mortgage', 'EUR', 20000000, '2023-01-20', NULL, 0);
            INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES
                (@house, @ann, 0), (@flat, @ann, 0);
            INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor,
                currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
                annual_interest_rate_bps, lender, recurring_rule_id) VALUES
                (@house, 1000000, 500000, 'EUR', '2023-01-05', 120, 100000, 5, @main, 300, 'Bank', @loan),
                (@flat, 20000000, 10000000, 'EUR', '2023-01-20', 240, 130000, 20, @main, 300, 'Bank', @plan);
            INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
                (@house_v0, @house, '2024-01-04', 500000, 'EUR'), (@flat_v0, @flat, '2024-01-10', 10000000, 'EUR');
            INSERT INTO mortgage_amortization_terms (liability_id, recurring_rule_id, anchor_principal_minor,
                currency, annual_rate_bps, duration_months, first_payment_date, payment_day, first_period_kind,
                insurance_kind, insurance_fixed_minor) VALUES
                (@flat, @plan, 10000000, 'EUR', 300, 120, '2024-02-20', 20, 'ordinary', 'fixed', 5000);
        )sql");
    }

    // One string covers row counts, principals and active flags, so an unchanged string means that
    // none of these moved. A change to a row's other columns would not show in it.
    std::string state() { return raw->value(kState); }

    // The default day lies after the occurrences used in the tests, so they are due unless a test
    // passes an earlier day or asks for a later occurrence.
    Result<RecurringPostingPreview> preview(std::string_view rule, std::string_view day,
                                            std::string_view today = "2024-06-30") {
        return recurring_posting_service::preview_occurrence(*database,
                                                             PreviewRequest{id(rule), date(day), date(today)});
    }

    // The request carries the complete preview that was shown, which lets the service compare it
    // with what it would show now. Today's date is given again because the confirmation checks it
    // for itself.
    Result<void> confirm(const RecurringPostingPreview& shown, std::string_view today = "2024-06-30") {
        return recurring_posting_service::confirm_posting(*database, ConfirmRequest{shown, date(today)});
    }

    RecurringPostingPreview previewed(std::string_view rule, std::string_view day) {
        auto shown = preview(rule, day);
        // Names the refusal in the test output, since callers use the preview directly and do not
        // look for an error.
        EXPECT_TRUE(shown) << outcome_of(shown);
        return *shown;
    }

    // The id, as SQL, of the transaction posted for the rule's occurrence on `day`.
    std::string posted_transaction(std::string_view rule, std::string_view day) {
        const std::string link = "FROM recurring_postings WHERE recurring_rule_id = @" + std::string{rule} +
                                 " AND occurrence_date = '" + std::string{day} + "'";
        // Checks that there is exactly one link for the occurrence before its transaction is used
        // in further queries.
        EXPECT_EQ(value("SELECT count(*) " + link), "1");
        // The result is a subquery in brackets, not an id, so it can be put straight after an
        // equals sign in another statement.
        return "(SELECT transaction_id " + link + ")";
    }

    // kind | entries (account:amount) | splits (category:amount)
    std::string rows_of(const std::string& tx) {
        // clang-format off
        return value("SELECT transaction_kind FROM transactions WHERE id = " + tx) + "|" +
               value("SELECT group_concat(a.name || ':' || e.amount_minor, ',') FROM transaction_entries e "
                     "JOIN accounts a ON a.id = e.account_id "
                     "WHERE e.transaction_id = " + tx) + "|" +
               value("SELECT coalesce(group_concat(c.name || ':' || s.amount_minor), '') FROM transaction_splits s "
                     "JOIN transaction_entries e ON e.id = s.transaction_entry_id "
                     "JOIN categories c ON c.id = s.category_id "
                     "WHERE e.transaction_id = " + tx);
        // clang-format on
    }
};

TEST_F(RecurringPostingServiceTest, PostsEachKindOfRuleWithItsLink) {
    struct Case {
        const char* rule;
        const char* day;
        const char* rows;
    };
    // The rows show the differences between the kinds: rent has a category and so a split, gym has
    // neither, save has two entries with opposite amounts, and the simplified loan is one plain
    // debit.
    const Case cases[] = {
        {"rent", "2024-02-10", "standard|Main:-80000|Bills:-80000"},
        {"gym", "2024-02-15", "standard|Main:-3000|"},
        {"save", "2024-02-01", "transfer|Main:-10000,Savings:10000|"},
        {"loan", "2024-02-05", "standard|Main:-100000|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const RecurringPostingPreview shown = previewed(c.rule, c.day);
        ASSERT_TRUE(confirm(shown));
        const std::string tx = posted_transaction(c.rule, c.day);
        // Date, status and label are joined without separators. The label must be the one from the
        // preview, and the status is posted from the start.
        EXPECT_EQ(value("SELECT transaction_date || status || label FROM transactions WHERE id = " + tx),
                  std::string{c.day} + "posted" + shown.occurrence.label);
        EXPECT_EQ(rows_of(tx), c.rows);
    }
    // Nothing else was written: four transactions, five entries, one split, four links.
    EXPECT_EQ(state().substr(0, 8), "4|5|1|4|");
}

TEST_F(RecurringPostingServiceTest, SimplifiedMortgagePaymentIsAllPrincipal) {
    // The payment of 100000 carries no interest or insurance here, so the debt falls by all of it:
    // 500000 - 100000 = 400000.
    const RecurringPostingPreview shown = previewed("loan", "2024-02-05");
    ASSERT_TRUE(shown.mortgage);
    EXPECT_EQ(shown.mortgage->opening_principal, eur(500000));
    EXPECT_EQ(shown.mortgage->closing_principal, eur(400000));
    EXPECT_EQ(shown.mortgage->liability.id(), id("house"));
    // Without amortization terms there is no plan row, and so no installment to show.
    EXPECT_FALSE(shown.mortgage->installment);

    ASSERT_TRUE(confirm(shown));
    // The new valuation must be reached through the posting's own link and be dated on the due
    // date, which ties the lower debt to this payment.
    const std::string tx = posted_transaction("loan", "2024-02-05");
    // clang-format off
    EXPECT_EQ(value("SELECT v.valuation_date || ':' || v.outstanding_minor "
                    "FROM recurring_postings p JOIN liability_valuations v ON v.id = p.liability_valuation_id "
                    "WHERE p.transaction_id = " + tx),
              "2024-02-05:400000");
    // clang-format on
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details WHERE liability_id = @house"), "400000");
    // The breakdown table stays empty, because a simplified payment has nothing to break down.
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_details"), "0");
}

TEST_F(RecurringPostingServiceTest, DetailedMortgagePaymentWritesItsBreakdown) {
    // The expected figures come from the plan's own first row instead of being written out here,
    // so the test checks that preview and posting follow the plan, not how the plan rounds.
    auto schedule = recurring_posting_service::mortgage_plan_revisions(*database, id("flat"));
    ASSERT_TRUE(schedule) << outcome_of(schedule);
    ASSERT_FALSE(schedule->empty());
    const domain::AmortizationRow& due = schedule->front().row;
    // Makes sure that the first row is the occurrence previewed below; the comparisons would mean
    // nothing with another month.
    ASSERT_EQ(due.date, date("2024-02-20"));
    ASSERT_EQ(due.insurance, eur(5000));

    const RecurringPostingPreview shown = previewed("plan", "2024-02-20");
    // A plan row holds the payment as a positive amount, while the occurrence is a debit, hence
    // the minus. It is compared with the plan's payment and not with the rule's own -130000.
    EXPECT_EQ(shown.occurrence.amount, eur(-due.payment.amount_minor));
    ASSERT_TRUE(shown.mortgage);
    EXPECT_EQ(shown.mortgage->installment, due);
    EXPECT_EQ(shown.mortgage->opening_principal, eur(10000000));
    // Interest and insurance are paid but do not lower the debt, so the closing principal takes
    // off the principal part alone.
    EXPECT_EQ(shown.mortgage->closing_principal, eur(10000000 - due.principal.amount_minor));

    ASSERT_TRUE(confirm(shown));
    const std::string tx = posted_transaction("plan", "2024-02-20");
    // The account sees one debit for the whole payment. The parts are kept in the breakdown row,
    // not as splits.
    EXPECT_EQ(rows_of(tx), "standard|Main:" + std::to_string(-due.payment.amount_minor) + "|");
    // clang-format off
    EXPECT_EQ(value("SELECT opening_principal_minor || ':' || principal_minor || ':' || "
                    "interest_minor || ':' || insurance_minor || ':' || closing_principal_minor "
                    "FROM mortgage_payment_details WHERE transaction_id = " + tx),
              "10000000:" + std::to_string(due.principal.amount_minor) + ":" +
                  std::to_string(due.interest.amount_minor) +
                  ":5000:" + std::to_string(10000000 - due.principal.amount_minor));
    // clang-format on
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details WHERE liability_id = @flat"),
              std::to_string(10000000 - due.principal.amount_minor));
}

TEST_F(RecurringPostingServiceTest, PaymentBeforeThePlanStartsIsSimplified) {
    // One month before the plan's first payment, the same rule is treated as a simplified
    // mortgage: 10000000 - 130000 = 9870000, all of it principal.
    const RecurringPostingPreview shown = previewed("plan", "2024-01-20");
    ASSERT_TRUE(shown.mortgage);
    EXPECT_FALSE(shown.mortgage->installment);
    EXPECT_EQ(shown.mortgage->closing_principal, eur(10000000 - 130000));
}

TEST_F(RecurringPostingServiceTest, PaymentOfTheWholeDebtClosesTheRule) {
    // The details and the valuation history are lowered together, since a difference between them
    // would be refused. The new valuation is dated before the payment, because one on its date
    // would be a conflict.
    arrange_ids(
        "UPDATE mortgage_details SET outstanding_principal_minor = 100000 WHERE liability_id = @house;"
        "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
        "VALUES (@house_v1, @house, '2024-01-31', 100000, 'EUR');");
    const RecurringPostingPreview shown = previewed("loan", "2024-02-05");
    // The monthly payment equals the remaining debt, 100000 - 100000 = 0, which is still allowed;
    // a debt of 50000 is refused elsewhere as less than the payment.
    EXPECT_EQ(shown.mortgage->closing_principal, eur(0));
    ASSERT_TRUE(confirm(shown));
    // Once nothing is owed, the rule's next monthly date is no longer an occurrence that can be
    // posted.
    EXPECT_EQ(outcome_of(preview("loan", "2024-03-05")), "RecurringOccurrenceNotDue");
}

TEST_F(RecurringPostingServiceTest, PreviewRefusalsComeInOrder) {
    struct Case {
        const char* name;
        const char* arrange;
        const char* rule;
        const char* day;
        const char* error;
    };
    // Each case spoils one thing and leaves the rest valid. The linked transaction is stored as
    // planned, linked, and only then set to posted. A loan posting dated 3 February blocks the
    // payment of the 5th, because a mortgage is paid once a month. For a payment above the debt,
    // details and valuation are both lowered to 50000; lowering the details alone would give the
    // mismatch error, as the case before it does.
    const Case cases[] = {
        {"tomorrow", "", "gym", "2024-07-01", "RecurringOccurrenceNotDue"},
        {"between two dates", "", "gym", "2024-02-16", "RecurringOccurrenceNotDue"},
        {"no such rule", "", "nothing", "2024-02-15", "RecurringOccurrenceNotDue"},
        {"inactive then", "UPDATE recurring_rule_revisions SET active = 0 WHERE recurring_rule_id = @gym", "gym",
         "2024-02-15", "RecurringOccurrenceNotDue"},
        {"posted",
         "INSERT INTO transactions VALUES (@paid, @home, '2024-02-15', 'posted', 'Gym', 'standard');"
         "INSERT INTO transaction_entries VALUES (@paid_e, @paid, @main, -3000, 'EUR');"
         "INSERT INTO recurring_postings VALUES (@gym, '2024-02-15', @paid, NULL);",
         "gym", "2024-02-15", "RecurringOccurrenceAlreadyPosted"},
        {"paid by a linked transaction",
         "INSERT INTO transactions VALUES (@paid, @home, '2024-02-14', 'planned', 'Gym', 'standard');"
         "INSERT INTO transaction_entries VALUES (@paid_e, @paid, @main, -3000, 'EUR');"
         "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) "
         "VALUES (@paid, 'linked', @gym, '2024-02-15');"
         "UPDATE transactions SET status = 'posted' WHERE id = @paid;",
         "gym", "2024-02-15", "RecurringOccurrenceAlreadyPosted"},
        {"month paid",
         "INSERT INTO transactions VALUES (@paid, @home, '2024-02-03', 'posted', 'Loan', 'standard');"
         "INSERT INTO transaction_entries VALUES (@paid_e, @paid, @main, -100000, 'EUR');"
         "INSERT INTO recurring_postings VALUES (@loan, '2024-02-03', @paid, NULL);",
         "loan", "2024-02-05", "MortgageMonthAlreadyPosted"},
        {"archived liability", "UPDATE liabilities SET archived = 1 WHERE id = @house", "loan", "2024-02-05",
         "MortgageScheduleMismatch"},
        {"other account", "UPDATE mortgage_details SET payment_account_id = @savings WHERE liability_id = @house",
         "loan", "2024-02-05", "MortgageScheduleMismatch"},
        {"other amount", "UPDATE mortgage_details SET monthly_payment_minor = 120000 WHERE liability_id = @house",
         "loan", "2024-02-05", "MortgageScheduleMismatch"},
        {"a day the plan has no payment", "", "plan", "2024-02-21", "RecurringOccurrenceNotDue"},
        {"valuation on the date",
         "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
         "VALUES (@house_v1, @house, '2024-02-05', 500000, 'EUR')",
         "loan", "2024-02-05", "MortgageValuationHistoryConflict"},
        {"outstanding differs",
         "UPDATE mortgage_details SET outstanding_principal_minor = 499999 "
         "WHERE liability_id = @house",
         "loan", "2024-02-05", "MortgageOutstandingMismatch"},
        {"exceeds outstanding",
         "UPDATE mortgage_details SET outstanding_principal_minor = 50000 WHERE liability_id = @house;"
         "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
         "VALUES (@house_v1, @house, '2024-01-31', 50000, 'EUR');",
         "loan", "2024-02-05", "MortgagePaymentExceedsOutstanding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data file is built anew for each case, so changes do not add up. The test framework
        // has already run SetUp once and runs TearDown once more at the end, which keeps the pairs
        // balanced.
        TearDown();
        SetUp();
        // Cases without a change leave the statement empty and run on the fixture as it stands.
        if (*c.arrange != '\0') arrange_ids(c.arrange);
        EXPECT_EQ(outcome_of(preview(c.rule, c.day)), c.error);
    }
}

TEST_F(RecurringPostingServiceTest, AFutureDateIsRefusedBeforeTheHousehold) {
    // Other rows still refer to the household, so foreign keys are switched off before it is
    // deleted.
    arrange("PRAGMA foreign_keys = OFF; DELETE FROM households;");
    // Two things are wrong here, the date and the missing household, and the date is the one
    // reported.
    EXPECT_EQ(outcome_of(preview("gym", "2024-02-15", "2024-02-14")), "RecurringOccurrenceNotDue");
    // On the due date itself the occurrence is no longer in the future, so the check goes on and
    // finds no household.
    EXPECT_EQ(outcome_of(preview("gym", "2024-02-15", "2024-02-15")), "HouseholdNotFound");
}

TEST_F(RecurringPostingServiceTest, ConfirmationOfAChangedPreviewWritesNothing) {
    struct Case {
        const char* name;
        const char* rule;
        const char* day;
        const char* change;
        const char* error;
    };
    // A preview counts as changed by more than its amount. The rent keeps its -80000 and gets
    // another label, and the loan keeps its payment while the debt falls from 500000 to 450000.
    // The valuation of 6 February, one day after the payment, is reported as a conflict in the
    // history instead.
    const Case cases[] = {
        {"new amount", "gym", "2024-02-15",
         "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, label, amount_minor, "
         "category_id, rule_kind, destination_account_id, account_id, currency_code, frequency, end_date, active, "
         "schedule_start_date) VALUES (@gym_rev2, @gym, '2024-02-01', 'gym', -3500, NULL, 'standard', NULL, @main, "
         "'EUR', 'monthly', NULL, 1, '2024-01-15')",
         "RecurringPostingChanged"},
        {"new label", "rent", "2024-02-10",
         "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, label, amount_minor, "
         "category_id, rule_kind, destination_account_id, account_id, currency_code, frequency, end_date, active, "
         "schedule_start_date) VALUES (@rent_rev2, @rent, '2024-02-10', 'Flat rent', -80000, @bills, 'standard', "
         "NULL, @main, 'EUR', 'monthly', NULL, 1, '2024-01-10')",
         "RecurringPostingChanged"},
        {"debt paid down", "loan", "2024-02-05",
         "UPDATE mortgage_details SET outstanding_principal_minor = 450000 WHERE liability_id = @house;"
         "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
         "VALUES (@house_v1, @house, '2024-01-31', 450000, 'EUR');",
         "RecurringPostingChanged"},
        {"later valuation", "loan", "2024-02-05",
         "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
         "VALUES (@house_v1, @house, '2024-02-06', 500000, 'EUR');",
         "MortgageValuationHistoryConflict"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The preview must be taken before the change, so that it is out of date when it is
        // confirmed.
        const RecurringPostingPreview shown = previewed(c.rule, c.day);
        arrange_ids(c.change);
        // Taken after the change, so that the comparison covers the confirmation alone and not the
        // arranged rows.
        const std::string before = state();
        EXPECT_EQ(outcome_of(confirm(shown)), c.error);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(RecurringPostingServiceTest, AConfirmationBeforeTheDueDateWritesNothing) {
    // Previewed with today at 30 June and confirmed with today at 14 February. An earlier valid
    // preview does not stand in for the check of the due date.
    const RecurringPostingPreview shown = previewed("gym", "2024-02-15");
    const std::string before = state();
    EXPECT_EQ(outcome_of(confirm(shown, "2024-02-14")), "RecurringOccurrenceNotDue");
    EXPECT_EQ(state(), before);
}

TEST_F(RecurringPostingServiceTest, ASecondConfirmationPostsNothing) {
    // A loan shows a double posting most clearly: besides a second transaction it would take
    // another 100000 off the debt.
    const RecurringPostingPreview shown = previewed("loan", "2024-02-05");
    ASSERT_TRUE(confirm(shown));
    const std::string after_first = state();
    // The first confirmation also lowered the debt, so the preview is out of date too. The answer
    // must still be that the occurrence is posted, which tells the user more than a changed
    // preview.
    EXPECT_EQ(outcome_of(confirm(shown)), "RecurringOccurrenceAlreadyPosted");
    EXPECT_EQ(state(), after_first);
}

TEST_F(RecurringPostingServiceTest, TwoConfirmationsAtOnceYieldOnePosting) {
    // The three kinds use different rules, so a posting left by one round does not get in the way
    // of the next and the data file can be kept.
    for (const auto& [rule, day] : kOneOfEachKind) {
        SCOPED_TRACE(rule);
        // Both threads confirm the same preview, taken before either starts, as two windows
        // showing the same payment would.
        const RecurringPostingPreview shown = previewed(rule, day);
        // Each thread writes its own element, so the two need no lock between them.
        std::string outcomes[2];
        {
            // The threads join when the enclosing block ends, so the outcomes are read after both
            // have finished.
            std::jthread first([&] { outcomes[0] = outcome_of(confirm(shown)); });
            std::jthread second([&] { outcomes[1] = outcome_of(confirm(shown)); });
        }
        // Each comparison counts as 0 or 1, and a sum of 1 means one success, whichever thread it
        // was.
        EXPECT_EQ((outcomes[0] == "ok") + (outcomes[1] == "ok"), 1) << outcomes[0] << " " << outcomes[1];
        // The loser must learn that the occurrence is posted. A database error or a changed
        // preview would not be accepted here.
        EXPECT_TRUE(outcomes[0] == "RecurringOccurrenceAlreadyPosted" ||
                    outcomes[1] == "RecurringOccurrenceAlreadyPosted");
        // Counts the links themselves, so that two postings could not hide behind the reported
        // outcomes.
        EXPECT_EQ(value("SELECT count(*) FROM recurring_postings WHERE recurring_rule_id = @" + std::string{rule}),
                  "1");
    }
}

TEST_F(RecurringPostingServiceTest, AFailureInsideTheWriteLeavesNoRowOfIt) {
    // The link is the last row written: refusing it must undo the transaction,
    // its entry, the new valuation, the breakdown and the new outstanding principal.
    arrange(
        "CREATE TRIGGER refuse_link BEFORE INSERT ON recurring_postings BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger stays in place for all three kinds. As each failed write is undone completely,
    // the next kind starts from the same data without a new file.
    for (const auto& [rule, day] : kOneOfEachKind) {
        SCOPED_TRACE(rule);
        const RecurringPostingPreview shown = previewed(rule, day);
        const std::string before = state();
        // The refusal by the trigger reaches the caller as a repository error, not as one of the
        // posting's own refusals.
        EXPECT_EQ(outcome_of(confirm(shown)), "Repository");
        EXPECT_EQ(state(), before);
    }
}

// A planned transaction linked to the occurrence stands for it: the occurrence is paid by
// posting that transaction, and posting the occurrence too would pay it twice.
TEST_F(RecurringPostingServiceTest, AnOccurrenceWithALinkedPlannedTransactionIsNeitherPreviewedNorPosted) {
    // Previewed while the occurrence was still free, so the confirmation below has to notice the
    // link made since.
    const RecurringPostingPreview shown = previewed("gym", "2024-02-15");
    add_transaction("planned", "2024-02-15", -3000);
    link("planned", "gym", "2024-02-15");
    // The linked transaction is planned and not paid, so the occurrence counts as not due. Once
    // such a transaction is posted, the answer is that the occurrence is already posted.
    EXPECT_EQ(outcome_of(preview("gym", "2024-02-15")), "RecurringOccurrenceNotDue");
    const std::string before = state();
    EXPECT_EQ(outcome_of(confirm(shown)), "RecurringOccurrenceNotDue");
    EXPECT_EQ(state(), before);
}

TEST_F(RecurringPostingServiceTest, AConfirmedStatementOnOrAfterTheDueDateRefusesThePosting) {
    struct Case {
        const char* name;
        const char* account;
        const char* statement;
        const char* rule;
        const char* day;
        const char* outcome;
    };
    // The statement's own day is closed: one of 15 February refuses a payment on the 15th, one of
    // the 14th lets it through. The account must be one that the posting writes to. For a transfer
    // that includes the destination, so a statement of savings refuses the move from main, while
    // it does not affect the gym payment.
    const Case cases[] = {
        {"statement on the day", "main", "2024-02-15", "gym", "2024-02-15", "EntryInReconciledPeriod"},
        {"statement after the day", "main", "2024-03-31", "gym", "2024-02-15", "EntryInReconciledPeriod"},
        {"statement the day before", "main", "2024-02-14", "gym", "2024-02-15", "ok"},
        {"statement of another account", "savings", "2024-03-31", "gym", "2024-02-15", "ok"},
        {"statement of a transfer's destination", "savings", "2024-02-01", "save", "2024-02-01",
         "EntryInReconciledPeriod"},
        {"statement of a loan's payment account", "main", "2024-02-05", "loan", "2024-02-05",
         "EntryInReconciledPeriod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Shown before the statement was confirmed: the confirmation must refuse too.
        const RecurringPostingPreview shown = previewed(c.rule, c.day);
        // The account's name is placed after the @ to select its id. The statement's balance of 0
        // plays no part in these cases; its account and date decide them.
        arrange_ids(std::string{"INSERT INTO account_reconciliations VALUES (@statement, @"} + c.account + ", '" +
                    c.statement + "', 0, 'EUR');");
        // A preview made after the statement gives the same outcome as the confirmation of the
        // older one, in the accepted cases as well.
        EXPECT_EQ(outcome_of(preview(c.rule, c.day)), c.outcome);
        const std::string before = state();
        const auto confirmed = confirm(shown);
        EXPECT_EQ(outcome_of(confirmed), c.outcome);
        // An accepted posting does change the state, so the comparison and the look at the error
        // are for the refused cases.
        if (std::string_view{c.outcome} != "ok") {
            EXPECT_EQ(state(), before);
            // The refusal names the statement that closes the account.
            ASSERT_FALSE(confirmed);
            // An error need not carry a limit, so the pointer is checked before it is read.
            ASSERT_NE(confirmed.error().date_limit(), nullptr);
            EXPECT_EQ(*confirmed.error().date_limit(), (DateLimit{id(c.account), date(c.statement)}));
        }
    }
}

// Main's opening stands after each due date: posting a standard payment, a transfer or a
// loan's payment moves it back to the due date while no reconciliation confirms it, and
// is refused, naming the opening, once one does: by the preview already, and by a
// confirmation of what was shown before the reconciliation.
TEST_F(RecurringPostingServiceTest, APostingBeforeTheOpeningMovesItOrIsRefusedOnceItIsConfirmed) {
    // The three rules all debit main, the account whose opening is arranged below, and their due
    // dates lie before 1 March.
    for (const auto& [rule, day] :
         {std::pair{"gym", "2024-02-15"}, std::pair{"save", "2024-02-01"}, std::pair{"loan", "2024-02-05"}}) {
        for (const bool confirmed : {false, true}) {
            SCOPED_TRACE(std::string{rule} + (confirmed ? " confirmed" : " unconfirmed"));
            // Each combination starts from a new data file, because an accepted posting moves the
            // opening and the next round needs it back on 1 March.
            TearDown();
            SetUp();
            arrange_ids(
                "INSERT INTO transactions (id, household_id, transaction_date, status, label, "
                "transaction_kind) VALUES (@opening, @home, '2024-03-01', 'posted', 'Solde initial', "
                "'account_opening');"
                "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
                "VALUES (@opening_entry, @opening, @main, 250000, 'EUR');");
            // Succeeds in both rounds, since the reconciliation is added afterwards. An opening
            // later than the due date does not stop a preview by itself.
            const RecurringPostingPreview shown = previewed(rule, day);
            if (confirmed) {
                // Dated 31 January, before each of the due dates, so the posting does not fall
                // into a closed period. What stands in its way is the opening, which the
                // reconciliation keeps from moving.
                arrange_ids("INSERT INTO account_reconciliations VALUES (@statement, @main, '2024-01-31', 0, 'EUR');");
                const auto again = preview(rule, day);
                ASSERT_FALSE(again);
                // The limit names the opening's date, 1 March, and not the statement's 31 January.
                EXPECT_EQ(again.error(), (ApplicationError{ApplicationError::Kind::EntryBeforeReconciledOpening,
                                                           DateLimit{id("main"), date("2024-03-01")}}));
            }
            const std::string before = state();
            const auto posted = confirm(shown);
            // Read after the confirmation, because the two branches differ in whether the opening
            // has moved. state() would not show it, as it counts transactions without their dates.
            const std::string opening = value("SELECT transaction_date FROM transactions WHERE id = @opening");
            if (confirmed) {
                ASSERT_FALSE(posted);
                EXPECT_EQ(posted.error(), (ApplicationError{ApplicationError::Kind::EntryBeforeReconciledOpening,
                                                            DateLimit{id("main"), date("2024-03-01")}}));
                EXPECT_EQ(state(), before);
                EXPECT_EQ(opening, "2024-03-01");
            } else {
                ASSERT_TRUE(posted) << posted.error().debug();
                // The opening moves to the due date itself, not to the day before it.
                EXPECT_EQ(opening, day);
                // The kept daily sums must equal those added up from the single contributions,
                // since both the new entry and the moved opening change them. Days left with a row
                // count of 0 are skipped, because the grouped side has no line for them.
                EXPECT_EQ(raw->rows("SELECT account_id, day, high_sum, low_sum, row_count FROM account_day_sums "
                                    "WHERE row_count <> 0 ORDER BY 1, 2"),
                          raw->rows("SELECT account_id, day, sum(high), sum(low), count(*) FROM "
                                    "account_day_contributions GROUP BY 1, 2 ORDER BY 1, 2"));
            }
        }
    }
}

TEST_F(RecurringPostingServiceTest, APostedPaymentCountsInTheKeptSums) {
    // Rent is used because it has a category, so a single posting reaches both the account's daily
    // sum and the category's monthly sum.
    ASSERT_TRUE(confirm(previewed("rent", "2024-02-10")));
    // A kept sum is stored in two parts: the whole is high * 2^32 + low.
    const std::string sum = "(high_sum * 4294967296 + low_sum) || '|' || row_count";
    EXPECT_EQ(value("SELECT " + sum + " FROM account_day_sums WHERE account_id = @main AND day = '2024-02-10'"),
              "-80000|1");
    // The month's sum is fed by the split, so it holds the same -80000 with a row count of 1.
    EXPECT_EQ(value("SELECT " + sum + " FROM category_month_sums WHERE category_key = @bills AND month = '2024-02'"),
              "-80000|1");
}

}  // namespace
}  // namespace quillmoor::application
