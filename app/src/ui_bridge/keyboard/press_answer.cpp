#include "press_answer.hpp"

#include "presses.hpp"
#include "view_place.hpp"
#include "ways_out.hpp"

#include <QtCore/qmetaobject.h>
#include <QtCore/qvariant.h>

#include <algorithm>
#include <utility>

namespace quillmoor::app::keyboard {

int PressAnswer::note_press(QQuickItem* pressed) {
    // Judged as it is pressed: what the press shows may change what the button says.
    const QQuickItem* const surface = host_.surface_item();
    for (const QQuickItem* item = pressed; item != nullptr && item != surface; item = item->parentItem()) {
        const QVariant way = item->property("way_out");
        if (way.isValid() && item->metaObject()->indexOfSignal("clicked()") >= 0) {
            opening_press_ = way.toInt() == static_cast<int>(Way::none) ? pressed : nullptr;
            return way.toInt();
        }
    }
    opening_press_.clear();
    return static_cast<int>(Way::none);
}

bool PressAnswer::presses_action(const QQuickItem* item, bool* writes) const {
    // The program's buttons name the way they end a surface; a closing one (Cancel, ×) presses
    // no action of the form.
    const int cancelled = static_cast<int>(Way::cancelled);
    const int escaped = static_cast<int>(Way::escaped);
    const int none = static_cast<int>(Way::none);
    const QQuickItem* const surface = host_.surface_item();
    for (; item != nullptr && item != surface; item = item->parentItem()) {
        const QVariant way = item->property("way_out");
        if (!way.isValid() || item->metaObject()->indexOfSignal("clicked()") < 0) continue;
        const int way_out = way.toInt();
        *writes = way_out != none && way_out != cancelled && way_out != escaped;
        return way_out != cancelled && way_out != escaped;
    }
    return false;
}

void PressAnswer::answer_press() {
    end_answer();
    answering_ = true;
    // Every field of the surface that can hold a refusal, its own or its row's.
    QQuickItem* const surface = host_.surface_item();
    QObject* const host = host_.host_object();
    const QMetaMethod came = host->metaObject()->method(host->metaObject()->indexOfSlot("refusal_came()"));
    std::vector<QQuickItem*> pending = {surface};
    while (!pending.empty()) {
        QQuickItem* const item = pending.back();
        pending.pop_back();
        const QMetaObject* const meta = item->metaObject();
        if (const int index = meta->indexOfProperty("refusal"); index >= 0 && item != surface) {
            const QMetaProperty property = meta->property(index);
            if (property.hasNotifySignal()) {
                refusal_watch_.push_back(QObject::connect(item, property.notifySignal(), host, came));
            }
        }
        for (QQuickItem* const child : item->childItems()) pending.push_back(child);
    }
}

void PressAnswer::end_answer() {
    answering_ = false;
    refused_by_press_.clear();
    for (const QMetaObject::Connection& watch : refusal_watch_) QObject::disconnect(watch);
    refusal_watch_.clear();
}

void PressAnswer::refusal_came(QQuickItem* field) {
    if (!answering_ || field == nullptr || field->property("refusal").toString().isEmpty()) return;
    refused_by_press_.emplace_back(field);
    refusal_keyboard_later();
}

void PressAnswer::refusal_keyboard_later() {
    if (refusal_keyboard_queued_) return;
    refusal_keyboard_queued_ = true;
    // Once the form has placed what its refusal names (its slot's room, its scroll), a turn on.
    QMetaObject::invokeMethod(
        host_.host_object(), [this] { give_refusal_keyboard(); }, Qt::QueuedConnection);
}

namespace {

// The shown slot under `surface` that says the refusal of `field` (its `refuses` is the field or
// holds it), or null.
QQuickItem* refusal_slot(QQuickItem* surface, const QQuickItem* field) {
    for (QQuickItem* const child : surface->childItems()) {
        if (!child->isVisible()) continue;
        const QVariant refuses = child->property("refuses");
        auto* const refused = refuses.isValid() ? refuses.value<QQuickItem*>() : nullptr;
        if (refused != nullptr && (refused == field || refused->isAncestorOf(field)) &&
            child->property("holding").toBool()) {
            return child;
        }
        if (QQuickItem* const found = refusal_slot(child, field)) return found;
    }
    return nullptr;
}

// The shown items under `surface` that hold a refusal and name the control that takes the
// keyboard for it, as their `key_target` (a chooser's listing its keys, an import's notice its
// button): each refused item with that control.
void named_refusals(QQuickItem* surface, std::vector<std::pair<QQuickItem*, QQuickItem*>>& found) {
    for (QQuickItem* const child : surface->childItems()) {
        if (!child->isVisible()) continue;
        const QVariant named = child->property("key_target");
        auto* const control = named.isValid() ? named.value<QQuickItem*>() : nullptr;
        if (control != nullptr && !child->property("refusal").toString().isEmpty()) found.emplace_back(child, control);
        named_refusals(child, found);
    }
}

}  // namespace

void PressAnswer::give_refusal_keyboard() {
    refusal_keyboard_queued_ = false;
    QQuickWindow* const window = host_.surface_window();
    QQuickItem* const surface = host_.surface_item();
    if (!answering_ || window == nullptr || !host_.surface_shown() || surface == nullptr) return;
    // The first field in Tab order among those the press refused, else the first refused. A
    // refusal held by what takes no keyboard itself goes to the control it names.
    std::vector<std::pair<QQuickItem*, QQuickItem*>> named;
    named_refusals(surface, named);
    const auto refused_now = [this](const QQuickItem* field) {
        return std::ranges::any_of(refused_by_press_, [&](const QPointer<QQuickItem>& refusing) {
            return refusing && (refusing.data() == field || refusing->isAncestorOf(field));
        });
    };
    const auto holder_of = [&named](const QQuickItem* control) -> QQuickItem* {
        for (const auto& [holder, target] : named) {
            if (target == control || target->isAncestorOf(control)) return holder;
        }
        return nullptr;
    };
    QQuickItem* target = nullptr;
    QQuickItem* first = nullptr;
    QQuickItem* next = surface;
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(true);
        if (next == nullptr || next == surface || !host_.holds(next)) break;
        if (!next->isVisible() || !next->isEnabled()) continue;
        QQuickItem* const holder = holder_of(next);
        if (!host_.refused(next) && holder == nullptr) continue;
        if (first == nullptr) first = next;
        if (refused_now(next) || (holder != nullptr && refused_now(holder))) {
            target = next;
            break;
        }
    }
    if (target == nullptr) target = first;
    // A refusal of a field disabled while the press's work runs waits for the work's answer.
    if (target == nullptr) return;
    end_answer();
    QQuickItem* const focus = window->activeFocusItem();
    // The keyboard already inside what holds the refusal (an entry of the listing an arrow moved
    // to) stays there.
    if (QQuickItem* const holder = holder_of(target); holder != nullptr && holder->isAncestorOf(focus)) return;
    // As the press came: ringed after a key, its ring waiting after a click.
    if (focus != target && !target->isAncestorOf(focus)) take_keyboard_as_pressed(target);
    // The field is shown with its refusal under it, which stood already when an earlier press
    // raised it and so is not brought into view again by its coming: the field itself last,
    // so that it shows where the two do not fit together.
    if (QQuickItem* const slot = refusal_slot(surface, target)) {
        scroll_into_view(slot);
        scroll_into_view(target);
    }
}

}  // namespace quillmoor::app::keyboard
