#include "line_order.hpp"

#include <QtCore/qabstractitemmodel.h>
#include <QtGui/qevent.h>

#include <algorithm>
#include <vector>

namespace quillmoor::app {

namespace {

QQuickItem* content_of(const QQuickItem* list) {
    return list != nullptr ? list->property("contentItem").value<QQuickItem*>() : nullptr;
}

// The list's own items among its content's children: its titles, its foot and its highlight.
std::vector<const QQuickItem*> not_lines(const QQuickItem& list) {
    std::vector<const QQuickItem*> others;
    for (const char* const name : {"headerItem", "footerItem", "highlightItem"}) {
        others.push_back(list.property(name).value<QQuickItem*>());
    }
    return others;
}

}  // namespace

LineOrder::LineOrder(QObject* parent) : QObject(parent) {}

void LineOrder::set_list(QQuickItem* list) {
    if (list == list_.data()) return;
    disconnect(made_);
    disconnect(window_changed_);
    list_ = list;
    auto* const content = content_of(list);
    if (content != nullptr) made_ = connect(content, &QQuickItem::childrenChanged, this, &LineOrder::keep_later);
    if (list != nullptr) window_changed_ = connect(list, &QQuickItem::windowChanged, this, &LineOrder::watch_window);
    disconnect(model_changed_);
    if (list != nullptr) model_changed_ = connect(list, SIGNAL(modelChanged()), this, SLOT(watch_model()));
    watch_model();
    watch_window();
    emit list_changed();
    keep_later();
}

void LineOrder::watch_window() {
    QQuickWindow* const window = list_ ? list_->window() : nullptr;
    if (window == window_.data()) return;
    disconnect(focus_watch_);
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window == nullptr) return;
    focus_watch_ = connect(window, &QQuickWindow::activeFocusItemChanged, this, &LineOrder::focus_moved);
    window->installEventFilter(this);
}

void LineOrder::watch_model() {
    disconnect(rows_going_);
    auto* const model = list_ ? qobject_cast<QAbstractItemModel*>(list_->property("model").value<QObject*>()) : nullptr;
    if (model == nullptr) return;
    rows_going_ = connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                          [this](const QModelIndex&, int first, int last) {
                              if (!list_) return;
                              const int current = list_->property("currentIndex").toInt();
                              if (current < first || current > last) return;
                              // The current line goes with its row (deleted, or saved to another
                              // place): no other line becomes current in its place and takes the
                              // keyboard, which falls to the list, where the window's keeper finds
                              // it the row's own control again, or the nearest row's.
                              making_current_ = true;
                              list_->setProperty("currentIndex", -1);
                              making_current_ = false;
                          });
}

void LineOrder::keep_later() {
    if (coming_) return;
    coming_ = true;
    QMetaObject::invokeMethod(this, &LineOrder::keep, Qt::QueuedConnection);
}

void LineOrder::keep() {
    coming_ = false;
    auto* const content = content_of(list_);
    if (content == nullptr) return;
    const std::vector<const QQuickItem*> others = not_lines(*list_);
    std::vector<QQuickItem*> lines;
    for (QQuickItem* const child : content->childItems()) {
        if (std::ranges::find(others, child) == others.end()) lines.push_back(child);
    }
    std::vector<QQuickItem*> ordered = lines;
    std::ranges::stable_sort(ordered, {}, [](const QQuickItem* line) { return line->y(); });
    if (ordered == lines) return;
    for (std::size_t i = 1; i < ordered.size(); ++i) ordered[i]->stackAfter(ordered[i - 1]);
}

QQuickItem* LineOrder::line_holding(QQuickItem* item) const {
    const QQuickItem* const content = content_of(list_);
    if (content == nullptr) return nullptr;
    const std::vector<const QQuickItem*> others = not_lines(*list_);
    for (QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (at->parentItem() == content) return std::ranges::find(others, at) == others.end() ? at : nullptr;
    }
    return nullptr;
}

void LineOrder::focus_moved() {
    if (making_current_ || !window_) return;
    QQuickItem* const focus = window_->activeFocusItem();
    QQuickItem* const line = line_holding(focus);
    if (line == nullptr) {
        held_ = nullptr;
        return;
    }
    if (focus == line) {
        // The list gives its current line the focus of its scope again each time the line's
        // place changes (a row removed, added or moved above it, a save that sorts the others
        // around it): the control inside the line that held the keyboard keeps it.
        if (held_ && line->isAncestorOf(held_) && held_->isVisible() && held_->isEnabled()) {
            held_->forceActiveFocus(held_reason_);
        }
        return;
    }
    if (focus != held_.data()) {
        held_ = focus;
        const QVariant reason = focus->property("focusReason");
        held_reason_ = reason.isValid() ? reason.value<Qt::FocusReason>() : Qt::OtherFocusReason;
    }
    int index = -1;
    QMetaObject::invokeMethod(list_, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, line->x() + 1),
                              Q_ARG(qreal, line->y() + 1));
    if (index < 0 || index == list_->property("currentIndex").toInt()) return;
    // The list gives its current line the focus of its scope, which would take it from the
    // control inside the line that holds it: the control keeps it.
    making_current_ = true;
    list_->setProperty("currentIndex", index);
    if (window_->activeFocusItem() != focus && focus->isVisible()) focus->forceActiveFocus(Qt::OtherFocusReason);
    making_current_ = false;
}

bool LineOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window_.data() || !list_) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    QQuickItem* const line = line_holding(window_->activeFocusItem());
    if (line == nullptr) return false;
    const qreal top = list_->property("contentY").toReal();
    if (line->y() + line->height() > top && line->y() < top + list_->height()) return false;
    // The line and its neighbours made where the list now shows them, in the order of their
    // rows, before Tab looks for the next control.
    const int index = list_->property("currentIndex").toInt();
    constexpr int contain = 3;  // ListView.Contain
    QMetaObject::invokeMethod(list_, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
    keep();
    return false;
}

}  // namespace quillmoor::app
