#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>

class QQuickItem;

namespace quillmoor::app {

// Qt 6.4 hands an assistive technology the plain text of a text field even in password
// mode, so a screen reader would read a typed password aloud. A password field that is
// protected gets an accessibility interface of its own: a text input with its label and
// its enabled and read-only states that never reports its text; assistive technologies
// can still set or replace the text, as typing does.
//
// Every FormTextField protects itself once made and whenever its echo mode changes, so no
// password field is left with the toolkit's interface. The toolkit builds a field's interface
// while the field is being created, before its echo mode is set, so protecting it drops that
// first interface. The name told is the field's `accessible_name` (its caption): Qt 6.4's
// Accessible attached object reads an empty name for an item in password mode, whatever
// `Accessible.name` holds. Its disabled state is the item's own, a disabled ancestor's included,
// which Qt 6.4's bridge does not tell (key_activators.hpp, with the rest of what it does).
class PasswordFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PasswordFields(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static void protect(QQuickItem* field);
};

}  // namespace quillmoor::app
