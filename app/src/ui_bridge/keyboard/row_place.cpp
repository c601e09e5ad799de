/*
 * Remembers where a control stands among its ancestors and finds its counterpart after some of
 * them were made anew. `place_in_row` takes the record while the control still exists: the names
 * of the items around it from the nearest outwards and, in a table, the row's key and its
 * neighbours. The searches pick a recorded ancestor that still exists and hand it to
 * `found_below`, which goes back down by name and, at the row, by key. Pages are recognised by
 * their parent, the item named `page_area`. Nothing is kept here between calls: what is known lies
 * in the `RowPlace` and the live item tree.
 */
#include "row_place.hpp"

#include <algorithm>
#include <utility>

namespace quillmoor::app::keyboard {

namespace {

// The rows shown beside `row`, by their place on the screen: the following ones first,
// nearest first, then the ones before it, nearest first. A table's line holds its row (and its
// second row of figures), so its neighbours are the rows of the lines beside that line.
QStringList rows_beside(const QQuickItem* row) {
    constexpr int kLevels = 4;
    const QString own = row_key_of(row);
    int level = 0;
    for (const QQuickItem* line = row; line->parentItem() != nullptr && level < kLevels;
         line = line->parentItem(), ++level) {
        std::vector<std::pair<std::pair<qreal, qreal>, QString>> rows;
        for (QQuickItem* const other : line->parentItem()->childItems()) {
            if (other == line || !other->isVisible()) continue;
            const QQuickItem* const found =
                first_under(other, [](const QQuickItem* item) { return !row_key_of(item).isEmpty(); });
            // A sibling line holding the same key is another part of this record, not a neighbour.
            if (found != nullptr && row_key_of(found) != own) {
                rows.emplace_back(std::pair(other->y(), other->x()), row_key_of(found));
            }
        }
        // No other row at this level, so the row is alone in a wrapper: its parent's siblings are
        // tried next.
        if (rows.empty()) continue;
        std::ranges::sort(rows);
        const std::pair<qreal, qreal> place(line->y(), line->x());
        QStringList after;
        QStringList before;
        for (const auto& [at, key] : rows) {
            // With the line at y 40 and others at 0, 20, 60 and 80, `after` is 60, 80 and
            // `before`, filled from the front, is 20, 0.
            if (at > place) {
                after.append(key);
            } else {
                before.prepend(key);
            }
        }
        return after + before;
    }
    return {};
}

bool is_page_area(const QQuickItem* item) {
    return item != nullptr && item->objectName() == QLatin1String("page_area");
}

}  // namespace

QString row_key_of(const QQuickItem* item) { return item->property("row_key").toString(); }

RowPlace place_in_row(const QQuickItem* control) {
    RowPlace place;
    if (control == nullptr || control->objectName().isEmpty()) return place;
    place.name = control->objectName();
    for (QQuickItem* around = control->parentItem(); around != nullptr; around = around->parentItem()) {
        if (place.row_level < 0 && !row_key_of(around).isEmpty()) {
            // Taken before the row itself is appended, so the size is the index it will have in
            // `around`.
            place.row_level = static_cast<int>(place.around.size());
            place.key = row_key_of(around);
            place.neighbours = rows_beside(around);
        }
        place.around.push_back({around, around->objectName()});
    }
    return place;
}

// Starts from the nearest recorded ancestor still visible in `window`. `row` is written only when
// the search passes down through the row's level; starting at the row or inside it leaves `*row`
// as it was.
QQuickItem* found_again(const RowPlace& place, const QQuickWindow* window, const QString& key, QQuickItem** row) {
    if (place.name.isEmpty()) return nullptr;
    // The old row and what was made with it may outlive the reload a while, out of the window.
    const auto kept = std::ranges::find_if(place.around, [&](const RowPlace::Above& above) {
        return above.item && above.item->window() == window && above.item->isVisible();
    });
    if (kept == place.around.end()) return nullptr;
    // A row still there holds its record still, unless the key looked for is another's.
    auto level = static_cast<int>(kept - place.around.begin());
    // Outside a table, only what a loader just around the control made anew stands for it: a
    // page or a part made again further up is another one.
    constexpr int kLevelsMadeAnew = 3;
    if (place.row_level < 0 && level > kLevelsMadeAnew) return nullptr;
    // Another key's row can't lie inside the old row, so the search starts at least one level
    // above it: with the row at level 2, at level 3 or further out.
    if (key != place.key && place.row_level >= 0) level = std::max(level, place.row_level + 1);
    if (level >= static_cast<int>(place.around.size())) return nullptr;
    QQuickItem* const found = place.around[static_cast<std::size_t>(level)].item.data();
    if (found == nullptr || found->window() != window) return nullptr;
    return found_below(found, level, place, key, row);
}

// Retraces `around` from `level` inwards, each match becoming the root of the next search. Unnamed
// levels are skipped, except the row's, which is matched by `key`; a level not found ends the
// search with null.
QQuickItem* found_below(QQuickItem* found, int level, const RowPlace& place, const QString& key, QQuickItem** row) {
    const auto named = [&found](const QString& name, bool is_row, const QString& row_key) {
        // The root is ruled out, so that a level named like the one above it isn't taken for it.
        const QQuickItem* const above = found;
        found = first_under(found, [&](const QQuickItem* item) {
            return item != above && (is_row ? row_key_of(item) == row_key : item->objectName() == name);
        });
    };
    for (int at = level - 1; at >= 0 && found != nullptr; --at) {
        const bool is_row = at == place.row_level;
        const QString& name = place.around[static_cast<std::size_t>(at)].name;
        if (is_row || !name.isEmpty()) named(name, is_row, key);
        if (is_row && row != nullptr) *row = found;
    }
    if (found != nullptr) named(place.name, false, {});
    return found;
}

// Unlike `found_again`, starts from the page even where a nearer ancestor survives, and so has no
// limit on levels outside a table.
QQuickItem* found_on_its_page(const RowPlace& place, const QQuickWindow* window) {
    if (place.name.isEmpty()) return nullptr;
    for (std::size_t level = 0; level < place.around.size(); ++level) {
        QQuickItem* const page = place.around[level].item.data();
        if (page != nullptr && is_page_area(page->parentItem())) {
            return page->window() == window && page->isVisible()
                       ? found_below(page, static_cast<int>(level), place, place.key, nullptr)
                       : nullptr;
        }
    }
    return nullptr;
}

QQuickItem* found_again(const RowPlace& place, const QQuickWindow* window) {
    return found_again(place, window, place.key);
}

// A control still in the window is returned even when hidden.
QQuickItem* still_there(QQuickItem* control, const RowPlace& place, const QQuickWindow* window) {
    return control != nullptr && control->window() == window ? control : found_again(place, window);
}

QQuickItem* page_of(const RowPlace& place) {
    for (const RowPlace::Above& above : place.around) {
        if (above.item && is_page_area(above.item->parentItem())) return above.item.data();
    }
    return nullptr;
}

// `item` itself when it is the page; null when it lies in none.
const QQuickItem* page_holding(const QQuickItem* item) {
    while (item != nullptr && !is_page_area(item->parentItem())) item = item->parentItem();
    return item;
}

QQuickItem* shown_page(const QQuickWindow* window) {
    if (window == nullptr) return nullptr;
    QQuickItem* const area = first_under(window->contentItem(), is_page_area);
    if (area == nullptr) return nullptr;
    for (QQuickItem* const page : area->childItems()) {
        // A visible child with nothing in it is passed over.
        if (page->isVisible() && !page->childItems().isEmpty()) return page;
    }
    return nullptr;
}

// The nearest ancestor naming a fallback wins; the item it names is returned without a check of
// its own window or visibility.
QQuickItem* named_fallback(const RowPlace& place, const QQuickWindow* window) {
    for (const RowPlace::Above& above : place.around) {
        if (!above.item || above.item->window() != window || !above.item->isVisible()) continue;
        if (auto* const named = above.item->property("key_fallback").value<QQuickItem*>(); named != nullptr) {
            return named;
        }
    }
    return nullptr;
}

}  // namespace quillmoor::app::keyboard
