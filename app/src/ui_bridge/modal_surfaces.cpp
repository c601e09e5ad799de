/*
 * Keeps track of the modal surfaces shown in the program's windows and answers which items they
 * put out of reach. ModalSurfaces::set_shown updates the shared lists, has the ModalShadeWatch
 * objects look again, then reports to assistive technology which elements became covered or free.
 * The queries in modal_surfaces read those same lists, and the topmost surface of an item's window
 * decides the answer of most of them. The lists are unguarded statics, so calls belong on the GUI
 * thread.
 */
#include "modal_surfaces.hpp"

#include <algorithm>
#include <vector>

#include <QtGui/qaccessible.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>

#include "accessible_items.hpp"

namespace quillmoor::app {

namespace {

// Every window's surfaces, the last shown last. The windows' engines all live on the GUI thread.
std::vector<QPointer<QQuickItem>>& shown_surfaces() {
    // QPointer entries turn null when their item is destroyed; readers skip them until the next
    // set_shown sweeps them out.
    static std::vector<QPointer<QQuickItem>> surfaces;
    return surfaces;
}

// Each surface's shade, the part that swallows the pointer, and whether it lies over the whole
// window.
struct Shade {
    QPointer<QQuickItem> item;
    bool covers_window = false;
};

QHash<const QQuickItem*, Shade>& shades() {
    // The key serves for identity and is not dereferenced. Looking up an unknown surface with
    // value() gives a default Shade: no item, window not covered.
    static QHash<const QQuickItem*, Shade> found;
    return found;
}

// The editors' shades, each laid over its page under its editor while the page is too narrow
// to keep the editor beside it.
std::vector<QPointer<QQuickItem>>& editor_shades() {
    static std::vector<QPointer<QQuickItem>> shades;
    return shades;
}

std::vector<QPointer<ModalShadeWatch>>& watches() {
    static std::vector<QPointer<ModalShadeWatch>> found;
    return found;
}

const QQuickItem* top_surface(const QQuickWindow* window) {
    const auto& surfaces = shown_surfaces();
    // Backwards, so the surface shown last wins. With A then B listed for one window, B is the
    // top; while B is invisible, A is.
    for (auto at = surfaces.rbegin(); at != surfaces.rend(); ++at) {
        const QQuickItem* surface = at->data();
        if (surface != nullptr && surface->window() == window && surface->isVisible()) {
            return surface;
        }
    }
    return nullptr;
}

// The walk starts at inner itself, so an item holds itself.
bool holds(const QQuickItem* outer, const QQuickItem* inner) {
    for (const QQuickItem* at = inner; at != nullptr; at = at->parentItem()) {
        if (at == outer) {
            return true;
        }
    }
    return false;
}

// Tested by class name along the parents: popups of Qt Quick Controls are placed in the window's
// QQuickOverlay.
bool in_popup_layer(const QQuickItem* item) {
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickOverlay")) {
            return true;
        }
    }
    return false;
}

// The shown elements of the window that a surface now stands over.
void covered_elements(QQuickItem* item, QSet<QQuickItem*>& found) {
    // An invisible parent makes its children invisible too, so the whole branch can be left out.
    if (item == nullptr || !item->isVisible()) {
        return;
    }
    if (accessible_items::announced(item) && modal_surfaces::behind(item)) {
        found.insert(item);
    }
    // Goes on below elements that are not announced themselves, as a plain container can hold
    // announced ones.
    for (QQuickItem* child : item->childItems()) {
        covered_elements(child, found);
    }
}

QSet<QQuickItem*> covered_elements(QQuickWindow* window) {
    QSet<QQuickItem*> found;
    covered_elements(window->contentItem(), found);
    return found;
}

void announce(const QSet<QQuickItem*>& items, QAccessible::Event type) {
    for (QQuickItem* item : items) {
        QAccessibleEvent event(item, type);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

// Showing a surface again moves it to the end without a duplicate: with A, B listed, showing A
// gives B, A.
void ModalSurfaces::set_shown(QQuickItem* surface, bool shown, QQuickItem* shade, bool covers_window) {
    if (surface == nullptr) {
        return;
    }
    QQuickWindow* window = surface->window();
    // Only an assistive technology listening reads the tree; without one nothing is announced.
    const bool told = window != nullptr && window->isVisible() && QAccessible::isActive();
    // Has to be taken before the list changes, or there would be nothing to compare the later
    // state with.
    const QSet<QQuickItem*> before = told ? covered_elements(window) : QSet<QQuickItem*>();
    auto& surfaces = shown_surfaces();
    surfaces.erase(std::remove_if(surfaces.begin(), surfaces.end(),
                                  [surface](const QPointer<QQuickItem>& at) { return at.isNull() || at == surface; }),
                   surfaces.end());
    if (shown) {
        surfaces.emplace_back(surface);
        shades().insert(surface, Shade{.item = shade, .covers_window = covers_window});
    } else {
        shades().remove(surface);
    }
    // Comes after the list and the shade are both updated, as the watches read them, and before
    // the early return, so they are refreshed without assistive technology too.
    ModalShadeWatch::look_again();
    if (!told) {
        return;
    }
    // Going from {a, b} covered to {b, c} sends a hide event for c and a show event for a; b
    // stayed covered and gets none.
    const QSet<QQuickItem*> after = covered_elements(window);
    announce(after - before, QAccessible::ObjectHide);
    announce(before - after, QAccessible::ObjectShow);
}

// Nothing here listens to a shade's geometry or visibility, so this call is what brings the
// watches up to date after such a change.
void ModalSurfaces::shade_moved() { ModalShadeWatch::look_again(); }

// Wakes no watch, as neither of a watch's two flags depends on the editor shades.
void ModalSurfaces::set_editor_shade(QQuickItem* shade, bool present) {
    auto& shades = editor_shades();
    shades.erase(std::remove_if(shades.begin(), shades.end(),
                                [shade](const QPointer<QQuickItem>& at) { return at.isNull() || at == shade; }),
                 shades.end());
    if (present && shade != nullptr) {
        shades.emplace_back(shade);
    }
}

ModalShadeWatch::ModalShadeWatch(QObject* parent) : QObject(parent) { watches().emplace_back(this); }

ModalShadeWatch::~ModalShadeWatch() {
    auto& all = watches();
    // The comparison with this is needed: a QPointer to the watch is cleared later, in QObject's
    // destructor.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [this](const QPointer<ModalShadeWatch>& at) { return at.isNull() || at == this; }),
              all.end());
}

void ModalShadeWatch::set_item(QQuickItem* item) {
    if (item_ == item) {
        return;
    }
    // Without this, a window change of the former item would still trigger a look.
    if (item_ != nullptr) {
        disconnect(item_, nullptr, this, nullptr);
    }
    item_ = item;
    if (item_ != nullptr) {
        // A surface shown before the item had its window is found once it has one.
        connect(item_, &QQuickItem::windowChanged, this, &ModalShadeWatch::look);
    }
    emit item_changed();
    look();
}

void ModalShadeWatch::look_again() {
    // A copy: a watch may go while the others look.
    const std::vector<QPointer<ModalShadeWatch>> all = watches();
    for (const QPointer<ModalShadeWatch>& watch : all) {
        if (watch != nullptr) {
            watch->look();
        }
    }
}

// Each flag is stored before its signal goes out, so a handler reads the new value, and an
// unchanged flag stays silent. Without an item both become false.
void ModalShadeWatch::look() {
    const bool shaded = modal_surfaces::unshaded_behind(item_);
    if (shaded != shaded_) {
        shaded_ = shaded;
        emit shaded_changed();
    }
    const bool part_covered = item_ != nullptr && modal_surfaces::part_covered(item_->window());
    if (part_covered != part_covered_) {
        part_covered_ = part_covered;
        emit part_covered_changed();
    }
}

namespace modal_surfaces {

const QQuickItem* top(const QQuickWindow* window) { return window != nullptr ? top_surface(window) : nullptr; }

// Looks at any visible surface of the window, not just the top one.
bool part_covered(const QQuickWindow* window) {
    return window != nullptr && std::ranges::any_of(shown_surfaces(), [window](const QPointer<QQuickItem>& at) {
               return at != nullptr && at->window() == window && at->isVisible() &&
                      !shades().value(at.data()).covers_window;
           });
}

// True for an item behind the top surface that the shade does not wholly cover. With a shade from
// y 40 down, an item from y 30 to 70 counts as unshaded, as does any item behind a surface whose
// shade is missing or hidden.
bool unshaded_behind(const QQuickItem* item) {
    if (!behind(item)) {
        return false;
    }
    const QQuickItem* surface = top_surface(item->window());
    const QQuickItem* shade = shades().value(surface).item.data();
    if (shade == nullptr || !shade->isVisible()) {
        return true;
    }
    const QRectF covered = shade->mapRectToScene(QRectF(0, 0, shade->width(), shade->height()));
    return !covered.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

bool behind(const QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr) {
        return false;
    }
    const QQuickItem* top = top_surface(item->window());
    // Items inside the surface stay in reach. So do its ancestors, since treating those as covered
    // would take the surface along with them, and popups in the overlay.
    return top != nullptr && !holds(top, item) && !holds(item, top) && !in_popup_layer(item);
}

bool under_editor_shade(const QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr) {
        return false;
    }
    for (const QPointer<QQuickItem>& shade : editor_shades()) {
        const QQuickItem* const host = shade != nullptr ? shade->parentItem() : nullptr;
        if (host == nullptr || !shade->isVisible() || shade->window() != item->window() || host == item ||
            !host->isAncestorOf(item)) {
            continue;
        }
        // The host's part that holds the item: drawn before the shade, it lies under it.
        const QQuickItem* part = item;
        // Ends at the host: the isAncestorOf check above guarantees that the walk meets it before
        // running out of parents.
        while (part->parentItem() != host) {
            part = part->parentItem();
        }
        const QList<QQuickItem*> parts = host->childItems();
        const auto stacked = [](const QQuickItem* at) { return at->z(); };
        // Siblings are drawn by z, then by child order. With page, shade and editor as children at
        // equal z, the page (0) lies under the shade (1) and the editor (2) does not; the shade is
        // not under itself.
        if (stacked(part) < stacked(shade) ||
            (stacked(part) == stacked(shade) && parts.indexOf(const_cast<QQuickItem*>(part)) < parts.indexOf(shade))) {
            return true;
        }
    }
    return false;
}

bool out_of_reach(const QQuickItem* item) { return behind(item) || under_editor_shade(item); }

// True for the outermost announced element of a visible surface, if its role is dialog or alert.
// With dialog E inside announced dialog D on one surface, D qualifies, while E stops at D and
// gives false.
bool heard_as_surface(const QQuickItem* item) {
    const QObject* accessible = accessible_items::attached(item);
    const int role = accessible != nullptr ? accessible->property("role").toInt() : QAccessible::NoRole;
    if (!accessible_items::announced(item) || (role != QAccessible::Dialog && role != QAccessible::AlertMessage)) {
        return false;
    }
    const auto& surfaces = shown_surfaces();
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        // Checked before the announced test below, so a surface that is announced itself still
        // counts as the surface and does not end the walk with false.
        const bool surface = std::any_of(surfaces.begin(), surfaces.end(),
                                         [at](const QPointer<QQuickItem>& shown) { return shown == at; });
        if (surface) {
            return at->isVisible();
        }
        if (at != item && accessible_items::announced(at)) {
            return false;
        }
    }
    return false;
}

}  // namespace modal_surfaces

}  // namespace quillmoor::app
