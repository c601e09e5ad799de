#include "line_order.hpp"

#include <QtGui/qevent.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "focus_in_view.hpp"
#include "form_keys.hpp"

namespace quillmoor::app {

namespace {

QQuickItem* content_of(const QQuickItem* list) {
    return list != nullptr ? list->property("contentItem").value<QQuickItem*>() : nullptr;
}

// The list's own items among its content's children: its titles, its foot and its highlight.
std::vector<const QQuickItem*> not_lines(const QQuickItem& list) {
    std::vector<const QQuickItem*> others;
    for (const char* const name : {"headerItem", "footerItem", "highlightItem"}) {
        others.push_back(list.property(name).value<QQuickItem*>());
    }
    return others;
}

}  // namespace

LineOrder::LineOrder(QObject* parent) : QObject(parent) {}

void LineOrder::set_list(QQuickItem* list) {
    if (list == list_.data()) return;
    disconnect(made_);
    disconnect(window_changed_);
    list_ = list;
    auto* const content = content_of(list);
    if (content != nullptr) made_ = connect(content, &QQuickItem::childrenChanged, this, &LineOrder::keep_later);
    if (list != nullptr) window_changed_ = connect(list, &QQuickItem::windowChanged, this, &LineOrder::watch_window);
    watch_window();
    emit list_changed();
    keep_later();
}

void LineOrder::watch_window() {
    QQuickWindow* const window = list_ ? list_->window() : nullptr;
    if (window == window_.data()) return;
    disconnect(focus_watch_);
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window == nullptr) return;
    focus_watch_ = connect(window, &QQuickWindow::activeFocusItemChanged, this, &LineOrder::focus_moved);
    window->installEventFilter(this);
}

void LineOrder::keep_later() {
    if (coming_) return;
    coming_ = true;
    QMetaObject::invokeMethod(this, &LineOrder::keep, Qt::QueuedConnection);
}

void LineOrder::keep() {
    coming_ = false;
    auto* const content = content_of(list_);
    if (content == nullptr) return;
    const std::vector<const QQuickItem*> others = not_lines(*list_);
    std::vector<QQuickItem*> lines;
    for (QQuickItem* const child : content->childItems()) {
        if (std::ranges::find(others, child) == others.end()) lines.push_back(child);
    }
    std::vector<QQuickItem*> ordered = lines;
    std::ranges::stable_sort(ordered, {}, [](const QQuickItem* line) { return line->y(); });
    if (ordered == lines) return;
    for (std::size_t i = 1; i < ordered.size(); ++i) ordered[i]->stackAfter(ordered[i - 1]);
}

QQuickItem* LineOrder::line_holding(QQuickItem* item) const {
    const QQuickItem* const content = content_of(list_);
    if (content == nullptr) return nullptr;
    const std::vector<const QQuickItem*> others = not_lines(*list_);
    for (QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (at->parentItem() == content) return std::ranges::find(others, at) == others.end() ? at : nullptr;
    }
    return nullptr;
}

void LineOrder::focus_moved() {
    if (making_current_ || !window_) return;
    QQuickItem* const focus = window_->activeFocusItem();
    QQuickItem* const line = line_holding(focus);
    if (line == nullptr) return;
    int index = -1;
    QMetaObject::invokeMethod(list_, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, line->x() + 1),
                              Q_ARG(qreal, line->y() + 1));
    if (index < 0 || index == list_->property("currentIndex").toInt()) return;
    // The list gives its current line the focus of its scope, which would take it from the
    // control inside the line that holds it: the control keeps it.
    making_current_ = true;
    list_->setProperty("currentIndex", index);
    if (window_->activeFocusItem() != focus && focus->isVisible()) focus->forceActiveFocus(Qt::OtherFocusReason);
    making_current_ = false;
}

bool LineOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window_.data() || !list_) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    QQuickItem* const line = line_holding(window_->activeFocusItem());
    if (line == nullptr) return false;
    const qreal top = list_->property("contentY").toReal();
    if (line->y() + line->height() > top && line->y() < top + list_->height()) return false;
    // The line and its neighbours made where the list now shows them, in the order of their
    // rows, before Tab looks for the next control.
    const int index = list_->property("currentIndex").toInt();
    constexpr int contain = 3;  // ListView.Contain
    QMetaObject::invokeMethod(list_, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
    keep();
    return false;
}

namespace {

// A view that scrolls up and down: a table that scrolls only sideways (its page scrolls its
// lines) is left to the views around it.
bool scrolls(const QQuickItem* item) {
    constexpr int kHorizontalFlick = 1;  // Flickable.HorizontalFlick
    return item->inherits("QQuickFlickable") && item->property("flickableDirection").toInt() != kHorizontalFlick;
}

// A line acted on while its table lays its lines out anew: where it stood in each view around
// it, kept there over the frames that place the lines (a list makes and moves its lines over
// more than one), until it has stood still in them for a few.
class KeptPlace : public QObject {
public:
    KeptPlace(QQuickItem* line, QQuickWindow* window) : QObject(line), line_(line), window_(window) {
        kept().push_back(this);
        bool in_list = false;
        for (QQuickItem* view = line->parentItem(); view != nullptr; view = view->parentItem()) {
            if (scrolls(view)) views_.emplace_back(view, top_in(view));
            // The titles the line's list holds over its lines, which grow with them (a second
            // row of titles over the figures).
            if (!in_list && view->inherits("QQuickListView")) {
                in_list = true;
                titles_ = view->property("headerItem").value<QQuickItem*>();
            }
        }
        window->installEventFilter(this);
        frame_ = connect(window, &QQuickWindow::afterAnimating, this, [this] { frame_came(); });
        window->update();
    }
    ~KeptPlace() override {
        std::erase(kept(), this);
        if (window_) window_->removeEventFilter(this);
    }
    KeptPlace(const KeptPlace&) = delete;
    KeptPlace& operator=(const KeptPlace&) = delete;

    // The place already kept for `line`: a table that changes its mind again before the next
    // frame keeps the place the line had before the first change.
    static bool keeps(const QQuickItem* line) {
        return std::ranges::any_of(kept(), [line](const KeptPlace* place) { return place->line_ == line; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The user moves the view: it is left where they put it.
        if (watched == window_ && (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress)) {
            done();
        }
        return false;
    }

private:
    // The frames the place is kept over at most, and how many the line stands still over
    // before it is left.
    static constexpr int kMostFrames = 60;
    static constexpr int kStillFrames = 2;

    static std::vector<KeptPlace*>& kept() {
        static std::vector<KeptPlace*> all;
        return all;
    }

    [[nodiscard]] qreal top_in(const QQuickItem* view) const { return line_->mapToItem(view, QPointF(0, 0)).y(); }

    // Where the titles held over the line's table end in `view`, or 0 where they stand
    // elsewhere (above the view, with the table's top scrolled out of it).
    [[nodiscard]] qreal titles_below_in(const QQuickItem& view) const {
        if (!titles_ || !titles_->isVisible()) return 0;
        const qreal top = titles_->mapToItem(&view, QPointF(0, 0)).y();
        return top >= -0.5 && top < view.height() ? top + titles_->height() : 0;
    }

    void frame_came() {
        if (!line_ || !window_ || !line_->isVisible() || --frames_left_ <= 0) {
            done();
            return;
        }
        bool moved = false;
        // The innermost view first: an outer one then moves only by what the inner one could
        // not (the line near the inner one's end, or what grew above the inner view itself).
        for (const auto& [view, top] : views_) {
            if (!view || !view->isVisible()) continue;
            // Where it stood, or as near as shows the line whole there: grown to two rows at
            // a view's foot, its figures come into view above the foot.
            const qreal room = view->height();
            qreal wanted = std::max(0.0, std::min(top, room - line_->height()));
            // Never under the titles held over the lines, grown with them.
            const qreal under_titles = titles_below_in(*view);
            if (under_titles > wanted && under_titles + line_->height() <= room) wanted = under_titles;
            const qreal by = top_in(view) - wanted;
            if (std::abs(by) <= 0.5) continue;
            const qreal at = view->property("contentY").toReal();
            const qreal origin = view->property("originY").toReal();
            const qreal most = origin + std::max(0.0, view->property("contentHeight").toReal() - room);
            const qreal to = std::clamp(at + by, origin, most);
            if (std::abs(to - at) <= 0.5) continue;
            place_view(view, to);
            moved = true;
        }
        still_ = moved ? 0 : still_ + 1;
        if (still_ >= kStillFrames) {
            done();
            return;
        }
        window_->update();
    }

    void done() {
        disconnect(frame_);
        if (window_) window_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QQuickItem> line_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> titles_;
    std::vector<std::pair<QPointer<QQuickItem>, qreal>> views_;
    QMetaObject::Connection frame_;
    int frames_left_ = kMostFrames;
    int still_ = 0;
};

}  // namespace

bool LinePlace::acted_on(const QQuickItem* line) {
    const QQuickWindow* const window = line->window();
    QQuickItem* const focus = window != nullptr ? window->activeFocusItem() : nullptr;
    if (focus == nullptr) return false;
    if (line->isAncestorOf(focus)) return true;
    // The keyboard is in an editor or a question the line opened (a save's answer comes while
    // it is still open).
    const FormKeys* const surface = keyboard::surface_around(focus);
    const QQuickItem* const came_from = surface != nullptr ? surface->came_from() : nullptr;
    return came_from != nullptr && line->isAncestorOf(came_from);
}

void LinePlace::relaying(QQuickItem* line) {
    if (line == nullptr || line->window() == nullptr || !line->isVisible() || KeptPlace::keeps(line)) return;
    if (!acted_on(line)) return;
    new KeptPlace(line, line->window());
}

}  // namespace quillmoor::app
