/*
 * Creates, archives, deletes and values the household's assets. Each public operation opens one
 * read or write block and hands that block's connection to the helpers it calls, so checks and
 * writes work on the same state. household_id and get_asset are the shared entry steps: an
 * operation goes through one of them before it reaches the asset tables, and their errors come
 * back unchanged.
 */
#include "quillmoor/application/asset_service.hpp"

#include <algorithm>
#include <utility>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/asset_repository.hpp"
#include "quillmoor/storage/person_repository.hpp"

namespace quillmoor::application::asset_service {

using domain::EntityId;
using Kind = ApplicationError::Kind;

// Unlike the accounts overview, a missing household is an error here, and the operations built on
// it fail with it.
Result<EntityId> household_id(storage::Executor executor) {
    auto household = household_service::current_household(executor);
    if (!household) return fail(std::move(household.error()));
    return household->id();
}

Result<std::vector<domain::Asset>> list_assets(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<domain::Asset>> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::asset_repository::list_assets(connection, *household);
    });
}

// Other operations call this with their own open connection, so the asset they check is read in
// the same block as the work that follows.
Result<domain::Asset> get_asset(storage::Executor executor, const EntityId& asset_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::Asset> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        auto asset = storage::asset_repository::get_asset(connection, *household, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        // The outer result carries storage errors and the inner optional says whether a row was
        // found. An empty optional becomes AssetNotFound, so callers never have to test for a
        // missing asset themselves.
        if (!*asset) return fail(Kind::AssetNotFound);
        return std::move(**asset);
    });
}

// Finds the value on a past date by replaying only the events known up to then, not by looking up
// a stored figure.
Result<std::optional<domain::Money>> tracked_value_at(storage::Executor executor, const EntityId& asset_id,
                                                      domain::CalendarDate date) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::optional<domain::Money>> {
        auto asset = get_asset(connection, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        auto events = storage::asset_repository::fetch_asset_events(connection, *asset);
        if (!events) return fail(std::move(events.error()));
        // The date itself is included: with events on 1, 10 and 20 March and a date of 10 March,
        // the first two stay and the last is dropped.
        std::erase_if(*events, [&](const domain::AssetEvent& event) { return event.effective_date() > date; });
        auto value = domain::financial_asset_tracked_value(*asset, *events);
        if (!value) return fail(value.error());
        return value->value();
    });
}

// Everything is validated before the single save at the end, so a refused request has written
// nothing.
Result<domain::Asset> create_asset(storage::Executor executor, const NewAsset& request) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Asset> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        auto persons = storage::person_repository::list_persons(connection, *household);
        if (!persons) return fail(std::move(persons.error()));
        // Each owner must be a person of this household. An empty owner list passes this loop,
        // which leaves Asset::create to judge it.
        for (const EntityId& owner : request.owners) {
            const bool known = std::ranges::any_of(*persons, [&](const auto& person) { return person.id() == owner; });
            if (!known) return fail(Kind::AssetOwnerNotInHousehold);
        }
        // The literal false is the archived flag, which archive_asset sets to true in the same
        // position.
        auto asset =
            domain::Asset::create(EntityId::generate(), *household, request.name, request.kind, request.currency,
                                  request.acquisition_date, request.acquisition_cost, false, request.owners);
        if (!asset) return fail(asset.error());
        std::optional<domain::AssetValuation> first;
        // Date and value come as a pair or not at all; a date without a value, or the reverse, is
        // refused. The check also guarantees that initial_value is set when it is dereferenced
        // below.
        if (request.valuation_date.has_value() != request.initial_value.has_value()) {
            return fail(Kind::InvalidDecimalAmount);
        }
        if (request.valuation_date) {
            auto valuation = domain::AssetValuation::create(EntityId::generate(), *asset, *request.valuation_date,
                                                            *request.initial_value);
            if (!valuation) return fail(valuation.error());
            first = std::move(*valuation);
        }
        // The asset and its optional first valuation go to storage in one call. The last argument
        // is true for a new asset, while archive_asset passes false for one already stored.
        if (auto saved = storage::asset_repository::save_asset(connection, *asset, first, true); !saved) {
            return fail(std::move(saved.error()));
        }
        return std::move(*asset);
    });
}

// Rebuilds the stored asset with the same id and fields and only the archived flag changed. A
// field added to Asset::create has to be carried over here too, or archiving would lose it. The
// old flag isn't checked, so archiving twice simply saves the same state again.
Result<domain::Asset> archive_asset(storage::Executor executor, const EntityId& asset_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::Asset> {
        auto stored = get_asset(connection, asset_id);
        if (!stored) return fail(std::move(stored.error()));
        auto archived = domain::Asset::create(stored->id(), stored->household_id(), stored->name(), stored->kind(),
                                              stored->currency(), stored->acquisition_date(),
                                              stored->acquisition_cost(), true, stored->owners());
        if (!archived) return fail(archived.error());
        if (auto saved = storage::asset_repository::save_asset(connection, *archived, std::nullopt, false); !saved) {
            return fail(std::move(saved.error()));
        }
        return std::move(*archived);
    });
}

// Doesn't load the asset first, so what happens for an unknown id is decided by the repository's
// delete.
Result<void> delete_asset(storage::Executor executor, const EntityId& asset_id) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<void> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::asset_repository::delete_asset(connection, *household, asset_id);
    });
}

Result<domain::AssetValuation> add_valuation(storage::Executor executor, const EntityId& asset_id,
                                             domain::CalendarDate date, const domain::Money& value) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::AssetValuation> {
        auto asset = get_asset(connection, asset_id);
        if (!asset) return fail(std::move(asset.error()));
        auto valuation = domain::AssetValuation::create(EntityId::generate(), *asset, date, value);
        if (!valuation) return fail(valuation.error());
        // The insert has to come before the replay below, because fetch_asset_events must read the
        // new value among the older events. A failed replay therefore returns an error after the
        // row is written, and relies on write_atomically to undo it.
        if (auto inserted = storage::asset_repository::insert_valuation(connection, *valuation); !inserted) {
            return fail(std::move(inserted.error()));
        }
        // For example, an asset valued at 100 on 1 March with a withdrawal of 80 on 10 March can't
        // take a value of 50 dated 5 March. Other kinds skip the replay.
        if (asset->kind() == domain::AssetKind::FinancialAsset) {
            // A backdated value can leave less than a later withdrawal took: the
            // history would no longer replay, and every figure built on it would fail.
            auto events = storage::asset_repository::fetch_asset_events(connection, *asset);
            if (!events) return fail(std::move(events.error()));
            if (auto replayed = domain::financial_asset_tracked_value(*asset, *events); !replayed) {
                return fail(replayed.error());
            }
        }
        return std::move(*valuation);
    });
}

Result<std::vector<domain::AssetValuation>> list_valuations(storage::Executor executor, const EntityId& asset_id) {
    return executor.read_consistently(
        [&](storage::Connection& connection) -> Result<std::vector<domain::AssetValuation>> {
            // Loading the asset first makes an unknown id report AssetNotFound before the
            // valuations are queried.
            auto asset = get_asset(connection, asset_id);
            if (!asset) return fail(std::move(asset.error()));
            return storage::asset_repository::list_asset_valuations(connection, *asset);
        });
}

}  // namespace quillmoor::application::asset_service
