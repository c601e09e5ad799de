#include "focus_in_view.hpp"

#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>

#include <algorithm>

namespace quillmoor::app {

namespace {

bool is_scrolling_view(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

QQuickItem* content_of(const QQuickItem* view) { return view->property("contentItem").value<QQuickItem*>(); }

// The position along one axis that shows [start, end) of the content in a view `size` long,
// moved the least from `at`, within the view's bounds [least, most]: the start first when
// the span is longer than the view.
qreal least_move(qreal at, qreal start, qreal end, qreal size, qreal least, qreal most) {
    qreal wanted = at;
    if (end > wanted + size) wanted = end - size;
    if (start < wanted) wanted = start;
    return std::clamp(wanted, least, std::max(least, most));
}

// Scrolls `view` so that `wanted` (in its content item's coordinates) is in view.
void show_in(QQuickItem* view, const QRectF& wanted) {
    const qreal height = view->height();
    const qreal content_height = view->property("contentHeight").toReal();
    if (content_height > height + 0.5) {
        const qreal at = view->property("contentY").toReal();
        const qreal top = view->property("originY").toReal();
        const qreal y = least_move(at, wanted.top(), wanted.bottom(), height, top, top + content_height - height);
        if (std::abs(y - at) > 0.5) view->setProperty("contentY", y);
    }
    const qreal width = view->width();
    const qreal content_width = view->property("contentWidth").toReal();
    if (content_width > width + 0.5) {
        const qreal at = view->property("contentX").toReal();
        const qreal left = view->property("originX").toReal();
        const qreal x = least_move(at, wanted.left(), wanted.right(), width, left, left + content_width - width);
        if (std::abs(x - at) > 0.5) view->setProperty("contentX", x);
    }
}

// What of `rect` (in `from`'s coordinates) `view` is to show, in its content's coordinates:
// the rect itself, or with `with_context` the rows of the largest item around it inside
// the content that still fits the view's height (its sideways span stays the rect's).
QRectF wanted_in(const QQuickItem* view, const QQuickItem* content, const QQuickItem* from, const QRectF& rect,
                 bool with_context) {
    QRectF wanted = from->mapRectToItem(content, rect);
    if (!with_context) return wanted;
    for (const QQuickItem* around = from; around != nullptr && around != content; around = around->parentItem()) {
        const QRectF box = around->mapRectToItem(content, QRectF(0, 0, around->width(), around->height()));
        const qreal top = std::min(box.top(), wanted.top());
        const qreal bottom = std::max(box.bottom(), wanted.bottom());
        if (bottom - top > view->height()) break;
        wanted.setTop(top);
        wanted.setBottom(bottom);
    }
    return wanted;
}

}  // namespace

void scroll_into_view(QQuickItem* item, bool with_context) {
    if (item == nullptr || !item->isVisible()) return;
    // A focus that takes no room of its own is shown where the control around it is drawn.
    while (item->parentItem() != nullptr && !is_scrolling_view(item->parentItem()) &&
           (item->width() <= 0 || item->height() <= 0)) {
        item = item->parentItem();
    }
    const QQuickItem* from = item;
    QRectF rect(0, 0, item->width(), item->height());
    for (QQuickItem* view = item->parentItem(); view != nullptr; view = view->parentItem()) {
        if (!is_scrolling_view(view)) continue;
        const QQuickItem* const content = content_of(view);
        if (content == nullptr || !content->isAncestorOf(from)) continue;
        show_in(view, wanted_in(view, content, from, rect, with_context));
        // The outer views show what this one shows of the item.
        rect = from->mapRectToItem(view, rect).intersected(QRectF(0, 0, view->width(), view->height()));
        if (rect.isEmpty()) return;
        from = view;
    }
}

void scroll_to_start(QQuickItem* item) {
    if (item == nullptr) return;
    for (QQuickItem* child : item->childItems()) {
        if (is_scrolling_view(child) && child->property("contentHeight").toReal() > child->height() + 0.5) {
            child->setProperty("contentY", child->property("originY"));
        }
        scroll_to_start(child);
    }
}

FocusInView::FocusInView(QQuickItem* parent) : QQuickItem(parent) {}

FocusInView::~FocusInView() { watch(nullptr); }

void FocusInView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) watch(value.window);
    QQuickItem::itemChange(change, value);
}

void FocusInView::watch(QQuickWindow* window) {
    if (window_ == window) return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::focus_moved);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::focus_moved);
    }
}

void FocusInView::focus_moved() {
    show_focus();
    // Once more when the turn that moved the focus is done: a panel that opens with it, or a
    // line just made, has its place then.
    if (!pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(this, &FocusInView::show_focus, Qt::QueuedConnection);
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
    QQuickItem* const focus = window_->activeFocusItem();
    if (focus != nullptr && focus != window_->contentItem()) scroll_into_view(focus, true);
}

bool FocusInView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::MouseButtonRelease && pending_) {
        QMetaObject::invokeMethod(this, &FocusInView::show_focus, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace quillmoor::app
