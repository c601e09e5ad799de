/*
 * Swaps the model held in an owner's slot and tells the caller whether it changed.
 */
#include "window_interface.hpp"

namespace quillmoor::app::interface_object {

bool install_model(QObject& owner, RecordListModel*& slot, RecordListModel* model) {
    if (model == slot) {
        return false;
    }
    // Null becomes an empty model of the old one's record type, so the slot must already hold a
    // model.
    if (model == nullptr) {
        model = new RecordListModel(slot->record_type(), {});
    }
    model->setParent(&owner);
    RecordListModel* previous = std::exchange(slot, model);
    // Deferred to the event loop, so the old model outlives this call.
    previous->deleteLater();
    return true;
}

}  // namespace quillmoor::app::interface_object
