#pragma once

// The dialogs, side panels, editors and confirmations shown in a window, as the window's keeper
// (focus_keeper.hpp) and the keyboard's other parts see them; each is a FormKeys (form_keys.hpp),
// which enlists itself. Defined in surfaces.cpp, over the list of the surfaces enlisted.

#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <span>

namespace quillmoor::app::keyboard {

// A shown surface's keys, as the rest of the keyboard asks after them.
class Surface {
public:
    virtual ~Surface() = default;

    // The item the surface's keys are placed in: the dialog, panel, editor or confirmation.
    virtual QQuickItem* area() const = 0;
    // Whether the surface's keys are shown (with the surface around them).
    virtual bool shown() const = 0;
    // Whether Tab goes round inside the surface.
    virtual bool modal() const = 0;
    // Where the keyboard came from into the surface (what it goes back to as the surface ends).
    virtual QQuickItem* came_from() const = 0;
    // Gives the keyboard, lost by a control of the surface with nothing beside it, as its opening's
    // row does from its noted field on: the noted field, its refused or first field once its
    // loaders have made it (a form made again for another record), else its first button.
    virtual void settle_keyboard() = 0;
    // A press given to one of the surface's controls (a click, Return or Space, the accessible
    // Press).
    virtual void note_press(QQuickItem* pressed) = 0;
    // A press on the surface's page, outside every surface.
    virtual void note_page_press(QQuickItem* control) = 0;

protected:
    Surface() = default;
    Surface(const Surface&) = default;
    Surface& operator=(const Surface&) = default;
};

// Each surface's keys enlist themselves as they are made (or made a surface again) and leave
// the list as they go; the list keeps the order they came in.
void enlist_surface(Surface* surface);
void drop_surface(Surface* surface);
std::span<Surface* const> enlisted_surfaces();

// The surface shown on top that keeps the keyboard among its controls: the innermost of the
// modal ones inside the window's modal surface on top (`modal_surfaces::top`, a question over an
// editor), else the innermost of the modal ones, the last made where two stand apart.
Surface* top_surface(const QQuickWindow* window);

// Whether the keyboard may go to `item`: a control shown in the window, inside the surface
// on top when one is shown.
bool may_take_keyboard(const QQuickItem* item, const QQuickWindow* window);

// The innermost shown dialog, panel, editor or confirmation holding `item`, or null.
Surface* surface_around(const QQuickItem* item);

// Each shown surface of `window` notes a press given to `control` on its page (an accessible
// press, which no surface's own watch of the window's events sees).
void note_page_press(const QQuickWindow* window, QQuickItem* control);

// Whether `item` is a shown dialog, panel, editor or confirmation itself.
bool is_surface(const QQuickItem* item);

// Whether `item` lies in a shown dialog, panel, editor or confirmation: those keep their
// own focus (they take it back, and hand it on as they close).
bool in_a_surface(const QQuickItem* item);

}  // namespace quillmoor::app::keyboard
