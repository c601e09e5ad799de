/*
 * Runs the recurring-rule service, and the household and account lookups it leans on, against a
 * real data file and compares results with hand-worked lists. Tests arrange rows through SQL
 * helpers that write a name as @rent, then ask for the same row with id("rent"), so the two
 * spellings must agree. Rules come first, then the postings or linked transactions that settle
 * some of their occurrences, and last the read over a window of dates. Failures are compared by
 * variant name, which pins down the check that stopped the call. A second fixture leaves the
 * household out to show what the operations answer then.
 */
#include "quillmoor/application/recurring_service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms
using domain::EntityId;
using domain::RecurringOccurrence;
using recurring_service::TransferRuleRequest;

// Adds to the arranged household a valid request to spoil, and short forms for reading and
// comparing occurrence lists.
class RecurringServiceTest : public ScheduleTest {
protected:
    // Valid as it stands: main and savings are both EUR accounts of the household, and the amount
    // is positive EUR. A test can therefore change one field and put the outcome down to that
    // field. The spaces around the label are there for the trimming test.
    TransferRuleRequest request() const {
        return TransferRuleRequest{id("save_rule"), "  Savings  ", eur(10000),
                                   id("main"),      id("savings"), date("2024-01-01"),
                                   std::nullopt,    true,          domain::RecurringFrequency::Monthly};
    }

    // (rule name, date) of each occurrence, in the order given.
    static std::vector<std::pair<EntityId, std::string>> keys(const std::vector<RecurringOccurrence>& list) {
        std::vector<std::pair<EntityId, std::string>> out;
        for (const auto& occurrence : list)
            out.emplace_back(occurrence.recurring_rule_id, occurrence.occurrence_date.to_iso());
        return out;
    }

    // Both dates belong to the window. A failed read is recorded with EXPECT, since ASSERT cannot
    // be used in a function that returns a value, and the empty list handed back lets the test run
    // on to its own comparison.
    std::vector<RecurringOccurrence> overview(std::string_view first, std::string_view last) {
        auto list = recurring_service::schedule_overview(*database, id("home"), date(first), date(last));
        EXPECT_TRUE(list) << (list ? "" : list.error().debug());
        return list ? *list : std::vector<RecurringOccurrence>{};
    }
};

TEST_F(RecurringServiceTest, BuildsATransferRuleWithTheTrimmedLabelWithoutStoringIt) {
    auto rule = recurring_service::build_transfer_rule(*database, request());
    ASSERT_TRUE(rule) << rule.error().debug();
    EXPECT_EQ(rule->label(), "Savings");
    EXPECT_EQ(rule->household_id(), id("home"));
    EXPECT_EQ(rule->account_id(), id("main"));
    // Must hold before the next line dereferences the destination, hence ASSERT.
    ASSERT_TRUE(rule->rule_kind().is_transfer());
    EXPECT_EQ(*rule->rule_kind().destination_account_id(), id("savings"));
    EXPECT_EQ(rule->amount(), eur(10000));
    EXPECT_FALSE(rule->category_id());
    // The rule came back complete, yet the table is still empty: building and saving are separate
    // steps.
    EXPECT_EQ(value("SELECT count(*) FROM recurring_rules"), "0");
}

// Each case spoils the valid request and names the failure expected. Where a case spoils several
// fields, the expected name shows which check runs first.
TEST_F(RecurringServiceTest, TransferRuleChecksComeInOrder) {
    struct Case {
        const char* name;
        std::function<void(TransferRuleRequest&)> change;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"unknown source", [](auto& r) { r.account_id = id("nowhere"); }, "AccountNotInHousehold"},
        // The destination is checked before the label and the amount.
        {"unknown destination before bad values",
         [](auto& r) {
             // Three fields are wrong at once. The blank label alone would give
             // InvalidTransactionLabel and the zero amount InvalidRecurringAmount, so
             // AccountNotInHousehold shows the destination was looked up before either.
             r.destination_account_id = id("nowhere");
             r.label = "   ";
             r.amount = eur(0);
         },
         "AccountNotInHousehold"},
        {"same account", [](auto& r) { r.destination_account_id = id("main"); }, "SameTransferAccount"},
        {"zero amount", [](auto& r) { r.amount = eur(0); }, "InvalidRecurringAmount"},
        {"negative amount", [](auto& r) { r.amount = eur(-10000); }, "InvalidTransferAmount"},
        {"blank label", [](auto& r) { r.label = " \t "; }, "InvalidTransactionLabel"},
        {"label too long", [](auto& r) { r.label = std::string(201, 'x'); }, "InvalidTransactionLabel"},
        {"end before start", [](auto& r) { r.end_date = date("2023-12-31"); }, "InvalidRecurringDateRange"},
        {"amount in another currency", [](auto& r) { r.amount = usd(10000); }, "CurrencyMismatch"},
        {"destination in another currency", [](auto& r) { r.destination_account_id = id("dollars"); },
         "CurrencyMismatch"},
    };
    for (const auto& c : cases) {
        // A fresh request for each case, so that one case's change does not leak into the next.
        auto r = request();
        c.change(r);
        EXPECT_EQ(outcome_of(recurring_service::build_transfer_rule(*database, r)), c.expected) << c.name;
    }
}

// The source account's currency is the reference. With main (EUR) and a USD amount the message
// reads EUR and USD; with dollars as the source and savings as the destination it reads USD and
// EUR.
TEST_F(RecurringServiceTest, CurrencyMismatchesNameTheReferenceCurrencyFirst) {
    auto r = request();
    r.amount = usd(10000);
    auto wrong_amount = recurring_service::build_transfer_rule(*database, r);
    ASSERT_FALSE(wrong_amount);
    EXPECT_EQ(wrong_amount.error().domain_error()->message(), "currency mismatch: EUR and USD");

    r = request();
    r.account_id = id("dollars");
    // The amount moves to USD along with the source. Left in EUR it would clash with the source
    // too, and the message could no longer be put down to the destination.
    r.amount = usd(10000);
    auto wrong_destination = recurring_service::build_transfer_rule(*database, r);
    ASSERT_FALSE(wrong_destination);
    EXPECT_EQ(wrong_destination.error().domain_error()->message(), "currency mismatch: USD and EUR");
}

TEST_F(RecurringServiceTest, ChecksAccountsAndCategoriesOfTheHousehold) {
    auto household = household_service::current_household(*database);
    ASSERT_TRUE(household);
    auto account = account_service::household_account(*database, *household, id("savings"));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->id(), id("savings"));
    // The id exists in this household but belongs to a category, so the lookup must go by
    // accounts. The category check below is given an account's id for the same reason.
    EXPECT_EQ(outcome_of(account_service::household_account(*database, *household, id("bills"))),
              "AccountNotInHousehold");

    auto category = recurring_service::check_category(*database, *household, id("salary"));
    // Two layers: the result says whether the check succeeded, the optional inside whether there
    // is a category. Both must hold before the double dereference below.
    ASSERT_TRUE(category && *category);
    EXPECT_EQ((*category)->id(), id("salary"));
    EXPECT_EQ(outcome_of(recurring_service::check_category(*database, *household, id("main"))),
              "CategoryNotInHousehold");

    // A category row the domain refuses breaks the list; without an id it is never read.
    arrange("PRAGMA ignore_check_constraints = ON;" +
            with_uuids("INSERT INTO categories (id, household_id, name, kind) VALUES (@broken, @home, '', "
                       "'expense');") +
            "PRAGMA ignore_check_constraints = OFF;");
    // The category asked for is itself valid and was found a moment ago; it fails now because the
    // broken row is read with it. That row stays in the data file, so checks that expect success
    // with an id belong above this point.
    EXPECT_NE(outcome_of(recurring_service::check_category(*database, *household, id("salary"))), "ok");
    auto none = recurring_service::check_category(*database, *household, std::nullopt);
    ASSERT_TRUE(none) << none.error().debug();
    // No id is a success holding no category, not a failure.
    EXPECT_FALSE(*none);
}

TEST_F(RecurringServiceTest, GetsRulesOfTheHouseholdArchivedOnesIncluded) {
    add_rule("rent", "2024-01-10", -80000);
    // The last argument sets the archived flag; the rule's revision is still active.
    add_rule("old", "2023-01-10", -1000, "main", "", 1);
    auto archived = recurring_service::get_rule(*database, id("old"));
    ASSERT_TRUE(archived) << archived.error().debug();
    EXPECT_EQ(archived->label(), "old");
    EXPECT_EQ(recurring_service::get_rule(*database, id("rent"))->amount(), eur(-80000));
    EXPECT_EQ(outcome_of(recurring_service::get_rule(*database, id("nowhere"))), "RecurringRuleNotFound");
}

// Over 1 January to 10 March, rent and gym both fall due on each 10th. The posting removes rent's
// February occurrence, leaving five, and the archived rule adds none although it is active.
TEST_F(RecurringServiceTest, OverviewListsDueOccurrencesByDateThenRuleId) {
    add_rule("rent", "2024-01-10", -80000);
    add_rule("gym", "2024-01-10", -3000);
    add_rule("old", "2024-01-10", -1000, "main", "", 1);  // archived, still active
    post("rent", "rent_feb", "2024-02-10", -80000);

    // Rules that share a date are ordered by id, and the names do not tell which id is smaller, so
    // the expected order is worked out from the ids.
    const EntityId low = std::min(id("rent"), id("gym"));
    const EntityId high = std::max(id("rent"), id("gym"));
    const std::vector<std::pair<EntityId, std::string>> expected = {
        {low, "2024-01-10"}, {high, "2024-01-10"}, {id("gym"), "2024-02-10"}, {low, "2024-03-10"}, {high, "2024-03-10"},
    };
    EXPECT_EQ(keys(overview("2024-01-01", "2024-03-10")), expected);
}

TEST_F(RecurringServiceTest, OverviewFollowsMonthEndsAndRevisions) {
    // Anchored on the 31st: the last day of shorter months, back to the 31st after.
    add_rule("month_end", "2024-01-31", -2000);
    // From 15 March on the rule pays on the 20th with a new amount, and stops in May.
    add_rule("phone", "2024-01-10", -1500);
    // The first revision holds until 14 March and the second from the 15th, so March has two
    // payments: the 10th at -1500 and the 20th at -1800.
    add_revision("phone", "2024-03-15", "2024-03-20", -1800);
    // Inactive from 1 May, so 20 April is the last payment although the window runs to the end of
    // June.
    add_revision("phone", "2024-05-01", "2024-05-20", -1800, "main", "", 0);

    // The list mixes both rules by date, so the loop below splits it by rule id before comparing.
    const auto list = overview("2024-01-01", "2024-06-30");
    std::vector<std::string> month_end;
    std::vector<std::pair<std::string, std::int64_t>> phone;
    for (const auto& occurrence : list) {
        if (occurrence.recurring_rule_id == id("month_end")) month_end.push_back(occurrence.occurrence_date.to_iso());
        if (occurrence.recurring_rule_id == id("phone")) {
            phone.emplace_back(occurrence.occurrence_date.to_iso(), occurrence.amount.amount_minor);
        }
    }
    // February ends on the 29th in 2024. March returns to the 31st, which shows that each date is
    // worked out from the anchor and not from the shortened date before it.
    EXPECT_EQ(month_end, (std::vector<std::string>{"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30", "2024-05-31",
                                                   "2024-06-30"}));
    EXPECT_EQ(phone, (std::vector<std::pair<std::string, std::int64_t>>{{"2024-01-10", -1500},
                                                                        {"2024-02-10", -1500},
                                                                        {"2024-03-10", -1500},
                                                                        {"2024-03-20", -1800},
                                                                        {"2024-04-20", -1800}}));
}

// The loan's posting is recorded under 12 February, not the 5th on which the rule falls, and still
// settles February. Rent has the same mismatch and keeps its 10 February occurrence, since an
// ordinary posting settles just the date it names.
TEST_F(RecurringServiceTest, AMortgagePaymentHidesTheOccurrenceOfItsMonthWhateverTheDay) {
    add_rule("loan_rule", "2024-01-05", -101600);
    make_mortgage_rule("loan_rule");
    add_rule("rent", "2024-01-10", -80000);
    post("loan_rule", "loan_feb", "2024-02-12", -101600);  // paid late, under another occurrence date
    post("rent", "rent_feb", "2024-02-12", -80000);        // not a mortgage rule: its 10th stays due

    const std::vector<std::pair<EntityId, std::string>> expected = {{id("rent"), "2024-02-10"},
                                                                    {id("loan_rule"), "2024-03-05"}};
    // The window stops on 9 March, so it takes in the loan's 5 March but not rent's 10 March.
    EXPECT_EQ(keys(overview("2024-02-01", "2024-03-09")), expected);
}

// A planned transaction linked to an occurrence and then posted has paid it: the
// occurrence is no longer due. Linked but still planned, it stands for the occurrence,
// which is not due either: posting both would pay it twice.
TEST_F(RecurringServiceTest, AnOccurrenceALinkedTransactionPaysOrStandsForIsNotDue) {
    add_rule("rent", "2024-01-10", -80000);
    // Dated a day before the occurrence, so the link has to make the match, not equal dates.
    add_transaction("rent_feb", "2024-02-09", -80000);
    link("rent_feb", "rent", "2024-02-10");
    // The test adds no row to recurring_postings: the link and the posted status are enough to
    // count as payment.
    arrange_ids("UPDATE transactions SET status = 'posted' WHERE id = @rent_feb");
    add_transaction("rent_mar", "2024-03-08", -80000);
    link("rent_mar", "rent", "2024-03-10");

    // February is paid and March is stood for, which leaves January and April due.
    const std::vector<std::pair<EntityId, std::string>> expected = {{id("rent"), "2024-01-10"},
                                                                    {id("rent"), "2024-04-10"}};
    EXPECT_EQ(keys(overview("2024-01-01", "2024-04-30")), expected);
}

// The page's read lists the occurrences a linked posted transaction paid apart, each with
// that transaction, by date then rule, and apart again those a linked transaction still
// planned stands for, with it.
TEST_F(RecurringServiceTest, ThePageListsThePaidOccurrencesWithTheirTransactions) {
    add_rule("rent", "2024-01-10", -80000);
    add_rule("gym", "2024-01-05", -3000);
    add_transaction("rent_feb", "2024-02-09", -80000);
    link("rent_feb", "rent", "2024-02-10");
    add_transaction("gym_feb", "2024-02-01", -3000);
    link("gym_feb", "gym", "2024-02-05");
    add_transaction("rent_mar", "2024-03-08", -80000);
    link("rent_mar", "rent", "2024-03-10");
    arrange_ids("UPDATE transactions SET status = 'posted' WHERE id IN (@rent_feb, @gym_feb)");

    auto page = recurring_service::rules_page(*database, date("2024-01-01"), date("2024-03-31"));
    ASSERT_TRUE(page) << page.error().debug();
    std::vector<std::string> paid;
    for (const auto& payment : page->paid) {
        // Joins occurrence date, transaction date and name into one string, so a wrong pairing
        // shows in the failure message. An id that is neither of the two posted ones appears as a
        // question mark.
        paid.push_back(payment.occurrence.occurrence_date.to_iso() + " " + payment.transaction_date.to_iso() +
                       (payment.transaction_id == id("rent_feb")  ? " rent_feb"
                        : payment.transaction_id == id("gym_feb") ? " gym_feb"
                                                                  : " ?"));
    }
    EXPECT_EQ(paid, (std::vector<std::string>{"2024-02-05 2024-02-01 gym_feb", "2024-02-10 2024-02-09 rent_feb"}));
    // Guards the indexing below: with an empty list the test stops here instead of reading past
    // the end.
    ASSERT_EQ(page->planned.size(), 1u);
    EXPECT_EQ(page->planned[0].occurrence.occurrence_date, date("2024-03-10"));
    EXPECT_EQ(page->planned[0].transaction_id, id("rent_mar"));
    EXPECT_EQ(page->planned[0].transaction_date, date("2024-03-08"));
    // Of six occurrences in the three months, two are paid and one is planned, so these three
    // remain. An occurrence appears in one of the page's three lists.
    const std::vector<std::pair<EntityId, std::string>> due = {
        {id("gym"), "2024-01-05"}, {id("rent"), "2024-01-10"}, {id("gym"), "2024-03-05"}};
    EXPECT_EQ(keys(page->occurrences), due);
}

// A linked transaction corrected in amount is listed with what it pays, written as the
// rule's amount is: a standard transaction's signed amount, a transfer's amount moved.
TEST_F(RecurringServiceTest, ALinkedTransactionIsListedWithTheAmountItPays) {
    add_rule("rent", "2024-01-10", -12000);
    // A transfer rule's amount is positive, while the transaction that pays it has two entries,
    // -15000 out of main and +15000 into savings in February. The list must show 15000, to match
    // the rule's sign.
    add_rule("save", "2024-01-05", 10000, "main", "savings");
    add_transaction("rent_feb", "2024-02-09", -12500);
    link("rent_feb", "rent", "2024-02-10");
    add_transaction("rent_mar", "2024-03-08", -11950);
    link("rent_mar", "rent", "2024-03-10");
    add_transfer("save_feb", "2024-02-05", 15000, "main", "savings");
    link("save_feb", "save", "2024-02-05");
    add_transfer("save_mar", "2024-03-04", 12000, "main", "savings");
    link("save_mar", "save", "2024-03-05");
    arrange_ids("UPDATE transactions SET status = 'posted' WHERE id IN (@rent_feb, @save_feb)");

    auto page = recurring_service::rules_page(*database, date("2024-02-01"), date("2024-03-31"));
    ASSERT_TRUE(page) << page.error().debug();
    // Serves both the paid and the planned list. It pairs the occurrence's date with the
    // transaction's own amount, so rent in February gives -12500 and not the rule's -12000.
    const auto listed = [](const std::vector<recurring_service::PaidOccurrence>& payments) {
        std::vector<std::pair<std::string, std::int64_t>> out;
        for (const auto& payment : payments) {
            EXPECT_EQ(payment.transaction_amount.currency, payment.occurrence.amount.currency);
            out.emplace_back(payment.occurrence.occurrence_date.to_iso(), payment.transaction_amount.amount_minor);
        }
        return out;
    };
    EXPECT_EQ(listed(page->paid),
              (std::vector<std::pair<std::string, std::int64_t>>{{"2024-02-05", 15000}, {"2024-02-10", -12500}}));
    EXPECT_EQ(listed(page->planned),
              (std::vector<std::pair<std::string, std::int64_t>>{{"2024-03-05", 12000}, {"2024-03-10", -11950}}));
}

TEST_F(RecurringServiceTest, OverviewWindowAndHousehold) {
    add_rule("rent", "2024-01-10", -80000);
    // A window that ends before it starts is an empty success; a failure would be recorded by the
    // helper.
    EXPECT_TRUE(overview("2024-03-10", "2024-03-09").empty());
    // A window of a single day still finds that day's occurrence, so both ends are inclusive.
    EXPECT_EQ(keys(overview("2024-03-10", "2024-03-10")).size(), 1U);
    // A household exists here but the id given is not its own, which is a different failure from
    // having no household at all.
    EXPECT_EQ(outcome_of(recurring_service::schedule_overview(*database, id("elsewhere"), date("2024-01-01"),
                                                              date("2024-12-31"))),
              "HouseholdNotCurrent");
}

// Derives from the repository fixture directly, so the setup that inserts the household, accounts
// and categories does not run.
class RecurringServiceWithoutHouseholdTest : public storage::testing::RepositoryTest {};

// The ids passed below match no rows either, so HouseholdNotFound also shows that the household is
// looked up before accounts and rules. The overview gives the same answer, not
// HouseholdNotCurrent, because there is no household to compare the id with.
TEST_F(RecurringServiceWithoutHouseholdTest, EveryOperationNeedsAHousehold) {
    EXPECT_EQ(outcome_of(household_service::current_household(*database)), "HouseholdNotFound");
    EXPECT_EQ(outcome_of(recurring_service::build_transfer_rule(
                  *database, {id("r"), "Save", eur(100), id("a"), id("b"), date("2024-01-01"), std::nullopt, true,
                              domain::RecurringFrequency::Monthly})),
              "HouseholdNotFound");
    EXPECT_EQ(outcome_of(recurring_service::get_rule(*database, id("r"))), "HouseholdNotFound");
    EXPECT_EQ(
        outcome_of(recurring_service::schedule_overview(*database, id("home"), date("2024-01-01"), date("2024-01-31"))),
        "HouseholdNotFound");
}

}  // namespace
}  // namespace quillmoor::application
