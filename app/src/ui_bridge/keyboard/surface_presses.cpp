/*
 * Swallows the mouse events an item would leave unanswered, by making it accept every button and
 * filtering what then reaches it.
 */
#include "surface_presses.hpp"

#include <QtCore/qcoreevent.h>

namespace quillmoor::app::keyboard {

void SurfacePresses::hold(QQuickItem* area) {
    if (area_ == area) return;
    if (area_) {
        area_->removeEventFilter(this);
        area_->setAcceptedMouseButtons(accepted_before_);
    }
    area_ = nullptr;
    accepted_before_ = Qt::NoButton;
    // Only an area that takes no press itself: one that does keeps its own answer.
    if (area == nullptr || area->acceptedMouseButtons() != Qt::NoButton) return;
    area_ = area;
    area_->setAcceptedMouseButtons(Qt::AllButtons);
    area_->installEventFilter(this);
}

// Clearing area_ without touching its buttons makes a later hold(nullptr), as in the destructor,
// return at once.
void SurfacePresses::leave() {
    if (area_) area_->removeEventFilter(this);
    area_ = nullptr;
    accepted_before_ = Qt::NoButton;
}

bool SurfacePresses::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_.data()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove) {
        return false;
    }
    // A plain item's own press handler ignores the event, which would pass it on to items behind;
    // returning true keeps it from that handler.
    event->accept();
    return true;
}

}  // namespace quillmoor::app::keyboard
