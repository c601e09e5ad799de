#pragma once

#include <QtCore/qpointer.h>

// Which texts of a window are not shown whole, as the user sees them: wider than their box
// on one line, elided, taller than their box once wrapped, shrunk below a readable size,
// drawn past the edge of the control they label, partly covered by a control, a text or a
// panel painted over them, or cut at the left or right by anything that clips (a scrolling
// table included, and the window's own edge). Only what a list or a
// page has scrolled vertically out of view is not cut: the user scrolls down to it, not
// sideways to an amount. A table's account, category or label that gives way to the
// figures beside it may be elided, its whole text in a tooltip over it, once it shows at
// least twelve characters and no other room is left to take; nothing else may.
// A text is drawn at the size of its kind: not shrunk more than a step below its own size
// nor below the least size it names, and at one size with the same text of the other rows
// of its table's column, the other cards of its row of key figures, the other titles of its
// row of cards. A list at its start shows no row cut in half while the window has room below
// it. A text stays inside the card, frame, row or badge that holds it (drawn past its edge it
// lies on the page or under the next card). A table shows every column its layout declares,
// in its header and its rows, and keeps its titles in view while its lines show.
// Shared by the window tests and the driven program's "fit" step,
// so one rule judges every screen.
//
// Judged are the Text items, whatever draws them (the toolkit's buttons, check boxes and
// tabs draw their labels with a Text of their own), and the text inputs: a combo box's
// current entry runs on past its end, a field not being typed in shows the end of a value
// too long for it, or hides digits of a figure. A field the user types in may show only the
// start of a long label: one line can hold no more, and the user reads the rest there.
//
// The checks are declared first; then what they and the other window checks (contrast_fit,
// frame_fit, figure_formats, french_texts, the driven program's steps) share.

#include <QtCore/qrect.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <functional>
#include <utility>
#include <vector>

namespace quillmoor::app::testing {

// ---- the checks

// The texts of `window` that are not shown whole: "path "text": why".
[[nodiscard]] QStringList texts_not_shown_whole(QQuickWindow& window);

// Why `item` is not in the visible part of what holds it: cut, or wholly hidden, by a list,
// table, panel or card that clips or scrolls it, or by the window's edge. An item in view
// shows whole, or fills the view where it is larger.
[[nodiscard]] QString out_of_view(const QQuickItem& item);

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
    // Each shown surface, and what it showed (its keys' `shows`: its mode and record).
    std::vector<std::pair<QPointer<QQuickItem>, QString>> surfaces;
};
[[nodiscard]] BeforeClick before_click(QQuickWindow& window, const QQuickItem* pressed);

// Why a ring drawn after a click stands on a control the user did not press, or nothing. A
// click leaves the keyboard on the control pressed (`pressed`, or the control it is part of,
// or the same control made anew) or where it was; a surface the click opened or showed for
// something else takes it itself (its first field, a question's safe answer), and one the
// click closed gives it back to its opener; a pressed control the click took away leaves it
// to what stands for it. Anywhere else a ring
// invites a Return the user never aimed (the next tab's first button after a tab click).
[[nodiscard]] QString ring_astray_after_click(QQuickWindow& window, const BeforeClick& before,
                                              const QQuickItem* pressed);

// The pixel size a text declares, and the size it is drawn at (less, when it shrinks to fit).
[[nodiscard]] int own_pixel_size(const QQuickItem& item);
[[nodiscard]] int drawn_pixel_size(const QQuickItem& item);

// Whether `item` is a field the user types in.
[[nodiscard]] bool is_typed_field(const QQuickItem& item);

// Whether the whole of `item` is in view: inside its window and every ancestor that clips
// it, nothing of it scrolled away by a list or a page around it.
[[nodiscard]] bool wholly_in_view(const QQuickItem& item);

// What the user of a window must be able to bring into view: each text that shows
// something, each control but a scroll bar, and each card (an item named "card").
[[nodiscard]] std::vector<QQuickItem*> parts_to_reach(QQuickWindow& window);

// ---- what the checks share

// Every visible item under `root`, depth first.
void for_each_shown_item(QQuickItem* root, const std::function<void(QQuickItem&)>& visit);

// The objectNames from the window down to `item`, for a message that finds it again.
[[nodiscard]] QString item_path(const QQuickItem& item);

// A text item the rule judges: a Text, or a text input not being typed in (a field shows
// its stored value whole, or hides digits or words of it; only while the user types in it
// may it scroll along the text).
[[nodiscard]] bool is_judged_text(const QQuickItem& item);

[[nodiscard]] QString shown_text(const QQuickItem& item);

// Where the glyphs of `item` lie, in scene coordinates: its alignment places them inside
// its box, between its paddings.
[[nodiscard]] QRectF drawn_glyphs(const QQuickItem& item);

// The control `item` labels, when it lies in one: a button (the toolkit's or one of the
// program's, which raise "clicked()"), a check box, a tab, a combo box.
[[nodiscard]] const QQuickItem* labelled_control(const QQuickItem& item);

[[nodiscard]] QRectF scene_box(const QQuickItem& item);

// The shown items under `root` in the order they are painted: children by their z, those
// below zero under their parent.
void paint_order(QQuickItem* root, std::vector<QQuickItem*>& order);

// A control that draws over what lies under it: a button, a check box, a tab, a combo box, a
// text field, a scroll bar, or one of the program's buttons (they raise "clicked()").
[[nodiscard]] bool is_drawn_control(const QQuickItem& item);

// The part of `rect` (scene) left in view by the ancestors of `item` that clip it, and by
// the scrolling views around it, whose content out of view above or below is not looked at.
[[nodiscard]] QRectF in_view(const QQuickItem& item, QRectF rect);

// An item that may be painted over a text: its kind and the part of it in view.
struct Cover {
    QQuickItem* item = nullptr;
    bool text = false;
    bool control = false;
    bool fill = false;
    QRectF box;
};

// The items of `order` that may cover a text, looked at once per window.
[[nodiscard]] std::vector<Cover> covers_of(const std::vector<QQuickItem*>& order);

// The rows of a scrolling list: the items of its content, or of the one column that holds them.
[[nodiscard]] QList<QQuickItem*> rows_of(QQuickItem& list);

// What names an item in a message: its objectName path, and what it reads when it shows a text.
[[nodiscard]] QString part_name(const QQuickItem& item);

}  // namespace quillmoor::app::testing
