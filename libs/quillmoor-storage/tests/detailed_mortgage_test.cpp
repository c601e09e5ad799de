/*
 * Tests how a mortgage's amortization terms and its later plan revisions are stored, read back and
 * refused. The fixtures arrange rows with raw SQL in which "@name" stands for the id that
 * id("name") gives, then call the detailed_mortgage functions through `database` and look at the
 * stored rows through `raw`. The rows build on each other: a household, then a mortgage with its
 * rule and details, then its terms as revision 1, then a valuation and the revisions that refer to
 * it. Damaged rows are made by changing valid ones, so each failure has a known cause.
 */
#include "quillmoor/storage/detailed_mortgage.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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
using testing::uuid_text;
using testing::with_uuids;

using application::ApplicationError;
using detailed_mortgage::AmortizationTerms;
using detailed_mortgage::MortgagePlanRevision;
using domain::AmortizationError;
using domain::Currency;
using domain::EntityId;
using domain::Money;
using Kind = ApplicationError::Kind;

// Amounts are in minor units: eur(1250) is 12.50.
Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }

// Two accounts, so that a plan revision can move the payment from one to the other and the change
// shows when the plan is read.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
)sql";

// 12,000.00 over a year at 3 %, first paid on 5 February 2024.
AmortizationTerms base_terms(std::string_view loan) {
    // The figures agree with the rows add_mortgage writes: 1200000 minor units, 300 basis points,
    // 12 months, day 5. The first payment date must fall on payment_day, or the terms are refused.
    // First period and insurance keep their defaults, which the plan tests expect to match the
    // stored kinds "ordinary" and "none".
    return AmortizationTerms{.liability_id = id(loan),
                             .recurring_rule_id = id(std::string{loan} + "_rule"),
                             .anchor_principal = eur(1200000),
                             .annual_rate_bps = 300,
                             .duration_months = 12,
                             .first_payment_date = date("2024-02-05"),
                             .payment_day = 5};
}

class DetailedMortgageTest : public testing::RepositoryTest {
protected:
    // The base class sets up first because arrange_ids already writes to the database.
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(kHousehold);
    }
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }

    // A mortgage liability `loan` paid from the main account by its rule "<loan>_rule".
    void add_mortgage(const std::string& loan) {
        // clang-format off
        arrange_ids(
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES "
            "(@" + loan + "_rule, @home, @main, 'Loan', -100000, 'EUR', "
            "NULL, 'monthly', '2024-02-05', NULL, 1, 'standard', NULL);"
            "INSERT INTO liabilities (id, household_id, name, kind, currency, "
            "original_amount_minor, start_date, linked_asset_id, archived) VALUES "
            "(@" + loan + ", @home, '" + loan + "', 'mortgage', 'EUR', 1200000, '2024-01-05', NULL, 0);"
            "INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@" + loan + ", @ann, 0);"
            "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
            "currency, start_date, duration_months, monthly_payment_minor, payment_day, "
            "payment_account_id, annual_interest_rate_bps, lender, recurring_rule_id) VALUES "
            "(@" + loan + ", 1200000, 1200000, 'EUR', '2024-01-05', "
            "12, 101600, 5, @main, 300, NULL, @" + loan + "_rule);");
        // clang-format on
    }

    // Stored values may be damaged in ways the schema's CHECKs would refuse.
    void damage(const std::string& sql) {
        arrange("PRAGMA ignore_check_constraints = ON;" + with_uuids(sql) + "PRAGMA ignore_check_constraints = OFF;");
    }

    std::string value(const std::string& sql) { return raw->value(with_uuids(sql)); }
};

// ---------------------------------------------------------------------------
// Revision 1: writing and reading the terms

struct TermsCase {
    // Also names the case's mortgage, both as its liability name and as its "@name" in SQL, so it
    // must be unique and usable there.
    std::string name;
    detailed_mortgage::FirstPeriod first_period;
    detailed_mortgage::MortgageInsurance insurance;
    // Only the schedule case changes this: it lists three amounts, and a schedule needs one for
    // each month.
    std::uint16_t duration = 12;
    // The stored encoding, columns in order: kinds, interest start, first interest,
    // fixed insurance, insurance rate, number of insurance rows.
    std::vector<std::string> stored;
};

// The raw columns are compared as well as the loaded terms, because a round trip alone would also
// pass if writing and reading shared the same wrong encoding.
TEST_F(DetailedMortgageTest, EveryFirstPeriodAndInsuranceKindIsStoredAsEncodedAndReadBackUnchanged) {
    // Columns that a kind doesn't use must be NULL. Two cases sit on an edge: an explicit first
    // interest of zero is stored as 0, not NULL, and 4294967295 is the largest rate that fits in
    // 32 unsigned bits.
    const std::vector<TermsCase> cases{
        {"ordinary_none",
         domain::OrdinaryFirstPeriod{},
         domain::NoInsurance{},
         12,
         {"ordinary", "none", "NULL", "NULL", "NULL", "NULL", "0"}},
        {"actual_fixed",
         domain::Actual365FirstPeriod{date("2024-01-10")},
         domain::FixedInsurance{eur(1250)},
         12,
         {"actual_365", "fixed", "2024-01-10", "NULL", "1250", "NULL", "0"}},
        {"explicit_initial",
         domain::ExplicitFirstPeriod{eur(4321)},
         domain::InitialRateInsurance{36},
         12,
         {"explicit", "initial_rate", "NULL", "4321", "NULL", "36", "0"}},
        {"ordinary_outstanding",
         domain::OrdinaryFirstPeriod{},
         domain::OutstandingRateInsurance{4294967295U},
         12,
         {"ordinary", "outstanding_rate", "NULL", "NULL", "NULL", "4294967295", "0"}},
        {"explicit_schedule",
         domain::ExplicitFirstPeriod{eur(0)},
         domain::ScheduleInsurance{{eur(300), eur(0), eur(125)}},
         3,
         {"explicit", "schedule", "NULL", "0", "NULL", "NULL", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add_mortgage(c.name);
        AmortizationTerms terms = base_terms(c.name);
        terms.first_period = c.first_period;
        terms.insurance = c.insurance;
        terms.duration_months = c.duration;

        // error_of gives nullopt on success, so a failure here prints the error itself.
        ASSERT_EQ(error_of(detailed_mortgage::insert_amortization_terms(*database, terms)), std::nullopt);

        // clang-format off
        const auto stored = raw->rows(with_uuids("SELECT first_period_kind, insurance_kind, interest_start_date, "
                                                 "first_interest_minor, insurance_fixed_minor, insurance_rate_bps, "
                                                 "(SELECT count(*) FROM mortgage_amortization_insurance i "
                                                 "WHERE i.liability_id = t.liability_id) "
                                                 "FROM mortgage_amortization_terms t "
                                                 "WHERE liability_id = @" + c.name));
        // clang-format on
        ASSERT_EQ(stored.size(), 1U);
        // For "actual_fixed" the row is actual_365, fixed, 2024-01-10, NULL, 1250, NULL, 0. The
        // last value is the subquery's count of insurance rows, which is above zero only for a
        // schedule.
        EXPECT_EQ(stored[0], c.stored);

        const auto loaded = detailed_mortgage::load_amortization_terms(*database, id(c.name));
        ASSERT_TRUE(loaded) << loaded.error().debug();
        // The loaded value is an optional, so terms that were not found would also fail this
        // comparison.
        EXPECT_EQ(*loaded, terms);
    }
    // Installments are numbered from 1 in the order of the list, and the zero amount in the middle
    // has a row of its own. Leaving it out would make the schedule one month short.
    EXPECT_EQ(raw->rows(with_uuids("SELECT installment_number, amount_minor FROM mortgage_amortization_insurance "
                                   "WHERE liability_id = @explicit_schedule ORDER BY installment_number")),
              (std::vector<std::vector<std::string>>{{"1", "300"}, {"2", "0"}, {"3", "125"}}));
}

TEST_F(DetailedMortgageTest, TermsThatGiveNoScheduleAreRefusedAndNothingIsWritten) {
    add_mortgage("loan");
    struct Case {
        std::string name;
        // Each change starts from fresh valid terms and spoils one thing, so the expected kind can
        // only come from that change. The lambdas capture nothing, which lets them convert to a
        // plain function pointer.
        void (*change)(AmortizationTerms&);
        AmortizationError::Kind expected;
    };
    // The short schedule offers two amounts for the twelve months of the base terms; a payment day
    // of 6 disagrees with a first payment on the 5th.
    const std::vector<Case> cases{
        // A level payment of one unit repays the whole debt before the last month.
        {"payment_cannot_amortize",
         [](AmortizationTerms& t) {
             t.anchor_principal = eur(1);
             t.annual_rate_bps = 0;
             t.duration_months = 2;
         },
         AmortizationError::Kind::InsufficientPayment},
        {"zero_duration", [](AmortizationTerms& t) { t.duration_months = 0; },
         AmortizationError::Kind::InvalidDuration},
        {"short_insurance_schedule",
         [](AmortizationTerms& t) {
             t.insurance = domain::ScheduleInsurance{{eur(1), eur(2)}};
         },
         AmortizationError::Kind::InvalidInsurance},
        {"first_payment_not_on_payment_day", [](AmortizationTerms& t) { t.payment_day = 6; },
         AmortizationError::Kind::InvalidDate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AmortizationTerms terms = base_terms("loan");
        c.change(terms);
        const auto result = detailed_mortgage::insert_amortization_terms(*database, terms);
        ASSERT_FALSE(result);
        // Compares the whole error, so the amortization kind must come through and not just the
        // fact of a refusal.
        EXPECT_EQ(result.error(), ApplicationError{AmortizationError{c.expected}});
    }
    EXPECT_EQ(ApplicationError{AmortizationError{AmortizationError::Kind::InsufficientPayment}}.message(),
              "monthly payment cannot amortize the principal");
    // Counted once after all the cases: add_mortgage writes no terms, so a single row here would
    // come from a refused insert.
    EXPECT_EQ(raw->value("SELECT count(*) FROM mortgage_amortization_terms"), "0");
}

// A failure at the third insurance row undoes the terms row and the first two.
constexpr const char* kFailThirdInsuranceRow = R"sql(
CREATE TRIGGER test_refuse_third_insurance BEFORE INSERT ON mortgage_amortization_insurance
WHEN NEW.installment_number = 3 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;
)sql";

// Three amounts for three months are valid terms, so the insert passes the schedule check and gets
// as far as the third row, where the trigger stops it.
AmortizationTerms scheduled_terms() {
    AmortizationTerms terms = base_terms("loan");
    terms.duration_months = 3;
    terms.insurance = domain::ScheduleInsurance{{eur(10), eur(20), eur(30)}};
    return terms;
}

TEST_F(DetailedMortgageTest, AFailedInsuranceRowLeavesNoTermsBehind) {
    add_mortgage("loan");
    arrange(kFailThirdInsuranceRow);
    // RAISE(ABORT) takes back only the statement that hit the trigger. The terms row was written
    // by an earlier statement, so the zero counts below show that insert_amortization_terms undoes
    // its own work as a whole.
    const auto result = detailed_mortgage::insert_amortization_terms(*database, scheduled_terms());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), Kind::Repository);
    EXPECT_EQ(raw->value("SELECT count(*) FROM mortgage_amortization_terms"), "0");
    EXPECT_EQ(raw->value("SELECT count(*) FROM mortgage_amortization_insurance"), "0");
}

// Covers the overload that takes a transaction, first when the caller gives up and then when the
// insert itself fails.
TEST_F(DetailedMortgageTest, InsideTheCallersTransactionItWritesThereAndNeverCommits) {
    add_mortgage("loan");
    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    {
        // The block sets the guard's lifetime: leaving it without a commit rolls back, and the
        // same connection is then free for the second transaction.
        auto transaction = TransactionGuard::immediate(connection->get());
        ASSERT_TRUE(transaction);
        ASSERT_EQ(error_of(detailed_mortgage::insert_amortization_terms(*transaction, scheduled_terms())),
                  std::nullopt);
        // Not in autocommit means the transaction is still open after the insert, so the insert
        // has not ended it.
        EXPECT_FALSE(connection->get().in_autocommit());
        // Dropped without commit: the caller abandons its work and ours with it.
    }
    EXPECT_EQ(raw->value("SELECT count(*) FROM mortgage_amortization_terms"), "0");

    // Created only now because the first insert had to succeed; had the trigger been there, the
    // rollback above would have had nothing to undo.
    arrange(kFailThirdInsuranceRow);
    auto transaction = TransactionGuard::immediate(connection->get());
    ASSERT_TRUE(transaction);
    // A write made before the failing insert, to tell undoing the insert alone from rolling back
    // the whole transaction. Only one mortgage exists, so no WHERE is needed.
    ASSERT_TRUE(execute(transaction->connection(), "UPDATE mortgage_details SET lender='Bank'"));
    ASSERT_FALSE(detailed_mortgage::insert_amortization_terms(*transaction, scheduled_terms()));
    // The caller's own earlier write survives ours and is the caller's to commit.
    ASSERT_TRUE(transaction->commit());
    EXPECT_EQ(raw->value("SELECT lender FROM mortgage_details"), "Bank");
    // The commit kept the lender but neither the terms row nor the two insurance rows written
    // before the failure.
    EXPECT_EQ(raw->value("SELECT count(*) FROM mortgage_amortization_terms"), "0");
    EXPECT_EQ(raw->value("SELECT count(*) FROM mortgage_amortization_insurance"), "0");
}

// Both mortgages have a mortgage_details row; only the stored terms make one of them detailed.
TEST_F(DetailedMortgageTest, ASimplifiedMortgageHasNoTermsNoPlanAndIsNotListed) {
    add_mortgage("simple");
    add_mortgage("detailed");
    ASSERT_TRUE(detailed_mortgage::insert_amortization_terms(*database, base_terms("detailed")));

    const auto terms = detailed_mortgage::load_amortization_terms(*database, id("simple"));
    ASSERT_TRUE(terms);
    // Having no terms is a successful read with an empty optional, not an error, and likewise the
    // plan below is an empty list.
    EXPECT_EQ(*terms, std::nullopt);
    const auto plan = detailed_mortgage::load_plan(*database, id("simple"));
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->empty());

    const auto listed = detailed_mortgage::liabilities_with_terms(*database, id("home"));
    ASSERT_TRUE(listed) << listed.error().debug();
    EXPECT_EQ(*listed, std::vector<AmortizationTerms>{base_terms("detailed")});
    // No household was stored under this id, and the answer is an empty list, not a failure.
    const auto elsewhere = detailed_mortgage::liabilities_with_terms(*database, id("other_home"));
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->empty());
}

// The starting rows are "ordinary" and "none" with their optional amounts NULL, so changing only
// the kind is enough to leave a needed column empty. The numbers go one past their range:
// 4294967296 needs 33 bits and 256 needs 9, and cut to size both would read as 0. In the last case
// two months have one insurance row, which decodes but gives no schedule.
TEST_F(DetailedMortgageTest, AStoredRowThatCannotBeDecodedFailsTheReadAndTheWholeList) {
    struct Case {
        std::string name;
        std::string damage;  // "@loan" is the mortgage of the case
        Kind expected;
    };
    const std::string terms = "UPDATE mortgage_amortization_terms SET ";
    const std::string of_loan = " WHERE liability_id = @loan";
    // clang-format off
    const std::vector<Case> cases{
        {"explicit_without_interest", terms + "first_period_kind='explicit'" + of_loan, Kind::Repository},
        {"actual_without_start", terms + "first_period_kind='actual_365'" + of_loan, Kind::Repository},
        {"unknown_first_period", terms + "first_period_kind='daily'" + of_loan, Kind::Repository},
        {"unknown_insurance", terms + "insurance_kind='monthly'" + of_loan, Kind::Repository},
        {"fixed_without_amount", terms + "insurance_kind='fixed'" + of_loan, Kind::Repository},
        {"rate_beyond_32_bits", terms + "insurance_kind='initial_rate', insurance_rate_bps=4294967296" + of_loan,
         Kind::Repository},
        // Not a code the domain accepts: a damaged row, not a user's mistake.
        {"currency_not_a_code", terms + "currency='E1R'" + of_loan, Kind::Repository},
        {"date_not_a_date", terms + "first_payment_date='2024-02-30'" + of_loan, Kind::Repository},
        {"rule_not_an_id", terms + "recurring_rule_id='rule'" + of_loan, Kind::Repository},
        {"payment_day_beyond_8_bits", terms + "payment_day=256" + of_loan, Kind::Repository},
        // Decodable, but the terms no longer give a schedule.
        {"insurance_row_missing",
         terms + "insurance_kind='schedule', duration_months=2" + of_loan + "; "
         "INSERT INTO mortgage_amortization_insurance VALUES (@loan, 1, 100)",
         Kind::Amortization},
    };
    // clang-format on
    add_mortgage("good");
    // Stays intact through all the cases, to show that damage to one mortgage doesn't stop another
    // from being read by itself.
    ASSERT_TRUE(detailed_mortgage::insert_amortization_terms(*database, base_terms("good")));
    arrange("PRAGMA foreign_keys = OFF;");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add_mortgage(c.name);
        ASSERT_TRUE(detailed_mortgage::insert_amortization_terms(*database, base_terms(c.name)));
        std::string sql = c.damage;
        // Replaces every "@loan", as some cases name it twice. No case name may begin with "loan":
        // the replacement would match again and the loop would not end.
        for (auto at = sql.find("@loan"); at != std::string::npos; at = sql.find("@loan")) {
            sql.replace(at, 5, "@" + c.name);
        }
        damage(sql + ";");

        const auto one = detailed_mortgage::load_amortization_terms(*database, id(c.name));
        ASSERT_FALSE(one);
        EXPECT_EQ(one.error().kind(), c.expected);
        // The list is not shortened to the readable rows. "good" belongs to the same household,
        // yet one damaged mortgage fails the whole call with that mortgage's error.
        EXPECT_EQ(error_of(detailed_mortgage::liabilities_with_terms(*database, id("home")))->kind(), c.expected);
        EXPECT_EQ(error_of(detailed_mortgage::load_plan(*database, id(c.name)))->kind(), c.expected);
        // The other mortgage still reads alone.
        EXPECT_TRUE(detailed_mortgage::load_amortization_terms(*database, id("good")));
        // Out of the way of the next case's list.
        // clang-format off
        arrange_ids("DELETE FROM mortgage_amortization_insurance WHERE liability_id = @" + c.name + "; "
                    "DELETE FROM mortgage_amortization_terms WHERE liability_id = @" + c.name + ";");
        // clang-format on
    }
}

// ---------------------------------------------------------------------------
// The plan: revision 1 and the appended revisions

class MortgagePlanTest : public DetailedMortgageTest {
protected:
    // A detailed mortgage `loan` with its terms and an observed valuation "<loan>_val".
    void add_detailed(const std::string& loan) {
        // The order matters: the terms need the mortgage and its rule, and the valuation must
        // exist before a revision can refer to it.
        add_mortgage(loan);
        ASSERT_TRUE(detailed_mortgage::insert_amortization_terms(*database, base_terms(loan)));
        // clang-format off
        arrange_ids(
            "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES "
            "(@" + loan + "_val, @" + loan + ", '2024-04-20', 900000, 'EUR');");
        // clang-format on
    }

    // The remaining principal after the last schedule row dated before `before`.
    static std::int64_t closing_before(const AmortizationTerms& terms, std::string_view before) {
        // The expected debt comes from the domain's own schedule, so the tests hold no
        // hand-computed principal that would go stale if rounding changed.
        const auto schedule = domain::amortization_schedule(terms.schedule_terms());
        // Stands if no payment falls before the date: the debt is then still the full principal.
        std::int64_t closing = terms.anchor_principal.amount_minor;
        for (const auto& row : schedule->rows) {
            // A payment on the date itself is not counted. For the base terms and 2024-05-05, the
            // rows of 5 February, March and April count, which leaves the debt after installment
            // 3. Stopping at the first later row relies on the rows being in date order.
            if (!(row.date < date(before))) break;
            closing = row.remaining_principal.amount_minor;
        }
        return closing;
    }

    // Revision `number` of `loan`, id "<loan>_rev<number>", at 2 % from `effective`.
    void insert_revision(const std::string& loan, int number, int first_installment, std::string_view effective,
                         std::int64_t anchor, int duration, std::string_view insurance_kind = "none",
                         std::string_view account = "savings") {
        // clang-format off
        arrange_ids("INSERT INTO mortgage_plan_revisions (id, liability_id, revision_number, "
                    "effective_from, first_installment_number, payment_account_id, reference_valuation_id, "
                    "anchor_principal_minor, currency, annual_rate_bps, duration_months, "
                    "first_payment_date, payment_day, first_period_kind, interest_start_date, "
                    "first_interest_minor, insurance_kind, insurance_fixed_minor, insurance_rate_bps) VALUES "
                    "(@" + loan + "_rev" + std::to_string(number) + ", @" + loan + ", " + std::to_string(number) + ", "
                    "'" + std::string{effective} + "', " + std::to_string(first_installment) + ", "
                    "@" + std::string{account} + ", @" + loan + "_val, " + std::to_string(anchor) + ", "
                    "'EUR', 200, " + std::to_string(duration) + ", '" + std::string{effective} + "', "
                    "5, 'ordinary', NULL, NULL, '" + std::string{insurance_kind} + "', NULL, NULL);");
        // clang-format on
    }

    // Revision 2 from 5 May 2024 (installment 4) with 9 months left at 2 %;
    // revision 3 from 5 August 2024 (installment 7) with 6 months left and an
    // insurance schedule, paid from the main account again.
    static AmortizationTerms second_terms(const std::string& loan) {
        // Starts from the base terms because the rule and the payment day stay the same through
        // all revisions.
        AmortizationTerms terms = base_terms(loan);
        terms.anchor_principal = eur(closing_before(base_terms(loan), "2024-05-05"));
        terms.annual_rate_bps = 200;
        // Three of the twelve installments are kept, so nine remain.
        terms.duration_months = 9;
        terms.first_payment_date = date("2024-05-05");
        return terms;
    }
    static AmortizationTerms third_terms(const std::string& loan) {
        AmortizationTerms terms = second_terms(loan);
        // Measured on the second terms, not the base terms: from May to July the debt falls by
        // revision 2's schedule. Those three payments leave six of its nine months.
        terms.anchor_principal = eur(closing_before(second_terms(loan), "2024-08-05"));
        terms.duration_months = 6;
        terms.first_payment_date = date("2024-08-05");
        // One amount for each of the six months. All differ, so rows read in the wrong order would
        // show in the comparison.
        terms.insurance = domain::ScheduleInsurance{{eur(6), eur(5), eur(4), eur(3), eur(2), eur(1)}};
        return terms;
    }
    void insert_both_revisions(const std::string& loan) {
        // The date serves as both effective_from and first payment date. Number 4 follows the
        // three kept installments, and the account is left at its default, savings.
        insert_revision(loan, 2, 4, "2024-05-05", second_terms(loan).anchor_principal.amount_minor, 9);
        insert_revision(loan, 3, 7, "2024-08-05", third_terms(loan).anchor_principal.amount_minor, 6, "schedule",
                        "main");
        // Written in reverse: the installment number orders them.
        const std::string rev = "@" + loan + "_rev3";
        // clang-format off
        arrange_ids("INSERT INTO mortgage_plan_revision_insurance VALUES "
                    "(" + rev + ", 6, 1), "
                    "(" + rev + ", 5, 2), "
                    "(" + rev + ", 4, 3), "
                    "(" + rev + ", 3, 4), "
                    "(" + rev + ", 2, 5), "
                    "(" + rev + ", 1, 6);");
        // clang-format on
    }
};

TEST_F(MortgagePlanTest, TermsWithoutRevisionsAreAPlanOfOneRevision) {
    add_detailed("loan");
    const auto plan = detailed_mortgage::load_plan(*database, id("loan"));
    ASSERT_TRUE(plan) << plan.error().debug();
    // Revision 1 has no row in mortgage_plan_revisions; it is put together from the terms and the
    // mortgage. It therefore carries the liability's own id, takes effect on the first payment
    // date, is paid from the account in mortgage_details and refers to no valuation.
    const std::vector<MortgagePlanRevision> expected{{.id = id("loan"),
                                                      .liability_id = id("loan"),
                                                      .recurring_rule_id = id("loan_rule"),
                                                      .payment_account_id = id("main"),
                                                      .effective_from = date("2024-02-05"),
                                                      .revision_number = 1,
                                                      .first_installment_number = 1,
                                                      .reference_valuation_id = std::nullopt,
                                                      .terms = base_terms("loan")}};
    EXPECT_EQ(*plan, expected);
}

TEST_F(MortgagePlanTest, StoredRevisionsFollowRevisionOneInRevisionOrder) {
    add_detailed("loan");
    insert_both_revisions("loan");
    const auto plan = detailed_mortgage::load_plan(*database, id("loan"));
    ASSERT_TRUE(plan) << plan.error().debug();
    ASSERT_EQ(plan->size(), 3U);
    // Later revisions leave the first one as it was, with its full twelve months.
    EXPECT_EQ((*plan)[0].terms, base_terms("loan"));

    // The rule is the mortgage's own, since insert_revision stores none, while the account and the
    // valuation come from the revision row.
    const MortgagePlanRevision second{.id = id("loan_rev2"),
                                      .liability_id = id("loan"),
                                      .recurring_rule_id = id("loan_rule"),
                                      .payment_account_id = id("savings"),
                                      .effective_from = date("2024-05-05"),
                                      .revision_number = 2,
                                      .first_installment_number = 4,
                                      .reference_valuation_id = id("loan_val"),
                                      .terms = second_terms("loan")};
    EXPECT_EQ((*plan)[1], second);
    EXPECT_EQ((*plan)[2].id, id("loan_rev3"));
    EXPECT_EQ((*plan)[2].revision_number, 3U);
    EXPECT_EQ((*plan)[2].first_installment_number, 7U);
    // Back on the main account after revision 2 used savings, so the account is read for each
    // revision and not carried over.
    EXPECT_EQ((*plan)[2].payment_account_id, id("main"));
    EXPECT_EQ((*plan)[2].terms, third_terms("loan"));
}

TEST_F(MortgagePlanTest, RevisionsThatDoNotChainAreADetailedMortgageConflict) {
    // Each stores a revision 2 that the schema accepts but that does not continue the schedule.
    struct Case {
        std::string name;
        int first_installment;
        std::int64_t anchor_shift;
        std::string_view effective;
    };
    // In the first case the payments of February, March and April are kept before 5 May, so the
    // next installment is 4 and a stored 5 leaves a gap.
    const std::vector<Case> cases{
        {"gap_in_installments", 5, 0, "2024-05-05"},
        // Installments 1 to 4 are kept, so the next one would be number 5.
        {"number_behind_the_kept_installments", 4, 0, "2024-06-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add_detailed(c.name);
        // The debt is worked out for the case's own date, so the principal fits and the
        // installment number is what breaks the chain.
        insert_revision(c.name, 2, c.first_installment, c.effective,
                        closing_before(base_terms(c.name), c.effective) + c.anchor_shift, 9);
        const auto plan = detailed_mortgage::load_plan(*database, id(c.name));
        ASSERT_FALSE(plan);
        // The rows decode without trouble, so the error is a conflict and not the repository error
        // that a damaged value gives.
        EXPECT_EQ(plan.error(), ApplicationError{Kind::DetailedMortgageConflict});
    }
}

// A revision made after principal was repaid ahead of the plan starts from the lower debt,
// not from what the earlier terms leave: the plan reads back with its figures.
TEST_F(MortgagePlanTest, ARevisionFromADebtOffTheEarlierTermsReadsBack) {
    add_detailed("loan");
    // 1,000.00 less than the base terms leave after installment 3. The dates and numbers still
    // follow on, so only the principal departs from the earlier schedule.
    const std::int64_t anchor = closing_before(base_terms("loan"), "2024-05-05") - 100000;
    insert_revision("loan", 2, 4, "2024-05-05", anchor, 9);
    const auto plan = detailed_mortgage::load_plan(*database, id("loan"));
    ASSERT_TRUE(plan) << plan.error().debug();
    ASSERT_EQ(plan->size(), 2U);
    // The stored principal is returned as it is, not replaced by the debt computed from revision
    // 1.
    EXPECT_EQ((*plan)[1].terms.anchor_principal, eur(anchor));
}

TEST_F(MortgagePlanTest, ARevisionThatCannotBeReadFailsThePlan) {
    struct Case {
        std::string name;
        std::string damage;  // "%" is the case's third revision
        Kind expected;
    };
    // The first two values can't be decoded: a text that is no id, and a number one past the
    // 32-bit range. The third case decodes but has five insurance amounts for six months, so it
    // fails as an amortization error.
    const std::vector<Case> cases{
        {"reference_not_an_id", "UPDATE mortgage_plan_revisions SET reference_valuation_id='v' WHERE id=%",
         Kind::Repository},
        {"number_beyond_32_bits", "UPDATE mortgage_plan_revisions SET first_installment_number=4294967296 WHERE id=%",
         Kind::Repository},
        {"insurance_row_missing",
         "DELETE FROM mortgage_plan_revision_insurance WHERE revision_id=% AND installment_number=6",
         Kind::Amortization},
    };
    // A damaged file is past the immutability guards; lift them for the test.
    arrange(
        "PRAGMA foreign_keys = OFF; DROP TRIGGER mortgage_plan_revisions_update_guard;"
        "DROP TRIGGER mortgage_plan_revision_insurance_delete_guard;");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add_detailed(c.name);
        insert_both_revisions(c.name);
        // Shows that the plan reads before the damage, so the failure below comes from the damage
        // alone.
        ASSERT_TRUE(detailed_mortgage::load_plan(*database, id(c.name)));
        std::string sql = c.damage;
        // Replaces the first "%" only, so a damage statement may name its revision just once.
        sql.replace(sql.find('%'), 1, "@" + c.name + "_rev3");
        damage(sql + ";");
        const auto plan = detailed_mortgage::load_plan(*database, id(c.name));
        // Revisions 1 and 2 are still intact, yet no shortened plan is returned. Each case reads
        // only its own mortgage, so nothing has to be removed before the next one.
        ASSERT_FALSE(plan);
        EXPECT_EQ(plan.error().kind(), c.expected);
    }
}

}  // namespace
}  // namespace quillmoor::storage
