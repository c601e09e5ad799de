#pragma once

#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

class QKeyEvent;

namespace quillmoor::app {

// The page keys, as the wheel scrolls: Up and Down a line, Page Up and Page Down a view less a
// line, Home and End (with Ctrl too) to the start and the end of the view the keyboard reads,
// which is the innermost one around the focus that scrolls, else the tallest that scrolls in
// the surface holding the focus, else in `page_area` (the page shown, whatever side-bar entry
// or tab holds the keyboard). A key the focused control took (a field, a list walked by arrows,
// a choice, a grid of days) never comes here, and a text field keeps every key: its caret's
// keys are its own. Whether the key moved a view, or would have, at its end: the key is then
// used up.
bool scroll_by_key(QQuickWindow& window, const QKeyEvent& key, QQuickItem* page_area);

}  // namespace quillmoor::app
