#pragma once

// How the user last acted on a window, the control their last press landed on, and the controls
// that take the keyboard for what was pressed: shared by the window's keeper (focus_keeper.hpp),
// the surfaces' keys (form_keys.hpp) and the watch of every window's input (input_watch.hpp).
// Defined in presses.cpp.

#include <QtCore/qpointer.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "landing.hpp"
#include "row_place.hpp"

namespace quillmoor::app::keyboard {

// The item a popup showing `item` was opened from (the popup's visual parent), or null when
// `item` lies in no popup.
const QQuickItem* popup_opener(const QQuickItem* item);

// How the user last acted, kept here for the whole program and written only by the inputs
// themselves: the watch of every window's input (input_watch.cpp) as each key or pointer press
// comes, and a press made otherwise than by the pointer (press_as_clicked). Everything else
// reads it.
//
// Whether the last input was a key: the focus a closing surface or a rebuilt row hands on is
// shown as Tab shows it (a toolkit control draws its visual focus only then) when a key did it.
bool last_input_was_a_key();

// Whether the last input was Tab or Shift+Tab: the keyboard a field takes now was moved on to it
// by Tab, not given back to it (a question answered, a page shown again, a refusal, a list
// closed), which a field tells apart by its focus reason alone no better than a ring does.
bool last_input_was_tab();

// A key pressed: the user is on the keyboard (by Tab when `tab`), and what a key opens comes
// from where the keyboard is, so the last click is answered no more.
void note_key_input(bool tab);

// A pointer pressed, or a control pressed by a screen reader: what the keyboard is given next is
// given as a click gives it.
void note_pointer_input();

// How many times the user has pressed a key, a mouse button or a control's accessible press in
// `window` since it opened: what comes after one of them answers the user, what a page holds as
// it is made, or loads by itself as it shows, does not.
int acts_in(const QQuickWindow* window);
void note_act(QQuickWindow* window);

// The reason a control handed the keyboard on takes it by: as Tab gives it after a key.
Qt::FocusReason handed_on_reason();

// The control made anew in the loader a focus fell to, or `item` itself: a row's button that
// its row takes away while it works (the payment's ✓ while its preview is read) leaves the
// focus to its loader, and the button made again there stands for it.
QQuickItem* control_in(QQuickItem* item);

// The control the user's last click landed on, as Tab would reach it, and where it stands in
// its row: a surface that takes the focus before the next key or click came from it, whether
// it opens in the click's own turn or once its controller has answered (an editor filled
// first, the table reloaded meanwhile), and records it as where the focus came from, so that
// closing gives the focus back to the control that opened it, even where the click gave that
// control no focus (a row clicked anywhere stands for its edit button).
struct Click {
    QPointer<QQuickWindow> window;
    QPointer<QQuickItem> control;
    RowPlace place;
    // Counts the clicks, so that a click is known to have come after the keyboard went
    // somewhere; 0 once a key was pressed since.
    int serial = 0;
};

// The last click, as note_press wrote it; emptied by the next key (note_key_input).
const Click& answered_click();

// Notes a press the user gave `control` in `window`, as a click's is noted: a click's release,
// or the press action a screen reader raises on the control's accessible element (which moves
// no keyboard), so that what the press opens comes from that control.
void note_press(QQuickWindow* window, QQuickItem* control);

// Gives `control` the keyboard as the press being answered came: as Tab gives it after a key,
// ringed; after a click (or an accessible press) with its ring waiting for the next key, where
// it keeps one (`ring_waits_for_a_key`: a `KeyActivator`, a chooser's listing keys), as a
// toolkit control a click focused draws its visual focus only from the next key on.
void take_keyboard_as_pressed(QQuickItem* control);

// A click's release in `window`: noted as the press of the control under the pointer's grab
// (note_press), and that control, one of the program's buttons released over, given the
// keyboard as the landing table's `control_pressed` row says.
void note_click_release(QQuickWindow* window, const QMouseEvent& release);

// A press made otherwise than by the pointer (the accessible Press or Toggle action a screen
// reader, switch access or voice control raises on `control`'s element) is judged as a click
// on it: noted as a click is (note_press), and a program's button given the keyboard as a
// click gives it, its ring waiting for the next key.
void press_as_clicked(QQuickWindow* window, QQuickItem* control);

// The control that takes the focus for the item a press was given to: the item itself when
// Tab reaches it (a toolkit control), else the key target laid over the pointer area of one
// of the program's buttons (a `KeyActivator`, which says so by `key_activator`), else the
// control an item names as its keyboard stand-in (`key_target`: a table row clicked anywhere
// stands for its edit button, which opens the same editor from the keyboard).
QQuickItem* control_of(QQuickItem* grabber);

// The control a row names as its keyboard stand-in (`key_target`, its edit button), the
// nearest to the row.
QQuickItem* stand_in_of(QQuickItem* row);

// The control that takes the keyboard for what the table at `place` names (named_fallback).
QQuickItem* fallback_of(const RowPlace& place, const QQuickWindow* window);

// The control at one of the page on view's own places of the landing table (`page_fallback`,
// `side_bar_entry`, `page_first_control`), null at any other or where no page is shown.
QQuickItem* page_place(LandingPlace place, const QQuickWindow* window);

}  // namespace quillmoor::app::keyboard
