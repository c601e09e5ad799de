#pragma once

// Which texts of a window are not shown whole: wider than their box on one line, elided,
// taller than their box once wrapped, or cut by an ancestor that clips without scrolling.
// Shared by the window tests and the driven program's "fit" step, so one rule judges every
// screen.

#include <QtCore/qrect.h>
#include <QtCore/qstringlist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <functional>

namespace quillmoor::app::testing {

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

// The first ancestor that cuts what lies outside it and is not a scrolling view (content
// scrolled out of a list is not cut: the user scrolls to it).
inline const QQuickItem* clipping_ancestor(const QQuickItem& item) {
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable")) {
            return nullptr;
        }
        const QQuickItem* parent = at->parentItem();
        if (at->clip() && (parent == nullptr || !parent->inherits("QQuickFlickable"))) {
            return at;
        }
    }
    return nullptr;
}

// Why `item` (a Text) is not shown whole, or an empty string when it is.
inline QString why_not_whole(const QQuickItem& item) {
    const QString text = item.property("text").toString();
    if (text.trimmed().isEmpty() || item.width() <= 0 || item.height() <= 0) {
        return {};
    }
    if (item.property("truncated").toBool()) {
        return QStringLiteral("elided");
    }
    const qreal painted_width = item.property("paintedWidth").toReal();
    const qreal painted_height = item.property("paintedHeight").toReal();
    const bool wraps = item.property("wrapMode").toInt() != 0;
    const bool shrinks = item.property("fontSizeMode").toInt() != 0;
    if (!wraps) {
        const qreal natural = shrinks ? painted_width : item.implicitWidth();
        if (natural > item.width() + 0.5) {
            return QStringLiteral("%1 > %2 wide").arg(natural).arg(item.width());
        }
    } else if (painted_width > item.width() + 0.5) {
        // A word longer than the line.
        return QStringLiteral("%1 > %2 wide once wrapped").arg(painted_width).arg(item.width());
    }
    if (painted_height > item.height() + 1.0 && item.height() + 1.0 < item.implicitHeight()) {
        return QStringLiteral("%1 > %2 high").arg(painted_height).arg(item.height());
    }
    if (const QQuickItem* clip = clipping_ancestor(item)) {
        const QRectF box = clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height()));
        const qreal drawn_width = std::min(painted_width, item.width());
        // Where the text's glyphs lie: its alignment places them inside its own box.
        const int align = item.property("horizontalAlignment").toInt();
        qreal left = 0;
        if (align == Qt::AlignRight) left = item.width() - drawn_width;
        if (align == Qt::AlignHCenter) left = (item.width() - drawn_width) / 2;
        const QRectF drawn = item.mapRectToScene(QRectF(left, 0, drawn_width, std::min(painted_height, item.height())));
        const bool inside = drawn.left() >= box.left() - 1.0 && drawn.right() <= box.right() + 1.0;
        const bool outside = drawn.right() <= box.left() || drawn.left() >= box.right() ||
                             drawn.bottom() <= box.top() || drawn.top() >= box.bottom();
        if (!inside && !outside) {
            return QStringLiteral("cut by %1").arg(item_path(*clip));
        }
    }
    return {};
}

// The texts of `window` that are not shown whole: "path "text": why".
inline QStringList texts_not_shown_whole(QQuickWindow& window) {
    QStringList found;
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        if (!item.inherits("QQuickText")) {
            return;
        }
        const QString why = why_not_whole(item);
        if (!why.isEmpty()) {
            found.append(QStringLiteral("%1 \"%2\": %3").arg(item_path(item), item.property("text").toString(), why));
        }
    });
    return found;
}

}  // namespace quillmoor::app::testing
