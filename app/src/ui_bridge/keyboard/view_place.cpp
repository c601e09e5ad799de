#include "view_place.hpp"

#include <QtCore/qmetaobject.h>
#include <QtCore/qpointer.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quillmoor::app {

namespace views {

void arrange_around(QQuickItem* item) {
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem()) up->ensurePolished();
}

bool is_scrolling_view(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

bool is_text_field(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

QQuickItem* view_around(const QQuickItem* item) {
    QQuickItem* view = item->parentItem();
    while (view != nullptr && !is_scrolling_view(view)) view = view->parentItem();
    return view;
}

QQuickItem* content_of(const QQuickItem* view) { return view->property("contentItem").value<QQuickItem*>(); }

QPointF view_position(const QQuickItem& view) {
    return {view.property("contentX").toReal() - view.property("originX").toReal(),
            view.property("contentY").toReal() - view.property("originY").toReal()};
}

QPointF held_within_ends(const QQuickItem& view, QPointF position) {
    const auto within = [&](qreal at, const char* size, const char* content, const char* before, const char* after) {
        const qreal least = -view.property(before).toReal();
        const qreal most =
            view.property(content).toReal() + view.property(after).toReal() - view.property(size).toReal();
        return std::clamp(at, least, std::max(least, most));
    };
    return {within(position.x(), "width", "contentWidth", "leftMargin", "rightMargin"),
            within(position.y(), "height", "contentHeight", "topMargin", "bottomMargin")};
}

bool same_place(QPointF one, QPointF other) {
    return std::abs(one.x() - other.x()) <= 0.5 && std::abs(one.y() - other.y()) <= 0.5;
}

namespace {

// Where the program itself last scrolled each view: a view found there was not moved by the user.
std::vector<std::pair<QPointer<QQuickItem>, QPointF>>& program_positions() {
    static std::vector<std::pair<QPointer<QQuickItem>, QPointF>> all;
    return all;
}

// Where an answer last scrolled each view to show itself.
std::vector<std::pair<QPointer<QQuickItem>, QPointF>>& answer_positions() {
    static std::vector<std::pair<QPointer<QQuickItem>, QPointF>> all;
    return all;
}

}  // namespace

void note_program_position(QQuickItem* view) {
    auto& all = program_positions();
    std::erase_if(all, [&](const auto& entry) { return !entry.first || entry.first == view; });
    all.emplace_back(view, view_position(*view));
}

void note_answer_positions(QQuickItem* shown) {
    auto& all = answer_positions();
    for (QQuickItem* view = shown->parentItem(); view != nullptr; view = view->parentItem()) {
        if (!is_scrolling_view(view)) continue;
        std::erase_if(all, [&](const auto& entry) { return !entry.first || entry.first == view; });
        all.emplace_back(view, view_position(*view));
    }
}

bool placed_by_answer(const QQuickItem& view) {
    return std::ranges::any_of(answer_positions(), [&](const auto& entry) {
        return entry.first == &view && entry.second == view_position(view);
    });
}

bool placed_by_program(const QQuickItem& view) {
    return std::ranges::any_of(program_positions(), [&](const auto& entry) {
        return entry.first == &view && entry.second == view_position(view);
    });
}

}  // namespace views

namespace {

using namespace views;

// The position along one axis that shows [start, end) of the content in a view `size` long,
// moved the least from `at`, within the view's bounds [least, most]: the start first when
// the span is longer than the view.
qreal least_move(qreal at, qreal start, qreal end, qreal size, qreal least, qreal most) {
    qreal wanted = at;
    if (end > wanted + size) wanted = end - size;
    if (start < wanted) wanted = start;
    return std::clamp(wanted, least, std::max(least, most));
}

// How far down from `view`'s top the bands pinned over it reach where they cover any of
// [left, right] (in the view's coordinates): a band counts while it stands at the view's top.
qreal pinned_inset(const QQuickItem* view, const std::vector<const QQuickItem*>& bands, qreal left, qreal right) {
    qreal inset = 0;
    for (const QQuickItem* band : bands) {
        const QRectF box = band->mapRectToItem(view, QRectF(0, 0, band->width(), band->height()));
        if (box.top() <= 0.5 && box.bottom() > 0.5 && box.left() < right && box.right() > left) {
            inset = std::max(inset, std::min(box.bottom(), view->height()));
        }
    }
    return inset;
}

// Scrolls `view` so that `wanted` (in its content item's coordinates) is in view, below the
// `inset` its pinned bands take from its top.
void show_in(QQuickItem* view, const QRectF& wanted, qreal inset) {
    const qreal height = view->height();
    const qreal content_height = view->property("contentHeight").toReal();
    if (content_height > height + 0.5) {
        const qreal at = view->property("contentY").toReal();
        const qreal top = view->property("originY").toReal();
        const qreal y =
            least_move(at, wanted.top() - inset, wanted.bottom(), height, top, top + content_height - height);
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
    note_program_position(view);
}

// What of `rect` (in `from`'s coordinates) `view` is to show, in its content's coordinates:
// the rect itself, or with `with_context` the rows of the largest item around it inside
// the content that still fits the view's height (its sideways span stays the rect's).
QRectF wanted_in(const QQuickItem* view, const QQuickItem* content, const QQuickItem* from, const QRectF& rect,
                 bool with_context, qreal inset) {
    QRectF wanted = from->mapRectToItem(content, rect);
    if (!with_context) return wanted;
    for (const QQuickItem* around = from; around != nullptr && around != content; around = around->parentItem()) {
        const QRectF box = around->mapRectToItem(content, QRectF(0, 0, around->width(), around->height()));
        const qreal top = std::min(box.top(), wanted.top());
        const qreal bottom = std::max(box.bottom(), wanted.bottom());
        if (bottom - top > view->height() - inset) break;
        wanted.setTop(top);
        wanted.setBottom(bottom);
    }
    return wanted;
}

// Whether `view` shows `rect` (in `from`'s coordinates) whole, below the `inset` its pinned
// bands take.
bool shows_whole(const QQuickItem* view, const QQuickItem* from, const QRectF& rect, qreal inset) {
    const QRectF inside = from->mapRectToItem(view, rect);
    return inside.top() >= inset - 0.5 && inside.bottom() <= view->height() + 0.5 && inside.left() >= -0.5 &&
           inside.right() <= view->width() + 0.5;
}

qreal inset_over(const QQuickItem* view, const std::vector<const QQuickItem*>& bands, const QQuickItem* from,
                 const QRectF& rect) {
    const QRectF inside = from->mapRectToItem(view, rect);
    return pinned_inset(view, bands, inside.left(), inside.right());
}

// Scrolls `view` the least that shows `rect` of `from` (in its coordinates) clear of `bands`.
void show_once_in(QQuickItem* view, const QQuickItem* from, const QRectF& rect, bool with_context,
                  const std::vector<const QQuickItem*>& bands) {
    const QQuickItem* const content = content_of(view);
    if (content == nullptr || !content->isAncestorOf(from)) return;
    // A view that shows the item whole stays where it is: what is around it only tells
    // where a view that must move goes.
    const qreal inset = inset_over(view, bands, from, rect);
    if (shows_whole(view, from, rect, inset)) return;
    show_in(view, wanted_in(view, content, from, rect, with_context, inset), inset);
    // A band that a scroll down pins over the view's top (a table's titles held at the page's
    // top once its own top passes it) takes its room from the item just shown.
    const qreal pinned_now = inset_over(view, bands, from, rect);
    if (pinned_now > inset + 0.5 && !shows_whole(view, from, rect, pinned_now)) {
        show_in(view, wanted_in(view, content, from, rect, with_context, pinned_now), pinned_now);
    }
}

}  // namespace

namespace views {

// Scrolls every view around `item` the least that shows `rect` (in the item's coordinates).
void show_rect(QQuickItem* item, QRectF rect, bool with_context) {
    const std::vector<const QQuickItem*> bands = pinned_bands_around(item);
    const QQuickItem* from = item;
    for (QQuickItem* view = item->parentItem(); view != nullptr; view = view->parentItem()) {
        if (!is_scrolling_view(view)) continue;
        const QQuickItem* const content = content_of(view);
        if (content == nullptr || !content->isAncestorOf(from)) continue;
        show_once_in(view, from, rect, with_context, bands);
        // The outer views show what this one shows of the item, below its pinned bands.
        const qreal inset = inset_over(view, bands, from, rect);
        rect = from->mapRectToItem(view, rect)
                   .intersected(QRectF(0, inset, view->width(), std::max(0.0, view->height() - inset)));
        if (rect.isEmpty()) return;
        from = view;
    }
}

bool is_list(const QQuickItem* view) { return view->inherits("QQuickItemView"); }

void show_in_list(QQuickItem* list, QQuickItem* item, const QRectF& rect) {
    if (list->metaObject()->indexOfMethod("forceLayout()") >= 0) QMetaObject::invokeMethod(list, "forceLayout");
    const QQuickItem* const content = content_of(list);
    if (content == nullptr || !content->isAncestorOf(item)) return;
    const QRectF inside = item->mapRectToItem(list, rect);
    const qreal inset = pinned_inset(list, pinned_bands_around(item), inside.left(), inside.right());
    qreal top = inset;
    qreal bottom = list->height();
    for (const QQuickItem* outer = view_around(list); outer != nullptr; outer = view_around(outer)) {
        const qreal at = list->mapToItem(outer, QPointF(0, 0)).y();
        top = std::max(top, -at);
        bottom = std::min(bottom, outer->height() - at);
    }
    // A list the views around show nothing of shows the item in its own room.
    if (bottom <= top + 0.5) {
        top = inset;
        bottom = list->height();
    }
    qreal shift = 0;
    if (inside.bottom() > bottom) shift = inside.bottom() - bottom;
    if (inside.top() - shift < top) shift = inside.top() - top;
    const qreal at = list->property("contentY").toReal();
    const qreal origin = list->property("originY").toReal();
    const qreal most = origin + std::max(list->property("contentHeight").toReal() - list->height(), 0.0);
    const qreal y = std::clamp(at + shift, origin, most);
    if (std::abs(y - at) > 0.5) list->setProperty("contentY", y);
    note_program_position(list);
    const QRectF shown = item->mapRectToItem(list, rect)
                             .intersected(QRectF(0, inset, list->width(), std::max(0.0, list->height() - inset)));
    if (!shown.isEmpty()) show_rect(list, shown, false);
}

}  // namespace views

using namespace views;

void scroll_into_view(QQuickItem* item, bool with_context) {
    if (item == nullptr || !item->isVisible()) return;
    // A focus that takes no room of its own is shown where the control around it is drawn.
    while (item->parentItem() != nullptr && !is_scrolling_view(item->parentItem()) &&
           (item->width() <= 0 || item->height() <= 0)) {
        item = item->parentItem();
    }
    show_rect(item, QRectF(0, 0, item->width(), item->height()), with_context);
}

std::vector<const QQuickItem*> pinned_bands_around(const QQuickItem* item) {
    std::vector<const QQuickItem*> bands;
    for (const QQuickItem* up = item; up != nullptr && up->parentItem() != nullptr; up = up->parentItem()) {
        for (const QQuickItem* beside : up->parentItem()->childItems()) {
            if (beside == up || !beside->isVisible() || !beside->property("pinned_band").toBool()) continue;
            if (beside->isAncestorOf(item)) continue;
            bands.push_back(beside);
        }
    }
    return bands;
}

void show_in_view(QQuickItem* view, QQuickItem* item) {
    if (view == nullptr || item == nullptr || !item->isVisible() || !view->isAncestorOf(item)) return;
    show_once_in(view, item, QRectF(0, 0, item->width(), item->height()), false, pinned_bands_around(item));
}

void place_view(QQuickItem* view, qreal content_y) {
    if (view == nullptr) return;
    view->setProperty("contentY", content_y);
    note_program_position(view);
}

void place_view_across(QQuickItem* view, qreal content_x) {
    if (view == nullptr) return;
    view->setProperty("contentX", content_x);
    note_program_position(view);
}

void place_view_at_index(QQuickItem* view, int index, int mode) {
    if (view == nullptr) return;
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, mode));
    note_program_position(view);
}

}  // namespace quillmoor::app
