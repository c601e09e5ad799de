#pragma once

// Where a control stands among the rows and parts around it, and the same control found again
// there once a reload or a loader made them anew: what the keyboard's rules follow a control by.

#include <QtCore/qpointer.h>
#include <QtCore/qstringlist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <vector>

namespace quillmoor::app::keyboard {

// Where a control stands in the window, to find the same control again once what holds it
// was made anew (a table's row rebuilt by a reload, a form a loader made again): every item
// above it, nearest first, with its name; the key a row above it names its record by
// (`row_key`) and that row's place among them; and the keys of the rows beside that row, the
// following ones first, so that a control whose row was deleted has its neighbour's found.
struct RowPlace {
    struct Above {
        QPointer<QQuickItem> item;
        QString name;
    };
    QString name;
    QString key;
    int row_level = -1;
    std::vector<Above> around;
    QStringList neighbours;
};

// The name a row gives the record it shows (`row_key`), empty for an item that is no row.
QString row_key_of(const QQuickItem* item);

// The first shown item at or under `top`, breadth first, that `matches`.
template <typename Matches>
QQuickItem* first_under(QQuickItem* top, const Matches& matches) {
    std::vector<QQuickItem*> level = {top};
    while (!level.empty()) {
        std::vector<QQuickItem*> next;
        for (QQuickItem* const item : level) {
            if (!item->isVisible()) continue;
            if (matches(item)) return item;
            const QList<QQuickItem*> children = item->childItems();
            next.insert(next.end(), children.begin(), children.end());
        }
        level = std::move(next);
    }
    return nullptr;
}

// Where a named control stands: a reload makes a table's rows anew, the control clicked with
// them, and a loader makes a form anew; the same control is found again under the nearest of
// its surroundings still in the window, by the names of the items on the way down to it and,
// in a table, by the key its row names its record by.
RowPlace place_in_row(const QQuickItem* control);

// The control at `place` found again, its row being the one that names `key`; `row`, when
// given, is set to that row once it is found.
QQuickItem* found_again(const RowPlace& place, const QQuickWindow* window, const QString& key,
                        QQuickItem** row = nullptr);

QQuickItem* found_again(const RowPlace& place, const QQuickWindow* window);

// The control at `place` found under `found`, which stands for the item `level` places above
// it, going down by the names of the items between (and its row by `key`); `row` as above.
QQuickItem* found_below(QQuickItem* found, int level, const RowPlace& place, const QString& key,
                        QQuickItem** row = nullptr);

// The control at `place` found again on its page made anew (the page's loader stays while the
// page it shows goes and comes back), however far above it the page was made: a surface the
// window kept open across a visit to another page gives the keyboard back to what opened it.
QQuickItem* found_on_its_page(const RowPlace& place, const QQuickWindow* window);

// `control`, or where it left the window (its row made anew, and not yet deleted) or was
// deleted, the same control found again from its place.
QQuickItem* still_there(QQuickItem* control, const RowPlace& place, const QQuickWindow* window);

// The page a control stood on (the item the window's page area holds above it), or null for
// a control outside the pages (the side bar).
QQuickItem* page_of(const RowPlace& place);

// The page `item` lies on (the item the window's page area holds above it), or null.
const QQuickItem* page_holding(const QQuickItem* item);

// The page on view (the shown item of the window's page area that holds the page made), or
// null.
QQuickItem* shown_page(const QQuickWindow* window);

// The control a table names to take the keyboard where none of its rows is left
// (`key_fallback`: the table's "New"), the nearest above the lost control still shown: a
// table gone with its page names none.
QQuickItem* named_fallback(const RowPlace& place, const QQuickWindow* window);

}  // namespace quillmoor::app::keyboard
