#pragma once

// The keys that move along a list's rows, one rule for every list, whichever holds the
// keyboard in it: a row's own buttons (its ✎, a badge: the program's buttons, whose keys pass
// every key but Space and Return on to the items around them), or the list's entry itself (a
// `KeyedEntry`: a list card's line, a table read row by row). Left to the items around them,
// the arrows and the page keys would move the list's current line and drop the keyboard to the
// page's "New" far above, or scroll the list away from the row holding the keyboard. Instead,
// on every list (a ListView of lines, a column of repeated rows), Up and Down go to the row
// below or above, Page Up and Page Down as many rows as a view's height shows (the innermost
// view that scrolls around the row), Home and End (Ctrl too) to the first and the last row,
// held at the list's ends; with Shift or Alt (Ctrl but on Home and End) they move nothing and
// are used up, so the list's own key navigation never takes them. Where a row's button holds
// the keyboard, it goes to the same control of the row asked for (`walk_rows`), made by its
// list, brought into view and ringed, and Left and Right move nothing, so the keyboard never
// leaves the list by these keys; where an entry holds it, the list brings the entry asked for
// (`entry_asked`) into view and gives it the keyboard.

#include <QtGui/qevent.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app::keyboard {

// The row a key asks for among a list's `count` rows, from the row `index`, `page` rows making
// a view's height: Up and Down the row beside, Page Up and Page Down a page, Home and End (with
// Ctrl too) the first and the last, held at the list's ends; -1 for a key that moves no row.
[[nodiscard]] int row_asked(int key, Qt::KeyboardModifiers modifiers, int index, int count, int page);

// The entry a key asks for from `entry` (a `KeyedEntry`), `entry`'s own for a key that moves
// held by another modifier, -1 for any other key: a
// ListView's line as a row's buttons walk that list (the same rows, the same page); a chart's
// value, which stands in no list, among its `entry_count` values by `page_entries` a page, and
// Left and Right as Up and Down where the values stand side by side (`sideways`).
[[nodiscard]] int entry_asked(QQuickItem* entry, int key, Qt::KeyboardModifiers modifiers);

// Answers `key`, pressed in `window`, when the keyboard is on a button of a list's row: true
// when the key is used up (walked, or held at the list's end), false when it is left to the
// window (another key, a field of the row, a control in no row).
bool walk_rows(QQuickWindow& window, const QKeyEvent& key);

}  // namespace quillmoor::app::keyboard
