#pragma once

// The texts the eye reads on the card or dialog shown on top of a window, for a reader from
// outside (the screen reader's walk) to find each in what that card tells assistive
// technology. A card is an item whose Accessible declares it a dialog or an alert (a question
// card); the one on top is the last of them shown in the window's order.

#include <optional>

#include <QtGui/qaccessible.h>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQml/QJSValue>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <vector>

namespace quillmoor::app::e2e {

namespace drawn_texts_detail {

inline const QObject* accessible_of(const QQuickItem& item) {
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached")) return child;
    }
    return nullptr;
}

inline bool is_card(const QQuickItem& item) {
    const QObject* const accessible = accessible_of(item);
    if (accessible == nullptr || accessible->property("ignored").toBool()) return false;
    const int role = accessible->property("role").toInt();
    return role == QAccessible::Dialog || role == QAccessible::AlertMessage;
}

inline bool drawn(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > 0 && item.width() > 0 && item.height() > 0;
}

// Whether the middle of `item` shows through every ancestor that clips it (a list's rows
// kept beyond its view are not read by the eye).
inline bool in_view(const QQuickItem& item) {
    const QPointF middle = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->clip() && !at->mapRectToScene(QRectF(0, 0, at->width(), at->height())).contains(middle)) {
            return false;
        }
    }
    return true;
}

inline void find_top_card(QQuickItem* item, QQuickItem*& top) {
    if (item == nullptr || !drawn(*item)) return;
    if (is_card(*item)) top = item;
    for (QQuickItem* child : item->childItems()) find_top_card(child, top);
}

inline void collect_texts(QQuickItem* item, QStringList& texts) {
    if (item == nullptr || !item->isVisible() || item->opacity() <= 0) return;
    if (item->inherits("QQuickText") && drawn(*item) && in_view(*item)) {
        const QString text = item->property("text").toString().simplified();
        if (!text.isEmpty()) texts.append(text);
    }
    for (QQuickItem* child : item->childItems()) collect_texts(child, texts);
}

inline bool is_shade(const QQuickItem& item) {
    return item.objectName() == QLatin1String("editor_shade") ||
           item.objectName() == QLatin1String("shade_press_catcher");
}

inline void find_top_shade(QQuickItem* item, QQuickItem*& top) {
    if (item == nullptr || !item->isVisible()) return;
    if (is_shade(*item)) top = item;
    for (QQuickItem* child : item->childItems()) find_top_shade(child, top);
}

inline void collect_clipped(QQuickItem* item, QList<QRectF>& boxes) {
    if (item == nullptr || !drawn(*item)) return;
    const QObject* const accessible = accessible_of(*item);
    if (accessible != nullptr && !accessible->property("ignored").toBool() && !in_view(*item)) {
        boxes.append(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    }
    for (QQuickItem* child : item->childItems()) collect_clipped(child, boxes);
}

}  // namespace drawn_texts_detail

// What the eye sees on top of `window` and what lies under it, in the window's coordinates:
// what stands over the last shade shown (a question card's, a dialog's, an editor's laid over
// its page), where the user acts; none while no shade shows.
struct TopSurface {
    // What stands over the shade: each part of its host drawn after it (the editor, the actions
    // a page keeps within reach above it), and the surface a question's shade names.
    QList<QRectF> over;
    // What the shade lies over: the window, or the part of it the surface covers (a page).
    QRectF shade;
};

inline QRectF scene_box(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

inline std::optional<TopSurface> top_surface_box(QQuickWindow& window) {
    QQuickItem* shade = nullptr;
    drawn_texts_detail::find_top_shade(window.contentItem(), shade);
    QQuickItem* const host = shade != nullptr ? shade->parentItem() : nullptr;
    if (host == nullptr) return std::nullopt;
    TopSurface top{.over = {}, .shade = scene_box(*shade)};
    if (const auto* surface = qobject_cast<QQuickItem*>(shade->property("surface").value<QObject*>())) {
        top.over.append(scene_box(*surface));
    }
    const QList<QQuickItem*> parts = host->childItems();
    const auto shade_at = parts.indexOf(shade);
    for (qsizetype at = 0; at < parts.size(); ++at) {
        const QQuickItem* const part = parts.at(at);
        const bool above = part->z() > shade->z() || (part->z() == shade->z() && at > shade_at);
        // A part that draws nothing (a loader not loaded) stands over nothing.
        const bool draws = std::ranges::any_of(
            part->childItems(), [](const QQuickItem* child) { return drawn_texts_detail::drawn(*child); });
        if (above && draws && drawn_texts_detail::drawn(*part)) top.over.append(scene_box(*part));
    }
    return top;
}

// The extents of every element of the accessible tree that a view around it clips away (its
// middle hidden), in the window's coordinates: the eye does not read it there.
inline QList<QRectF> clipped_element_boxes(QQuickWindow& window) {
    QList<QRectF> boxes;
    drawn_texts_detail::collect_clipped(window.contentItem(), boxes);
    return boxes;
}

// The texts drawn on the card or dialog on top of `window`, one each, in the window's order;
// none while no card is shown.
inline QStringList texts_of_top_card(QQuickWindow& window) {
    QQuickItem* top = nullptr;
    drawn_texts_detail::find_top_card(window.contentItem(), top);
    QStringList texts;
    if (top != nullptr) drawn_texts_detail::collect_texts(top, texts);
    return texts;
}

// The texts the forms shown in `window` compute for the user (each form lists them as its
// `computed_texts`), those shown and in view, in the window's order: a reader from outside
// finds each in what the window tells it. Under a card or dialog on top only its own: what
// stands behind it is out of the reader's reach while it is up.
inline QStringList computed_texts_shown(QQuickWindow& window) {
    QStringList texts;
    const auto visit = [&texts](const auto& self, QQuickItem* item) -> void {
        if (item == nullptr || !item->isVisible() || item->opacity() <= 0) return;
        const QVariant listed = item->property("computed_texts");
        if (listed.isValid()) {
            const QJSValue list = listed.value<QJSValue>();
            const int count = list.property(QStringLiteral("length")).toInt();
            for (int i = 0; i < count; ++i) {
                auto* const text = qobject_cast<QQuickItem*>(list.property(static_cast<quint32>(i)).toQObject());
                if (text == nullptr || !drawn_texts_detail::drawn(*text) || !drawn_texts_detail::in_view(*text)) {
                    continue;
                }
                const QString said = text->property("text").toString().simplified();
                if (!said.isEmpty()) texts.append(said);
            }
        }
        for (QQuickItem* child : item->childItems()) self(self, child);
    };
    QQuickItem* top = nullptr;
    drawn_texts_detail::find_top_card(window.contentItem(), top);
    visit(visit, top != nullptr ? top : window.contentItem());
    return texts;
}

// A card of a page (an item holding a card's face, "card_face") as the eye reads it: the title
// drawn on it (its first text named "…title") and every text drawn on it in view.
struct PageCard {
    QString title;
    QStringList texts;
};

namespace drawn_texts_detail {

inline void find_page_cards(QQuickItem* item, std::vector<PageCard>& cards) {
    if (item == nullptr || !drawn(*item)) return;
    const QList<QQuickItem*> children = item->childItems();
    const bool card = std::ranges::any_of(
        children, [](const QQuickItem* child) { return child->objectName() == QLatin1String("card_face"); });
    if (card && in_view(*item)) {
        PageCard found;
        std::vector<QQuickItem*> all{item};
        for (std::size_t at = 0; at < all.size(); ++at) {
            QQuickItem* const part = all[at];
            if (!part->isVisible()) continue;
            if (found.title.isEmpty() && part->inherits("QQuickText") &&
                part->objectName().endsWith(QLatin1String("title"))) {
                found.title = part->property("text").toString().simplified();
            }
            for (QQuickItem* child : part->childItems()) all.push_back(child);
        }
        collect_texts(item, found.texts);
        if (!found.title.isEmpty()) cards.push_back(std::move(found));
    }
    for (QQuickItem* child : children) find_page_cards(child, cards);
}

}  // namespace drawn_texts_detail

// The cards of the page in view, where no card or dialog lies on top of it.
inline std::vector<PageCard> page_cards(QQuickWindow& window) {
    QQuickItem* top = nullptr;
    drawn_texts_detail::find_top_card(window.contentItem(), top);
    std::vector<PageCard> cards;
    if (top == nullptr) drawn_texts_detail::find_page_cards(window.contentItem(), cards);
    return cards;
}

}  // namespace quillmoor::app::e2e
