#include "row_walk.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "landing.hpp"
#include "presses.hpp"
#include "row_place.hpp"
#include "tab_reach.hpp"
#include "view_place.hpp"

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

// In a column of repeated rows, the lines of the column holding `row`, top to bottom: the
// items laid out beside the line holding `row` that hold a row of another record (a line of two
// rows is one record), and that line itself, set in `line`; empty (`line` null) where no line
// lies beside it.
std::vector<QQuickItem*> lines_around(QQuickItem* row, QQuickItem** line) {
    const QString key = row_key_of(row);
    QQuickItem* at = row;
    for (int level = 0; at != nullptr && at->parentItem() != nullptr && level < kLevels;
         ++level, at = at->parentItem()) {
        std::vector<QQuickItem*> lines;
        for (QQuickItem* const other : at->parentItem()->childItems()) {
            if (other != at && other->isVisible() && holds_another_row(other, key)) lines.push_back(other);
        }
        if (!lines.empty()) {
            lines.push_back(at);
            std::ranges::stable_sort(lines, {}, [](const QQuickItem* item) { return item->y(); });
            *line = at;
            return lines;
        }
    }
    *line = nullptr;
    return {};
}

// The height of the innermost view around `line` that scrolls, else the window's.
qreal view_height_around(const QQuickItem* line) {
    for (const QQuickItem* at = line->parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable") && at->property("contentHeight").toReal() > at->height() + 0.5) {
            return at->height();
        }
    }
    return line->window() != nullptr ? line->window()->height() : 0;
}

// How many rows as tall as `line` a view's height holds (one at least).
int rows_a_page(const QQuickItem* line) {
    const qreal height = view_height_around(line);
    return line->height() > 0 ? std::max(1, static_cast<int>(std::floor(height / line->height() + 0.001))) : 1;
}

// In a column of rows of their own heights (a group's heading over its categories), how many
// rows from the one at `index` a page goes on by, down or up: as many as show in a view's
// height together with that row (one at least). So Page Up comes back to the row Page Down
// left from, however tall the rows between.
int rows_a_page(const std::vector<QQuickItem*>& lines, std::size_t index, bool down) {
    const qreal height = view_height_around(lines[index]);
    const qreal top = lines[index]->y();
    const qreal bottom = top + lines[index]->height();
    int rows = 0;
    for (std::size_t at = index; down ? at + 1 < lines.size() : at > 0; down ? ++at : --at) {
        const QQuickItem* const next = lines[down ? at + 1 : at - 1];
        const qreal span = down ? next->y() + next->height() - top : bottom - next->y();
        if (span > height + 0.5) break;
        ++rows;
    }
    return std::max(1, rows);
}

// The row of `line` at the place `row` has in `old_line` (a line's first row or its row of
// figures).
QQuickItem* row_like(QQuickItem* line, const QQuickItem* old_line, const QQuickItem* row) {
    const qreal offset = row->mapToItem(old_line, QPointF()).y();
    return first_under(line, [&](const QQuickItem* item) {
        return !row_key_of(item).isEmpty() && std::abs(item->mapToItem(line, QPointF()).y() - offset) < 1;
    });
}

// The same control as `row`'s at `place` in the row at the place `row` has in `old_line`, of
// `next_line`; null where that row has none that takes the keyboard.
QQuickItem* control_of_line(QQuickItem* next_line, QQuickItem* old_line, QQuickItem* row, const RowPlace& place) {
    if (next_line == nullptr || old_line == nullptr) return nullptr;
    QQuickItem* const next_row = next_line == old_line ? row : row_like(next_line, old_line, row);
    if (next_row == nullptr) return nullptr;
    QQuickItem* control = found_below(next_row, place.row_level, place, row_key_of(next_row));
    // A row without the same control (a built-in category has no delete button) is reached by
    // its keyboard stand-in, its edit button.
    if (!takes_tab_focus(control)) control = stand_in_of(next_row);
    return takes_tab_focus(control) ? control : nullptr;
}

// Whether `key` is one that moves along a list, whatever is held with it.
bool moves_along(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
           key == Qt::Key_Home || key == Qt::Key_End;
}

// Where a key takes the keyboard along the list holding `row`: the line holding it (in `list`, a
// ListView, else among `lines`, a column of repeated rows), its place there and the place the
// key asks for (`row_asked`, a page as many rows as a view's height shows), -1 where it asks
// for none; `line` null where `row` stands in no list.
struct StepAlong {
    QQuickItem* list = nullptr;
    std::vector<QQuickItem*> lines;
    QQuickItem* line = nullptr;
    int index = -1;
    int asked = -1;
};

// The step along a ListView, from its line `line`.
StepAlong step_in_list(QQuickItem* list, QQuickItem* line, int key, Qt::KeyboardModifiers modifiers) {
    StepAlong step;
    step.list = list;
    step.line = line;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, step.index), Q_ARG(qreal, line->x() + 1),
                              Q_ARG(qreal, line->y() + 1));
    step.asked = row_asked(key, modifiers, step.index, list->property("count").toInt(), rows_a_page(line));
    return step;
}

StepAlong step_along(QQuickItem* row, int key, Qt::KeyboardModifiers modifiers) {
    QQuickItem* line = nullptr;
    if (QQuickItem* const list = list_of(row, &line); list != nullptr) return step_in_list(list, line, key, modifiers);
    StepAlong step;
    step.lines = lines_around(row, &step.line);
    const auto found = std::ranges::find(step.lines, step.line);
    if (found == step.lines.end()) {
        step.line = nullptr;
        return step;
    }
    step.index = static_cast<int>(found - step.lines.begin());
    step.asked = row_asked(key, modifiers, step.index, static_cast<int>(step.lines.size()),
                           rows_a_page(step.lines, static_cast<std::size_t>(step.index), key != Qt::Key_PageUp));
    return step;
}

// The control a key goes to from `row`'s control at `place`: the same control of the row it
// asks for (`step_along`), made and brought into view by its list, else of the nearest row on
// the way back to `row` that has one (a coming payment not yet due has no ✓); null where it
// asks for none.
QQuickItem* asked_control(QQuickItem* row, const RowPlace& place, const QKeyEvent& key) {
    const StepAlong step = step_along(row, key.key(), key.modifiers());
    if (step.line == nullptr || step.index < 0 || step.asked < 0) return nullptr;
    const int index = step.index;
    const int next = step.asked;
    const int back = next > index ? -1 : 1;
    for (int at = next; at != index + back; at += back) {
        QQuickItem* next_line = nullptr;
        if (QQuickItem* const list = step.list; list != nullptr) {
            // Made where the list shows it, for a line the list had not made yet.
            constexpr int contain = 3;  // ListView.Contain
            place_view_at_index(list, at, contain);
            // The line becomes the list's current one before its control is looked for: a list
            // that is one Tab stop (the Dashboard's recent operations) makes only its current
            // line's control a stop.
            list->setProperty("currentIndex", at);
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, next_line), Q_ARG(int, at));
        } else {
            next_line = step.lines[static_cast<std::size_t>(at)];
        }
        if (QQuickItem* const control = control_of_line(next_line, step.line, row, place); control != nullptr) {
            return control;
        }
        if (at == next && next == index) break;
    }
    if (step.list != nullptr) step.list->setProperty("currentIndex", index);
    return nullptr;
}

// The key's places: the row it asks for, else where it is (the list's end).
class ArrowedRow final : public LandingPlaces {
public:
    ArrowedRow(QQuickItem* row, const RowPlace& place, const QKeyEvent& key) : row_(row), place_(place), key_(key) {}

    Found at(LandingPlace place) override {
        if (place == LandingPlace::arrowed_row_control) return {asked_control(row_, place_, key_)};
        return {nullptr, place == LandingPlace::stays};
    }

private:
    QQuickItem* row_;
    const RowPlace& place_;
    const QKeyEvent& key_;
};

}  // namespace

int row_asked(int key, Qt::KeyboardModifiers modifiers, int index, int count, int page) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const bool to_an_end = key == Qt::Key_Home || key == Qt::Key_End;
    if (held != Qt::NoModifier && !(to_an_end && held == Qt::ControlModifier)) return -1;
    if (index < 0 || count <= 0) return -1;
    const int rows = std::max(1, page);
    int asked = index;
    switch (key) {
    case Qt::Key_Up: asked = index - 1; break;
    case Qt::Key_Down: asked = index + 1; break;
    case Qt::Key_PageUp: asked = index - rows; break;
    case Qt::Key_PageDown: asked = index + rows; break;
    case Qt::Key_Home: asked = 0; break;
    case Qt::Key_End: asked = count - 1; break;
    default: return -1;
    }
    return std::clamp(asked, 0, count - 1);
}

int entry_asked(QQuickItem* entry, int key, Qt::KeyboardModifiers modifiers) {
    if (entry == nullptr) return -1;
    // Values standing side by side (a chart's, left to right) take Left and Right as Up and Down.
    if (entry->property("sideways").toBool() && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (key == Qt::Key_Left) key = Qt::Key_Up;
        if (key == Qt::Key_Right) key = Qt::Key_Down;
    }
    // A ListView's line is counted and paged by its list, as a row's buttons are.
    QQuickItem* line = nullptr;
    StepAlong step;
    if (QQuickItem* const list = list_of(entry, &line); list != nullptr && line == entry) {
        step = step_in_list(list, line, key, modifiers);
    } else {
        step.index = entry->property("index").toInt();
        step.asked = row_asked(key, modifiers, step.index, entry->property("entry_count").toInt(),
                               entry->property("page_entries").toInt());
    }
    // With another modifier a key that moves is held where it is, used up: left to the list,
    // its own key navigation would move its current entry from under the keyboard.
    if (step.asked < 0 && moves_along(key)) return step.index;
    return step.asked;
}

bool walk_rows(QQuickWindow& window, const QKeyEvent& key) {
    const int pressed = key.key();
    const bool walks = row_asked(pressed, key.modifiers(), 0, 1, 1) >= 0;
    // Left and Right, and with another modifier the keys that move (the list's own key
    // navigation would take them), move nothing on a row and are used up.
    const bool held = ((pressed == Qt::Key_Left || pressed == Qt::Key_Right) &&
                       (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) ||
                      (moves_along(pressed) && !walks);
    if (!walks && !held) return false;
    // Only a program's button takes no arrow itself: a field or a choice of a row keeps its own.
    QQuickItem* const focus = window.activeFocusItem();
    if (focus == nullptr || !focus->property("key_activator").toBool()) return false;
    const RowPlace place = place_in_row(focus);
    if (place.row_level < 0) return false;
    QQuickItem* const row = place.around[static_cast<std::size_t>(place.row_level)].item.data();
    if (row == nullptr) return false;
    if (!walks) return true;
    // The landing table's arrow row: the same control of the row the key asks for, else
    // nothing moves; either way the row holding the keyboard is in view, ringed.
    ArrowedRow places(row, place, key);
    QQuickItem* const control = land(LandingEvent::arrow_on_row, places).control;
    // Held where it was, the keyboard stays on its control, which a list made current again may
    // have taken it from.
    QQuickItem* const shown = control != nullptr ? control : focus;
    if (window.activeFocusItem() != shown) shown->forceActiveFocus(Qt::TabFocusReason);
    shown->setProperty("ring_waits_for_a_key", false);
    scroll_into_view(shown, true);
    return true;
}

}  // namespace quillmoor::app::keyboard
