#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQuick/qquickitem.h>

namespace quillmoor::app::keyboard {

// Every point of a surface is the surface's: a press on a part of it that no control takes (its
// title, the band under its ×, a margin, a gap between fields or in its footer) stops at the
// surface and does nothing, rather than fall through to what lies behind it (the shade of an
// editor laid over its page, which would close the editor or ask about what was typed). The
// keyboard stays where it was, as after a press on a card's text.
class SurfacePresses : public QObject {
public:
    SurfacePresses() = default;
    ~SurfacePresses() override { hold(nullptr); }
    SurfacePresses(const SurfacePresses&) = delete;
    SurfacePresses& operator=(const SurfacePresses&) = delete;

    // The presses on `area` (the surface, or nothing) are taken from now on. An area that takes
    // presses itself (a MouseArea, a Flickable) answers them as before.
    void hold(QQuickItem* area);
    // The area is let go as the keys leave it, maybe as it is being destroyed: it is left as it is.
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickItem> area_;
    // The buttons the area accepted before it was held, given back as it is let go.
    Qt::MouseButtons accepted_before_ = Qt::NoButton;
};

}  // namespace quillmoor::app::keyboard
