#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QObject>

class QQuickItem;

namespace quillmoor::app {

// The accessible element of the program's own clickable controls: a `KeyActivator` (an item
// whose `key_activator` property is true) lies over its control, takes its keys and speaks
// for it. Qt 6.4's interface of a Qt Quick item reports every item as enabled, a disabled one
// and one under a disabled parent too, and QML refuses `Accessible.disabled`; so a disabled
// "Enregistrer" would be heard as a button to press. A key activator therefore gets an
// interface of its own, which keeps what Qt's interface told (the role, name and description
// its Accessible attached object holds, the press and focus actions, the focused, focusable
// and invisible states, and checked or checkable where declared) and adds the enabled state:
// disabled when the item is, which a disabled ancestor makes it; a disabled one is not
// focusable and its actions do nothing. A change of its enabled state is announced.
//
// The interface's factory is installed as the program starts, after Qt Quick's own (installed
// as its library loads: the last installed is asked first). Every KeyActivator announces
// itself once made, which drops an interface the toolkit would have made for it before.
//
// The toolkit's own controls (a text field, a choice box, a check box, `PlainTextButton`'s
// button) keep the toolkit's interface, which tells a text, a value or a toggle besides: the
// same factory gives them that interface with the enabled state added (a private class of
// Qt's, built on as it is in Qt 6.4).
//
// What Qt 6.4's accessibility bridge does, which the interfaces here and the screen-reader walk
// (app/tests/e2e/screen_reader_walk.py) are built around:
// - It exposes an item only once an `Accessible` property is set on it; an ignored item's
//   children stand in its place. Every exposed item of the toolkit's reads as focusable, and a
//   focus event goes out only for an item that is exposed.
// - It reports no disabled state for an item: `enabled: false` still reads as enabled, an item
//   under a disabled parent too, the toolkit's controls too; QML refuses `Accessible.disabled`.
// - The toolkit's controls' interface is `QAccessibleQuickItem` (a private class, from
//   qt6-declarative-private-dev): it reads a control's own role before the one its `Accessible`
//   declares, and the toolkit writes its own role over the declared one as assistive technology
//   starts to listen. The factory's interface answers the declared role, and a control that
//   declares another takes it back on `Accessible.onRoleChanged` (`CategoryChoiceField`). A Qt
//   other than 6.4 must be checked against that class before it is built on.
// - The toolkit's combo box offers a screen reader no value of its own: a choice tells the entry
//   it shows as its description (`ChoiceBox`, `CategoryChoiceField`).
// - A zero-wide item has zero-wide extents, and window coordinates come with a wrong size: the
//   walk reads screen coordinates.
// Under Xvfb nothing gives a window the input focus: the walk sets it as a window manager would
// (`XSetInputFocus`). Xvfb runs with `-noreset`: the start-up window's connection closing would
// otherwise reset the server, and the main window's would fail.
class KeyActivators : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KeyActivators(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static void announce(QQuickItem* activator);

    // The reason a form hands the keyboard to a field by: as Tab gives it after a key (a
    // toolkit control then shows its focus), as a click leaves it after the mouse (no ring on
    // a field the user did not press).
    Q_INVOKABLE static int handed_on_reason();

    // Whether the last input was Tab or Shift+Tab: a field taking the keyboard now was reached
    // by Tab (its value selected whole), not given back to where the user left it.
    Q_INVOKABLE static bool moved_by_tab();

    // Gives `control` (a KeyActivator, a field) the keyboard as the press being answered came:
    // ringed after a key, its ring waiting for the next key after a click.
    Q_INVOKABLE static void take_keyboard_as_pressed(QQuickItem* control);

    // A page shown by a press: the side bar's `entry` of it (its key activator) takes the
    // keyboard as the landing table's `page_shown_by_press` row says (keyboard/page_press.hpp).
    Q_INVOKABLE static void land_on_pressed_page(QQuickItem* entry);

    // The entry a key asks for from `entry` (a KeyedEntry), or -1: the rule of every list's
    // rows (keyboard::entry_asked), so a list walked entry by entry answers each key as a
    // list of rows' buttons does.
    Q_INVOKABLE static int entry_asked(QQuickItem* entry, int key, int modifiers);
};

}  // namespace quillmoor::app
