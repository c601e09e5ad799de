#pragma once

#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "landing.hpp"
#include "part_host.hpp"

namespace quillmoor::app::keyboard {

// A surface's way out: the way its last press or key would end it by (a value of WaysOut), which
// names the landing table's row its end walks, and its keys that decide it. Escape ends the
// surface, unless a list or a calendar opened from it is shown (that Escape is the list's);
// Return in one of its text fields, closed choices or check boxes runs the form's main action,
// unless the field answers Return itself (`answers_return`); Tab and Shift+Tab go round inside a
// modal surface.
class WayOut {
public:
    // What it asks of the surface's keys that hold it.
    class Host : public PartHost {
    public:
        virtual bool modal() const = 0;
        virtual bool enter_enabled() const = 0;
        // Whether the surface answers Escape, and its answers to Escape and to Return.
        virtual bool answers_escape() const = 0;
        virtual void escape() = 0;
        virtual void enter() = 0;

    protected:
        ~Host() = default;
    };

    explicit WayOut(Host& host) : host_(host) {}

    // Escape's way out: `escaped` where the surface answers it, else `none`.
    int way_out() const;
    int pressed() const { return way_pressed_; }
    void set_pressed(int way) { way_pressed_ = way; }
    // Shown: no press or key ends it yet.
    void opened();
    // The event its end by the way last pressed is.
    LandingEvent ended() const { return ended_by(way_pressed_); }
    // Escape, Return or Tab pressed with the keyboard on `focus` in the surface: whether the
    // surface used the key up.
    bool key(const QKeyEvent& key, QQuickItem* focus, Qt::KeyboardModifiers modifiers);

private:
    bool shows_a_list() const;
    bool field_answers_return(const QQuickItem* focus) const;
    void move_focus(bool forward);

    Host& host_;
    int way_pressed_ = -1;
};

}  // namespace quillmoor::app::keyboard
