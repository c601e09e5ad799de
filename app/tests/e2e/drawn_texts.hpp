#pragma once

// The texts the eye reads on the card or dialog shown on top of a window, for a reader from
// outside (the screen reader's walk) to find each in what that card tells assistive
// technology. A card is an item whose Accessible declares it a dialog or an alert (a question
// card); the one on top is the last of them shown in the window's order.

#include <QtGui/qaccessible.h>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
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

}  // namespace drawn_texts_detail

// The texts drawn on the card or dialog on top of `window`, one each, in the window's order;
// none while no card is shown.
inline QStringList texts_of_top_card(QQuickWindow& window) {
    QQuickItem* top = nullptr;
    drawn_texts_detail::find_top_card(window.contentItem(), top);
    QStringList texts;
    if (top != nullptr) drawn_texts_detail::collect_texts(top, texts);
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
