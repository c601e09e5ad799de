// The rule editor's writes, the switch and the delete of a rule on a migrated
// data file: the revisions each leaves (their first day and their schedule
// anchor), the occurrences the page then lists, and the refusals that write nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/application/recurring_service.hpp"
#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms
using domain::CalendarDate;
using recurring_service::RuleEditorInput;
using recurring_service::RuleRemovalOutcome;

// Each test adds a rule through the fixture, calls the service with an explicit "today" so that
// results don't depend on the clock, and reads the tables back as one string. A single comparison
// then covers the number of revisions, their order and their values together.
class RecurringRuleWritesTest : public ScheduleTest {
protected:
    // "effective>anchor:active:amount" of every revision of the rule, by first day.
    std::string revisions(const std::string& rule) {
        // clang-format off
        return value("SELECT group_concat(r, ' ') FROM ("
                     "SELECT effective_from || '>' || schedule_start_date || ':' || active || ':' || amount_minor AS r "
                     "FROM recurring_rule_revisions "
                     "WHERE recurring_rule_id = @" + rule + " ORDER BY effective_from)");
        // clang-format on
    }

    // The dates of the rule's unposted occurrences from `first` to `last`.
    std::string dates(const std::string& rule, std::string_view first, std::string_view last) {
        // A failed listing is reported here and then read as an empty list, so the test goes on to
        // its own comparison instead of dereferencing an error.
        auto list = recurring_service::schedule_overview(*database, id("home"), date(first), date(last));
        EXPECT_TRUE(list) << (list ? "" : list.error().debug());
        std::string out;
        for (const auto& occurrence : list.value_or(std::vector<domain::RecurringOccurrence>{})) {
            // The listing covers the whole household, so occurrences of other rules are dropped.
            if (occurrence.recurring_rule_id != id(rule)) continue;
            if (!out.empty()) out += ' ';
            out += occurrence.occurrence_date.to_iso();
        }
        return out;
    }

    // An edit of rule `rule` keeping its stored values (monthly, -5000 on Main).
    RuleEditorInput edit_of(const std::string& rule, std::string_view start) const {
        // End date, category and destination are left at their defaults; a test that needs one
        // sets it on the returned input. The start is a parameter because repeating the stored one
        // keeps the schedule anchor, while another date moves it.
        RuleEditorInput input;
        input.rule_id = id(rule);
        input.label = rule;
        input.amount = eur(-5000);
        input.account_id = id("main");
        input.start_date = date(start);
        return input;
    }

    // Snapshot of the rules and revisions tables, taken before a call and compared for equality
    // afterwards. The columns run together without separators, so it is meant for comparing and
    // not for reading.
    std::string everything() {
        return value(
            "SELECT (SELECT group_concat(id || start_date || active || archived) FROM recurring_rules) || '|' "
            "|| (SELECT group_concat(effective_from || schedule_start_date || active || amount_minor) "
            "FROM recurring_rule_revisions)");
    }
};

// On 10 April the next date of a rule anchored on 31 January is 30 April, the 31st cut to the
// length of the month. The new revision starts there but keeps the January anchor. Anchored on 30
// April instead, the rule would later fall on 30 July rather than 31 July.
TEST_F(RecurringRuleWritesTest, SwitchingOffAndOnKeepsThePaymentDay) {
    add_rule("rent", "2024-01-31", -5000);
    auto off = recurring_service::set_rule_active(*database, id("rent"), false, date("2024-04-10"));
    ASSERT_TRUE(off) << outcome_of(off);
    EXPECT_FALSE(off->active());
    // From the next occurrence (30 April), still anchored on the 31st.
    EXPECT_EQ(revisions("rent"), "2024-01-31>2024-01-31:1:-5000 2024-04-30>2024-01-31:0:-5000");
    // 30 April, May and June are absent because the inactive revision covers them; the earlier
    // dates still come from the first revision.
    EXPECT_EQ(dates("rent", "2024-02-01", "2024-06-30"), "2024-02-29 2024-03-31");

    // The day of change is worked out from the schedule even while the rule is off: from 10 June
    // the next date is 30 June.
    ASSERT_TRUE(recurring_service::set_rule_active(*database, id("rent"), true, date("2024-06-10")));
    EXPECT_EQ(revisions("rent"),
              "2024-01-31>2024-01-31:1:-5000 2024-04-30>2024-01-31:0:-5000 "
              "2024-06-30>2024-01-31:1:-5000");
    // 30 June followed by 31 July shows that the payment day survived both switches.
    EXPECT_EQ(dates("rent", "2024-06-01", "2024-08-31"), "2024-06-30 2024-07-31 2024-08-31");
    // The expected text is the start date 2024-01-31 followed directly by active = 1. The rule row
    // keeps its first start and not the day of the last change.
    EXPECT_EQ(value("SELECT start_date || active FROM recurring_rules WHERE id = @rent"), "2024-01-311");
}

// Asking for the state the rule already has succeeds and returns the rule, but must not add a
// revision from 30 April that repeats the first one.
TEST_F(RecurringRuleWritesTest, SwitchingToTheStoredStateWritesNothing) {
    add_rule("rent", "2024-01-31", -5000);
    const std::string before = everything();
    auto same = recurring_service::set_rule_active(*database, id("rent"), true, date("2024-04-10"));
    ASSERT_TRUE(same) << outcome_of(same);
    EXPECT_TRUE(same->active());
    EXPECT_EQ(everything(), before);
}

TEST_F(RecurringRuleWritesTest, ChangeDayOfEachKindOfRule) {
    struct Case {
        const char* name;
        const char* start;
        // SQL text pasted into the updates below, so a date carries its own quotes and NULL stands
        // bare.
        const char* end;
        const char* today;
        const char* revisions;
    };
    // A change takes effect on the first occurrence on or after today: from 10 March a rule on the
    // 15th changes on 15 March, and on the 15th itself it changes that same day. An ended rule has
    // no occurrence left, so today is used.
    const Case cases[] = {
        {"running: next occurrence", "2024-01-15", "NULL", "2024-03-10",
         "2024-01-15>2024-01-15:1:-5000 2024-03-15>2024-01-15:0:-5000"},
        {"due today: today", "2024-01-15", "NULL", "2024-03-15",
         "2024-01-15>2024-01-15:1:-5000 2024-03-15>2024-01-15:0:-5000"},
        // Beyond the look-ahead of a month: from its own start, its only revision replaced.
        {"not started yet", "2024-09-15", "NULL", "2024-03-10", "2024-09-15>2024-09-15:0:-5000"},
        {"ended", "2024-01-15", "'2024-02-15'", "2024-03-10",
         "2024-01-15>2024-01-15:1:-5000 2024-03-10>2024-01-15:0:-5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test and not per case, so the pair is run by hand.
        // TearDown comes first because the fixture is already set up; each case can then add the
        // same rule again.
        TearDown();
        SetUp();
        // The rule and its revision each hold an end date, so the statement that follows sets both
        // to keep them in agreement.
        add_rule("gym", c.start, -5000);
        // clang-format off
        arrange_ids(std::string{"UPDATE recurring_rules SET end_date = "} + c.end + " WHERE id = @gym;"
                    "UPDATE recurring_rule_revisions SET end_date = " + c.end + " WHERE recurring_rule_id = @gym;");
        // clang-format on
        auto off = recurring_service::set_rule_active(*database, id("gym"), false, date(c.today));
        ASSERT_TRUE(off) << outcome_of(off);
        EXPECT_EQ(revisions("gym"), c.revisions);
    }
}

// An editor saved with nothing changed writes nothing: no second revision of the same values
// from the next occurrence, whatever the rule; an ended one is not refused for its end either.
TEST_F(RecurringRuleWritesTest, SavingTheStoredValuesWritesNothing) {
    struct Case {
        const char* name;
        const char* destination;
        const char* end;
    };
    const Case cases[] = {
        {"a payment", "", "NULL"},
        {"a transfer", "savings", "NULL"},
        {"an ended payment", "", "'2024-02-15'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string destination = c.destination;
        // A payment is stored as a negative amount and a transfer as a positive one, with the
        // destination account saying where the money goes.
        add_rule("rent", "2024-01-31", destination.empty() ? -5000 : 5000, "main", destination);
        // clang-format off
        arrange_ids(std::string{"UPDATE recurring_rules SET end_date = "} + c.end + " WHERE id = @rent;"
                    "UPDATE recurring_rule_revisions SET end_date = " + c.end + " WHERE recurring_rule_id = @rent;");
        // clang-format on
        const std::string before = everything();
        // The input has to match the stored rule in every value, or the save would count as a
        // change. The helper gives a payment of -5000 without an end, so the end date and the
        // transfer values are filled in next.
        RuleEditorInput input = edit_of("rent", "2024-01-31");
        if (std::string{c.end} != "NULL") input.end_date = date("2024-02-15");
        if (!destination.empty()) {
            input.amount = eur(5000);
            input.destination_account_id = id(destination);
        }
        // Payments and transfers are saved through separate calls, and both must notice that
        // nothing changed.
        const auto saved = destination.empty()
                               ? recurring_service::update_rule(*database, input, date("2024-04-10"))
                               : recurring_service::update_transfer_rule(*database, input, date("2024-04-10"));
        ASSERT_TRUE(saved) << outcome_of(saved);
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(value("SELECT count(*) FROM recurring_rule_revisions WHERE recurring_rule_id = @rent"), "1");
    }
}

// The old amount stays in force up to 30 April and the new one applies from that day, still
// anchored on 31 January. Past occurrences therefore keep the amount they had.
TEST_F(RecurringRuleWritesTest, AnEditKeepsThePastAndThePaymentDay) {
    add_rule("rent", "2024-01-31", -5000);
    RuleEditorInput input = edit_of("rent", "2024-01-31");
    input.amount = eur(-6000);
    auto edited = recurring_service::update_rule(*database, input, date("2024-04-10"));
    ASSERT_TRUE(edited) << outcome_of(edited);
    EXPECT_EQ(revisions("rent"), "2024-01-31>2024-01-31:1:-5000 2024-04-30>2024-01-31:1:-6000");
    // Unlike the revisions, the rule row holds only the latest amount: the text is 2024-01-31
    // followed by -6000.
    EXPECT_EQ(value("SELECT start_date || amount_minor FROM recurring_rules WHERE id = @rent"), "2024-01-31-6000");
}

TEST_F(RecurringRuleWritesTest, AnEditMovingTheStartDateAnchorsTheScheduleThere) {
    add_rule("rent", "2024-01-05", -5000);
    // Today 1 April: 5 April would be next; the user moves the rent to the 10th from 10 April.
    auto moved = recurring_service::update_rule(*database, edit_of("rent", "2024-04-10"), date("2024-04-01"));
    ASSERT_TRUE(moved) << outcome_of(moved);
    // The new revision starts on 5 April, the old next date, but is anchored on 10 April. Starting
    // it on the 10th would leave 5 April to the old schedule and list two payments in April.
    EXPECT_EQ(revisions("rent"), "2024-01-05>2024-01-05:1:-5000 2024-04-05>2024-04-10:1:-5000");
    EXPECT_EQ(dates("rent", "2024-03-01", "2024-05-31"), "2024-03-05 2024-04-10 2024-05-10");

    // A later move of the same rule takes effect no later than its new start.
    ASSERT_TRUE(recurring_service::update_rule(*database, edit_of("rent", "2024-06-20"), date("2024-04-02")));
    // 10 April and 10 May are gone as well, so the second move already governs 10 April although
    // its first payment is on 20 June.
    EXPECT_EQ(dates("rent", "2024-04-01", "2024-06-30"), "2024-06-20");
}

// The first revision still ends on 15 February and the extended one applies from 20 March. 15
// March lies between them and is not filled in afterwards; the next date is 15 April.
TEST_F(RecurringRuleWritesTest, AnEndedRuleCanBeExtendedFromToday) {
    add_rule("gym", "2024-01-15", -5000);
    arrange_ids(
        "UPDATE recurring_rules SET end_date = '2024-02-15' WHERE id = @gym;"
        "UPDATE recurring_rule_revisions SET end_date = '2024-02-15' WHERE recurring_rule_id = @gym;");
    // The start lies before today but equals the stored one, so it is accepted; only a start moved
    // into the past is refused.
    RuleEditorInput input = edit_of("gym", "2024-01-15");
    input.end_date = date("2024-12-31");
    ASSERT_TRUE(recurring_service::update_rule(*database, input, date("2024-03-20")));
    EXPECT_EQ(dates("gym", "2024-02-01", "2024-05-31"), "2024-02-15 2024-04-15 2024-05-15");
}

TEST_F(RecurringRuleWritesTest, RefusedEditsWriteNothing) {
    struct Case {
        const char* name;
        // Changes one thing in an edit that otherwise keeps the stored values, so the refusal can
        // be put down to that change.
        std::function<void(RuleEditorInput&)> change;
        std::string outcome;
    };
    // Today is 10 April and the rule falls on the 15th, so the change day is 15 April. An end on
    // 14 April is refused although it is later than today, while a moved start is measured against
    // today itself: 9 April is one day too early.
    const std::vector<Case> cases = {
        {"unknown rule", [](auto& in) { in.rule_id = id("nowhere"); }, "RecurringRuleNotFound"},
        {"no rule id", [](auto& in) { in.rule_id.reset(); }, "RecurringRuleNotFound"},
        {"start moved before today", [](auto& in) { in.start_date = date("2024-04-09"); }, "RecurringChangeInPast"},
        {"end before the change day", [](auto& in) { in.end_date = date("2024-04-14"); }, "InvalidRecurringDateRange"},
        {"account of no household", [](auto& in) { in.account_id = id("nowhere"); }, "AccountNotInHousehold"},
        {"category of the other kind", [](auto& in) { in.category_id = id("salary"); },
         "RecurringCategoryKindMismatch"},
        {"blank label", [](auto& in) { in.label = "  "; }, "InvalidTransactionLabel"},
        {"currency of another account", [](auto& in) { in.account_id = id("dollars"); }, "CurrencyMismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        add_rule("rent", "2024-01-15", -5000);
        // Taken after the rule is added, so the comparison below sees only what the refused update
        // might have written.
        const std::string before = everything();
        RuleEditorInput input = edit_of("rent", "2024-01-15");
        c.change(input);
        EXPECT_EQ(outcome_of(recurring_service::update_rule(*database, input, date("2024-04-10"))), c.outcome);
        EXPECT_EQ(everything(), before);
    }
}

// The new amount would be an ordinary edit on another rule; here the link to the loan alone causes
// the refusal. Deleting such a rule is accepted, but only switches it off.
TEST_F(RecurringRuleWritesTest, AMortgageRuleIsChangedOnlyByItsLoan) {
    add_rule("loan", "2024-01-05", -101600);
    make_mortgage_rule("loan");
    const std::string before = everything();
    RuleEditorInput input = edit_of("loan", "2024-01-05");
    input.amount = eur(-1);
    EXPECT_EQ(outcome_of(recurring_service::update_rule(*database, input, date("2024-04-10"))),
              "RecurringRuleManagedByMortgage");
    EXPECT_EQ(everything(), before);
}

TEST_F(RecurringRuleWritesTest, CreatesStandardRulesAndTransfers) {
    RuleEditorInput standard;
    standard.label = "Rent";
    standard.amount = eur(-80000);
    standard.account_id = id("main");
    standard.category_id = id("bills");
    standard.start_date = date("2024-05-05");
    // The input has no rule id; the service assigns one, and the test looks the row up by the id
    // it returns. The trailing 1 in the expected text is the result of the category comparison.
    auto rent = recurring_service::create_rule(*database, standard);
    ASSERT_TRUE(rent) << outcome_of(rent);
    // clang-format off
    EXPECT_EQ(value("SELECT label || rule_kind || amount_minor || (category_id = @bills) "
                    "FROM recurring_rules "
                    "WHERE id = '" + rent->id().to_string() + "'"),
              "Rentstandard-800001");
    // clang-format on

    RuleEditorInput transfer = standard;
    // The copy still holds the category of the payment, which the transfer must drop. The amount
    // turns positive, as a transfer is stored.
    transfer.label = "Savings";
    transfer.amount = eur(10000);
    transfer.destination_account_id = id("savings");
    // Each creation also writes a first revision effective on the start date, which is why two
    // revisions are counted for 5 May.
    auto saving = recurring_service::create_transfer_rule(*database, transfer);
    ASSERT_TRUE(saving) << outcome_of(saving);
    // A transfer never carries the category the editor still held.
    // clang-format off
    EXPECT_EQ(value("SELECT rule_kind || (destination_account_id = @savings) || coalesce(category_id, '-') "
                    "FROM recurring_rules "
                    "WHERE id = '" + saving->id().to_string() + "'"),
              "transfer1-");
    // clang-format on
    EXPECT_EQ(value("SELECT count(*) FROM recurring_rule_revisions WHERE effective_from = '2024-05-05'"), "2");

    // The destination is in another currency than the source account. The refusal must leave no
    // half-created rule behind, so the count stays at two.
    transfer.destination_account_id = id("dollars");
    EXPECT_EQ(outcome_of(recurring_service::create_transfer_rule(*database, transfer)), "CurrencyMismatch");
    EXPECT_EQ(value("SELECT count(*) FROM recurring_rules"), "2");
}

// The kind of a rule belongs to its revisions: January to mid-April stays a standard payment and
// the transfer begins with the occurrence of 15 April.
TEST_F(RecurringRuleWritesTest, AnEditTurnsARuleIntoATransfer) {
    add_rule("move", "2024-01-15", -5000);
    RuleEditorInput input = edit_of("move", "2024-01-15");
    input.amount = eur(5000);
    input.destination_account_id = id("savings");
    ASSERT_TRUE(recurring_service::update_transfer_rule(*database, input, date("2024-04-10")));
    // The inner query sorts the rows first so that they are joined in date order.
    EXPECT_EQ(value("SELECT group_concat(effective_from || rule_kind, ' ') FROM (SELECT * FROM "
                    "recurring_rule_revisions WHERE recurring_rule_id = @move ORDER BY effective_from)"),
              "2024-01-15standard 2024-04-15transfer");
}

// What deletion does depends on what hangs on the rule: without postings it is removed, with a
// posted transaction it is archived, and a loan's rule is only switched off.
TEST_F(RecurringRuleWritesTest, DeletionOutcomes) {
    add_rule("unused", "2024-01-15", -5000);
    add_rule("paid", "2024-01-15", -5000);
    // This posting is the only difference between the two rules on the 15th, and it decides
    // between removal and archiving.
    post("paid", "paid_tx", "2024-02-15", -5000);
    add_rule("loan", "2024-01-05", -101600);
    make_mortgage_rule("loan");
    const CalendarDate today = date("2024-04-10");

    auto unused = recurring_service::delete_rule(*database, id("unused"), today);
    ASSERT_TRUE(unused) << outcome_of(unused);
    EXPECT_EQ(*unused, RuleRemovalOutcome::Deleted);
    // The revisions go with the rule, so none are left pointing at a missing row.
    EXPECT_EQ(value("SELECT count(*) FROM recurring_rule_revisions WHERE recurring_rule_id = @unused"), "0");

    auto paid = recurring_service::delete_rule(*database, id("paid"), today);
    ASSERT_TRUE(paid) << outcome_of(paid);
    EXPECT_EQ(*paid, RuleRemovalOutcome::Archived);
    // Archiving ends the schedule as switching off does, with an inactive revision from the next
    // occurrence, 15 April.
    EXPECT_EQ(revisions("paid"), "2024-01-15>2024-01-15:1:-5000 2024-04-15>2024-01-15:0:-5000");
    EXPECT_EQ(value("SELECT archived FROM recurring_rules WHERE id = @paid"), "1");
    // The posted transaction outlives the deletion; keeping it is what archiving is for.
    EXPECT_EQ(value("SELECT count(*) FROM transactions WHERE id = @paid_tx"), "1");

    auto loan = recurring_service::delete_rule(*database, id("loan"), today);
    ASSERT_TRUE(loan) << outcome_of(loan);
    EXPECT_EQ(*loan, RuleRemovalOutcome::Deactivated);
    // Both flags are 0: the loan's rule is inactive but not archived.
    EXPECT_EQ(value("SELECT archived || active FROM recurring_rules WHERE id = @loan"), "00");

    // The first deletion removed the row, so a second one finds no rule and is refused.
    EXPECT_EQ(outcome_of(recurring_service::delete_rule(*database, id("unused"), today)), "RecurringRuleNotFound");
}

// With the end on 15 February there is no occurrence left to stop, so deletion adds no revision,
// whereas switching off an ended rule adds one from today. Only the rule row changes.
TEST_F(RecurringRuleWritesTest, DeletingAnEndedRuleWithHistoryDeactivatesItAtOnce) {
    add_rule("paid", "2024-01-15", -5000);
    arrange_ids(
        "UPDATE recurring_rules SET end_date = '2024-02-15' WHERE id = @paid;"
        "UPDATE recurring_rule_revisions SET end_date = '2024-02-15' WHERE recurring_rule_id = @paid;");
    post("paid", "paid_tx", "2024-01-15", -5000);
    auto outcome = recurring_service::delete_rule(*database, id("paid"), date("2024-04-10"));
    ASSERT_TRUE(outcome) << outcome_of(outcome);
    EXPECT_EQ(*outcome, RuleRemovalOutcome::Archived);
    // The sole revision still reads active, but its own end date keeps it from producing further
    // occurrences.
    EXPECT_EQ(revisions("paid"), "2024-01-15>2024-01-15:1:-5000");
    // Archived is 1 and active is 0 on the rule row.
    EXPECT_EQ(value("SELECT archived || active FROM recurring_rules WHERE id = @paid"), "10");
}

}  // namespace
}  // namespace quillmoor::application
