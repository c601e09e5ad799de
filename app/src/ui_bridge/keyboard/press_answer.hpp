#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "part_host.hpp"

#include <vector>

namespace quillmoor::app::keyboard {

// A press of a surface's action (Return in one of its fields or closed choices, a click on one
// of its buttons, or one its form tells) and its answer, until the user's next key or click: a
// refusal that comes with that answer, at once or once the work the press started answers, takes
// the keyboard to the first field it refuses, once for the press. A refusal held by what takes no
// keyboard itself names the control that takes it for it as its `key_target`.
class PressAnswer {
public:
    // What it asks of the surface's keys that hold it; their `host_object()` has a slot
    // `refusal_came()` that hands each refusal that changed, as its sender, to `refusal_came`.
    class Host : public PartHost {
    public:
        // Whether the surface is shown.
        virtual bool surface_shown() const = 0;
        // Whether `field` is refused, on its own item or on the control around its text.
        virtual bool refused(const QQuickItem* field) const = 0;

    protected:
        ~Host() = default;
    };

    explicit PressAnswer(Host& host) : host_(host) {}

    // The press's answer starts: the surface's fields' refusals are watched until the user's
    // next key or click.
    void answer_press();
    void end_answer();
    bool answering() const { return answering_; }
    // A field's `refusal` changed: while a press is answered, it takes the keyboard.
    void refusal_came(QQuickItem* field);
    // Queued once the press's refusals are placed: the keyboard goes to the first refused field
    // (among those the press refused, where it refused any).
    void refusal_keyboard_later();
    // Whether `item` is one of the surface's buttons that writes what the form holds (its footer's
    // save, a confirmation): a press on it that leaves a refusal standing was refused.
    bool presses_action(const QQuickItem* item, bool* writes) const;
    // A press on one of the surface's controls, judged as it is pressed (what the press shows may
    // change what the button says): the way out of the button pressed (a value of WaysOut,
    // `none` for a control that names none). A button that ends nothing is the press being
    // answered, until the user's next input.
    int note_press(QQuickItem* pressed);
    QQuickItem* opening_press() const { return opening_press_; }
    void clear_opening_press() { opening_press_.clear(); }

private:
    void give_refusal_keyboard();

    Host& host_;
    bool answering_ = false;
    bool refusal_keyboard_queued_ = false;
    // The fields the press's answer refused, and the watch of the surface's fields' refusals
    // meanwhile.
    std::vector<QPointer<QQuickItem>> refused_by_press_;
    std::vector<QMetaObject::Connection> refusal_watch_;
    // The button of the press being answered that ends nothing, until the user's next input.
    QPointer<QQuickItem> opening_press_;
};

}  // namespace quillmoor::app::keyboard
