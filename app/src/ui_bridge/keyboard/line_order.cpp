#include "line_order.hpp"

#include <QtCore/qabstractitemmodel.h>
#include <QtGui/qevent.h>

#include <algorithm>
#include <vector>

#include "presses.hpp"
#include "tab_reach.hpp"
#include "view_place.hpp"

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

// The first (or the last) control of `line` that Tab reaches, or null for a line with none.
QQuickItem* stop_in(QQuickItem* line, bool first) {
    QQuickItem* found = nullptr;
    QQuickItem* at = line;
    for (int step = 0; step < 10000; ++step) {
        at = at->nextItemInFocusChain(true);
        if (at == nullptr || at == line || !line->isAncestorOf(at)) break;
        if (!keyboard::takes_tab_focus(at)) continue;
        found = at;
        if (first) break;
    }
    return found;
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

int LineOrder::index_of(const QQuickItem* line) const {
    int index = -1;
    QMetaObject::invokeMethod(list_, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, line->x() + 1),
                              Q_ARG(qreal, line->y() + 1));
    return index;
}

QQuickItem* LineOrder::made_line(int index) {
    constexpr int contain = 3;  // ListView.Contain
    place_view_at_index(list_, index, contain);
    keep();
    QQuickItem* line = nullptr;
    QMetaObject::invokeMethod(list_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, line), Q_ARG(int, index));
    return line;
}

bool LineOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window_.data() || !list_) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    QQuickItem* const focus = window_->activeFocusItem();
    QQuickItem* const line = line_holding(focus);
    if (line != nullptr) {
        const qreal top = list_->property("contentY").toReal();
        if (line->y() + line->height() <= top || line->y() >= top + list_->height()) {
            // The line and its neighbours made where the list now shows them, in the order of
            // their rows, before Tab looks for the next control.
            made_line(list_->property("currentIndex").toInt());
        }
    }
    return step_line(focus, line, key == Qt::Key_Tab);
}

bool LineOrder::step_line(QQuickItem* focus, QQuickItem* line, bool forward) {
    // Tab goes through the list's loaded rows one after the other, as if every line were made:
    // the list makes only the lines near its view, and the focus chain knows only those, so
    // that Tab would jump from the last line made to what follows the list, and into the list
    // at the first line made. Entering from above it goes to the first row, from below to the
    // last loaded one, as the rows stand in the chain; from a line's last control to the next
    // row's first (its last, going back), the row made and brought into view.
    if (one_stop_ || focus == nullptr || !list_->isVisible()) return false;
    QQuickItem* const next = keyboard::next_control(focus, forward);
    QQuickItem* const next_line = line_holding(next);
    const int count = list_->property("count").toInt();
    int target = -1;
    if (line != nullptr) {
        if (next_line == line) return false;
        const int index = index_of(line);
        if (index < 0) return false;
        target = index + (forward ? 1 : -1);
    } else {
        // Only a Tab that comes into this list from outside it.
        if (next_line == nullptr) return false;
        target = forward ? 0 : count - 1;
    }
    if (target < 0 || target >= count) return false;
    if (next_line != nullptr && index_of(next_line) == target) return false;
    QQuickItem* const to_line = made_line(target);
    QQuickItem* const control = to_line != nullptr ? stop_in(to_line, forward) : nullptr;
    // A row without a control Tab reaches leaves Tab to the chain.
    if (control == nullptr) return false;
    control->forceActiveFocus(Qt::TabFocusReason);
    scroll_into_view(control, true);
    return true;
}

}  // namespace quillmoor::app
