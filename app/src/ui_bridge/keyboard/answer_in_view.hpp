#pragma once

#include <QtCore/qpointer.h>
#include <QtCore/qvariant.h>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <vector>

namespace quillmoor::app {

// Puts every vertical scrolling view inside `item` back at its start: a panel shown again
// opens at its top, and then shows the refusals it holds (AnswerInView) in their places.
void scroll_to_start(QQuickItem* item);

// The answer of a press (a preview, a summary, a refusal, a result line) is brought into view
// by the part that holds it, and nothing else moves: placed in a page or form, this scrolls
// every view around `target` (down to the bottom of `through`, a button that goes with it)
// the least that shows it, its top first where it is taller than a view, once the answer
// comes (`shown` turns true) or says something new (`answer` changes while shown), and, for an
// answer that stands until mended (`shown_when_made`), again when a panel holding it opens
// (scroll_to_start). A message that is no field's refusal is brought into view when it appears
// after the user's press or key since it was made, or as its window opens before any: a page
// visited again, or loading what it shows by itself as it is made, stays at the place the user
// left it (its top on a first visit), whatever message it holds. That is done once the turn that brought
// the answer is over and the positioners around it have placed it, when its place is known.
// A refusal under a field is the one way a form brings a refusal into view: the form names the
// slot that holds it (`target`) and the field it refuses (`field`), and nothing else. An answer
// in a row of a list (a refused posting under its row) is shown by that list in the part of it
// the page shows, the page moving only where the list alone cannot show it (show_in_list).
class AnswerInView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE set_target NOTIFY target_changed)
    Q_PROPERTY(QQuickItem* through READ through WRITE set_through NOTIFY through_changed)
    // The field a refusal refuses, above it: the two are brought into view together, the
    // field's top first where they are taller than the view. Such a refusal is kept in view
    // while it shows: again when the language changes, when what stands above it is laid out
    // anew, or when its view is given another height.
    Q_PROPERTY(QQuickItem* field READ field WRITE set_field NOTIFY field_changed)
    // Whether the field's refusal is checked again at each edit of the form, and so may come
    // while the keyboard types in another of its fields: that field stays in view, the
    // refusal as near as the view allows.
    Q_PROPERTY(bool checked_as_typed MEMBER checked_as_typed_ NOTIFY checked_as_typed_changed)
    Q_PROPERTY(bool shown READ shown WRITE set_shown NOTIFY shown_changed)
    Q_PROPERTY(QVariant answer READ answer WRITE set_answer NOTIFY answer_changed)
    // Whether an answer held as its form is made (the form shown again after a visit to
    // another page) is brought into view then: a refusal, which stands until it is mended.
    Q_PROPERTY(bool shown_when_made MEMBER shown_when_made_ NOTIFY shown_when_made_changed)
    // Whether, while it shows, the answer is brought into view again each time its place or its
    // height moves (what stands above it still grows: a section's cards as their figures arrive;
    // the language changes its words) or the view around it is shown again or given another
    // height: an outcome said as the window opens, the start window's message.
    Q_PROPERTY(bool kept_in_view READ kept_in_view WRITE set_kept_in_view NOTIFY kept_in_view_changed)

public:
    explicit AnswerInView(QQuickItem* parent = nullptr);
    ~AnswerInView() override;

    [[nodiscard]] QQuickItem* target() const { return target_; }
    void set_target(QQuickItem* target);
    [[nodiscard]] QQuickItem* through() const { return through_; }
    void set_through(QQuickItem* through);
    [[nodiscard]] QQuickItem* field() const { return field_; }
    void set_field(QQuickItem* field);
    [[nodiscard]] bool shown() const { return shown_; }
    void set_shown(bool shown);
    [[nodiscard]] QVariant answer() const { return answer_; }
    void set_answer(const QVariant& answer);
    [[nodiscard]] bool kept_in_view() const { return kept_in_view_; }
    void set_kept_in_view(bool kept);

    // Brings the answer into view once its place is known, if it shows.
    void show_later();
    // Whether the answer stands until it is mended (a refusal), and is shown again with its
    // panel: a preview or a summary is brought into view only as the press that asked for it
    // is answered, never by its page shown again.
    [[nodiscard]] bool stands() const { return shown_when_made_; }
    // Whether the answer shows inside `item`.
    [[nodiscard]] bool shown_inside(const QQuickItem* item) const;

signals:
    void target_changed();
    void through_changed();
    void field_changed();
    void checked_as_typed_changed();
    void shown_changed();
    void answer_changed();
    void shown_when_made_changed();
    void kept_in_view_changed();

protected:
    void componentComplete() override;
    // A wheel turned or a press in the window while the answer waits for its next frame: the
    // user moves the view, and it is left where they put it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_now();
    // The answer shown again once the next frame has arranged the window, unless the user
    // moves a view before it comes.
    void show_after_frame();
    // Follows the target's place and its view while the answer is kept in view.
    void follow_place();
    // The field the keyboard types in, when it is another of the refusal's form, shown last.
    void keep_typed_field_in_view(QQuickItem* target);
    // Whether the answer is kept in view while it shows: by its form, or as a field's refusal.
    [[nodiscard]] bool kept() const { return kept_in_view_ || field_; }
    // An answer kept in view shown again as its place or its view moves, once it was brought
    // into view: a message its page was made with, or loaded by itself, moves nothing.
    void keep_later();
    // The answer came, or said something new: brought into view where it answers the user.
    void appeared();
    // Whether what comes now answers the user: a field's refusal always; else a message that
    // comes after the user acted in the window since it was made, or before any act there.
    [[nodiscard]] bool answers_the_user() const;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

    QPointer<QQuickItem> target_;
    QPointer<QQuickItem> through_;
    QPointer<QQuickItem> field_;
    bool checked_as_typed_ = false;
    bool shown_ = false;
    QVariant answer_;
    bool shown_when_made_ = false;
    bool kept_in_view_ = false;
    bool pending_ = false;
    // Whether the answer was brought into view since it was made, and the window's count of the
    // user's acts when it was made (-1 before it had a window).
    bool brought_ = false;
    int acts_when_made_ = -1;
    std::vector<QMetaObject::Connection> place_;
    QMetaObject::Connection frame_;
    // The window whose next frame the answer waits for, watched for the user's wheel and presses.
    QPointer<QQuickWindow> frame_window_;
    QMetaObject::Connection resize_frame_;
    bool resize_pending_ = false;
};

}  // namespace quillmoor::app
