// The guards of recurring rules, their revisions and postings, the corrections,
// cancellations and planned provenance of occurrences, and the locks that a posting
// puts on its transaction: each case writes one statement on top of a household
// with posted and planned occurrences and expects success, a trigger's exact
// message or a constraint failure. The correction windows are played in full.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "quillmoor/testing/schema_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::case_name;
using testing::GuardCase;
using testing::kCheck;
using testing::kForeignKey;
using testing::kOk;
using testing::kUnique;
using testing::TempDir;
using testing::TestDb;
using testing::with_uuids;

// Rows go in parent first, and each posting comes after the entries and splits of its transaction,
// because the guards refuse an entry or split added to a posted occurrence. The numbers agree with
// each other: splits of -60000 and -20000 make up the rent entry of -80000. Cases reach these rows
// by the same @names and count them: the seven transactions here are the "7" expected from
// effective_transactions, so one more here changes that case. @idle_rule has a revision but no
// posting, link or mortgage, which is what lets a case delete it.
constexpr const char* kBase = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'),
    (@savings, @home, 'Savings', 'savings', 'EUR'),
    (@dollars, @home, 'Dollars', 'checking', 'USD');
INSERT INTO categories (id, household_id, name, kind) VALUES
    (@rent, @home, 'Rent', 'expense'), (@food, @home, 'Food', 'expense'),
    (@fuel, @home, 'Fuel', 'expense'), (@salary, @home, 'Salary', 'income');
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@rent_rule, @home, @main, 'Rent', -80000, 'EUR', @rent, 'monthly', '2024-01-10', NULL, 1, 'standard', NULL),
    (@save_rule, @home, @main, 'Save', 10000, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'transfer', @savings),
    (@loan_rule, @home, @main, 'Loan', -120000, 'EUR', NULL, 'monthly', '2024-01-05', NULL, 1, 'standard', NULL),
    (@idle_rule, @home, @main, 'Idle', -100, 'EUR', NULL, 'weekly', '2024-01-01', NULL, 0, 'standard', NULL);
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active,
    schedule_start_date) VALUES
    (@rent_rev, @rent_rule, '2024-01-10', 'standard', @main, NULL, 'Rent', -80000, 'EUR', @rent, 'monthly',
     NULL, 1, '2024-01-10'),
    (@idle_rev, @idle_rule, '2024-01-01', 'standard', @main, NULL, 'Idle', -100, 'EUR', NULL, 'weekly',
     NULL, 0, '2024-01-01');

-- March's rent, posted with two splits.
INSERT INTO transactions VALUES (@rent_mar, @home, '2024-03-10', 'posted', 'Rent', 'standard');
INSERT INTO transaction_entries VALUES (@rent_mar_e, @rent_mar, @main, -80000, 'EUR');
INSERT INTO transaction_splits VALUES
    (@rent_mar_s1, @rent_mar_e, @rent, -60000, 'EUR'), (@rent_mar_s2, @rent_mar_e, @food, -20000, 'EUR');
INSERT INTO recurring_postings VALUES (@rent_rule, '2024-03-10', @rent_mar, NULL);

-- March's saving, a posted recurring transfer.
INSERT INTO transactions VALUES (@save_mar, @home, '2024-03-01', 'posted', 'Save', 'transfer');
INSERT INTO transaction_entries VALUES
    (@save_mar_out, @save_mar, @main, -10000, 'EUR'), (@save_mar_in, @save_mar, @savings, 10000, 'EUR');
INSERT INTO recurring_postings VALUES (@save_rule, '2024-03-01', @save_mar, NULL);

-- A mortgage paid by the loan rule, with March's payment posted and its debt valuation.
INSERT INTO liabilities VALUES (@loan, @home, 'House', 'mortgage', 'EUR', 20000000, '2023-01-05', NULL, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id)
VALUES (@loan, 20000000, 19000000, 'EUR', '2023-01-05', 240, 120000, 5, @main, 350, 'Bank', @loan_rule);
INSERT INTO liability_valuations VALUES
    (@loan_v0, @loan, '2023-01-05', 20000000, 'EUR'), (@loan_v1, @loan, '2024-03-05', 19000000, 'EUR');
INSERT INTO transactions VALUES (@loan_mar, @home, '2024-03-05', 'posted', 'Loan', 'standard');
INSERT INTO transaction_entries VALUES (@loan_mar_e, @loan_mar, @main, -120000, 'EUR');
INSERT INTO recurring_postings VALUES (@loan_rule, '2024-03-05', @loan_mar, @loan_v1);

-- Planned transactions: April's rent and April's loan payment linked to their
-- occurrences, and an independent gift.
INSERT INTO transactions VALUES
    (@rent_apr, @home, '2024-04-10', 'planned', 'Rent', 'standard'),
    (@loan_apr, @home, '2024-04-05', 'planned', 'Loan', 'standard'),
    (@gift, @home, '2024-04-20', 'planned', 'Gift', 'standard');
INSERT INTO transaction_entries VALUES
    (@rent_apr_e, @rent_apr, @main, -80000, 'EUR'), (@loan_apr_e, @loan_apr, @main, -120000, 'EUR'),
    (@gift_e, @gift, @main, -3000, 'EUR');
INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) VALUES
    (@rent_apr, 'linked', @rent_rule, '2024-04-10'), (@loan_apr, 'linked', @loan_rule, '2024-04-05');

-- An opening, for the provenance guard.
INSERT INTO transactions VALUES (@open, @home, '2024-01-01', 'posted', 'Opening', 'account_opening');
)sql";

// A data file with every migration and the base rows, copied for each case.
const std::filesystem::path& base_file() {
    // A function-local static is built on the first call and kept until the process ends, so the
    // schema is set up once per test process. Cases must write to copies, since a row written to
    // this file would show up in each later copy.
    static const testing::SchemaTemplate base{kBase};
    return base.path();
}

// The suites below derive from this class and add nothing. They exist because googletest ties a
// table of parameters to a fixture class, so each group of guards needs its own class to have its
// own table and test names.
class GuardTest : public ::testing::TestWithParam<GuardCase> {
protected:
    // The case carries everything that varies: the setup SQL, the statement under test, the
    // expected outcome and, in some rows, a query with its expected value.
    void run() { testing::run_guard_case(base_file(), GetParam()); }
};

// Binds the shared base file so that the window tests name just their directory. The qualified
// call reaches the helper in the testing namespace that takes the source file as well.
TestDb open_copy(const TempDir& dir) { return testing::open_copy(base_file(), dir); }

// One correction row of March's rent; each field can be overridden by a case.
struct Correction {
    // The fields hold fragments of SQL, pasted into the statement as they are. Text and dates
    // therefore carry their own single quotes, while numbers, @names and NULL stand bare: a
    // new_date of "NULL" gives a real NULL and not the word.
    std::string id = "@fix1";
    // A case that points this at another transaction has to change the amounts, dates, rule and
    // occurrence with it. Otherwise the refusal could come from one of those mismatches and not
    // from the kind of transaction.
    std::string transaction = "@rent_mar";
    // Minor units with their sign, so -80000 is a payment of 800.00. It must equal the amount the
    // entry holds at that moment: -79999 is refused, and after the first correction is applied the
    // next one has to start from -85000.
    std::string old_amount = "-80000";
    // Must be nonzero and keep the sign of the old amount. From -80000, a change to -85000 passes,
    // while 0 and 85000 are both refused.
    std::string new_amount = "-85000";
    // Has to match the currency of the entry. No new currency is recorded, so a correction cannot
    // convert an amount.
    std::string currency = "'EUR'";
    // The date the transaction carries now, which is not always the day of the occurrence. Once
    // the first correction has been applied it is the 12th, and a second correction must say so.
    std::string old_date = "'2024-03-10'";
    // Must be a real calendar date: 2024-02-29 passes and 2024-02-30 does not. It must not fall
    // under a reconciliation of the account either: a move back to 2024-02-25 is refused when the
    // account is reconciled at 2024-02-28 and accepted when it is reconciled at 2024-02-20.
    std::string new_date = "'2024-03-12'";
    // Must be the rule in the posting of this transaction; another existing rule of the same
    // household is refused.
    std::string rule = "@rent_rule";
    // The scheduled day that identifies the posting. It stays on the 10th when the transaction
    // moves to the 12th, which is why the second corrections below override old_date but leave
    // this default alone.
    std::string occurrence = "'2024-03-10'";
    // Numbers the corrections of one transaction from 1 without gaps. A first correction numbered
    // 2 is refused, and after one correction 2 is accepted but 3 is not.
    std::string version = "1";
};

// The fragments follow the order of the column list, with corrected_at filled in by the database
// between the currency and the old date. The closing semicolon lets the result be joined directly
// to further statements. The overload is chosen by argument type, so callers spell out
// Correction{} or Cancellation{}.
std::string insert(const Correction& c) {
    // clang-format off
    return "INSERT INTO recurring_standard_corrections (id, transaction_id, old_amount_minor, "
           "new_amount_minor, currency_code, corrected_at, old_transaction_date, "
           "new_transaction_date, recurring_rule_id, occurrence_date, version) VALUES "
           "(" + c.id + ", " + c.transaction + ", " + c.old_amount + ", " +
           c.new_amount + ", " + c.currency + ", CURRENT_TIMESTAMP, " + c.old_date + ", " +
           c.new_date + ", " + c.rule + ", " + c.occurrence + ", " + c.version + ");";
    // clang-format on
}

// The defaults describe a cancellation that is accepted on the base rows, so a case overrides just
// the field it wants refused. There is no version, because a transaction can be cancelled once.
struct Cancellation {
    // A case that cancels twice has to change this, so that the repeated id is not what makes the
    // second insert fail.
    std::string id = "@cancel1";
    std::string transaction = "@rent_mar";
    std::string rule = "@rent_rule";
    // Together with the rule this must match the posting of the transaction. 2024-04-10 is an
    // occurrence of the same rule, but it belongs to April's planned rent, so it is refused for
    // March's transaction.
    std::string occurrence = "'2024-03-10'";
    // Must equal the current amount of the entry, not the one first posted: -80000 on the base
    // rows, -85000 once kAppliedCorrection has run.
    std::string amount = "-80000";
};

// There is no column list, so the values must follow the column order of the table, and a column
// added to the table breaks this statement. The currency is fixed to EUR and the time comes from
// the database.
std::string insert(const Cancellation& c) {
    // clang-format off
    return "INSERT INTO recurring_standard_cancellations VALUES "
           "(" + c.id + ", " + c.transaction + ", " + c.rule + ", " +
           c.occurrence + ", " + c.amount + ", 'EUR', CURRENT_TIMESTAMP);";
    // clang-format on
}

// While this row exists, the guards let through the changes that the latest correction of the
// transaction has recorded. A trigger refuses the row when there is no correction, when the
// correction has already been applied or when the occurrence is cancelled, so the correction must
// be inserted first. The string must also be defined above kAppliedCorrection and kOpenCorrection:
// globals of one source file are built from top to bottom, and both copy it while they are being
// built.
const std::string kMarker = "INSERT INTO recurring_standard_correction_context VALUES (@rent_mar);";

// March's rent corrected from -800.00 on the 10th to -850.00 on the 12th, its rent
// split from -600.00 to -650.00: the writes of one correction, in their order.
const std::string kAppliedCorrection =
    insert(Correction{}) +
    "INSERT INTO recurring_standard_correction_splits VALUES (@fix1, @rent_mar_s1, -60000, -65000);" + kMarker +
    "UPDATE transaction_entries SET amount_minor = -85000 WHERE id = @rent_mar_e;"
    "UPDATE transaction_splits SET amount_minor = -65000 WHERE id = @rent_mar_s1;"
    "UPDATE transactions SET transaction_date = '2024-03-12' WHERE id = @rent_mar;"
    "DELETE FROM recurring_standard_correction_context;";

// The same correction with its marker in place and nothing changed yet.
const std::string kOpenCorrection = insert(Correction{}) + kMarker;

// Ends after VALUES, so a case appends one tuple in this column order. After the category come
// frequency, start date, end date, active, kind and destination: 'weekly', '2024-05-02', NULL, 1,
// 'standard', NULL is an active, open-ended rule without a destination. The archived column is
// left to its default, which rules_start_unarchived expects to be 0.
const std::string kRuleInsert =
    "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id, "
    "frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES ";
// The order differs from that of a rule: kind and both accounts come before the label, and the
// anchor of the schedule comes last. effective_from and schedule_start_date are independent, so
// the accepted revision takes effect on 2024-06-10 while its schedule still counts from
// 2024-01-10.
const std::string kRevisionInsert =
    "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
    "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active, "
    "schedule_start_date) VALUES ";
// A linked row needs both a rule and a date, and an independent row has NULL for both. The text
// has no semicolon because some cases continue it with an ON CONFLICT clause; a case that uses it
// as setup adds the semicolon itself.
const std::string kProvenanceInsert =
    "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) VALUES ";

// Recurring rules, revisions and postings.
class RecurringRulesSchema : public GuardTest {};
// One body serves the whole table, so a new guard needs a new row and no new test.
TEST_P(RecurringRulesSchema, Guard) { run(); }

// The rule trigger gives this one message for an account in another currency and for a category of
// the wrong kind, on insert as well as on update. Expected messages are exact, so rewording the
// trigger in a migration means changing the text here too.
const std::string kIncompatible = "recurring rule references incompatible household data";

// A row is a name, setup SQL, the statement, the expected outcome and optionally a query with its
// result. Each refused row should break a single rule, or another guard may answer first. The
// transfer to @dollars uses 100 and not -100, because a negative transfer already fails its CHECK
// and the destination trigger would go untested. A posting is unique in two ways: by rule and
// occurrence, and by transaction. It is also refused when a planned transaction is linked to the
// occurrence, as @rent_apr is to 2024-04-10.
const GuardCase kRecurringRules[] = {
    {"rule_on_account_of_other_currency_refused", "",
     kRuleInsert + "(@r1, @home, @dollars, 'X', -100, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'standard', NULL)",
     kIncompatible},
    {"rule_with_income_category_on_payment_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', -100, 'EUR', @salary, 'monthly', '2024-01-01', NULL, 1, 'standard', NULL)",
     kIncompatible},
    {"rule_changed_to_income_category_refused", "",
     "UPDATE recurring_rules SET category_id = @salary WHERE id = @rent_rule", kIncompatible},
    {"rule_of_zero_amount_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', 0, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'standard', NULL)",
     kCheck},
    {"transfer_of_negative_amount_refused", "",
     kRuleInsert +
         "(@r1, @home, @main, 'X', -100, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'transfer', @savings)",
     kCheck},
    {"transfer_with_category_refused", "",
     kRuleInsert +
         "(@r1, @home, @main, 'X', 100, 'EUR', @salary, 'monthly', '2024-01-01', NULL, 1, 'transfer', @savings)",
     kCheck},
    {"transfer_to_its_own_account_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', 100, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'transfer', @main)",
     kCheck},
    {"transfer_to_account_of_other_currency_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', 100, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'transfer', @dollars)",
     "incompatible recurring transfer destination"},
    {"transfer_destination_changed_to_other_currency_refused", "",
     "UPDATE recurring_rules SET destination_account_id = @dollars WHERE id = @save_rule",
     "incompatible recurring transfer destination"},
    {"standard_rule_with_destination_refused", "",
     kRuleInsert +
         "(@r1, @home, @main, 'X', -100, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'standard', @savings)",
     kCheck},
    {"end_before_start_refused", "",
     kRuleInsert +
         "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'weekly', '2024-05-02', '2024-05-01', 1, 'standard', NULL)",
     kCheck},
    {"end_on_start_accepted", "",
     kRuleInsert +
         "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'weekly', '2024-05-02', '2024-05-02', 1, 'standard', NULL)",
     kOk},
    {"start_on_30_february_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'weekly', '2024-02-30', NULL, 1, 'standard', NULL)",
     kCheck},
    {"start_on_29_february_of_leap_year_accepted", "",
     kRuleInsert + "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'weekly', '2024-02-29', NULL, 1, 'standard', NULL)", kOk},
    {"start_on_29_february_of_common_year_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'weekly', '2023-02-29', NULL, 1, 'standard', NULL)",
     kCheck},
    {"start_that_is_no_date_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'weekly', 'soon', NULL, 1, 'standard', NULL)", kCheck},
    {"end_on_31_april_refused", "",
     kRuleInsert +
         "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'weekly', '2024-01-01', '2024-04-31', 1, 'standard', NULL)",
     kCheck},
    {"unknown_frequency_refused", "",
     kRuleInsert + "(@r1, @home, @main, 'X', -1, 'EUR', NULL, 'daily', '2024-01-01', NULL, 1, 'standard', NULL)",
     kCheck},
    {"second_revision_on_one_day_refused", "",
     kRevisionInsert + "(@rv1, @rent_rule, '2024-01-10', 'standard', @main, NULL, 'Rent', -80000, 'EUR', @rent, "
                       "'monthly', NULL, 1, '2024-01-10')",
     kUnique},
    {"revision_with_category_of_wrong_kind_refused", "",
     kRevisionInsert + "(@rv1, @rent_rule, '2024-06-10', 'standard', @main, NULL, 'Rent', -80000, 'EUR', @salary, "
                       "'monthly', NULL, 1, '2024-06-10')",
     "invalid recurring rule revision"},
    {"revision_on_account_of_other_currency_refused", "",
     kRevisionInsert + "(@rv1, @rent_rule, '2024-06-10', 'standard', @dollars, NULL, 'Rent', -80000, 'EUR', NULL, "
                       "'monthly', NULL, 1, '2024-06-10')",
     "invalid recurring rule revision"},
    {"revision_anchored_on_30_february_refused", "",
     kRevisionInsert + "(@rv1, @rent_rule, '2024-06-10', 'standard', @main, NULL, 'Rent', -80000, 'EUR', @rent, "
                       "'monthly', NULL, 1, '2024-02-30')",
     kCheck},
    {"revision_accepted", "",
     kRevisionInsert + "(@rv1, @rent_rule, '2024-06-10', 'standard', @main, NULL, 'Rent', -85000, 'EUR', @rent, "
                       "'monthly', NULL, 1, '2024-01-10')",
     kOk},
    {"unreferenced_rule_deleted_with_its_revisions", "", "DELETE FROM recurring_rules WHERE id = @idle_rule", kOk,
     "SELECT count(*) FROM recurring_rule_revisions WHERE recurring_rule_id = @idle_rule", "0"},
    {"rule_with_posting_not_deleted", "", "DELETE FROM recurring_rules WHERE id = @save_rule", kForeignKey},
    {"second_posting_of_an_occurrence_refused", "",
     "INSERT INTO recurring_postings VALUES (@rent_rule, '2024-03-10', @gift, NULL)", kUnique},
    {"second_posting_of_a_transaction_refused", "",
     "INSERT INTO recurring_postings VALUES (@rent_rule, '2024-05-10', @rent_mar, NULL)", kUnique},
    {"posting_of_linked_occurrence_refused", "",
     "INSERT INTO recurring_postings VALUES (@rent_rule, '2024-04-10', @gift, NULL)",
     "recurring occurrence already materialized"},
    {"posting_on_30_february_refused", "",
     "INSERT INTO recurring_postings VALUES (@idle_rule, '2024-02-30', @gift, NULL)", kCheck},
    {"posting_date_that_is_no_date_not_refused", "",
     "INSERT INTO recurring_postings VALUES (@idle_rule, '2024-1-5', @gift, NULL)", kOk},
    {"rules_start_unarchived", "", "", kOk, "SELECT sum(archived) FROM recurring_rules", "0"},
    {"archived_flag_of_two_refused", "", "UPDATE recurring_rules SET archived = 2 WHERE id = @idle_rule", kCheck},
    {"rule_with_posting_archived", "", "UPDATE recurring_rules SET archived = 1, active = 0 WHERE id = @rent_rule",
     kOk},
};
// Makes one test of each row, with case_name supplying the last part of its name. googletest
// requires these names to be unique within a suite, so two rows must not share one.
INSTANTIATE_TEST_SUITE_P(Cases, RecurringRulesSchema, ::testing::ValuesIn(kRecurringRules), case_name);

// Corrections, cancellations, planned provenance and treasury references.
class CorrectionsProvenanceSchema : public GuardTest {};
// Each row starts from the untouched base rows, so one that needs an earlier correction,
// cancellation or reconciliation must create it in its setup.
TEST_P(CorrectionsProvenanceSchema, Guard) { run(); }

// One message covers every reason for refusing a correction in this table, a NULL date included,
// so a passing case does not reveal which condition refused it. That is why the cases change as
// little as they can from the defaults, which first_correction_accepted proves to be valid.
const std::string kNotEligible = "recurring correction is not eligible";
// Covers a wrong amount, a wrong occurrence, a reconciliation, a transfer and a mortgage payment.
// A second cancellation is not reported this way: it fails on a unique constraint.
const std::string kNoCancel = "recurring cancellation is not eligible";

// A reconciliation covers its own day. March's rent, dated the 10th, cannot be cancelled when the
// account is reconciled at 2024-03-10 but can be at 2024-03-09. Cancelling removes nothing: the
// entry and splits still read -80000, and just the effective_transactions view drops the
// transaction. Links are guarded on insert, upsert and update alike, because each of the three
// could tie a planned transaction to an occurrence already posted. Deleting a planned transaction
// takes its provenance along but leaves the audit row, hence "0/1".
const GuardCase kCorrectionsProvenance[] = {
    {"first_correction_accepted", "", insert(Correction{}), kOk},
    {"first_correction_numbered_two_refused", "", insert(Correction{.version = "2"}), kNotEligible},
    {"second_correction_numbered_two_accepted", kAppliedCorrection,
     insert(Correction{.id = "@fix2",
                       .old_amount = "-85000",
                       .new_amount = "-90000",
                       .old_date = "'2024-03-12'",
                       .new_date = "'2024-03-12'",
                       .version = "2"}),
     kOk},
    {"version_three_after_one_correction_refused", kAppliedCorrection,
     insert(Correction{.id = "@fix2",
                       .old_amount = "-85000",
                       .new_amount = "-90000",
                       .old_date = "'2024-03-12'",
                       .new_date = "'2024-03-12'",
                       .version = "3"}),
     kNotEligible},
    {"old_amount_other_than_entry_refused", "", insert(Correction{.old_amount = "-79999"}), kNotEligible},
    {"old_date_other_than_transaction_refused", "", insert(Correction{.old_date = "'2024-03-11'"}), kNotEligible},
    {"currency_other_than_entry_refused", "", insert(Correction{.currency = "'USD'"}), kNotEligible},
    {"rule_other_than_posting_refused", "", insert(Correction{.rule = "@idle_rule"}), kNotEligible},
    {"new_amount_zero_refused", "", insert(Correction{.new_amount = "0"}), kNotEligible},
    {"new_amount_of_other_sign_refused", "", insert(Correction{.new_amount = "85000"}), kNotEligible},
    {"new_date_on_30_february_refused", "", insert(Correction{.new_date = "'2024-02-30'"}), kNotEligible},
    {"new_date_on_29_february_accepted", "", insert(Correction{.new_date = "'2024-02-29'"}), kOk},
    {"new_date_missing_refused", "", insert(Correction{.new_date = "NULL"}), kNotEligible},
    {"date_moved_back_over_reconciliation_refused",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-02-28', 0, 'EUR');",
     insert(Correction{.new_date = "'2024-02-25'"}), kNotEligible},
    {"date_moved_back_before_reconciliation_accepted",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-02-20', 0, 'EUR');",
     insert(Correction{.new_date = "'2024-02-25'"}), kOk},
    {"transfer_occurrence_not_corrected", "",
     insert(Correction{.transaction = "@save_mar",
                       .old_amount = "-10000",
                       .new_amount = "-11000",
                       .old_date = "'2024-03-01'",
                       .new_date = "'2024-03-01'",
                       .rule = "@save_rule",
                       .occurrence = "'2024-03-01'"}),
     kNotEligible},
    {"mortgage_payment_occurrence_not_corrected", "",
     insert(Correction{.transaction = "@loan_mar",
                       .old_amount = "-120000",
                       .new_amount = "-110000",
                       .old_date = "'2024-03-05'",
                       .new_date = "'2024-03-05'",
                       .rule = "@loan_rule",
                       .occurrence = "'2024-03-05'"}),
     kNotEligible},
    {"cancelled_occurrence_not_corrected", insert(Cancellation{}), insert(Correction{}), kNotEligible},
    {"marker_without_correction_refused", "", kMarker, "recurring correction requires an audit"},
    {"marker_after_applied_correction_refused", kAppliedCorrection, kMarker, "recurring correction requires an audit"},
    {"marker_for_cancelled_occurrence_refused", insert(Correction{}) + insert(Cancellation{}), kMarker,
     "recurring correction requires an audit"},
    {"correction_update_refused", insert(Correction{}), "UPDATE recurring_standard_corrections SET version = version",
     "recurring correction audit is immutable"},
    {"correction_delete_refused", insert(Correction{}), "DELETE FROM recurring_standard_corrections",
     "recurring correction audit is immutable"},
    {"correction_split_update_refused", kAppliedCorrection,
     "UPDATE recurring_standard_correction_splits SET new_amount_minor = -1",
     "recurring correction audit is immutable"},
    {"correction_split_delete_refused", kAppliedCorrection, "DELETE FROM recurring_standard_correction_splits",
     "recurring correction audit is immutable"},
    {"cancellation_hides_the_transaction", "", insert(Cancellation{}), kOk,
     "SELECT count(*) FROM effective_transactions WHERE id = @rent_mar", "0"},
    {"cancellation_keeps_transaction_entry_and_splits", "", insert(Cancellation{}), kOk,
     "SELECT t.transaction_date || ' ' || e.amount_minor || ' ' || (SELECT sum(amount_minor) FROM transaction_splits "
     "WHERE transaction_entry_id = e.id) FROM transactions AS t JOIN transaction_entries AS e ON e.transaction_id = "
     "t.id "
     "WHERE t.id = @rent_mar",
     "2024-03-10 -80000 -80000"},
    {"effective_view_keeps_other_kinds_and_states", "", "", kOk, "SELECT count(*) FROM effective_transactions", "7"},
    {"cancellation_of_other_amount_refused", "", insert(Cancellation{.amount = "-79000"}), kNoCancel},
    {"cancellation_of_other_occurrence_refused", "", insert(Cancellation{.occurrence = "'2024-04-10'"}), kNoCancel},
    {"cancellation_under_reconciliation_refused",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-10', 0, 'EUR');", insert(Cancellation{}),
     kNoCancel},
    {"cancellation_before_reconciliation_date_accepted",
     "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-09', 0, 'EUR');", insert(Cancellation{}), kOk},
    {"corrected_occurrence_cancelled_at_corrected_amount", kAppliedCorrection, insert(Cancellation{.amount = "-85000"}),
     kOk},
    {"transfer_occurrence_not_cancelled", "",
     insert(Cancellation{
         .transaction = "@save_mar", .rule = "@save_rule", .occurrence = "'2024-03-01'", .amount = "-10000"}),
     kNoCancel},
    {"mortgage_payment_not_cancelled_as_standard", "",
     insert(Cancellation{
         .transaction = "@loan_mar", .rule = "@loan_rule", .occurrence = "'2024-03-05'", .amount = "-120000"}),
     kNoCancel},
    {"second_cancellation_refused", insert(Cancellation{}), insert(Cancellation{.id = "@cancel2"}), kUnique},
    {"cancellation_update_refused", insert(Cancellation{}),
     "UPDATE recurring_standard_cancellations SET cancelled_at = cancelled_at", "recurring cancellation is immutable"},
    {"cancellation_delete_refused", insert(Cancellation{}), "DELETE FROM recurring_standard_cancellations",
     "recurring cancellation is immutable"},
    {"link_to_posted_occurrence_refused", "", kProvenanceInsert + "(@gift, 'linked', @rent_rule, '2024-03-10')",
     "recurring occurrence already posted"},
    {"link_to_posted_occurrence_by_upsert_refused", kProvenanceInsert + "(@gift, 'independent', NULL, NULL);",
     kProvenanceInsert + "(@gift, 'linked', @rent_rule, '2024-03-10') ON CONFLICT (transaction_id) DO UPDATE SET "
                         "provenance = excluded.provenance, recurring_rule_id = excluded.recurring_rule_id, "
                         "occurrence_date = excluded.occurrence_date, resolved_at = CURRENT_TIMESTAMP",
     "recurring occurrence already posted"},
    {"link_to_posted_occurrence_by_update_refused", kProvenanceInsert + "(@gift, 'independent', NULL, NULL);",
     "UPDATE planned_provenance SET provenance = 'linked', recurring_rule_id = @rent_rule, "
     "occurrence_date = '2024-03-10' WHERE transaction_id = @gift",
     "recurring occurrence already posted"},
    {"second_link_to_an_occurrence_refused", "", kProvenanceInsert + "(@gift, 'linked', @rent_rule, '2024-04-10')",
     kUnique},
    {"relinked_by_upsert_to_free_occurrence_accepted", "",
     kProvenanceInsert + "(@rent_apr, 'linked', @rent_rule, '2024-05-10') ON CONFLICT (transaction_id) DO UPDATE SET "
                         "provenance = excluded.provenance, recurring_rule_id = excluded.recurring_rule_id, "
                         "occurrence_date = excluded.occurrence_date, resolved_at = CURRENT_TIMESTAMP",
     kOk, "SELECT occurrence_date FROM planned_provenance WHERE transaction_id = @rent_apr", "2024-05-10"},
    {"independent_rows_never_conflict", "",
     kProvenanceInsert + "(@gift, 'independent', NULL, NULL), (@save_mar, 'independent', NULL, NULL)", kOk},
    {"provenance_of_opening_refused", "", kProvenanceInsert + "(@open, 'independent', NULL, NULL)",
     "invalid planned provenance"},
    {"link_to_missing_rule_refused", "", kProvenanceInsert + "(@gift, 'linked', @nothing, '2024-04-20')",
     "invalid planned provenance"},
    {"provenance_moved_to_other_transaction_refused", "",
     "UPDATE planned_provenance SET transaction_id = @gift WHERE transaction_id = @rent_apr",
     "invalid planned provenance"},
    {"independent_row_with_rule_refused", "", kProvenanceInsert + "(@gift, 'independent', @rent_rule, NULL)", kCheck},
    {"linked_row_without_date_refused", "", kProvenanceInsert + "(@gift, 'linked', @rent_rule, NULL)", kCheck},
    {"deleted_planned_transaction_takes_provenance_not_audit",
     "INSERT INTO planned_provenance_audit (id, transaction_id, old_provenance, new_provenance, recurring_rule_id, "
     "occurrence_date) VALUES (@audit1, @rent_apr, 'unknown', 'linked', @rent_rule, '2024-04-10');",
     "DELETE FROM transaction_entries WHERE transaction_id = @rent_apr; DELETE FROM transactions WHERE id = @rent_apr;",
     kOk,
     "SELECT (SELECT count(*) FROM planned_provenance WHERE transaction_id = @rent_apr) || '/' || "
     "(SELECT count(*) FROM planned_provenance_audit)",
     "0/1"},
    {"audit_of_unknown_old_provenance_refused", "",
     "INSERT INTO planned_provenance_audit (id, transaction_id, old_provenance, new_provenance) "
     "VALUES (@audit1, @gift, 'other', 'independent')",
     kCheck},
    {"incomplete_treasury_reference_refused", "",
     "INSERT INTO treasury_account_settings (account_id, reference_date) VALUES (@main, '2024-01-01')", kCheck},
    {"complete_treasury_reference_accepted", "",
     "INSERT INTO treasury_account_settings VALUES (@main, '2024-01-01', 120000, 'EUR', '2023-01-01')", kOk},
};
// The table is read when the tests are registered, before main runs, so it has to be defined above
// this line, where its strings are already built.
INSTANTIATE_TEST_SUITE_P(Cases, CorrectionsProvenanceSchema, ::testing::ValuesIn(kCorrectionsProvenance), case_name);

// The locks that postings, corrections, cancellations and links put on the ledger rows.
class PostingLocksSchema : public GuardTest {};
// The statements here mostly touch the ledger tables themselves, while the audit rows and the
// marker come from the setup.
TEST_P(PostingLocksSchema, Guard) { run(); }

// Raised for a change of label or status, for a delete, and for a date change without the marker
// or to a date other than the recorded one. Writing label = label is refused as well: outside a
// window, an update that changes nothing still counts as an update.
const std::string kTransactionLocked = "posted recurring transaction is locked";
// Raised for an added or deleted entry, a change of account, and an amount changed without the
// marker. With the marker in place, a wrong amount gets a different message, about the missing
// matching audit, so the text tells whether a window was open.
const std::string kEntryLocked = "posted recurring entry is locked";
// Splits follow the same pattern as entries, but a change of category stays locked even inside a
// window. After a cancellation the split guard answers with a message of its own, while the entry
// guard keeps the usual one.
const std::string kSplitLocked = "posted recurring split is locked";

// Inside the window of kOpenCorrection, 2024-03-12 and -85000 pass while 2024-03-13 and -86000 do
// not. A reconciliation at 2024-03-11 made after the marker still blocks the move, since it covers
// the old date, the 10th. Where a case tests an account or category change, its correction keeps
// the amount as it is, so that nothing but the forbidden column differs. Planned linked rows are
// looser: amount and date may change, the account may not, and a mortgage payment cannot be posted
// by setting its status.
const GuardCase kPostingLocks[] = {
    {"label_of_posted_occurrence_locked", "", "UPDATE transactions SET label = 'X' WHERE id = @rent_mar",
     kTransactionLocked},
    {"label_locked_inside_a_correction", kOpenCorrection, "UPDATE transactions SET label = 'X' WHERE id = @rent_mar",
     kTransactionLocked},
    {"unchanged_update_without_marker_locked", "", "UPDATE transactions SET label = label WHERE id = @rent_mar",
     kTransactionLocked},
    {"status_set_to_planned_locked", "", "UPDATE transactions SET status = 'planned' WHERE id = @rent_mar",
     kTransactionLocked},
    {"posted_occurrence_not_deleted", "", "DELETE FROM transactions WHERE id = @rent_mar", kTransactionLocked},
    {"date_change_without_marker_locked", "",
     "UPDATE transactions SET transaction_date = '2024-03-12' WHERE id = @rent_mar", kTransactionLocked},
    {"date_change_to_audited_date_accepted", kOpenCorrection,
     "UPDATE transactions SET transaction_date = '2024-03-12' WHERE id = @rent_mar", kOk},
    {"date_change_to_other_date_inside_correction_locked", kOpenCorrection,
     "UPDATE transactions SET transaction_date = '2024-03-13' WHERE id = @rent_mar", kTransactionLocked},
    {"date_change_after_reconciliation_of_the_new_date_locked",
     kOpenCorrection + "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-11', 0, 'EUR');",
     "UPDATE transactions SET transaction_date = '2024-03-12' WHERE id = @rent_mar", kTransactionLocked},
    {"posted_transfer_date_locked", "", "UPDATE transactions SET transaction_date = '2024-03-02' WHERE id = @save_mar",
     kTransactionLocked},
    {"entry_amount_without_marker_locked", "",
     "UPDATE transaction_entries SET amount_minor = -85000 WHERE id = @rent_mar_e", kEntryLocked},
    {"entry_amount_to_audited_amount_accepted", kOpenCorrection,
     "UPDATE transaction_entries SET amount_minor = -85000 WHERE id = @rent_mar_e", kOk},
    {"entry_amount_to_other_amount_inside_correction_refused", kOpenCorrection,
     "UPDATE transaction_entries SET amount_minor = -86000 WHERE id = @rent_mar_e",
     "recurring entry correction requires matching audit"},
    {"entry_moved_to_other_account_locked", "",
     "UPDATE transaction_entries SET account_id = @savings WHERE id = @rent_mar_e", kEntryLocked},
    {"entry_moved_to_other_account_inside_date_correction_locked", insert(Correction{.new_amount = "-80000"}) + kMarker,
     "UPDATE transaction_entries SET account_id = @savings WHERE id = @rent_mar_e", kEntryLocked},
    {"entry_added_to_posted_occurrence_locked", "",
     "INSERT INTO transaction_entries VALUES (@e9, @rent_mar, @savings, 5, 'EUR')", kEntryLocked},
    {"entry_of_posted_occurrence_not_deleted", "", "DELETE FROM transaction_entries WHERE id = @rent_mar_e",
     kEntryLocked},
    {"transfer_entry_amount_locked", "", "UPDATE transaction_entries SET amount_minor = -1 WHERE id = @save_mar_out",
     kEntryLocked},
    {"split_added_to_posted_occurrence_locked", "",
     "INSERT INTO transaction_splits VALUES (@s9, @rent_mar_e, @fuel, -1, 'EUR')", kSplitLocked},
    {"split_of_posted_occurrence_not_deleted", "", "DELETE FROM transaction_splits WHERE id = @rent_mar_s2",
     kSplitLocked},
    {"split_amount_without_marker_locked", "",
     "UPDATE transaction_splits SET amount_minor = -65000 WHERE id = @rent_mar_s1", kSplitLocked},
    {"split_amount_before_its_audit_row_refused", kOpenCorrection,
     "UPDATE transaction_splits SET amount_minor = -65000 WHERE id = @rent_mar_s1",
     "recurring split correction requires matching audit"},
    {"split_amount_after_its_audit_row_accepted",
     kOpenCorrection + "INSERT INTO recurring_standard_correction_splits VALUES (@fix1, @rent_mar_s1, -60000, -65000);",
     "UPDATE transaction_splits SET amount_minor = -65000 WHERE id = @rent_mar_s1", kOk},
    {"split_category_change_locked_inside_correction",
     insert(Correction{.new_amount = "-80000", .new_date = "'2024-03-10'"}) +
         "INSERT INTO recurring_standard_correction_splits VALUES (@fix1, @rent_mar_s1, -60000, -60000);" + kMarker,
     "UPDATE transaction_splits SET category_id = @fuel WHERE id = @rent_mar_s1", kSplitLocked},
    {"cancelled_entry_not_updated", insert(Cancellation{}),
     "UPDATE transaction_entries SET amount_minor = -1 WHERE id = @rent_mar_e", kEntryLocked},
    {"cancelled_split_not_updated", insert(Cancellation{}),
     "UPDATE transaction_splits SET amount_minor = -1 WHERE id = @rent_mar_s1",
     "cancelled recurring split is immutable"},
    {"linked_planned_amount_and_date_change_accepted", "",
     "UPDATE transaction_entries SET amount_minor = -81000 WHERE id = @rent_apr_e;"
     "UPDATE transactions SET transaction_date = '2024-04-11' WHERE id = @rent_apr;",
     kOk},
    {"linked_planned_entry_moved_to_other_account_refused", "",
     "UPDATE transaction_entries SET account_id = @savings WHERE id = @rent_apr_e",
     "unlink planned occurrence before changing account"},
    {"independent_planned_entry_moved_to_other_account_accepted", "",
     "UPDATE transaction_entries SET account_id = @savings WHERE id = @gift_e", kOk},
    {"linked_mortgage_payment_posted_by_status_refused", "",
     "UPDATE transactions SET status = 'posted' WHERE id = @loan_apr", "post mortgage through its payment workflow"},
    {"linked_ordinary_occurrence_posted_by_status_accepted", "",
     "UPDATE transactions SET status = 'posted' WHERE id = @rent_apr", kOk},
};
// These are the single-statement locks; the tests below run several statements on one open
// database, which the table form cannot express.
INSTANTIATE_TEST_SUITE_P(Cases, PostingLocksSchema, ::testing::ValuesIn(kPostingLocks), case_name);

// The standard correction window, played as the correction service writes it.
class StandardCorrectionWindow : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so each gets its own directory. The member is
    // destroyed after the test body has ended, and so after the local database that was opened in
    // it.
    TempDir dir;
};

// Runs a complete correction in one transaction, then tries to write to the same three rows again
// on the same connection.
TEST_F(StandardCorrectionWindow, TheAuditedChangePassesInsideTheWindowAndNothingElseOutside) {
    TestDb db = open_copy(dir);
    // exec returns an empty string on success and the error text otherwise. ASSERT stops the test
    // here, as the checks below mean nothing if the correction was not written. BEGIN IMMEDIATE
    // takes SQLite's write lock at the start and not at the first write.
    ASSERT_EQ(db.exec(with_uuids("BEGIN IMMEDIATE;" + kAppliedCorrection + "COMMIT;")), "");

    // Joining each split by its id puts the whole result in one row, with the values read as text.
    // The parts still add up: -65000 and -20000 make -85000. The food split was not part of the
    // correction and keeps its amount.
    EXPECT_EQ(db.rows(with_uuids("SELECT t.transaction_date, e.amount_minor, s1.amount_minor, s2.amount_minor "
                                 "FROM transactions AS t JOIN transaction_entries AS e ON e.transaction_id = t.id "
                                 "JOIN transaction_splits AS s1 ON s1.id = @rent_mar_s1 "
                                 "JOIN transaction_splits AS s2 ON s2.id = @rent_mar_s2 WHERE t.id = @rent_mar")),
              (std::vector<std::vector<std::string>>{{"2024-03-12", "-85000", "-65000", "-20000"}}));
    // The marker table must be empty at commit, because it is the presence of the row that keeps
    // the window open. The DELETE that ends kAppliedCorrection does this; no trigger is relied on
    // for it.
    EXPECT_EQ(db.value("SELECT count(*) FROM recurring_standard_correction_context"), "0");

    // Outside the window, even the values just audited cannot be written again.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transactions SET transaction_date = '2024-03-12' WHERE id = @rent_mar")),
              kTransactionLocked);
    // -90000 was never recorded, yet the answer is the plain lock and not the message about a
    // matching audit. With the marker gone, the amount is not what decides.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET amount_minor = -90000 WHERE id = @rent_mar_e")),
              kEntryLocked);
    // The recorded split change, -60000 to -65000, is still in the audit table, but without the
    // marker the split is locked like the entry.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_splits SET amount_minor = -70000 WHERE id = @rent_mar_s1")),
              kSplitLocked);
}

// With two corrections recorded, the guards must compare with version 2. Values from version 1
// would be accepted if they looked at any correction of the transaction.
TEST_F(StandardCorrectionWindow, AChangeOtherThanTheLatestAuditIsRefusedInsideTheWindow) {
    TestDb db = open_copy(dir);
    // Puts the first correction in place, so the rent now stands at -85000 on the 12th. The next
    // correction must use these as its old values.
    ASSERT_EQ(db.exec(with_uuids("BEGIN IMMEDIATE;" + kAppliedCorrection + "COMMIT;")), "");

    // A second correction, -850.00 to -900.00, keeping the 12th.
    ASSERT_EQ(db.exec(with_uuids("BEGIN IMMEDIATE;" +
                                 insert(Correction{.id = "@fix2",
                                                   .old_amount = "-85000",
                                                   .new_amount = "-90000",
                                                   .old_date = "'2024-03-12'",
                                                   .new_date = "'2024-03-12'",
                                                   .version = "2"}) +
                                 kMarker)),
              "");
    // The batch above has no COMMIT, so its transaction and its marker are still open here. -80000
    // is the amount from before the first correction: it was valid once, but the latest correction
    // allows -90000.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET amount_minor = -80000 WHERE id = @rent_mar_e")),
              "recurring entry correction requires matching audit");
    // The 10th is the old date of version 1, while version 2 keeps the 12th. The date guard has no
    // separate message for a mismatch, so the general lock is expected even though the window is
    // open.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transactions SET transaction_date = '2024-03-10' WHERE id = @rent_mar")),
              kTransactionLocked);
    // Split rows belong to one correction. @fix2 recorded none, and the row recorded under @fix1
    // does not open the split for it.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_splits SET amount_minor = -70000 WHERE id = @rent_mar_s1")),
              "recurring split correction requires matching audit");
    // The three refusals undid just their own statements. Had one of them rolled back the
    // transaction, the marker would be gone, this update would be locked and COMMIT would find
    // nothing to commit. The marker is deleted before the commit, as in the first correction.
    EXPECT_EQ(db.exec(with_uuids("UPDATE transaction_entries SET amount_minor = -90000 WHERE id = @rent_mar_e;"
                                 "DELETE FROM recurring_standard_correction_context; COMMIT;")),
              "");

    // The history forms a chain: the old amount and date of version 2 are the new ones of version
    // 1, -85000 and 2024-03-12. The refused attempts left no trace in it.
    EXPECT_EQ(db.rows(with_uuids("SELECT version, old_amount_minor, new_amount_minor, old_transaction_date, "
                                 "new_transaction_date FROM recurring_standard_corrections ORDER BY version")),
              (std::vector<std::vector<std::string>>{{"1", "-80000", "-85000", "2024-03-10", "2024-03-12"},
                                                     {"2", "-85000", "-90000", "2024-03-12", "2024-03-12"}}));
    // The entry holds the new amount of the last version, so the ledger and its audit end in
    // agreement.
    EXPECT_EQ(db.value(with_uuids("SELECT amount_minor FROM transaction_entries WHERE id = @rent_mar_e")), "-90000");
}

}  // namespace
}  // namespace quillmoor::storage
