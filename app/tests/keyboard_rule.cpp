#include "keyboard_rule.hpp"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qmetaobject.h>
#include <QtGui/qevent.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "text_fit.hpp"
#include "ui_bridge/keyboard/focus_keeper.hpp"
#include "ui_bridge/keyboard/view_place.hpp"

namespace quillmoor::app::testing {

namespace {

bool shown_in_window(const QQuickItem& item);

// The shade laid over a page while an editor lies over it ("editor_shade") that is painted
// over `item`, or null: what lies under it is dimmed and takes no press.
const QQuickItem* shade_over(QQuickWindow& window, const QQuickItem& item) {
    std::vector<QQuickItem*> order;
    paint_order(window.contentItem(), order);
    const auto at = std::ranges::find(order, &item);
    const QRectF box = scene_box(item);
    for (auto after = at; after != order.end(); ++after) {
        const QQuickItem& shade = **after;
        if (shade.objectName() == QLatin1String("editor_shade") && !shade.isAncestorOf(&item) &&
            scene_box(shade).intersects(box)) {
            return &shade;
        }
    }
    return nullptr;
}

}  // namespace

bool surface_keys(const QQuickItem& item) {
    return item.inherits("quillmoor::app::FormKeys") && item.property("surface").toBool();
}

QString focus_out_of_view(QQuickWindow& window) {
    const QQuickItem* focus = window.activeFocusItem();
    while (focus != nullptr && focus->parentItem() != nullptr && (focus->width() <= 0 || focus->height() <= 0)) {
        focus = focus->parentItem();
    }
    if (focus == nullptr || focus == window.contentItem()) return {};
    if (const QQuickItem* shade = shade_over(window, *focus)) {
        return QStringLiteral("%1: under %2").arg(part_name(*focus), clipper_name(*shade));
    }
    // The titles a table holds over its lines hide the line that scrolls under them.
    const QPointF centre = focus->mapToScene(QPointF(focus->width() / 2, focus->height() / 2));
    for (const QQuickItem* band : pinned_bands_around(focus)) {
        if (shown_in_window(*band) && scene_box(*band).contains(centre)) {
            return QStringLiteral("%1: under the pinned band %2").arg(part_name(*focus), item_path(*band));
        }
    }
    return out_of_view(*focus);
}

QString focus_unringed(QQuickWindow& window) {
    const QQuickItem* const focus = window.activeFocusItem();
    if (focus == nullptr || focus == window.contentItem() || is_typed_field(*focus)) return {};
    constexpr int kLevels = 3;
    int level = 0;
    for (const QQuickItem* at = focus; at != nullptr && level <= kLevels; at = at->parentItem(), ++level) {
        if (at->inherits("QQuickControl")) {
            return at->property("visualFocus").toBool()
                       ? QString()
                       : QStringLiteral("%1: a control that shows no visual focus").arg(part_name(*focus));
        }
        for (const QQuickItem* child : at->childItems()) {
            if (child->objectName() != QLatin1String("focus_ring")) continue;
            const auto* const ring = child->property("item").value<QQuickItem*>();
            const bool drawn = child->isVisible() && (ring != nullptr ? ring->isVisible() : child->width() > 0);
            return drawn ? QString() : QStringLiteral("%1: its focus ring is not drawn").arg(part_name(*focus));
        }
    }
    return QStringLiteral("%1: takes the keyboard and draws no focus ring").arg(part_name(*focus));
}

namespace {

// The items from the window's root down to `item`.
std::vector<const QQuickItem*> chain_to(const QQuickItem* item) {
    std::vector<const QQuickItem*> chain;
    for (; item != nullptr; item = item->parentItem()) chain.insert(chain.begin(), item);
    return chain;
}

// Whether `upper` is painted over `lower`: of the two siblings where their chains part, the
// one with the higher z, or at the same z the later child.
bool painted_over(const QQuickItem* upper, const QQuickItem* lower) {
    const std::vector<const QQuickItem*> up = chain_to(upper);
    const std::vector<const QQuickItem*> down = chain_to(lower);
    std::size_t at = 0;
    while (at < up.size() && at < down.size() && up[at] == down[at]) ++at;
    if (at == 0 || at >= up.size() || at >= down.size()) return at >= down.size() && at < up.size();
    const QQuickItem* const a = up[at];
    const QQuickItem* const b = down[at];
    if (a->z() != b->z()) return a->z() > b->z();
    const QList<QQuickItem*> siblings = up[at - 1]->childItems();
    return siblings.indexOf(const_cast<QQuickItem*>(a)) > siblings.indexOf(const_cast<QQuickItem*>(b));
}

bool shown_in_window(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.0) return false;
    }
    return true;
}

using keyboard::popup_opener;

}  // namespace

namespace {

// The topmost modal surface shown: a question over an editor, an editor over its page.
const QQuickItem* top_modal_surface(QQuickWindow& window) {
    const QQuickItem* top = nullptr;
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        if (!surface_keys(item) || !item.property("modal").toBool()) return;
        const QQuickItem* const surface = item.parentItem();
        if (surface == nullptr || !shown_in_window(*surface)) return;
        if (top == nullptr || top->isAncestorOf(surface) ||
            (!surface->isAncestorOf(top) && painted_over(surface, top))) {
            top = surface;
        }
    });
    return top;
}

bool tab_reaches(const QQuickItem* item) {
    return item != nullptr && item->activeFocusOnTab() && item->isEnabled() && shown_in_window(*item);
}

}  // namespace

bool takes_keyboard_on_press(QQuickWindow& window, const QQuickItem* pressed) {
    if (pressed == nullptr) return false;
    const QQuickItem* const top = top_modal_surface(window);
    if (top != nullptr && top != pressed && !top->isAncestorOf(pressed)) return false;
    constexpr int kLevels = 3;
    int level = 0;
    for (const QQuickItem* at = pressed; at != nullptr && level < kLevels; at = at->parentItem(), ++level) {
        if (tab_reaches(at)) return true;
        for (const QQuickItem* child : at->childItems()) {
            if (child->property("key_activator").toBool() && tab_reaches(child)) return true;
        }
    }
    return false;
}

QString keyboard_astray(QQuickWindow& window) {
    const QQuickItem* const focus = window.activeFocusItem();
    if (focus == nullptr || focus == window.contentItem()) return QStringLiteral("the window holds the keyboard");
    const QString name =
        part_name(*focus).isEmpty() ? QString::fromLatin1(focus->metaObject()->className()) : part_name(*focus);
    if (!shown_in_window(*focus)) return QStringLiteral("%1 holds the keyboard, hidden").arg(name);
    if (!focus->isEnabled()) return QStringLiteral("%1 holds the keyboard, disabled").arg(name);
    // A list or a calendar opened from a control answers the keys while it is shown.
    if (popup_opener(focus) != nullptr) return {};
    if (!focus->activeFocusOnTab()) {
        return QStringLiteral("%1 (%2) holds the keyboard, no control").arg(name, focus->metaObject()->className());
    }
    const QQuickItem* const drawn = focus->width() <= 0 && focus->parentItem() != nullptr ? focus->parentItem() : focus;
    if (drawn->width() <= 0 || drawn->height() <= 0)
        return QStringLiteral("%1 holds the keyboard, of no size").arg(name);
    const QQuickItem* const top = top_modal_surface(window);
    if (top == nullptr) return {};
    for (const QQuickItem* at = focus; at != nullptr; at = popup_opener(at)) {
        if (at == top || top->isAncestorOf(at)) return {};
        if (popup_opener(at) == nullptr) break;
    }
    return QStringLiteral("%1 holds the keyboard, outside %2, the surface shown on top").arg(name, part_name(*top));
}

namespace {

// The dialogs, panels, editors and questions shown, as the items their keys are placed in, and
// what each shows.
std::vector<std::pair<QQuickItem*, QString>> shown_surfaces(QQuickWindow& window) {
    std::vector<std::pair<QQuickItem*, QString>> surfaces;
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        QQuickItem* const surface = surface_keys(item) ? item.parentItem() : nullptr;
        if (surface != nullptr && shown_in_window(*surface)) {
            surfaces.emplace_back(surface, item.property("shows").toString());
        }
    });
    return surfaces;
}

}  // namespace

BeforeClick before_click(QQuickWindow& window, const QQuickItem* pressed) {
    QQuickItem* const focus = window.activeFocusItem();
    BeforeClick before{.focus = focus,
                       .focus_path = focus != nullptr ? item_path(*focus) : QString(),
                       .pressed_path = pressed != nullptr ? item_path(*pressed) : QString(),
                       .pressed_takes_keyboard = takes_keyboard_on_press(window, pressed),
                       .surfaces = {}};
    for (const auto& [surface, shows] : shown_surfaces(window)) before.surfaces.emplace_back(surface, shows);
    return before;
}

QString ring_astray_after_click(QQuickWindow& window, const BeforeClick& before, const QQuickItem* pressed) {
    const QQuickItem* const focus = window.activeFocusItem();
    if (focus == nullptr || is_typed_field(*focus) || popup_opener(focus) != nullptr) return {};
    // No ring drawn, nothing misleads.
    if (!focus_unringed(window).isEmpty()) return {};
    const QString path = item_path(*focus);
    const auto same_or_inside = [&](const QString& place) {
        return !place.isEmpty() && (path == place || path.startsWith(place + QLatin1Char('/')));
    };
    // Where the keyboard was, or the same control made anew there (its list reloaded), after a
    // press on what takes no keyboard (a card's text, the shade, a control under a surface).
    // After a press on a control that does, a ring left there invites a Return on the control
    // used before, not on the one pressed.
    if ((focus == before.focus.data() || (!before.focus_path.isEmpty() && path == before.focus_path)) &&
        !before.pressed_takes_keyboard) {
        return {};
    }
    // The control the key target stands for: a program's button takes its keys in an item
    // laid over it.
    const QQuickItem* const control =
        focus->property("key_activator").toBool() && focus->parentItem() != nullptr ? focus->parentItem() : focus;
    if (pressed != nullptr && (control == pressed || control->isAncestorOf(pressed) || pressed->isAncestorOf(focus)))
        return {};
    // The pressed control made anew (its row reloaded by what it did), or taken away by it:
    // what stands for it holds the keyboard.
    if (same_or_inside(before.pressed_path) ||
        (!before.pressed_path.isEmpty() && before.pressed_path.startsWith(item_path(*control) + QLatin1Char('/')))) {
        return {};
    }
    if (pressed == nullptr || !shown_in_window(*pressed)) return {};
    const std::vector<std::pair<QQuickItem*, QString>> now = shown_surfaces(window);
    // A surface the click closed gave the keyboard back.
    for (const auto& [was, shows] : before.surfaces) {
        if (was.isNull() || std::ranges::none_of(now, [&](const auto& shown) { return shown.first == was.data(); }))
            return {};
    }
    // A surface the click opened, or showed for something else, took it.
    for (const auto& [surface, shows] : now) {
        if (!surface->isAncestorOf(focus)) continue;
        const auto was = std::ranges::find_if(before.surfaces, [&](const auto& old) { return old.first == surface; });
        if (was == before.surfaces.end() || was->second != shows) return {};
    }
    return QStringLiteral("%1 drawn ringed after a click on %2")
        .arg(part_name(*focus).isEmpty() ? QString::fromLatin1(focus->metaObject()->className()) : part_name(*focus),
             item_path(*pressed));
}

namespace {

bool scrolls_down(const QQuickItem& view) {
    return view.inherits("QQuickFlickable") && view.property("interactive").toBool() &&
           view.property("contentHeight").toReal() > view.height() + 0.5;
}

qreal view_top(const QQuickItem& view) {
    return view.property("originY").toReal() - view.property("topMargin").toReal();
}

qreal view_end(const QQuickItem& view) {
    return std::max(view_top(view), view.property("originY").toReal() + view.property("contentHeight").toReal() +
                                        view.property("bottomMargin").toReal() - view.height());
}

qreal view_at(const QQuickItem& view) { return view.property("contentY").toReal(); }

// Where `item` shows in `content`, as what clips it inside the content (a card's list) lets it.
QRectF shown_in(const QQuickItem& item, const QQuickItem* content) {
    QRectF shown = item.mapRectToItem(content, QRectF(0, 0, item.width(), item.height()));
    for (const QQuickItem* up = item.parentItem(); up != nullptr && up != content; up = up->parentItem()) {
        if (up->clip()) shown &= up->mapRectToItem(content, QRectF(0, 0, up->width(), up->height()));
    }
    return shown;
}

// Whether `item` is part of a card's drop shadow, which spreads below the card.
bool in_a_shadow(const QQuickItem& item, const QQuickItem* content) {
    for (const QQuickItem* up = &item; up != nullptr && up != content; up = up->parentItem()) {
        if (QString::fromLatin1(up->metaObject()->className()).startsWith(QLatin1String("CardShadow"))) return true;
    }
    return false;
}

// The lowest item drawn in a view's content: its last card.
const QQuickItem* last_card(const QQuickItem* content) {
    const QQuickItem* last = nullptr;
    qreal bottom = 0;
    for_each_shown_item(const_cast<QQuickItem*>(content), [&](QQuickItem& item) {
        if (&item == content || item.width() <= 0 || item.height() <= 0 || in_a_shadow(item, content)) return;
        const QRectF shown = shown_in(item, content);
        if (shown.isEmpty()) return;
        if (last == nullptr || shown.bottom() > bottom + 0.5) {
            last = &item;
            bottom = shown.bottom();
        }
    });
    return last;
}

void press_key(QQuickWindow& window, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
    QCoreApplication::processEvents();
}

}  // namespace

PageKeysWalk walk_page_keys(QQuickWindow& window, QQuickItem* area) {
    // The surface holding the keyboard, else the modal one on top, else the page shown.
    for (QQuickItem* up = window.activeFocusItem(); area == nullptr && up != nullptr; up = up->parentItem()) {
        const QList<QQuickItem*> children = up->childItems();
        if (std::ranges::any_of(children, [](const QQuickItem* child) { return surface_keys(*child); })) area = up;
    }
    if (area == nullptr) area = const_cast<QQuickItem*>(top_modal_surface(window));
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        if (area == nullptr && item.objectName() == QLatin1String("page_area")) area = &item;
    });
    if (area == nullptr) area = window.contentItem();
    QQuickItem* view = nullptr;
    for_each_shown_item(area, [&](QQuickItem& item) {
        if (scrolls_down(item) && (view == nullptr || item.height() > view->height())) view = &item;
    });
    PageKeysWalk walk;
    if (view == nullptr) return walk;
    walk.view = item_path(*view);
    const QPointer<QQuickItem> focus = window.activeFocusItem();
    const auto fault = [&](const QString& why) {
        walk.fault = QStringLiteral("%1 (the view at %2 of %3 to %4, the keyboard on %5)")
                         .arg(why)
                         .arg(view_at(*view))
                         .arg(view_top(*view))
                         .arg(view_end(*view))
                         .arg(focus ? item_path(*focus) : QStringLiteral("nothing"));
        return walk;
    };
    const auto keyboard_stays = [&] { return window.activeFocusItem() == focus.data(); };
    const auto at_top = [&] { return view_at(*view) <= view_top(*view) + 0.5; };
    const auto at_end = [&] { return view_at(*view) >= view_end(*view) - 0.5; };
    press_key(window, Qt::Key_Home);
    if (!at_top()) return fault(QStringLiteral("Home leaves %1 off its top").arg(walk.view));
    press_key(window, Qt::Key_End);
    if (!at_end()) return fault(QStringLiteral("End leaves %1 off its end").arg(walk.view));
    // Its last card's foot in view: a content taller than the view says stays below its foot.
    const auto* const content = view->property("contentItem").value<QQuickItem*>();
    if (const QQuickItem* const last = last_card(content); last != nullptr) {
        const qreal below =
            content->mapToItem(view, QPointF(0, shown_in(*last, content).bottom())).y() - view->height();
        if (below > 0.5) {
            return fault(
                QStringLiteral("End leaves the foot of %1 out of view by %2 px").arg(item_path(*last)).arg(below));
        }
    }
    press_key(window, Qt::Key_Home);
    if (!at_top()) return fault(QStringLiteral("Home leaves %1 off its top after End").arg(walk.view));
    // However long the page, a press moves it, until its end.
    for (int press = 0; press < 200 && !at_end(); ++press) {
        const qreal before = view_at(*view);
        press_key(window, Qt::Key_PageDown);
        if (view_at(*view) <= before + 0.5) return fault(QStringLiteral("Page Down moves nothing"));
        ++walk.page_downs;
    }
    if (!at_end()) return fault(QStringLiteral("Page Down never reaches the end"));
    for (int press = 0; press < 200 && !at_top(); ++press) {
        const qreal before = view_at(*view);
        press_key(window, Qt::Key_PageUp);
        if (view_at(*view) >= before - 0.5) return fault(QStringLiteral("Page Up moves nothing"));
    }
    if (!at_top()) return fault(QStringLiteral("Page Up never reaches the top"));
    press_key(window, Qt::Key_Down);
    if (view_at(*view) <= view_top(*view) + 0.5) return fault(QStringLiteral("Down moves nothing"));
    press_key(window, Qt::Key_Up);
    if (!at_top()) return fault(QStringLiteral("Up does not bring the view back to its top"));
    if (!keyboard_stays()) return fault(QStringLiteral("the keys moved the keyboard"));
    return walk;
}

}  // namespace quillmoor::app::testing
