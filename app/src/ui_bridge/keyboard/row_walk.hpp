#pragma once

// The keys that move along a list's rows. A row's own buttons (its ✎, a badge: the program's
// buttons, whose keys pass every key but Space and Return on to the items around them) leave
// the arrows and the page keys to the items around them, whose own key navigation would move
// the list's current line and drop the keyboard to the page's "New" far above, or scroll the
// list away from the row holding the keyboard. Instead, on every list (a ListView of lines, a
// column of repeated rows), Up and Down walk to the same control of the row below or above,
// Page Up and Page Down a view's height of rows, Home and End (Ctrl too) to the first and the
// last row, each made by its list and brought into view, ringed; at the list's ends the row
// holding the keyboard is held in view, and Left and Right move nothing: the keyboard never
// leaves the list by these keys. The entries a list walks itself (`KeyedEntry`) ask the same
// rule where a key takes them (`row_asked`).

#include <QtGui/qevent.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app::keyboard {

// The row a key asks for among a list's `count` rows, from the row `index`, `page` rows making
// a view's height: Up and Down the row beside, Page Up and Page Down a page, Home and End (with
// Ctrl too) the first and the last, held at the list's ends; -1 for a key that moves no row.
[[nodiscard]] int row_asked(int key, Qt::KeyboardModifiers modifiers, int index, int count, int page);

// Answers `key`, pressed in `window`, when the keyboard is on a button of a list's row: true
// when the key is used up (walked, or held at the list's end), false when it is left to the
// window (another key, a field of the row, a control in no row).
bool walk_rows(QQuickWindow& window, const QKeyEvent& key);

}  // namespace quillmoor::app::keyboard
