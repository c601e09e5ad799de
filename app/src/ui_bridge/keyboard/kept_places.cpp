#include "kept_places.hpp"

#include <QtCore/qmetaobject.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qevent.h>

#include <algorithm>
#include <functional>

#include "surfaces.hpp"
#include "view_place.hpp"

namespace quillmoor::app {

namespace {

// A view of a page and the names of the items from the page down to it.
struct NamedView {
    QQuickItem* view;
    QStringList names;
    int rank;
};

// Every shown vertical scrolling view of `page`, outside the surfaces shown on it (a panel opens
// at its top), in the order of the page's items.
std::vector<NamedView> views_of(QQuickItem* page) {
    std::vector<NamedView> views;
    const std::function<void(QQuickItem*, QStringList)> walk = [&](QQuickItem* item, QStringList names) {
        if (!item->isVisible() || keyboard::is_surface(item)) return;
        if (!item->objectName().isEmpty()) names.append(item->objectName());
        if (item->inherits("QQuickFlickable")) {
            const int rank = static_cast<int>(
                std::ranges::count_if(views, [&](const NamedView& known) { return known.names == names; }));
            views.push_back({item, names, rank});
        }
        for (QQuickItem* const child : item->childItems()) walk(child, names);
    };
    for (QQuickItem* const child : page->childItems()) walk(child, {});
    return views;
}

qreal from_start(const QQuickItem& view) {
    return view.property("contentY").toReal() - view.property("originY").toReal();
}

// Whether `event` is text typed into a field, which moves no view: the user goes on with the
// typing a page made again gave back, while its lists are put back where they were.
bool typed_text(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* const key = static_cast<const QKeyEvent*>(event);
    const QString text = key->text();
    return (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0 && !text.isEmpty() &&
           text.at(0).isPrint() && key->key() != Qt::Key_Space;
}

}  // namespace

KeptPlaces::KeptPlaces(QQuickItem* parent) : QQuickItem(parent) {
    look_.setInterval(kLookMs);
    connect(&look_, &QTimer::timeout, this, &KeptPlaces::put_back);
}

KeptPlaces::~KeptPlaces() {
    if (window_) window_->removeEventFilter(this);
}

void KeptPlaces::set_area(QQuickItem* area) {
    if (area_ == area) return;
    area_ = area;
    emit area_changed();
    if (isComponentComplete()) watch_loaders();
}

void KeptPlaces::componentComplete() {
    QQuickItem::componentComplete();
    watch_loaders();
}

void KeptPlaces::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        if (window_) window_->removeEventFilter(this);
        window_ = value.window;
        if (window_) window_->installEventFilter(this);
    }
    QQuickItem::itemChange(change, value);
}

bool KeptPlaces::eventFilter(QObject* watched, QEvent* event) {
    // The user moves on from the page made again: what they do next decides where its views are.
    const QEvent::Type type = event->type();
    if (watched == window_ && look_.isActive() &&
        (type == QEvent::MouseButtonPress || type == QEvent::Wheel ||
         (type == QEvent::KeyPress && !typed_text(event)))) {
        stop_putting_back();
    }
    return false;
}

void KeptPlaces::watch_loaders() {
    for (const QMetaObject::Connection& watch : loader_watch_) disconnect(watch);
    loader_watch_.clear();
    if (!area_) return;
    const QMetaMethod made = metaObject()->method(metaObject()->indexOfSlot("page_made()"));
    for (QQuickItem* const loader : area_->childItems()) {
        if (!loader->inherits("QQuickLoader")) continue;
        const QMetaObject* const type = loader->metaObject();
        loader_watch_.push_back(connect(loader, type->method(type->indexOfSignal("itemChanged()")), this, made));
        if (auto* const page = qobject_cast<QQuickItem*>(loader->property("item").value<QObject*>())) {
            watch_page(loader, page);
        }
    }
}

KeptPlaces::Kept& KeptPlaces::kept_of(QQuickItem* loader) {
    std::erase_if(kept_, [](const Kept& kept) { return !kept.loader; });
    const auto known = std::ranges::find_if(kept_, [&](const Kept& kept) { return kept.loader == loader; });
    if (known != kept_.end()) return *known;
    kept_.push_back({loader, {}, nullptr});
    return kept_.back();
}

void KeptPlaces::page_made() {
    auto* const loader = qobject_cast<QQuickItem*>(sender());
    if (loader == nullptr) return;
    auto* const page = qobject_cast<QQuickItem*>(loader->property("item").value<QObject*>());
    if (page == nullptr) return;
    watch_page(loader, page);
    Kept& kept = kept_of(loader);
    if (kept.places.empty()) return;
    kept.page = page;
    until_ = std::chrono::steady_clock::now() + kPatience;
    look_.start();
}

void KeptPlaces::watch_page(QQuickItem* loader, QQuickItem* page) {
    // Taken out of the window as another page is shown: its views still stand where the user
    // left them, until the page is deleted.
    connect(page, &QQuickItem::windowChanged, this,
            [this, loader = QPointer(loader), page = QPointer(page)](QQuickWindow* window) {
                if (window == nullptr && loader && page) note(loader, page);
            });
}

void KeptPlaces::note(QQuickItem* loader, QQuickItem* page) {
    Kept& kept = kept_of(loader);
    kept.places.clear();
    kept.page = nullptr;
    for (const NamedView& named : views_of(page)) {
        const qreal moved = from_start(*named.view);
        if (moved > 0.5) kept.places.push_back({named.names, named.rank, moved});
    }
}

void KeptPlaces::put_back() {
    if (std::chrono::steady_clock::now() > until_) {
        stop_putting_back();
        return;
    }
    bool waiting = false;
    for (Kept& kept : kept_) {
        if (!kept.page || kept.places.empty()) continue;
        if (kept.page->window() == nullptr) continue;
        const std::vector<NamedView> views = views_of(kept.page);
        std::erase_if(kept.places, [&](const Place& place) {
            const auto view = std::ranges::find_if(
                views, [&](const NamedView& named) { return named.names == place.names && named.rank == place.rank; });
            if (view == views.end()) return false;
            QQuickItem* const shown = view->view;
            const qreal origin = shown->property("originY").toReal();
            const qreal content = shown->property("contentHeight").toReal();
            // Its rows not reaching the place yet (the page's reload still to answer).
            if (shown->height() <= 0 || content <= 0 || place.from_start > content - shown->height() + 0.5) {
                return false;
            }
            place_view(shown, origin + place.from_start);
            return true;
        });
        waiting = waiting || !kept.places.empty();
    }
    if (!waiting) stop_putting_back();
}

void KeptPlaces::stop_putting_back() {
    look_.stop();
    for (Kept& kept : kept_) {
        if (!kept.page) continue;
        kept.places.clear();
        kept.page = nullptr;
    }
}

}  // namespace quillmoor::app
