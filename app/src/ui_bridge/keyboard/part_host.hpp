#pragma once

#include <QtCore/qobject.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

namespace quillmoor::app::keyboard {

// What every part of a surface's keys (PageVisitNote, CameFrom, PressAnswer, WayOut) asks of the
// keys that hold it; each part's own Host adds what that part asks besides.
class PartHost {
public:
    // The item the surface's keys are placed in (the surface), and the window it stands in.
    virtual QQuickItem* surface_item() const = 0;
    virtual QQuickWindow* surface_window() const = 0;
    // Whether `item` lies in the surface; or in it or in a list or calendar opened from it.
    virtual bool holds(const QQuickItem* item) const = 0;
    virtual bool reaches(const QQuickItem* item) const = 0;
    // What lives as long as the surface's keys, for what a part does a turn later.
    virtual QObject* host_object() = 0;

protected:
    ~PartHost() = default;
};

}  // namespace quillmoor::app::keyboard
