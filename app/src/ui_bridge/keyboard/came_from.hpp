#pragma once

#include <QtCore/qpointer.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include "part_host.hpp"
#include "row_place.hpp"

#include <vector>

namespace quillmoor::app::keyboard {

// Where the keyboard came from into a surface, which it goes back to as the surface ends: the
// control that held it before (found again in its row made anew, or on its page made anew after
// a visit to another page) and the surface that held it then. Told as the keyboard comes in
// (the control clicked, else the one it left), by a press on the page that shows the surface for
// something else, or by the surface's `opener` where it came from outside its page; handed on to
// the surfaces opened from it as it ends.
class CameFrom {
public:
    // What it asks of the surface's keys that hold it.
    class Host : public PartHost {
    public:
        // The innermost other surface of the window that holds `item`, or null.
        virtual QQuickItem* surface_holding(const QQuickItem* item) const = 0;
        // Where each other surface of the window came from.
        virtual std::vector<CameFrom*> others_in_window() const = 0;

    protected:
        ~Host() = default;
    };

    // A press on the surface's page, outside every surface, and its place in its row.
    struct Press {
        QPointer<QQuickItem> control;
        RowPlace place;
    };

    explicit CameFrom(Host& host) : host_(host) {}

    QQuickItem* control() const { return came_from_; }
    QQuickItem* surface() const { return came_from_surface_; }
    // Where `control()` stood in its row, to find it again in the row made anew.
    const RowPlace& row() const { return came_from_row_; }
    // What the surface came from was noted as its page went: it is found again on the page
    // made anew.
    bool came_back() const { return came_back_; }
    // What the surface came from, found again where its page was made anew meanwhile.
    QQuickItem* now() const;
    bool known() const { return came_from_ || !came_from_row_.name.isEmpty(); }

    // Shown: what opens it is told anew.
    void opened();
    // The keyboard came into the surface from `before`: unless what opened the surface is known
    // already, it came from the control clicked, else from `before` (or what `before` stands for).
    void note_entry(QQuickItem* before, bool returns_to_focus);
    // Where the surface came from lies outside its page (the side bar's entry that brought the
    // page back with the surface open): its `opener` on the page stands for it.
    void settle_opener(QQuickItem* opener);
    // The surface made anew with its page after a visit to another page comes from `place`, on
    // that page.
    void came_back_from(const RowPlace& place);
    // The item holding the surface (its loader), which keeps the keyboard while the surface's
    // buttons are disabled by the work they started: what opens from there came from here.
    void note_holder();
    // As the surface ends, the surfaces opened from it (the overlay of the work its button
    // started) come from what it came from, so that their own end gives the keyboard there.
    void pass_on() const;

    // A press on `page`, outside every surface, since the surface last showed something: shown
    // again for something else, it came from that press. A press inside the surface forgets it.
    void note_page_press(QQuickItem* control, const QQuickItem* page);
    // The press noted since, taken as the surface shows something else; the surface comes from it.
    Press take_page_press();
    void come_from_press(const Press& press);

private:
    Host& host_;
    QPointer<QQuickItem> came_from_;
    QPointer<QQuickItem> came_from_surface_;
    RowPlace came_from_row_;
    // Whether `came_from_` names what opened the surface since it was last shown.
    bool opener_known_ = false;
    bool came_back_ = false;
    QPointer<QQuickItem> page_press_;
    RowPlace page_press_place_;
    QPointer<QQuickItem> holder_;
};

}  // namespace quillmoor::app::keyboard
