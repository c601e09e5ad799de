#pragma once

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
// frame_fit, figure_formats, french_texts, keyboard_rule, the driven program's steps) share.

#include <QtCore/qrect.h>
#include <QtCore/qstring.h>
#include <QtCore/qstringlist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <functional>
#include <vector>

namespace quillmoor::app::testing {

// ---- the checks

// The texts of `window` that are not shown whole: "path "text": why".
[[nodiscard]] QStringList texts_not_shown_whole(QQuickWindow& window);

// Why `item` is not in the visible part of what holds it: cut, or wholly hidden, by a list,
// table, panel or card that clips or scrolls it, or by the window's edge. An item in view
// shows whole, or fills the view where it is larger.
[[nodiscard]] QString out_of_view(const QQuickItem& item);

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

// A name for a clipping item in a message: its path, else its type.
[[nodiscard]] QString clipper_name(const QQuickItem& item);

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
