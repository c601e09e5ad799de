#include "page_keys.hpp"

#include <QtGui/qevent.h>

#include <algorithm>

#include "surfaces.hpp"
#include "view_place.hpp"

namespace quillmoor::app {

using namespace views;

namespace {

// A view the wheel scrolls up and down: one that turns it and whose content is taller.
bool scrolls_down(const QQuickItem& view) {
    return is_scrolling_view(&view) && view.isVisible() && view.property("interactive").toBool() &&
           view.property("contentHeight").toReal() > view.height() + 0.5;
}

// The tallest view inside `item` that scrolls, as it stands in the window.
void tallest_view_in(QQuickItem* item, QQuickItem*& tallest) {
    if (item == nullptr || !item->isVisible() || item->opacity() <= 0) return;
    if (scrolls_down(*item) && (tallest == nullptr || item->height() > tallest->height())) tallest = item;
    for (QQuickItem* child : item->childItems()) tallest_view_in(child, tallest);
}

// The view the page keys scroll for the keyboard on `focus`: the innermost that scrolls around
// it inside `area`, else the tallest inside `area`.
QQuickItem* view_for_keys(QQuickItem* focus, QQuickItem* area) {
    for (QQuickItem* up = focus; up != nullptr && up != area; up = up->parentItem()) {
        if (area->isAncestorOf(up) && scrolls_down(*up)) return up;
    }
    QQuickItem* tallest = nullptr;
    tallest_view_in(area, tallest);
    return tallest;
}

}  // namespace

bool scroll_by_key(QQuickWindow& window, const QKeyEvent& key, QQuickItem* page_area) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int pressed = key.key();
    const bool to_an_end = pressed == Qt::Key_Home || pressed == Qt::Key_End;
    if (modifiers != Qt::NoModifier && !(to_an_end && modifiers == Qt::ControlModifier)) return false;
    if (!to_an_end && pressed != Qt::Key_Up && pressed != Qt::Key_Down && pressed != Qt::Key_PageUp &&
        pressed != Qt::Key_PageDown) {
        return false;
    }
    QQuickItem* const focus = window.activeFocusItem();
    if (focus != nullptr && is_text_field(*focus)) return false;
    // The surface holding the keyboard, else the one on top, else the page shown.
    const keyboard::Surface* surface = focus != nullptr ? keyboard::surface_around(focus) : nullptr;
    if (surface == nullptr) surface = keyboard::top_surface(&window);
    QQuickItem* area = surface != nullptr ? surface->area() : nullptr;
    if (area == nullptr) area = page_area != nullptr && page_area->isVisible() ? page_area : window.contentItem();
    QQuickItem* const view = view_for_keys(focus, area);
    if (view == nullptr) return false;
    // A line as the start-up card's scroller steps it; a page keeps that line of what it showed.
    constexpr qreal line = 40;
    const qreal height = view->height();
    const qreal least = view->property("originY").toReal() - view->property("topMargin").toReal();
    const qreal most = std::max(least, view->property("originY").toReal() + view->property("contentHeight").toReal() +
                                           view->property("bottomMargin").toReal() - height);
    const qreal at = view->property("contentY").toReal();
    qreal wanted = at;
    switch (pressed) {
    case Qt::Key_Up: wanted = at - line; break;
    case Qt::Key_Down: wanted = at + line; break;
    case Qt::Key_PageUp: wanted = at - std::max(line, height - line); break;
    case Qt::Key_PageDown: wanted = at + std::max(line, height - line); break;
    case Qt::Key_Home: wanted = least; break;
    default: wanted = most; break;
    }
    wanted = std::clamp(wanted, least, most);
    if (std::abs(wanted - at) > 0.5) {
        QMetaObject::invokeMethod(view, "cancelFlick");
        view->setProperty("contentY", wanted);
    }
    // A list makes and measures its rows as it scrolls: its end is where it stands once they are.
    if (pressed == Qt::Key_End && view->inherits("QQuickListView"))
        QMetaObject::invokeMethod(view, "positionViewAtEnd");
    return true;
}

}  // namespace quillmoor::app
