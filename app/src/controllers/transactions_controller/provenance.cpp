/*
 * Adds one to the shared occurrence generation, whichever transaction the call names.
 */
#include "controllers/transactions_controller.hpp"

namespace quillmoor::app::controllers {

void TransactionsController::start_provenance_load(const domain::EntityId& /*transaction_id*/) const {
    shared_->occurrence_generation.fetch_add(1);
}

}  // namespace quillmoor::app::controllers
