/*
 * Runs the mortgage repository against a database and checks what it writes, what it reads back
 * and which errors it returns. The helpers build domain values that agree with one another, and
 * the fixture passes them to the creation call and then looks at the tables with plain SQL. Names
 * tie the two sides together: `id("loan")` in C++ and `@loan` in SQL stand for the same
 * identifier. Creation has to be all or nothing, so its tests count the rows of each table
 * written. The read tests compare rebuilt details with those stored, or damage one stored value
 * and expect a particular error.
 */
#include "quillmoor/storage/mortgage_repository.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using detailed_mortgage::AmortizationTerms;
using domain::AmortizationError;
using domain::CalendarDate;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Liability;
using domain::LiabilityKind;
using domain::LiabilityValuation;
using domain::Money;
using domain::MortgageDetails;
using domain::RecurringFrequency;
using domain::RecurringRule;
using Rows = std::vector<std::vector<std::string>>;

using testing::date;
using testing::error_of;
using testing::id;
using testing::uuid_text;
using testing::with_uuids;

// Amounts are in minor units, so 115000 is 1,150.00 euros.
Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }

// One household with three persons, a euro and a dollar account; a second
// household (a data file holds one: it stands for rows of no current household)
// with a euro account.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
PRAGMA ignore_check_constraints = ON;
INSERT INTO households (singleton, id, name) VALUES (2, @away, 'Away');
PRAGMA ignore_check_constraints = OFF;
INSERT INTO persons (id, household_id, display_name) VALUES
    (@ann, @home, 'Ann'), (@bob, @home, 'Bob'), (@cat, @home, 'Cat'), (@zed, @away, 'Zed');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@dollars, @home, 'Dollars', 'checking', 'USD'),
    (@far_account, @away, 'Far', 'checking', 'EUR');
)sql";

// The defaults give a euro mortgage of `home` owned by `ann`, and the tests override just the part
// they are about. The result of `create` is dereferenced unchecked, so arguments must be values
// the domain accepts. Mismatches meant for the database, such as an owner from the other
// household, get through here because only identifiers are passed.
Liability mortgage_liability(std::string_view name, std::vector<EntityId> owners = {id("ann")},
                             std::string_view household = "home", LiabilityKind kind = LiabilityKind::Mortgage) {
    return *Liability::create(id(name), id(household), "Loan " + std::string(name), kind, *Currency::parse("EUR"),
                              eur(20000000), date("2024-01-01"), false, std::move(owners), std::nullopt);
}

// An empty `rate` means the interest rate is not known, and an empty `rule` that no recurring rule
// is linked. The liability has to be a mortgage, since the domain refuses details for any other
// kind.
MortgageDetails details_of(const Liability& liability, std::optional<std::uint32_t> rate = 350,
                           std::optional<EntityId> rule = std::nullopt, std::string_view account = "main") {
    // The spaces around the lender are deliberate: the stored value is expected to be `Bank`,
    // without them.
    return *MortgageDetails::create(liability, eur(20000000), eur(19000000), date("2024-01-01"), 240, eur(115000), 5,
                                    id(account), rate, "  Bank  ", rule);
}

// The valuation's identifier is derived from the liability's, so two loans in one test do not
// collide. Its amount equals the outstanding principal in `details_of`.
LiabilityValuation valuation_of(const Liability& liability) {
    return *LiabilityValuation::create(id(liability.id().to_string() + "_v"), liability, date("2024-01-01"),
                                       eur(19000000));
}

// The amount is the monthly payment of `details_of` with its sign turned, because the rule takes
// money out of `main`. Monthly from February 2024 to January 2044, both included, makes 240
// payments, the duration of the loan.
RecurringRule payment_rule(std::string_view name = "loan_rule") {
    return *RecurringRule::from_row(id(name), id("home"), id("main"), "Loan", eur(-115000), std::nullopt,
                                    RecurringFrequency::Monthly, date("2024-02-05"), date("2044-01-05"), true);
}

// These terms match `details_of` and `payment_rule`: same outstanding principal, rate, duration,
// payment day and first date. Insurance needs one amount for each month, so 240 fits the duration,
// while passing 12 gives terms from which no schedule can be made.
AmortizationTerms terms_of(const Liability& liability, std::size_t insurance_amounts = 240) {
    return AmortizationTerms{
        .liability_id = liability.id(),
        .recurring_rule_id = id("loan_rule"),
        .anchor_principal = eur(19000000),
        .annual_rate_bps = 350,
        .duration_months = 240,
        .first_payment_date = date("2024-02-05"),
        .payment_day = 5,
        .first_period = domain::OrdinaryFirstPeriod{},
        .insurance = domain::ScheduleInsurance{std::vector<Money>(insurance_amounts, eur(1500))},
    };
}

// Tests call the repository through `database` and check the outcome through `raw`, whose results
// are plain text with SQL nulls shown as `NULL`. A mistake in the repository's own decoding
// therefore cannot hide a mistake in what it wrote.
class MortgageRepositoryTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // The households, persons and accounts have to exist before any loan that refers to them
        // is created.
        arrange(with_uuids(kHousehold));
    }
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }
    Rows rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }

    // The number of rows of every table a creation writes.
    std::string counts() {
        // The counts are joined without separators, in the order of the subqueries. In `001311100`
        // there is no rule and no rule revision, then one liability, three owners, one valuation,
        // one details row, one rate revision, and neither terms nor insurance. Adding a table here
        // changes every expected string in the tests.
        return value(
            "SELECT (SELECT count(*) FROM recurring_rules) || (SELECT count(*) FROM recurring_rule_revisions) || "
            "(SELECT count(*) FROM liabilities) || (SELECT count(*) FROM liability_owners) || "
            "(SELECT count(*) FROM liability_valuations) || (SELECT count(*) FROM mortgage_details) || "
            "(SELECT count(*) FROM mortgage_rate_revisions) || (SELECT count(*) FROM mortgage_amortization_terms) || "
            "(SELECT count(*) FROM mortgage_amortization_insurance)");
    }
    // Creates a loan that is expected to succeed. A failed assertion leaves only this helper, not
    // the test that called it, so later checks still run and may fail as a consequence.
    void create(const Liability& liability, const MortgageDetails& details,
                const std::optional<RecurringRule>& rule = std::nullopt,
                const std::optional<AmortizationTerms>& terms = std::nullopt) {
        auto created =
            mortgage_repository::create_mortgage(*database, rule, terms, liability, details, valuation_of(liability));
        ASSERT_TRUE(created) << created.error().debug();
    }
};

TEST_F(MortgageRepositoryTest, CreationWithoutRuleWritesTheLiabilityValuationDetailsAndRate) {
    // The owners are out of alphabetical order on purpose, so that a repository that sorted them
    // would be noticed.
    const Liability loan = mortgage_liability("loan", {id("cat"), id("ann"), id("bob")});
    const MortgageDetails details = details_of(loan, std::nullopt);
    create(loan, details);

    EXPECT_EQ(counts(), "001311100");
    // Positions start at 0 and follow the order in which the owners were given.
    EXPECT_EQ(rows("SELECT person_id, owner_position FROM liability_owners ORDER BY owner_position"),
              (Rows{{uuid_text("cat"), "0"}, {uuid_text("ann"), "1"}, {uuid_text("bob"), "2"}}));
    EXPECT_EQ(rows("SELECT valuation_date, outstanding_minor, currency FROM liability_valuations"),
              (Rows{{"2024-01-01", "19000000", "EUR"}}));
    // The account is compared inside the query, so a match shows as `1`.
    EXPECT_EQ(rows("SELECT original_principal_minor, outstanding_principal_minor, currency, start_date, "
                   "duration_months, monthly_payment_minor, payment_day, payment_account_id = @main, "
                   "annual_interest_rate_bps, lender, recurring_rule_id FROM mortgage_details"),
              (Rows{{"20000000", "19000000", "EUR", "2024-01-01", "240", "115000", "5", "1", "NULL", "Bank", "NULL"}}));
    // The rate history starts at the start date even without a known rate.
    EXPECT_EQ(rows("SELECT effective_from, annual_interest_rate_bps FROM mortgage_rate_revisions"),
              (Rows{{"2024-01-01", "NULL"}}));
    // Reading gives details equal to those passed in, including the absent rate and rule.
    EXPECT_EQ(mortgage_repository::get_mortgage(*database, id("loan")).value(),
              std::optional<MortgageDetails>{details});
}

TEST_F(MortgageRepositoryTest, CreationWithRuleAndTermsWritesTheRuleOnceRevisedAndTheTerms) {
    const Liability loan = mortgage_liability("loan");
    const MortgageDetails details = details_of(loan, 350, id("loan_rule"));
    // The details name `loan_rule`, and the same call writes that rule, so the link has its target
    // without a separate step.
    create(loan, details, payment_rule(), terms_of(loan));

    // Eight tables hold one row each, and the last holds 240 insurance amounts, one for each
    // month.
    EXPECT_EQ(counts(), "11111111240");
    EXPECT_EQ(rows("SELECT household_id = @home, account_id = @main, label, amount_minor, currency_code, category_id, "
                   "frequency, start_date, end_date, active, rule_kind, destination_account_id, archived "
                   "FROM recurring_rules WHERE id = @loan_rule"),
              (Rows{{"1", "1", "Loan", "-115000", "EUR", "NULL", "monthly", "2024-02-05", "2044-01-05", "1", "standard",
                     "NULL", "0"}}));
    // Creating a rule also opens its history. The revision has an identifier of its own, repeats
    // the values of the rule and takes effect on the rule's start date.
    EXPECT_EQ(
        rows("SELECT id <> recurring_rule_id, effective_from, schedule_start_date, rule_kind, account_id = @main, "
             "label, amount_minor, frequency, end_date, active FROM recurring_rule_revisions "
             "WHERE recurring_rule_id = @loan_rule"),
        (Rows{{"1", "2024-02-05", "NULL", "standard", "1", "Loan", "-115000", "monthly", "2044-01-05", "1"}}));
    EXPECT_EQ(value("SELECT recurring_rule_id = @loan_rule FROM mortgage_details"), "1");
    // The first rate counts from the start of the loan, 1 January, not from the first payment on 5
    // February.
    EXPECT_EQ(rows("SELECT effective_from, annual_interest_rate_bps FROM mortgage_rate_revisions"),
              (Rows{{"2024-01-01", "350"}}));
    EXPECT_EQ(mortgage_repository::get_mortgage(*database, id("loan")).value(),
              std::optional<MortgageDetails>{details});
}

// One creation that must fail, with the arguments to pass and the error expected. An empty `rule`
// or `terms` is handed on as it is.
struct RefusedCreation {
    const char* name;
    std::optional<RecurringRule> rule;
    std::optional<AmortizationTerms> terms;
    Liability liability;
    MortgageDetails details;
    ApplicationError error;
};

// Each of these fails at a later statement than the rule, liability, owners
// and valuation: none of them is left behind.
TEST_F(MortgageRepositoryTest, RefusedCreationLeavesNothingWritten) {
    const Liability loan = mortgage_liability("loan");
    // This liability and the dollar one below share the identifier `loan` with the regular one.
    // Details built for the regular loan can thus be passed along with them, and the mismatch
    // appears only during creation.
    const Liability far_owned = mortgage_liability("loan", {id("ann"), id("zed")});
    const Liability usd =
        *Liability::create(id("loan"), id("home"), "Dollar loan", LiabilityKind::Mortgage, *Currency::parse("USD"),
                           std::nullopt, std::nullopt, false, {id("ann")}, std::nullopt);
    const MortgageDetails linked = details_of(loan, 350, id("loan_rule"));
    // Five cases pair values that are each valid alone but do not belong together, and they end as
    // repository errors. The last has 12 insurance amounts for 240 months and keeps the
    // amortization error that names the cause.
    const RefusedCreation cases[] = {
        {"payment_account_in_other_currency", payment_rule(), std::nullopt, loan,
         details_of(loan, 350, id("loan_rule"), "dollars"), ApplicationError::Kind::Repository},
        {"payment_account_of_other_household", payment_rule(), std::nullopt, loan,
         details_of(loan, 350, id("loan_rule"), "far_account"), ApplicationError::Kind::Repository},
        {"owner_of_other_household", payment_rule(), std::nullopt, far_owned, linked,
         ApplicationError::Kind::Repository},
        {"details_of_a_car_loan", payment_rule(), std::nullopt,
         mortgage_liability("loan", {id("ann")}, "home", LiabilityKind::CarLoan), linked,
         ApplicationError::Kind::Repository},
        {"valuation_in_other_currency", payment_rule(), std::nullopt, usd, linked, ApplicationError::Kind::Repository},
        {"terms_that_give_no_schedule", payment_rule(), terms_of(loan, 12), loan, linked,
         AmortizationError{AmortizationError::Kind::InvalidInsurance}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The valuation is made from the euro loan in each case. That is what puts it in the wrong
        // currency for the dollar liability.
        EXPECT_EQ(error_of(mortgage_repository::create_mortgage(*database, c.rule, c.terms, c.liability, c.details,
                                                                valuation_of(loan))),
                  c.error);
        // Nine zeros, one for each table counted. The check runs after each case because the next
        // one uses the same identifiers again, and leftovers would make it fail for another
        // reason.
        EXPECT_EQ(counts(), "000000000");
    }
}

// The repository also accepts a transaction that is already open. It must then write without
// committing, so that the caller can still undo the mortgage together with its other work.
TEST_F(MortgageRepositoryTest, CreationInsideTheCallersTransactionLeavesCommittingToIt) {
    const Liability loan = mortgage_liability("loan");
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    {
        // The inner scope ends without a commit, and the guard's end is what rolls the writes
        // back.
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(mortgage_repository::create_mortgage(*transaction, payment_rule(), terms_of(loan), loan,
                                                         details_of(loan, 350, id("loan_rule")), valuation_of(loan)));
        // Autocommit being off shows that the transaction is still open after the creation. The
        // next read goes through that transaction and sees the uncommitted rows.
        EXPECT_FALSE(borrowed->get().in_autocommit());
        EXPECT_TRUE(mortgage_repository::get_mortgage(*transaction, id("loan")).value().has_value());
    }
    // Counted after the scope has closed: a creation that had committed by itself would leave its
    // rows here.
    EXPECT_EQ(counts(), "000000000");
}

TEST_F(MortgageRepositoryTest, ListGivesTheDetailsOfTheGivenLiabilitiesOnly) {
    const Liability first = mortgage_liability("first");
    const Liability second = mortgage_liability("second");
    create(first, details_of(first));
    create(second, details_of(second, 200));
    // The car loan is inserted with SQL because `create` would also need mortgage details, which a
    // car loan cannot have.
    arrange(
        with_uuids("INSERT INTO liabilities VALUES (@car, @home, 'Car', 'car_loan', 'EUR', NULL, NULL, NULL, 0);"
                   "INSERT INTO liability_owners VALUES (@car, @ann, 0);"));
    const Liability car = mortgage_liability("car", {id("ann")}, "home", LiabilityKind::CarLoan);

    // `first` is stored but not asked for, and `car` is asked for but has no details, so only
    // `second` comes back. Its rate of 200 tells it apart from `first`.
    const std::vector<Liability> some{second, car};
    EXPECT_EQ(mortgage_repository::list_mortgages(*database, some).value(),
              std::vector<MortgageDetails>{details_of(second, 200)});
    const std::vector<Liability> all{first, second, car};
    auto listed = mortgage_repository::list_mortgages(*database, all);
    ASSERT_TRUE(listed) << listed.error().debug();
    // Three liabilities give two results: one without details is left out and is not an error.
    EXPECT_EQ(listed->size(), 2U);

    // Neither an empty list nor a list of two households reads anything: a
    // closed pool does not matter to them.
    Database closed = *database;
    closed.close_pool();
    EXPECT_EQ(mortgage_repository::list_mortgages(closed, {}).value(), std::vector<MortgageDetails>{});
    // The liability `far` is never stored, so the refusal can come only from the households of the
    // values passed in.
    const std::vector<Liability> mixed{first, mortgage_liability("far", {id("zed")}, "away")};
    EXPECT_EQ(error_of(mortgage_repository::list_mortgages(closed, mixed)),
              ApplicationError{ApplicationError::Kind::HouseholdNotCurrent});
}

TEST_F(MortgageRepositoryTest, GetReadsAnyHouseholdAndNothingForOtherDebts) {
    arrange(
        with_uuids("INSERT INTO liabilities VALUES (@car, @home, 'Car', 'car_loan', 'EUR', NULL, NULL, NULL, 0);"
                   "INSERT INTO liability_owners VALUES (@car, @ann, 0);"));
    // A debt without mortgage details and an identifier that does not exist both give a
    // successful, empty result.
    EXPECT_EQ(mortgage_repository::get_mortgage(*database, id("car")).value(), std::nullopt);
    EXPECT_EQ(mortgage_repository::get_mortgage(*database, id("nothing")).value(), std::nullopt);

    // Owner and payment account both belong to `away`, as creation refuses a mix of households.
    // Unlike the list, reading a single mortgage is not limited to one household.
    const Liability far = mortgage_liability("far", {id("zed")}, "away");
    const MortgageDetails far_details = details_of(far, 350, std::nullopt, "far_account");
    create(far, far_details);
    EXPECT_EQ(mortgage_repository::get_mortgage(*database, id("far")).value(),
              std::optional<MortgageDetails>{far_details});
}

// One damaged value, the statement that writes it and the error expected. `change` has no
// condition of its own, as the test adds one for the loan.
struct BadDetails {
    const char* name;
    std::string change;
    ApplicationError error;
    // The list rebuilds the details against the liabilities it is given, not
    // against their stored rows.
    bool fails_the_list = true;
};

// Stored values the schema's checks would refuse are found in a damaged file;
// a value that does not fit its field is a decoding failure, one that fits but
// that the details refuse is the domain's error.
TEST_F(MortgageRepositoryTest, DetailsThatCannotBeRebuiltFailTheReadAndTheWholeList) {
    // `good` stays intact in every case. It shows that one unreadable mortgage fails the whole
    // list and is not silently dropped from it.
    const Liability good = mortgage_liability("good");
    const Liability loan = mortgage_liability("loan");
    create(good, details_of(good));
    create(loan, details_of(loan, 350, std::nullopt));
    // The oversized values are chosen so that plain truncation would go unnoticed or give the
    // wrong error: 261 cut to 8 bits is 5, a valid payment day, and 4294967296 cut to 32 bits is
    // 0. They must fail in decoding. A duration of 0 or a payment day of 32 fits its field, so it
    // decodes and is then refused by the domain.
    const BadDetails cases[] = {
        {"duration_beyond_16_bits", "UPDATE mortgage_details SET duration_months = 65536",
         ApplicationError::Kind::Repository},
        {"duration_zero", "UPDATE mortgage_details SET duration_months = 0",
         DomainError{DomainError::Kind::InvalidMortgageDetails}},
        {"payment_day_beyond_8_bits", "UPDATE mortgage_details SET payment_day = 261",
         ApplicationError::Kind::Repository},
        {"payment_day_32", "UPDATE mortgage_details SET payment_day = 32",
         DomainError{DomainError::Kind::InvalidMortgageDetails}},
        {"negative_rate", "UPDATE mortgage_details SET annual_interest_rate_bps = -1",
         ApplicationError::Kind::Repository},
        {"rate_beyond_32_bits", "UPDATE mortgage_details SET annual_interest_rate_bps = 4294967296",
         ApplicationError::Kind::Repository},
        {"rate_above_limit", "UPDATE mortgage_details SET annual_interest_rate_bps = 100001",
         DomainError{DomainError::Kind::InvalidMortgageDetails}},
        {"impossible_start_date", "UPDATE mortgage_details SET start_date = '2024-02-30'",
         ApplicationError::Kind::Repository},
        {"textual_payment", "UPDATE mortgage_details SET monthly_payment_minor = 'much'",
         ApplicationError::Kind::Repository},
        {"outstanding_above_original", "UPDATE mortgage_details SET outstanding_principal_minor = 30000000",
         DomainError{DomainError::Kind::InvalidMortgageDetails}},
        {"liability_no_longer_a_mortgage", "UPDATE liabilities SET kind = 'car_loan'",
         DomainError{DomainError::Kind::MortgageDetailsForNonMortgage}, false},
    };
    const std::vector<Liability> both{good, loan};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks are off only while the value is written. The condition depends on the table:
        // `liabilities` is matched by `id`, `mortgage_details` by `liability_id`, so only `loan`
        // is damaged.
        arrange(with_uuids(
            "SAVEPOINT bad; PRAGMA ignore_check_constraints = ON;" + c.change + " WHERE " +
            (std::string_view{c.change}.find("liabilities") != std::string_view::npos ? "id" : "liability_id") +
            " = @loan; PRAGMA ignore_check_constraints = OFF; RELEASE bad;"));
        EXPECT_EQ(error_of(mortgage_repository::get_mortgage(*database, id("loan"))), c.error);
        if (c.fails_the_list) {
            EXPECT_EQ(error_of(mortgage_repository::list_mortgages(*database, both)), c.error);
        }
        // The fixture is rebuilt after each case, since an earlier damaged value would otherwise
        // decide the next error. The base class's `SetUp` does not insert the households, so they
        // are added again here before the two loans.
        RepositoryTest::TearDown();
        RepositoryTest::SetUp();
        arrange(with_uuids(kHousehold));
        create(good, details_of(good));
        create(loan, details_of(loan, 350, std::nullopt));
    }
}

}  // namespace
}  // namespace quillmoor::storage
