/*
 * Runs the mortgage payment repository against a database holding one mortgage with two posted
 * payments, and checks what it reads, corrects, cancels and refuses. The fixture loads the seed
 * SQL before each test; a test then hands the repository the payment as last read, plus a
 * replacement or a cancellation. Results are checked twice over, by loading the payment back and
 * by plain SQL on the tables and the view of effective debts. Refusals are checked by comparing a
 * snapshot of the written tables before and after the call. The amounts are chained, so a change
 * to February's principal shows up in March's debt and in the outstanding principal.
 */
#include "quillmoor/storage/mortgage_payment_repository.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using Kind = ApplicationError::Kind;
namespace repo = mortgage_payment_repository;

// Amounts are in minor units, so eur(130000) is 1,300.00. The parse result is dereferenced
// unchecked, which is fine for this fixed code but would not be for one taken from input.
Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }

// A detailed mortgage: an observed debt of 100,000.00 on 5 January, then two posted
// payments of 1,000.00 principal with interest and insurance, leaving 98,000.00.
constexpr const char* kBase = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR');
INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES
    (@housing, @home, 'Housing', 'expense', NULL, NULL),
    (@repairs, @home, 'Repairs', 'expense', NULL, NULL),
    (@salary, @home, 'Salary', 'income', NULL, NULL);
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@rule, @home, @main, 'Loan', -130000, 'EUR', NULL, 'monthly', '2024-02-05', NULL, 1, 'standard', NULL),
    (@other_rule, @home, @main, 'Gym', -3000, 'EUR', NULL, 'monthly', '2024-02-05', NULL, 1, 'standard', NULL);
INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                         linked_asset_id, archived) VALUES
    (@house, @home, 'House loan', 'mortgage', 'EUR', 20000000, '2023-01-05', NULL, 0);
INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@house, @ann, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id) VALUES
    (@house, 20000000, 9800000, 'EUR', '2023-01-05', 240, 130000, 5, @main, 300, 'Bank', @rule);
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@v_jan, @house, '2024-01-05', 10000000, 'EUR'),
    (@v_feb, @house, '2024-02-05', 9900000, 'EUR'),
    (@v_mar, @house, '2024-03-05', 9800000, 'EUR');
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES
    (@feb, @home, '2024-02-05', 'posted', 'Loan February', 'standard'),
    (@mar, @home, '2024-03-05', 'posted', 'Loan March', 'standard'),
    (@gym, @home, '2024-02-05', 'posted', 'Gym', 'standard');
INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES
    (@feb_e, @feb, @main, -130000, 'EUR'), (@mar_e, @mar, @main, -129750, 'EUR'),
    (@gym_e, @gym, @main, -3000, 'EUR');
INSERT INTO recurring_postings (recurring_rule_id, occurrence_date, transaction_id, liability_valuation_id) VALUES
    (@rule, '2024-02-05', @feb, @v_feb), (@rule, '2024-03-05', @mar, @v_mar),
    (@other_rule, '2024-02-05', @gym, NULL);
INSERT INTO mortgage_payment_details (transaction_id, liability_id, recurring_rule_id, occurrence_date,
    opening_principal_minor, principal_minor, interest_minor, insurance_minor, closing_principal_minor, currency)
VALUES
    (@feb, @house, @rule, '2024-02-05', 10000000, 100000, 25000, 5000, 9900000, 'EUR'),
    (@mar, @house, @rule, '2024-03-05', 9900000, 100000, 24750, 5000, 9800000, 'EUR');
)sql";

// The record that loading @feb from the seed must give, field for field, so the two have to be
// edited together. The total is positive, 100000 + 25000 + 5000 = 130000, while the bank entry
// stores it as a debit of -130000. Closing is 10000000 - 100000 = 9900000.
MortgagePaymentRecord february() {
    return MortgagePaymentRecord{.transaction_id = id("feb"),
                                 .liability_id = id("house"),
                                 .liability_valuation_id = id("v_feb"),
                                 .recurring_rule_id = id("rule"),
                                 .account_id = id("main"),
                                 .occurrence_date = date("2024-02-05"),
                                 .liability_name = "House loan",
                                 .label = "Loan February",
                                 .opening_principal = eur(10000000),
                                 .principal = eur(100000),
                                 .interest = eur(25000),
                                 .insurance = eur(5000),
                                 .total = eur(130000),
                                 .closing_principal = eur(9900000),
                                 .version = 0,
                                 .category_id = std::nullopt};
}

// The same payment with a new split, its total and closing principal following,
// and the next version.
MortgagePaymentRecord resplit(MortgagePaymentRecord record, std::int64_t principal, std::int64_t interest,
                              std::int64_t insurance) {
    // The record comes in by value, so the caller still holds the old one to pass as the expected
    // state next to the new one.
    record.principal = eur(principal);
    record.interest = eur(interest);
    record.insurance = eur(insurance);
    record.total = eur(principal + interest + insurance);
    // There is no lower bound here: a principal of 10000001 on February's opening of 10000000
    // gives a closing of -1. One of the refusal cases relies on that to reach the repository with
    // a record that is otherwise consistent.
    record.closing_principal = eur(record.opening_principal.amount_minor - principal);
    // Tests that need a wrong version overwrite this field afterwards.
    record.version += 1;
    return record;
}

// The other fields keep describing the original payment, so a repository call that looks the
// payment up by transaction has to notice the mismatch by itself.
MortgagePaymentRecord with_transaction(MortgagePaymentRecord record, std::string_view transaction) {
    record.transaction_id = id(transaction);
    return record;
}

// Leaves the version alone, because a change of category by itself does not count as a new version
// of the amounts. Passing nullopt takes the category away.
MortgagePaymentRecord with_category(MortgagePaymentRecord record, std::optional<EntityId> category) {
    record.category_id = category;
    return record;
}

// Seeds the database for each test and offers shortcuts that accept @name in SQL. Assertions in
// SQL go through `raw` and not through the repository functions, so an error in the repository's
// reading code cannot hide one in its writing code.
class MortgagePaymentTest : public testing::RepositoryTest {
protected:
    // The base set-up has to come first, because loading the seed already uses what the base
    // fixture provides.
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(kBase);
    }
    // @feb in the SQL and id("feb") in C++ must name the same row; with_uuids is what ties them
    // together. SQL without an @name can go to arrange directly.
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }
    std::vector<std::vector<std::string>> rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }

    // The result is two layers deep: the outer one tells whether the read worked, the inner one
    // whether a row was found. GoogleTest's ASSERT macros need a function returning void, so this
    // uses EXPECT and falls back to february(); the test is marked failed but goes on without
    // dereferencing an empty value.
    MortgagePaymentRecord load(std::string_view transaction) {
        auto loaded = repo::load_payment(*database, id("home"), id(transaction));
        EXPECT_TRUE(loaded && *loaded) << (loaded ? "no row" : loaded.error().debug());
        return loaded && *loaded ? **loaded : february();
    }

    // Effective debt after each valuation, in date order.
    std::vector<std::string> effective_debts() {
        // There is no filter on the liability, which works because the seed has just one. A second
        // loan in a test would mix its debts into this list.
        return raw->column("SELECT outstanding_minor FROM effective_liability_valuations ORDER BY valuation_date");
    }

    // Everything a failed correction must leave as it was.
    std::vector<std::vector<std::string>> written_state() {
        // One row of six values. The four counts reveal rows added or removed, the joined amounts
        // reveal a changed bank entry, and the last value reveals a moved debt. Cancellations are
        // not among them, so tests about refused cancellations count those separately.
        return rows(
            "SELECT (SELECT count(*) FROM mortgage_payment_corrections),"
            " (SELECT count(*) FROM mortgage_payment_adjustment_context),"
            " (SELECT count(*) FROM mortgage_payment_categories),"
            " (SELECT count(*) FROM mortgage_payment_category_changes),"
            " (SELECT group_concat(amount_minor) FROM transaction_entries),"
            " (SELECT outstanding_principal_minor FROM mortgage_details)");
    }

    // Takes the payment as the caller last read it, since a cancellation is refused when that no
    // longer matches the stored one. An empty result means it succeeded.
    std::optional<ApplicationError> cancel(const MortgagePaymentRecord& payment) {
        return error_of(repo::cancel_payment(*database, id("home"), payment));
    }

    // Reads through the given connection, which in SQLite also sees the uncommitted rows of a
    // transaction open on it. Use it in place of load while such a transaction is still running.
    MortgagePaymentRecord load_in(Connection& connection) {
        auto loaded = repo::load_payment(connection, id("home"), id("feb"));
        EXPECT_TRUE(loaded && *loaded);
        return loaded && *loaded ? **loaded : february();
    }
};

// ---------------------------------------------------------------------------
// Reading payments

TEST_F(MortgagePaymentTest, APaymentReadsBackWithItsSplitDebtAndCategory) {
    const auto loaded = repo::load_payment(*database, id("home"), id("feb"));
    ASSERT_TRUE(loaded) << loaded.error().debug();
    // Compares the whole record, so version 0 and the missing category are checked along with the
    // amounts.
    EXPECT_EQ(*loaded, february());

    // The category lives in a table of its own, and a payment without a row there simply has none.
    arrange_ids("INSERT INTO mortgage_payment_categories VALUES (@feb, @housing);");
    EXPECT_EQ(load("feb"), with_category(february(), id("housing")));

    // Another household, a transaction that is no mortgage payment, no transaction at all.
    for (const auto& [household, transaction] :
         std::vector<std::pair<std::string, std::string>>{{"elsewhere", "feb"}, {"home", "gym"}, {"home", "none"}}) {
        const auto none = repo::load_payment(*database, id(household), id(transaction));
        // Finding nothing is a successful read holding an empty value, not an error. The gym
        // transaction matters most here: it exists and was posted by a rule, but has no mortgage
        // valuation.
        ASSERT_TRUE(none);
        EXPECT_EQ(*none, std::nullopt) << household << " " << transaction;
    }
    EXPECT_EQ(repo::is_cancelled(*database, id("home"), id("feb")), false);
}

// April gets a posting and a valuation but no row in mortgage_payment_details, so its split has to
// be derived. The whole debit of 129750 becomes principal, with nothing for interest or insurance.
// Opening is March's debt, and closing is 9800000 - 129750 = 9670250.
TEST_F(MortgagePaymentTest, ASimplifiedMortgagePaymentCountsWhollyAsPrincipal) {
    arrange_ids(R"sql(
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@v_apr, @house, '2024-04-05', 9670250, 'EUR');
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES
    (@apr, @home, '2024-04-05', 'posted', 'Loan April', 'standard');
INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES
    (@apr_e, @apr, @main, -129750, 'EUR');
INSERT INTO recurring_postings VALUES (@rule, '2024-04-05', @apr, @v_apr);
)sql");
    const MortgagePaymentRecord april = load("apr");
    EXPECT_EQ(april.principal, eur(129750));
    EXPECT_EQ(april.interest, eur(0));
    EXPECT_EQ(april.insurance, eur(0));
    EXPECT_EQ(april.total, eur(129750));
    EXPECT_EQ(april.opening_principal, eur(9800000));
    EXPECT_EQ(april.closing_principal, eur(9670250));
}

TEST_F(MortgagePaymentTest, OneUndecodableRowFailsTheRead) {
    // A code of three capitals passes the schema but not the domain.
    arrange_ids(R"sql(
PRAGMA foreign_keys = OFF;
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@odd, @home, 'Odd', 'checking', 'E1R');
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@v_apr, @house, '2024-04-05', 9670250, 'EUR');
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES
    (@apr, @home, '2024-04-05', 'posted', 'Loan April', 'standard');
INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES
    (@apr_e, @apr, @odd, -129750, 'E1R');
INSERT INTO recurring_postings VALUES (@rule, '2024-04-05', @apr, @v_apr);
INSERT INTO mortgage_payment_categories VALUES (@mar, 'not-an-id');
PRAGMA foreign_keys = ON;
)sql");
    const auto bad_currency = repo::load_payment(*database, id("home"), id("apr"));
    ASSERT_FALSE(bad_currency);
    // The domain's own error comes through unchanged, naming the rejected code, whereas an
    // unreadable id below is reported as a repository error.
    EXPECT_EQ(bad_currency.error(), ApplicationError{DomainError::invalid_currency("E1R")});

    const auto bad_category = repo::load_payment(*database, id("home"), id("mar"));
    ASSERT_FALSE(bad_category);
    EXPECT_EQ(bad_category.error().kind(), Kind::Repository);

    // February's row is readable and March's is not. The batch must fail as a whole, because a map
    // without March would look as if March were no payment.
    const std::vector<EntityId> ids{id("feb"), id("mar")};
    const auto categories = repo::payment_categories(*database, id("home"), ids);
    ASSERT_FALSE(categories);
    EXPECT_EQ(categories.error().kind(), Kind::Repository);
}

TEST_F(MortgagePaymentTest, CategoriesOfAThousandIdsComeFromOneStatement) {
    // An empty list of ids is valid input and gives an empty map.
    const auto empty = repo::payment_categories(*database, id("home"), {});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    arrange_ids("INSERT INTO mortgage_payment_categories VALUES (@mar, @housing);");
    // February first, March after a thousand ids of no payment: one statement reads them all,
    // and only the household's payments come back.
    std::vector<EntityId> ids{id("feb")};
    // 1 + 999 + 2 makes the 1002 ids asserted below. With real payments at both ends, a read that
    // handled just the first part of the list would lose March.
    for (int i = 0; i < 999; ++i) ids.push_back(id("unknown" + std::to_string(i)));
    ids.push_back(id("mar"));
    // A transaction of the same household that is no mortgage payment, so it must be missing from
    // the result.
    ids.push_back(id("gym"));
    ASSERT_EQ(ids.size(), 1002U);
    const auto categories = repo::payment_categories(*database, id("home"), ids);
    ASSERT_TRUE(categories) << categories.error().debug();
    // A key with an empty value is a payment without a category; an absent key is no payment of
    // this household. Callers can tell the two apart, so February has to be present here.
    EXPECT_EQ(*categories, (std::unordered_map<EntityId, std::optional<EntityId>>{{id("feb"), std::nullopt},
                                                                                  {id("mar"), id("housing")}}));

    // The same ids asked for by another household give an empty map and no error.
    const auto elsewhere = repo::payment_categories(*database, id("elsewhere"), ids);
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->empty());

    // Every payment of the household at once: the same payments, the same categories.
    const auto every = repo::every_payment_category(*database, id("home"));
    ASSERT_TRUE(every) << every.error().debug();
    EXPECT_EQ(*every, *categories);
    const auto every_elsewhere = repo::every_payment_category(*database, id("elsewhere"));
    ASSERT_TRUE(every_elsewhere);
    EXPECT_TRUE(every_elsewhere->empty());
}

// ---------------------------------------------------------------------------
// Corrections

TEST_F(MortgagePaymentTest, CorrectingInterestOrInsuranceMovesTheDebitButNotTheDebt) {
    // The principal stays at 100000 while interest and insurance drop, so the total falls from
    // 130000 to 100000 + 20000 + 4000 = 124000 and the closing principal stays at 9900000.
    const MortgagePaymentRecord corrected = resplit(february(), 100000, 20000, 4000);
    ASSERT_EQ(error_of(repo::save_correction(*database, id("home"), february(), corrected)), std::nullopt);

    // The audit row holds the split before and after the change, but a single opening principal,
    // because a correction may not alter that.
    EXPECT_EQ(rows("SELECT version, opening_principal_minor, old_principal_minor, old_interest_minor, "
                   "old_insurance_minor, old_total_minor, old_closing_principal_minor, new_principal_minor, "
                   "new_interest_minor, new_insurance_minor, new_total_minor, new_closing_principal_minor, "
                   "currency_code FROM mortgage_payment_corrections WHERE transaction_id = @feb"),
              (std::vector<std::vector<std::string>>{{"1", "10000000", "100000", "25000", "5000", "130000", "9900000",
                                                      "100000", "20000", "4000", "124000", "9900000", "EUR"}}));
    // The bank entry is the new total with its sign turned.
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE id = @feb_e"), "-124000");
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), "9800000");
    EXPECT_EQ(effective_debts(), (std::vector<std::string>{"10000000", "9900000", "9800000"}));
    // The context table must be empty again once the call has returned; failed calls are held to
    // the same rule through written_state.
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_adjustment_context"), "0");
    EXPECT_EQ(load("feb"), corrected);

    // The next correction starts from the corrected payment.
    const MortgagePaymentRecord again = resplit(corrected, 100000, 20000, 0);
    // The expected state is now the corrected record with version 1. Passing february() again
    // would be refused as stale. The new total is 100000 + 20000 + 0 = 120000.
    ASSERT_EQ(error_of(repo::save_correction(*database, id("home"), corrected, again)), std::nullopt);
    EXPECT_EQ(load("feb").version, 2);
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE id = @feb_e"), "-120000");
}

TEST_F(MortgagePaymentTest, CorrectingThePrincipalShiftsLaterDebtsUpToTheNextObservedValuation) {
    // An observed debt on 20 March restarts the chain; April's payment follows it.
    arrange_ids(R"sql(
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@v_obs, @house, '2024-03-20', 9790000, 'EUR'), (@v_apr, @house, '2024-04-05', 9690000, 'EUR');
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES
    (@apr, @home, '2024-04-05', 'posted', 'Loan April', 'standard');
INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES
    (@apr_e, @apr, @main, -100000, 'EUR');
INSERT INTO recurring_postings VALUES (@rule, '2024-04-05', @apr, @v_apr);
UPDATE mortgage_details SET outstanding_principal_minor = 9690000;
)sql");
    // The extra 50000 of principal lowers February from 9900000 to 9850000 and March from 9800000
    // to 9750000. The valuation of 20 March belongs to no posting, so it counts as observed and
    // stops the shift. The arranged outstanding principal of 9690000 has to equal the latest
    // effective debt, or the correction would end in a conflict.
    ASSERT_EQ(
        error_of(repo::save_correction(*database, id("home"), february(), resplit(february(), 150000, 25000, 5000))),
        std::nullopt);
    EXPECT_EQ(effective_debts(), (std::vector<std::string>{"10000000", "9850000", "9750000", "9790000", "9690000"}));
    // March was not corrected itself: its principal is still 100000, and just its opening and
    // closing moved with February.
    const MortgagePaymentRecord march = load("mar");
    EXPECT_EQ(march.opening_principal, eur(9850000));
    EXPECT_EQ(march.closing_principal, eur(9750000));
    EXPECT_EQ(load("apr").closing_principal, eur(9690000));
    // Still the latest effective debt.
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), "9690000");
}

TEST_F(MortgagePaymentTest, CorrectingThePrincipalOfTheLatestChainMovesTheOutstandingPrincipal) {
    // No observed valuation follows February here, so the shift of 100000 runs to the end of the
    // chain: March goes from 9800000 to 9900000 and the outstanding principal goes with it. The
    // debit is what remains of the split, 25000 + 5000 = 30000.
    ASSERT_EQ(error_of(repo::save_correction(*database, id("home"), february(), resplit(february(), 0, 25000, 5000))),
              std::nullopt);
    // A principal of zero is fine while a debt remains after the payment.
    EXPECT_EQ(effective_debts(), (std::vector<std::string>{"10000000", "10000000", "9900000"}));
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), "9900000");
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE id = @feb_e"), "-30000");
}

TEST_F(MortgagePaymentTest, APrincipalThatBreaksTheDebtHistoryIsRefusedAndWritesNothing) {
    const auto before = written_state();
    // March's debt would become -1,000.00.
    EXPECT_EQ(
        error_of(repo::save_correction(*database, id("home"), february(), resplit(february(), 10000000, 25000, 5000))),
        ApplicationError{Kind::MortgagePaymentHistoryConflict});
    EXPECT_EQ(written_state(), before);
}

TEST_F(MortgagePaymentTest, ZeroPrincipalWithZeroDebtAfterItIsAHistoryConflict) {
    const MortgagePaymentRecord march = load("mar");
    // This first correction is allowed, because 9900000 is still owed after a March without
    // principal. It does write, so the snapshot is taken after it.
    ASSERT_EQ(error_of(repo::save_correction(*database, id("home"), march, resplit(march, 0, 24750, 5000))),
              std::nullopt);
    const auto before = written_state();
    // February repays the whole 100,000.00: March, at no principal, would owe nothing.
    EXPECT_EQ(
        error_of(repo::save_correction(*database, id("home"), february(), resplit(february(), 10000000, 25000, 5000))),
        ApplicationError{Kind::MortgagePaymentHistoryConflict});
    EXPECT_EQ(written_state(), before);
}

// The cases start from a valid record and then spoil it, so that the refusal can be traced to the
// field changed.
TEST_F(MortgagePaymentTest, RecordsThatDoNotDescribeOneChangeAreRefusedBeforeAnyWrite) {
    struct Case {
        std::string name;
        MortgagePaymentRecord replacement;
        ApplicationError expected;
    };
    MortgagePaymentRecord other_payment = resplit(february(), 100000, 20000, 5000);
    // The transaction id still matches. The valuation id is part of a payment's identity too and
    // may not change in a correction.
    other_payment.liability_valuation_id = id("v_mar");
    MortgagePaymentRecord skipped_version = resplit(february(), 100000, 20000, 5000);
    // Changed amounts need exactly the next version, here 1. The two records below cover the other
    // mismatches: new amounts with the old version, and a new version with the old amounts.
    skipped_version.version = 2;
    MortgagePaymentRecord unversioned = resplit(february(), 100000, 20000, 5000);
    unversioned.version = 0;
    MortgagePaymentRecord versioned_same = february();
    versioned_same.version = 1;
    MortgagePaymentRecord other_opening = resplit(february(), 100000, 20000, 5000);
    // The closing principal is left at 9900000, so it no longer equals opening minus principal
    // either: 9999999 - 100000 = 9899999.
    other_opening.opening_principal = eur(9999999);
    MortgagePaymentRecord wrong_total = resplit(february(), 100000, 20000, 5000);
    // One minor unit above 100000 + 20000 + 5000 = 125000; no rounding tolerance is allowed.
    wrong_total.total = eur(125001);
    MortgagePaymentRecord wrong_closing = resplit(february(), 100000, 20000, 5000);
    wrong_closing.closing_principal = eur(9900001);
    MortgagePaymentRecord mixed_currency = resplit(february(), 100000, 20000, 5000);
    // The total is still in EUR, so the mismatch lies within the parts. The expected error names
    // EUR first and USD second, and that order is part of the comparison.
    mixed_currency.interest = Money{*Currency::parse("USD"), 20000};
    // One minor unit more than is owed. Total and closing are derived to match, so the limit on
    // the principal is the rule being tested, and it answers with a domain error.
    const MortgagePaymentRecord beyond_opening = resplit(february(), 10000001, 0, 0);

    // The last column mixes kinds and domain errors; both convert to ApplicationError.
    const std::vector<Case> cases{
        {"another_payment", other_payment, Kind::MortgagePaymentConflict},
        {"version_skipped", skipped_version, Kind::MortgagePaymentConflict},
        {"amounts_changed_without_version", unversioned, Kind::MortgagePaymentConflict},
        {"version_without_amount_change", versioned_same, Kind::MortgagePaymentConflict},
        {"opening_principal_changed", other_opening, Kind::MortgagePaymentConflict},
        {"parts_do_not_add_up", wrong_total, Kind::MortgagePaymentConflict},
        {"closing_not_opening_minus_principal", wrong_closing, Kind::MortgagePaymentConflict},
        {"parts_in_two_currencies", mixed_currency, DomainError::currency_mismatch("EUR", "USD")},
        {"principal_beyond_opening", beyond_opening, DomainError{DomainError::Kind::InvalidMortgagePaymentBreakdown}},
    };
    const auto before = written_state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(repo::save_correction(*database, id("home"), february(), c.replacement)), c.expected);
    }
    MortgagePaymentRecord at_the_end = february();
    // No version follows the largest 64-bit value, and adding 1 to it would be signed overflow.
    // The call has to end in a conflict.
    at_the_end.version = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(error_of(repo::save_correction(*database, id("home"), at_the_end, at_the_end)),
              ApplicationError{Kind::MortgagePaymentConflict});
    EXPECT_EQ(written_state(), before);
}

TEST_F(MortgagePaymentTest, AStaleOrConcurrentChangeIsAConflict) {
    const MortgagePaymentRecord first = resplit(february(), 100000, 20000, 5000);
    ASSERT_TRUE(repo::save_correction(*database, id("home"), february(), first));
    const auto before = written_state();
    // Read before the first correction: the stored payment no longer matches.
    EXPECT_EQ(
        error_of(repo::save_correction(*database, id("home"), february(), resplit(february(), 100000, 21000, 5000))),
        ApplicationError{Kind::MortgagePaymentConflict});
    EXPECT_EQ(written_state(), before);

    // The stored outstanding principal no longer follows the effective debt.
    arrange("UPDATE mortgage_details SET outstanding_principal_minor = 9700000;");
    EXPECT_EQ(error_of(repo::save_correction(*database, id("home"), first, resplit(first, 120000, 0, 5000))),
              ApplicationError{Kind::MortgagePaymentConflict});

    // A payment of another household's view of things is not there to lock.
    EXPECT_EQ(error_of(repo::save_correction(*database, id("elsewhere"), first, resplit(first, 100000, 0, 5000))),
              ApplicationError{Kind::TransactionNotFound});
    // A cancelled payment is gone from the view.
    arrange("UPDATE mortgage_details SET outstanding_principal_minor = 9800000;");
    const MortgagePaymentRecord march = load("mar");
    ASSERT_EQ(cancel(march), std::nullopt);
    // The answer is a conflict and not TransactionNotFound: the rule's posting is still there to
    // lock, but the payment can no longer be read to compare it.
    EXPECT_EQ(error_of(repo::save_correction(*database, id("home"), march, resplit(march, 100000, 0, 5000))),
              ApplicationError{Kind::MortgagePaymentConflict});
}

TEST_F(MortgagePaymentTest, AReconciledStatementProtectsThePaymentEvenForACategoryChange) {
    // The statement carries the same date as February's payment, so protection includes the
    // statement day itself. The category case shows that the check does not depend on amounts
    // changing.
    arrange_ids(
        "INSERT INTO account_reconciliations (id, account_id, statement_date, statement_balance_minor, "
        "currency) VALUES (@rec, @main, '2024-02-05', 0, 'EUR');");
    const auto before = written_state();
    EXPECT_EQ(
        error_of(repo::save_correction(*database, id("home"), february(), with_category(february(), id("housing")))),
        ApplicationError{Kind::RecurringTransactionReconciled});
    EXPECT_EQ(
        error_of(repo::save_correction(*database, id("home"), february(), resplit(february(), 100000, 20000, 5000))),
        ApplicationError{Kind::RecurringTransactionReconciled});
    EXPECT_EQ(written_state(), before);
}

TEST_F(MortgagePaymentTest, ACategoryChangeIsAuditedAndKeepsTheVersion) {
    ASSERT_EQ(
        error_of(repo::save_correction(*database, id("home"), february(), with_category(february(), id("housing")))),
        std::nullopt);
    // The comparison with @housing is made in SQL and comes back as 1. The old category is NULL
    // because the payment had none.
    EXPECT_EQ(rows("SELECT old_category_id, new_category_id = @housing FROM mortgage_payment_category_changes"),
              (std::vector<std::vector<std::string>>{{"NULL", "1"}}));
    EXPECT_EQ(load("feb"), with_category(february(), id("housing")));
    // Corrections record amounts, so a change of category adds no row there and the version loaded
    // above is still 0.
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_corrections"), "0");

    const MortgagePaymentRecord housed = with_category(february(), id("housing"));
    // Category and amounts together: one audit row, one correction.
    const MortgagePaymentRecord both = with_category(resplit(housed, 100000, 20000, 5000), id("repairs"));
    ASSERT_EQ(error_of(repo::save_correction(*database, id("home"), housed, both)), std::nullopt);
    // Sorting by IS NULL puts the later change first, as its old category is set. In the other
    // row, NULL = @housing yields NULL and not 0, and its new category, housing, is not repairs.
    EXPECT_EQ(rows("SELECT old_category_id = @housing, new_category_id = @repairs FROM "
                   "mortgage_payment_category_changes ORDER BY old_category_id IS NULL"),
              (std::vector<std::vector<std::string>>{{"1", "1"}, {"NULL", "0"}}));
    // The new category replaces the row of the old one; the history is in the audit table.
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_categories"), "1");
    EXPECT_EQ(load("feb"), both);

    const auto before = written_state();
    struct Case {
        std::string name;
        std::optional<EntityId> category;
        Kind expected;
    };
    // Once set, a category can be exchanged but not removed. An income category is refused with
    // the same error as an unknown one, although salary does belong to the household.
    const std::vector<Case> cases{
        {"removed", std::nullopt, Kind::MortgagePaymentConflict},
        {"income", id("salary"), Kind::CategoryNotInHousehold},
        {"unknown", id("elsewhere_category"), Kind::CategoryNotInHousehold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(repo::save_correction(*database, id("home"), both, with_category(both, c.category))),
                  ApplicationError{c.expected});
    }
    EXPECT_EQ(written_state(), before);
}

TEST_F(MortgagePaymentTest, AFailureAtTheLastStepLeavesNoRowOfTheChange) {
    // The trigger strikes when the outstanding principal is updated. RAISE(ABORT) undoes just the
    // failing statement and leaves the transaction open, so the rows written before it disappear
    // only if the repository rolls back.
    arrange(
        "CREATE TRIGGER test_refuse_debt BEFORE UPDATE OF outstanding_principal_minor ON mortgage_details "
        "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    const auto before = written_state();
    // Amounts, principal and category change together, so that as many tables as possible are
    // touched before the failing step. Without a new principal the debt would have no reason to
    // move.
    const MortgagePaymentRecord replacement = with_category(resplit(february(), 120000, 25000, 5000), id("housing"));
    EXPECT_EQ(error_of(repo::save_correction(*database, id("home"), february(), replacement)),
              ApplicationError{Kind::Repository});
    EXPECT_EQ(written_state(), before);
    EXPECT_EQ(load("feb"), february());
}

// Given a running transaction, the repository writes into it and leaves the commit to the caller.
// Otherwise a caller could not undo the correction together with its own later steps.
TEST_F(MortgagePaymentTest, InsideTheCallersTransactionTheCorrectionNeverCommits) {
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    {
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        ASSERT_EQ(error_of(repo::save_correction(*transaction, id("home"), february(),
                                                 resplit(february(), 100000, 20000, 5000))),
                  std::nullopt);
        // Autocommit would be back on if the call had ended the transaction.
        EXPECT_FALSE(borrowed->get().in_autocommit());
        EXPECT_EQ(load_in(borrowed->get()).version, 1);
    }
    // The guard went out of scope without a commit, which rolls the work back, so this count has
    // to be read after the inner block.
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_corrections"), "0");
}

// ---------------------------------------------------------------------------
// The steps a cancellation shares

TEST_F(MortgagePaymentTest, CancellingThroughTheSharedStepsRemovesThePaymentFromTheViews) {
    ASSERT_EQ(cancel(february()), std::nullopt);
    const auto gone = repo::load_payment(*database, id("home"), id("feb"));
    ASSERT_TRUE(gone);
    EXPECT_EQ(*gone, std::nullopt);
    // The cancelled payment is missing from load_payment just like an unknown one; this call is
    // how to tell them apart. It is bound to the household, so another one gets false.
    EXPECT_EQ(repo::is_cancelled(*database, id("home"), id("feb")), true);
    EXPECT_EQ(repo::is_cancelled(*database, id("elsewhere"), id("feb")), false);
    // February's principal now counts as 0: March starts from the January debt.
    EXPECT_EQ(effective_debts(), (std::vector<std::string>{"10000000", "10000000", "9900000"}));
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), "9900000");
    // March keeps its principal of 100000 and now runs from 10000000 to 9900000.
    EXPECT_EQ(load("mar").opening_principal, eur(10000000));
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_adjustment_context"), "0");

    // A second cancellation finds nothing to cancel.
    EXPECT_EQ(cancel(february()), ApplicationError{Kind::RecurringTransactionAlreadyCancelled});
}

TEST_F(MortgagePaymentTest, TheSharedStepsNeedTheCallersTransactionAndARuleOfTheHousehold) {
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    Connection& connection = borrowed->get();
    // With no transaction open, a lock would be gone as soon as its statement ended, so the step
    // refuses to run.
    EXPECT_EQ(error_of(repo::lock_recurring_rule(connection, id("home"), id("feb"))),
              ApplicationError{Kind::Repository});
    EXPECT_EQ(error_of(repo::update_outstanding_principal(connection, february())), ApplicationError{Kind::Repository});

    // An immediate transaction takes SQLite's write lock at the start, so no other connection can
    // write between the checks and the updates.
    auto transaction = TransactionGuard::immediate(connection);
    ASSERT_TRUE(transaction);
    // The id given is that of the transaction, not of the rule; the rule is found through its
    // posting. Unknown transactions and other households therefore get the same answer.
    EXPECT_EQ(error_of(repo::lock_recurring_rule(connection, id("home"), id("feb"))), std::nullopt);
    EXPECT_EQ(error_of(repo::lock_recurring_rule(connection, id("elsewhere"), id("feb"))),
              ApplicationError{Kind::TransactionNotFound});
    EXPECT_EQ(error_of(repo::lock_recurring_rule(connection, id("home"), id("none"))),
              ApplicationError{Kind::TransactionNotFound});
    // The payment's own valuation must be in the history from its date on.
    MortgagePaymentRecord lost = february();
    lost.liability_valuation_id = id("v_lost");
    EXPECT_EQ(error_of(repo::load_payment_debt_state(connection, lost, 50000)),
              ApplicationError{Kind::MortgagePaymentHistoryConflict});
    // The same call with the right valuation succeeds, which shows that the refusal above came
    // from the valuation id alone.
    EXPECT_EQ(error_of(repo::load_payment_debt_state(connection, february(), 50000)), std::nullopt);
}

TEST_F(MortgagePaymentTest, ACancellationRecordsTheEffectiveSplitAndRaisesTheLaterDebts) {
    const MortgagePaymentRecord corrected = resplit(february(), 120000, 25000, 5000);
    // The principal of 120000 brings February to 9880000 and March to 9780000, and the total to
    // 150000.
    ASSERT_TRUE(repo::save_correction(*database, id("home"), february(), corrected));
    ASSERT_EQ(cancel(corrected), std::nullopt);
    // The cancellation stores the split as corrected, not the one first posted in
    // mortgage_payment_details, so it describes the payment that was really taken back.
    EXPECT_EQ(rows("SELECT transaction_id = @feb, recurring_rule_id = @rule, occurrence_date, liability_id = @house, "
                   "opening_principal_minor, principal_minor, interest_minor, insurance_minor, total_minor, "
                   "closing_principal_minor, currency_code FROM mortgage_payment_cancellations"),
              (std::vector<std::vector<std::string>>{
                  {"1", "1", "2024-02-05", "1", "10000000", "120000", "25000", "5000", "150000", "9880000", "EUR"}}));
    // The debts end where cancelling an uncorrected February would put them: the full 120000 is
    // given back, not the original 100000.
    EXPECT_EQ(effective_debts(), (std::vector<std::string>{"10000000", "10000000", "9900000"}));
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), "9900000");
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_adjustment_context"), "0");
    // The bank entry stays as last corrected, for the audit.
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE id = @feb_e"), "-150000");
}

TEST_F(MortgagePaymentTest, ARefusedCancellationWritesNothing) {
    // Counted separately because written_state does not look at cancellations.
    const auto cancellations = [&] { return value("SELECT count(*) FROM mortgage_payment_cancellations"); };
    struct Case {
        std::string name;
        std::string arrange;
        MortgagePaymentRecord payment;
        std::string household;
        Kind expected;
    };
    // The order matters, since the cases share one database and their SQL adds up. The
    // reconciliation stays until the next case deletes it, and the changed outstanding principal
    // stays until the last case restores it. A case added in between has to leave the state its
    // successor expects. The gym posting belongs to a rule but to no mortgage, so it gets past the
    // rule lookup and is answered as already cancelled.
    const std::vector<Case> cases{
        {"read before a correction", "", resplit(february(), 100000, 1, 5000), "home", Kind::MortgagePaymentConflict},
        {"of another household", "", february(), "elsewhere", Kind::TransactionNotFound},
        {"not posted by a rule", "", with_transaction(february(), "none"), "home", Kind::TransactionNotFound},
        {"a posting of no mortgage", "", with_transaction(february(), "gym"), "home",
         Kind::RecurringTransactionAlreadyCancelled},
        {"reconciled",
         "INSERT INTO account_reconciliations (id, account_id, statement_date, statement_balance_minor, currency) "
         "VALUES (@rec, @main, '2024-02-05', 0, 'EUR');",
         february(), "home", Kind::RecurringTransactionReconciled},
        {"outstanding principal moved",
         "DELETE FROM account_reconciliations; "
         "UPDATE mortgage_details SET outstanding_principal_minor = 9700000;",
         february(), "home", Kind::MortgagePaymentConflict},
        {"refused at the last step",
         "UPDATE mortgage_details SET outstanding_principal_minor = 9800000; "
         "CREATE TRIGGER test_refuse_debt BEFORE UPDATE OF outstanding_principal_minor ON mortgage_details "
         "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;",
         february(), "home", Kind::Repository},
    };
    const auto before = written_state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.arrange.empty()) arrange_ids(c.arrange);
        EXPECT_EQ(error_of(repo::cancel_payment(*database, id(c.household), c.payment)), ApplicationError{c.expected});
        // Checked after each case, so that SCOPED_TRACE names the one that left a row behind.
        EXPECT_EQ(cancellations(), "0");
    }
    // With the trigger gone, the reconciliation deleted and the principal back at 9800000, the
    // arranged changes are undone. What still differs from the snapshot would come from a refused
    // cancellation.
    arrange("DROP TRIGGER test_refuse_debt;");
    EXPECT_EQ(written_state(), before);
    EXPECT_EQ(load("feb"), february());
}

TEST_F(MortgagePaymentTest, InsideTheCallersTransactionTheCancellationNeverCommits) {
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    {
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        // This overload works inside the guard's transaction, as the one for corrections does, and
        // must leave it open.
        ASSERT_EQ(error_of(repo::cancel_payment(*transaction, id("home"), february())), std::nullopt);
        EXPECT_FALSE(borrowed->get().in_autocommit());
    }
    EXPECT_EQ(value("SELECT count(*) FROM mortgage_payment_cancellations"), "0");
    // After the rollback the payment is visible again with its original split, so the cancellation
    // left nothing behind that hides it.
    EXPECT_EQ(load("feb"), february());
}

}  // namespace
}  // namespace quillmoor::storage
