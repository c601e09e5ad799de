#pragma once

// Which texts of a window are not shown whole, as the user sees them: wider than their box
// on one line, elided, taller than their box once wrapped, shrunk below a readable size,
// drawn past the edge of the control they label, partly covered by a control, a text or a
// panel painted over them, or cut at the left or right by anything that clips (a scrolling
// table included, and the window's own edge). Only what a list or a
// page has scrolled vertically out of view is not cut: the user scrolls down to it, not
// sideways to an amount. A table's account, category or label that gives way to the
// figures beside it may be elided, its whole text in a tooltip over it; nothing else may.
// Shared by the window tests and the driven program's "fit" step,
// so one rule judges every screen.
//
// Judged are the Text items, whatever draws them (the toolkit's buttons, check boxes and
// tabs draw their labels with a Text of their own), and the text inputs: a combo box's
// current entry runs on past its end, a field not being typed in shows the end of a value
// too long for it, or hides digits of a figure. A field the user types in may show only the
// start of a long label: one line can hold no more, and the user reads the rest there.

#include <QtCore/qmetaobject.h>
#include <QtCore/qrect.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qcolor.h>
#include <QtQml/qjsvalue.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace quillmoor::app::testing {

// The least pixel size a text that shrinks to fit may be drawn at: DejaVu Sans, the one
// font here, loses the shapes of its letters below it.
inline constexpr int kLeastReadablePixelSize = 9;

// Every visible item under `root`, depth first.
inline void for_each_shown_item(QQuickItem* root, const std::function<void(QQuickItem&)>& visit) {
    if (root == nullptr || !root->isVisible() || root->opacity() <= 0.0) {
        return;
    }
    visit(*root);
    for (QQuickItem* child : root->childItems()) {
        for_each_shown_item(child, visit);
    }
}

// The objectNames from the window down to `item`, for a message that finds it again.
inline QString item_path(const QQuickItem& item) {
    QStringList names;
    for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) {
            names.prepend(at->objectName());
        }
    }
    return names.join(QLatin1Char('/'));
}

// A name for a clipping item in a message: its path, else its type.
inline QString clipper_name(const QQuickItem& item) {
    if (item.parentItem() == nullptr) return QStringLiteral("the window's edge");
    const QString path = item_path(item);
    return path.isEmpty() ? QString::fromLatin1(item.metaObject()->className()) : path;
}

// A text item the rule judges: a Text, or a text input not being typed in (a field shows
// its stored value whole, or hides digits or words of it; only while the user types in it
// may it scroll along the text).
inline bool is_judged_text(const QQuickItem& item) {
    if (item.inherits("QQuickText")) return true;
    return item.inherits("QQuickTextInput") && (!item.property("autoScroll").toBool() || !item.hasActiveFocus());
}

// A figure: digits with their grouping and decimal marks, a sign, a currency. A field
// that shows part of one misleads; a label shown from its start does not.
inline bool is_figure(const QString& text) {
    static const QRegularExpression figure(
        QStringLiteral("^\\s*[+\\-\u2212]?[0-9\\s.,'\u2019]*[0-9][0-9\\s.,'\u2019]*\\s*(\\p{Sc}|[A-Z]{3})?\\s*$"));
    return figure.match(text).hasMatch();
}

// Whether a text input shows the first character of its value at the start of its view
// (the input places its characters from 0 there, the view scrolled along them).
inline bool shows_its_start(const QQuickItem& item) {
    QRectF first;
    if (!QMetaObject::invokeMethod(const_cast<QQuickItem*>(&item), "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                                   Q_ARG(int, 0))) {
        return false;
    }
    return first.left() >= -0.5;
}

inline QString shown_text(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") ? item.property("displayText").toString()
                                            : item.property("text").toString();
}

// Where the glyphs of `item` lie, in scene coordinates: its alignment places them inside
// its box, between its paddings.
inline QRectF drawn_glyphs(const QQuickItem& item) {
    const bool input = item.inherits("QQuickTextInput");
    const qreal content_width = item.property(input ? "contentWidth" : "paintedWidth").toReal();
    const qreal content_height = item.property(input ? "contentHeight" : "paintedHeight").toReal();
    const qreal left_padding = item.property("leftPadding").toReal();
    const qreal top_padding = item.property("topPadding").toReal();
    const qreal room_width = std::max<qreal>(0, item.width() - left_padding - item.property("rightPadding").toReal());
    const qreal room_height = std::max<qreal>(0, item.height() - top_padding - item.property("bottomPadding").toReal());
    const qreal width = std::min(content_width, room_width);
    const qreal height = std::min(content_height, room_height);
    const int horizontal = item.property("horizontalAlignment").toInt();
    const int vertical = item.property("verticalAlignment").toInt();
    qreal left = left_padding;
    if (horizontal == Qt::AlignRight) left += room_width - width;
    if (horizontal == Qt::AlignHCenter) left += (room_width - width) / 2;
    qreal top = top_padding;
    if (vertical == Qt::AlignBottom) top += room_height - height;
    if (vertical == Qt::AlignVCenter) top += (room_height - height) / 2;
    return item.mapRectToScene(QRectF(left, top, width, height));
}

// The pixel size a text that shrinks to fit is drawn at, or 0 when it does not shrink.
inline int shrunk_pixel_size(const QQuickItem& item) {
    if (!item.inherits("QQuickText") || item.property("fontSizeMode").toInt() == 0) return 0;
    const QJSValue info = item.property("fontInfo").value<QJSValue>();
    return info.property(QStringLiteral("pixelSize")).toInt();
}

// The control `item` labels, when it lies in one: a button (the toolkit's or one of the
// program's, which raise "clicked()"), a check box, a tab, a combo box.
inline const QQuickItem* labelled_control(const QQuickItem& item) {
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickAbstractButton") || at->inherits("QQuickComboBox") ||
            at->metaObject()->indexOfSignal("clicked()") >= 0) {
            return at;
        }
        if (at->inherits("QQuickFlickable") || at->inherits("QQuickPopupItem")) return nullptr;
    }
    return nullptr;
}

// Why the glyphs at `drawn` are not all in view: cut at the left or right by an ancestor
// that clips or by the window's edge, or at the top or bottom by one that clips with no
// scrolling view between (what a list or a page scrolls out of view is reached by
// scrolling down). Glyphs wholly above or below a clipping ancestor are not shown at all:
// they are not judged.
inline QString cut_by_clipping(const QQuickItem& item, const QRectF& drawn) {
    bool scrolls_between = false;
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable")) scrolls_between = true;
        // The window's content item has no parent: the window's edge clips it.
        if (!at->clip() && at->parentItem() != nullptr) continue;
        const QRectF box = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
        if (drawn.bottom() <= box.top() || drawn.top() >= box.bottom()) return {};
        if (drawn.left() < box.left() - 1.0 || drawn.right() > box.right() + 1.0) {
            return QStringLiteral("cut sideways by %1").arg(clipper_name(*at));
        }
        if (!scrolls_between && (drawn.top() < box.top() - 1.0 || drawn.bottom() > box.bottom() + 1.0)) {
            return QStringLiteral("cut by %1").arg(clipper_name(*at));
        }
    }
    return {};
}

inline QRectF scene_box(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

// Why the glyphs of `item` are drawn where they cannot all be seen: past the edge of the
// control it labels, cut by anything that clips, or in a control that is.
inline QString drawn_outside(const QQuickItem& item) {
    const QRectF drawn = drawn_glyphs(item);
    if (const QQuickItem* control = labelled_control(item)) {
        const QRectF face = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        if (drawn.left() < face.left() - 1.0 || drawn.right() > face.right() + 1.0 || drawn.top() < face.top() - 1.0 ||
            drawn.bottom() > face.bottom() + 1.0) {
            return QStringLiteral("past the edge of %1").arg(clipper_name(*control));
        }
        // A control half out of the window or its card is not there to be pressed, even
        // where its label still shows.
        if (const QString cut = cut_by_clipping(*control, face); !cut.isEmpty()) {
            return QStringLiteral("its control %1").arg(cut);
        }
    }
    return cut_by_clipping(item, drawn);
}

// Whether `item` is the text of a table's cell in a column that gives way (an account, a
// category, a label: the row's `columns` list it under `give_way`), elided while its whole
// text is in the cell's tooltip ("cut_tooltip", loaded over the text): the one elision a
// user is not kept from reading. A figure, a state, an action or a column title is never
// shortened so.
inline bool elided_whole_in_tooltip(const QQuickItem& item) {
    if (!item.inherits("QQuickText") || item.property("horizontalAlignment").toInt() == Qt::AlignRight) return false;
    // The cell is the nearest item named "cell_" and its column's number.
    const QQuickItem* cell = item.parentItem();
    int column = -1;
    for (; cell != nullptr && column < 0; cell = column < 0 ? cell->parentItem() : cell) {
        bool numbered = false;
        const int number = cell->objectName().mid(5).toInt(&numbered);
        if (cell->objectName().startsWith(QLatin1String("cell_")) && numbered) column = number;
    }
    if (cell == nullptr || cell->parentItem() == nullptr) return false;
    const QJSValue give_way =
        cell->parentItem()->property("columns").value<QJSValue>().property(QStringLiteral("give_way"));
    const int count = give_way.property(QStringLiteral("length")).toInt();
    bool gives_way = false;
    for (int i = 0; i < count; ++i) gives_way = gives_way || give_way.property(i).toInt() == column;
    if (!gives_way) return false;
    const QString text = item.property("text").toString();
    const QRectF box = scene_box(item);
    for (const QQuickItem* child : cell->childItems()) {
        if (child->objectName() != QLatin1String("cut_tooltip") || !child->property("active").toBool()) continue;
        const auto* tooltip = child->property("item").value<QObject*>();
        if (tooltip != nullptr && tooltip->property("text").toString() == text &&
            scene_box(*child).adjusted(-1, -1, 1, 1).contains(box)) {
            return true;
        }
    }
    return false;
}

// Why `item` (a judged text) is not shown whole, or an empty string when it is.
inline QString why_not_whole(const QQuickItem& item) {
    const QString text = shown_text(item);
    if (text.trimmed().isEmpty() || item.width() <= 0 || item.height() <= 0) {
        return {};
    }
    // Elided whole in its tooltip, it is as wide and high as its box: only where it is drawn
    // is left to judge.
    if (item.property("truncated").toBool()) {
        if (!elided_whole_in_tooltip(item)) return QStringLiteral("elided");
        return drawn_outside(item);
    }
    const bool input = item.inherits("QQuickTextInput");
    const qreal painted_width = item.property(input ? "contentWidth" : "paintedWidth").toReal();
    const qreal painted_height = item.property(input ? "contentHeight" : "paintedHeight").toReal();
    // The line's room: a check box's label keeps its indicator's room as a padding.
    const qreal room = item.width() - item.property("leftPadding").toReal() - item.property("rightPadding").toReal();
    const bool wraps = !input && item.property("wrapMode").toInt() != 0;
    const bool shrinks = !input && item.property("fontSizeMode").toInt() != 0;
    if (input) {
        // Only a field the user can type in may show part of a label; a choice's entry is read whole.
        const bool may_show_start = item.isEnabled() && !item.property("readOnly").toBool() && !is_figure(text);
        if (painted_width > room + 0.5 && (!may_show_start || !shows_its_start(item))) {
            return QStringLiteral("%1 > %2 wide%3")
                .arg(painted_width)
                .arg(room)
                .arg(shows_its_start(item) ? QString() : QStringLiteral(", its start out of view"));
        }
    } else if (!wraps) {
        // The natural width holds the paddings; a shrinking text's painted width does not.
        if (shrinks ? painted_width > room + 0.5 : item.implicitWidth() > item.width() + 0.5) {
            return QStringLiteral("%1 > %2 wide")
                .arg(shrinks ? painted_width : item.implicitWidth())
                .arg(shrinks ? room : item.width());
        }
    } else if (painted_width > room + 0.5) {
        // A word longer than the line.
        return QStringLiteral("%1 > %2 wide once wrapped").arg(painted_width).arg(room);
    }
    if (!input && painted_height > item.height() + 1.0 && item.height() + 1.0 < item.implicitHeight()) {
        return QStringLiteral("%1 > %2 high").arg(painted_height).arg(item.height());
    }
    if (const int size = shrunk_pixel_size(item); size > 0 && size < kLeastReadablePixelSize) {
        return QStringLiteral("shrunk to %1 px").arg(size);
    }
    return drawn_outside(item);
}

// The shown items under `root` in the order they are painted: children by their z, those
// below zero under their parent.
inline void paint_order(QQuickItem* root, std::vector<QQuickItem*>& order) {
    if (root == nullptr || !root->isVisible() || root->opacity() <= 0.0) return;
    QList<QQuickItem*> children = root->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) {
        if (child->z() < 0) paint_order(child, order);
    }
    order.push_back(root);
    for (QQuickItem* child : children) {
        if (child->z() >= 0) paint_order(child, order);
    }
}

// A control that draws over what lies under it: a button, a check box, a tab, a combo box, a
// text field, a scroll bar, or one of the program's buttons (they raise "clicked()").
inline bool is_drawn_control(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickComboBox") ||
           item.inherits("QQuickTextInput") || item.inherits("QQuickScrollBar") ||
           item.metaObject()->indexOfSignal("clicked()") >= 0;
}

// A rectangle filled with an opaque colour.
inline bool is_opaque_fill(const QQuickItem& item) {
    if (!item.inherits("QQuickRectangle") || item.opacity() < 1.0) return false;
    return item.property("color").value<QColor>().alpha() == 255;
}

// The part of `rect` (scene) left in view by the ancestors of `item` that clip it, and by
// the scrolling views around it, whose content out of view above or below is not looked at.
inline QRectF in_view(const QQuickItem& item, QRectF rect) {
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        const QRectF box = scene_box(*at);
        if (at->clip()) rect = rect.intersected(box);
        if (at->inherits("QQuickFlickable")) {
            rect.setTop(std::max(rect.top(), box.top()));
            rect.setBottom(std::min(rect.bottom(), box.bottom()));
        }
        if (rect.width() <= 0 || rect.height() <= 0) return {};
    }
    return rect;
}

// Whether `over` lies across the top or bottom of the glyphs of `text` from outside a
// scrolling view that holds the text: a header, a footer or a scroll bar along the view's
// edge, under which the text was scrolled (the user scrolls it back into view).
inline bool across_scrolled_edge(const QQuickItem& text, const QQuickItem& over, const QRectF& glyphs,
                                 const QRectF& common) {
    if (common.width() < glyphs.width() - 1.0) return false;
    if (common.top() > glyphs.top() + 1.0 && common.bottom() < glyphs.bottom() - 1.0) return false;
    for (const QQuickItem* at = text.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable") && !at->isAncestorOf(&over)) return true;
    }
    return false;
}

// An item that may be painted over a text: its kind and the part of it in view.
struct Cover {
    QQuickItem* item = nullptr;
    bool text = false;
    bool control = false;
    bool fill = false;
    QRectF box;
};

// The items of `order` that may cover a text, looked at once per window.
inline std::vector<Cover> covers_of(const std::vector<QQuickItem*>& order) {
    std::vector<Cover> covers(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        QQuickItem& over = *order[i];
        Cover& cover = covers[i];
        cover.text = over.inherits("QQuickText") || (over.inherits("QQuickTextInput") && is_judged_text(over));
        cover.control = is_drawn_control(over);
        cover.fill = is_opaque_fill(over);
        if (!cover.text && !cover.control && !over.inherits("QQuickRectangle")) continue;
        if (cover.text && shown_text(over).trimmed().isEmpty()) continue;
        cover.item = &over;
        cover.box = in_view(over, cover.text ? drawn_glyphs(over) : scene_box(over));
    }
    return covers;
}

// What is painted over the glyphs of `text` (at `at` in the paint order), partly hiding them: a
// control, another text, or an opaque panel over part of them. An item that covers them
// all (a dialog's backdrop, a panel laid over the page) hides the text on purpose: what is
// painted after it is not looked at.
inline QString covered_by(const std::vector<Cover>& covers, std::size_t at, const QQuickItem& text,
                          const QRectF& glyphs) {
    // A control's background or indicator is named by its control.
    const auto name = [](const QQuickItem& over) {
        for (const QQuickItem* up = &over; up != nullptr; up = up->parentItem()) {
            if (is_drawn_control(*up)) return clipper_name(*up);
        }
        return clipper_name(over);
    };
    for (std::size_t i = at + 1; i < covers.size(); ++i) {
        const Cover& cover = covers[i];
        if (cover.item == nullptr) continue;
        const QRectF common = cover.box.intersected(glyphs);
        if (common.width() <= 2.0 || common.height() <= 2.0) continue;
        const QQuickItem& over = *cover.item;
        if (over.isAncestorOf(&text) || text.isAncestorOf(&over)) continue;
        const bool across_edge = across_scrolled_edge(text, over, glyphs, common);
        if (!cover.text && cover.box.contains(glyphs.adjusted(1, 1, -1, -1))) {
            // The last sliver of a row scrolled under the scroll bar at the view's edge lies
            // wholly under the bar, yet the user scrolls it back into view.
            if (over.inherits("QQuickScrollBar") && across_edge) continue;
            if (cover.control) return name(over);
            return {};
        }
        if (across_edge) continue;
        if (cover.text || cover.control || cover.fill) return name(over);
    }
    return {};
}

// The texts of `window` that are not shown whole: "path "text": why".
inline QStringList texts_not_shown_whole(QQuickWindow& window) {
    QStringList found;
    std::vector<QQuickItem*> order;
    paint_order(window.contentItem(), order);
    const std::vector<Cover> covers = covers_of(order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QQuickItem& item = *order[i];
        if (!is_judged_text(item)) {
            continue;
        }
        QString why = why_not_whole(item);
        if (why.isEmpty() && !shown_text(item).trimmed().isEmpty() && item.width() > 0 && item.height() > 0) {
            const QRectF glyphs = in_view(item, drawn_glyphs(item));
            if (glyphs.height() <= 2.0) continue;
            if (const QString over = covered_by(covers, i, item, glyphs); !over.isEmpty()) {
                why = QStringLiteral("covered by %1").arg(over);
            }
        }
        if (!why.isEmpty()) {
            found.append(QStringLiteral("%1 \"%2\": %3").arg(item_path(item), shown_text(item), why));
        }
    }
    return found;
}

}  // namespace quillmoor::app::testing
