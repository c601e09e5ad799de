#include "focus_in_view.hpp"

#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>

#include <algorithm>
#include <utility>

#include "page_keys.hpp"
#include "presses.hpp"
#include "view_place.hpp"

namespace quillmoor::app {

using namespace views;

FocusInView::FocusInView(QQuickItem* parent) : QQuickItem(parent) {}

FocusInView::~FocusInView() { watch(nullptr); }

void FocusInView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) watch(value.window);
    QQuickItem::itemChange(change, value);
}

void FocusInView::watch(QQuickWindow* window) {
    if (window_ == window) return;
    disconnect(frame_);
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    if (root_) root_->removeEventFilter(this);
    window_ = window;
    root_ = window_ ? window_->contentItem() : nullptr;
    // A key that no item took comes to the window's root last: the page keys scroll then.
    if (root_) root_->installEventFilter(this);
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::focus_moved);
        // A window made smaller lays its views out anew: the focus is shown in them again.
        connect(window_, &QWindow::widthChanged, this, &FocusInView::laid_out_anew);
        connect(window_, &QWindow::heightChanged, this, &FocusInView::laid_out_anew);
    }
}

void FocusInView::focus_moved() {
    // The control that held the focus went (taken away, hidden or disabled) and the focus fell
    // to an item that was around it.
    QQuickItem* const now = window_ ? window_->activeFocusItem() : nullptr;
    // On its way up the focus may be held by nothing for a moment.
    if (now == nullptr) {
        fallen_ = true;
        return;
    }
    const bool gone = !focus_ || focus_->window() != window_ || !focus_->isVisible() || !focus_->isEnabled();
    // Whether the focus comes from no control: from one that fell, or from a part that held it
    // for a moment as the control in it went (a panel's loader as the panel closes).
    const bool handed_on = fallen_ || !focus_ || !focus_->activeFocusOnTab();
    // A view that is no Tab stop holds the focus only as the scope of a row's control that went
    // or was disabled (a rule's badge while its switch is stored), however it came there: it
    // was given nowhere either, and showing it would scroll the page to the view's top.
    const bool fell = (gone && std::ranges::any_of(around_focus_, [&](const auto& up) { return up == now; })) ||
                      (is_scrolling_view(now) && !now->activeFocusOnTab());
    fallen_ = fell;
    focus_ = now;
    around_focus_.clear();
    for (QQuickItem* up = now->parentItem(); up != nullptr; up = up->parentItem()) {
        around_focus_.emplace_back(up);
    }
    if (fell) return;
    // A focus handed on so (a panel closing gives it back to its opener) comes while the page
    // is still made anew around what went: a list beside the panel still has the room the panel
    // left it, and the columns and grids of the page are placed anew only as the next frame is
    // drawn (key figures that stood one to a row beside the panel back on one row). Scrolled
    // for the places they had, the page would stay off once they have their new ones: such a
    // focus is shown first where the next frame has placed everything, then as it is followed.
    if (handed_on) {
        follow_frames();
        shown_at_frame_ = true;
        return;
    }
    // A focus the user moves from a control is shown at once, and once more when the turn that
    // moved it is done: a panel that opens with it, or a line just made, has its place then.
    show_focus();
    if (!pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(this, &FocusInView::show_focus, Qt::QueuedConnection);
    }
    follow_frames();
}

void FocusInView::laid_out_anew() {
    if (!window_ || fallen_ || window_->activeFocusItem() == nullptr || resize_pending_) return;
    // A view the user scrolled since stays where they put it.
    if (view_moved_by_another()) return;
    // Once the views have their new sizes, and once more after the frame that lays them out;
    // each time only while no view was scrolled since by another.
    resize_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resize_pending_ = false;
            if (!window_ || view_moved_by_another() || answer_shown_since()) return;
            show_focus();
            disconnect(resize_frame_);
            resize_frame_ = connect(window_, &QQuickWindow::afterAnimating, this, [this] {
                disconnect(resize_frame_);
                if (!view_moved_by_another() && !answer_shown_since()) show_focus();
            });
            window_->update();
        },
        Qt::QueuedConnection);
}

void FocusInView::follow_frames() {
    // What the focus came with goes on being laid out over the next frames (a line made below
    // it, a preview that pushes it down, a list that makes its rows): the focus is shown again
    // at each, until it has stood still in view for a few of them.
    frames_left_ = kMostFrames;
    still_frames_ = 0;
    shown_at_frame_ = false;
    last_place_ = {};
    if (QQuickItem* const focus = window_->activeFocusItem()) note_views(focus);
    disconnect(frame_);
    frame_ = connect(window_, &QQuickWindow::afterAnimating, this, &FocusInView::frame_came);
    window_->update();
}

void FocusInView::frame_came() {
    QQuickItem* const focus = window_ ? window_->activeFocusItem() : nullptr;
    if (focus == nullptr || fallen_ || --frames_left_ <= 0) {
        disconnect(frame_);
        return;
    }
    // The first frame after a focus handed on: a view the frame's placing moved (held within
    // its content made shorter) was moved by no one, and the focus is shown in it now.
    if (std::exchange(shown_at_frame_, false)) {
        show_focus();
        last_place_ = focus->mapRectToScene(QRectF(0, 0, focus->width(), focus->height()));
        window_->update();
        return;
    }
    const bool moved_by_another = view_moved_by_another();
    const QRectF place = focus->mapRectToScene(QRectF(0, 0, focus->width(), focus->height()));
    still_frames_ = place == last_place_ ? still_frames_ + 1 : 0;
    last_place_ = place;
    // An answer a click brought was shown since (a preview under the button clicked, which
    // keeps the keyboard): the view shows the answer, not the button, until the focus moves.
    // After a key the focus is where the user works (the import the preview leads to).
    if (moved_by_another || still_frames_ >= kStillFrames ||
        (!keyboard::last_input_was_a_key() && answer_shown_since())) {
        disconnect(frame_);
        return;
    }
    show_focus();
    window_->update();
}

// Whether an answer was shown since the focus was: a view it scrolled (to a refusal a press
// brought) shows that, not the focus, until the focus moves.
bool FocusInView::answer_shown_since() const {
    return std::ranges::any_of(views_left_, [](const auto& view) {
        return view.first && view_position(*view.first) != view.second && placed_by_answer(*view.first);
    });
}

void FocusInView::view_resized() {
    if (!answer_shown_since()) laid_out_anew();
}

// A view moved since the focus was last shown was moved by the user (its scroll bar, a key of
// its own): it stays where they put it. One only held within its new ends, where it was left,
// moved itself.
bool FocusInView::view_moved_by_another() const {
    return std::ranges::any_of(views_left_, [](const auto& view) {
        if (!view.first) return false;
        const QPointF now = view_position(*view.first);
        return now != view.second && !placed_by_program(*view.first) &&
               !same_place(now, held_within_ends(*view.first, view.second));
    });
}

void FocusInView::note_views(QQuickItem* focus) {
    views_left_.clear();
    for (const QMetaObject::Connection& link : view_sizes_) disconnect(link);
    view_sizes_.clear();
    for (QQuickItem* up = focus->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!is_scrolling_view(up)) continue;
        views_left_.emplace_back(up, view_position(*up));
        // A view given less room (a line that comes above it, a panel beside it) can leave
        // the focus under its edge long after the focus stood still: shown again then.
        view_sizes_.push_back(connect(up, &QQuickItem::heightChanged, this, &FocusInView::view_resized));
        view_sizes_.push_back(connect(up, &QQuickItem::widthChanged, this, &FocusInView::view_resized));
    }
}

void FocusInView::show_focus() {
    if (!window_) return;
    // A press that gave the focus waits for its release: a list that moved under the pointer
    // would take the click from the button pressed.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        pending_ = true;
        return;
    }
    pending_ = false;
    if (fallen_) return;
    QQuickItem* const focus = window_->activeFocusItem();
    if (focus != nullptr && focus != window_->contentItem()) {
        scroll_into_view(focus, true);
        note_views(focus);
    }
}

bool FocusInView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root_ && root_ && window_ && event->type() == QEvent::KeyPress) {
        auto* const key = static_cast<QKeyEvent*>(event);
        if (!scroll_by_key(*window_, *key, page_area_)) return false;
        // The user moves the view: it is left where they put it, the keyboard where it was.
        disconnect(frame_);
        key->accept();
        return true;
    }
    if (watched != window_) return false;
    if (event->type() == QEvent::MouseButtonRelease && pending_) {
        QMetaObject::invokeMethod(this, &FocusInView::show_focus, Qt::QueuedConnection);
    }
    // The user moves the view: it is left where they put it.
    if (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress) disconnect(frame_);
    return false;
}

}  // namespace quillmoor::app
