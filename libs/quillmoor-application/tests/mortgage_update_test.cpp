// Saving a simple mortgage's new values or archiving a mortgage: the checks in
// their order, the valuation, the rate history and the linked payment's plan,
// and the guards that refuse a save over another one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/storage/mortgage_repository.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::application {
namespace {

using domain::DomainError;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;
namespace ms = mortgage_service;
using Table = std::vector<std::vector<std::string>>;

// The update that keeps every stored value of `loan`.
ms::MortgageUpdate unchanged(const domain::Liability& loan, const ms::NewMortgage& created) {
    // The name comes from the stored liability, the rest from the request that created it. The
    // pair must therefore belong together and still match the database: after an earlier update,
    // the request's values are old and would be written back as changes.
    return ms::MortgageUpdate{.liability_id = loan.id(),
                              .name = loan.name(),
                              .outstanding_principal = created.outstanding_principal,
                              .valuation_date = created.valuation_date,
                              .start_date = created.start_date,
                              .duration_months = created.duration_months,
                              .monthly_payment = created.monthly_payment,
                              .payment_day = created.payment_day,
                              .payment_account_id = created.payment_account_id,
                              .annual_interest_rate_bps = created.annual_interest_rate_bps,
                              .lender = created.lender,
                              .scheduled_payment_enabled = created.create_scheduled_payment};
}

// Fixture with one simple loan already stored. Tests take `unchanged(*loan, created)`, edit single
// fields and pass the result to `update`, so any difference seen afterwards comes from the edited
// fields alone.
class UpdateMortgageTest : public testing::MortgageServiceTest {
protected:
    // Overriding SetUp replaces the base version, so it is called by hand, and before `create`,
    // which works on the fixture's database.
    void SetUp() override {
        MortgageServiceTest::SetUp();
        loan = create(created);
    }

    // `today` decides the dates given to rate and payment changes. The default, 2024-06-01, lies
    // after the loan's start on 2024-01-31, so tests that need a day before the start must pass
    // one.
    Result<domain::Liability> update(const ms::MortgageUpdate& values, std::string_view today = "2024-06-01",
                                     bool archive = false) {
        return ms::update_mortgage(*database, values, date(today), archive);
    }

    // Everything an update may write.
    std::string state() {
        // Flattens the tables into one string, so that two calls can be compared to show that
        // nothing changed. Valuations and rules go in as counts, the other tables with selected
        // columns. The ifnull calls matter: in SQLite, joining NULL with || gives NULL and
        // group_concat skips it, so a row without a start date, lender or rate would vanish from
        // the string.
        return value(
            "SELECT (SELECT group_concat(name || archived || ifnull(start_date, '-')) FROM liabilities) "
            "|| '|' || (SELECT count(*) FROM liability_valuations) || '|' || (SELECT count(*) FROM "
            "recurring_rules) || '|' || (SELECT group_concat(effective_from || active || label) FROM "
            "recurring_rule_revisions) || '|' || (SELECT group_concat(outstanding_principal_minor || "
            "duration_months || ifnull(lender, '-')) FROM mortgage_details) || '|' || (SELECT "
            "group_concat(effective_from || ifnull(annual_interest_rate_bps, '-')) FROM "
            "mortgage_rate_revisions)");
    }

    // Counts the payments a rule yields over its whole life. The rules are read for the whole
    // household, so the revisions of other loans are filtered out first. The range 2000 to 2100 is
    // wider than the loans counted here, which end in 2044, so only the rule's own dates limit the
    // result.
    std::size_t occurrences_of(const domain::EntityId& rule_id) {
        auto effective = storage::recurring_rule_repository::effective_rules(*database, id("home"));
        EXPECT_TRUE(effective) << effective.error().debug();
        std::vector<domain::RecurringRuleRevision> revisions;
        for (const auto& row : *effective) {
            if (row.rule.id() == rule_id) revisions.push_back(row);
        }
        return domain::recurring_occurrences_between(revisions, date("2000-01-01"), date("2100-01-01")).size();
    }

    // Needs a mortgage that has a linked rule: both the stored details and the rule id are
    // dereferenced without a test.
    domain::EntityId rule_of(const domain::Liability& liability) {
        return *ms::load_mortgage(*database, liability.id()).value()->recurring_rule_id();
    }

    // The request behind `loan`, kept so that `unchanged` can rebuild the stored values. `loan` is
    // optional because it has no value until SetUp has created it.
    const ms::NewMortgage created = testing::simple_loan();
    std::optional<domain::Liability> loan;
};

TEST_F(UpdateMortgageTest, ChecksInTheirOrderAndWritesNothingOnFailure) {
    const auto detailed = create(testing::detailed_loan());
    // The car loan is a liability with no mortgage details row, which is what the "no mortgage
    // details" case needs to get past the first lookup.
    arrange_sql(
        "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
        "linked_asset_id, archived) VALUES (@car, @home, 'Car', 'car_loan', 'EUR', NULL, NULL, NULL, 0);"
        "INSERT INTO liability_owners VALUES (@car, @ann, 0);");
    // Taken after the extra rows are in, so that each case is compared with the full starting
    // state.
    const std::string before = state();
    // `edit` changes a fresh copy of the unchanged values. `archived_sql` is run before the update
    // when it isn't empty, for cases that need an archived loan.
    struct Case {
        const char* name;
        std::function<void(ms::MortgageUpdate&)> edit;
        ApplicationError error;
        std::string archived_sql = "";
    };
    const DomainError invalid{DomainError::Kind::InvalidMortgageDetails};
    // Several cases break two rules at once, and the expected error names the one checked first.
    // The archived loan with a foreign account reports the archiving, the foreign account with an
    // empty name reports the account, and the blank name with duration 0 reports the name.
    // Changing the order of the checks in the service makes these cases fail, even if each check
    // still works by itself.
    const std::vector<Case> cases = {
        {"liability of nobody",
         [](auto& u) {
             u.liability_id = id("nothing");
             u.payment_account_id = id("foreign");
         },
         Kind::LiabilityNotFound},
        {"no mortgage details",
         [](auto& u) {
             u.liability_id = id("car");
             u.payment_account_id = id("foreign");
         },
         Kind::MortgageNotFound},
        {"detailed loan",
         [&](auto& u) {
             u.liability_id = detailed.id();
             u.payment_account_id = id("foreign");
         },
         Kind::DetailedMortgageConflict},
        {"archived detailed loan", [&](auto& u) { u.liability_id = detailed.id(); }, Kind::DetailedMortgageConflict,
         "UPDATE liabilities SET archived = 1 WHERE name = 'Flat loan';"},
        {"archived loan", [](auto& u) { u.payment_account_id = id("foreign"); }, Kind::MortgageArchived,
         "UPDATE liabilities SET archived = 1 WHERE name = 'House loan';"},
        {"account of another household",
         [](auto& u) {
             u.payment_account_id = id("foreign");
             u.name = "";
         },
         Kind::AccountNotInHousehold},
        {"account in francs",
         [](auto& u) {
             u.payment_account_id = id("swiss");
             u.name = "";
         },
         DomainError{DomainError::Kind::MortgageCurrencyMismatch}},
        {"blank name",
         [](auto& u) {
             // A name of one space is expected to give the same error value as a name over the
             // limit of 100.
             u.name = " ";
             u.duration_months = 0;
         },
         DomainError::too_long(DomainError::Kind::InvalidLiabilityName, 100)},
        {"payment in dollars",
         [](auto& u) {
             u.monthly_payment = money("USD", 1);
             u.duration_months = 0;
         },
         DomainError{DomainError::Kind::MortgageCurrencyMismatch}},
        {"duration 0", [](auto& u) { u.duration_months = 0; }, invalid},
        {"end past the calendar", [](auto& u) { u.start_date = date("9999-01-31"); }, invalid},
        {"valuation on the latest valuation's day",
         [](auto& u) {
             // The amount has to change here, because an unchanged amount makes the valuation date
             // irrelevant. The day equals that of the stored valuation, 2024-01-10, which shows
             // that a new valuation must be strictly later.
             u.outstanding_principal = eur(14000000);
             u.valuation_date = date("2024-01-10");
         },
         Kind::MortgageValuationDateOutOfOrder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.archived_sql.empty()) arrange_sql(c.archived_sql);
        // The values are built anew for every case, so one case's edits don't reach the next.
        EXPECT_EQ(error_of(update([&] {
                      auto u = unchanged(*loan, created);
                      c.edit(u);
                      return u;
                  }())),
                  c.error);
        // The archived flag is part of `state`, so it is put back before the comparison below and
        // before the next case runs.
        if (!c.archived_sql.empty()) arrange_sql("UPDATE liabilities SET archived = 0;");
        EXPECT_EQ(state(), before);
    }
}

// The values still carry the valuation date 2024-01-10, the day of the latest valuation. This is
// accepted because the amount is the same and no valuation is added.
TEST_F(UpdateMortgageTest, SameValuesRewriteNothingButTheGuardedRows) {
    const std::string before = state();
    auto saved = update(unchanged(*loan, created));
    ASSERT_TRUE(saved) << saved.error().debug();
    EXPECT_EQ(*saved, *loan);
    EXPECT_EQ(state(), before);
}

TEST_F(UpdateMortgageTest, ANewOutstandingPrincipalAddsOneLaterValuation) {
    auto values = unchanged(*loan, created);
    values.outstanding_principal = eur(14000000);
    // One day after the stored valuation of 2024-01-10, the earliest date that is accepted with a
    // new amount.
    values.valuation_date = date("2024-01-11");
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    EXPECT_EQ(rows("SELECT valuation_date, outstanding_minor FROM liability_valuations ORDER BY valuation_date"),
              (Table{{"2024-01-10", "15000000"}, {"2024-01-11", "14000000"}}));
    // The amount in the mortgage details follows the newest valuation; both must change in the
    // same save.
    EXPECT_EQ(value("SELECT outstanding_principal_minor FROM mortgage_details"), "14000000");

    // Back to the stored amount: no valuation, whatever date is given.
    values.valuation_date = date("2000-01-01");
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    EXPECT_EQ(value("SELECT count(*) FROM liability_valuations"), "2");
}

TEST_F(UpdateMortgageTest, RateChangesAreDatedFromTheLaterOfStartAndToday) {
    auto values = unchanged(*loan, created);
    values.annual_interest_rate_bps = std::nullopt;
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    values.annual_interest_rate_bps = 250;
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    // Three saves on 2024-06-01 leave one new row. The first dates the missing rate on that day,
    // the second replaces it with 250 because the date is the same, and the third finds nothing to
    // change. The starting rate of 320 stays as history.
    EXPECT_EQ(rows("SELECT effective_from, annual_interest_rate_bps FROM mortgage_rate_revisions ORDER BY 1"),
              (Table{{"2024-01-31", "320"}, {"2024-06-01", "250"}}));
    // Before the start the change is dated on the start itself.
    values.annual_interest_rate_bps = std::nullopt;
    // Today, 2023-12-01, is before the start, so the change falls on 2024-01-31 and overwrites the
    // 320 stored there. The later row with 250 is left alone.
    ASSERT_EQ(error_of(update(values, "2023-12-01")), std::nullopt);
    EXPECT_EQ(rows("SELECT effective_from, annual_interest_rate_bps FROM mortgage_rate_revisions ORDER BY 1"),
              (Table{{"2024-01-31", "NULL"}, {"2024-06-01", "250"}}));
}

TEST_F(UpdateMortgageTest, TheLinkedPaymentIsRevisedOnlyWhenOneOfItsValuesChanges) {
    auto values = unchanged(*loan, created);
    // The lender is not part of the linked payment, so this save changes the mortgage and adds no
    // revision.
    values.lender = std::string{"Other bank"};
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    EXPECT_EQ(value("SELECT count(*) FROM recurring_rule_revisions"), "1");

    // The payment's label contains the mortgage's name, so a rename does revise it. The old label
    // stays valid up to the new revision, dated today.
    values.name = "Home loan";
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    EXPECT_EQ(rows("SELECT effective_from, label, active FROM recurring_rule_revisions ORDER BY effective_from"),
              (Table{{"2024-02-29", "Crédit immobilier · House loan", "1"},
                     {"2024-06-01", "Crédit immobilier · Home loan", "1"}}));

    // Switched off, it stays linked and goes inactive; the same again changes nothing.
    values.scheduled_payment_enabled = false;
    ASSERT_EQ(error_of(update(values, "2024-07-01")), std::nullopt);
    ASSERT_EQ(error_of(update(values, "2024-07-01")), std::nullopt);
    EXPECT_EQ(rows("SELECT effective_from, active FROM recurring_rule_revisions ORDER BY effective_from"),
              (Table{{"2024-02-29", "1"}, {"2024-06-01", "1"}, {"2024-07-01", "0"}}));
    EXPECT_EQ(value("SELECT recurring_rule_id IS NOT NULL FROM mortgage_details"), "1");

    // A new start or payment day moves the rule's anchor to that day of the new start's month.
    values.scheduled_payment_enabled = true;
    values.start_date = date("2024-04-15");
    values.payment_day = 31;
    ASSERT_EQ(error_of(update(values, "2024-07-01")), std::nullopt);
    EXPECT_EQ(rows("SELECT start_date, active FROM recurring_rules"), (Table{{"2024-03-31", "1"}}));
}

// Start 2024-01-10 and payment day 5 put the anchor on 2024-01-05, before the loan begins. The end
// is the start plus 240 months less one day, 2044-01-09, and the payment of 120000 is stored as a
// negative amount.
TEST_F(UpdateMortgageTest, EnablingThePaymentCreatesTheRuleAnchoredOnThePaymentDay) {
    auto request = testing::simple_loan();
    request.name = "Barn loan";
    request.start_date = date("2024-01-10");
    request.payment_day = 5;
    request.create_scheduled_payment = false;
    const auto barn = create(request);
    auto values = unchanged(barn, request);
    values.scheduled_payment_enabled = true;
    // Today lies before the start, so the revision takes effect on the start itself, 2024-01-10.
    // That keeps the anchor day from counting as a payment: the first is 2024-02-05 and the last
    // 2044-01-05, which makes 240.
    ASSERT_EQ(error_of(update(values, "2024-01-01")), std::nullopt);
    EXPECT_EQ(rows("SELECT label, amount_minor, frequency, start_date, end_date, category_id = @repayment, active "
                   "FROM recurring_rules WHERE label LIKE '%Barn%'"),
              (Table{{"Crédit immobilier · Barn loan", "-120000", "monthly", "2024-01-05", "2044-01-09", "1", "1"}}));
    EXPECT_EQ(value("SELECT effective_from FROM recurring_rule_revisions r JOIN recurring_rules u ON "
                    "u.id = r.recurring_rule_id WHERE u.label LIKE '%Barn%'"),
              "2024-01-10");

    // The anchor before the start pays nothing: as many payments as a loan created with its payment.
    request.name = "Shed loan";
    request.create_scheduled_payment = true;
    const auto shed = create(request);
    EXPECT_EQ(occurrences_of(rule_of(barn)), 240U);
    EXPECT_EQ(occurrences_of(rule_of(shed)), 240U);
}

// With start and payment day both on the 5th, payments run from 2024-01-05 to 2043-12-05, which is
// 240. The rule ends on 2044-01-04; one day more would let in a 241st payment on 2044-01-05.
TEST_F(UpdateMortgageTest, ALoanStartingOnItsPaymentDayGetsExactlyItsNumberOfPayments) {
    // The start day itself is the first payment, so the day start + duration is not one.
    auto request = testing::simple_loan();
    request.name = "Barn loan";
    request.start_date = date("2024-01-05");
    request.payment_day = 5;
    request.create_scheduled_payment = false;
    const auto barn = create(request);
    auto values = unchanged(barn, request);
    values.scheduled_payment_enabled = true;
    // As above, a today before the start lets the rule cover the first payment. Both ways to get a
    // rule, enabling it later and creating it with the loan, must give the same dates and count.
    ASSERT_EQ(error_of(update(values, "2024-01-01")), std::nullopt);

    request.name = "Shed loan";
    request.create_scheduled_payment = true;
    const auto shed = create(request);
    EXPECT_EQ(rows("SELECT start_date, end_date FROM recurring_rules WHERE label LIKE '%Barn%' OR label LIKE '%Shed%'"),
              (Table{{"2024-01-05", "2044-01-04"}, {"2024-01-05", "2044-01-04"}}));
    EXPECT_EQ(occurrences_of(rule_of(barn)), 240U);
    EXPECT_EQ(occurrences_of(rule_of(shed)), 240U);
}

TEST_F(UpdateMortgageTest, NoRuleIsCreatedForALoanPaidOffEndedOrArchived) {
    auto request = testing::simple_loan();
    request.create_scheduled_payment = false;
    request.name = "Paid";
    const auto paid = create(request);
    auto values = unchanged(paid, request);
    values.scheduled_payment_enabled = true;
    values.outstanding_principal = eur(0);
    // The amount changes to zero, so a valuation is added and its date must be later than the
    // stored one.
    values.valuation_date = date("2024-02-01");
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    // The one rule counted here belongs to the fixture's own loan; the paid loan has added none.
    EXPECT_EQ(value("SELECT count(*) FROM recurring_rules"), "1");
    // Switched off on a mortgage without a rule, nothing happens to rules either.
    values.scheduled_payment_enabled = false;
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    EXPECT_EQ(value("SELECT count(*) FROM recurring_rules"), "1");

    // A loan whose end has passed gets its rule inactive.
    request.name = "Old";
    // Twelve months from 2000-01-10 end on 2001-01-09, long before today. Unlike the paid loan,
    // this one does get a rule row, but with active 0.
    request.start_date = date("2000-01-10");
    request.duration_months = 12;
    const auto old = create(request);
    values = unchanged(old, request);
    values.scheduled_payment_enabled = true;
    ASSERT_EQ(error_of(update(values)), std::nullopt);
    EXPECT_EQ(value("SELECT active FROM recurring_rules WHERE label LIKE '%Old'"), "0");
}

// An edit of a detailed loan is refused with DetailedMortgageConflict; with the archive flag set,
// the same service call accepts it.
TEST_F(UpdateMortgageTest, ArchivingWorksForEveryMortgageAndSwitchesItsPaymentOff) {
    const auto detailed = create(testing::detailed_loan());
    auto values = unchanged(detailed, testing::detailed_loan());
    values.scheduled_payment_enabled = false;
    values.valuation_date = date("2024-06-01");
    auto archived = update(values, "2024-06-01", true);
    ASSERT_TRUE(archived) << archived.error().debug();
    EXPECT_TRUE(archived->archived());
    EXPECT_EQ(rows("SELECT archived FROM liabilities WHERE name = 'Flat loan'"), (Table{{"1"}}));
    EXPECT_EQ(value("SELECT active FROM recurring_rules WHERE label LIKE '%Flat loan'"), "0");

    // Never un-archived: a later archive keeps it so; an edit is refused.
    ASSERT_EQ(error_of(update(values, "2024-06-02", true)), std::nullopt);
    EXPECT_EQ(value("SELECT archived FROM liabilities WHERE name = 'Flat loan'"), "1");
}

// Two saves from the same reading: the second one's guarded rows no longer match.
TEST_F(UpdateMortgageTest, AWriteOverAnotherSaveIsRefusedWhole) {
    namespace repo = storage::mortgage_repository;
    // This test calls the repository directly, past the service, because only then can it hand
    // over a reading that has gone stale in between.
    auto stored = ms::load_mortgage(*database, loan->id()).value();
    auto renamed = domain::Liability::create(loan->id(), loan->household_id(), "Renamed", loan->kind(),
                                             loan->currency(), loan->original_amount(), loan->start_date(), false,
                                             loan->owners(), loan->linked_asset_id());
    auto valuation = domain::LiabilityValuation::create(id("v2"), *loan, date("2024-02-01"), eur(14000000));
    // The `stored_` fields say what the rows must still contain for the write to go through; the
    // others hold what is to be written. The valuation is included so that a partly applied write
    // would show up in `state` as one more valuation.
    const repo::MortgageUpdateWrite write{.stored_liability = *loan,
                                          .stored_details = *stored,
                                          .liability = *renamed,
                                          .details = *stored,
                                          .valuation = *valuation,
                                          .rule_plan = repo::RuleUnchanged{},
                                          .change_date = date("2024-06-01")};
    // Plays the part of the other save: the stored name no longer equals the one in
    // `stored_liability`.
    arrange_sql("UPDATE liabilities SET name = 'Changed meanwhile';");
    const std::string before = state();
    EXPECT_EQ(error_of(repo::update_mortgage(*database, write)), ApplicationError{Kind::MortgageChanged});
    EXPECT_EQ(state(), before);

    // The liability matches again and only the lender differs, so this refusal comes from the
    // details row. Each of the two rows is guarded in its own right.
    arrange_sql("UPDATE liabilities SET name = 'House loan'; UPDATE mortgage_details SET lender = 'Other';");
    EXPECT_EQ(error_of(repo::update_mortgage(*database, write)), ApplicationError{Kind::MortgageChanged});
    arrange_sql("UPDATE mortgage_details SET lender = 'Bank';");

    // A liability stored without a start date is still matched.
    arrange_sql("UPDATE liabilities SET start_date = NULL;");
    auto undated = domain::Liability::create(loan->id(), loan->household_id(), loan->name(), loan->kind(),
                                             loan->currency(), loan->original_amount(), std::nullopt, false,
                                             loan->owners(), loan->linked_asset_id());
    auto matched = write;
    matched.stored_liability = *undated;
    EXPECT_EQ(error_of(repo::update_mortgage(*database, matched)), std::nullopt);
    // The write went through, and the start date is back because the new liability, `renamed`,
    // carries the loan's original 2024-01-31.
    EXPECT_EQ(rows("SELECT name, start_date FROM liabilities"), (Table{{"Renamed", "2024-01-31"}}));
}

}  // namespace
}  // namespace quillmoor::application
