/*
 * Checks how an account's forecast is put together from an opening balance, posted and planned
 * transactions and the occurrences of recurring rules, and when it is refused. The first part
 * calls settle_links on lists built in memory, with no database, to pin down which links between
 * transactions and rule occurrences hold. The second part arranges rows in a data file, runs
 * forecast_account and compares flattened entries, so order, source and running balance are
 * checked together. The last test drives the same forecast through a detailed mortgage and its
 * posted installments. Amounts are in minor units, and money leaving an account is negative.
 */
#include "quillmoor/application/forecast_service.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "mortgage_fixture.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms
using domain::EntityId;
using domain::ForecastEntrySource;
using forecast_service::CoveredOccurrence;
using forecast_service::ForecastRequest;
using planned_provenance::PlannedProvenance;
using planned_provenance::PlannedProvenanceMap;
using planned_provenance::PlannedTransaction;
using storage::testing::error_of;
using S = ForecastEntrySource;

// ---- The check of linked transactions, on lists built in memory

storage::recurring_rule_repository::EffectiveRule monthly(const std::string& name, std::string_view start,
                                                          std::int64_t amount, const std::string& account = "main",
                                                          const std::string& destination = "") {
    // The result is dereferenced without a check, so the arguments must form a valid rule. The
    // same start date goes into the rule and into the EffectiveRule around it, and its day is the
    // day the occurrences fall on.
    auto rule = domain::RecurringRule::from_row(id(name), id("home"), id(account), name, eur(amount), std::nullopt,
                                                domain::RecurringFrequency::Monthly, date(start), std::nullopt, true);
    // The amount keeps its sign when the rule becomes a transfer. For a transfer a positive amount
    // moves from the account to the destination: "save" with 500 is money leaving main for
    // savings, while a plain rule such as "rent" needs -80000 to take money out.
    if (!destination.empty()) rule = rule->with_stored_kind(domain::RecurringRuleKind::transfer(id(destination)));
    return {*rule, date(start)};
}

PlannedTransaction standard(const std::string& tx, std::string_view on, std::int64_t amount,
                            const std::string& account = "main",
                            domain::TransactionStatus status = domain::TransactionStatus::Planned) {
    // The status is a parameter because settle_links treats the two differently: a planned link
    // must match the rule's schedule and direction, a posted one counts as paid even on a day the
    // rule does not have.
    auto header = domain::Transaction::new_standard(id(tx), id("home"), date(on), status, "Paid");
    return *domain::Transaction::check_standard(*header, {id(tx + "_entry"), id(tx), id(account), eur(amount)}, {});
}

PlannedTransaction posted(const std::string& tx, std::string_view on, std::int64_t amount,
                          const std::string& account = "main") {
    // Differs from standard only in status, so a planned and a posted case can be compared with
    // nothing else changed.
    return standard(tx, on, amount, account, domain::TransactionStatus::Posted);
}

PlannedTransaction transfer(const std::string& tx, std::string_view on, const std::string& from,
                            const std::string& to) {
    auto header =
        domain::Transaction::new_transfer(id(tx), id("home"), date(on), domain::TransactionStatus::Planned, "Move");
    // The two legs must mirror each other, -500 out and 500 in. Swapping from and to is therefore
    // enough to build a transfer that runs against its rule.
    return *domain::Transfer::check(*header, {id(tx + "_out"), id(tx), id(from), eur(-500)},
                                    {id(tx + "_in"), id(tx), id(to), eur(500)});
}

// A planned transaction's link is kept only while it stands plainly for one occurrence of
// a rule that still schedules; a posted one paid its occurrence whatever the rule became;
// a link to an archived (or gone) rule is history and reads as independent.
TEST(SettleLinksTest, EachPlannedLinkMustStandPlainlyForOneOccurrenceOfALiveRule) {
    // Occurrences fall on the 10th for "rent", the 1st for "save" and the 5th for "old". The cases
    // lean on these days: a link to 10 March names a rent occurrence, one to 11 March names none.
    const std::vector rules{monthly("rent", "2024-01-10", -80000),
                            monthly("save", "2024-01-01", 500, "main", "savings"), monthly("old", "2024-01-05", -2000)};
    // "old" is in the rule list and in this set, while the "gone" rule used further down is in
    // neither. Both must end the same way, with the link read as independent.
    const std::set<EntityId> archived{id("old")};
    const auto linked = [](std::string_view day, const char* rule = "rent") {
        return PlannedProvenance::linked(id(rule), date(day));
    };
    // The date comes first and the rule second. It is the occurrence's date, not the
    // transaction's: a payment made on 8 March and linked to 10 March covers 10 March.
    const CoveredOccurrence rent_march{date("2024-03-10"), id("rent")};
    // unsettled holds links that fail, covered the occurrences that need no recurring entry any
    // more, and read_as_independent the transactions whose link is dropped as history. A case that
    // leaves the last one out checks nothing about rewritten provenance.
    struct Case {
        const char* name;
        std::vector<PlannedTransaction> transactions;
        PlannedProvenanceMap provenance;
        std::set<std::string> unsettled;
        std::vector<CoveredOccurrence> covered;
        std::set<std::string> read_as_independent = {};
    };
    // Each failing case changes one property of a link that would otherwise hold: the day, the
    // account, the sign or the transfer's direction. Amount, label and payment date are free, as
    // the first case shows with -100 on 8 March for a rule of -80000 on the 10th.
    const std::vector<Case> cases{
        {"a smaller amount, another label and date still cover",
         {standard("a", "2024-03-08", -100)},
         {{id("a"), linked("2024-03-10")}},
         {},
         {rent_march}},
        {"a transfer between the rule's accounts",
         {transfer("t", "2024-03-02", "main", "savings")},
         {{id("t"), PlannedProvenance::linked(id("save"), date("2024-03-01"))}},
         {},
         {{date("2024-03-01"), id("save")}}},
        // Without a link, a transaction is the forecast's own check of its account.
        {"no provenance", {standard("a", "2024-03-10", -100)}, {}, {}, {}},
        {"independent", {standard("a", "2024-03-10", -100)}, {{id("a"), PlannedProvenance::independent()}}, {}, {}},
        {"no occurrence that day", {standard("a", "2024-03-10", -100)}, {{id("a"), linked("2024-03-11")}}, {"a"}, {}},
        {"another account",
         {standard("a", "2024-03-10", -100, "savings")},
         {{id("a"), linked("2024-03-10")}},
         {"a"},
         {}},
        {"the opposite direction", {standard("a", "2024-03-10", 100)}, {{id("a"), linked("2024-03-10")}}, {"a"}, {}},
        {"a transfer the wrong way",
         {transfer("t", "2024-03-02", "savings", "main")},
         {{id("t"), PlannedProvenance::linked(id("save"), date("2024-03-01"))}},
         {"t"},
         {}},
        {"listed twice",
         {standard("a", "2024-03-10", -100), standard("a", "2024-03-10", -100)},
         {{id("a"), linked("2024-03-10")}},
         {},
         {rent_march}},
        {"two claims on one occurrence: the first in the list's order keeps it",
         {standard("a", "2024-03-10", -100), standard("b", "2024-03-09", -100)},
         {{id("a"), linked("2024-03-10")}, {id("b"), linked("2024-03-10")}},
         {"b"},
         {rent_march}},
        {"a planned claim on an occurrence a posted one, later in the list, paid",
         {standard("b", "2024-03-09", -100), posted("a", "2024-03-12", -100)},
         {{id("a"), linked("2024-03-10")}, {id("b"), linked("2024-03-10")}},
         {"b"},
         {rent_march}},
        {"a posted one on a day the rule no longer has",
         {posted("a", "2024-03-08", -100)},
         {{id("a"), linked("2024-03-11")}},
         {},
         {{date("2024-03-11"), id("rent")}}},
        {"a planned one of an archived rule",
         {standard("a", "2024-03-05", -100)},
         {{id("a"), linked("2024-03-05", "old")}},
         {},
         {},
         {"a"}},
        {"a posted one of an archived rule, paid on a day it no longer has",
         {posted("a", "2024-03-04", -100)},
         {{id("a"), linked("2024-03-06", "old")}},
         {},
         {},
         {"a"}},
        {"a planned one of a rule gone",
         {standard("a", "2024-03-05", -100)},
         {{id("a"), linked("2024-03-05", "gone")}},
         {},
         {},
         {"a"}},
        {"a linked row of no listed transaction", {}, {{id("gone"), linked("2024-03-10")}}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto settled = forecast_service::settle_links(rules, archived, c.provenance, c.transactions);
        std::set<std::string> unsettled;
        // The result is keyed by EntityId while the table uses short names, so each id is compared
        // with those of the three names the cases use. A case with a new transaction name needs
        // that name added here, or its unsettled link would not show up in the comparison.
        for (const auto& [transaction_id, entry] : settled.unsettled) {
            for (const char* name : {"a", "b", "t"}) {
                if (transaction_id == id(name)) unsettled.insert(name);
            }
        }
        EXPECT_EQ(unsettled, c.unsettled) << c.name;
        // The expected list is turned into the result's own container type first, so the two sides
        // can be compared directly.
        EXPECT_EQ(settled.covered, (forecast_service::CoveredOccurrences(c.covered.begin(), c.covered.end())))
            << c.name;
        for (const std::string& name : c.read_as_independent) {
            // The entry must stay in the map and change to independent. Dropping it would leave a
            // planned transaction with no provenance at all, which makes the forecast ambiguous as
            // soon as a rule touches its account.
            ASSERT_TRUE(settled.provenance.contains(id(name))) << c.name;
            EXPECT_EQ(settled.provenance.at(id(name)), PlannedProvenance::independent()) << c.name;
        }
    }

    // An unsettled transaction is named by its date and label, with the accounts it moves.
    const auto wrong_way = forecast_service::settle_links(
        rules, archived, {{id("t"), PlannedProvenance::linked(id("save"), date("2024-03-01"))}},
        std::vector{transfer("t", "2024-03-02", "savings", "main")});
    ASSERT_EQ(wrong_way.unsettled.size(), 1U);
    const auto& named = wrong_way.unsettled.at(id("t"));
    // The date is the transaction's own, 2 March, and not the linked occurrence's, 1 March, since
    // the user has to find the transaction.
    EXPECT_EQ(named.transaction, (PlannedToReview{id("t"), date("2024-03-02"), "Move"}));
    // Both accounts are listed, the one the money leaves first. The forecast needs them to know
    // which accounts this broken link blocks.
    EXPECT_EQ(named.accounts, (std::vector{id("savings"), id("main")}));
}

// ---- The forecast on a data file

struct Row {
    // A flat copy of the entry fields worth comparing by eye, so a whole forecast can be written
    // as a table. Rule and reference ids are left out and are checked on the entries themselves
    // where they matter.
    std::string label;
    std::int64_t amount;
    std::string date;
    ForecastEntrySource source;
    std::int64_t balance_after;

    friend bool operator==(const Row&, const Row&) = default;
};

// Lets GoogleTest print readable rows when a comparison fails. The source is cast to its number,
// as a scoped enum has no stream output of its own.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.label << ", " << row.amount << ", " << row.date << ", " << static_cast<int>(row.source)
               << ", " << row.balance_after << "}";
}

class ForecastServiceTest : public ScheduleTest {
protected:
    // An empty start means the window opens on the reference date itself. The request takes
    // account, reference date, window start and window end in that order, which differs from the
    // order of the parameters here.
    Result<domain::CashFlowForecast> run(std::string_view as_of, std::string_view end,
                                         const std::string& account = "main", std::string_view start = "") {
        return forecast_service::forecast_account(
            *database, ForecastRequest{id(account), date(as_of), date(start.empty() ? as_of : start), date(end)});
    }
    std::vector<Row> rows(std::string_view as_of, std::string_view end, const std::string& account = "main") {
        auto forecast = run(as_of, end, account);
        // A refused forecast gives an empty list, which some tests also expect as a correct
        // result. This check marks the test as failed in that case, so a refusal cannot pass for a
        // forecast without entries.
        EXPECT_TRUE(forecast) << forecast.error().debug();
        std::vector<Row> out;
        if (!forecast) return out;
        for (const auto& e : forecast->entries) {
            out.push_back({e.label, e.amount.amount_minor, e.date.to_iso(), e.source, e.balance_after.amount_minor});
        }
        return out;
    }
    // Records that a planned transaction stands for no rule's occurrence. The tests call it after
    // adding the transaction, whose name is put behind an @ for the fixture to replace with the
    // id.
    void independent(const std::string& tx) {
        arrange_ids("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (@" + tx + ", 'independent');");
    }
};

TEST_F(ForecastServiceTest, AnEmptyAccountOpensAtZeroAndNothingInTheWindowKeepsTheOpening) {
    auto forecast = run("2024-03-01", "2024-03-31");
    ASSERT_TRUE(forecast) << forecast.error().debug();
    EXPECT_EQ(forecast->opening_balance, eur(0));
    EXPECT_TRUE(forecast->entries.empty());
    EXPECT_EQ(forecast->projected_balance, eur(0));
    EXPECT_EQ(forecast->as_of, date("2024-03-01"));
    EXPECT_EQ(forecast->end, date("2024-03-31"));

    // Posted on main before the reference date, so it would show in main's opening balance. The
    // dollar account must still open at zero, and in its own currency.
    add_transaction("old", "2024-02-29", 12345, "posted");
    auto dollars = run("2024-03-01", "2024-03-31", "dollars");
    ASSERT_TRUE(dollars);
    EXPECT_EQ(dollars->opening_balance, usd(0));
}

// A fixture checked by hand: a rule on the 31st over February of a leap year,
// a transfer each way, posted transactions on and after the reference date,
// planned ones inside, before and after the window.
TEST_F(ForecastServiceTest, AHandCheckedQuarterAcrossTheEndOfALeapFebruary) {
    // With the entry on 15 February this makes the opening: 250000 - 5000 = 245000. A transaction
    // posted on the reference date itself belongs to the opening and gives no entry.
    add_transaction("salary", "2024-01-31", 250000, "posted");
    add_transaction("on_as_of", "2024-02-15", -5000, "posted");       // in the opening: 2450.00
    add_transaction("next_day", "2024-02-16", -1000, "posted");       // an entry
    add_transaction("late", "2024-05-01", -1, "posted");              // after the window
    // The day is cut to the length of each month but counted from the 31st every time. After 29
    // February the rule returns to 31 March and does not stay on the 29th.
    add_rule("month_end", "2024-01-31", -20000);                      // 29 Feb, 31 Mar, 30 Apr
    add_rule("to_savings", "2024-01-20", 30000, "main", "savings");   // 20 Feb ... out of main
    add_rule("from_savings", "2024-03-05", 7000, "savings", "main");  // 5 Mar, 5 Apr into main
    add_rule("elsewhere", "2024-01-01", -999, "savings");             // never main
    add_transaction("groceries", "2024-03-31", -4200);
    independent("groceries");
    // Planned for a day before the reference date and never posted, so it is in neither the
    // opening nor the entries.
    add_transaction("overdue", "2024-02-01", -300);
    independent("overdue");
    add_transfer("move", "2024-04-30", 1500, "savings", "main");
    independent("move");

    // On a shared day the planned entry comes before the recurring one: on 31 March the balance
    // goes 171000, 166800, 146800. Recurring transfers are labelled by direction and the other
    // account's name, not by the rule's name, and their sign is the one seen from main.
    EXPECT_EQ(rows("2024-02-15", "2024-04-30"),
              (std::vector<Row>{
                  {"Paid", -1000, "2024-02-16", S::PostedTransaction, 244000},
                  {"Virement vers Savings", -30000, "2024-02-20", S::Recurring, 214000},
                  {"month_end", -20000, "2024-02-29", S::Recurring, 194000},
                  {"Virement depuis Savings", 7000, "2024-03-05", S::Recurring, 201000},
                  {"Virement vers Savings", -30000, "2024-03-20", S::Recurring, 171000},
                  {"Paid", -4200, "2024-03-31", S::PlannedTransaction, 166800},
                  {"month_end", -20000, "2024-03-31", S::Recurring, 146800},
                  {"Virement depuis Savings", 7000, "2024-04-05", S::Recurring, 153800},
                  {"Virement vers Savings", -30000, "2024-04-20", S::Recurring, 123800},
                  {"Move", 1500, "2024-04-30", S::PlannedTransfer, 125300},
                  {"month_end", -20000, "2024-04-30", S::Recurring, 105300},
              }));
    auto forecast = run("2024-02-15", "2024-04-30");
    ASSERT_TRUE(forecast);
    EXPECT_EQ(forecast->opening_balance, eur(245000));
    EXPECT_EQ(forecast->projected_balance, eur(105300));
}

TEST_F(ForecastServiceTest, PostedAndLinkedOccurrencesGiveNoRecurringEntry) {
    add_rule("rent", "2024-01-10", -80000);
    add_rule("loan_rule", "2024-01-05", -101600);
    // Turns the plain rule into a mortgage's rule, for which a posting settles its whole month.
    // The posting below names 7 March although the rule falls on the 5th, and still no March entry
    // is expected.
    make_mortgage_rule("loan_rule");
    // The first date is the occurrence being paid, the last the day the money moved. The entry is
    // dated 9 March, while the occurrence it removes is the one of the 10th.
    post("rent", "rent_mar", "2024-03-10", -80000, "2024-03-09");
    // Recorded for another day of March: the month itself has no forecast left.
    post("loan_rule", "loan_mar", "2024-03-07", -101600, "2024-03-20");
    add_transaction("rent_apr", "2024-04-08", -79000);
    link("rent_apr", "rent", "2024-04-10");

    auto forecast = run("2024-03-01", "2024-04-30");
    ASSERT_TRUE(forecast) << forecast.error().debug();
    std::vector<Row> got;
    for (const auto& e : forecast->entries) {
        got.push_back({e.label, e.amount.amount_minor, e.date.to_iso(), e.source, e.balance_after.amount_minor});
    }
    // Nothing is posted by 1 March, so the balance starts from zero. The linked April payment
    // enters with its own -79000 on 8 April, and the rule's -80000 on the 10th disappears: -283200
    // - 79000 = -362200.
    EXPECT_EQ(got, (std::vector<Row>{
                       {"Paid", -80000, "2024-03-09", S::PostedTransaction, -80000},
                       {"Paid", -101600, "2024-03-20", S::PostedTransaction, -181600},
                       {"loan_rule", -101600, "2024-04-05", S::Recurring, -283200},
                       {"Paid", -79000, "2024-04-08", S::PlannedLinked, -362200},
                   }));
    // A linked planned entry carries the rule it pays, so a reader of the forecast can tell which
    // occurrence's rule it replaced. A recurring entry names its rule through reference_id
    // instead.
    EXPECT_EQ(forecast->entries[3].linked_rule_id, id("rent"));
    EXPECT_EQ(forecast->entries[0].linked_rule_id, EntityId::from_bytes({}));
    EXPECT_EQ(forecast->entries[2].reference_id, id("loan_rule"));
}

// Linked to its occurrence and then posted, a transaction is the payment: the forecast
// counts it once, as posted, and expects nothing more of that occurrence.
TEST_F(ForecastServiceTest, AnOccurrencePaidByALinkedPostedTransactionIsNoLongerDue) {
    add_rule("rent", "2024-01-10", -80000);
    add_transaction("rent_mar", "2024-03-09", -79000);
    link("rent_mar", "rent", "2024-03-10");
    // Only the status changes. The provenance row stays and no recurring posting is written, so
    // the link alone has to mark the 10 March occurrence as paid.
    arrange_ids("UPDATE transactions SET status = 'posted' WHERE id = @rent_mar");

    // The March entry has the amount really paid, -79000, and April falls back to the rule's
    // -80000, which gives -159000.
    EXPECT_EQ(rows("2024-03-01", "2024-04-30"), (std::vector<Row>{
                                                    {"Paid", -79000, "2024-03-09", S::PostedLinked, -79000},
                                                    {"rent", -80000, "2024-04-10", S::Recurring, -159000},
                                                }));
}

// A rule removed after one of its payments was posted is archived: the payments list and
// the calendar stop offering its occurrences, the ones left unposted before the removal
// too, and so does the forecast, whose window may start before the removal day.
TEST_F(ForecastServiceTest, AnArchivedRuleForecastsNothing) {
    // Weekly from Sunday 10 March, its first payment posted.
    for (const char* removed_on : {"2024-03-10", "2024-03-18", "2024-04-01"}) {
        SCOPED_TRACE(removed_on);
        // The loop uses one database for its three removal dates, so each round starts by clearing
        // it. Rows that refer to transactions and rules are deleted before the transactions and
        // rules.
        arrange_ids(
            "DELETE FROM recurring_postings; DELETE FROM transaction_entries; DELETE FROM transactions; "
            "DELETE FROM recurring_rules;");
        add_rule("groceries", "2024-03-10", -5000);
        // The frequency is stored on the rule and on its revisions, and both are changed so that
        // they agree.
        arrange_ids(
            "UPDATE recurring_rules SET frequency = 'weekly'; "
            "UPDATE recurring_rule_revisions SET frequency = 'weekly';");
        post("groceries", "groceries_paid", "2024-03-10", -5000);
        // The three dates cover removal on the payment day, after one unposted occurrence (17
        // March) and after three (17, 24 and 31 March). The result must be the same each time.
        auto removed = recurring_service::delete_rule(*database, id("groceries"), date(removed_on));
        ASSERT_TRUE(removed) << removed.error().debug();
        ASSERT_EQ(*removed, storage::recurring_rule_repository::RuleRemovalOutcome::Archived);

        // The payment of 10 March falls on the reference date, so it sits in the opening balance
        // and the list is empty. The projected balance of -5000 shows that the payment itself was
        // not lost with the rule.
        EXPECT_EQ(rows("2024-03-10", "2024-06-30"), std::vector<Row>{});
        auto forecast = run("2024-03-10", "2024-06-30");
        ASSERT_TRUE(forecast);
        EXPECT_EQ(forecast->projected_balance, eur(-5000));
    }
}

TEST_F(ForecastServiceTest, APlannedTransactionWithoutProvenanceBlocksTheAccountOnceARuleTouchesIt) {
    add_transaction("unsure", "2024-02-20", -300);  // overdue: no entry, but it counts
    // Lies beyond the window's end, as "unsure" lies before its start. Neither could give an
    // entry, yet both must be reported, because the check looks at every planned transaction of
    // the account and not at the window.
    add_transaction("later", "2024-06-01", -300);
    EXPECT_EQ(rows("2024-03-01", "2024-03-31"), std::vector<Row>{});  // no rule touches main

    // A rule on another account leaves main as it was: without a rule on main there is no
    // occurrence the planned transactions could be mistaken for.
    add_rule("elsewhere", "2024-01-01", -999, "savings");
    EXPECT_TRUE(run("2024-03-01", "2024-03-31"));

    add_rule("rent", "2024-01-10", -80000);
    post("rent", "rent_mar", "2024-03-10", -80000);  // posted, yet it touches the account
    auto blocked = run("2024-03-01", "2024-03-31");
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().kind(), ApplicationError::Kind::AmbiguousForecast);
    // Stops the test before the pointer is dereferenced below.
    ASSERT_NE(blocked.error().unresolved_planned(), nullptr);
    // Each is named, earliest first, with the account, so the user can find and open it.
    EXPECT_EQ(
        *blocked.error().unresolved_planned(),
        (UnresolvedPlannedTransaction{
            id("main"), {{id("unsure"), date("2024-02-20"), "Paid"}, {id("later"), date("2024-06-01"), "Paid"}}}));
    // The list of transactions travels beside the message and does not change its text.
    EXPECT_EQ(blocked.error().message(), ApplicationError{ApplicationError::Kind::AmbiguousForecast}.message());

    EXPECT_TRUE(run("2024-03-01", "2024-03-31", "savings"));  // another account is not blocked
    independent("unsure");
    independent("later");
    EXPECT_TRUE(run("2024-03-01", "2024-03-31"));
}

// A link that no longer holds makes ambiguous the forecast of the accounts its own
// transaction moves, and names it there; every other account's forecast is computed.
TEST_F(ForecastServiceTest, ALinkThatNoLongerHoldsBlocksOnlyItsOwnAccounts) {
    add_rule("rent", "2024-01-10", -80000);
    add_rule("interest", "2024-01-01", 500, "savings");
    add_transaction("wrong_day", "2024-05-11", -80000);
    // The link holds at first, since 10 May is an occurrence of rent. The payment date of 11 May
    // plays no part in that.
    link("wrong_day", "rent", "2024-05-10");
    arrange_ids("UPDATE transactions SET label = 'Rent May' WHERE id = @wrong_day");
    add_transaction("unsure", "2024-03-20", -300);  // no provenance, and rent touches main
    EXPECT_TRUE(run("2024-03-01", "2024-03-31", "savings"));
    // The rule moves its day: the link names a date it no longer has.
    add_revision("rent", "2024-04-01", "2024-04-12", -80000);
    // Savings stays computable although a link in the database is now broken, because wrong_day
    // moves money on main only.
    EXPECT_TRUE(run("2024-03-01", "2024-03-31", "savings"));
    auto refused = run("2024-03-01", "2024-03-31");
    ASSERT_FALSE(refused);
    EXPECT_EQ(outcome_of(refused), "AmbiguousForecast");
    ASSERT_NE(refused.error().unresolved_planned(), nullptr);
    // Two different reasons end up in one list sorted by date: "unsure" has no provenance, and
    // "wrong_day" has a link whose occurrence moved to the 12th. The second lies in May, past the
    // window's end, and still blocks.
    EXPECT_EQ(*refused.error().unresolved_planned(),
              (UnresolvedPlannedTransaction{
                  id("main"),
                  {{id("unsure"), date("2024-03-20"), "Paid"}, {id("wrong_day"), date("2024-05-11"), "Rent May"}}}));
}

// A household walked through the screens: a rule whose one occurrence was paid through a
// linked planned transaction, then deleted (archived, since it has history). The
// archived rule forecasts nothing, its linked transactions are settled history, and every
// account's forecast is computed, the live rule's occurrences in it.
TEST_F(ForecastServiceTest, ADeletedRuleLeavesEveryForecastComputed) {
    struct Case {
        const char* name;
        const char* status;  // of the transaction linked to the deleted rule's first occurrence
        std::vector<Row> main;
    };
    const std::vector<Case> cases{
        {"its linked transaction posted", "posted", {}},
        // A planned one left linked counts on its own, as an independent one.
        {"its linked transaction still planned",
         "planned",
         {{"Paid", -41235, "2027-01-08", S::PlannedTransaction, -41235}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange_ids(
            "DELETE FROM planned_provenance; DELETE FROM recurring_postings; DELETE FROM transaction_entries; "
            "DELETE FROM transactions; DELETE FROM recurring_rules;");
        add_rule("krankenkasse", "2027-01-10", -41235);
        add_rule("loyer", "2027-01-05", -120000, "savings");
        add_transaction("januar", "2027-01-08", -41235);
        link("januar", "krankenkasse", "2027-01-10");
        // Wrapped in a string_view so that the text is compared; two const char pointers would
        // compare by address.
        if (std::string_view{c.status} == "posted") {
            // The new date lies before the reference date of 30 December, so the payment moves
            // into the opening balance although it pays an occurrence of January.
            arrange_ids(
                "UPDATE transactions SET status = 'posted', transaction_date = '2026-12-28' WHERE id = @januar");
        }
        if (std::string_view{c.status} == "posted") {
            // Before the deletion the link covers January, which leaves February alone: an opening
            // of -41235 and one more payment give -82470.
            EXPECT_EQ(rows("2026-12-30", "2027-02-28"),
                      (std::vector<Row>{{"krankenkasse", -41235, "2027-02-10", S::Recurring, -82470}}));
        }
        auto removed = recurring_service::delete_rule(*database, id("krankenkasse"), date("2026-12-30"));
        ASSERT_TRUE(removed) << removed.error().debug();
        ASSERT_EQ(*removed, storage::recurring_rule_repository::RuleRemovalOutcome::Archived);

        // The planned case must show PlannedTransaction and not PlannedLinked as its source, since
        // the link to an archived rule no longer counts.
        EXPECT_EQ(rows("2026-12-30", "2027-01-31"), c.main);
        EXPECT_EQ(rows("2026-12-30", "2027-01-31", "savings"),
                  (std::vector<Row>{{"loyer", -120000, "2027-01-05", S::Recurring, -120000}}));
    }
}

TEST_F(ForecastServiceTest, TheRunningBalanceNeverWraps) {
    // The opening balance is the largest value that still fits. Adding the single unit of "more"
    // overflows, and the forecast must report that and return no wrapped balance.
    add_transaction("huge", "2024-01-01", std::numeric_limits<std::int64_t>::max(), "posted");
    add_transaction("more", "2024-03-05", 1);
    independent("more");
    auto forecast = run("2024-03-01", "2024-03-31");
    EXPECT_EQ(outcome_of(forecast), "MoneyOverflow");
}

TEST_F(ForecastServiceTest, AWindowEntryInAnotherCurrencyIsNoForecast) {
    // The guard on inserted entries is removed first so that a dollar entry can be stored on the
    // euro account. The forecast has to detect the mismatch itself.
    arrange_ids("DROP TRIGGER IF EXISTS transaction_entry_account_insert_guard;");
    add_transaction("dollar_plan", "2024-03-05", -100, "planned", "main", "USD");
    independent("dollar_plan");
    EXPECT_EQ(outcome_of(run("2024-03-01", "2024-03-31")), "CurrencyMismatch");
}

TEST_F(ForecastServiceTest, AnAccountOfNoHouseholdIsRefused) {
    EXPECT_EQ(outcome_of(run("2024-03-01", "2024-03-31", "nowhere")), "AccountNotInHousehold");
}

// A detailed mortgage paid on the 31st: its installments fall on 29 February,
// 31 March and 30 April; once February's is posted, the posting stands in its place.
class ForecastMortgageTest : public testing::MortgageServiceTest {};

TEST_F(ForecastMortgageTest, AnInstallmentOnThe31stFollowsTheEndOfFebruary) {
    auto request = testing::detailed_loan();
    request.terms = testing::loan_terms("2024-01-31", 31);
    request.payment_day = 31;
    // Taken from the schedule computed from the same terms, so the requested payment and the
    // loan's terms agree.
    request.monthly_payment = domain::amortization_schedule(*request.terms)->monthly_payment;
    const auto loan = create(request);
    auto details = mortgage_service::load_mortgage(*database, loan.id());
    // Two layers are tested: the load may fail, and it may succeed without finding a mortgage.
    ASSERT_TRUE(details && *details);
    const EntityId rule = *(*details)->recurring_rule_id();
    // Counted from zero: plan[0] is January's installment, plan[1] the one of 29 February.
    const auto plan = schedule(loan.id());
    const auto forecast = [&] {
        return forecast_service::forecast_account(
            *database, ForecastRequest{id("main"), date("2024-02-01"), date("2024-02-01"), date("2024-04-30")});
    };

    // January's installment is unposted and due before the reference date, so it is neither an
    // entry nor part of the opening. The projection is therefore just the three installments
    // inside the window, negated.
    auto before = forecast();
    ASSERT_TRUE(before) << before.error().debug();
    std::vector<std::pair<std::string, std::int64_t>> got;
    for (const auto& e : before->entries) {
        EXPECT_EQ(e.source, S::Recurring);
        EXPECT_EQ(e.reference_id, rule);
        got.emplace_back(e.date.to_iso(), e.amount.amount_minor);
    }
    EXPECT_EQ(got,
              (std::vector<std::pair<std::string, std::int64_t>>{{"2024-02-29", -plan[1].row.payment.amount_minor},
                                                                 {"2024-03-31", -plan[2].row.payment.amount_minor},
                                                                 {"2024-04-30", -plan[3].row.payment.amount_minor}}));
    EXPECT_EQ(
        before->projected_balance.amount_minor,
        -(plan[1].row.payment.amount_minor + plan[2].row.payment.amount_minor + plan[3].row.payment.amount_minor));

    ASSERT_EQ(error_of(post_installment(loan, rule, plan[0], id("jan_paid"))), std::nullopt);
    ASSERT_EQ(error_of(post_installment(loan, rule, plan[1], id("feb_paid"))), std::nullopt);
    auto after = forecast();
    ASSERT_TRUE(after) << after.error().debug();
    // Still three entries: the February posting replaces the recurring entry and does not stand
    // beside it.
    ASSERT_EQ(after->entries.size(), 3U);
    EXPECT_EQ(after->opening_balance.amount_minor, -plan[0].row.payment.amount_minor);
    EXPECT_EQ(after->entries[0].source, S::PostedTransaction);
    EXPECT_EQ(after->entries[0].reference_id, id("feb_paid"));
    EXPECT_EQ(after->entries[0].date, date("2024-02-29"));
    EXPECT_EQ(after->entries[1].source, S::Recurring);
    // January's payment is in the opening now; February's posting pays what its installment forecast.
    EXPECT_EQ(after->projected_balance.amount_minor,
              before->projected_balance.amount_minor - plan[0].row.payment.amount_minor);
}

}  // namespace
}  // namespace quillmoor::application
