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

void SurfacePresses::leave() {
    if (area_) area_->removeEventFilter(this);
    area_ = nullptr;
    accepted_before_ = Qt::NoButton;
}

bool SurfacePresses::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_.data()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            event->accept();
            return true;
        default:
            return false;
    }
}

}  // namespace quillmoor::app::keyboard
