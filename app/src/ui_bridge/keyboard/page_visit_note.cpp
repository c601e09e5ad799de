#include "page_visit_note.hpp"

#include "presses.hpp"
#include "tab_reach.hpp"

#include <QtCore/qobject.h>

#include <algorithm>
#include <utility>

namespace quillmoor::app::keyboard {

namespace {

// A surface whose page was left while the window keeps it open (PageVisitNote::note_left_page):
// the window, the loader of its page, the names of the items above it up to its page, the field
// that held the keyboard (the names on the way down to it from the surface, and its place among
// the surface's fields) and where the surface came from.
struct LeftPage {
    int id = 0;
    QPointer<QQuickWindow> window;
    QPointer<QQuickItem> loader;
    QString surface;
    QStringList field;
    int field_index = -1;
    // Where the caret stood in it, or -1 for a field without one, and the other end of its
    // selection (the caret itself where nothing was selected).
    int caret = -1;
    int anchor = -1;
    std::vector<PageVisitNote::KeptField> kept;
    RowPlace came_from;
    // The loader's children changed since: once as the page is made anew, then as it goes again,
    // when the note is of no use any more.
    int loader_changes = 0;
    QMetaObject::Connection watch;
};

std::vector<LeftPage>& left_pages() {
    static std::vector<LeftPage> all;
    return all;
}

void drop_left_page(std::vector<LeftPage>::iterator at) {
    QObject::disconnect(at->watch);
    left_pages().erase(at);
}

}  // namespace

void PageVisitNote::note_page() {
    QQuickItem* const surface = host_.surface_item();
    const QQuickItem* const loader = page_holding(surface);
    if (loader == nullptr) return;
    QQuickItem* page = surface;
    while (page != nullptr && page->parentItem() != loader) page = page->parentItem();
    if (page == nullptr) return;
    page_item_ = page;
    page_loader_ = page->parentItem();
}

void PageVisitNote::note_held(QQuickItem* now) {
    if (held_field_ == now) return;
    held_field_ = now;
    const std::vector<QQuickItem*> fields = fields_in_order();
    const auto at = std::ranges::find(fields, now);
    held_field_index_ = at != fields.end() ? static_cast<int>(at - fields.begin()) : -1;
}

QString PageVisitNote::surface_names() const {
    QStringList names;
    for (const QQuickItem* at = host_.surface_item(); at != nullptr; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) names.append(at->objectName());
        if (at == page_item_.data()) break;
    }
    return names.join(QLatin1Char('/'));
}

std::vector<QQuickItem*> PageVisitNote::fields_in_order() const {
    std::vector<QQuickItem*> fields;
    QQuickItem* const surface = host_.surface_item();
    if (surface == nullptr || surface->window() == nullptr) return fields;
    QQuickItem* next = surface;
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(true);
        if (next == nullptr || next == surface || !host_.holds(next) ||
            std::ranges::find(fields, next) != fields.end()) {
            break;
        }
        if (next->isVisible() && next->isEnabled() &&
            (next->inherits("QQuickTextInput") || next->inherits("QQuickTextEdit") ||
             next->inherits("QQuickComboBox"))) {
            fields.push_back(next);
        }
    }
    return fields;
}

void PageVisitNote::note_left_page(const RowPlace& came_from) {
    forget_left_page();
    static int notes = 0;
    LeftPage left;
    left.id = ++notes;
    left.window = host_.surface_window();
    left.loader = page_loader_;
    left.surface = surface_names();
    // Named, the field is found again by the names down to it; else by its place among the
    // fields, as it was told while it held the keyboard.
    left.field = names_down_to(held_field_);
    left.field_index = held_field_index_;
    if (held_field_->inherits("QQuickTextInput")) {
        // As the field's kept caret noted it while the field held the keyboard: a field that
        // lost it already shows its start, with nothing selected.
        const QObject* const kept = held_field_->property("kept_caret").value<QObject*>();
        const bool noted =
            kept != nullptr && kept->property("left_text").toString() == held_field_->property("text").toString();
        left.caret = noted ? kept->property("left_caret").toInt() : held_field_->property("cursorPosition").toInt();
        left.anchor = noted ? kept->property("left_anchor").toInt() : left.caret;
    }
    // Every field of the surface, shown or not as the page goes.
    std::vector<QQuickItem*> below{host_.surface_item()};
    while (!below.empty()) {
        QQuickItem* const item = below.back();
        below.pop_back();
        const QList<QQuickItem*> children = item->childItems();
        below.insert(below.end(), children.begin(), children.end());
        const QObject* const kept = item->property("kept_caret").value<QObject*>();
        if (kept == nullptr || kept->property("typed_text").isNull()) continue;
        if (QStringList names = names_down_to(item); !names.isEmpty()) {
            left.kept.push_back({std::move(names), kept->property("typed_text"), kept->property("left_text"),
                                 kept->property("left_caret").toInt(), kept->property("left_anchor").toInt()});
        }
    }
    left.came_from = came_from;
    if (left.loader) {
        left.watch =
            QObject::connect(left.loader.data(), &QQuickItem::childrenChanged, left.loader.data(), [id = left.id] {
                auto& all = left_pages();
                const auto at = std::ranges::find(all, id, &LeftPage::id);
                if (at != all.end() && ++at->loader_changes > 1) drop_left_page(at);
            });
    }
    left_pages().push_back(std::move(left));
}

void PageVisitNote::forget_left_page() {
    if (!page_loader_) return;
    auto& all = left_pages();
    const QString names = surface_names();
    const QQuickWindow* const window = host_.surface_window();
    const auto at = std::ranges::find_if(all, [&](const LeftPage& left) {
        return left.window == window && left.loader == page_loader_ && left.surface == names;
    });
    if (at != all.end()) drop_left_page(at);
}

std::optional<RowPlace> PageVisitNote::take_back_left_page() {
    note_page();
    QQuickWindow* const window = host_.surface_window();
    if (window == nullptr || !page_loader_) return std::nullopt;
    auto& all = left_pages();
    const QString names = surface_names();
    const auto at = std::ranges::find_if(all, [&](const LeftPage& left) {
        return left.window == window && left.loader == page_loader_ && left.surface == names;
    });
    if (at == all.end()) return std::nullopt;
    // Only as the page is made anew, before the user has gone on to a control of it: a surface
    // the user opens later starts afresh.
    QQuickItem* const focus = window->activeFocusItem();
    const bool on_page = focus != nullptr && page_loader_->isAncestorOf(focus) && !host_.holds(focus) &&
                         (takes_tab_focus(focus) || focus->inherits("QQuickTextInput"));
    std::optional<RowPlace> came_from;
    if (at->loader_changes == 1 && !on_page) {
        returned_names_ = at->field;
        returned_index_ = at->field_index;
        returned_caret_ = at->caret;
        returned_anchor_ = at->anchor;
        returned_kept_ = at->kept;
        returning_ = true;
        came_from = at->came_from;
    }
    drop_left_page(at);
    return came_from;
}

QStringList PageVisitNote::names_down_to(const QQuickItem* field) const {
    QStringList names;
    if (field == nullptr || field->objectName().isEmpty()) return names;
    for (const QQuickItem* at = field; at != nullptr && at != host_.surface_item(); at = at->parentItem()) {
        if (!at->objectName().isEmpty()) names.append(at->objectName());
    }
    return names;
}

QQuickItem* PageVisitNote::found_by_names(const QStringList& names) const {
    QQuickItem* found = names.isEmpty() ? nullptr : host_.surface_item();
    for (auto name = names.crbegin(); name != names.crend() && found != nullptr; ++name) {
        const QQuickItem* const above = found;
        found =
            first_under(found, [&](const QQuickItem* item) { return item != above && item->objectName() == *name; });
    }
    return found;
}

QQuickItem* PageVisitNote::returned_field() const {
    QQuickItem* const surface = host_.surface_item();
    if (!returning_ || surface == nullptr) return nullptr;
    QQuickItem* found = found_by_names(returned_names_);
    if (found == nullptr && returned_index_ >= 0) {
        const std::vector<QQuickItem*> fields = fields_in_order();
        if (static_cast<std::size_t>(returned_index_) < fields.size()) {
            found = fields[static_cast<std::size_t>(returned_index_)];
        }
    }
    return found != nullptr && found != surface && host_.holds(found) && found->isVisible() && found->isEnabled()
               ? found
               : nullptr;
}

void PageVisitNote::give_returned_field(QQuickItem* field) {
    returning_ = false;
    for (const KeptField& kept_field : std::exchange(returned_kept_, {})) {
        const QQuickItem* const made = found_by_names(kept_field.names);
        QObject* const kept = made != nullptr ? made->property("kept_caret").value<QObject*>() : nullptr;
        if (kept == nullptr) continue;
        kept->setProperty("typed_text", kept_field.typed_text);
        kept->setProperty("left_text", kept_field.left_text);
        kept->setProperty("left_caret", kept_field.left_caret);
        kept->setProperty("left_anchor", kept_field.left_anchor);
    }
    field->forceActiveFocus(Qt::TabFocusReason);
    // The caret where it stood, so that what is typed next goes on where the typing was: once
    // the page made anew has given the field its text, unless the user acted meanwhile.
    if (returned_caret_ < 0 || !field->inherits("QQuickTextInput")) return;
    QObject* const host_object = host_.host_object();
    const auto place_caret = [alive = QPointer(host_object), host = &host_, given = QPointer(field),
                              caret = returned_caret_, anchor = returned_anchor_, inputs = host_.inputs_seen()] {
        const int length = given ? given->property("length").toInt() : 0;
        if (!alive || !given || host->inputs_seen() != inputs || !given->hasActiveFocus() || caret > length ||
            anchor > length) {
            return;
        }
        // A selection stands as it was left (a proposal selected whole is still replaced by
        // what is typed); else the caret alone.
        if (anchor >= 0 && anchor != caret) {
            QMetaObject::invokeMethod(given.data(), "select", Q_ARG(int, anchor), Q_ARG(int, caret));
        } else {
            given->setProperty("cursorPosition", caret);
        }
    };
    place_caret();
    QMetaObject::invokeMethod(host_object, place_caret, Qt::QueuedConnection);
}

}  // namespace quillmoor::app::keyboard
