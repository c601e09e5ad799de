#pragma once

// The arrows on a list's row. A row's own buttons (its ✎, a badge: the program's buttons, whose
// keys pass every key but Space and Return on to the items around them) leave Up and Down to
// the list, whose own key navigation would move its current line and drop the keyboard to the
// page's "New" far above. Instead, on every list (a ListView of lines, a column of repeated
// rows), Up and Down walk to the same control of the row below or above, which the list makes
// and brings into view; at the list's ends, and for the other arrows and page keys, nothing
// moves: the keyboard never leaves the list by an arrow.

#include <QtGui/qevent.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app::keyboard {

// Answers `key`, pressed in `window`, when the keyboard is on a button of a list's row: true
// when the key is used up (walked, or held at the list's end), false when it is left to the
// window (another key, a field of the row, a control in no row).
bool walk_rows(QQuickWindow& window, const QKeyEvent& key);

}  // namespace quillmoor::app::keyboard
