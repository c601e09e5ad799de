#pragma once

// What a surface's keys (form_keys.hpp) ask of the keeper of their window's keyboard
// (focus_keeper.hpp): each knows the other only through this and surfaces.hpp. The keepers are
// made in window_keeper.cpp.

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <optional>
#include <utility>

#include "landing.hpp"
#include "row_place.hpp"

namespace quillmoor::app::keyboard {

// The keeper of a window's keyboard, as a surface sees it.
class WindowKeeper {
public:
    virtual ~WindowKeeper() = default;

    // The object the keeper is, which goes with its window.
    virtual QObject* object() = 0;

    // The control a closing surface gives the keyboard back to was made anew and is not
    // there yet (its row rebuilt by the reload that followed a save): it is looked for as
    // for a control that went from under the keyboard, walking on the order of the surface's
    // end (`ended`) from where the surface's own places leave it.
    virtual void take_over(const RowPlace& place, LandingEvent ended = LandingEvent::ended_escaped) = 0;

    // A surface that lost the keyboard as it closed, or as the control holding it went, gives
    // it back in a later turn (to the control it came from, else to what stands for it): until
    // it has had that turn the keeper leaves the keyboard to it, however long the turns take on
    // a busy machine. The ticket names that hand-back; `handed_back` says it has run.
    virtual int hand_back_coming() = 0;
    virtual void handed_back(int ticket) = 0;
    // Whether a hand-back announced has not run yet: the keyboard is still on its way.
    virtual bool hand_back_pending() const = 0;

    // The control of the page the keyboard fell from to `fallen`, one of the items around it,
    // and where it stood: a surface opened while the focus lay there (a row's ✓ taken away by
    // the press that opened it, the focus left to its loader) came from that control.
    virtual std::optional<std::pair<QPointer<QQuickItem>, RowPlace>> fell_from(const QQuickItem* fallen) const = 0;

    // The control busy with its own work that `focus` stands in for meanwhile (or that nothing
    // stands in for yet, `focus` being no control): a surface its work opens (the backup's
    // chooser opened again with the name refused) came from it, not from the stand-in.
    virtual QQuickItem* stood_in_for(const QQuickItem* focus) const = 0;
    // The keyboard is owed to `control`, at `place`: a surface's end hands it back there once it
    // can (the control disabled by the work it started, or not made yet), until the keyboard
    // comes to a control of the page.
    virtual void owe(QQuickItem* control, const RowPlace& place) = 0;

    // The control that stands, inside `area`, for the one that went from under the keyboard:
    // the same control made anew (a line of a list rebuilt: the next line's, at its place),
    // else the one after it in Tab order, else the one before it (it was the last), each
    // found again where it too was made anew.
    virtual QQuickItem* stand_in_within(const QQuickItem* area) const = 0;

protected:
    WindowKeeper() = default;
    WindowKeeper(const WindowKeeper&) = default;
    WindowKeeper& operator=(const WindowKeeper&) = default;
};

// A window's keeper held across turns, which reads as null once the keeper went with its window.
class HeldKeeper {
public:
    HeldKeeper() = default;
    explicit HeldKeeper(WindowKeeper* keeper)
        : object_(keeper != nullptr ? keeper->object() : nullptr), keeper_(keeper) {}

    WindowKeeper* get() const { return object_ ? keeper_ : nullptr; }
    WindowKeeper* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QObject> object_;
    WindowKeeper* keeper_ = nullptr;
};

// Each window's keeper, made the first time the window is seen shown or used; null while
// the window is being destroyed.
WindowKeeper* keeper_of(QQuickWindow* window);

}  // namespace quillmoor::app::keyboard
