/*
 * Creates, values, archives and deletes the liabilities of the current household. Each operation
 * runs in one read or write callback and hands that callback's connection to its nested calls, so
 * lookups, domain checks and writes see the same state. Domain objects are built, and so
 * validated, before anything is stored. Archiving and deleting branch on whether mortgage details
 * are stored for the liability, because a mortgage may have a recurring rule that has to stop with
 * it. Recording a debt also touches that rule, as it can change when the loan ends.
 */
#include "quillmoor/application/liability_service.hpp"

#include <algorithm>
#include <utility>

#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/liability_repository.hpp"
#include "quillmoor/storage/loan_table.hpp"
#include "quillmoor/storage/mortgage_repository.hpp"
#include "quillmoor/storage/person_repository.hpp"
#include "quillmoor/storage/recurring_rule_repository.hpp"

namespace quillmoor::application::liability_service {

using domain::EntityId;
using Kind = ApplicationError::Kind;

Result<EntityId> household_id(storage::Executor executor) { return asset_service::household_id(executor); }

Result<domain::Liability> get_liability(storage::Executor executor, const EntityId& liability_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::Liability> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        // The lookup carries the household's id along with the liability's. Two levels of failure
        // come back: the Result for a failed read, then an empty optional for a liability that was
        // not found, reported as LiabilityNotFound.
        auto liability = storage::liability_repository::get_liability(connection, *household, liability_id);
        if (!liability) return fail(std::move(liability.error()));
        if (!*liability) return fail(Kind::LiabilityNotFound);
        return std::move(**liability);
    });
}

Result<std::vector<domain::LiabilityValuation>> list_valuations(storage::Executor executor,
                                                                const EntityId& liability_id) {
    return executor.read_consistently(
        [&](storage::Connection& connection) -> Result<std::vector<domain::LiabilityValuation>> {
            // Fetched for its check alone: an unknown id gives LiabilityNotFound instead of an
            // empty list that would look like a liability without valuations.
            auto liability = get_liability(connection, liability_id);
            if (!liability) return fail(std::move(liability.error()));
            return storage::liability_repository::list_valuations(connection, liability_id);
        });
}

Result<domain::Liability> create_liability(storage::Executor executor, const NewLiability& request) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Liability> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        auto persons = storage::person_repository::list_persons(connection, *household);
        if (!persons) return fail(std::move(persons.error()));
        // Owners are compared with the list read in this same write, and the first unknown one
        // ends the call before anything is stored. An empty owner list passes this loop and goes
        // on to Liability::create.
        for (const EntityId& owner : request.owners) {
            const bool known =
                std::any_of(persons->begin(), persons->end(), [&](const auto& person) { return person.id() == owner; });
            if (!known) return fail(Kind::LiabilityOwnerNotInHousehold);
        }
        // The link is optional, but when given it must name an asset found under the same
        // household; otherwise the liability would point outside it.
        if (request.linked_asset_id) {
            auto asset = storage::asset_repository::get_asset(connection, *household, *request.linked_asset_id);
            if (!asset) return fail(std::move(asset.error()));
            if (!*asset) return fail(Kind::LinkedAssetNotInHousehold);
        }
        auto liability = domain::Liability::create(EntityId::generate(), *household, request.name, request.kind,
                                                   request.currency, request.original_amount, request.start_date, false,
                                                   request.owners, request.linked_asset_id);
        if (!liability) return fail(liability.error());
        // The last argument is true for this newly generated liability and false where
        // archive_liability saves one that is already stored.
        if (auto saved = storage::liability_repository::save_liability(connection, *liability, true); !saved) {
            return fail(std::move(saved.error()));
        }
        return std::move(*liability);
    });
}

Result<domain::LiabilityValuation> add_valuation(storage::Executor executor, const EntityId& liability_id,
                                                 domain::CalendarDate date, const domain::Money& outstanding) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::LiabilityValuation> {
        auto liability = get_liability(connection, liability_id);
        if (!liability) return fail(std::move(liability.error()));
        // The valuation is built from the loaded liability rather than from its id alone, so the
        // domain factory can hold the date and amount against it before the insert.
        auto valuation = domain::LiabilityValuation::create(EntityId::generate(), *liability, date, outstanding);
        if (!valuation) return fail(valuation.error());
        // The insert has to come before the rule is adjusted: end_rule_with_plan receives ids and
        // no amount, so it can learn of the new debt from the store alone.
        if (auto inserted = storage::liability_repository::insert_valuation(connection, *valuation); !inserted) {
            return fail(std::move(inserted.error()));
        }
        // A debt the household records restarts the loan's table: its last installment moves with it.
        auto ended =
            storage::mortgage_schedule::end_rule_with_plan(connection, liability->household_id(), liability_id);
        // A failure here fails the whole callback, so the valuation is not reported as recorded
        // while the linked rule still has its old end.
        if (!ended) return fail(std::move(ended.error()));
        return std::move(*valuation);
    });
}

Result<void> archive_liability(storage::Executor executor, const EntityId& liability_id, domain::CalendarDate today) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto liability = get_liability(connection, liability_id);
        if (!liability) return fail(std::move(liability.error()));
        auto details = storage::mortgage_repository::get_mortgage(connection, liability_id);
        if (!details) return fail(std::move(details.error()));
        // Stored details, not the liability's kind, select the mortgage path. It goes through
        // update_mortgage, which also handles the linked payment, instead of saving the liability
        // directly as the plain path below does.
        if (*details) {
            // Archiving a mortgage twice succeeds without a second update, so no further update
            // dated today is made for a loan that is already closed.
            if (liability->archived()) return {};
            const domain::MortgageDetails& stored = **details;
            // Restates the mortgage's stored terms unchanged, with today as the valuation date and
            // the scheduled payment switched off. A field added to MortgageUpdate needs its stored
            // value copied here too, or archiving would alter it.
            const mortgage_service::MortgageUpdate update{.liability_id = liability_id,
                                                          .name = liability->name(),
                                                          .outstanding_principal = stored.outstanding_principal(),
                                                          .valuation_date = today,
                                                          .start_date = stored.start_date(),
                                                          .duration_months = stored.duration_months(),
                                                          .monthly_payment = stored.monthly_payment(),
                                                          .payment_day = stored.payment_day(),
                                                          .payment_account_id = stored.payment_account_id(),
                                                          .annual_interest_rate_bps = stored.annual_interest_rate_bps(),
                                                          .lender = stored.lender(),
                                                          .scheduled_payment_enabled = false};
            auto updated = mortgage_service::update_mortgage(connection, update, today, true);
            if (!updated) return fail(std::move(updated.error()));
            return {};
        }
        // The liability is rebuilt with the same id and fields and the archived flag set to true.
        // Going through create applies the domain's checks to the result, so a failure there
        // leaves the stored row as it was.
        auto archived =
            domain::Liability::create(liability->id(), liability->household_id(), liability->name(), liability->kind(),
                                      liability->currency(), liability->original_amount(), liability->start_date(),
                                      true, liability->owners(), liability->linked_asset_id());
        if (!archived) return fail(archived.error());
        return storage::liability_repository::save_liability(connection, *archived, false);
    });
}

// The returned flag tells which path ran: true when mortgage details were stored for the
// liability, false for a plain liability. Both values mean that the deletion succeeded.
Result<bool> delete_liability(storage::Executor executor, const EntityId& liability_id, domain::CalendarDate today) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<bool> {
        auto liability = get_liability(connection, liability_id);
        if (!liability) return fail(std::move(liability.error()));
        auto details = storage::mortgage_repository::get_mortgage(connection, liability_id);
        if (!details) return fail(std::move(details.error()));
        if (!*details) {
            // A liability of kind Mortgage without stored details is refused, since the plain path
            // would delete it without looking for a linked rule.
            if (liability->kind() == domain::LiabilityKind::Mortgage) return fail(Kind::InvalidMortgageDeletion);
            auto deleted = storage::liability_repository::delete_liability(connection, liability->household_id(),
                                                                           liability_id, std::nullopt);
            if (!deleted) return fail(std::move(deleted.error()));
            return false;
        }
        // Stays empty for a mortgage with no linked rule, and the repository then receives the
        // same empty value as on the plain path.
        std::optional<storage::liability_repository::ClosingRule> closing;
        if (const auto& rule_id = (*details)->recurring_rule_id()) {
            auto rule = storage::recurring_rule_repository::get_rule(connection, liability->household_id(), *rule_id);
            if (!rule) return fail(std::move(rule.error()));
            // A rule id that leads to no rule stops the deletion, so the mortgage is not removed
            // while its link is unresolved.
            if (!*rule) return fail(Kind::RecurringRuleNotFound);
            const domain::RecurringRule& stored = **rule;
            // Copies the rule field by field and changes the active flag to false; the end date
            // stays as stored.
            auto inactive = domain::RecurringRule::from_row(
                stored.id(), stored.household_id(), stored.account_id(), stored.label(), stored.amount(),
                stored.category_id(), stored.frequency(), stored.start_date(), stored.end_date(), false);
            if (!inactive) return fail(inactive.error());
            // from_row takes no rule kind, so the stored one is put back here. Today's date
            // travels with the inactive rule to the repository.
            closing = storage::liability_repository::ClosingRule{inactive->with_stored_kind(stored.rule_kind()), today};
        }
        // Liability and closing rule go to storage in one call.
        auto deleted = storage::liability_repository::delete_liability(connection, liability->household_id(),
                                                                       liability_id, closing);
        if (!deleted) return fail(std::move(deleted.error()));
        return true;
    });
}

}  // namespace quillmoor::application::liability_service
