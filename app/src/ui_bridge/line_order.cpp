/*
 * Restacks a list's lines by their y when its content item's children change. A change only queues
 * a pass, and the pass sorts the lines as they stand when it runs.
 */
#include "line_order.hpp"

#include <algorithm>
#include <vector>

namespace quillmoor::app {

LineOrder::LineOrder(QObject* parent) : QObject(parent) {}

void LineOrder::set_list(QQuickItem* list) {
    if (list == list_.data()) return;
    // Otherwise the previous list's content item would go on queuing passes here.
    disconnect(made_);
    list_ = list;
    auto* const content = list != nullptr ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (content != nullptr) made_ = connect(content, &QQuickItem::childrenChanged, this, &LineOrder::keep_later);
    emit list_changed();
    keep_later();
}

void LineOrder::keep_later() {
    // Several changes before the queued pass runs share that one pass.
    if (coming_) return;
    coming_ = true;
    QMetaObject::invokeMethod(this, &LineOrder::keep, Qt::QueuedConnection);
}

void LineOrder::keep() {
    // Cleared ahead of the early returns, or a pass without a list would block later ones.
    coming_ = false;
    if (!list_) return;
    auto* const content = list_->property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return;
    std::vector<const QQuickItem*> others;
    for (const char* const name : {"headerItem", "footerItem", "highlightItem"}) {
        others.push_back(list_->property(name).value<QQuickItem*>());
    }
    std::vector<QQuickItem*> lines;
    for (QQuickItem* const child : content->childItems()) {
        if (std::ranges::find(others, child) == others.end()) lines.push_back(child);
    }
    std::vector<QQuickItem*> ordered = lines;
    std::ranges::stable_sort(ordered, {}, [](const QQuickItem* line) { return line->y(); });
    if (ordered == lines) return;
    // Lines at y 0, 80, 40 become 0, 40, 80, each stacked after its predecessor.
    for (std::size_t i = 1; i < ordered.size(); ++i) ordered[i]->stackAfter(ordered[i - 1]);
}

}  // namespace quillmoor::app
