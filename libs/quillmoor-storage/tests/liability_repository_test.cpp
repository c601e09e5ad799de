/*
 * Runs the liability repository's save, get, list, valuation and delete calls against a database
 * that is filled and inspected with plain SQL beside them. A test arranges rows, calls the
 * repository, then compares either the returned domain objects or the raw rows, so a fault in
 * reading cannot hide one in writing. Short names tie the two sides together: id("car") in C++ and
 * @car in SQL mean the same row. Refused writes are checked by taking a snapshot before the call
 * and comparing it afterwards. The households, persons, accounts, assets and rules come first in
 * every arrangement, because the liabilities refer to them.
 */
#include "quillmoor/storage/liability_repository.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
using domain::CalendarDate;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Liability;
using domain::LiabilityKind;
using domain::LiabilityValuation;
using domain::Money;
using domain::RecurringFrequency;
using domain::RecurringRule;
using liability_repository::ClosingRule;
using Rows = std::vector<std::vector<std::string>>;

using testing::date;
using testing::error_of;
using testing::id;
using testing::uuid_text;
using testing::with_uuids;

Currency eur_code() { return *Currency::parse("EUR"); }
// Takes minor units, the same integers that the _minor columns hold, so eur(500) equals a row
// stored with 500 and 'EUR'.
Money eur(std::int64_t minor) { return Money{eur_code(), minor}; }

// Two households; at home three persons, an account, a flat, and the payment
// rules of two mortgages; away a person and an asset of its own. A data file
// holds one household: the second stands for rows that belong to no current one.
constexpr const char* kHouseholds = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
PRAGMA ignore_check_constraints = ON;
INSERT INTO households (singleton, id, name) VALUES (2, @away, 'Away');
PRAGMA ignore_check_constraints = OFF;
INSERT INTO persons (id, household_id, display_name) VALUES
    (@ann, @home, 'Ann'), (@bob, @home, 'Bob'), (@cat, @home, 'Cat'), (@zed, @away, 'Zed');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@far_account, @away, 'Far', 'checking', 'EUR');
INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind) VALUES
    (@flat, @home, 'Flat', 'EUR', NULL, NULL, 0, 'real_estate'),
    (@far_flat, @away, 'Far flat', 'EUR', NULL, NULL, 0, 'real_estate');
INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES (@flat, @ann, 0), (@far_flat, @zed, 0);
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@loan_rule, @home, @main, 'Loan', -100, 'EUR', NULL, 'monthly', '2024-01-15', NULL, 1, 'standard', NULL),
    (@other_rule, @home, @main, 'Other loan', -100, 'EUR', NULL, 'monthly', '2024-01-15', NULL, 1, 'standard', NULL);
)sql";

// A mortgage valued 900 on the 1st whose rule then posted a payment of 100 on the
// 15th (principal 80, interest 20); its valuation stores 850, not what the
// payment did to the debt.
constexpr const char* kMortgageWithPayment = R"sql(
INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                         linked_asset_id, archived) VALUES
    (@loan, @home, 'Loan', 'mortgage', 'EUR', 1000, '2024-01-01', @flat, 0);
INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@loan, @ann, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id) VALUES
    (@loan, 1000, 820, 'EUR', '2024-01-01', 12, 100, 15, @main, 300, NULL, @loan_rule);
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@loan_v1, @loan, '2024-03-01', 900, 'EUR'), (@loan_v2, @loan, '2024-03-15', 850, 'EUR');
INSERT INTO transactions VALUES (@pay, @home, '2024-03-15', 'posted', 'Loan', 'standard');
INSERT INTO transaction_entries VALUES (@pay_e, @pay, @main, -100, 'EUR');
INSERT INTO recurring_postings VALUES (@loan_rule, '2024-03-15', @pay, @loan_v2);
INSERT INTO mortgage_payment_details VALUES (@pay, @loan, @loan_rule, '2024-03-15', 900, 80, 20, 0, 820, 'EUR');
)sql";

// The first argument is the short name behind the id, the second the name that is stored. The
// result of create is dereferenced unchecked, so callers must pass valid values, with at least one
// owner. The order of owners matters, as it becomes owner_position. A liability in "away" also
// needs an owner from there, such as zed, or the database refuses it.
Liability make_liability(std::string_view name, std::string_view label, LiabilityKind kind,
                         std::vector<EntityId> owners, bool archived = false, std::string_view household = "home") {
    return *Liability::create(id(name), id(household), label, kind, eur_code(), std::nullopt, std::nullopt, archived,
                              std::move(owners), std::nullopt);
}

// Amount, label, frequency and start date match the row that kHouseholds stores for loan_rule. A
// call with active set to false is therefore that same rule in its closed state, which is what a
// deletion expects to be handed. The account is "main" even for another household.
RecurringRule rule(std::string_view name, bool active, std::string_view household = "home") {
    return *RecurringRule::from_row(id(name), id(household), id("main"), "Loan", eur(-100), std::nullopt,
                                    RecurringFrequency::Monthly, date("2024-01-15"), std::nullopt, active);
}

// Repository calls go through database, while arranging and checking go through raw SQL, so stored
// values are seen without the repository's own decoding.
class LiabilityRepositoryTest : public testing::RepositoryTest {
protected:
    // The base class has to prepare the database before any row can be inserted. After that every
    // test starts with both households in place and no liabilities.
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(kHouseholds);
    }
    // with_uuids turns each @name into the identifier that id(name) gives in C++. SQL that skips
    // this step would still contain bare @names and would not match any saved object.
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }
    Rows rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }

    // ASSERT_TRUE only leaves this helper, not the test that called it: after a failed save the
    // test is marked as failed but runs on, so later failures may just be consequences of the
    // first. The final true asks for an insert, not an update.
    void save_new(const Liability& liability) {
        auto saved = liability_repository::save_liability(*database, liability, true);
        ASSERT_TRUE(saved) << saved.error().debug();
    }
    // Sorting by the stored position shows the owners in the order in which they were saved.
    // Positions come back as text, hence "0" and not 0 in the expected rows.
    Rows owner_rows(std::string_view liability) {
        // clang-format off
        return rows("SELECT person_id, owner_position FROM liability_owners "
                    "WHERE liability_id = @" + std::string(liability) +
                    " ORDER BY owner_position");
        // clang-format on
    }
    // Everything a failed write must leave as it was.
    Rows snapshot() {
        // UNION ALL needs the same number of columns in each part, so the shorter ones are padded
        // with '' to six. The letter in the first column keeps rows of different tables apart, and
        // the final ORDER BY makes two snapshots comparable whatever order the tables are read in.
        // The rule tables are included because deleting a mortgage also changes its payment rule.
        return rows(
            "SELECT 'l', id, name, kind, currency, archived FROM liabilities UNION ALL "
            "SELECT 'o', liability_id, person_id, owner_position, '', '' FROM liability_owners UNION ALL "
            "SELECT 'v', id, liability_id, outstanding_minor, '', '' FROM liability_valuations UNION ALL "
            "SELECT 'm', liability_id, recurring_rule_id, '', '', '' FROM mortgage_details UNION ALL "
            "SELECT 'r', id, active, '', '', '' FROM recurring_rules UNION ALL "
            "SELECT 'rv', recurring_rule_id, effective_from, active, '', '' FROM recurring_rule_revisions "
            "ORDER BY 1, 2, 3");
    }
    // Returns the amounts as the repository reports them, in its own order, not as the table
    // stores them. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value; on failure the result is an empty vector.
    std::vector<std::int64_t> effective_amounts(std::string_view liability) {
        auto listed = liability_repository::list_valuations(*database, id(liability));
        EXPECT_TRUE(listed) << listed.error().debug();
        std::vector<std::int64_t> out;
        if (listed) {
            for (const auto& valuation : *listed) out.push_back(valuation.outstanding().amount_minor);
        }
        return out;
    }
};

TEST_F(LiabilityRepositoryTest, SavedLiabilityReadsBackWithOwnersInGivenOrder) {
    // The owners are given as cat, ann, bob, while the persons were inserted as ann, bob, cat. The
    // positions 0, 1, 2 checked below can therefore only follow the vector. The spaces around the
    // name are there to be trimmed: the row holds "House loan".
    const Liability loan =
        *Liability::create(id("loan"), id("home"), "  House loan ", LiabilityKind::Mortgage, eur_code(), eur(2000000),
                           date("2023-05-01"), false, {id("cat"), id("ann"), id("bob")}, id("flat"));
    save_new(loan);
    EXPECT_EQ(owner_rows("loan"), (Rows{{uuid_text("cat"), "0"}, {uuid_text("ann"), "1"}, {uuid_text("bob"), "2"}}));
    // The comparison with @flat yields 1 when the link was stored, which avoids spelling out the
    // identifier in the expected row.
    EXPECT_EQ(rows("SELECT name, kind, currency, original_amount_minor, start_date, linked_asset_id = @flat, archived "
                   "FROM liabilities"),
              (Rows{{"House loan", "mortgage", "EUR", "2000000", "2023-05-01", "1", "0"}}));
    EXPECT_EQ(liability_repository::get_liability(*database, id("home"), id("loan")).value(),
              std::optional<Liability>{loan});

    // The counterpart to the loan above: no original amount, start date or asset. These must be
    // stored as SQL NULL, not as 0 or an empty text, and must read back as empty optionals.
    const Liability bare = make_liability("bare", "Bare", LiabilityKind::OtherDebt, {id("bob"), id("ann")}, true);
    save_new(bare);
    EXPECT_EQ(rows("SELECT original_amount_minor, start_date, linked_asset_id, archived FROM liabilities "
                   "WHERE id = @bare"),
              (Rows{{"NULL", "NULL", "NULL", "1"}}));
    EXPECT_EQ(liability_repository::get_liability(*database, id("home"), id("bare")).value(),
              std::optional<Liability>{bare});
    // Another household's read of it finds nothing, without failing.
    EXPECT_EQ(liability_repository::get_liability(*database, id("away"), id("bare")).value(), std::nullopt);
}

TEST_F(LiabilityRepositoryTest, UpdateRewritesTheRowAndReplacesTheOwners) {
    save_new(make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann"), id("bob"), id("cat")}));
    // Changes the name, kind, currency, start date, archived flag, owners and asset at once. The
    // move from EUR to USD is accepted because the car has no valuation yet;
    // RefusedSavesLeaveEveryRowAsItWas shows the same change refused once one exists.
    const Liability changed =
        *Liability::create(id("car"), id("home"), "Old car", LiabilityKind::PersonalLoan, *Currency::parse("USD"),
                           std::nullopt, date("2022-02-28"), true, {id("bob")}, id("flat"));
    ASSERT_TRUE(liability_repository::save_liability(*database, changed, false));
    // Bob had position 1 among three owners and now stands alone at 0. Had the old owner rows been
    // kept or merely reduced, this would show leftovers or a gap in the positions.
    EXPECT_EQ(owner_rows("car"), (Rows{{uuid_text("bob"), "0"}}));
    EXPECT_EQ(liability_repository::get_liability(*database, id("home"), id("car")).value(),
              std::optional<Liability>{changed});

    // Unknown here, or known only in another household: nothing is written.
    const auto before = snapshot();
    const Liability stranger = make_liability("nobody", "Nobody", LiabilityKind::CarLoan, {id("ann")});
    EXPECT_EQ(error_of(liability_repository::save_liability(*database, stranger, false)),
              ApplicationError{ApplicationError::Kind::LiabilityNotFound});
    // The id exists, but under home. An update must match the household as well as the id;
    // matching the id alone would carry the car over to the other household.
    const Liability moved = make_liability("car", "Moved", LiabilityKind::CarLoan, {id("zed")}, false, "away");
    EXPECT_EQ(error_of(liability_repository::save_liability(*database, moved, false)),
              ApplicationError{ApplicationError::Kind::LiabilityNotFound});
    EXPECT_EQ(snapshot(), before);
}

// The liability in each case is a valid domain object, so the refusal has to come from the
// database and surfaces as a Repository error. The insert flag is passed straight on as the last
// argument of save_liability.
struct RefusedSave {
    const char* name;
    bool insert;
    Liability liability;
};

// The schema refuses these; the statements that ran before the refusal are
// rolled back with it.
TEST_F(LiabilityRepositoryTest, RefusedSavesLeaveEveryRowAsItWas) {
    save_new(make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann"), id("bob")}));
    // The valuation in EUR is what makes the currency change in the last case impossible. Without
    // it that update would succeed.
    arrange_ids("INSERT INTO liability_valuations VALUES (@car_v1, @car, '2024-01-01', 500, 'EUR');");
    const auto with = [](std::string_view name, std::vector<EntityId> owners, std::optional<EntityId> asset,
                         std::string_view currency = "EUR") {
        return *Liability::create(id(name), id("home"), "Name", LiabilityKind::CarLoan, *Currency::parse(currency),
                                  std::nullopt, std::nullopt, false, std::move(owners), asset);
    };
    // In the owner cases a person of the household stands before zed, so the liability and a first
    // owner can already be written when the refusal comes. A save that did not run as one
    // transaction would leave those behind, or, for an update, would have lost ann and bob.
    const RefusedSave cases[] = {
        {"new_with_owner_of_other_household", true, with("new", {id("ann"), id("zed")}, std::nullopt)},
        {"new_with_asset_of_other_household", true, with("new", {id("ann")}, id("far_flat"))},
        {"new_with_taken_id", true, with("car", {id("ann")}, std::nullopt)},
        {"update_with_owner_of_other_household", false, with("car", {id("cat"), id("zed")}, std::nullopt)},
        {"update_with_asset_of_other_household", false, with("car", {id("ann")}, id("far_flat"))},
        {"currency_change_after_valuation", false, with("car", {id("ann")}, std::nullopt, "USD")},
    };
    // Taken once for all cases, since none of them may change anything. If one case leaves a
    // trace, the cases after it fail too, so look at the first failure.
    const auto before = snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(liability_repository::save_liability(*database, c.liability, c.insert)),
                  ApplicationError{ApplicationError::Kind::Repository});
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(LiabilityRepositoryTest, SaveInsideTheCallersTransactionLeavesCommittingToIt) {
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    {
        // The guard's lifetime ends with this block, and it is never committed. The block must
        // close before the count below, which checks that the saved row vanished with the
        // transaction.
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(liability_repository::save_liability(
            *transaction, make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann")}), true));
        // Autocommit still being off proves that the save did not commit the transaction it was
        // lent. A commit inside the call would take away the caller's choice to undo it together
        // with its other writes.
        EXPECT_FALSE(borrowed->get().in_autocommit());
        // The caller's own reads see the row; dropping the guard rolls it back.
        EXPECT_TRUE(liability_repository::get_liability(*transaction, id("home"), id("car")).value().has_value());
    }
    EXPECT_EQ(value("SELECT count(*) FROM liabilities"), "0");
}

// Names are compared by bytes, so capitals come before small letters: "Beta", "Same", then "beta".
// "Alpha" would lead by name, but is archived and goes last. "Far" belongs to the other household
// and must not show up.
TEST_F(LiabilityRepositoryTest, ListPutsActiveFirstThenNameBytesThenId) {
    save_new(make_liability("z1", "beta", LiabilityKind::CarLoan, {id("ann")}));
    save_new(make_liability("a1", "Beta", LiabilityKind::CarLoan, {id("bob"), id("ann")}));
    save_new(make_liability("old", "Alpha", LiabilityKind::OtherDebt, {id("cat")}, true));
    save_new(make_liability("twin_b", "Same", LiabilityKind::PersonalLoan, {id("ann")}));
    save_new(make_liability("twin_a", "Same", LiabilityKind::PersonalLoan, {id("cat"), id("bob")}));
    save_new(make_liability("far", "Far", LiabilityKind::CarLoan, {id("zed")}, false, "away"));

    auto listed = liability_repository::list_liabilities(*database, id("home"));
    ASSERT_TRUE(listed) << listed.error().debug();
    std::vector<std::string> names;
    for (const auto& liability : *listed) names.push_back(liability.name());
    // Which twin comes first depends on the identifiers behind the short names, so the expected
    // order is worked out from their texts and not written down.
    const std::string twin_first = uuid_text("twin_a") < uuid_text("twin_b") ? "twin_a" : "twin_b";
    ASSERT_EQ(names, (std::vector<std::string>{"Beta", "Same", "Same", "beta", "Alpha"}));
    EXPECT_EQ((*listed)[1].id(), id(twin_first));
    // Bob is listed before ann, as saved. Together with the check on twin_a this shows that the
    // owners of several liabilities are neither mixed up nor sorted when read for a whole list.
    EXPECT_EQ((*listed)[0].owners(), (std::vector<EntityId>{id("bob"), id("ann")}));
    const auto twin_a =
        std::find_if(listed->begin(), listed->end(), [](const auto& l) { return l.id() == id("twin_a"); });
    EXPECT_EQ(twin_a->owners(), (std::vector<EntityId>{id("cat"), id("bob")}));
    EXPECT_TRUE(listed->back().archived());

    // A household without liabilities, even one that does not exist, gives an empty list and not
    // an error.
    EXPECT_EQ(liability_repository::list_liabilities(*database, id("nowhere")).value(), std::vector<Liability>{});
}

// The error may be written as a domain error or as a bare kind; both convert to ApplicationError,
// the type the comparison uses.
struct BadRow {
    const char* name;
    std::string sql;
    ApplicationError error;
};

// One bad liability fails the whole list, and its own read.
TEST_F(LiabilityRepositoryTest, OneUnreadableLiabilityFailsTheWholeList) {
    save_new(make_liability("good", "Good", LiabilityKind::CarLoan, {id("ann")}));
    // Stops in the middle of VALUES. Each case adds the kind, currency, original amount, start
    // date, asset and archived flag, and the closing parenthesis.
    const std::string insert =
        "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
        "linked_asset_id, archived) VALUES (@bad, @home, 'Bad', ";
    const std::string owner = "; INSERT INTO liability_owners VALUES (@bad, @ann, 0);";
    // Lets SQLite accept rows that the CHECK constraints forbid. The cases without it, a missing
    // owner and a currency of digits, are rows that the schema itself lets in.
    const std::string unchecked = "PRAGMA ignore_check_constraints = ON;";
    // Two sorts of error are told apart. Values that cannot be decoded, such as an unknown kind,
    // 30 February or an archived flag of 2, give a Repository error. Values that decode but break
    // a rule of the domain, such as an original amount of -1, keep their own domain error.
    const BadRow cases[] = {
        {"no_owner", insert + "'car_loan', 'EUR', NULL, NULL, NULL, 0)",
         DomainError{DomainError::Kind::LiabilityWithoutOwners}},
        {"unknown_kind", unchecked + insert + "'Car_loan', 'EUR', NULL, NULL, NULL, 0)" + owner,
         ApplicationError::Kind::Repository},
        {"currency_of_digits", insert + "'car_loan', '123', NULL, NULL, NULL, 0)" + owner,
         DomainError::invalid_currency("123")},
        {"impossible_start_date", unchecked + insert + "'car_loan', 'EUR', NULL, '2024-02-30', NULL, 0)" + owner,
         ApplicationError::Kind::Repository},
        {"negative_original_amount", unchecked + insert + "'car_loan', 'EUR', -1, NULL, NULL, 0)" + owner,
         DomainError{DomainError::Kind::NegativeLiabilityOriginalAmount}},
        {"archived_two", unchecked + insert + "'car_loan', 'EUR', NULL, NULL, NULL, 2)" + owner,
         ApplicationError::Kind::Repository},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrange_ids(c.sql);
        EXPECT_EQ(error_of(liability_repository::list_liabilities(*database, id("home"))), c.error);
        EXPECT_EQ(error_of(liability_repository::get_liability(*database, id("home"), id("bad"))), c.error);
        arrange_ids(
            "DELETE FROM liability_owners WHERE liability_id = @bad; DELETE FROM liabilities WHERE id = @bad;"
            "PRAGMA ignore_check_constraints = OFF;");
    }
    EXPECT_EQ(liability_repository::list_liabilities(*database, id("home")).value().size(), 1U);
}

TEST_F(LiabilityRepositoryTest, ValuationsListedByDateWithUnknownLiabilityRefused) {
    save_new(make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann")}));
    // An existing liability without valuations gives an empty list, whereas the unknown id at the
    // end of this test gives LiabilityNotFound. Callers can tell the two apart.
    EXPECT_EQ(liability_repository::list_valuations(*database, id("car")).value(), std::vector<LiabilityValuation>{});
    // February is inserted before January, so the ascending dates expected below cannot come from
    // the order of insertion.
    arrange_ids(
        "INSERT INTO liability_valuations VALUES (@car_v2, @car, '2024-02-01', 400, 'EUR'), "
        "(@car_v1, @car, '2024-01-01', 500, 'EUR');");
    const Liability car = make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann")});
    EXPECT_EQ(liability_repository::list_valuations(*database, id("car")).value(),
              (std::vector<LiabilityValuation>{
                  *LiabilityValuation::create(id("car_v1"), car, date("2024-01-01"), eur(500)),
                  *LiabilityValuation::create(id("car_v2"), car, date("2024-02-01"), eur(400))}));
    EXPECT_EQ(error_of(liability_repository::list_valuations(*database, id("nothing"))),
              ApplicationError{ApplicationError::Kind::LiabilityNotFound});
}

// The debt a posted payment leaves is the previous effective amount minus the
// payment's current principal, whatever its valuation stores; an observed
// valuation restarts the count.
struct EffectiveCase {
    const char* name;
    std::string adjustment;
    std::vector<std::int64_t> amounts;
};

TEST_F(LiabilityRepositoryTest, ValuationsReadTheEffectiveDebt) {
    // The 600 of 1 April belongs to no posting and so counts as observed. The 999 of 15 April is
    // tied to pay2 by recurring_postings, so it is ignored and the debt is worked out from the
    // payment.
    const std::string later =
        "INSERT INTO liability_valuations VALUES (@loan_v3, @loan, '2024-04-01', 600, 'EUR'), "
        "(@loan_v4, @loan, '2024-04-15', 999, 'EUR');"
        "INSERT INTO transactions VALUES (@pay2, @home, '2024-04-15', 'posted', 'Loan', 'standard');"
        "INSERT INTO transaction_entries VALUES (@pay2_e, @pay2, @main, -50, 'EUR');"
        "INSERT INTO recurring_postings VALUES (@loan_rule, '2024-04-15', @pay2, @loan_v4);";
    // All cases start from 900. As posted, the principal of 80 leaves 820; corrected to 70 it
    // leaves 830; a cancelled payment takes nothing off and leaves 900. In the last case the
    // observed 600 replaces the 820, and the 50 of the second payment leaves 550.
    const EffectiveCase cases[] = {
        {"as_posted", "", {900, 820}},
        {"corrected_to_70",
         "INSERT INTO mortgage_payment_corrections VALUES (@fix, @pay, 1, 900, 80, 20, 0, 100, 820, 70, 30, 0, 100, "
         "830, 'EUR', CURRENT_TIMESTAMP);",
         {900, 830}},
        {"cancelled",
         "INSERT INTO mortgage_payment_cancellations VALUES (@undo, @pay, @loan_rule, '2024-03-15', @loan, 900, 80, "
         "20, 0, 100, 820, 'EUR', CURRENT_TIMESTAMP);",
         {900, 900}},
        // A payment without breakdown counts wholly as principal.
        {"observed_then_simple_payment", later, {900, 820, 600, 550}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case inserts the same identifiers and so needs a fresh database. The base class is
        // called directly, which skips this fixture's own SetUp; that is why kHouseholds is put in
        // front of the script here. Calling the fixture's SetUp as well would insert the
        // households twice.
        RepositoryTest::TearDown();
        RepositoryTest::SetUp();
        arrange_ids(std::string(kHouseholds) + kMortgageWithPayment + c.adjustment);
        EXPECT_EQ(effective_amounts("loan"), c.amounts);
        // The stored 850 stays untouched in every case: the effective debt is computed when
        // reading, and neither a correction nor a cancellation rewrites the valuation.
        EXPECT_EQ(value("SELECT outstanding_minor FROM liability_valuations WHERE id = @loan_v2"), "850");
    }
}

TEST_F(LiabilityRepositoryTest, NegativeEffectiveDebtFailsTheWholeValuationList) {
    // A correction that takes a principal of 1,000 from a debt of 900.
    arrange_ids(std::string(kMortgageWithPayment) +
                "INSERT INTO mortgage_payment_corrections VALUES (@fix, @pay, 1, 2000, 80, 20, 0, 100, 1920, 1000, 0, "
                "0, 1000, 1000, 'EUR', CURRENT_TIMESTAMP);");
    // The correction adds up in itself, as 2000 - 1000 leaves 1000, but the valuation before the
    // payment says 900, and 900 - 1000 gives -100. The whole list fails, so the caller never gets
    // a history with an entry silently missing.
    EXPECT_EQ(error_of(liability_repository::list_valuations(*database, id("loan"))),
              ApplicationError{DomainError{DomainError::Kind::NegativeLiabilityValuation}});
}

TEST_F(LiabilityRepositoryTest, LatestValuationPerLiabilityAsOfADate) {
    arrange_ids(kMortgageWithPayment);
    save_new(make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann")}));
    arrange_ids(
        "INSERT INTO liability_valuations VALUES (@car_v1, @car, '2024-02-01', 500, 'EUR'), "
        "(@car_v2, @car, '2024-03-10', 450, 'EUR');");
    // Both are active, so they are sorted by name: "Car" is first and "Loan" second. The call with
    // only the first entry further down relies on this order.
    const auto all = liability_repository::list_liabilities(*database, id("home")).value();
    ASSERT_EQ(all.size(), 2U);

    // Reduces each valuation to "id=amount" and sorts the texts, so the test does not depend on
    // the order in which the repository returns them. Expected lists with two entries go through
    // sorted for the same reason.
    const auto latest = [&](std::optional<CalendarDate> as_of) {
        auto found = liability_repository::latest_valuation(*database, all, as_of);
        EXPECT_TRUE(found) << found.error().debug();
        std::vector<std::string> out;
        if (found) {
            for (const auto& v : *found) {
                out.push_back(v.id().to_string() + "=" + std::to_string(v.outstanding().amount_minor));
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto entry = [](std::string_view name, std::int64_t amount) {
        return uuid_text(name) + "=" + std::to_string(amount);
    };
    const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // The day before the first valuation: liabilities without any valuation up to the date are
    // left out, and this is not an error.
    EXPECT_EQ(latest(date("2024-01-31")), std::vector<std::string>{});
    // The date itself counts, as car_v1 is dated 1 February. The loan is absent because its first
    // valuation follows on 1 March.
    EXPECT_EQ(latest(date("2024-02-01")), (std::vector<std::string>{entry("car_v1", 500)}));
    EXPECT_EQ(latest(date("2024-03-14")), sorted({entry("car_v2", 450), entry("loan_v1", 900)}));
    // The payment's valuation comes with its effective amount.
    EXPECT_EQ(latest(std::nullopt), sorted({entry("car_v2", 450), entry("loan_v2", 820)}));

    // A valuation of a liability left out of the list fails the call.
    EXPECT_EQ(error_of(liability_repository::latest_valuation(*database, std::span(all).first(1), std::nullopt)),
              ApplicationError{ApplicationError::Kind::Repository});

    // An empty list answers without reading: even a closed pool does not matter.
    Database closed = *database;
    closed.close_pool();
    EXPECT_EQ(liability_repository::latest_valuation(closed, {}, std::nullopt).value(),
              std::vector<LiabilityValuation>{});
}

// The closing is empty for a debt without a payment rule. Otherwise it carries the rule as it
// shall be stored, together with the date from which that state applies.
struct RefusedDeletion {
    const char* name;
    const char* liability;
    std::optional<ClosingRule> closing;
    ApplicationError error;
};

TEST_F(LiabilityRepositoryTest, DeletionOfADebtWithoutPaymentRule) {
    save_new(make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann"), id("bob")}));
    arrange_ids("INSERT INTO liability_valuations VALUES (@car_v1, @car, '2024-02-01', 500, 'EUR');");
    const auto before = snapshot();
    // A closing rule for a debt that has none is refused and not ignored. Both this call and the
    // one for the wrong household must leave the rows alone, as the deletion further down still
    // needs them.
    EXPECT_EQ(error_of(liability_repository::delete_liability(
                  *database, id("home"), id("car"), ClosingRule{rule("loan_rule", false), date("2024-05-01")})),
              ApplicationError{ApplicationError::Kind::InvalidMortgageDeletion});
    EXPECT_EQ(error_of(liability_repository::delete_liability(*database, id("away"), id("car"), std::nullopt)),
              ApplicationError{ApplicationError::Kind::LiabilityNotFound});
    EXPECT_EQ(snapshot(), before);

    ASSERT_TRUE(liability_repository::delete_liability(*database, id("home"), id("car"), std::nullopt));
    // Joins three counts into one text, so "000" means that the liability, its two owners and its
    // valuation are all gone.
    EXPECT_EQ(value("SELECT (SELECT count(*) FROM liabilities) || (SELECT count(*) FROM liability_owners) || "
                    "(SELECT count(*) FROM liability_valuations)"),
              "000");
    EXPECT_EQ(error_of(liability_repository::delete_liability(*database, id("home"), id("car"), std::nullopt)),
              ApplicationError{ApplicationError::Kind::LiabilityNotFound});
}

// A mortgage without posted payments, with detailed terms hanging on its details.
constexpr const char* kMortgage = R"sql(
INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                         linked_asset_id, archived) VALUES
    (@loan, @home, 'Loan', 'mortgage', 'EUR', 1000, '2024-01-01', @flat, 0);
INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@loan, @ann, 0), (@loan, @bob, 1);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id) VALUES
    (@loan, 1000, 1000, 'EUR', '2024-01-01', 12, 100, 15, @main, 300, NULL, @loan_rule);
INSERT INTO mortgage_rate_revisions VALUES (@loan, '2024-01-01', 300);
INSERT INTO mortgage_amortization_terms VALUES (@loan, @loan_rule, 1000, 'EUR', 300, 12, '2024-01-15', 15,
    'ordinary', NULL, NULL, 'schedule', NULL, NULL);
INSERT INTO mortgage_amortization_insurance VALUES (@loan, 1, 5), (@loan, 2, 5);
INSERT INTO liability_valuations VALUES (@loan_v1, @loan, '2024-01-01', 1000, 'EUR');
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active)
    VALUES (@loan_rule_r1, @loan_rule, '2024-01-15', 'standard', @main, NULL, 'Loan', -100, 'EUR', NULL,
            'monthly', NULL, 1);
)sql";

TEST_F(LiabilityRepositoryTest, MortgageDeletionNeedsItsOwnRuleClosed) {
    arrange_ids(kMortgage);
    const auto before = snapshot();
    // Apart from the missing one, each closing differs in a single point from the one accepted
    // below: the rule is still active, has another id, or belongs to another household.
    const RefusedDeletion cases[] = {
        {"no_closing_rule", "loan", std::nullopt, ApplicationError::Kind::InvalidMortgageDeletion},
        {"rule_still_active", "loan", ClosingRule{rule("loan_rule", true), date("2024-05-01")},
         ApplicationError::Kind::InvalidMortgageDeletion},
        {"rule_of_another_mortgage", "loan", ClosingRule{rule("other_rule", false), date("2024-05-01")},
         ApplicationError::Kind::InvalidMortgageDeletion},
        {"rule_of_another_household", "loan", ClosingRule{rule("loan_rule", false, "away"), date("2024-05-01")},
         ApplicationError::Kind::InvalidMortgageDeletion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(liability_repository::delete_liability(*database, id("home"), id(c.liability), c.closing)),
                  c.error);
        EXPECT_EQ(snapshot(), before);
    }

    ASSERT_TRUE(liability_repository::delete_liability(*database, id("home"), id("loan"),
                                                       ClosingRule{rule("loan_rule", false), date("2024-05-01")}));
    // Seven counts joined into one text. Rates, terms and insurance rows belong to the mortgage
    // and have to disappear with it, although the caller names only the liability.
    EXPECT_EQ(value("SELECT (SELECT count(*) FROM liabilities) || (SELECT count(*) FROM liability_owners) || "
                    "(SELECT count(*) FROM liability_valuations) || (SELECT count(*) FROM mortgage_details) || "
                    "(SELECT count(*) FROM mortgage_rate_revisions) || "
                    "(SELECT count(*) FROM mortgage_amortization_terms) || "
                    "(SELECT count(*) FROM mortgage_amortization_insurance)"),
              "0000000");
    // The rule stays, inactive from the change date on.
    EXPECT_EQ(rows("SELECT active FROM recurring_rules WHERE id = @loan_rule"), (Rows{{"0"}}));
    // The closing adds a revision and does not change the old one, so the rule still counts as
    // active between 15 January and 1 May 2024.
    EXPECT_EQ(rows("SELECT effective_from, active FROM recurring_rule_revisions WHERE recurring_rule_id = @loan_rule "
                   "ORDER BY effective_from"),
              (Rows{{"2024-01-15", "1"}, {"2024-05-01", "0"}}));
}

TEST_F(LiabilityRepositoryTest, MortgageWithPostedPaymentIsNotDeleted) {
    arrange_ids(kMortgageWithPayment);
    const auto before = snapshot();
    // The arguments are the same as in the deletion that succeeds in the test before, so the
    // posted payment alone makes the difference. The refusal comes as a Repository error, not as
    // InvalidMortgageDeletion, because the closing rule itself is in order.
    EXPECT_EQ(error_of(liability_repository::delete_liability(
                  *database, id("home"), id("loan"), ClosingRule{rule("loan_rule", false), date("2024-05-01")})),
              ApplicationError{ApplicationError::Kind::Repository});
    // The rule's closing ran first and went back with the rest.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LiabilityRepositoryTest, DeletionInsideTheCallersTransactionLeavesCommittingToIt) {
    // Has to be saved, and thereby committed, before the transaction begins. SQLite allows one
    // writer at a time, and the row must outlive the rollback that the final count of 1 checks.
    save_new(make_liability("car", "Car", LiabilityKind::CarLoan, {id("ann")}));
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    {
        auto transaction = TransactionGuard::immediate(borrowed->get());
        ASSERT_TRUE(transaction);
        ASSERT_TRUE(liability_repository::delete_liability(*transaction, id("home"), id("car"), std::nullopt));
        EXPECT_FALSE(borrowed->get().in_autocommit());
    }
    EXPECT_EQ(value("SELECT count(*) FROM liabilities"), "1");
}

}  // namespace
}  // namespace quillmoor::storage
