#pragma once

// The keyboard rule every driven script judges after every step, and the window tests after
// each Tab: the keyboard on a shown, enabled control of the surface on top, of some size, in
// view and not under a shade, showing where it is (a caret, a toolkit control's visual focus,
// the program's own ring), and after a click a drawn ring only where the click left it. What
// finds the items (the paint order, what clips, the names in messages) is text_fit's, shared
// with the checks of cut texts.

#include <QtCore/qpointer.h>
#include <QtCore/qstring.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <utility>
#include <vector>

namespace quillmoor::app::testing {

// Whether `item` is the keys of a dialog, panel, editor or question (a `FormKeys` of a surface;
// a section's keys, which answer its presses alone, are its page's).
[[nodiscard]] bool surface_keys(const QQuickItem& item);

// Why the window's keyboard focus is not in view (out_of_view, or under a shade), or nothing.
// A focus that takes no room of its own is seen where the control around it is drawn.
[[nodiscard]] QString focus_out_of_view(QQuickWindow& window);

// Why the window's keyboard focus does not show where it is, or nothing. A field shows its
// caret; a toolkit control shows its focus while it reports a visual focus; the program's own
// buttons and badges draw a ring named "focus_ring" beside the item that takes their keys (a
// `KeyActivator` laid over them), loaded while they hold the focus. Anything else that takes the keyboard shows
// nothing.
[[nodiscard]] QString focus_unringed(QQuickWindow& window);

// Why the window's keyboard is not on a control the user can see and act on, or nothing: the
// window itself (or its content item) holds it, or an item that is hidden, disabled, of no
// size, or no control (a list, a loader, a panel's frame), or an item outside the topmost
// modal surface shown (a question over an editor, an editor over its page). A program's
// button takes its keys in a zero-wide item: its size is the button's.
[[nodiscard]] QString keyboard_astray(QQuickWindow& window);

// What the window showed as a click was given: the control holding the keyboard, and the
// dialogs, panels, editors and questions shown.
struct BeforeClick {
    QPointer<QQuickItem> focus;
    // Where that control stood, and where the pressed one stands, to know them again once
    // their row or list is made anew.
    QString focus_path;
    QString pressed_path;
    // Whether the press was given to a control that takes the keyboard (a button of the surface
    // on top, a side-bar entry while no surface is), which then holds it.
    bool pressed_takes_keyboard = false;
    // Each shown surface, and what it showed (its keys' `shows`: its mode and record).
    std::vector<std::pair<QPointer<QQuickItem>, QString>> surfaces;
};
// Whether a press on `pressed` gives the keyboard to the control it is part of: one that Tab
// reaches, shown and enabled, in the surface on top when a modal one is shown.
[[nodiscard]] bool takes_keyboard_on_press(QQuickWindow& window, const QQuickItem* pressed);

[[nodiscard]] BeforeClick before_click(QQuickWindow& window, const QQuickItem* pressed);

// Why a ring drawn after a click stands on a control the user did not press, or nothing. A
// click leaves the keyboard on the control pressed (`pressed`, or the control it is part of,
// or the same control made anew), or where it was when what was pressed takes no keyboard; a surface the click opened
// or showed for something else takes it itself (its first field, a question's safe answer), and one the click closed
// gives it back to its opener; a pressed control the click took away leaves it to what stands for it. Anywhere else a
// ring invites a Return the user never aimed (the next tab's first button after a tab click).
[[nodiscard]] QString ring_astray_after_click(QQuickWindow& window, const BeforeClick& before,
                                              const QQuickItem* pressed);

// What the page keys did to the view the user reads: the tallest that scrolls of `area` (where
// none is given the surface holding the keyboard, else the modal one on top, else the window's
// "page_area", else the window), or none where everything fits.
struct PageKeysWalk {
    // Why the keys do not walk that view from the keyboard where it is, or nothing: Home and
    // Page Up must bring it to its top, End and Page Down (each press moving it) to its end
    // with its last card in view, Down move it and Up bring it back, and none of them move the
    // keyboard.
    QString fault;
    // The view walked, and the Page Down presses from its top to its end.
    QString view;
    int page_downs = 0;
};
// Presses the keys on the window as the user does and leaves the view at its top.
[[nodiscard]] PageKeysWalk walk_page_keys(QQuickWindow& window, QQuickItem* area);

}  // namespace quillmoor::app::testing
