#include "focus_in_view.hpp"

#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "presses.hpp"
#include "surfaces.hpp"

#include "../ui_language.hpp"

namespace quillmoor::app {

namespace {

// Every answer that a panel opening shows again.
std::vector<AnswerInView*>& all_answers() {
    static std::vector<AnswerInView*> all;
    return all;
}

// Has the positioners and layouts around `item` place what they still have to place, the
// innermost first: an answer that has just taken its room moves what follows it, and only then
// is its place known.
void arrange_around(QQuickItem* item) {
    for (QQuickItem* up = item; up != nullptr; up = up->parentItem()) up->ensurePolished();
}

bool is_scrolling_view(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

bool is_text_field(const QQuickItem& item);

// The nearest scrolling view around `item`, or null.
QQuickItem* view_around(const QQuickItem* item) {
    QQuickItem* view = item->parentItem();
    while (view != nullptr && !is_scrolling_view(view)) view = view->parentItem();
    return view;
}

QQuickItem* content_of(const QQuickItem* view) { return view->property("contentItem").value<QQuickItem*>(); }

// The position along one axis that shows [start, end) of the content in a view `size` long,
// moved the least from `at`, within the view's bounds [least, most]: the start first when
// the span is longer than the view.
qreal least_move(qreal at, qreal start, qreal end, qreal size, qreal least, qreal most) {
    qreal wanted = at;
    if (end > wanted + size) wanted = end - size;
    if (start < wanted) wanted = start;
    return std::clamp(wanted, least, std::max(least, most));
}

// Where a view stands from its content's start: a list whose titles or lines above the view
// grow moves its origin and its position together (a save that puts every line of a table on
// two rows), which is no scroll of the user's.
QPointF view_position(const QQuickItem& view) {
    return {view.property("contentX").toReal() - view.property("originX").toReal(),
            view.property("contentY").toReal() - view.property("originY").toReal()};
}

// Where a view left at `position` stands once it was given another size or its content
// another length: a view made taller than what is left below it moves itself back within its
// ends as it is resized (a list given more room by the text above it growing shorter), which
// is no scroll of the user's.
QPointF held_within_ends(const QQuickItem& view, QPointF position) {
    const auto within = [&](qreal at, const char* size, const char* content, const char* before, const char* after) {
        const qreal least = -view.property(before).toReal();
        const qreal most =
            view.property(content).toReal() + view.property(after).toReal() - view.property(size).toReal();
        return std::clamp(at, least, std::max(least, most));
    };
    return {within(position.x(), "width", "contentWidth", "leftMargin", "rightMargin"),
            within(position.y(), "height", "contentHeight", "topMargin", "bottomMargin")};
}

bool same_place(QPointF one, QPointF other) {
    return std::abs(one.x() - other.x()) <= 0.5 && std::abs(one.y() - other.y()) <= 0.5;
}

// Where the program itself last scrolled each view (to show an answer, a panel's start or the
// focus): a view found there was not moved by the user.
std::vector<std::pair<QPointer<QQuickItem>, QPointF>>& program_positions() {
    static std::vector<std::pair<QPointer<QQuickItem>, QPointF>> all;
    return all;
}

void note_program_position(QQuickItem* view) {
    auto& all = program_positions();
    std::erase_if(all, [&](const auto& entry) { return !entry.first || entry.first == view; });
    all.emplace_back(view, view_position(*view));
}

// Where an answer (a refusal a press brought, a result) last scrolled each view to show itself.
std::vector<std::pair<QPointer<QQuickItem>, QPointF>>& answer_positions() {
    static std::vector<std::pair<QPointer<QQuickItem>, QPointF>> all;
    return all;
}

void note_answer_positions(QQuickItem* shown) {
    auto& all = answer_positions();
    for (QQuickItem* view = shown->parentItem(); view != nullptr; view = view->parentItem()) {
        if (!is_scrolling_view(view)) continue;
        std::erase_if(all, [&](const auto& entry) { return !entry.first || entry.first == view; });
        all.emplace_back(view, view_position(*view));
    }
}

bool placed_by_answer(const QQuickItem& view) {
    return std::ranges::any_of(answer_positions(), [&](const auto& entry) {
        return entry.first == &view && entry.second == view_position(view);
    });
}

bool placed_by_program(const QQuickItem& view) {
    return std::ranges::any_of(program_positions(), [&](const auto& entry) {
        return entry.first == &view && entry.second == view_position(view);
    });
}

// How far down from `view`'s top the bands pinned over it reach where they cover any of
// [left, right] (in the view's coordinates): a band counts while it stands at the view's top.
qreal pinned_inset(const QQuickItem* view, const std::vector<const QQuickItem*>& bands, qreal left, qreal right) {
    qreal inset = 0;
    for (const QQuickItem* band : bands) {
        const QRectF box = band->mapRectToItem(view, QRectF(0, 0, band->width(), band->height()));
        if (box.top() <= 0.5 && box.bottom() > 0.5 && box.left() < right && box.right() > left) {
            inset = std::max(inset, std::min(box.bottom(), view->height()));
        }
    }
    return inset;
}

// Scrolls `view` so that `wanted` (in its content item's coordinates) is in view, below the
// `inset` its pinned bands take from its top.
void show_in(QQuickItem* view, const QRectF& wanted, qreal inset) {
    const qreal height = view->height();
    const qreal content_height = view->property("contentHeight").toReal();
    if (content_height > height + 0.5) {
        const qreal at = view->property("contentY").toReal();
        const qreal top = view->property("originY").toReal();
        const qreal y =
            least_move(at, wanted.top() - inset, wanted.bottom(), height, top, top + content_height - height);
        if (std::abs(y - at) > 0.5) view->setProperty("contentY", y);
    }
    const qreal width = view->width();
    const qreal content_width = view->property("contentWidth").toReal();
    if (content_width > width + 0.5) {
        const qreal at = view->property("contentX").toReal();
        const qreal left = view->property("originX").toReal();
        const qreal x = least_move(at, wanted.left(), wanted.right(), width, left, left + content_width - width);
        if (std::abs(x - at) > 0.5) view->setProperty("contentX", x);
    }
    note_program_position(view);
}

// What of `rect` (in `from`'s coordinates) `view` is to show, in its content's coordinates:
// the rect itself, or with `with_context` the rows of the largest item around it inside
// the content that still fits the view's height (its sideways span stays the rect's).
QRectF wanted_in(const QQuickItem* view, const QQuickItem* content, const QQuickItem* from, const QRectF& rect,
                 bool with_context, qreal inset) {
    QRectF wanted = from->mapRectToItem(content, rect);
    if (!with_context) return wanted;
    for (const QQuickItem* around = from; around != nullptr && around != content; around = around->parentItem()) {
        const QRectF box = around->mapRectToItem(content, QRectF(0, 0, around->width(), around->height()));
        const qreal top = std::min(box.top(), wanted.top());
        const qreal bottom = std::max(box.bottom(), wanted.bottom());
        if (bottom - top > view->height() - inset) break;
        wanted.setTop(top);
        wanted.setBottom(bottom);
    }
    return wanted;
}

// Whether `view` shows `rect` (in `from`'s coordinates) whole, below the `inset` its pinned
// bands take.
bool shows_whole(const QQuickItem* view, const QQuickItem* from, const QRectF& rect, qreal inset) {
    const QRectF inside = from->mapRectToItem(view, rect);
    return inside.top() >= inset - 0.5 && inside.bottom() <= view->height() + 0.5 && inside.left() >= -0.5 &&
           inside.right() <= view->width() + 0.5;
}

qreal inset_over(const QQuickItem* view, const std::vector<const QQuickItem*>& bands, const QQuickItem* from,
                 const QRectF& rect) {
    const QRectF inside = from->mapRectToItem(view, rect);
    return pinned_inset(view, bands, inside.left(), inside.right());
}

// Scrolls `view` the least that shows `rect` of `from` (in its coordinates) clear of `bands`.
void show_once_in(QQuickItem* view, const QQuickItem* from, const QRectF& rect, bool with_context,
                  const std::vector<const QQuickItem*>& bands) {
    const QQuickItem* const content = content_of(view);
    if (content == nullptr || !content->isAncestorOf(from)) return;
    // A view that shows the item whole stays where it is: what is around it only tells
    // where a view that must move goes.
    const qreal inset = inset_over(view, bands, from, rect);
    if (shows_whole(view, from, rect, inset)) return;
    show_in(view, wanted_in(view, content, from, rect, with_context, inset), inset);
    // A band that a scroll down pins over the view's top (a table's titles held at the page's
    // top once its own top passes it) takes its room from the item just shown.
    const qreal pinned_now = inset_over(view, bands, from, rect);
    if (pinned_now > inset + 0.5 && !shows_whole(view, from, rect, pinned_now)) {
        show_in(view, wanted_in(view, content, from, rect, with_context, pinned_now), pinned_now);
    }
}

// Scrolls every view around `item` the least that shows `rect` (in the item's coordinates).
void show_rect(QQuickItem* item, QRectF rect, bool with_context) {
    const std::vector<const QQuickItem*> bands = pinned_bands_around(item);
    const QQuickItem* from = item;
    for (QQuickItem* view = item->parentItem(); view != nullptr; view = view->parentItem()) {
        if (!is_scrolling_view(view)) continue;
        const QQuickItem* const content = content_of(view);
        if (content == nullptr || !content->isAncestorOf(from)) continue;
        show_once_in(view, from, rect, with_context, bands);
        // The outer views show what this one shows of the item, below its pinned bands.
        const qreal inset = inset_over(view, bands, from, rect);
        rect = from->mapRectToItem(view, rect)
                   .intersected(QRectF(0, inset, view->width(), std::max(0.0, view->height() - inset)));
        if (rect.isEmpty()) return;
        from = view;
    }
}

// The control holding the keyboard, as it is drawn (a focus of no room of its own, a program's
// button's key target, is where the button is), in the same scrolling view as `answer` and above
// it: null where there is none.
QQuickItem* keyed_control_above(const QQuickItem* answer) {
    QQuickWindow* const window = answer->window();
    QQuickItem* focus = window != nullptr ? window->activeFocusItem() : nullptr;
    if (focus == nullptr || !focus->isVisible() || answer->isAncestorOf(focus)) {
        return nullptr;
    }
    while (focus->parentItem() != nullptr && !is_scrolling_view(focus->parentItem()) &&
           (focus->width() <= 0 || focus->height() <= 0)) {
        focus = focus->parentItem();
    }
    QQuickItem* const view = view_around(answer);
    const QQuickItem* const content = view != nullptr ? content_of(view) : nullptr;
    if (content == nullptr || !content->isAncestorOf(focus)) return nullptr;
    const QRectF at = focus->mapRectToItem(answer, QRectF(0, 0, focus->width(), focus->height()));
    return at.bottom() <= 0.5 ? focus : nullptr;
}

// The height of the nearest scrolling view around `item`, or infinity where there is none.
qreal height_of_view_around(const QQuickItem* item) {
    for (const QQuickItem* view = item->parentItem(); view != nullptr; view = view->parentItem()) {
        if (is_scrolling_view(view)) return view->height();
    }
    return std::numeric_limits<qreal>::infinity();
}

void scroll_each_to_start(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (is_scrolling_view(child) && child->property("contentHeight").toReal() > child->height() + 0.5) {
            child->setProperty("contentY", child->property("originY"));
            note_program_position(child);
        }
        scroll_each_to_start(child);
    }
}

}  // namespace

void scroll_into_view(QQuickItem* item, bool with_context) {
    if (item == nullptr || !item->isVisible()) return;
    // A focus that takes no room of its own is shown where the control around it is drawn.
    while (item->parentItem() != nullptr && !is_scrolling_view(item->parentItem()) &&
           (item->width() <= 0 || item->height() <= 0)) {
        item = item->parentItem();
    }
    show_rect(item, QRectF(0, 0, item->width(), item->height()), with_context);
}

std::vector<const QQuickItem*> pinned_bands_around(const QQuickItem* item) {
    std::vector<const QQuickItem*> bands;
    for (const QQuickItem* up = item; up != nullptr && up->parentItem() != nullptr; up = up->parentItem()) {
        for (const QQuickItem* beside : up->parentItem()->childItems()) {
            if (beside == up || !beside->isVisible() || !beside->property("pinned_band").toBool()) continue;
            if (beside->isAncestorOf(item)) continue;
            bands.push_back(beside);
        }
    }
    return bands;
}

void show_in_view(QQuickItem* view, QQuickItem* item) {
    if (view == nullptr || item == nullptr || !item->isVisible() || !view->isAncestorOf(item)) return;
    show_once_in(view, item, QRectF(0, 0, item->width(), item->height()), false, pinned_bands_around(item));
}

void place_view(QQuickItem* view, qreal content_y) {
    if (view == nullptr) return;
    view->setProperty("contentY", content_y);
    note_program_position(view);
}

void place_view_across(QQuickItem* view, qreal content_x) {
    if (view == nullptr) return;
    view->setProperty("contentX", content_x);
    note_program_position(view);
}

void place_view_at_index(QQuickItem* view, int index, int mode) {
    if (view == nullptr) return;
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, mode));
    note_program_position(view);
}

void scroll_to_start(QQuickItem* item) {
    if (item == nullptr) return;
    scroll_each_to_start(item);
    for (AnswerInView* const answer : all_answers()) {
        if (answer->stands() && answer->shown_inside(item)) answer->show_later();
    }
}

AnswerInView::AnswerInView(QQuickItem* parent) : QQuickItem(parent) {
    all_answers().push_back(this);
    // Told again in another language, the texts above a field's refusal may take other lines.
    connect(&TranslationContext::instance(), &TranslationContext::current_ui_language_changed, this, [this] {
        if (field_) show_later();
    });
}

AnswerInView::~AnswerInView() {
    std::erase(all_answers(), this);
    for (const QMetaObject::Connection& link : place_) disconnect(link);
    if (frame_window_) frame_window_->removeEventFilter(this);
}

void AnswerInView::set_target(QQuickItem* target) {
    if (target_ == target) return;
    target_ = target;
    emit target_changed();
    if (isComponentComplete()) follow_place();
}

void AnswerInView::set_kept_in_view(bool kept) {
    if (kept_in_view_ == kept) return;
    kept_in_view_ = kept;
    emit kept_in_view_changed();
    if (isComponentComplete()) follow_place();
}

void AnswerInView::follow_place() {
    for (const QMetaObject::Connection& link : place_) disconnect(link);
    place_.clear();
    QQuickItem* const target = target_ ? target_.data() : parentItem();
    if (!kept() || target == nullptr) return;
    place_.push_back(connect(target, &QQuickItem::yChanged, this, &AnswerInView::keep_later));
    QQuickItem* const view = view_around(target);
    // A field's refusal moves with every row and part above it that is laid out anew, up to
    // the view's content, which only the view's scroll moves.
    const auto follow_up = [&](QQuickItem* from, const QQuickItem* until) {
        for (QQuickItem* up = from; up != nullptr && up != until && up->parentItem() != view; up = up->parentItem()) {
            place_.push_back(connect(up, &QQuickItem::yChanged, this, &AnswerInView::keep_later));
        }
    };
    if (field_) {
        // A slot that takes its room with its first refusal has its height only then.
        place_.push_back(connect(target, &QQuickItem::heightChanged, this, &AnswerInView::keep_later));
        follow_up(target->parentItem(), nullptr);
        // The field's own rows, below what it shares with its refusal.
        QQuickItem* shared = target->parentItem();
        while (shared != nullptr && !shared->isAncestorOf(field_)) shared = shared->parentItem();
        follow_up(field_, shared);
    }
    if (view == nullptr) return;
    place_.push_back(connect(view, &QQuickItem::heightChanged, this, &AnswerInView::keep_later));
    place_.push_back(connect(view, &QQuickItem::visibleChanged, this, &AnswerInView::keep_later));
}

void AnswerInView::set_field(QQuickItem* field) {
    if (field_ == field) return;
    field_ = field;
    emit field_changed();
    if (isComponentComplete()) follow_place();
    if (shown_ && isComponentComplete()) show_later();
}

void AnswerInView::set_through(QQuickItem* through) {
    if (through_ == through) return;
    through_ = through;
    emit through_changed();
}

void AnswerInView::set_shown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    if (!shown_) brought_ = false;
    emit shown_changed();
    if (shown_ && isComponentComplete()) appeared();
}

void AnswerInView::set_answer(const QVariant& answer) {
    if (answer_ == answer) return;
    answer_ = answer;
    emit answer_changed();
    if (shown_ && isComponentComplete()) appeared();
}

void AnswerInView::componentComplete() {
    QQuickItem::componentComplete();
    if (window() != nullptr) acts_when_made_ = keyboard::acts_in(window());
    follow_place();
    // Made with its answer: a field's refusal stands until mended and shows with its form; a
    // message only as the window opens with it (a restore's outcome), never at a visit.
    if (shown_when_made_ && (field_ || (window() != nullptr && keyboard::acts_in(window()) == 0))) show_later();
}

void AnswerInView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange && value.window != nullptr && acts_when_made_ < 0) {
        acts_when_made_ = keyboard::acts_in(value.window);
    }
    QQuickItem::itemChange(change, value);
}

bool AnswerInView::answers_the_user() const {
    if (field_) return true;
    const QQuickWindow* const shown_in = window();
    if (shown_in == nullptr) return false;
    const int acts = keyboard::acts_in(shown_in);
    return acts == 0 || (acts_when_made_ >= 0 && acts != acts_when_made_);
}

void AnswerInView::appeared() {
    if (answers_the_user()) show_later();
}

void AnswerInView::keep_later() {
    if (brought_ || field_) show_later();
}

bool AnswerInView::shown_inside(const QQuickItem* item) const {
    const QQuickItem* const target = target_ ? target_.data() : parentItem();
    return shown_ && target != nullptr && item != nullptr && (item == target || item->isAncestorOf(target));
}

void AnswerInView::show_later() {
    if (!shown_ || pending_) return;
    pending_ = true;
    brought_ = true;
    // Once the turn that brought the answer is over (every value it changed is in place), and
    // once more after the next frame has arranged the window: a list makes its new lines then.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
            if (!self) return;
            self->pending_ = false;
            self->show_now();
            self->show_after_frame();
        },
        Qt::QueuedConnection);
}

void AnswerInView::show_after_frame() {
    disconnect(frame_);
    if (frame_window_) frame_window_->removeEventFilter(this);
    frame_window_ = window();
    if (!frame_window_) return;
    frame_window_->installEventFilter(this);
    frame_ = connect(frame_window_, &QQuickWindow::afterAnimating, this, [this] {
        disconnect(frame_);
        if (frame_window_) frame_window_->removeEventFilter(this);
        frame_window_ = nullptr;
        show_now();
    });
    frame_window_->update();
}

bool AnswerInView::eventFilter(QObject* watched, QEvent* event) {
    // The frame may come only after the user has begun to scroll (a loaded machine draws late):
    // shown again then, the answer would take the view back from under the wheel.
    if (watched == frame_window_ && (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress)) {
        disconnect(frame_);
        frame_window_->removeEventFilter(this);
        frame_window_ = nullptr;
    }
    return QQuickItem::eventFilter(watched, event);
}

void AnswerInView::show_now() {
    QQuickItem* const target = target_ ? target_.data() : parentItem();
    if (!shown_ || target == nullptr || target->window() == nullptr) return;
    arrange_around(target);
    if (through_) arrange_around(through_);
    if (field_) arrange_around(field_);
    if (!target->isVisible()) return;
    QRectF rect(0, 0, target->width(), target->height());
    for (QQuickItem* const with : {through_.data(), field_.data()}) {
        if (with != nullptr && with->isVisible()) {
            rect = rect.united(with->mapRectToItem(target, QRectF(0, 0, with->width(), with->height())));
        }
    }
    // The answer keeps the control the press left the keyboard on in view above it (the
    // analysis' button over its preview, pressed by a key or clicked): the view shows from that
    // control down, the answer's start under it, and the keyboard is never left out of view.
    const QRectF answer = rect;
    QQuickItem* const keyed = keyed_control_above(target);
    if (keyed != nullptr) {
        rect = rect.united(keyed->mapRectToItem(target, QRectF(0, 0, keyed->width(), keyed->height())));
    }
    show_rect(target, rect, false);
    // An answer that fits its view, but not with a control far above it (a line under a form in
    // a short window, the keyboard on the form's first field), is shown whole all the same, that
    // control as near above it as the view allows: what the press asked for is read.
    if (keyed != nullptr && answer.height() <= height_of_view_around(target) + 0.5) show_rect(target, answer, false);
    note_answer_positions(target);
    if (field_ && checked_as_typed_) keep_typed_field_in_view(target);
}

void AnswerInView::keep_typed_field_in_view(QQuickItem* target) {
    QQuickWindow* const window = target->window();
    QQuickItem* const typed = window != nullptr ? window->activeFocusItem() : nullptr;
    if (typed == nullptr || !is_text_field(*typed) || !typed->isVisible() || target->isAncestorOf(typed) ||
        typed == field_ || field_->isAncestorOf(typed)) {
        return;
    }
    QQuickItem* const view = view_around(target);
    if (view != nullptr && view->isAncestorOf(typed)) scroll_into_view(typed);
}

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

bool is_text_field(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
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

FocusInView::FocusInView(QQuickItem* parent) : QQuickItem(parent) {}

FocusInView::~FocusInView() { watch(nullptr); }

void FocusInView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) watch(value.window);
    QQuickItem::itemChange(change, value);
}

void FocusInView::watch(QQuickWindow* window) {
    if (window_ == window) return;
    disconnect(frame_);
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    if (root_) root_->removeEventFilter(this);
    window_ = window;
    root_ = window_ ? window_->contentItem() : nullptr;
    // A key that no item took comes to the window's root last: the page keys scroll then.
    if (root_) root_->installEventFilter(this);
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::focus_moved);
        // A window made smaller lays its views out anew: the focus is shown in them again.
        connect(window_, &QWindow::widthChanged, this, &FocusInView::laid_out_anew);
        connect(window_, &QWindow::heightChanged, this, &FocusInView::laid_out_anew);
    }
}

void FocusInView::focus_moved() {
    // The control that held the focus went (taken away, hidden or disabled) and the focus fell
    // to an item that was around it.
    QQuickItem* const now = window_ ? window_->activeFocusItem() : nullptr;
    // On its way up the focus may be held by nothing for a moment.
    if (now == nullptr) {
        fallen_ = true;
        return;
    }
    const bool gone = !focus_ || focus_->window() != window_ || !focus_->isVisible() || !focus_->isEnabled();
    // Whether the focus comes from no control: from one that fell, or from a part that held it
    // for a moment as the control in it went (a panel's loader as the panel closes).
    const bool handed_on = fallen_ || !focus_ || !focus_->activeFocusOnTab();
    // A view that is no Tab stop holds the focus only as the scope of a row's control that went
    // or was disabled (a rule's badge while its switch is stored), however it came there: it
    // was given nowhere either, and showing it would scroll the page to the view's top.
    const bool fell = (gone && std::ranges::any_of(around_focus_, [&](const auto& up) { return up == now; })) ||
                      (is_scrolling_view(now) && !now->activeFocusOnTab());
    fallen_ = fell;
    focus_ = now;
    around_focus_.clear();
    for (QQuickItem* up = now->parentItem(); up != nullptr; up = up->parentItem()) {
        around_focus_.emplace_back(up);
    }
    if (fell) return;
    // A focus handed on so (a panel closing gives it back to its opener) comes while the page
    // is still made anew around what went: a list beside the panel still has the room the panel
    // left it, and the columns and grids of the page are placed anew only as the next frame is
    // drawn (key figures that stood one to a row beside the panel back on one row). Scrolled
    // for the places they had, the page would stay off once they have their new ones: such a
    // focus is shown first where the next frame has placed everything, then as it is followed.
    if (handed_on) {
        follow_frames();
        shown_at_frame_ = true;
        return;
    }
    // A focus the user moves from a control is shown at once, and once more when the turn that
    // moved it is done: a panel that opens with it, or a line just made, has its place then.
    show_focus();
    if (!pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(this, &FocusInView::show_focus, Qt::QueuedConnection);
    }
    follow_frames();
}

void FocusInView::laid_out_anew() {
    if (!window_ || fallen_ || window_->activeFocusItem() == nullptr || resize_pending_) return;
    // A view the user scrolled since stays where they put it.
    if (view_moved_by_another()) return;
    // Once the views have their new sizes, and once more after the frame that lays them out;
    // each time only while no view was scrolled since by another.
    resize_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resize_pending_ = false;
            if (!window_ || view_moved_by_another() || answer_shown_since()) return;
            show_focus();
            disconnect(resize_frame_);
            resize_frame_ = connect(window_, &QQuickWindow::afterAnimating, this, [this] {
                disconnect(resize_frame_);
                if (!view_moved_by_another() && !answer_shown_since()) show_focus();
            });
            window_->update();
        },
        Qt::QueuedConnection);
}

void FocusInView::follow_frames() {
    // What the focus came with goes on being laid out over the next frames (a line made below
    // it, a preview that pushes it down, a list that makes its rows): the focus is shown again
    // at each, until it has stood still in view for a few of them.
    frames_left_ = kMostFrames;
    still_frames_ = 0;
    shown_at_frame_ = false;
    last_place_ = {};
    if (QQuickItem* const focus = window_->activeFocusItem()) note_views(focus);
    disconnect(frame_);
    frame_ = connect(window_, &QQuickWindow::afterAnimating, this, &FocusInView::frame_came);
    window_->update();
}

void FocusInView::frame_came() {
    QQuickItem* const focus = window_ ? window_->activeFocusItem() : nullptr;
    if (focus == nullptr || fallen_ || --frames_left_ <= 0) {
        disconnect(frame_);
        return;
    }
    // The first frame after a focus handed on: a view the frame's placing moved (held within
    // its content made shorter) was moved by no one, and the focus is shown in it now.
    if (std::exchange(shown_at_frame_, false)) {
        show_focus();
        last_place_ = focus->mapRectToScene(QRectF(0, 0, focus->width(), focus->height()));
        window_->update();
        return;
    }
    const bool moved_by_another = view_moved_by_another();
    const QRectF place = focus->mapRectToScene(QRectF(0, 0, focus->width(), focus->height()));
    still_frames_ = place == last_place_ ? still_frames_ + 1 : 0;
    last_place_ = place;
    // An answer a click brought was shown since (a preview under the button clicked, which
    // keeps the keyboard): the view shows the answer, not the button, until the focus moves.
    // After a key the focus is where the user works (the import the preview leads to).
    if (moved_by_another || still_frames_ >= kStillFrames ||
        (!keyboard::last_input_was_a_key() && answer_shown_since())) {
        disconnect(frame_);
        return;
    }
    show_focus();
    window_->update();
}

// Whether an answer was shown since the focus was: a view it scrolled (to a refusal a press
// brought) shows that, not the focus, until the focus moves.
bool FocusInView::answer_shown_since() const {
    return std::ranges::any_of(views_left_, [](const auto& view) {
        return view.first && view_position(*view.first) != view.second && placed_by_answer(*view.first);
    });
}

void FocusInView::view_resized() {
    if (!answer_shown_since()) laid_out_anew();
}

// A view moved since the focus was last shown was moved by the user (its scroll bar, a key of
// its own): it stays where they put it. One only held within its new ends, where it was left,
// moved itself.
bool FocusInView::view_moved_by_another() const {
    return std::ranges::any_of(views_left_, [](const auto& view) {
        if (!view.first) return false;
        const QPointF now = view_position(*view.first);
        return now != view.second && !placed_by_program(*view.first) &&
               !same_place(now, held_within_ends(*view.first, view.second));
    });
}

void FocusInView::note_views(QQuickItem* focus) {
    views_left_.clear();
    for (const QMetaObject::Connection& link : view_sizes_) disconnect(link);
    view_sizes_.clear();
    for (QQuickItem* up = focus->parentItem(); up != nullptr; up = up->parentItem()) {
        if (!is_scrolling_view(up)) continue;
        views_left_.emplace_back(up, view_position(*up));
        // A view given less room (a line that comes above it, a panel beside it) can leave
        // the focus under its edge long after the focus stood still: shown again then.
        view_sizes_.push_back(connect(up, &QQuickItem::heightChanged, this, &FocusInView::view_resized));
        view_sizes_.push_back(connect(up, &QQuickItem::widthChanged, this, &FocusInView::view_resized));
    }
}

void FocusInView::show_focus() {
    if (!window_) return;
    // A press that gave the focus waits for its release: a list that moved under the pointer
    // would take the click from the button pressed.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        pending_ = true;
        return;
    }
    pending_ = false;
    if (fallen_) return;
    QQuickItem* const focus = window_->activeFocusItem();
    if (focus != nullptr && focus != window_->contentItem()) {
        scroll_into_view(focus, true);
        note_views(focus);
    }
}

bool FocusInView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root_ && root_ && window_ && event->type() == QEvent::KeyPress) {
        auto* const key = static_cast<QKeyEvent*>(event);
        if (!scroll_by_key(*window_, *key, page_area_)) return false;
        // The user moves the view: it is left where they put it, the keyboard where it was.
        disconnect(frame_);
        key->accept();
        return true;
    }
    if (watched != window_) return false;
    if (event->type() == QEvent::MouseButtonRelease && pending_) {
        QMetaObject::invokeMethod(this, &FocusInView::show_focus, Qt::QueuedConnection);
    }
    // The user moves the view: it is left where they put it.
    if (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress) disconnect(frame_);
    return false;
}

}  // namespace quillmoor::app
