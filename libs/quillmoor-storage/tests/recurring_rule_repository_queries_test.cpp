/*
 * Checks the read queries over recurring rules: listing, lookup by id, archived ids, revisions in
 * effect, posted occurrences and posted mortgage months. A test writes rows as SQL text with
 * @names, calls a query on `database`, and compares the result with domain objects whose ids come
 * from id() with the same names. The mortgage tests work out their expected installments with
 * domain::amortization_schedule, from the same terms they store. Tests driven by a table of
 * damaged or differently built data call start_over for each case, because the cases write the
 * same ids again. Expected failures are compared by name through outcome_of, which gives "ok" for
 * success.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::date;
using testing::id;
using testing::uuid_text;
using testing::with_uuids;

using application::ApplicationError;
using detailed_mortgage::AmortizationTerms;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using domain::RecurringFrequency;
using domain::RecurringRule;
using recurring_rule_repository::EffectiveRule;
using recurring_rule_repository::PostedMortgageMonths;
using recurring_rule_repository::PostedOccurrences;
namespace queries = recurring_rule_repository;

// The amount is in minor units, so eur(1200000) is 12,000.00 and eur(-8500) is 85.00 going out.
Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }

// The failure's variant name, the domain's for a Domain error; "ok" on success.
template <typename T>
std::string outcome_of(const Result<T>& result) {
    if (result) return "ok";
    // The domain error is looked at first because it is the more exact one: a label of spaces then
    // shows as "InvalidTransactionLabel" and not as the kind of the application error around it.
    if (const auto* domain_error = result.error().domain_error()) {
        return std::string{DomainError::name(domain_error->kind())};
    }
    return std::string{ApplicationError::name(result.error().kind())};
}

// Fixture with one household in a migrated database. `database` is the handle passed to the
// queries, while `raw` is a second handle on the same file. The helpers below insert parent rows
// before the rows that name them.
class RecurringRuleQueriesTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since seed() writes into the database it prepares.
        RepositoryTest::SetUp();
        seed();
    }

    // A new data file of its own for one case of a table.
    void start_over(const std::string& name) {
        // Both handles on the old file are given up before the new one is opened. close() consumes
        // the Database, so the optional is reset afterwards to drop the moved-from object.
        raw.reset();
        if (database) std::move(*database).close();
        database.reset();
        // The case name becomes the file name, so the names within one test must differ.
        const auto path = testing::copy_migrated_template(dir.file(name + ".sqlite"));
        auto opened = Database::lock_and_open(path);
        ASSERT_TRUE(opened) << opened.error().debug();
        database.emplace(std::move(*opened));
        // The raw handle is opened on the same path as the Database, so that rows arranged for the
        // case land in the file the queries read.
        raw.emplace(testing::TestDb::open_raw(path));
        // The copy needs the household, accounts and category again, as the rules and loans added
        // next refer to them.
        seed();
    }

    // The accounts beyond @main serve particular cases: @savings pays the second mortgage plan and
    // is the target of a transfer, and @dollars gives a rule whose currency differs from that of
    // the loan.
    void seed() {
        arrange_ids(R"sql(
            INSERT INTO households (id, name) VALUES (@home, 'Home');
            INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
            INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
                (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR'),
                (@dollars, @home, 'Dollars', 'checking', 'USD');
            INSERT INTO categories (id, household_id, name, kind) VALUES (@bills, @home, 'Bills', 'expense');
        )sql");
    }

    // A name such as @rent in the SQL stands for the same identifier as id("rent") in the
    // expectations, so both sides must spell it alike.
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }

    // A rule `name` from `start` (its first revision's date too), paying 50.00
    // monthly from the main account; `archived` as stored.
    void add_rule(const std::string& name, std::string_view start, int archived = 0) {
        // clang-format off
        arrange_ids(
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id, archived) VALUES "
            "(@" + name + ", @home, @main, '" + name + "', -5000, 'EUR', @bills, 'monthly', "
            "'" + std::string{start} + "', NULL, 1, 'standard', NULL, " + std::to_string(archived) + ");");
        // clang-format on
        add_revision(name, start, "-5000");
    }

    // A revision of rule `name` from `effective`, anchored on that day; `values`
    // overrides the columns after the amount (category, kind, destination, account, currency).
    void add_revision(const std::string& name, std::string_view effective, std::string_view amount,
                      std::string_view label = "", std::string_view values = "@bills, 'standard', NULL, @main, 'EUR'",
                      int active = 1) {
        // An empty label falls back to the rule's name. The revision's own id joins the rule name
        // and the digits of the date: "rent" from 2024-06-01 becomes @rent_20240601, and tests
        // that damage a revision rely on that form. The date must therefore be written YYYY-MM-DD,
        // and one rule can have a single revision per day.
        const std::string text = label.empty() ? name : std::string{label};
        // clang-format off
        arrange_ids("INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, "
                    "label, amount_minor, category_id, rule_kind, destination_account_id, account_id, "
                    "currency_code, frequency, end_date, active, schedule_start_date) VALUES "
                    "(@" + name + "_" + std::string{effective.substr(0, 4)} +
                    std::string{effective.substr(5, 2)} + std::string{effective.substr(8, 2)} + ", "
                    "@" + name + ", '" + std::string{effective} + "', '" + text + "', " +
                    std::string{amount} + ", " + std::string{values} + ", 'monthly', "
                    "NULL, " + std::to_string(active) + ", '" + std::string{effective} + "');");
        // clang-format on
    }

    // A posted standard transaction `tx` of rule `rule` for its occurrence `on`.
    void post(const std::string& rule, const std::string& tx, std::string_view on) {
        // One day serves as transaction date and occurrence date alike. The transaction goes in
        // first because the entry and the posting both name it, and `tx` must be new for each
        // call, as it also yields the entry's id.
        const std::string day = "'" + std::string{on} + "'";
        // clang-format off
        arrange_ids("INSERT INTO transactions VALUES (@" + tx + ", @home, " + day + ", 'posted', 'Paid', 'standard');"
                    "INSERT INTO transaction_entries VALUES (@" + tx + "_entry, @" + tx + ", @main, -5000, 'EUR');"
                    "INSERT INTO recurring_postings VALUES (@" + rule + ", " + day + ", @" + tx + ", NULL);");
        // clang-format on
    }

    // Mortgage liability `loan` paid by rule "loan_rule" from the main account.
    void add_mortgage(const std::string& loan = "loan") {
        // clang-format off
        arrange_ids(
            "INSERT INTO liabilities (id, household_id, name, kind, currency, "
            "original_amount_minor, start_date, linked_asset_id, archived) VALUES "
            "(@" + loan + ", @home, '" + loan + "', 'mortgage', 'EUR', 1200000, '2024-02-05', NULL, 0);"
            "INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (@" + loan + ", @ann, 0);"
            "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
            "currency, start_date, duration_months, monthly_payment_minor, payment_day, "
            "payment_account_id, annual_interest_rate_bps, lender, recurring_rule_id) VALUES "
            "(@" + loan + ", 1200000, 1200000, 'EUR', '2024-02-05', "
            "12, 101600, 5, @main, 300, NULL, @" + loan + "_rule);");
        // clang-format on
    }

    // Damage the schema's CHECKs would refuse.
    void damage(std::string_view sql) {
        arrange("PRAGMA ignore_check_constraints = ON;" + with_uuids(sql) + "PRAGMA ignore_check_constraints = OFF;");
    }
};

std::vector<EntityId> ids_of(const std::vector<RecurringRule>& rules) {
    // The order of the rules is kept, so comparing the ids also tests the sorting of the query.
    std::vector<EntityId> out;
    for (const auto& rule : rules) out.push_back(rule.id());
    return out;
}

// The names in the order of their identifier texts.
std::vector<EntityId> by_id_text(std::vector<std::string> names) {
    // Ties are broken by the identifier's text, which need not follow the alphabetical order of
    // the names. Sorting the names themselves could give a different sequence.
    std::sort(names.begin(), names.end(),
              [](const std::string& left, const std::string& right) { return uuid_text(left) < uuid_text(right); });
    std::vector<EntityId> out;
    for (const auto& name : names) out.push_back(id(name));
    return out;
}

// ---------------------------------------------------------------------------
// Rules

TEST_F(RecurringRuleQueriesTest, ListsAreOrderedByStartThenIdAndOnlyTheFullOneKeepsArchivedRules) {
    // The rule with the latest start goes in first and the earliest last, so rows returned in
    // insertion order would fail. The three rules sharing 2024-02-01 can be told apart by id
    // alone.
    add_rule("late", "2024-05-01");
    add_rule("tie_a", "2024-02-01");
    add_rule("tie_b", "2024-02-01");
    add_rule("tie_c", "2024-02-01");
    add_rule("early_archived", "2024-01-01", 1);

    std::vector<EntityId> active = by_id_text({"tie_a", "tie_b", "tie_c"});
    active.push_back(id("late"));
    // The archived rule starts on 2024-01-01, before the others, so the full list is that rule
    // followed by the active list unchanged.
    std::vector<EntityId> all{id("early_archived")};
    all.insert(all.end(), active.begin(), active.end());

    const auto listed = queries::list_rules(*database, id("home"));
    ASSERT_TRUE(listed) << listed.error().debug();
    EXPECT_EQ(ids_of(*listed), active);
    const auto every = queries::list_all_rules(*database, id("home"));
    ASSERT_TRUE(every) << every.error().debug();
    EXPECT_EQ(ids_of(*every), all);
    EXPECT_EQ(every->front().label(), "early_archived");
    EXPECT_EQ(every->front().category_id(), id("bills"));

    // A household without rules is a successful read with an empty list, not an error.
    EXPECT_EQ(queries::list_all_rules(*database, id("elsewhere"))->size(), 0U);
}

TEST_F(RecurringRuleQueriesTest, GetRuleFindsArchivedRulesButOnlyInTheGivenHousehold) {
    add_rule("gym", "2024-01-01", 1);
    const auto found = queries::get_rule(*database, id("home"), id("gym"));
    ASSERT_TRUE(found) << found.error().debug();
    // Two layers are checked: the Result says that the read worked, and the optional inside it
    // says that a rule was found.
    ASSERT_TRUE(*found);
    EXPECT_EQ((*found)->id(), id("gym"));
    EXPECT_EQ((*found)->start_date(), date("2024-01-01"));

    // The first pair asks for an existing rule through the wrong household, the second for an
    // unknown rule in the right one. Both give a successful read with an empty optional, so a
    // caller can't tell them apart.
    for (const auto& [household, rule] : {std::pair{"elsewhere", "gym"}, std::pair{"home", "unknown"}}) {
        SCOPED_TRACE(std::string{household} + " " + rule);
        const auto missing = queries::get_rule(*database, id(household), id(rule));
        ASSERT_TRUE(missing) << missing.error().debug();
        EXPECT_FALSE(*missing);
    }
}

TEST_F(RecurringRuleQueriesTest, ArchivedRuleIdsAreTheArchivedRulesOnly) {
    add_rule("kept", "2024-01-01");
    add_rule("old_gym", "2023-01-01", 1);
    add_rule("old_phone", "2023-06-01", 1);
    const auto archived = queries::archived_rule_ids(*database, id("home"));
    ASSERT_TRUE(archived) << archived.error().debug();
    // The result is compared as a set, so no order among the archived rules is implied.
    EXPECT_EQ(*archived, (std::set<EntityId>{id("old_gym"), id("old_phone")}));
}

// ---------------------------------------------------------------------------
// Revisions in effect

TEST_F(RecurringRuleQueriesTest, EveryRevisionOfEveryRuleComesByRuleIdThenEffectiveDate) {
    add_rule("rent", "2024-01-15");
    // Label, amount, category, account and active flag all differ from the rule's own row. A query
    // that took one of them from recurring_rules instead of the revision would not match the
    // expected rule below.
    add_revision("rent", "2024-06-01", "-8500", "Rent raised", "NULL, 'standard', NULL, @savings, 'EUR'", 0);
    add_rule("gym", "2024-03-01", 1);  // archived rules keep their revisions in effect

    const auto rows = queries::effective_rules(*database, id("home"));
    ASSERT_TRUE(rows) << rows.error().debug();
    std::vector<std::string> seen;
    for (const auto& row : *rows) {
        seen.push_back((row.rule.id() == id("rent") ? "rent " : "gym ") + row.effective_from.to_iso());
    }
    // The two rent rows must stay together although the gym date, 2024-03-01, lies between them:
    // the rule id sorts before the date. Whether gym comes before or after the pair depends on the
    // two identifier texts, hence the branch.
    std::vector<std::string> expected{"rent 2024-01-15", "rent 2024-06-01"};
    if (uuid_text("gym") < uuid_text("rent")) {
        expected.insert(expected.begin(), "gym 2024-03-01");
    } else {
        expected.push_back("gym 2024-03-01");
    }
    EXPECT_EQ(seen, expected);

    const EffectiveRule& raised = *std::find_if(
        rows->begin(), rows->end(), [](const EffectiveRule& row) { return row.effective_from == date("2024-06-01"); });
    // The start date expected here is 2024-06-01, the schedule start stored with the revision, and
    // not the rule's own start of 2024-01-15.
    const auto expected_rule =
        RecurringRule::from_row(id("rent"), id("home"), id("savings"), "Rent raised", eur(-8500), std::nullopt,
                                RecurringFrequency::Monthly, date("2024-06-01"), std::nullopt, false);
    EXPECT_EQ(raised, (EffectiveRule{*expected_rule, date("2024-06-01")}));
}

// ---------------------------------------------------------------------------
// Detailed mortgages: installments in place of the revisions from the first payment

class MortgageEffectiveRulesTest : public RecurringRuleQueriesTest {
protected:
    // 12,000.00 over a year at 3 %, first paid on 5 March 2024, from the main
    // account; from 5 June 2024 (installment 4) a second revision at 2 % over
    // 9 months paid from savings.
    static AmortizationTerms first_terms() {
        // Principal, rate, duration and payment day repeat what add_mortgage writes for the loan,
        // so a change to one belongs in the other as well.
        return AmortizationTerms{.liability_id = id("loan"),
                                 .recurring_rule_id = id("loan_rule"),
                                 .anchor_principal = eur(1200000),
                                 .annual_rate_bps = 300,
                                 .duration_months = 12,
                                 .first_payment_date = date("2024-03-05"),
                                 .payment_day = 5};
    }
    static AmortizationTerms second_terms() {
        AmortizationTerms terms = first_terms();
        const auto first = domain::amortization_schedule(first_terms().schedule_terms());
        // Payments fall on 5 March, 5 April and 5 May, so rows[2] is installment 3 and its
        // remaining principal is what the second plan starts from. The 9 months are the 12 less
        // those 3.
        terms.anchor_principal = first->rows[2].remaining_principal;
        terms.annual_rate_bps = 200;
        terms.duration_months = 9;
        terms.first_payment_date = date("2024-06-05");
        return terms;
    }

    // The rule "loan_rule" with its revisions `revisions` (date and label), then the loan and its plan.
    void add_detailed_mortgage(const std::vector<std::pair<std::string, std::string>>& revisions,
                               std::string_view template_values = "@bills, 'standard', NULL, @main, 'EUR'",
                               std::string_view rule_values = "@main, -101600, 'EUR', @bills, 'standard', NULL") {
        // clang-format off
        arrange_ids(
            "INSERT INTO recurring_rules (id, household_id, account_id, amount_minor, currency_code, category_id, "
            "rule_kind, destination_account_id, label, frequency, start_date, end_date, active) VALUES "
            "(@loan_rule, @home, " + std::string{rule_values} + ", 'Loan', "
            "'monthly', '" + revisions.front().first + "', NULL, 1);");
        // clang-format on
        for (const auto& [effective, label] : revisions) {
            // The sign of the amount follows the kind: a transfer is stored as a positive amount
            // and a standard payment as a negative one. A caller that passes transfer values must
            // give a positive amount in `rule_values` too.
            const bool transfer = std::string_view{template_values}.find("transfer") != std::string_view::npos;
            add_revision("loan_rule", effective, transfer ? "101600" : "-101600", label, template_values);
        }
        // The rule must exist by now, because the mortgage details name it: the default loan
        // "loan" is tied to @loan_rule.
        add_mortgage();
        ASSERT_TRUE(detailed_mortgage::insert_amortization_terms(*database, first_terms()));
        // The anchor principal is written twice below, as the valuation and as the start of plan
        // revision 2, from this one value so that the two agree. The valuation goes in first
        // because the plan revision refers to it.
        const AmortizationTerms second = second_terms();
        // clang-format off
        arrange_ids(
            "INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES "
            "(@loan_val, @loan, '2024-05-20', " + std::to_string(second.anchor_principal.amount_minor) + ", 'EUR');"
            "INSERT INTO mortgage_plan_revisions (id, liability_id, revision_number, "
            "effective_from, first_installment_number, payment_account_id, reference_valuation_id, "
            "anchor_principal_minor, currency, annual_rate_bps, duration_months, "
            "first_payment_date, payment_day, first_period_kind, interest_start_date, "
            "first_interest_minor, insurance_kind, insurance_fixed_minor, insurance_rate_bps) VALUES "
            "(@loan_rev2, @loan, 2, '2024-06-05', 4, @savings, @loan_val, " +
            std::to_string(second.anchor_principal.amount_minor) + ", 'EUR', 200, "
            "9, '2024-06-05', 5, 'ordinary', NULL, NULL, 'none', NULL, NULL);");
        // clang-format on
    }

    // The installment rows expected from the template's label and active flag.
    static std::vector<EffectiveRule> installment_rows(std::string_view label, bool active) {
        std::vector<EffectiveRule> out;
        const auto first = domain::amortization_schedule(first_terms().schedule_terms());
        const auto second = domain::amortization_schedule(second_terms().schedule_terms());
        const auto add = [&](const domain::AmortizationRow& row, std::string_view account) {
            // An installment becomes a rule of a single day, with start and end both on the
            // payment date. The payment is negated because it leaves the account, and the category
            // is empty even where the template has @bills.
            const auto rule =
                RecurringRule::from_row(id("loan_rule"), id("home"), id(account), label, eur(-row.payment.amount_minor),
                                        std::nullopt, RecurringFrequency::Monthly, row.date, row.date, active);
            out.push_back(EffectiveRule{*rule, row.date});
        };
        // Installments 1 to 3 come from the first plan and the rest from the second, which
        // replaces the first from installment 4 on. That makes 3 + 9 = 12 rows, not 12 + 9.
        for (std::size_t i = 0; i < 3; ++i) add(first->rows[i], "main");
        for (const auto& row : second->rows) add(row, "savings");
        return out;
    }
};

TEST_F(MortgageEffectiveRulesTest, RevisionsFromTheFirstPaymentGiveWayToTheInstallmentsOfBothPlanRevisions) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> revisions;
        std::vector<std::string> kept;  // stored revisions of the loan's rule that stay
        std::string template_label;
    };
    // The template is the last revision dated on or before the first payment, 2024-03-05. In the
    // first case that is 2023-12-05, and the revision of 2024-04-01 disappears without lending its
    // label. In the second the revision of 2024-03-05 is itself the template: its label is carried
    // on, but its stored row is gone.
    const std::vector<Case> cases{
        {"template_before_the_first_payment",
         {{"2023-12-05", "Loan"}, {"2024-04-01", "Loan later"}},
         {"2023-12-05"},
         "Loan"},
        // The template dated on the first payment is replaced too, its values carried on.
        {"template_on_the_first_payment",
         {{"2023-12-05", "Loan"}, {"2024-03-05", "Loan fixed"}},
         {"2023-12-05"},
         "Loan fixed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_over(c.name);
        add_rule("rent", "2024-01-15");
        add_detailed_mortgage(c.revisions);

        const auto rows = queries::effective_rules(*database, id("home"));
        ASSERT_TRUE(rows) << rows.error().debug();
        const std::vector<EffectiveRule> installments = installment_rows(c.template_label, true);
        ASSERT_EQ(installments.size(), 12U);
        // For both cases this is 1 rent row + 1 kept loan revision + 12 installments = 14. The
        // size must be settled here, since the index and iterator arithmetic below depends on it.
        ASSERT_EQ(rows->size(), 1 + c.kept.size() + installments.size());

        // The stored rows first, by rule id text, then the installments in schedule order.
        std::vector<std::string> stored;
        for (std::size_t i = 0; i < 1 + c.kept.size(); ++i) {
            const auto& row = (*rows)[i];
            stored.push_back((row.rule.id() == id("rent") ? "rent " : "loan ") + row.effective_from.to_iso());
        }
        std::vector<std::string> expected_stored{"rent 2024-01-15"};
        for (const auto& day : c.kept) {
            // Stored rows are sorted by rule id text, so the loan may come before or after rent.
            // Each case keeps one loan revision; with two, inserting at the front would turn their
            // dates round.
            if (uuid_text("loan_rule") < uuid_text("rent")) {
                expected_stored.insert(expected_stored.begin(), "loan " + day);
            } else {
                expected_stored.push_back("loan " + day);
            }
        }
        EXPECT_EQ(stored, expected_stored);
        // The installments stand at the end of the whole list, not beside the stored rows of their
        // rule, so the last 12 rows are cut out and compared.
        const std::vector<EffectiveRule> appended(rows->end() - static_cast<std::ptrdiff_t>(installments.size()),
                                                  rows->end());
        EXPECT_EQ(appended, installments);
        // Index 2 is the last installment of the first plan and index 3 the first of the second,
        // which marks the change of account from main to savings.
        EXPECT_EQ(appended[2].effective_from, date("2024-05-05"));
        EXPECT_EQ(appended[3].rule.account_id(), id("savings"));
    }
}

TEST_F(MortgageEffectiveRulesTest, AnInactiveTemplateGivesInactiveInstallments) {
    add_detailed_mortgage({{"2023-12-05", "Loan"}});
    // The helper stores active revisions, so its revision is removed and written again as
    // inactive. The delete must come first, as rule and date give the same revision id. The rule's
    // own row stays active, which shows that the flag is taken from the revision.
    arrange_ids("DELETE FROM recurring_rule_revisions WHERE recurring_rule_id = @loan_rule;");
    add_revision("loan_rule", "2023-12-05", "-101600", "Loan", "@bills, 'standard', NULL, @main, 'EUR'", 0);
    const auto rows = queries::effective_rules(*database, id("home"));
    ASSERT_TRUE(rows) << rows.error().debug();
    // One stored revision and 12 installments.
    ASSERT_EQ(rows->size(), 13U);
    EXPECT_EQ(std::vector<EffectiveRule>(rows->begin() + 1, rows->end()), installment_rows("Loan", false));
}

TEST_F(MortgageEffectiveRulesTest, ATemplateTheInstallmentsCannotTakeFailsTheWholeRead) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> revisions;
        std::string template_values;
        std::string rule_values;
        std::string expected;
    };
    const std::string standard = "@bills, 'standard', NULL, @main, 'EUR'";
    const std::string standard_rule = "@main, -101600, 'EUR', @bills, 'standard', NULL";
    // The loan is in EUR and first paid on 2024-03-05. The first case has its earliest revision on
    // 2024-04-01, so no template exists; the second offers a transfer; the third pays in USD from
    // @dollars. In the last two, the rule row is changed along with the revision so that they
    // agree.
    const std::vector<Case> cases{
        {"no_revision_on_or_before_the_first_payment",
         {{"2024-04-01", "Loan"}},
         standard,
         standard_rule,
         "DetailedMortgageConflict"},
        {"transfer_template",
         {{"2023-12-05", "Loan"}},
         "NULL, 'transfer', @savings, @main, 'EUR'",
         "@main, 101600, 'EUR', NULL, 'transfer', @savings",
         "InvalidMortgageDetails"},
        {"template_in_another_currency",
         {{"2023-12-05", "Loan"}},
         "NULL, 'standard', NULL, @dollars, 'USD'",
         "@dollars, -101600, 'USD', NULL, 'standard', NULL",
         "MortgageCurrencyMismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_over(c.name);
        add_detailed_mortgage(c.revisions, c.template_values, c.rule_values);
        EXPECT_EQ(outcome_of(queries::effective_rules(*database, id("home"))), c.expected);
    }
}

TEST_F(MortgageEffectiveRulesTest, APlanThatDoesNotChainFailsTheReadWithItsError) {
    add_detailed_mortgage({{"2023-12-05", "Loan"}});
    // Revision 2 one installment late: the schema only asks for a later number.
    arrange("DROP TRIGGER mortgage_plan_revisions_update_guard;");
    // The second plan still starts on 2024-06-05 and runs 9 months, which fits installment 4:
    // March, April and May are the first three. Numbered 5, it leaves a gap after them.
    damage("UPDATE mortgage_plan_revisions SET first_installment_number = 5 WHERE id = @loan_rev2;");
    EXPECT_EQ(outcome_of(queries::effective_rules(*database, id("home"))), "DetailedMortgageConflict");
}

// ---------------------------------------------------------------------------
// Posted occurrences

TEST_F(RecurringRuleQueriesTest, PostedOccurrencesAreThoseDatedInTheWindowBothEndsIncluded) {
    add_rule("rent", "2024-01-30");
    post("rent", "may", "2024-05-30");
    post("rent", "june", "2024-06-30");

    struct Case {
        std::string first;
        std::string last;
        PostedOccurrences expected;
    };
    // Moving the end from 2024-06-30 to 2024-06-29 loses the June posting, so the last day counts.
    // The third window starts and ends exactly on a posting and returns both.
    const std::vector<Case> cases{
        {"2024-06-01", "2024-06-30", {{id("rent"), date("2024-06-30")}}},
        {"2024-06-01", "2024-06-29", {}},
        {"2024-05-30", "2024-06-30", {{id("rent"), date("2024-05-30")}, {id("rent"), date("2024-06-30")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " " + c.last);
        const auto posted = queries::posted_occurrences_between(*database, id("home"), date(c.first), date(c.last));
        ASSERT_TRUE(posted) << posted.error().debug();
        EXPECT_EQ(*posted, c.expected);
    }
    EXPECT_TRUE(queries::posted_occurrences_between(*database, id("elsewhere"), date("2024-01-01"), date("2024-12-31"))
                    ->empty());
}

TEST_F(RecurringRuleQueriesTest, PostedMortgageMonthsCountWholeMonthsOfMortgageRulesOnly) {
    // The name must be "loan_rule", as add_mortgage ties the loan to that id. Rent is posted in
    // the same months but belongs to no mortgage, so its postings must not appear.
    add_rule("loan_rule", "2024-02-05");
    add_mortgage();
    add_rule("rent", "2024-01-31");
    post("loan_rule", "loan_may", "2024-05-31");
    post("loan_rule", "loan_june", "2024-06-02");
    post("rent", "rent_may", "2024-05-31");
    post("rent", "rent_june", "2024-06-30");

    struct Case {
        std::string first;
        std::string last;
        PostedMortgageMonths expected;
    };
    // The window picks months, not days. From 2024-05-31 to 2024-06-01 it touches May and June, so
    // the posting of 2024-06-02 counts although it falls after the end. Likewise the single day
    // 2024-05-01 finds the posting of 2024-05-31.
    const std::vector<Case> cases{
        {"2024-05-31", "2024-06-01", {{id("loan_rule"), 2024, 5}, {id("loan_rule"), 2024, 6}}},
        {"2024-06-15", "2024-06-20", {{id("loan_rule"), 2024, 6}}},
        {"2024-05-01", "2024-05-01", {{id("loan_rule"), 2024, 5}}},
        {"2024-07-01", "2024-12-31", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " " + c.last);
        const auto months =
            queries::posted_mortgage_occurrences_between(*database, id("home"), date(c.first), date(c.last));
        ASSERT_TRUE(months) << months.error().debug();
        EXPECT_EQ(*months, c.expected);
    }
}

// ---------------------------------------------------------------------------
// One bad row fails the whole read

TEST_F(RecurringRuleQueriesTest, OneRowThatCannotBeReadFailsTheWholeRead) {
    using Read = std::function<std::string(const Database&)>;
    const EntityId home = id("home");
    const Read list = [&](const Database& db) { return outcome_of(queries::list_rules(db, home)); };
    const Read list_all = [&](const Database& db) { return outcome_of(queries::list_all_rules(db, home)); };
    const Read effective = [&](const Database& db) { return outcome_of(queries::effective_rules(db, home)); };
    const Read archived = [&](const Database& db) { return outcome_of(queries::archived_rule_ids(db, home)); };
    const Read posted = [&](const Database& db) {
        return outcome_of(queries::posted_occurrences_between(db, home, date("2024-06-01"), date("2024-06-30")));
    };
    const Read mortgage_months = [&](const Database& db) {
        return outcome_of(
            queries::posted_mortgage_occurrences_between(db, home, date("2024-06-01"), date("2024-06-30")));
    };
    struct Case {
        std::string name;
        std::string damage;
        Read read;
        std::string expected;
    };
    // The damaged values must still be selected by the query in order to fail in it. '2024-06-1x',
    // for instance, lies between 2024-06-01 and 2024-06-30 when compared as text. The label of
    // spaces is readable text that the domain refuses, so its error is a domain one and not
    // "Repository".
    const std::vector<Case> cases{
        {"start_date_not_a_date", "UPDATE recurring_rules SET start_date = '2024-02-30' WHERE id = @b;", list,
         "Repository"},
        {"label_of_spaces", "UPDATE recurring_rules SET label = '   ' WHERE id = @b;", list_all,
         "InvalidTransactionLabel"},
        {"revision_currency_unknown",
         "UPDATE recurring_rule_revisions SET currency_code = 'E1' WHERE id = @b_20240201;", effective, "Repository"},
        {"archived_id_not_an_id",
         "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, frequency, "
         "start_date, active, rule_kind, archived) VALUES ('zzzzzzzz-zzzz-4zzz-8zzz-zzzzzzzzzzzz', @home, @main, 'X', "
         "-1, 'EUR', 'monthly', '2024-01-01', 0, 'standard', 1);",
         archived, "Repository"},
        {"posting_date_not_a_date",
         "UPDATE recurring_postings SET occurrence_date = '2024-06-1x' WHERE transaction_id = @b_june;", posted,
         "Repository"},
        {"mortgage_posting_date_not_a_date",
         "UPDATE recurring_postings SET occurrence_date = '2024-06-1x' WHERE transaction_id = @loan_rule_june;",
         mortgage_months, "Repository"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_over(c.name);
        add_rule("loan_rule", "2024-01-01");
        add_rule("b", "2024-02-01");
        // This archived rule gives archived_rule_ids a good row next to the bad one.
        add_rule("c", "2024-03-01", 1);
        add_mortgage();
        for (const std::string rule : {"loan_rule", "b"}) {
            post(rule, rule + "_june", "2024-06-10");
            post(rule, rule + "_july", "2024-07-10");
        }
        // The same read must succeed before the damage, so that the failure after it can come from
        // nothing but the damaged row.
        ASSERT_EQ(c.read(*database), "ok");
        damage(c.damage);
        EXPECT_EQ(c.read(*database), c.expected);
    }
}

}  // namespace
}  // namespace quillmoor::storage
