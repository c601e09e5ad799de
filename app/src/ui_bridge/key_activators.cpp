#include "key_activators.hpp"

#include <QtGui/qaccessible.h>
#include <QtGui/qaccessibleobject.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "accessible_items.hpp"
#include "choice_elements.hpp"
#include "modal_surfaces.hpp"
#include "page_press.hpp"
#include "presses.hpp"
#include "row_walk.hpp"

namespace quillmoor::app {

namespace {

bool is_key_activator(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item != nullptr && item->property("key_activator").toBool();
}

// The announced items under `item`: an item left out of the tree lends its place to its own.
void announced_children(const QQuickItem* item, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
        if (accessible_items::announced(child)) {
            found.append(child);
        } else {
            announced_children(child, found);
        }
    }
}

QList<QQuickItem*> announced_children(const QQuickItem* item) {
    QList<QQuickItem*> found;
    announced_children(item, found);
    return found;
}

class KeyActivatorAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit KeyActivatorAccessible(QQuickItem* item) : QAccessibleObject(item) {
        // A screen reader hears a control greyed or given back, as it hears the focus move;
        // the item's enabled state follows its ancestors'.
        enabled_changed_ = QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }
    ~KeyActivatorAccessible() override { QObject::disconnect(enabled_changed_); }
    KeyActivatorAccessible(const KeyActivatorAccessible&) = delete;
    KeyActivatorAccessible& operator=(const KeyActivatorAccessible&) = delete;

    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }
    QObject* declared() const { return accessible_items::attached(item()); }
    QVariant declared(const char* name) const {
        const QObject* accessible = declared();
        return accessible != nullptr ? accessible->property(name) : QVariant();
    }

    QWindow* window() const override { return item()->window(); }
    QAccessibleInterface* parent() const override { return accessible_items::parent_of(item()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QQuickItem*> children = announced_children(item());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int childCount() const override { return static_cast<int>(announced_children(item()).size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(announced_children(item()).indexOf(child->object())) : -1;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessible::Role role() const override {
        const QVariant declared_role = declared("role");
        const auto role = static_cast<QAccessible::Role>(declared_role.toInt());
        return role == QAccessible::NoRole ? QAccessible::Client : role;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        // What the item's Accessible declares, as the toolkit's interface starts from.
        state.checkable = declared("checkable").toBool();
        state.checked = declared("checked").toBool();
        state.checkStateMixed = declared("checkStateMixed").toBool();
        state.pressed = declared("pressed").toBool();
        state.selected = declared("selected").toBool();
        state.selectable = declared("selectable").toBool();
        state.defaultButton = declared("defaultButton").toBool();
        // Shown as the toolkit tells it: of some size, visible, and on its window.
        const QRect extents = rect();
        const QRect view = accessible_items::window_rect(item());
        if (view.isNull() || extents.isNull() || !item()->isVisible()) {
            state.invisible = true;
        }
        if (!view.intersects(extents)) {
            state.offscreen = true;
        }
        // What the toolkit leaves out: a disabled item (or one under a disabled parent) takes
        // no focus and no press.
        state.disabled = !item()->isEnabled();
        state.focusable = !state.disabled && (item()->activeFocusOnTab() || declared("focusable").toBool());
        state.focused = item()->hasActiveFocus();
        // Behind a card or dialog on top, or clipped away by its view, it is out of the
        // reader's sight as it is out of the user's.
        accessible_items::tell_sight(item(), state);
        return state;
    }

    QRect rect() const override { return accessible_items::screen_rect(item()); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: return declared("name").toString();
        case QAccessible::Description: return declared("description").toString();
        default: return {};
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // The actions the toolkit's interface offers for the role, and the focus while it can be
    // taken.
    QStringList actionNames() const override {
        QStringList names;
        switch (role()) {
        case QAccessible::Link:
        case QAccessible::PushButton:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
        // A keyed line of a table opens on its press as on a click.
        case QAccessible::Row: names << pressAction(); break;
        case QAccessible::CheckBox:
        case QAccessible::RadioButton: names << toggleAction() << pressAction(); break;
        default: break;
        }
        if (state().focusable) {
            names << setFocusAction();
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (!accessible_items::takes_action(item())) {
            return;
        }
        accessible_items::reveal(item());
        if (name == setFocusAction()) {
            item()->forceActiveFocus();
        } else if (name == pressAction()) {
            keyboard::press_as_clicked(item()->window(), item());
            raise("pressAction");
        } else if (name == toggleAction()) {
            keyboard::press_as_clicked(item()->window(), item());
            raise("toggleAction");
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The handler the control declares (`Accessible.onPressAction`), as the toolkit raises it.
    void raise(const char* signal) const {
        if (QObject* accessible = declared(); accessible != nullptr) {
            QMetaObject::invokeMethod(accessible, signal);
        }
    }

    QMetaObject::Connection enabled_changed_;
};

QAccessibleInterface* key_activator_factory(const QString&, QObject* object) {
    if (!is_key_activator(object)) {
        return nullptr;
    }
    auto* item = static_cast<QQuickItem*>(object);
    // Left out of the tree, it has no element, as the toolkit's own factory answers.
    return accessible_items::announced(item) ? new KeyActivatorAccessible(item) : nullptr;
}

// Whether the keyboard is held under `item` by an element of the tree of its own. A panel, a
// page or a view around the focused control (the focus scope holding it, the view it is
// scrolled out of) then reports no focus: the control reports it itself, and a screen reader
// hears the control, or nothing while it is out of view, never an unnamed panel in its place.
bool focus_held_inside(const QQuickItem* item) {
    const QQuickWindow* const window = item->window();
    const QQuickItem* const focus = window != nullptr ? window->activeFocusItem() : nullptr;
    if (focus == nullptr || focus == item || !item->isAncestorOf(focus)) {
        return false;
    }
    for (const QQuickItem* at = focus; at != item; at = at->parentItem()) {
        if (accessible_items::announced(at)) {
            return true;
        }
    }
    return false;
}

// The toolkit's interface of any other item (a text field, a choice box, a check box, a
// toolkit button), which tells its text, value and toggle, with the enabled state it leaves
// out: a disabled control, or one under a disabled parent, reads disabled and not focusable,
// and its actions do nothing. The toolkit already announces a change of the enabled state.
// Behind a card or dialog on top it reads not shown and not focusable, and its actions do
// nothing; clipped away by its view it reads off screen and an action first scrolls it into
// view, as the key activators' (`accessible_items::tell_sight`); the card itself reads modal (`ModalSurfaces`).
// A choice whose list opens is heard expandable, expanded while its list is open, and offers
// the expand action, which opens it as a click does (`choice_elements`).
class ToolkitItemAccessible : public QAccessibleQuickItem {
public:
    explicit ToolkitItemAccessible(QQuickItem* item) : QAccessibleQuickItem(item) {
        choice_elements::announce_expanded(item);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (choice_elements::expands(item())) {
            state.expandable = true;
            state.expanded = choice_elements::expanded(item());
            state.collapsed = !state.expanded;
        }
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        accessible_items::tell_sight(item(), state);
        state.modal = modal_surfaces::heard_as_surface(item());
        if (state.focused && focus_held_inside(item())) {
            state.focused = false;
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        if (choice_elements::expands(item())) {
            names.prepend(showMenuAction());
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (accessible_items::takes_action(item())) {
            accessible_items::reveal(item());
            // What the press opens comes from the control pressed, as after a click on it.
            if (name == pressAction() || name == toggleAction() || name == showMenuAction()) {
                keyboard::press_as_clicked(item()->window(), keyboard::control_of(item()));
            }
            if (name == showMenuAction() && choice_elements::expands(item())) {
                choice_elements::expand(item());
                return;
            }
            QAccessibleQuickItem::doAction(name);
        }
    }
    // The role its Accessible declares, where it declares one: Qt 6.4 reads a toolkit
    // control's own role first (a button drawn as a choice would be heard as a button).
    QAccessible::Role role() const override {
        const QObject* accessible = accessible_items::attached(item());
        const auto declared =
            static_cast<QAccessible::Role>(accessible != nullptr ? accessible->property("role").toInt() : 0);
        return declared != QAccessible::NoRole ? declared : QAccessibleQuickItem::role();
    }
};

QAccessibleInterface* toolkit_item_factory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    // The window, an item the toolkit leaves out of the tree, and the items that have an
    // interface of the program's own are answered by the other factories.
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible || is_key_activator(item) ||
        accessible_items::in_password_mode(item)) {
        return nullptr;
    }
    return new ToolkitItemAccessible(item);
}

// Installed as the program starts, after Qt Quick's own factory (installed as its library
// loads): the last installed is asked first, so the key activators' before the other items'.
void install_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(toolkit_item_factory);
        QAccessible::installFactory(key_activator_factory);
        return true;
    }();
    (void)installed;
}

[[maybe_unused]] const bool installed_at_start = (install_factory(), true);

}  // namespace

int KeyActivators::handed_on_reason() { return static_cast<int>(keyboard::handed_on_reason()); }

bool KeyActivators::moved_by_tab() { return keyboard::last_input_was_tab(); }

int KeyActivators::entry_asked(QQuickItem* entry, int key, int modifiers) {
    return keyboard::entry_asked(entry, key, Qt::KeyboardModifiers(modifiers));
}

void KeyActivators::take_keyboard_as_pressed(QQuickItem* control) {
    if (control != nullptr) keyboard::take_keyboard_as_pressed(control);
}

void KeyActivators::land_on_pressed_page(QQuickItem* entry) { keyboard::land_on_pressed_page(entry); }

void KeyActivators::announce(QQuickItem* activator) {
    install_factory();
    // Qt 6.4 makes an item's interface as its Accessible attached object is made, whether an
    // assistive technology listens or not: one made before the factory was installed, or
    // before the item bore its mark, is the toolkit's, and is dropped for the program's own.
    if (activator == nullptr || !is_key_activator(activator) || !accessible_items::announced(activator)) {
        return;
    }
    if (QAccessibleInterface* current = QAccessible::queryAccessibleInterface(activator);
        current != nullptr && dynamic_cast<KeyActivatorAccessible*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

}  // namespace quillmoor::app
