#include "row_walk.hpp"

#include <cmath>

#include "focus_in_view.hpp"
#include "landing.hpp"
#include "presses.hpp"
#include "row_place.hpp"

namespace quillmoor::app::keyboard {

namespace {

// How far above a row its line may lie: a table's line holds its row inside a part or two.
constexpr int kLevels = 4;

// Whether `item` holds a row of another record than `key`'s: a line's second row, of its
// figures, is the same record's.
bool holds_another_row(QQuickItem* item, const QString& key) {
    return first_under(item, [&](const QQuickItem* inner) {
               const QString other = row_key_of(inner);
               return !other.isEmpty() && other != key;
           }) != nullptr;
}

// The ListView whose line holds `row` (the line a child of its content), that line set in
// `line`; null for a row of no ListView, and for one of the rows a list builds all at once in
// its foot (a table its page scrolls), which are a column of repeated rows.
QQuickItem* list_of(QQuickItem* row, QQuickItem** line) {
    QQuickItem* at = row;
    for (int level = 0; at != nullptr && level < kLevels; ++level, at = at->parentItem()) {
        QQuickItem* const content = at->parentItem();
        QQuickItem* const list = content != nullptr ? content->parentItem() : nullptr;
        if (list != nullptr && list->inherits("QQuickListView") &&
            list->property("contentItem").value<QQuickItem*>() == content) {
            for (const char* const part : {"headerItem", "footerItem", "highlightItem"}) {
                if (list->property(part).value<QQuickItem*>() == at) return nullptr;
            }
            *line = at;
            return list;
        }
    }
    return nullptr;
}

// In a column of repeated rows, the line beside the one holding `row` (below it, or above):
// the nearest of the items laid out beside that line that hold a row of another record (a
// line of two rows is one record). `line` is set to the
// line holding `row`; null where no line lies that way (the list's end).
QQuickItem* line_beside(QQuickItem* row, bool below, QQuickItem** line) {
    const QString key = row_key_of(row);
    QQuickItem* at = row;
    for (int level = 0; at != nullptr && at->parentItem() != nullptr && level < kLevels;
         ++level, at = at->parentItem()) {
        QQuickItem* nearest = nullptr;
        bool rows_beside = false;
        for (QQuickItem* const other : at->parentItem()->childItems()) {
            if (other == at || !other->isVisible() || !holds_another_row(other, key)) continue;
            rows_beside = true;
            const qreal by = other->y() - at->y();
            if ((below ? by > 0 : by < 0) && (nearest == nullptr || std::abs(by) < std::abs(nearest->y() - at->y()))) {
                nearest = other;
            }
        }
        if (rows_beside) {
            *line = at;
            return nearest;
        }
    }
    *line = nullptr;
    return nullptr;
}

// The row of `line` at the place `row` has in `old_line` (a line's first row or its row of
// figures).
QQuickItem* row_like(QQuickItem* line, const QQuickItem* old_line, const QQuickItem* row) {
    const qreal offset = row->mapToItem(old_line, QPointF()).y();
    return first_under(line, [&](const QQuickItem* item) {
        return !row_key_of(item).isEmpty() && std::abs(item->mapToItem(line, QPointF()).y() - offset) < 1;
    });
}

// The control an arrow goes to from `row`'s control at `place`: the same control of the row
// below (`down`) or above, made and brought into view by its list; null at the list's end.
QQuickItem* arrowed_control(QQuickItem* row, const RowPlace& place, bool down) {
    QQuickItem* line = nullptr;
    QQuickItem* next_line = nullptr;
    if (QQuickItem* const list = list_of(row, &line); list != nullptr) {
        int index = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, line->x() + 1),
                                  Q_ARG(qreal, line->y() + 1));
        const int next = index + (down ? 1 : -1);
        if (index < 0 || next < 0 || next >= list->property("count").toInt()) return nullptr;
        // Made where the list shows it, for a line the list had not made yet.
        constexpr int contain = 3;  // ListView.Contain
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, next), Q_ARG(int, contain));
        // The line becomes the list's current one before its control is looked for: a list
        // that is one Tab stop (the Dashboard's recent operations) makes only its current line's
        // control a stop.
        list->setProperty("currentIndex", next);
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, next_line), Q_ARG(int, next));
    } else {
        next_line = line_beside(row, down, &line);
    }
    if (next_line == nullptr || line == nullptr) return nullptr;
    QQuickItem* const next_row = row_like(next_line, line, row);
    if (next_row == nullptr) return nullptr;
    QQuickItem* control = found_below(next_row, place.row_level, place, row_key_of(next_row));
    // A row without the same control (a built-in category has no delete button) is reached by
    // its keyboard stand-in, its edit button.
    if (!takes_tab_focus(control)) control = stand_in_of(next_row);
    return takes_tab_focus(control) ? control : nullptr;
}

// The arrow's places: the row it goes to, else where it is (the list's end).
class ArrowedRow final : public LandingPlaces {
public:
    ArrowedRow(QQuickItem* row, const RowPlace& place, bool down) : row_(row), place_(place), down_(down) {}

    Found at(LandingPlace place) override {
        if (place == LandingPlace::arrowed_row_control) return {arrowed_control(row_, place_, down_)};
        return {nullptr, place == LandingPlace::stays};
    }

private:
    QQuickItem* row_;
    const RowPlace& place_;
    bool down_;
};

}  // namespace

bool walk_rows(QQuickWindow& window, const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int pressed = key.key();
    const bool walks = pressed == Qt::Key_Up || pressed == Qt::Key_Down;
    const bool held = pressed == Qt::Key_Left || pressed == Qt::Key_Right || pressed == Qt::Key_PageUp ||
                      pressed == Qt::Key_PageDown || pressed == Qt::Key_Home || pressed == Qt::Key_End;
    if (!walks && !held) return false;
    // Only a program's button takes no arrow itself: a field or a choice of a row keeps its own.
    QQuickItem* const focus = window.activeFocusItem();
    if (focus == nullptr || !focus->property("key_activator").toBool()) return false;
    const RowPlace place = place_in_row(focus);
    if (place.row_level < 0) return false;
    QQuickItem* const row = place.around[static_cast<std::size_t>(place.row_level)].item.data();
    if (row == nullptr) return false;
    if (!walks) return true;
    // The landing table's arrow row: the same control of the row the arrow goes to, else
    // nothing moves.
    ArrowedRow places(row, place, pressed == Qt::Key_Down);
    if (QQuickItem* const control = land(LandingEvent::arrow_on_row, places).control; control != nullptr) {
        control->forceActiveFocus(Qt::TabFocusReason);
        scroll_into_view(control, true);
    }
    return true;
}

}  // namespace quillmoor::app::keyboard
