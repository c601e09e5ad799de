/*
 * Checks how the successive revisions of a mortgage plan are joined into one schedule of
 * installments. The helpers build a first revision and one that takes over from it, and the
 * expected installments are computed with the domain's own amortization schedule instead of being
 * written out. A later revision replaces the installments from its month on, while those before it
 * stay as they were. Further tests change one link between the two revisions and expect a
 * conflict, or give terms without a schedule and expect that error first.
 */
#include "quillmoor/storage/mortgage_schedule.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/testing/repository_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::date;
using testing::id;

using application::ApplicationError;
using detailed_mortgage::AmortizationTerms;
using detailed_mortgage::MortgagePlanRevision;
using domain::AmortizationError;
using domain::Currency;
using domain::Money;
using mortgage_schedule::build_schedule_from_revisions;
using mortgage_schedule::ScheduleInstallment;
using Kind = ApplicationError::Kind;

Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }

// Revision 1: 120,000.00 over `months` at 3 %, paid from "main" on the 5th from January 2024.
MortgagePlanRevision first_revision(std::uint16_t months = 12) {
    // The effective date, the first payment date and the payment day all describe 5 January. They
    // have to agree, as a revision whose effective date is not its first payment is refused.
    return MortgagePlanRevision{.id = id("loan"),
                                .liability_id = id("loan"),
                                .recurring_rule_id = id("loan_rule"),
                                .payment_account_id = id("main"),
                                .effective_from = date("2024-01-05"),
                                .revision_number = 1,
                                .first_installment_number = 1,
                                .reference_valuation_id = std::nullopt,
                                .terms = AmortizationTerms{.liability_id = id("loan"),
                                                           .recurring_rule_id = id("loan_rule"),
                                                           .anchor_principal = eur(12000000),
                                                           .annual_rate_bps = 300,
                                                           .duration_months = months,
                                                           .first_payment_date = date("2024-01-05"),
                                                           .payment_day = 5}};
}

// The schedule is dereferenced unchecked, so this is only for terms that give one. The test with
// durations of 0 and 1201 does not use it.
std::vector<domain::AmortizationRow> rows_of(const MortgagePlanRevision& revision) {
    return domain::amortization_schedule(revision.terms.schedule_terms())->rows;
}

// The installment `row` of `revision` as the schedule gives it: with the revision's level
// payment and rate, and whether it is the revision's last.
ScheduleInstallment installment_of(const MortgagePlanRevision& revision, const domain::AmortizationRow& row,
                                   const domain::EntityId& account, std::uint32_t number) {
    // `number` counts through the whole plan, while `row.number` counts within the revision. The
    // last flag depends on the second: only row 12 of a twelve-month revision has it, so if just
    // rows 1 to 5 are kept, none of them is marked as last.
    return ScheduleInstallment{
        row,
        account,
        number,
        domain::amortization_schedule(revision.terms.schedule_terms())->monthly_payment.amount_minor,
        revision.terms.annual_rate_bps,
        row.number == revision.terms.duration_months};
}

// The closing principal of `revision`'s row `number` (from 1).
Money closing_of(const MortgagePlanRevision& revision, std::size_t number) {
    // Rows are counted from 1 but stored from 0, so number 5 reads index 4. Number 0 is not valid
    // and makes `at` throw.
    return rows_of(revision).at(number - 1).remaining_principal;
}

// Revision 2 at 2 % over 8 months from `effective` (its payment day), paid from
// "savings", taking over at installment `first_installment` with `anchor`.
MortgagePlanRevision second_revision(std::string_view effective, std::uint32_t first_installment, Money anchor) {
    // Starting from the first revision keeps the liability and the recurring rule the same, which
    // the plan requires of all its revisions.
    MortgagePlanRevision revision = first_revision();
    revision.id = id("loan_rev2");
    revision.payment_account_id = id("savings");
    revision.effective_from = date(effective);
    revision.revision_number = 2;
    revision.first_installment_number = first_installment;
    revision.reference_valuation_id = id("loan_val");
    revision.terms.anchor_principal = anchor;
    revision.terms.annual_rate_bps = 200;
    revision.terms.duration_months = 8;
    revision.terms.first_payment_date = date(effective);
    // The day is taken from the date so that the two agree: `2024-06-28` gives payment day 28.
    revision.terms.payment_day = static_cast<std::uint8_t>(date(effective).day());
    return revision;
}

// The regular takeover: installments 1 to 5 fall in January to May, so June is number 6, and the
// new anchor is what remains after the fifth.
MortgagePlanRevision june_takeover() { return second_revision("2024-06-05", 6, closing_of(first_revision(), 5)); }

TEST(MortgageScheduleTest, NoRevisionsIsAnEmptySchedule) {
    // No revisions is a valid input with an empty result, not an error.
    const auto schedule = build_schedule_from_revisions({});
    ASSERT_TRUE(schedule) << schedule.error().debug();
    EXPECT_TRUE(schedule->empty());
}

TEST(MortgageScheduleTest, OneRevisionGivesItsWholeScheduleNumberedFromOne) {
    // 240 months instead of the usual 12, to check the numbering over a long plan.
    const MortgagePlanRevision only = first_revision(240);
    const auto schedule = build_schedule_from_revisions({only});
    ASSERT_TRUE(schedule) << schedule.error().debug();
    const auto rows = rows_of(only);
    ASSERT_EQ(schedule->size(), 240U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ((*schedule)[i], installment_of(only, rows[i], id("main"), static_cast<std::uint32_t>(i + 1)));
    }
    // The terms name no insurance, so the total is just the payment of the row.
    EXPECT_EQ(schedule->back().total_payment(), rows.back().payment);
}

TEST(MortgageScheduleTest, ALaterRevisionTakesOverFromItsMonthWithItsOwnRowsAndAccount) {
    // One way for the second revision to take over. All cases keep five installments of the first.
    struct Case {
        std::string name;
        MortgagePlanRevision second;
        std::string last_of_first;  // due date of the last installment kept from revision 1
    };
    const std::vector<Case> cases{
        {"on_the_payment_day", june_takeover(), "2024-05-05"},
        // Late in June still replaces the installment due on 5 June: one installment a month.
        {"later_in_the_month", second_revision("2024-06-28", 6, closing_of(first_revision(), 5)), "2024-05-05"},
        // From what was owed when it was made, 10 000.00 below what the first terms leave
        // (principal repaid ahead of the plan), or one cent above it.
        {"from_a_debt_below_the_plan",
         second_revision("2024-06-05", 6, eur(closing_of(first_revision(), 5).amount_minor - 1000000)), "2024-05-05"},
        {"from_a_debt_above_the_plan",
         second_revision("2024-06-05", 6, eur(closing_of(first_revision(), 5).amount_minor + 1)), "2024-05-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto schedule = build_schedule_from_revisions({first_revision(), c.second});
        ASSERT_TRUE(schedule) << schedule.error().debug();
        const auto first_rows = rows_of(first_revision());
        const auto second_rows = rows_of(c.second);
        // Five kept installments and the eight of the second revision make 13, not 12 and 8: the
        // rest of the first revision is dropped.
        ASSERT_EQ(schedule->size(), 5U + second_rows.size());
        for (std::size_t i = 0; i < 5; ++i) {
            // The kept installments still have the first revision's payment, rate and account. A
            // different anchor in the second revision does not reach back to them.
            EXPECT_EQ((*schedule)[i],
                      installment_of(first_revision(), first_rows[i], id("main"), static_cast<std::uint32_t>(i + 1)));
        }
        EXPECT_EQ((*schedule)[4].row.date, date(c.last_of_first));
        for (std::size_t i = 0; i < second_rows.size(); ++i) {
            // Index 5 holds installment 6, so the numbering goes on without a gap while the
            // account changes to `savings`.
            EXPECT_EQ((*schedule)[5 + i],
                      installment_of(c.second, second_rows[i], id("savings"), static_cast<std::uint32_t>(6 + i)));
        }
        // The row keeps its place in its own revision, so it starts again at 1 although the
        // installment is number 6.
        EXPECT_EQ((*schedule)[5].row.number, 1U);
        // The first new installment is due on the effective date itself, which is 28 June in the
        // case late in the month.
        EXPECT_EQ((*schedule)[5].row.date, c.second.effective_from);
    }
}

TEST(MortgageScheduleTest, ARevisionThatDoesNotContinueThePlanIsAConflict) {
    const Money closing_five = closing_of(first_revision(), 5);
    using Change = std::function<void(std::vector<MortgagePlanRevision>&)>;
    // `change` edits a valid plan of two revisions, where index 0 is the first revision and index
    // 1 the second.
    struct Case {
        std::string name;
        Change change;
    };
    // Each case breaks one rule of the chain: revisions are numbered 1, 2 and so on, the first
    // starts at installment 1, and the next takes over at exactly the installment after the last
    // one kept. With five kept that is 6, so both 5 and 7 are refused.
    const std::vector<Case> cases{
        {"installment_number_skips_one", [](auto& plan) { plan[1].first_installment_number = 7; }},
        {"installment_number_repeats_one", [](auto& plan) { plan[1].first_installment_number = 5; }},
        {"anchor_in_another_currency",
         [&](auto& plan) {
             // The amount stays the same and only the currency differs. The amount alone would not
             // be refused, since a revision may start from a debt above or below the plan.
             plan[1].terms.anchor_principal = Money{*Currency::parse("CHF"), closing_five.amount_minor};
         }},
        {"numbered_one_then_three", [](auto& plan) { plan[1].revision_number = 3; }},
        {"first_revision_not_number_one", [](auto& plan) { plan[0].revision_number = 2; }},
        {"first_revision_not_at_installment_one", [](auto& plan) { plan[0].first_installment_number = 2; }},
        {"effective_date_is_not_first_payment", [](auto& plan) { plan[1].effective_from = date("2024-06-06"); }},
        {"another_liability", [](auto& plan) { plan[1].liability_id = id("other_loan"); }},
        {"another_rule", [](auto& plan) { plan[1].terms.recurring_rule_id = id("other_rule"); }},
        // Revision 1 keeps nothing, so revision 2 has nothing to follow.
        {"takes_over_in_the_first_month",
         [](auto& plan) { plan[1] = second_revision("2024-01-20", 1, eur(12000000)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh plan for each case, so that changes do not add up.
        std::vector<MortgagePlanRevision> plan{first_revision(), june_takeover()};
        // The unchanged plan must be accepted first. That shows the conflict below comes from the
        // change alone.
        ASSERT_TRUE(build_schedule_from_revisions(plan));
        c.change(plan);
        const auto schedule = build_schedule_from_revisions(plan);
        ASSERT_FALSE(schedule);
        EXPECT_EQ(schedule.error(), ApplicationError{Kind::DetailedMortgageConflict});
    }
}

TEST(MortgageScheduleTest, TermsThatGiveNoScheduleAreAnAmortizationErrorBeforeAnyChainCheck) {
    // Both durations lie outside what the domain accepts: no months at all, and 1201.
    for (const std::uint16_t months : {std::uint16_t{0}, std::uint16_t{1201}}) {
        SCOPED_TRACE(months);
        std::vector<MortgagePlanRevision> plan{first_revision(), june_takeover()};
        // The faulty terms are in the second revision, so having a valid first one does not hide
        // them.
        plan[1].terms.duration_months = months;
        // Also out of sequence: the terms are looked at first.
        plan[1].revision_number = 3;
        const auto schedule = build_schedule_from_revisions(plan);
        ASSERT_FALSE(schedule);
        // A check of the sequence made first would have given `DetailedMortgageConflict` for
        // revision number 3. The duration error shows which check comes earlier.
        EXPECT_EQ(schedule.error(), ApplicationError{AmortizationError::Kind::InvalidDuration});
    }
}

}  // namespace
}  // namespace quillmoor::storage
