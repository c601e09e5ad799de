#include "answer_in_view.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "presses.hpp"
#include "view_place.hpp"

#include "../ui_language.hpp"

namespace quillmoor::app {

using namespace views;

namespace {

// Every answer that a panel opening shows again.
std::vector<AnswerInView*>& all_answers() {
    static std::vector<AnswerInView*> all;
    return all;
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

void scroll_to_start(QQuickItem* item) {
    if (item == nullptr) return;
    scroll_each_to_start(item);
    for (AnswerInView* const answer : all_answers()) {
        if (answer->stands() && answer->shown_inside(item)) answer->show_later();
    }
}

AnswerInView::AnswerInView(QQuickItem* parent) : QQuickItem(parent) {
    all_answers().push_back(this);
    // Told again in another language, the texts above an answer kept in view (a field's
    // refusal, a window's message) and the answer itself may take other lines.
    connect(&TranslationContext::instance(), &TranslationContext::current_ui_language_changed, this, [this] {
        if (kept()) keep_later();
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
    // A slot that takes its room with its first refusal, or a message that takes more lines,
    // has its height only then.
    place_.push_back(connect(target, &QQuickItem::heightChanged, this, &AnswerInView::keep_later));
    QQuickItem* const view = view_around(target);
    // A field's refusal moves with every row and part above it that is laid out anew, up to
    // the view's content, which only the view's scroll moves.
    const auto follow_up = [&](QQuickItem* from, const QQuickItem* until) {
        for (QQuickItem* up = from; up != nullptr && up != until && up->parentItem() != view; up = up->parentItem()) {
            place_.push_back(connect(up, &QQuickItem::yChanged, this, &AnswerInView::keep_later));
        }
    };
    if (field_) {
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
    // An answer in a list's row (a refused posting under its row) is shown by its list, in the
    // part of it the page shows: the page moves only where the list alone cannot show it.
    QQuickItem* const view = view_around(target);
    QQuickItem* const list = view != nullptr && is_list(view) ? view : nullptr;
    const auto show = [&](const QRectF& shown) {
        if (list != nullptr) {
            show_in_list(list, target, shown);
        } else {
            show_rect(target, shown, false);
        }
    };
    // The answer keeps the control the press left the keyboard on in view above it (the
    // analysis' button over its preview, pressed by a key or clicked): the view shows from that
    // control down, the answer's start under it, and the keyboard is never left out of view. A
    // row's answer shows with its row (`field`, which holds the control pressed): a control of
    // another row is the list's to keep, which it does row by row.
    const QRectF answer = rect;
    QQuickItem* const keyed = list == nullptr ? keyed_control_above(target) : nullptr;
    if (keyed != nullptr) {
        rect = rect.united(keyed->mapRectToItem(target, QRectF(0, 0, keyed->width(), keyed->height())));
    }
    show(rect);
    // An answer that fits its view, but not with a control far above it (a line under a form in
    // a short window, the keyboard on the form's first field), is shown whole all the same, that
    // control as near above it as the view allows: what the press asked for is read.
    if (keyed != nullptr && answer.height() <= height_of_view_around(target) + 0.5) show(answer);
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

}  // namespace quillmoor::app
