#pragma once

// The texts the eye reads on the card or dialog shown on top of a window, for a reader from
// outside (the screen reader's walk) to find each in what that card tells assistive
// technology. A card is an item whose Accessible declares it a dialog or an alert (a question
// card); the one on top is the last of them shown in the window's order.

#include <QtGui/qaccessible.h>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQml/QJSValue>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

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

}  // namespace quillmoor::app::e2e
