#pragma once

// Every point inside a surface (an editor, a side panel, a dialog, a card, a history) is inside
// it: a press there is taken by the surface or by one of its own parts, never by what lies
// behind it. The judge presses the parts of a surface that are no control (its title band, the
// band under its ×, its margins, the gaps between its fields and in its footer) and names the
// press that went elsewhere or changed the window.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include "text_fit.hpp"

namespace quillmoor::app::testing {

// The part of a surface the user sees as it: its card where its keys' item also holds the
// shade around the card (a question, a history, the file chooser), else the whole item.
inline QQuickItem* surface_frame(QQuickItem& area) {
    const QList<QQuickItem*> children = area.childItems();
    const auto is_shade = [](const QQuickItem* item) {
        return item->isVisible() && item->objectName() == QLatin1String("shade_press_catcher");
    };
    // The shade stands beside the card, or in the backdrop under it.
    const bool shaded = std::ranges::any_of(children, [&](const QQuickItem* child) {
        return is_shade(child) || std::ranges::any_of(child->childItems(), is_shade);
    });
    if (!shaded) return &area;
    QQuickItem* card = nullptr;
    for (QQuickItem* const child : children) {
        // The backdrop fills the item; the card stands inside it.
        if (child->isVisible() && child->inherits("QQuickRectangle") &&
            (child->width() < area.width() || child->height() < area.height())) {
            card = child;
        }
    }
    return card != nullptr ? card : &area;
}

// The part of `frame` shown in the window.
inline QRectF shown_part(const QQuickItem& frame, const QQuickWindow& view) {
    return in_view(frame, scene_box(frame)).intersected(QRectF(0, 0, view.width(), view.height()));
}

// The points of `rect` a `step` px apart, 2 px in from its edges, on whole pixels as a press
// lands.
inline std::vector<QPointF> grid_points(const QRectF& rect, qreal step) {
    std::vector<QPointF> points;
    if (rect.width() < 4 || rect.height() < 4) return points;
    for (qreal y = std::ceil(rect.top() + 2); y <= rect.bottom() - 2; y += step) {
        for (qreal x = std::ceil(rect.left() + 2); x <= rect.right() - 2; x += step) points.emplace_back(x, y);
    }
    return points;
}

// The shown items under `root` from the lowest to the topmost, as presses meet them: children
// by their z, those below zero under their parent. A transparent item takes presses too (a
// question fading in already answers them).
inline void stacking_order(QQuickItem* root, std::vector<QQuickItem*>& order) {
    if (root == nullptr || !root->isVisible()) return;
    QList<QQuickItem*> children = root->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* const child : children) {
        if (child->z() < 0) stacking_order(child, order);
    }
    order.push_back(root);
    for (QQuickItem* const child : children) {
        if (child->z() >= 0) stacking_order(child, order);
    }
}

// The parts of the window that take a press, topmost first, with the part of each in view.
struct PressTakers {
    // Held weakly: a press may take parts away at once (a question answered).
    std::vector<std::pair<QPointer<QQuickItem>, QRectF>> takers;

    explicit PressTakers(QQuickWindow& view) {
        std::vector<QQuickItem*> order;
        stacking_order(view.contentItem(), order);
        for (auto at = order.rbegin(); at != order.rend(); ++at) {
            QQuickItem* const item = *at;
            if (!item->isEnabled() || !(item->acceptedMouseButtons() & Qt::LeftButton)) continue;
            const QRectF box = in_view(*item, scene_box(*item));
            if (!box.isEmpty()) takers.emplace_back(item, box);
        }
    }

    // Whether a control of the surface `area` lies under `point`, under whatever part over it
    // lets the press go on.
    bool control_at(QPointF point, const QQuickItem& area) const;

    // The part a press at `point` goes to first, or null.
    QQuickItem* at(QPointF point) const {
        for (const auto& [item, box] : takers) {
            if (!item.isNull() && box.contains(point)) return item.data();
        }
        return nullptr;
    }
};

// Whether `item` lies in `area` (or is it).
inline bool within(const QQuickItem* item, const QQuickItem& area) {
    return item != nullptr && (item == &area || area.isAncestorOf(item));
}

// Whether a press on `taker`, a part of the surface `area`, is a control's (a button, a field, a
// row): the judge leaves those alone. The surface itself, its scrolling body and its shade are
// no control: a press on them does nothing.
inline bool surface_control(const QQuickItem& taker, const QQuickItem& area) {
    return within(&taker, area) && &taker != &area && !taker.inherits("QQuickFlickable") &&
           taker.objectName() != QLatin1String("shade_press_catcher");
}

// The name of a part a press went to.
inline QString taker_name(const QQuickItem* taker) {
    if (taker == nullptr) return QStringLiteral("nothing");
    const QString path = item_path(*taker);
    if (!path.isEmpty()) return path;
    const QQuickItem* named = taker->parentItem();
    while (named != nullptr && item_path(*named).isEmpty()) named = named->parentItem();
    return QString::fromLatin1(taker->metaObject()->className()) +
           (named != nullptr ? QStringLiteral(" in ") + item_path(*named) : QString());
}

// The window as a press on no control must leave it: the surface the keyboard is in, the item
// holding the keyboard and the modal surface on top.
struct PressScene {
    QPointer<QQuickItem> area;
    QPointer<QQuickItem> focus;
    const QQuickItem* top = nullptr;
};

inline bool PressTakers::control_at(QPointF point, const QQuickItem& area) const {
    return std::ranges::any_of(takers, [&](const auto& taker) {
        return !taker.first.isNull() && taker.second.contains(point) && surface_control(*taker.first, area);
    });
}

}  // namespace quillmoor::app::testing
