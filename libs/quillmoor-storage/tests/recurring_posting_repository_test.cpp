// Posting due occurrences of recurring rules on a migrated data file: the rows a
// standard, a transfer and a mortgage posting write, the refusals when the data
// changed after the preview (each leaving the data file exactly as it was), and
// the lock the schema puts on a posted transaction.

#include "quillmoor/storage/recurring_posting_repository.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::date;
using testing::error_of;
using testing::id;
using testing::with_uuids;

using application::ApplicationError;
using domain::AmortizationRow;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Liability;
using domain::LiabilityValuation;
using domain::Money;
using domain::RecurringOccurrence;
using domain::RecurringRuleKind;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionSplit;
using domain::TransactionStatus;
using Kind = ApplicationError::Kind;
namespace repo = recurring_posting_repository;

// Amounts are in cents: eur(-80000) is 800.00 EUR leaving an account.
Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }
// Derives the names of dependent rows: "rent_tx" and "_e" give "rent_tx_e", which id() maps to the
// same identifier that @rent_tx_e has in the SQL.
std::string name(std::string_view base, std::string_view suffix) { return std::string{base} + std::string{suffix}; }

// Rules of every shape, each with its first revision; a simplified mortgage
// (House: 5,000.00 owed, 1,000.00 a month on the 5th) and a detailed one (Flat:
// 100,000.00 owed, plan in force from 20 February).
constexpr const char* kBase = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
INSERT INTO categories (id, household_id, name, kind) VALUES (@rent, @home, 'Rent', 'expense');
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@rent_rule, @home, @main, 'Rent', -80000, 'EUR', @rent, 'monthly', '2024-01-10', NULL, 1, 'standard', NULL),
    (@gym_rule, @home, @main, 'Gym', -3000, 'EUR', NULL, 'monthly', '2024-01-15', NULL, 1, 'standard', NULL),
    (@save_rule, @home, @main, 'Save', 10000, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'transfer', @savings),
    (@loan_rule, @home, @main, 'Loan', -100000, 'EUR', NULL, 'monthly', '2024-01-05', NULL, 1, 'standard', NULL),
    (@plan_rule, @home, @main, 'Plan', -130000, 'EUR', NULL, 'monthly', '2024-01-20', NULL, 1, 'standard', NULL);
-- Each rule's first revision; its id is the rule's with the last digit changed.
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active,
    schedule_start_date)
SELECT substr(id, 1, 35) || CASE substr(id, 36, 1) WHEN 'a' THEN 'b' ELSE 'a' END, id, start_date, rule_kind,
    account_id, destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date,
    active, start_date
FROM recurring_rules;
INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                         linked_asset_id, archived) VALUES
    (@house, @home, 'House', 'mortgage', 'EUR', 1000000, '2023-01-05', NULL, 0),
    (@flat, @home, 'Flat', 'mortgage', 'EUR', 20000000, '2023-01-20', NULL, 0);
INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@house, @ann, 0), (@flat, @ann, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id) VALUES
    (@house, 1000000, 500000, 'EUR', '2023-01-05', 120, 100000, 5, @main, 300, 'Bank', @loan_rule),
    (@flat, 20000000, 10000000, 'EUR', '2023-01-20', 240, 130000, 20, @main, 300, 'Bank', @plan_rule);
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@house_v0, @house, '2024-01-05', 500000, 'EUR'), (@flat_v0, @flat, '2024-01-20', 10000000, 'EUR');
INSERT INTO mortgage_amortization_terms (liability_id, recurring_rule_id, anchor_principal_minor, currency,
    annual_rate_bps, duration_months, first_payment_date, payment_day, first_period_kind, insurance_kind) VALUES
    (@flat, @plan_rule, 10000000, 'EUR', 300, 120, '2024-02-20', 20, 'ordinary', 'none');
)sql";

// Everything a posting may write, in one line.
constexpr const char* kState = R"sql(
SELECT (SELECT count(*) FROM transactions) || '|' || (SELECT count(*) FROM transaction_entries) || '|'
    || (SELECT count(*) FROM transaction_splits) || '|' || (SELECT count(*) FROM recurring_postings) || '|'
    || (SELECT count(*) FROM liability_valuations) || '|' || (SELECT count(*) FROM mortgage_payment_details) || '|'
    || (SELECT group_concat(v, ',') FROM (SELECT outstanding_principal_minor AS v FROM mortgage_details
                                          ORDER BY liability_id)) || '|'
    || (SELECT group_concat(v, ',') FROM (SELECT recurring_rule_id || effective_from || active AS v
                                          FROM recurring_rule_revisions ORDER BY 1)) || '|'
    || (SELECT group_concat(v, ',') FROM (SELECT id || active AS v FROM recurring_rules ORDER BY 1))
)sql";

// A destination makes the occurrence a transfer; without one it is standard. The account is main,
// as in the rules of kBase. Label, amount and category have to repeat the rule's revision in force
// on the day, because posting compares them with it.
RecurringOccurrence occurrence(std::string_view rule, std::string_view day, std::string_view label, std::int64_t amount,
                               std::optional<std::string_view> category = std::nullopt,
                               std::optional<std::string_view> destination = std::nullopt) {
    return RecurringOccurrence{
        id(rule),
        date(day),
        id("main"),
        std::string{label},
        eur(amount),
        destination ? RecurringRuleKind::transfer(id(*destination)) : RecurringRuleKind::standard(),
        category ? std::optional<EntityId>{id(*category)} : std::nullopt};
}

// What the posting service would hand over for an occurrence.
struct Posting {
    // What was computed before posting; post_occurrence checks it against the data as it is now.
    repo::RecurringPostingPreview preview;
    // The rows to write. Label and amount must agree with the occurrence in the preview, or the
    // posting is refused.
    repo::RecurringPostingTransaction transaction;
    // Set for a mortgage payment, together with preview.mortgage; a rule that pays a mortgage is
    // refused without it, and one that pays none is refused with it.
    std::optional<repo::MortgagePosting> mortgage;
};

// The occurrence booked on its account, one split of the whole amount when it
// has a category.
domain::StandardTransaction standard(const RecurringOccurrence& o, std::string_view tx,
                                     std::string_view household = "home") {
    // The header is built first, then check_standard verifies header, entry and splits as a whole.
    // Both results are dereferenced at once, so the arguments must form a valid transaction.
    auto header =
        *Transaction::new_standard(id(tx), id(household), o.occurrence_date, TransactionStatus::Posted, o.label);
    TransactionEntry entry{id(name(tx, "_e")), id(tx), o.account_id, o.amount};
    std::vector<TransactionSplit> splits;
    // The split repeats the entry's whole amount, so the two agree: rent gets one split of -80000,
    // while gym has no category and gets none.
    if (o.category_id) splits.push_back(TransactionSplit{id(name(tx, "_s")), entry.id, *o.category_id, o.amount});
    return *Transaction::check_standard(std::move(header), std::move(entry), std::move(splits));
}

// Neither the preview nor the posting has a mortgage part, which is right only for rules that no
// mortgage_details row refers to.
Posting ordinary(const RecurringOccurrence& o, std::string_view tx) {
    return Posting{{o, std::nullopt}, standard(o, tx), std::nullopt};
}

// The rule starts on 10 January and is monthly, so the default day is its second due date. Other
// days must also follow the rule's schedule.
Posting rent(std::string_view day = "2024-02-10") {
    return ordinary(occurrence("rent_rule", day, "Rent", -80000, "rent"), "rent_tx");
}
Posting gym(std::string_view day = "2024-02-15") {
    return ordinary(occurrence("gym_rule", day, "Gym", -3000), "gym_tx");
}

// The rule holds the transferred sum as a positive 10000. The sign appears only in the entries,
// -10000 on main and 10000 on savings, which cancel out.
Posting save(std::string_view day = "2024-02-01") {
    const auto o = occurrence("save_rule", day, "Save", 10000, std::nullopt, "savings");
    auto header =
        *Transaction::new_transfer(id("save_tx"), id("home"), o.occurrence_date, TransactionStatus::Posted, o.label);
    TransactionEntry source{id("save_out"), id("save_tx"), id("main"), eur(-10000)};
    TransactionEntry destination{id("save_in"), id("save_tx"), id("savings"), eur(10000)};
    return Posting{{o, std::nullopt}, *domain::Transfer::check(std::move(header), source, destination), std::nullopt};
}

// Rebuilds the domain object for a liability of kBase. The caller passes the stored original
// amount and start date; a name other than "house" gives the Flat's label.
Liability liability(std::string_view which, std::int64_t original, std::string_view start) {
    return *Liability::create(id(which), id("home"), which == "house" ? "House" : "Flat",
                              domain::LiabilityKind::Mortgage, *Currency::parse("EUR"), eur(original), date(start),
                              false, {id("ann")}, std::nullopt);
}

// A payment of the House mortgage: all principal.
Posting house(std::string_view day = "2024-02-05", std::int64_t opening = 500000, std::int64_t payment = 100000) {
    // payment is given as a positive sum and negated here, since the money leaves the account.
    // With the defaults the debt goes from 500000 to 400000.
    const auto o = occurrence("loan_rule", day, "Loan", -payment);
    const auto loan = liability("house", 1000000, "2023-01-05");
    const Money closing = eur(opening - payment);
    repo::MortgagePaymentPreview preview{eur(opening), closing, loan, std::nullopt};
    // The new valuation is dated on the payment day and holds the closing debt. The paid-off flag
    // follows from it: an opening and a payment of 100000 each leave 0 and set the flag.
    repo::MortgagePosting mortgage{*LiabilityValuation::create(id("house_v1"), loan, o.occurrence_date, closing),
                                   eur(opening), std::nullopt, closing.amount_minor == 0};
    return Posting{{o, preview}, standard(o, "loan_tx"), mortgage};
}

// The defaults are one month of the Flat's plan: 3 % a year on 10000000 is 300000, a twelfth of
// which is 25000 interest. With 100000 principal and 5000 insurance the payment is 130000, the
// amount of plan_rule, and 9900000 remains. Callers that vary the parts should keep their sum at
// 130000, so that only the breakdown differs.
AmortizationRow installment(std::int64_t principal = 100000, std::int64_t interest = 25000,
                            std::int64_t insurance = 5000) {
    return AmortizationRow{1,
                           date("2024-02-20"),
                           eur(10000000),
                           eur(principal),
                           eur(interest),
                           eur(insurance),
                           eur(principal + interest + insurance),
                           eur(10000000 - principal)};
}

// The Flat's first planned installment, 20 February.
Posting flat(const AmortizationRow& row = installment(), std::optional<std::string_view> category = std::nullopt) {
    // The account pays the whole installment, 130000, while the closing debt below falls by its
    // principal alone, 100000.
    const auto o = occurrence("plan_rule", "2024-02-20", "Plan", -row.payment.amount_minor, category);
    const auto loan = liability("flat", 20000000, "2023-01-20");
    const Money closing = eur(10000000 - row.principal.amount_minor);
    repo::MortgagePaymentPreview preview{eur(10000000), closing, loan, row};
    // Closing debt, installment and paid-off flag come from the same row, so they agree unless a
    // test alters one of them afterwards.
    repo::MortgagePosting mortgage{*LiabilityValuation::create(id("flat_v1"), loan, o.occurrence_date, closing),
                                   eur(10000000), row, row.remaining_principal.amount_minor == 0};
    return Posting{{o, preview}, standard(o, "flat_tx"), mortgage};
}

// Holds kBase on a migrated data file. Postings go through the repository, while setup and checks
// use plain SQL, so a mistake in the repository cannot hide itself in the results.
class PostingTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(kBase);
    }
    // with_uuids replaces the @names by identifiers, here and in value() and rows(), so a query
    // can name the rows that id() produced in C++.
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }
    std::vector<std::vector<std::string>> rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }
    // kState contains no @names and goes in as it is. Besides row counts it lists the outstanding
    // principals, the revisions' dates and the active flags, so a changed value shows up as well
    // as an added or deleted row.
    std::string state() { return raw->value(kState); }

    // Hands over the three parts unaltered, so a test can spoil one and leave the others valid.
    Result<void> post(const Posting& posting) {
        return repo::post_occurrence(*database, posting.preview, posting.transaction, posting.mortgage);
    }

    using Table = std::vector<std::vector<std::string>>;
};

// Identifiers are compared inside the SQL, where SQLite gives 1 for equal and 0 for different, so
// the expected tables need no UUIDs. A missing value appears as the text NULL.
TEST_F(PostingTest, StandardOccurrenceWritesTheTransactionItsSplitAndTheLink) {
    ASSERT_EQ(error_of(post(rent())), std::nullopt);

    EXPECT_EQ(rows("SELECT id = @rent_tx, household_id = @home, transaction_date, status, label, transaction_kind "
                   "FROM transactions"),
              (Table{{"1", "1", "2024-02-10", "posted", "Rent", "standard"}}));
    EXPECT_EQ(rows("SELECT id = @rent_tx_e, transaction_id = @rent_tx, account_id = @main, amount_minor, "
                   "currency_code FROM transaction_entries"),
              (Table{{"1", "1", "1", "-80000", "EUR"}}));
    EXPECT_EQ(rows("SELECT id = @rent_tx_s, transaction_entry_id = @rent_tx_e, category_id = @rent, amount_minor, "
                   "currency_code FROM transaction_splits"),
              (Table{{"1", "1", "1", "-80000", "EUR"}}));
    // Only a mortgage payment has a valuation to link to, so the last column stays NULL here.
    EXPECT_EQ(rows("SELECT recurring_rule_id = @rent_rule, occurrence_date, transaction_id = @rent_tx, "
                   "liability_valuation_id FROM recurring_postings"),
              (Table{{"1", "2024-02-10", "1", "NULL"}}));
}

// gym_rule has no category, and that must lead to no split at all.
TEST_F(PostingTest, RuleWithoutCategoryPostsOneEntryAndNoSplit) {
    ASSERT_EQ(error_of(post(gym())), std::nullopt);
    EXPECT_EQ(rows("SELECT (SELECT count(*) FROM transaction_entries WHERE transaction_id = @gym_tx), "
                   "(SELECT count(*) FROM transaction_splits), (SELECT count(*) FROM recurring_postings)"),
              (Table{{"1", "0", "1"}}));
}

TEST_F(PostingTest, TransferOccurrenceWritesBothEntriesAndNoSplit) {
    ASSERT_EQ(error_of(post(save())), std::nullopt);

    EXPECT_EQ(rows("SELECT transaction_kind, status FROM transactions WHERE id = @save_tx"),
              (Table{{"transfer", "posted"}}));
    // Ordered by amount, so the outflow from main comes first. The zeros in the second row show
    // that the inflow has its own id and another account.
    EXPECT_EQ(rows("SELECT id = @save_out, account_id = @main, amount_minor FROM transaction_entries "
                   "ORDER BY amount_minor"),
              (Table{{"1", "1", "-10000"}, {"0", "0", "10000"}}));
    EXPECT_EQ(value("SELECT count(*) FROM transaction_splits"), "0");
    EXPECT_EQ(rows("SELECT recurring_rule_id = @save_rule, transaction_id = @save_tx, liability_valuation_id "
                   "FROM recurring_postings"),
              (Table{{"1", "1", "NULL"}}));
}

// The debt falls by the whole payment, 500000 - 100000 = 400000. The mortgage record, the new
// valuation and the view of effective valuations must all show that figure, since the next payment
// takes it as its opening principal.
TEST_F(PostingTest, SimplifiedMortgagePaymentLowersTheDebtWithoutBreakdown) {
    ASSERT_EQ(error_of(post(house())), std::nullopt);

    EXPECT_EQ(rows("SELECT account_id = @main, amount_minor FROM transaction_entries WHERE transaction_id = @loan_tx"),
              (Table{{"1", "-100000"}}));
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details WHERE liability_id = @house"), "400000");
    // The valuation of January stays as it was beside the new one, so the debt keeps its history.
    EXPECT_EQ(rows("SELECT id = @house_v1, valuation_date, outstanding_minor, currency FROM liability_valuations "
                   "WHERE liability_id = @house ORDER BY valuation_date"),
              (Table{{"0", "2024-01-05", "500000", "EUR"}, {"1", "2024-02-05", "400000", "EUR"}}));
    EXPECT_EQ(value("SELECT outstanding_minor FROM effective_liability_valuations WHERE id = @house_v1"), "400000");
    // The House has no amortization terms, so there is no split into principal and interest to
    // store.
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_details"), "0");
    // This link ties the valuation to its payment; the schema's lock on posted valuations is
    // tested further down.
    EXPECT_EQ(
        value("SELECT liability_valuation_id = @house_v1 FROM recurring_postings WHERE transaction_id = @loan_tx"),
        "1");
    // Debt remains: the rule and its revisions are untouched.
    EXPECT_EQ(rows("SELECT (SELECT active FROM recurring_rules WHERE id = @loan_rule), "
                   "(SELECT group_concat(effective_from || ':' || active) FROM recurring_rule_revisions "
                   "WHERE recurring_rule_id = @loan_rule)"),
              (Table{{"1", "2024-01-05:1"}}));
}

// The account is charged 130000 but the debt falls by 100000, from 10000000 to 9900000: interest
// and insurance do not repay anything.
TEST_F(PostingTest, DetailedMortgagePaymentKeepsTheInstallmentBreakdown) {
    ASSERT_EQ(error_of(post(flat())), std::nullopt);

    EXPECT_EQ(rows("SELECT transaction_id = @flat_tx, liability_id = @flat, recurring_rule_id = @plan_rule, "
                   "occurrence_date, opening_principal_minor, principal_minor, interest_minor, insurance_minor, "
                   "closing_principal_minor, currency FROM mortgage_payment_details"),
              (Table{{"1", "1", "1", "2024-02-20", "10000000", "100000", "25000", "5000", "9900000", "EUR"}}));
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details WHERE liability_id = @flat"), "9900000");
    EXPECT_EQ(rows("SELECT valuation_date, outstanding_minor FROM liability_valuations WHERE id = @flat_v1"),
              (Table{{"2024-02-20", "9900000"}}));
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE transaction_id = @flat_tx"), "-130000");
    EXPECT_EQ(value("SELECT liability_valuation_id = @flat_v1 FROM recurring_postings"), "1");
}

// The whole payment of 130000 is principal here. Zero interest or insurance is allowed, while zero
// principal is refused (InstallmentWithoutPrincipal).
TEST_F(PostingTest, DetailedInstallmentWithoutInterestOrInsuranceIsAccepted) {
    ASSERT_EQ(error_of(post(flat(installment(130000, 0, 0)))), std::nullopt);
    EXPECT_EQ(value("SELECT interest_minor || '/' || insurance_minor FROM mortgage_payment_details"), "0/0");
}

// The last payment, on 31 December: the rule stops from 1 January, a later
// revision included, and the posted history stays.
TEST_F(PostingTest, FinalPaymentClosesTheRuleFromTheNextDay) {
    // The mortgage record and the latest valuation, of 30 November, are both set to 100000. They
    // must equal the opening principal handed over below, or the posting would be refused as
    // changed.
    arrange_ids(R"sql(
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active,
    schedule_start_date) VALUES
    (@loan_dec, @loan_rule, '2024-12-01', 'standard', @main, NULL, 'Loan', -100000, 'EUR', NULL, 'monthly', NULL, 1,
     '2024-01-31'),
    (@loan_feb, @loan_rule, '2025-02-01', 'standard', @main, NULL, 'Loan', -100000, 'EUR', NULL, 'monthly', NULL, 1,
     '2024-01-31');
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@house_v_nov, @house, '2024-11-30', 100000, 'EUR');
UPDATE mortgage_details SET outstanding_principal_minor = 100000 WHERE liability_id = @house;
)sql");
    // Opening debt and payment are equal, so the closing debt is 0 and house() sets the paid-off
    // flag.
    ASSERT_EQ(error_of(post(house("2024-12-31", 100000, 100000))), std::nullopt);

    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details WHERE liability_id = @house"), "0");
    EXPECT_EQ(value("SELECT outstanding_minor FROM liability_valuations WHERE id = @house_v1"), "0");
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_details"), "0");
    EXPECT_EQ(value("SELECT active FROM recurring_rules WHERE id = @loan_rule"), "0");
    // The December revision is in force on the payment day, so its copy starts on 2025-01-01,
    // inactive and with the same schedule start, 2024-01-31. The February revision is switched off
    // in place, since it would otherwise revive the rule. The two older ones stay active, because
    // they describe days on which payments were still due.
    EXPECT_EQ(rows("SELECT effective_from, active, amount_minor, schedule_start_date FROM recurring_rule_revisions "
                   "WHERE recurring_rule_id = @loan_rule ORDER BY effective_from"),
              (Table{{"2024-01-05", "1", "-100000", "2024-01-05"},
                     {"2024-12-01", "1", "-100000", "2024-01-31"},
                     {"2025-01-01", "0", "-100000", "2024-01-31"},
                     {"2025-02-01", "0", "-100000", "2024-01-31"}}));
    EXPECT_EQ(value("SELECT count(*) FROM recurring_postings WHERE recurring_rule_id = @loan_rule"), "1");
}

// A revision that already starts the day after the last payment is made
// inactive instead of being copied.
TEST_F(PostingTest, FinalPaymentDeactivatesARevisionOfTheNextDay) {
    // The payment falls on 5 February, so loan_next starts exactly on the following day. The
    // stored valuation is lowered along with the principal to keep the two equal.
    arrange_ids(R"sql(
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active,
    schedule_start_date) VALUES
    (@loan_next, @loan_rule, '2024-02-06', 'standard', @main, NULL, 'Loan', -100000, 'EUR', NULL, 'monthly', NULL,
     1, '2024-01-05');
UPDATE mortgage_details SET outstanding_principal_minor = 100000 WHERE liability_id = @house;
UPDATE liability_valuations SET outstanding_minor = 100000 WHERE id = @house_v0;
)sql");
    ASSERT_EQ(error_of(post(house("2024-02-05", 100000, 100000))), std::nullopt);
    // Two rows and not three, the second still with the id of loan_next: the revision was updated,
    // not replaced.
    EXPECT_EQ(rows("SELECT effective_from, active, id = @loan_next FROM recurring_rule_revisions "
                   "WHERE recurring_rule_id = @loan_rule ORDER BY effective_from"),
              (Table{{"2024-01-05", "1", "0"}, {"2024-02-06", "0", "1"}}));
}

// Both postings are needed: the rent has a split to protect, the House payment a valuation. The
// changes are made in plain SQL, so the refusals come from the schema and hold for writers that do
// not use the repository.
TEST_F(PostingTest, PostedTransactionIsLockedAgainstOrdinaryChanges) {
    ASSERT_EQ(error_of(post(rent())), std::nullopt);
    ASSERT_EQ(error_of(post(house())), std::nullopt);

    EXPECT_EQ(raw->exec(with_uuids("UPDATE transactions SET label = 'Other' WHERE id = @rent_tx")),
              "posted recurring transaction is locked");
    EXPECT_EQ(raw->exec(with_uuids("DELETE FROM transactions WHERE id = @rent_tx")),
              "posted recurring transaction is locked");
    EXPECT_EQ(raw->exec(with_uuids("UPDATE transaction_entries SET amount_minor = -1 WHERE id = @rent_tx_e")),
              "posted recurring entry is locked");
    EXPECT_EQ(raw->exec(with_uuids("UPDATE transaction_splits SET amount_minor = -1 WHERE id = @rent_tx_s")),
              "posted recurring split is locked");
    EXPECT_EQ(raw->exec(with_uuids("UPDATE liability_valuations SET outstanding_minor = 1 WHERE id = @house_v1")),
              "posted mortgage valuation is locked");
}

TEST_F(PostingTest, SecondPostingOfTheSameOccurrenceIsRefused) {
    ASSERT_EQ(error_of(post(gym())), std::nullopt);
    // Taken after the first posting, so that the comparison covers only what the second attempt
    // does.
    const auto before = state();
    Posting again = gym();
    // A transaction with new identifiers, so that the refusal must come from the occurrence being
    // posted already and not from a repeated transaction id.
    again.transaction = standard(again.preview.occurrence, "gym_again");
    EXPECT_EQ(error_of(post(again)), ApplicationError{Kind::RecurringOccurrenceAlreadyPosted});
    EXPECT_EQ(state(), before);
}

// The new amount applies from 16 February, one day after the occurrence, so -3000 is still right
// for the 15th. kGymRevisedOnTheDay makes the same change one day earlier and must be refused.
TEST_F(PostingTest, RevisionEffectiveAfterTheOccurrenceDoesNotMatter) {
    arrange_ids(R"sql(
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active,
    schedule_start_date) VALUES
    (@gym_later, @gym_rule, '2024-02-16', 'standard', @main, NULL, 'Gym', -4000, 'EUR', NULL, 'monthly', NULL, 1,
     '2024-01-15');
)sql");
    EXPECT_EQ(error_of(post(gym())), std::nullopt);
}

// Each refusal leaves the data file exactly as it was. `change` runs after the
// preview was computed; `edit` turns the caller's input into the faulty one.
struct Refusal {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A function and not a finished value, so the posting is built when its test runs and not
    // while the parameters are being registered.
    std::function<Posting()> posting;
    // SQL that may use @names; it runs on top of kBase.
    const char* change;
    // Usually given as a bare Kind, which converts to an error; the currency case needs the full
    // domain error with both codes.
    ApplicationError expected;
};

// googletest calls this to show a parameter; without it a failure would print the bytes of the
// struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class PostingRefusalTest : public PostingTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PostingRefusalTest, RefusesAndWritesNothing) {
    const Refusal& refusal = GetParam();
    arrange_ids(refusal.change);
    // Recorded after the change, so the change itself does not count as something the refused
    // posting wrote.
    const auto before = state();
    // Both the kind and its details are compared, so a refusal for another reason than the
    // intended one fails the test.
    EXPECT_EQ(error_of(post(refusal.posting())), refusal.expected);
    // Also covers refusals found late: whatever was inserted before the failing step must have
    // been rolled back.
    EXPECT_EQ(state(), before);
}

constexpr const char* kNoChange = "";
// In force from the day of the occurrence itself, with -4000 where the preview has -3000:
// effective_from includes its own day.
constexpr const char* kGymRevisedOnTheDay = R"sql(
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active,
    schedule_start_date) VALUES
    (@gym_new, @gym_rule, '2024-02-15', 'standard', @main, NULL, 'Gym', -4000, 'EUR', NULL, 'monthly', NULL, 1,
     '2024-01-15');
)sql";

// Changes the preview alone. The transaction's header keeps the label it was built with, so the
// two no longer agree.
Posting with_label(Posting posting, std::string_view label) {
    posting.preview.occurrence.label = std::string{label};
    return posting;
}

// The data file holds one household: the rule is not in any other.
Posting away() {
    // The preview stays valid; only the transaction names the other household, and the rule is
    // looked up there.
    Posting posting = gym();
    posting.transaction = standard(posting.preview.occurrence, "gym_tx", "away");
    return posting;
}

// A mortgage posting for a rule that pays no mortgage.
Posting gym_as_mortgage() {
    // Takes the day and the amount of the gym occurrence, 3000 on 15 February, so the closing debt
    // is 497000 and the mortgage part fits the transaction. What remains wrong is that no mortgage
    // refers to gym_rule.
    Posting mortgage = house("2024-02-15", 500000, 3000);
    Posting posting = gym();
    posting.preview.mortgage = mortgage.preview.mortgage;
    posting.mortgage = mortgage.mortgage;
    return posting;
}

// Both mortgage parts are dropped, so the input agrees with itself and looks like an ordinary
// posting. The refusal must come from the stored mortgage that names loan_rule.
Posting house_without_mortgage() {
    Posting posting = house();
    posting.preview.mortgage.reset();
    posting.mortgage.reset();
    return posting;
}

// The detailed payment handed over as a simplified one.
Posting flat_without_installment() {
    // The installment is removed from preview and posting alike, so they still match. The stored
    // plan, whose first payment is due on 20 February, is what demands one.
    Posting posting = flat();
    posting.preview.mortgage->installment.reset();
    posting.mortgage->installment.reset();
    return posting;
}

Posting gym_with_other_amount() {
    Posting posting = gym();
    const auto& o = posting.preview.occurrence;
    auto header =
        *Transaction::new_standard(id("gym_tx"), id("home"), o.occurrence_date, TransactionStatus::Posted, o.label);
    // One cent less than the occurrence's 3000. The transaction is valid in itself, so only the
    // comparison with the preview can catch it.
    posting.transaction = *Transaction::check_standard(
        std::move(header), TransactionEntry{id("gym_e"), id("gym_tx"), id("main"), eur(-2999)}, {});
    return posting;
}

// Paid off claimed while debt remains.
Posting house_falsely_paid_off() {
    // The closing debt is still 400000. Accepting the flag would end the rule while payments are
    // due.
    Posting posting = house();
    posting.mortgage->paid_off = true;
    return posting;
}

// A simplified payment is all principal: a new debt other than the old one
// less the payment would let the stored debt drift from the payments.
Posting house_with_other_closing() {
    Posting posting = house();
    const auto loan = liability("house", 1000000, "2023-01-05");
    // Preview and valuation both get 450000, so they agree with each other. The payment of 100000
    // on 500000 allows only 400000.
    posting.preview.mortgage->closing_principal = eur(450000);
    posting.mortgage->valuation = *LiabilityValuation::create(id("house_v1"), loan, date("2024-02-05"), eur(450000));
    return posting;
}

AmortizationRow with_usd_principal() {
    AmortizationRow row = installment();
    // Changed after the sums were made, so the payment and the remaining principal are still in
    // EUR and the currencies clash inside one row.
    row.principal.currency = *Currency::parse("USD");
    return row;
}

// Most data changes are as small as the rule allows: the gym revision ends on 14 February, one day
// early, and the House principal is off by one cent. Some cases depend on dates: a posting on 1
// February blocks the one on the 5th because both fall in one month, and the valuation of 31
// January counts instead of the one of 5 January. The plan revision with another payment account
// starts on 21 February, after the payment, and still causes a refusal.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PostingRefusalTest,
    ::testing::Values(
        Refusal{"LabelOtherThanTheHeaders", [] { return with_label(gym(), "Gym club"); }, kNoChange, Kind::Repository},
        Refusal{"EntryOtherThanTheOccurrence", gym_with_other_amount, kNoChange, Kind::Repository},
        Refusal{"FlagPaidOffWhileDebtRemains", house_falsely_paid_off, kNoChange, Kind::Repository},
        Refusal{"RuleOfAnotherHousehold", away, kNoChange, Kind::RecurringRuleNotFound},
        Refusal{"RuleDeleted", [] { return gym(); },
                "DELETE FROM recurring_rule_revisions WHERE recurring_rule_id = @gym_rule;"
                "DELETE FROM recurring_rules WHERE id = @gym_rule;",
                Kind::RecurringRuleNotFound},
        Refusal{"RevisedAmountInForceOnTheDay", [] { return gym(); }, kGymRevisedOnTheDay,
                Kind::RecurringPostingChanged},
        Refusal{"NoRevisionInForce", [] { return gym(); },
                "UPDATE recurring_rule_revisions SET effective_from = '2024-03-01' WHERE recurring_rule_id = "
                "@gym_rule;",
                Kind::RecurringPostingChanged},
        Refusal{"RevisionMadeInactive", [] { return gym(); },
                "UPDATE recurring_rule_revisions SET active = 0 WHERE recurring_rule_id = @gym_rule;",
                Kind::RecurringPostingChanged},
        Refusal{"RevisionEndedBeforeTheDay", [] { return gym(); },
                "UPDATE recurring_rule_revisions SET end_date = '2024-02-14' WHERE recurring_rule_id = @gym_rule;",
                Kind::RecurringPostingChanged},
        Refusal{"CategoryRemovedFromTheRevision", [] { return rent(); },
                "UPDATE recurring_rule_revisions SET category_id = NULL WHERE recurring_rule_id = @rent_rule;",
                Kind::RecurringPostingChanged},
        Refusal{"PlannedTransactionLinkedToTheOccurrence", [] { return gym(); },
                "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
                "VALUES (@planned, @home, '2024-02-15', 'planned', 'Gym', 'standard');"
                "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
                "VALUES (@planned_e, @planned, @main, -3000, 'EUR');"
                "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) "
                "VALUES (@planned, 'linked', @gym_rule, '2024-02-15');",
                Kind::Repository},
        Refusal{"MortgagePostingForARuleWithoutMortgage", gym_as_mortgage, kNoChange, Kind::MortgagePaymentConflict},
        Refusal{"MortgageRuleWithoutMortgagePosting", house_without_mortgage, kNoChange, Kind::MortgagePaymentConflict},
        Refusal{"PlanInForceButNoInstallment", flat_without_installment, kNoChange, Kind::RecurringPostingChanged},
        Refusal{"MonthAlreadyPaidOnAnotherDay", [] { return house(); },
                "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
                "VALUES (@early, @home, '2024-02-01', 'posted', 'Loan', 'standard');"
                "INSERT INTO recurring_postings (recurring_rule_id, occurrence_date, transaction_id) "
                "VALUES (@loan_rule, '2024-02-01', @early);",
                Kind::MortgageMonthAlreadyPosted},
        Refusal{"MonthlyPaymentEditedAfterASimplifiedPreview", [] { return house(); },
                "UPDATE mortgage_details SET monthly_payment_minor = 120000 WHERE liability_id = @house;",
                Kind::RecurringPostingChanged},
        Refusal{"OutstandingPrincipalChanged", [] { return house(); },
                "UPDATE mortgage_details SET outstanding_principal_minor = 499999 WHERE liability_id = @house;",
                Kind::RecurringPostingChanged},
        Refusal{"SimplifiedClosingOtherThanOpeningLessPayment", house_with_other_closing, kNoChange,
                Kind::RecurringPostingChanged},
        Refusal{"LiabilityArchived", [] { return house(); }, "UPDATE liabilities SET archived = 1 WHERE id = @house;",
                Kind::RecurringPostingChanged},
        Refusal{"ValuationOnTheDayAddedAfterThePreview", [] { return house(); },
                "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
                "VALUES (@house_v_day, @house, '2024-02-05', 500000, 'EUR');",
                Kind::MortgageValuationHistoryConflict},
        Refusal{"NoEffectiveValuation", [] { return house(); },
                "DELETE FROM liability_valuations WHERE id = @house_v0;", Kind::MortgageValuationHistoryConflict},
        Refusal{"LatestValuationDiffersFromTheOpeningPrincipal", [] { return house(); },
                "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) "
                "VALUES (@house_v_jan, @house, '2024-01-31', 450000, 'EUR');",
                Kind::RecurringPostingChanged},
        Refusal{"PaymentAccountChangedByAPlanRevision", [] { return flat(); },
                "INSERT INTO mortgage_plan_revisions (id, liability_id, revision_number, effective_from, "
                "first_installment_number, payment_account_id, reference_valuation_id, anchor_principal_minor, "
                "currency, annual_rate_bps, duration_months, first_payment_date, payment_day, first_period_kind, "
                "insurance_kind) VALUES (@flat_r2, @flat, 2, '2024-02-21', 2, @savings, @flat_v0, 10000000, 'EUR', "
                "300, 120, '2024-02-21', 21, 'ordinary', 'none');",
                Kind::RecurringPostingChanged},
        Refusal{"InstallmentWithoutPrincipal", [] { return flat(installment(0, 125000, 5000)); }, kNoChange,
                Kind::RecurringPostingChanged},
        Refusal{"DetailedOccurrenceWithCategory", [] { return flat(installment(), "rent"); }, kNoChange,
                Kind::RecurringPostingChanged},
        Refusal{"InstallmentInAnotherCurrency", [] { return flat(with_usd_principal()); }, kNoChange,
                ApplicationError{DomainError::currency_mismatch("EUR", "USD")}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace quillmoor::storage
