/*
 * Gathers what an editor needs to show one liability and its mortgage, and derives installment
 * facts from a loan table. editor_view makes its loads through one connection inside
 * read_consistently, stops at the first failure it can't tolerate, and moves the results into a
 * single EditorView. The other three functions touch no storage: they walk the table in the order
 * given and pick rows by state, so the caller's row order decides what first, last and consecutive
 * mean.
 */
#include <algorithm>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/application/recurring_service.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/mortgage_repository.hpp"

namespace quillmoor::application::mortgage_service {

// A liability without a mortgage is not an error here: the view then carries an empty mortgage, no
// payments, no revisions and no installments, while valuations and accounts are still loaded.
Result<EditorView> editor_view(storage::Executor executor, const domain::EntityId& liability_id,
                               domain::CalendarDate today) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<EditorView> {
        auto liability = liability_service::get_liability(connection, liability_id);
        if (!liability) return fail(std::move(liability.error()));
        auto valuations = liability_service::list_valuations(connection, liability_id);
        if (!valuations) return fail(std::move(valuations.error()));
        auto mortgage = storage::mortgage_repository::get_mortgage(connection, liability_id);
        if (!mortgage) return fail(std::move(mortgage.error()));
        // None stays in place when there is no mortgage or the mortgage has no linked rule.
        PaymentStatus status = PaymentStatus::None;
        if (*mortgage && (*mortgage)->recurring_rule_id()) {
            auto rule = recurring_service::get_rule(connection, *(*mortgage)->recurring_rule_id());
            // A linked rule that can't be found is tolerated and falls through to Finished; other
            // errors end the read.
            if (!rule && rule.error().kind() != ApplicationError::Kind::RecurringRuleNotFound) {
                return fail(std::move(rule.error()));
            }
            // The end date is inclusive: a rule ending on 31 May is still Active when today is 31
            // May and Finished on 1 June. A rule without an end date depends on its active flag
            // alone.
            const bool running = rule && rule->active() && (!rule->end_date() || *rule->end_date() >= today);
            status = running ? PaymentStatus::Active : PaymentStatus::Finished;
        }
        std::vector<storage::MortgagePaymentRecord> payments;
        if (*mortgage) {
            auto household = household_service::current_household(connection);
            if (!household) return fail(std::move(household.error()));
            auto listed =
                storage::mortgage_payment_repository::liability_payments(connection, household->id(), liability_id);
            if (!listed) return fail(std::move(listed.error()));
            payments = std::move(*listed);
        }
        auto accounts = account_service::list_accounts(connection);
        if (!accounts) return fail(std::move(accounts.error()));
        std::vector<storage::detailed_mortgage::MortgagePlanRevision> revisions;
        std::vector<storage::mortgage_schedule::ScheduleInstallment> installments;
        auto posted = storage::mortgage_repository::has_posted_payments(connection, liability_id);
        if (!posted) return fail(std::move(posted.error()));
        if (*mortgage) {
            auto plan = storage::detailed_mortgage::load_plan(connection, liability_id);
            if (!plan) return fail(std::move(plan.error()));
            // A mortgage may have no plan revisions; installments then stays empty and no schedule
            // is built.
            if (!plan->empty()) {
                auto built = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
                if (!built) return fail(std::move(built.error()));
                installments = std::move(*built);
            }
            // The plan is moved only after the schedule has been built from it.
            revisions = std::move(*plan);
        }
        // Must be worked out before the return below, which moves revisions and valuations away.
        const bool open = starting_terms_open(revisions, *valuations, *posted);
        return EditorView{.liability = std::move(*liability),
                          .valuations = std::move(*valuations),
                          .mortgage = std::move(*mortgage),
                          .status = status,
                          .accounts = std::move(*accounts),
                          .revisions = std::move(revisions),
                          .installments = std::move(installments),
                          .has_posted_payments = *posted,
                          .starting_terms_open = open,
                          .payments = std::move(payments)};
    });
}

// Returns the date of the first Expected row strictly later than latest_recorded, or nullopt if
// none is left. With Expected rows on 1 May and 1 June and a latest recorded date of 1 May, the
// result is 1 June; without a recorded date it is 1 May.
std::optional<domain::CalendarDate> first_unposted_installment(std::span<const LoanTableRow> table,
                                                               std::optional<domain::CalendarDate> latest_recorded) {
    const auto next = std::ranges::find_if(table, [&](const LoanTableRow& entry) {
        return entry.state == LoanTableRow::State::Expected && (!latest_recorded || *latest_recorded < entry.row.date);
    });
    if (next == table.end()) return std::nullopt;
    return next->row.date;
}

// Folds the CountedAsPlanned rows into one range and skips over rows in other states, so count can
// be smaller than the span of numbers. If installments 1, 2 and 5 are counted, the range runs from
// 1 to 5 with a count of 3. No such row gives nullopt.
std::optional<CountedRange> counted_as_planned(std::span<const LoanTableRow> table) {
    std::optional<CountedRange> range;
    for (const auto& entry : table) {
        if (entry.state != LoanTableRow::State::CountedAsPlanned) continue;
        if (!range) range = CountedRange{0, entry.installment_number, 0, entry.row.date, entry.row.date};
        ++range->count;
        range->last_number = entry.installment_number;
        range->last_date = entry.row.date;
    }
    return range;
}

// Splits the same rows into separate runs, ending a run at each row in another state. With 1, 2
// and 5 counted and 3 and 4 Expected, the result is 1 to 2 with count 2 and 5 to 5 with count 1.
// Runs follow neighbouring rows, not number arithmetic.
std::vector<CountedRange> counted_runs(std::span<const LoanTableRow> table) {
    std::vector<CountedRange> runs;
    bool open = false;
    for (const auto& entry : table) {
        if (entry.state != LoanTableRow::State::CountedAsPlanned) {
            open = false;
            continue;
        }
        if (!open) runs.push_back(CountedRange{0, entry.installment_number, 0, entry.row.date, entry.row.date});
        open = true;
        // open is true only after a push, so back() is valid here. The reference is taken anew for
        // each row because a later push_back may reallocate the vector.
        CountedRange& run = runs.back();
        ++run.count;
        run.last_number = entry.installment_number;
        run.last_date = entry.row.date;
    }
    return runs;
}

}  // namespace quillmoor::application::mortgage_service
