#include "line_place.hpp"

#include <QtCore/qpointer.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "surfaces.hpp"
#include "view_place.hpp"

namespace quillmoor::app {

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
    const keyboard::Surface* const surface = keyboard::surface_around(focus);
    const QQuickItem* const came_from = surface != nullptr ? surface->came_from() : nullptr;
    return came_from != nullptr && line->isAncestorOf(came_from);
}

void LinePlace::relaying(QQuickItem* line) {
    if (line == nullptr || line->window() == nullptr || !line->isVisible() || KeptPlace::keeps(line)) return;
    if (!acted_on(line)) return;
    new KeptPlace(line, line->window());
}

}  // namespace quillmoor::app
