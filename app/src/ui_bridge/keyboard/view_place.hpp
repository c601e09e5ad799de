#pragma once

#include <QtCore/qpoint.h>
#include <QtCore/qrect.h>
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtQuick/qquickitem.h>

#include <vector>

namespace quillmoor::app {

// Scrolls every list, table, panel and page around `item` the least that brings it into
// their view: the innermost first, each outer one then showing what the inner one shows of
// it. An item taller or wider than a view shows its top (its start). With `with_context`,
// the largest item around `item` inside each scrolling view that still fits that view is
// shown in its place: a field with its caption, a table's line with its other actions.
void scroll_into_view(QQuickItem* item, bool with_context = false);

// Scrolls `view` to `content_y` as the program, not the user, moves it: the focus is still
// followed in it (a table's lines laid out anew keep the line acted on where it stood).
void place_view(QQuickItem* view, qreal content_y);

// Scrolls `view` sideways to `content_x` as the program moves it (a path's end brought into
// view).
void place_view_across(QQuickItem* view, qreal content_x);

// Positions the list `view` at its row `index` as `ListView.positionViewAtIndex` does with
// `mode`, as the program moves it (a selection moved by an arrow key brought into view).
void place_view_at_index(QQuickItem* view, int index, int mode);

// Scrolls `view` alone the least that shows `item` whole (its top first where it is taller)
// and clear of the bands pinned over it, as the program moves it.
void show_in_view(QQuickItem* view, QQuickItem* item);

// The bands held over the views around `item` while they scroll (a table's titles, marked
// `pinned_band: true`), beside the items around it: what lies under one is hidden by it.
[[nodiscard]] std::vector<const QQuickItem*> pinned_bands_around(const QQuickItem* item);

// Every move of a view the QML makes (ScrollIntoView.show, a list's rows brought into view, a
// listing kept at its place, a page back at its top) goes through here, so that it is the
// program's move and keeps clear of the pinned bands: FocusInView takes any other move for the
// user's own scroll and stops following the focus in that view. Only the shared widgets call
// it: a screen names what comes into view to them (scripts/lint-qml.sh refuses a move or a
// call of this written in a screen's file).
class ViewPlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ViewPlace(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static void show(QQuickItem* view, QQuickItem* item) { show_in_view(view, item); }
    Q_INVOKABLE static void place(QQuickItem* view, qreal content_y) { place_view(view, content_y); }
    Q_INVOKABLE static void place_across(QQuickItem* view, qreal content_x) { place_view_across(view, content_x); }
    Q_INVOKABLE static void place_at_index(QQuickItem* view, int index, int mode) {
        place_view_at_index(view, index, mode);
    }
};

// What the focus followed, an answer brought into view and the page keys ask of the views
// around an item, and how they tell the program's moves from the user's.
namespace views {

[[nodiscard]] bool is_scrolling_view(const QQuickItem* item);
// A field the keyboard types in, whose caret's keys are its own.
[[nodiscard]] bool is_text_field(const QQuickItem& item);
// The nearest scrolling view around `item`, or null.
[[nodiscard]] QQuickItem* view_around(const QQuickItem* item);
[[nodiscard]] QQuickItem* content_of(const QQuickItem* view);
// Where a view stands from its content's start: a list whose titles or lines above the view
// grow moves its origin and its position together (a save that puts every line of a table on
// two rows), which is no scroll of the user's.
[[nodiscard]] QPointF view_position(const QQuickItem& view);
// Where a view left at `position` stands once it was given another size or its content
// another length: a view made taller than what is left below it moves itself back within its
// ends as it is resized (a list given more room by the text above it growing shorter), which
// is no scroll of the user's.
[[nodiscard]] QPointF held_within_ends(const QQuickItem& view, QPointF position);
[[nodiscard]] bool same_place(QPointF one, QPointF other);
// Has the positioners and layouts around `item` place what they still have to place, the
// innermost first: an answer that has just taken its room moves what follows it, and only then
// is its place known.
void arrange_around(QQuickItem* item);
// Notes where the program itself scrolled `view` (to show an answer, a panel's start or the
// focus): a view found there was not moved by the user.
void note_program_position(QQuickItem* view);
[[nodiscard]] bool placed_by_program(const QQuickItem& view);
// Notes where an answer (a refusal a press brought, a result) scrolled each view around
// `shown` to show itself.
void note_answer_positions(QQuickItem* shown);
[[nodiscard]] bool placed_by_answer(const QQuickItem& view);
// Scrolls every view around `item` the least that shows `rect` (in the item's coordinates).
void show_rect(QQuickItem* item, QRectF rect, bool with_context);
// Whether `view` is a list that makes and places its rows itself (a ListView).
[[nodiscard]] bool is_list(const QQuickItem* view);
// Scrolls the list `list` the least that shows `rect` of `item` (a row of it, or what stands
// under a row) in the part of the list the views around it show, below its pinned titles, and
// only then the views around it what the list shows of it: the page stays where the user
// pressed wherever the list alone can bring the row into view. The list first lays its rows out
// anew, a row grown by a line under it moving the rows below only then.
void show_in_list(QQuickItem* list, QQuickItem* item, const QRectF& rect);

}  // namespace views

}  // namespace quillmoor::app
