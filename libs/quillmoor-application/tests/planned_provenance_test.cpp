/*
 * Checks which occurrences of recurring rules a planned transaction may be linked to, and how such
 * a link is checked, stored and listed. The fixture starts from one household with a monthly
 * expense rule and one planned expense, and the tests add rules, revisions, postings and links
 * around them. Stored transactions go through the candidate search and the setter, while
 * transactions built in memory go through the check made before saving. Outcomes are compared as
 * text, "ok" or the name of the error. The last fixture has no household and shows which refusals
 * come before that is noticed.
 */
#include "quillmoor/application/planned_provenance.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms
using domain::EntityId;
using planned_provenance::OccurrenceCandidate;
using planned_provenance::PlannedProvenance;
using planned_provenance::PlannedTransaction;
using Key = std::pair<EntityId, std::string>;

// Reduces candidates to rule id and ISO date, keeping their order, so that comparing with an
// expected list also checks the sorting.
std::vector<Key> keys(const std::vector<OccurrenceCandidate>& candidates) {
    std::vector<Key> out;
    for (const auto& candidate : candidates) {
        out.emplace_back(candidate.recurring_rule_id, candidate.occurrence_date.to_iso());
    }
    return out;
}

// Each test starts with the rule "rent" and the planned expense "plan", which is in no way linked
// to it yet.
class PlannedProvenanceTest : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        add_rule("rent", "2024-01-10", -80000);  // debits main on the 10th
        // Two days and 5000 away from the rent occurrence of 10 March, so a match cannot come from
        // an equal date or amount.
        add_transaction("plan", "2024-03-12", -75000);
    }

    std::vector<Key> candidates(const std::string& tx, std::string_view first, std::string_view last) {
        auto list = planned_provenance::link_candidates(*database, id(tx), date(first), date(last));
        // The failure is recorded here because the empty list returned below would otherwise pass
        // for a search without candidates.
        EXPECT_TRUE(list) << (list ? "" : list.error().debug());
        return list ? keys(*list) : std::vector<Key>{};
    }

    // A planned standard transaction of the household not stored yet.
    static PlannedTransaction unsaved(std::string_view on, std::int64_t amount, const std::string& account = "main") {
        // The header and its entry share the id "new", and nothing is written to the database. The
        // results are dereferenced unchecked, so callers must pass values the domain accepts.
        auto header = domain::Transaction::new_standard(id("new"), id("home"), date(on),
                                                        domain::TransactionStatus::Planned, "New");
        domain::TransactionEntry entry{id("new_entry"), id("new"), id(account), eur(amount)};
        return *domain::Transaction::check_standard(*header, entry, {});
    }
    static PlannedTransaction unsaved_transfer(std::string_view on, const std::string& from, const std::string& to) {
        auto header = domain::Transaction::new_transfer(id("new"), id("home"), date(on),
                                                        domain::TransactionStatus::Planned, "Move");
        // The two entries carry opposite amounts, -100 leaving one account and 100 reaching the
        // other, as the two sides of one move.
        return *domain::Transfer::check(*header, {id("new_out"), id("new"), id(from), eur(-100)},
                                        {id("new_in"), id("new"), id(to), eur(100)});
    }

    // Gives "ok" or the name of the refusal for linking an unsaved transaction to the rule's
    // occurrence on that date.
    std::string resolve(const PlannedTransaction& transaction, const std::string& rule, std::string_view on) {
        return outcome_of(planned_provenance::resolve_for_save(*database, transaction, id(rule), date(on)));
    }
    std::string set(const std::string& tx, const PlannedProvenance& provenance) {
        return outcome_of(planned_provenance::set_provenance(*database, id(tx), provenance));
    }
    // Reads the stored row as provenance, whether the rule is rent, and date. A link to rent in
    // March gives "linked:1:2024-03-10"; an independent transaction has neither rule nor date and
    // gives "independent:-:-".
    std::string stored(const std::string& tx) {
        // clang-format off
        return value("SELECT provenance || ':' || coalesce(recurring_rule_id = @rent, '-') || "
                     "':' || coalesce(occurrence_date, '-') "
                     "FROM planned_provenance WHERE transaction_id = @" + tx);
        // clang-format on
    }
};

TEST_F(PlannedProvenanceTest, AnExpenseGetsTheRulesOccurrenceWhateverItsAmountAndLabel) {
    add_transaction("income", "2024-03-12", 75000);
    // Debits another account than "plan" does, so its occurrence of 10 March must be missing from
    // the candidates below.
    add_rule("savings_rule", "2024-01-10", -1000, "savings");
    EXPECT_EQ(candidates("plan", "2024-03-01", "2024-03-31"), (std::vector<Key>{{id("rent"), "2024-03-10"}}));
    // Same account and date as "plan" but money coming in: an expense rule is no match for it.
    EXPECT_TRUE(candidates("income", "2024-03-01", "2024-03-31").empty());

    // A window of one day still finds the occurrence on that day, so both of its ends are
    // included.
    auto list = planned_provenance::link_candidates(*database, id("plan"), date("2024-03-10"), date("2024-03-10"));
    ASSERT_TRUE(list && list->size() == 1);
    EXPECT_EQ(list->front(), (OccurrenceCandidate{"rent", eur(-80000), date("2024-03-10"), id("rent")}));
}

TEST_F(PlannedProvenanceTest, CandidatesComeByDateThenRuleId) {
    add_rule("gym", "2024-01-10", -3000);
    add_rule("phone", "2024-01-05", -2000);
    // Which of the two ids sorts first is not known from the names, so the expected order for the
    // shared 10 March is worked out here.
    const EntityId low = std::min(id("rent"), id("gym"));
    const EntityId high = std::max(id("rent"), id("gym"));
    EXPECT_EQ(candidates("plan", "2024-03-01", "2024-03-31"),
              (std::vector<Key>{{id("phone"), "2024-03-05"}, {low, "2024-03-10"}, {high, "2024-03-10"}}));
}

TEST_F(PlannedProvenanceTest, ATransferGetsOnlyTransfersBetweenTheSameAccounts) {
    add_rule("save", "2024-01-01", 10000, "main", "savings");
    add_rule("back", "2024-01-01", 10000, "savings", "main");
    add_transfer("move", "2024-03-02", 50000, "main", "savings");
    // Of the two transfer rules only the one in the same direction is offered, although it moves
    // 10000 and the transaction 50000. The rent occurrence lies in the window too, but a standard
    // rule does not fit a transfer.
    EXPECT_EQ(candidates("move", "2024-03-01", "2024-03-31"), (std::vector<Key>{{id("save"), "2024-03-01"}}));
}

TEST_F(PlannedProvenanceTest, TakenOccurrencesAreNeverOfferedButItsOwnLinkIs) {
    add_rule("loan_rule", "2024-01-05", -101600);
    make_mortgage_rule("loan_rule");
    post("loan_rule", "loan_mar", "2024-03-07", -101600);  // any day of March takes the 5th's occurrence
    // Rent loses March to this posting and April to the link of "other". May is linked to "plan"
    // itself, so it stays among the candidates of "plan" and would not be offered to another
    // transaction.
    post("rent", "rent_mar", "2024-03-10", -80000);
    add_transaction("other", "2024-04-10", -80000);
    link("other", "rent", "2024-04-10");
    link("plan", "rent", "2024-05-10");
    EXPECT_EQ(candidates("plan", "2024-03-01", "2024-05-31"),
              (std::vector<Key>{
                  {id("loan_rule"), "2024-04-05"}, {id("loan_rule"), "2024-05-05"}, {id("rent"), "2024-05-10"}}));
}

TEST_F(PlannedProvenanceTest, CandidatesFollowMonthEndsAndRevisions) {
    // A rule on the 31st falls on the last day of shorter months, 29 February and 30 April in
    // 2024, and returns to the 31st in March.
    add_rule("month_end", "2024-01-31", -2000);
    // The revision applies from 15 March with dates on the 20th. The occurrence of 10 March comes
    // before it and stays, so March has two rent dates, and April has the 20th alone.
    add_revision("rent", "2024-03-15", "2024-03-20", -85000);
    EXPECT_EQ(candidates("plan", "2024-02-01", "2024-04-30"), (std::vector<Key>{{id("rent"), "2024-02-10"},
                                                                                {id("month_end"), "2024-02-29"},
                                                                                {id("rent"), "2024-03-10"},
                                                                                {id("rent"), "2024-03-20"},
                                                                                {id("month_end"), "2024-03-31"},
                                                                                {id("rent"), "2024-04-20"},
                                                                                {id("month_end"), "2024-04-30"}}));
}

TEST_F(PlannedProvenanceTest, WindowPostedAndUnknownTransactions) {
    add_transaction("paid", "2024-03-10", -80000, "posted");
    // A revision the domain refuses breaks the schedule: a posted transaction never reads it.
    arrange("PRAGMA ignore_check_constraints = ON;" +
            with_uuids("UPDATE recurring_rule_revisions SET label = '' WHERE recurring_rule_id = @rent;") +
            "PRAGMA ignore_check_constraints = OFF;");
    // The broken schedule would turn this into an error if it were read; a posted transaction gets
    // its empty list without it.
    EXPECT_TRUE(candidates("paid", "2024-03-01", "2024-03-31").empty());
    // The planned transaction does need the schedule, which proves that the update above really
    // broke it.
    EXPECT_NE(
        outcome_of(planned_provenance::link_candidates(*database, id("plan"), date("2024-03-01"), date("2024-03-31"))),
        "ok");
    // The last day comes before the first, which is refused even for a posted transaction that
    // would have no candidates anyway.
    EXPECT_EQ(
        outcome_of(planned_provenance::link_candidates(*database, id("paid"), date("2024-03-10"), date("2024-03-09"))),
        "DashboardDateRangeOutOfBounds");
    EXPECT_EQ(outcome_of(planned_provenance::link_candidates(*database, id("nothing"), date("2024-03-10"),
                                                             date("2024-03-10"))),
              "TransactionNotFound");
}

TEST_F(PlannedProvenanceTest, UnsavedCandidatesMatchAccountKindAndCurrencyOnly) {
    add_rule("gym", "2024-01-10", -3000);
    add_rule("save", "2024-01-10", 10000, "main", "savings");
    add_transaction("other", "2024-03-10", -3000);
    // The gym occurrence of 10 March is taken, which leaves rent as the one standard candidate on
    // that day.
    link("other", "gym", "2024-03-10");
    // Searches from an account, a kind of rule, a currency and a single date, because an unsaved
    // transaction has no id to look up.
    const auto found = [&](const domain::RecurringRuleKind& kind, std::string_view currency) {
        auto list = planned_provenance::unsaved_link_candidates(*database, id("main"), kind,
                                                                *domain::Currency::parse(currency), date("2024-03-10"));
        EXPECT_TRUE(list);
        return list ? keys(*list) : std::vector<Key>{};
    };
    EXPECT_EQ(found(domain::RecurringRuleKind::standard(), "EUR"), (std::vector<Key>{{id("rent"), "2024-03-10"}}));
    EXPECT_EQ(found(domain::RecurringRuleKind::transfer(id("savings")), "EUR"),
              (std::vector<Key>{{id("save"), "2024-03-10"}}));
    // The rules are in EUR, so the same account and kind give nothing for USD.
    EXPECT_TRUE(found(domain::RecurringRuleKind::standard(), "USD").empty());
}

TEST_F(PlannedProvenanceTest, ResolveForSaveChecksTheChosenOccurrence) {
    add_rule("loan_rule", "2024-01-05", -101600);
    make_mortgage_rule("loan_rule");
    // Posted on the 7th, this uses up the mortgage rule's payment for March. The case on 5 March
    // is therefore refused although no posting has that date, while 5 April is still free.
    post("loan_rule", "loan_mar", "2024-03-07", -101600);
    post("rent", "rent_feb", "2024-02-10", -80000);
    add_rule("month_end", "2024-01-31", -2000);
    // From 15 June on, the rent dates move from the 10th to the 20th: 20 June is accepted below
    // and 10 July is not.
    add_revision("rent", "2024-06-15", "2024-06-20", -85000);
    add_transaction("other", "2024-04-10", -80000);
    // Holds the rent occurrence of 10 April, so that an otherwise matching transaction is refused
    // it.
    link("other", "rent", "2024-04-10");
    struct Case {
        const char* name;
        PlannedTransaction transaction;
        std::string rule;
        std::string on;
        std::string expected;
    };
    // The first case shows what does not matter: four days and 10000 away from the rent occurrence
    // it is still accepted. The refusals each break one condition: a date of the rule, direction,
    // account, kind, an occurrence still free, or a known rule. All of these share one error.
    const std::vector<Case> cases = {
        {"dated days after its occurrence", unsaved("2024-03-14", -70000), "rent", "2024-03-10", "ok"},
        {"month end", unsaved("2024-02-29", -2000), "month_end", "2024-02-29", "ok"},
        {"not a date of the rule", unsaved("2024-02-28", -2000), "month_end", "2024-02-28", "InvalidPlannedProvenance"},
        {"new date of a revision", unsaved("2024-06-20", -85000), "rent", "2024-06-20", "ok"},
        {"old date after a revision", unsaved("2024-07-10", -80000), "rent", "2024-07-10", "InvalidPlannedProvenance"},
        {"income for an expense rule", unsaved("2024-03-10", 80000), "rent", "2024-03-10", "InvalidPlannedProvenance"},
        {"other account", unsaved("2024-03-10", -80000, "savings"), "rent", "2024-03-10", "InvalidPlannedProvenance"},
        {"transfer for a standard rule", unsaved_transfer("2024-03-10", "main", "savings"), "rent", "2024-03-10",
         "InvalidPlannedProvenance"},
        {"posted", unsaved("2024-02-10", -80000), "rent", "2024-02-10", "InvalidPlannedProvenance"},
        {"mortgage month posted", unsaved("2024-03-05", -101600), "loan_rule", "2024-03-05",
         "InvalidPlannedProvenance"},
        {"mortgage month free", unsaved("2024-04-05", -101600), "loan_rule", "2024-04-05", "ok"},
        {"held by another planned transaction", unsaved("2024-04-10", -80000), "rent", "2024-04-10",
         "InvalidPlannedProvenance"},
        {"unknown rule", unsaved("2024-03-10", -80000), "nowhere", "2024-03-10", "InvalidPlannedProvenance"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolve(c.transaction, c.rule, c.on), c.expected) << c.name;

    // Matches rent in account, amount and date, but its header belongs to a household that is not
    // the current one. That gets its own error instead of the general one.
    auto header = domain::Transaction::new_standard(id("away_tx"), id("away"), date("2024-03-10"),
                                                    domain::TransactionStatus::Planned, "Away");
    const PlannedTransaction elsewhere =
        *domain::Transaction::check_standard(*header, {id("away_entry"), id("away_tx"), id("main"), eur(-80000)}, {});
    EXPECT_EQ(resolve(elsewhere, "rent", "2024-03-10"), "HouseholdNotCurrent");
    // The one row is the link arranged for "other": resolving checks a choice and stores nothing,
    // even when it answers "ok".
    EXPECT_EQ(value("SELECT count(*) FROM planned_provenance"), "1");
}

TEST_F(PlannedProvenanceTest, SettingProvenanceReplacesAndRechecksTheLink) {
    EXPECT_EQ(set("plan", PlannedProvenance::linked(id("rent"), date("2024-03-10"))), "ok");
    EXPECT_EQ(stored("plan"), "linked:1:2024-03-10");
    // Setting independent clears the rule and the date of the earlier link along with it.
    EXPECT_EQ(set("plan", PlannedProvenance::independent()), "ok");
    EXPECT_EQ(stored("plan"), "independent:-:-");

    add_transaction("other", "2024-04-10", -80000);
    link("other", "rent", "2024-04-10");
    EXPECT_EQ(set("plan", PlannedProvenance::linked(id("rent"), date("2024-04-10"))), "InvalidPlannedProvenance");
    EXPECT_EQ(set("plan", PlannedProvenance::linked(id("rent"), date("2024-03-11"))), "InvalidPlannedProvenance");
    // Both refusals, an occurrence held by "other" and a date that rent does not have, leave the
    // stored value as it was.
    EXPECT_EQ(stored("plan"), "independent:-:-");
    EXPECT_EQ(set("plan", PlannedProvenance::linked(id("rent"), date("2024-03-10"))), "ok");
    EXPECT_EQ(stored("plan"), "linked:1:2024-03-10");
    EXPECT_EQ(set("plan", PlannedProvenance::linked(id("rent"), date("2024-03-10"))), "ok");  // unchanged
    // Three changes were recorded: linked, independent and linked again. The two refused calls and
    // the repeated one add no row.
    EXPECT_EQ(value("SELECT count(*) FROM planned_provenance_audit WHERE transaction_id = @plan"), "3");

    auto all = planned_provenance::list(*database);
    ASSERT_TRUE(all) << all.error().debug();
    // The list holds one entry for "plan" and one for "other", found by transaction id.
    EXPECT_EQ(all->size(), 2U);
    EXPECT_EQ(all->at(id("plan")), PlannedProvenance::linked(id("rent"), date("2024-03-10")));
    EXPECT_TRUE(all->at(id("other")).linked_occurrence());
}

TEST_F(PlannedProvenanceTest, SettingProvenanceRefusals) {
    add_transfer("moved", "2024-03-01", 10000, "main", "savings", "posted");
    // Unknown is a value the type can hold but not one that can be set, even on a planned
    // transaction.
    EXPECT_EQ(set("plan", PlannedProvenance::unknown()), "InvalidPlannedProvenance");
    // A posted transfer is refused both as independent and as linked, so the status matters before
    // the details of the link.
    EXPECT_EQ(set("moved", PlannedProvenance::independent()), "InvalidPlannedProvenance");
    EXPECT_EQ(set("moved", PlannedProvenance::linked(id("rent"), date("2024-03-10"))), "InvalidPlannedProvenance");
    EXPECT_EQ(set("nothing", PlannedProvenance::independent()), "TransactionNotFound");
    EXPECT_EQ(value("SELECT count(*) FROM planned_provenance"), "0");
}

TEST_F(PlannedProvenanceTest, LoadsStandardTransactionsAndTransfers) {
    add_transfer("move", "2024-03-02", 50000, "main", "savings");
    auto household = *domain::Household::create(id("home"), "Home");
    // The result has two layers: the outer one tells whether the load succeeded, the inner one
    // whether such a transaction exists. That is why the value is dereferenced twice below.
    auto standard = planned_provenance::load_planned(*database, household, id("plan"));
    ASSERT_TRUE(standard && *standard);
    EXPECT_TRUE(std::holds_alternative<domain::StandardTransaction>(**standard));
    auto transfer = planned_provenance::load_planned(*database, household, id("move"));
    ASSERT_TRUE(transfer && *transfer);
    EXPECT_TRUE(std::holds_alternative<domain::Transfer>(**transfer));
    auto none = planned_provenance::load_planned(*database, household, id("nothing"));
    // An unknown id is a successful load with nothing in it, not an error as in the setter and the
    // candidate search.
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

// Starts from the repository fixture directly, so none of the schedule fixture's household,
// accounts or rules are there.
class PlannedProvenanceWithoutHouseholdTest : public storage::testing::RepositoryTest {};

TEST_F(PlannedProvenanceWithoutHouseholdTest, NeedsAHouseholdButRefusesUnknownAndBadWindowsFirst) {
    EXPECT_EQ(outcome_of(planned_provenance::list(*database)), "HouseholdNotFound");
    // The value itself is refused before the household is looked for; the valid value after it
    // gets as far as the missing household.
    EXPECT_EQ(outcome_of(planned_provenance::set_provenance(*database, id("plan"), PlannedProvenance::unknown())),
              "InvalidPlannedProvenance");
    EXPECT_EQ(outcome_of(planned_provenance::set_provenance(*database, id("plan"), PlannedProvenance::independent())),
              "HouseholdNotFound");
    // The reversed window is noticed first as well, and the same call with a window of one day
    // reports the household.
    EXPECT_EQ(
        outcome_of(planned_provenance::link_candidates(*database, id("plan"), date("2024-03-10"), date("2024-03-09"))),
        "DashboardDateRangeOutOfBounds");
    EXPECT_EQ(
        outcome_of(planned_provenance::link_candidates(*database, id("plan"), date("2024-03-10"), date("2024-03-10"))),
        "HouseholdNotFound");
    EXPECT_EQ(outcome_of(planned_provenance::unsaved_link_candidates(
                  *database, id("main"), domain::RecurringRuleKind::standard(), *domain::Currency::parse("EUR"),
                  date("2024-03-10"))),
              "HouseholdNotFound");
}

}  // namespace
}  // namespace quillmoor::application
