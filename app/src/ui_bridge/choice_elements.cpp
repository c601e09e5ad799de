/*
 * Finds by name, through Qt's meta-object system, whether an item can open a list, opens it, and
 * reports its changes to assistive technology. The expands() test guards the other functions, so a
 * null or unsuitable item is ignored. announce_expanded() ties the item's change signal to a child
 * announcer, which lives as long as the item.
 */
#include "choice_elements.hpp"

#include <QtGui/qaccessible.h>
#include <QtQuick/qquickitem.h>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>

namespace quillmoor::app::choice_elements {

namespace {

QMetaProperty expanded_property(const QQuickItem* item) {
    const QMetaObject* const type = item->metaObject();
    const int at = type->indexOfProperty("expanded");
    return at >= 0 ? type->property(at) : QMetaProperty();
}

}  // namespace

bool expands(const QQuickItem* item) {
    return item != nullptr && item->metaObject()->indexOfMethod("expand()") >= 0 && expanded_property(item).isValid();
}

bool expanded(const QQuickItem* item) { return expands(item) && item->property("expanded").toBool(); }

void expand(QQuickItem* item) {
    if (expands(item)) {
        QMetaObject::invokeMethod(item, "expand");
    }
}

ExpandedAnnouncer::ExpandedAnnouncer(QQuickItem* choice) : QObject(choice) {
    setObjectName(QStringLiteral("expanded_announcer"));
}

void ExpandedAnnouncer::changed() const {
    auto* const choice = static_cast<QQuickItem*>(parent());
    QAccessible::State state;
    // These flags name the states that changed, not their new values, so both are set whether the
    // list opened or closed.
    state.expanded = true;
    state.collapsed = true;
    QAccessibleStateChangeEvent event(choice, state);
    QAccessible::updateAccessibility(&event);
}

void announce_expanded(QQuickItem* item) {
    // An announcer already among the direct children means the signal is connected; a second would
    // announce every change twice.
    if (!expands(item) || item->findChild<ExpandedAnnouncer*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    const QMetaProperty property = expanded_property(item);
    if (!property.hasNotifySignal()) {
        return;
    }
    auto* const announcer = new ExpandedAnnouncer(item);
    const QMetaObject* const type = announcer->metaObject();
    // The signal is known only at run time, so the slot is looked up too; "changed()" must match
    // its declaration.
    QObject::connect(item, property.notifySignal(), announcer, type->method(type->indexOfSlot("changed()")));
}

}  // namespace quillmoor::app::choice_elements
