#pragma once

// Which texts of a card or frame the user cannot read there, wherever the page is
// scrolled: a text given no room at all (a column or a field laid out at no width shows
// nothing, and nothing else tells that it is missing), and a text drawn past the edge of
// the frame that holds it (a box of a form running out of its card). What a list inside
// the frame has scrolled out of its own view is not judged: the user scrolls it back.
// Shared by the driven program's "inside" step and the window tests.

#include <QtCore/qrect.h>
#include <QtCore/qstringlist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>

#include "text_fit.hpp"

namespace quillmoor::app::testing {

// The part of `rect` (scene) that the ancestors of `item` below `frame` leave shown: those
// that clip, and the lists, whose rows out of view are scrolled to, not cut.
inline QRectF shown_inside(const QQuickItem& item, const QQuickItem& frame, QRectF rect) {
    for (const QQuickItem* at = item.parentItem(); at != nullptr && at != &frame; at = at->parentItem()) {
        if (at->clip() || at->inherits("QQuickFlickable")) rect = rect.intersected(scene_box(*at));
        if (rect.width() <= 0 || rect.height() <= 0) return {};
    }
    return rect;
}

// How far `rect` reaches past `box` on its farthest side (0 or less: inside).
inline qreal reach_past(const QRectF& box, const QRectF& rect) {
    return std::max(
        {box.left() - rect.left(), rect.right() - box.right(), box.top() - rect.top(), rect.bottom() - box.bottom()});
}

// The texts and controls under `frame` that it does not hold: "path "text": why". A control
// (a choice box, a check box) past the frame's edge is judged by its box, whose start may
// still hold its words.
inline QStringList texts_outside_frame(QQuickItem& frame) {
    QStringList found;
    const QRectF box = scene_box(frame);
    for_each_shown_item(&frame, [&](QQuickItem& item) {
        if (&item == &frame) return;
        if (item.inherits("QQuickControl") && item.width() >= 1.0 && item.height() >= 1.0) {
            const QRectF shown = shown_inside(item, frame, scene_box(item));
            if (!shown.isEmpty() && reach_past(box, shown) > 0.5) {
                found.append(QStringLiteral("%1: a control drawn past the edge of %2 (%3 px)")
                                 .arg(item_path(item), item_path(frame))
                                 .arg(qRound(reach_past(box, shown))));
            }
        }
        if (!is_judged_text(item)) return;
        const QString text = shown_text(item);
        if (text.trimmed().isEmpty()) return;
        // Laid out at no width or height, it shows nothing of itself, not even an ellipsis.
        if (item.width() < 1.0 || item.height() < 1.0) {
            if (!shown_inside(item, frame, scene_box(item).adjusted(0, 0, 1, 1)).isEmpty()) {
                found.append(QStringLiteral("%1 \"%2\": given no room (%3 x %4)")
                                 .arg(item_path(item), text)
                                 .arg(item.width())
                                 .arg(item.height()));
            }
            return;
        }
        const QRectF glyphs = shown_inside(item, frame, drawn_glyphs(item));
        if (glyphs.isEmpty()) return;
        if (reach_past(box, glyphs) > 0.5) {
            found.append(QStringLiteral("%1 \"%2\": drawn past the edge of %3 (%4 px)")
                             .arg(item_path(item), text, item_path(frame))
                             .arg(qRound(reach_past(box, glyphs))));
        }
    });
    return found;
}

// What the views that scroll up and down, each scrolled to its end, do not show whole of their
// last part (the text, control or card lowest in each, among those no view inside it holds): a
// form's last line left under the editor's foot is read by no scroll. "path "text": why" for
// each such view.
inline QStringList ends_cut(QQuickWindow& window) {
    QStringList found;
    const std::vector<QQuickItem*> parts = parts_to_reach(window);
    const auto view_of = [](const QQuickItem& item) -> const QQuickItem* {
        for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
            if (at->inherits("QQuickFlickable")) return at;
        }
        return nullptr;
    };
    for_each_shown_item(window.contentItem(), [&](QQuickItem& view) {
        if (!view.inherits("QQuickFlickable") || view.height() < 1.0) return;
        if (view.property("contentHeight").toReal() <= view.height() + 0.5) return;
        const QQuickItem* last = nullptr;
        for (const QQuickItem* part : parts) {
            if (view_of(*part) != &view) continue;
            if (last == nullptr || scene_box(*part).bottom() > scene_box(*last).bottom()) last = part;
        }
        if (last == nullptr) return;
        const QRectF box = scene_box(*last);
        const QRectF shown = box.intersected(scene_box(view));
        if (shown.height() < box.height() - 1.0) {
            found.append(QStringLiteral("%1: %2 of %3 px in view of %4 at its end")
                             .arg(part_name(*last))
                             .arg(qRound(std::max<qreal>(0, shown.height())))
                             .arg(qRound(box.height()))
                             .arg(item_path(view)));
        }
    });
    return found;
}

// How many of the lines of `list` (a ListView) show whole, together with the titles over them:
// none while a part of `titles` is out of view (past the window's edge, or cut by a view that
// clips or scrolls it), else the lines whose whole box is in view.
inline int whole_lines_under_titles(const QQuickWindow& window, const QQuickItem& titles, const QQuickItem& list) {
    const QRectF window_box = scene_box(*window.contentItem());
    const auto whole = [&](const QQuickItem& item) {
        const QRectF box = scene_box(item);
        const QRectF shown = in_view(item, box).intersected(window_box);
        return box.height() > 0 && shown.height() >= box.height() - 0.5 && shown.width() >= box.width() - 0.5;
    };
    if (!whole(titles)) return 0;
    const auto* content = list.property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return 0;
    int count = 0;
    for (const QQuickItem* line : content->childItems()) {
        if (line->isVisible() && line->height() >= 1.0 && whole(*line)) ++count;
    }
    return count;
}

}  // namespace quillmoor::app::testing
