#include "quillmoor/application/liability_service.hpp"

#include <utility>

#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/storage/liability_repository.hpp"

namespace quillmoor::application::liability_service {

using domain::EntityId;
using Kind = ApplicationError::Kind;

Result<EntityId> household_id(storage::Executor executor) { return asset_service::household_id(executor); }

Result<domain::Liability> get_liability(storage::Executor executor, const EntityId& liability_id) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<domain::Liability> {
        auto household = household_id(connection);
        if (!household) return fail(std::move(household.error()));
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
            auto liability = get_liability(connection, liability_id);
            if (!liability) return fail(std::move(liability.error()));
            return storage::liability_repository::list_valuations(connection, liability_id);
        });
}

}  // namespace quillmoor::application::liability_service
