#include "text_fit.hpp"

#include <QtCore/qmetaobject.h>
#include <QtCore/qrect.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qtextlayout.h>
#include <QtQml/qjsvalue.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace quillmoor::app::testing {

// The least pixel size a text that shrinks to fit may be drawn at: DejaVu Sans, the one
// font here, loses the shapes of its letters below it.
constexpr int kLeastReadablePixelSize = 9;

void for_each_shown_item(QQuickItem* root, const std::function<void(QQuickItem&)>& visit) {
    if (root == nullptr || !root->isVisible() || root->opacity() <= 0.0) {
        return;
    }
    visit(*root);
    for (QQuickItem* child : root->childItems()) {
        for_each_shown_item(child, visit);
    }
}

QString item_path(const QQuickItem& item) {
    QStringList names;
    for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) {
            names.prepend(at->objectName());
        }
    }
    return names.join(QLatin1Char('/'));
}

QString clipper_name(const QQuickItem& item) {
    if (item.parentItem() == nullptr) return QStringLiteral("the window's edge");
    const QString path = item_path(item);
    return path.isEmpty() ? QString::fromLatin1(item.metaObject()->className()) : path;
}

bool is_judged_text(const QQuickItem& item) {
    if (item.inherits("QQuickText")) return true;
    return item.inherits("QQuickTextInput") && (!item.property("autoScroll").toBool() || !item.hasActiveFocus());
}

// A figure: digits with their grouping and decimal marks, a sign, a currency. A field
// that shows part of one misleads; a label shown from its start does not.
static bool is_figure(const QString& text) {
    static const QRegularExpression figure(
        QStringLiteral("^\\s*[+\\-\u2212]?[0-9\\s.,'\u2019]*[0-9][0-9\\s.,'\u2019]*\\s*(\\p{Sc}|[A-Z]{3})?\\s*$"));
    return figure.match(text).hasMatch();
}

// Whether a text input shows the first character of its value at the start of its view
// (the input places its characters from 0 there, the view scrolled along them).
static bool shows_its_start(const QQuickItem& item) {
    QRectF first;
    if (!QMetaObject::invokeMethod(const_cast<QQuickItem*>(&item), "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                                   Q_ARG(int, 0))) {
        return false;
    }
    return first.left() >= -0.5;
}

QString shown_text(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") ? item.property("displayText").toString()
                                            : item.property("text").toString();
}

QRectF drawn_glyphs(const QQuickItem& item) {
    const bool input = item.inherits("QQuickTextInput");
    const qreal content_width = item.property(input ? "contentWidth" : "paintedWidth").toReal();
    const qreal content_height = item.property(input ? "contentHeight" : "paintedHeight").toReal();
    const qreal left_padding = item.property("leftPadding").toReal();
    const qreal top_padding = item.property("topPadding").toReal();
    const qreal room_width = std::max<qreal>(0, item.width() - left_padding - item.property("rightPadding").toReal());
    const qreal room_height = std::max<qreal>(0, item.height() - top_padding - item.property("bottomPadding").toReal());
    const qreal width = std::min(content_width, room_width);
    const qreal height = std::min(content_height, room_height);
    const int horizontal = item.property("horizontalAlignment").toInt();
    const int vertical = item.property("verticalAlignment").toInt();
    qreal left = left_padding;
    if (horizontal == Qt::AlignRight) left += room_width - width;
    if (horizontal == Qt::AlignHCenter) left += (room_width - width) / 2;
    qreal top = top_padding;
    if (vertical == Qt::AlignBottom) top += room_height - height;
    if (vertical == Qt::AlignVCenter) top += (room_height - height) / 2;
    return item.mapRectToScene(QRectF(left, top, width, height));
}

// The pixel size a text that shrinks to fit is drawn at, or 0 when it does not shrink.
static int shrunk_pixel_size(const QQuickItem& item) {
    if (!item.inherits("QQuickText") || item.property("fontSizeMode").toInt() == 0) return 0;
    const QJSValue info = item.property("fontInfo").value<QJSValue>();
    return info.property(QStringLiteral("pixelSize")).toInt();
}

const QQuickItem* labelled_control(const QQuickItem& item) {
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickAbstractButton") || at->inherits("QQuickComboBox") ||
            at->metaObject()->indexOfSignal("clicked()") >= 0) {
            return at;
        }
        if (at->inherits("QQuickFlickable") || at->inherits("QQuickPopupItem")) return nullptr;
    }
    return nullptr;
}

// Whether `at` scrolls what it holds up and down: a scrolling view, or a band that one scrolls
// with it (its `scrolled_by`, a view scrolled from its start), which that view brings back into
// view as it is scrolled up.
static bool scrolls_up_and_down(const QQuickItem& at) {
    if (at.inherits("QQuickFlickable")) return true;
    const auto* view = at.property("scrolled_by").value<QQuickItem*>();
    return view != nullptr && view->inherits("QQuickFlickable") &&
           view->property("contentY").toReal() > view->property("originY").toReal() + 0.5;
}

// Why the glyphs at `drawn` are not all in view: cut at the left or right by an ancestor
// that clips or by the window's edge, or at the top or bottom by one that clips with no
// scrolling view between (what a list or a page scrolls out of view is reached by
// scrolling down). Glyphs wholly above or below a clipping ancestor are not shown at all:
// they are not judged.
static QString cut_by_clipping(const QQuickItem& item, const QRectF& drawn) {
    bool scrolls_between = false;
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (scrolls_up_and_down(*at)) scrolls_between = true;
        // The window's content item has no parent: the window's edge clips it.
        if (!at->clip() && at->parentItem() != nullptr) continue;
        const QRectF box = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
        if (drawn.bottom() <= box.top() || drawn.top() >= box.bottom()) return {};
        if (drawn.left() < box.left() - 1.0 || drawn.right() > box.right() + 1.0) {
            return QStringLiteral("cut sideways by %1").arg(clipper_name(*at));
        }
        if (!scrolls_between && (drawn.top() < box.top() - 1.0 || drawn.bottom() > box.bottom() + 1.0)) {
            return QStringLiteral("cut by %1").arg(clipper_name(*at));
        }
    }
    return {};
}

QRectF scene_box(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// Why the glyphs of `item` are drawn where they cannot all be seen: past the edge of the
// control it labels, cut by anything that clips, or in a control that is.
static QString drawn_outside(const QQuickItem& item) {
    const QRectF drawn = drawn_glyphs(item);
    if (const QQuickItem* control = labelled_control(item)) {
        const QRectF face = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        if (drawn.left() < face.left() - 1.0 || drawn.right() > face.right() + 1.0 || drawn.top() < face.top() - 1.0 ||
            drawn.bottom() > face.bottom() + 1.0) {
            return QStringLiteral("past the edge of %1").arg(clipper_name(*control));
        }
        // A control half out of the window or its card is not there to be pressed, even
        // where its label still shows.
        if (const QString cut = cut_by_clipping(*control, face); !cut.isEmpty()) {
            return QStringLiteral("its control %1").arg(cut);
        }
    }
    return cut_by_clipping(item, drawn);
}

// The table cell `item` stands in, the nearest item named "cell_" and its column's number
// (written to `column`), or null.
static const QQuickItem* cell_of(const QQuickItem& item, int& column) {
    for (const QQuickItem* cell = item.parentItem(); cell != nullptr; cell = cell->parentItem()) {
        bool numbered = false;
        const int number = cell->objectName().mid(5).toInt(&numbered);
        if (cell->objectName().startsWith(QLatin1String("cell_")) && numbered) {
            column = number;
            return cell;
        }
    }
    return nullptr;
}

// Whether `item` is the text of a table's cell in a column that gives way (an account, a
// category, a label: the row's `columns` list it under `give_way`), elided while its whole
// text is in the cell's tooltip ("cut_tooltip", loaded over the text): the one elision a
// user is not kept from reading. A figure, a state, an action or a column title is never
// shortened so.
static bool elided_whole_in_tooltip(const QQuickItem& item) {
    if (!item.inherits("QQuickText") || item.property("horizontalAlignment").toInt() == Qt::AlignRight) return false;
    int column = -1;
    const QQuickItem* cell = cell_of(item, column);
    if (cell == nullptr || cell->parentItem() == nullptr) return false;
    const QJSValue give_way =
        cell->parentItem()->property("columns").value<QJSValue>().property(QStringLiteral("give_way"));
    const int count = give_way.property(QStringLiteral("length")).toInt();
    bool gives_way = false;
    for (int i = 0; i < count; ++i) gives_way = gives_way || give_way.property(i).toInt() == column;
    if (!gives_way) return false;
    const QString text = item.property("text").toString();
    const QRectF box = scene_box(item);
    for (const QQuickItem* child : cell->childItems()) {
        if (child->objectName() != QLatin1String("cut_tooltip") || !child->property("active").toBool()) continue;
        const auto* tooltip = child->property("item").value<QObject*>();
        if (tooltip != nullptr && tooltip->property("text").toString() == text &&
            scene_box(*child).adjusted(-1, -1, 1, 1).contains(box)) {
            return true;
        }
    }
    return false;
}

// The least a text of a column that gives way shows of itself before its ellipsis: fewer
// letters name nothing a user can tell from its neighbours ("A…", "Cou…").
constexpr int kLeastShownCharacters = 12;

// How many characters of the elided Text `item` are drawn before its ellipsis: its lines laid
// out as it wraps them, the last one elided.
static int shown_characters(const QQuickItem& item) {
    const QString text = item.property("text").toString();
    const QFont font = item.property("font").value<QFont>();
    const qreal width = std::max<qreal>(
        0, item.width() - item.property("leftPadding").toReal() - item.property("rightPadding").toReal());
    const int wrap = item.property("wrapMode").toInt();
    const int lines = wrap == 0 ? 1 : std::max(1, item.property("lineCount").toInt());
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(wrap));
    layout.setTextOption(option);
    int shown = 0;
    int rest = 0;
    layout.beginLayout();
    for (int at = 0; at + 1 < lines; ++at) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        shown += static_cast<int>(text.mid(line.textStart(), line.textLength()).trimmed().size());
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    const QString last = QFontMetricsF(font).elidedText(text.mid(rest), Qt::ElideRight, width);
    return shown + static_cast<int>(QString(last).remove(QChar(0x2026)).trimmed().size());
}

// Whether `item` is in a line that a list sized for its lines in view (one that says
// `sized_for_rows_in_view`: its columns share their room among the lines the user sees) keeps
// made wholly above or below its view, for the keyboard to reach: laid out for lines not its
// own until it comes into view, and not seen meanwhile, it is judged once it shows.
static bool beyond_a_list_sized_for_its_view(const QQuickItem& item) {
    const QQuickItem* line = &item;
    for (const QQuickItem* at = item.parentItem(); at != nullptr; line = at, at = at->parentItem()) {
        const QQuickItem* list = at->parentItem();
        if (list == nullptr || !list->inherits("QQuickListView") || !list->property("sized_for_rows_in_view").toBool())
            continue;
        // `at` is the list's content item, `line` one of its lines.
        const QRectF box = scene_box(*line);
        const QRectF view = scene_box(*list);
        return box.bottom() <= view.top() + 0.5 || box.top() >= view.bottom() - 0.5;
    }
    return false;
}

// The table a row of `columns` stands in: the nearest ancestor of the row that also holds the
// header over the same columns (an item with `titles` beside them), else the row's parent.
static const QQuickItem* table_of_row(const QQuickItem& row, const QJSValue& columns) {
    const QQuickItem* at = row.parentItem();
    for (int up = 0; at != nullptr && up < 6; ++up, at = at->parentItem()) {
        bool found = false;
        for_each_shown_item(const_cast<QQuickItem*>(at), [&](QQuickItem& item) {
            found = found || (item.property("titles").isValid() &&
                              item.property("columns").value<QJSValue>().strictlyEquals(columns));
        });
        if (found) return at;
    }
    return row.parentItem();
}

// The room column `column` of the table `table` (its rows and header laid out by `columns`)
// has to spare: the least, over its shown texts (in view, where its list is sized for the lines
// in view), of their box less their width on one line,
// and over its title, of its box less its longest word or half its text (a title takes two
// lines). An empty column is judged by its title alone; a column with neither, not at all
// (a negative result).
static qreal room_to_spare(const QQuickItem& table, const QJSValue& columns, int column) {
    qreal spare = -1;
    bool judged = false;
    const QString cell_name = QStringLiteral("cell_%1").arg(column);
    const QString title_name = QStringLiteral("title_%1").arg(column);
    const auto judge = [&](qreal room) {
        spare = judged ? std::min(spare, room) : room;
        judged = true;
    };
    for_each_shown_item(const_cast<QQuickItem*>(&table), [&](QQuickItem& holder) {
        if (!holder.property("columns").value<QJSValue>().strictlyEquals(columns)) return;
        for (QQuickItem* child : holder.childItems()) {
            if (child->objectName() == title_name && child->inherits("QQuickText") && child->isVisible()) {
                const QString title = child->property("text").toString();
                if (title.trimmed().isEmpty()) continue;
                const QFontMetricsF metrics(child->property("font").value<QFont>());
                qreal need = metrics.horizontalAdvance(title) / 2;
                for (const QString& word : title.split(u' ', Qt::SkipEmptyParts)) {
                    need = std::max(need, metrics.horizontalAdvance(word));
                }
                judge(child->width() - need);
            }
            if (child->objectName() != cell_name || !child->isVisible() || child->width() <= 0) continue;
            if (beyond_a_list_sized_for_its_view(*child)) continue;
            // A text on a badge keeps the badge's margin inside the cell and its own inside the
            // badge: 4 and 4 px on either side on a status badge, 4 and 8 on a state's tone badge.
            qreal badge_margins = -1;
            for (const QQuickItem* part : child->childItems()) {
                if (!part->property("active").toBool()) continue;
                if (part->objectName() == QLatin1String("status_badge")) badge_margins = 16;
                if (part->objectName() == QLatin1String("tone_badge")) badge_margins = 24;
            }
            for_each_shown_item(child, [&](QQuickItem& text) {
                if (!text.inherits("QQuickText") || text.property("text").toString().trimmed().isEmpty()) return;
                judge(badge_margins >= 0 ? child->width() - badge_margins - text.implicitWidth()
                                         : text.width() - text.implicitWidth());
            });
        }
    });
    return judged ? spare : -1;
}

// Why a text of a column that gives way, elided whole in its tooltip, is elided too soon: it
// shows fewer than its least characters, another column of its table is wider than its
// texts and its title, or its row's edit button still shows its words (room is taken from
// the spare columns first, then from the edit button's words, and only then from the text
// columns). Empty when it gives way only as the last.
static QString elided_too_soon(const QQuickItem& item) {
    // (A text Qt calls truncated may yet be drawn whole, to its last letter.)
    const auto length = static_cast<int>(item.property("text").toString().trimmed().size());
    if (const int shown = shown_characters(item); shown < std::min(kLeastShownCharacters, length)) {
        return QStringLiteral("elided to %1 characters").arg(shown);
    }
    int column = -1;
    const QQuickItem* cell = cell_of(item, column);
    if (cell == nullptr || cell->parentItem() == nullptr) return {};
    const QQuickItem& row = *cell->parentItem();
    const QJSValue columns = row.property("columns").value<QJSValue>();
    const QQuickItem& table = *table_of_row(row, columns);
    // Room for one more letter is room to spare.
    const qreal letter = QFontMetricsF(item.property("font").value<QFont>()).averageCharWidth();
    for (int other = 0; other < 6; ++other) {
        if (other == column) continue;
        if (const qreal spare = room_to_spare(table, columns, other); spare > letter) {
            return QStringLiteral("elided while column %1 has %2 px to spare").arg(other).arg(qRound(spare));
        }
    }
    QString words;
    for_each_shown_item(const_cast<QQuickItem*>(&row), [&](QQuickItem& at) {
        if (at.objectName() != QLatin1String("edit_action")) return;
        for_each_shown_item(&at, [&](QQuickItem& label) {
            const QString text = label.property("text").toString().trimmed();
            if (label.objectName() == QLatin1String("label") && text.size() > 1) words = text;
        });
    });
    if (!words.isEmpty()) return QStringLiteral("elided while the edit button shows \"%1\"").arg(words);
    return {};
}

// How many characters a table cell's text `item` shows before the ellipsis that stands between
// the start of its whole text and a mark kept whole after it ("Résidence pri… (archivé)", the
// whole text in the cell's tooltip), or -1 for a text not shortened so.
static int shown_before_kept_end(const QQuickItem& item) {
    int column = -1;
    const QQuickItem* cell = cell_of(item, column);
    if (cell == nullptr) return -1;
    const QString text = item.property("text").toString();
    const qsizetype ellipsis = text.indexOf(QChar(0x2026));
    if (ellipsis < 0) return -1;
    for (const QQuickItem* child : cell->childItems()) {
        if (child->objectName() != QLatin1String("cut_tooltip") || !child->property("active").toBool()) continue;
        const auto* tooltip = child->property("item").value<QObject*>();
        if (tooltip == nullptr) continue;
        const QString whole = tooltip->property("text").toString();
        const QString start = text.left(ellipsis).trimmed();
        const QString end = text.mid(ellipsis + 1);
        if (whole != text && whole.startsWith(start) && !end.isEmpty() && whole.endsWith(end)) {
            return static_cast<int>(start.size());
        }
    }
    return -1;
}

// Why `item` (a judged text) is not shown whole, or an empty string when it is.
static QString why_not_whole(const QQuickItem& item) {
    const QString text = shown_text(item);
    if (text.trimmed().isEmpty() || item.width() <= 0 || item.height() <= 0) {
        return {};
    }
    // A name shortened before its mark keeps its start as any text that gives way does.
    if (const int shown = shown_before_kept_end(item); shown >= 0 && shown < kLeastShownCharacters) {
        return QStringLiteral("elided to %1 characters before its mark").arg(shown);
    }
    // Elided whole in its tooltip, it is as wide and high as its box: only where it is drawn
    // is left to judge.
    if (item.property("truncated").toBool()) {
        if (!elided_whole_in_tooltip(item)) return QStringLiteral("elided");
        if (const QString soon = elided_too_soon(item); !soon.isEmpty()) return soon;
        return drawn_outside(item);
    }
    const bool input = item.inherits("QQuickTextInput");
    const qreal painted_width = item.property(input ? "contentWidth" : "paintedWidth").toReal();
    const qreal painted_height = item.property(input ? "contentHeight" : "paintedHeight").toReal();
    // The line's room: a check box's label keeps its indicator's room as a padding.
    const qreal room = item.width() - item.property("leftPadding").toReal() - item.property("rightPadding").toReal();
    const bool wraps = !input && item.property("wrapMode").toInt() != 0;
    const bool shrinks = !input && item.property("fontSizeMode").toInt() != 0;
    if (input) {
        // Only a field the user can type in may show part of a label; a choice's entry is read whole.
        const bool may_show_start = item.isEnabled() && !item.property("readOnly").toBool() && !is_figure(text);
        if (painted_width > room + 0.5 && (!may_show_start || !shows_its_start(item))) {
            return QStringLiteral("%1 > %2 wide%3")
                .arg(painted_width)
                .arg(room)
                .arg(shows_its_start(item) ? QString() : QStringLiteral(", its start out of view"));
        }
    } else if (!wraps) {
        // The natural width holds the paddings; a shrinking text's painted width does not.
        if (shrinks ? painted_width > room + 0.5 : item.implicitWidth() > item.width() + 0.5) {
            return QStringLiteral("%1 > %2 wide")
                .arg(shrinks ? painted_width : item.implicitWidth())
                .arg(shrinks ? room : item.width());
        }
    } else if (painted_width > room + 0.5) {
        // A word longer than the line.
        return QStringLiteral("%1 > %2 wide once wrapped").arg(painted_width).arg(room);
    }
    if (!input && painted_height > item.height() + 1.0 && item.height() + 1.0 < item.implicitHeight()) {
        return QStringLiteral("%1 > %2 high").arg(painted_height).arg(item.height());
    }
    if (const int size = shrunk_pixel_size(item); size > 0 && size < kLeastReadablePixelSize) {
        return QStringLiteral("shrunk to %1 px").arg(size);
    }
    return drawn_outside(item);
}

void paint_order(QQuickItem* root, std::vector<QQuickItem*>& order) {
    if (root == nullptr || !root->isVisible() || root->opacity() <= 0.0) return;
    QList<QQuickItem*> children = root->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) {
        if (child->z() < 0) paint_order(child, order);
    }
    order.push_back(root);
    for (QQuickItem* child : children) {
        if (child->z() >= 0) paint_order(child, order);
    }
}

bool is_drawn_control(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickComboBox") ||
           item.inherits("QQuickTextInput") || item.inherits("QQuickScrollBar") ||
           item.metaObject()->indexOfSignal("clicked()") >= 0;
}

// A rectangle filled with an opaque colour.
static bool is_opaque_fill(const QQuickItem& item) {
    if (!item.inherits("QQuickRectangle") || item.opacity() < 1.0) return false;
    return item.property("color").value<QColor>().alpha() == 255;
}

QRectF in_view(const QQuickItem& item, QRectF rect) {
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        const QRectF box = scene_box(*at);
        if (at->clip()) rect = rect.intersected(box);
        if (at->inherits("QQuickFlickable")) {
            rect.setTop(std::max(rect.top(), box.top()));
            rect.setBottom(std::min(rect.bottom(), box.bottom()));
        }
        if (rect.width() <= 0 || rect.height() <= 0) return {};
    }
    return rect;
}

// Whether `over` lies across the top or bottom of the glyphs of `text` from outside a
// scrolling view that holds the text: a header, a footer or a scroll bar along the view's
// edge, under which the text was scrolled (the user scrolls it back into view).
static bool across_scrolled_edge(const QQuickItem& text, const QQuickItem& over, const QRectF& glyphs,
                                 const QRectF& common) {
    const auto across = [&](const QRectF& box) {
        const QRectF part = box.intersected(glyphs);
        return part.width() >= glyphs.width() - 1.0 &&
               (part.top() <= glyphs.top() + 1.0 || part.bottom() >= glyphs.bottom() - 1.0);
    };
    for (const QQuickItem* at = text.parentItem(); at != nullptr; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable")) continue;
        if (!at->isAncestorOf(&over)) {
            // Outside the view: titles held over it while the page around scrolls its lines
            // under them are judged as their band (the header), not title by title.
            for (const QQuickItem* band = &over; band != nullptr && !band->isAncestorOf(&text);
                 band = band->parentItem()) {
                if (across(scene_box(*band).intersected(in_view(*band, scene_box(*band))))) return true;
            }
            return across(common);
        }
        // A list's titles held at its top (or a footer at its foot) while its lines scroll under:
        // `over` is, or lies in, a band along the view's edge that lies across the text.
        const QRectF view = scene_box(*at);
        const auto* content = at->property("contentItem").value<QQuickItem*>();
        for (const QQuickItem* band = &over; band != nullptr && band != at && band != content;
             band = band->parentItem()) {
            const QRectF pinned = scene_box(*band);
            if (pinned.height() < view.height() / 2 &&
                (std::abs(pinned.top() - view.top()) <= 1.0 || std::abs(pinned.bottom() - view.bottom()) <= 1.0) &&
                across(pinned)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Cover> covers_of(const std::vector<QQuickItem*>& order) {
    std::vector<Cover> covers(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        QQuickItem& over = *order[i];
        Cover& cover = covers[i];
        cover.text = over.inherits("QQuickText") || (over.inherits("QQuickTextInput") && is_judged_text(over));
        cover.control = is_drawn_control(over);
        cover.fill = is_opaque_fill(over);
        if (!cover.text && !cover.control && !over.inherits("QQuickRectangle")) continue;
        if (cover.text && shown_text(over).trimmed().isEmpty()) continue;
        cover.item = &over;
        cover.box = in_view(over, cover.text ? drawn_glyphs(over) : scene_box(over));
    }
    return covers;
}

// What is painted over the glyphs of `text` (at `at` in the paint order), partly hiding them: a
// control, another text, or an opaque panel over part of them. An item that covers them
// all (a dialog's backdrop, a panel laid over the page) hides the text on purpose: what is
// painted after it is not looked at.
static QString covered_by(const std::vector<Cover>& covers, std::size_t at, const QQuickItem& text,
                          const QRectF& glyphs) {
    // A control's background or indicator is named by its control.
    const auto name = [](const QQuickItem& over) {
        for (const QQuickItem* up = &over; up != nullptr; up = up->parentItem()) {
            if (is_drawn_control(*up)) return clipper_name(*up);
        }
        return clipper_name(over);
    };
    for (std::size_t i = at + 1; i < covers.size(); ++i) {
        const Cover& cover = covers[i];
        if (cover.item == nullptr) continue;
        const QRectF common = cover.box.intersected(glyphs);
        if (common.width() <= 2.0 || common.height() <= 2.0) continue;
        const QQuickItem& over = *cover.item;
        if (over.isAncestorOf(&text) || text.isAncestorOf(&over)) continue;
        const bool across_edge = across_scrolled_edge(text, over, glyphs, common);
        if (!cover.text && cover.box.contains(glyphs.adjusted(1, 1, -1, -1))) {
            // The last sliver of a row scrolled under the scroll bar at the view's edge lies
            // wholly under the bar, yet the user scrolls it back into view.
            if (over.inherits("QQuickScrollBar") && across_edge) continue;
            if (cover.control) return name(over);
            return {};
        }
        if (across_edge) continue;
        if (cover.text || cover.control || cover.fill) return name(over);
    }
    return {};
}

// The pixel size a text declares, and the size it is drawn at (less, when it shrinks to fit).
int own_pixel_size(const QQuickItem& item) { return item.property("font").value<QFont>().pixelSize(); }

int drawn_pixel_size(const QQuickItem& item) {
    if (item.property("fontSizeMode").toInt() == 0) return own_pixel_size(item);
    return item.property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
}

// How far a text that shrinks to fit may go below its own size: the step between the two
// sizes the program gives one kind of text by room (a key figure's 22 and 20 px, a ring's
// total 16 and 14, a legend's 13 and 11). Further down, a figure or a line reads smaller
// than its kind while the others of its kind keep their size.
constexpr int kMostShrink = 2;

// A component's type, without the number the engine gives each loaded type.
static QString type_name(const QQuickItem& item) {
    const QString name = QString::fromLatin1(item.metaObject()->className());
    const qsizetype cut = name.indexOf(QLatin1String("_QML"));
    return cut < 0 ? name : name.left(cut);
}

// Whether `item` is one of several shown instances of one of the program's components
// under one parent: a table's rows, a row of key-figure cards, a row of cards.
static bool is_repeated_instance(const QQuickItem& item) {
    const QQuickItem* parent = item.parentItem();
    const char* const type = item.metaObject()->className();
    // The program's components are named types; an inline component's type has its bare name.
    const QByteArray name(type);
    const bool component = name.contains("_QMLTYPE_") || (!name.contains("_QML") && !name.startsWith('Q'));
    if (parent == nullptr || !component) return false;
    int count = 0;
    for (const QQuickItem* sibling : parent->childItems()) {
        if (sibling->isVisible() && sibling->opacity() > 0.0 &&
            qstrcmp(sibling->metaObject()->className(), type) == 0) {
            ++count;
        }
    }
    return count >= 2;
}

// The texts that must be drawn at one size, by a key: the same text of the instances of one
// component laid side by side (the cells of one column of a table, the figures of a row of
// key-figure cards, the titles of a row of cards), declared at one size. Instances laid one
// above the other (rows) make a column; laid side by side, each line of them is a row.
static QString one_size_group(const QQuickItem& text) {
    QStringList inside;
    for (const QQuickItem* at = &text; at->parentItem() != nullptr; at = at->parentItem()) {
        if (at != &text && is_repeated_instance(*at)) {
            const QQuickItem& parent = *at->parentItem();
            bool side_by_side = false;
            for (const QQuickItem* sibling : parent.childItems()) {
                side_by_side =
                    side_by_side || (qstrcmp(sibling->metaObject()->className(), at->metaObject()->className()) == 0 &&
                                     sibling->isVisible() && std::abs(sibling->x() - at->x()) > 0.5);
            }
            return QStringLiteral("%1 %2 %3 %4 %5")
                .arg(quintptr(&parent))
                .arg(type_name(*at), inside.join(QLatin1Char('/')))
                .arg(own_pixel_size(text))
                .arg(side_by_side ? QString::number(qRound(at->y())) : QString());
        }
        inside.prepend(at->objectName().isEmpty() ? type_name(*at) : at->objectName());
    }
    return {};
}

// The texts of `window` drawn smaller than their kind: shrunk further than `kMostShrink`
// below their own size, or drawn smaller than the same text of the other rows of their
// column, cards of their row or titles of their row of cards.
static QStringList texts_drawn_smaller_than_their_kind(const std::vector<QQuickItem*>& order) {
    QStringList found;
    std::map<QString, std::vector<const QQuickItem*>> groups;
    for (const QQuickItem* item : order) {
        if (!item->inherits("QQuickText") || shown_text(*item).trimmed().isEmpty() || item->width() <= 0) continue;
        if (beyond_a_list_sized_for_its_view(*item)) continue;
        const int own = own_pixel_size(*item);
        const int drawn = drawn_pixel_size(*item);
        // Below a readable size it is told as shrunk, with the texts not shown whole.
        if (drawn < kLeastReadablePixelSize && shrunk_pixel_size(*item) > 0) continue;
        if (own > 0 && drawn > 0 && drawn < own - kMostShrink) {
            found.append(QStringLiteral("%1 \"%2\": drawn at %3 px, its size %4 px")
                             .arg(item_path(*item), shown_text(*item))
                             .arg(drawn)
                             .arg(own));
            continue;
        }
        // A text that shrinks to fit names the least size of its kind; a layout that sets its
        // size below that draws it smaller than its kind all the same.
        if (const int least = item->property("minimumPixelSize").toInt();
            item->property("fontSizeMode").toInt() != 0 && drawn > 0 && drawn < least) {
            found.append(QStringLiteral("%1 \"%2\": drawn at %3 px, its kind at least %4 px")
                             .arg(item_path(*item), shown_text(*item))
                             .arg(drawn)
                             .arg(least));
            continue;
        }
        if (drawn <= 0) continue;
        if (const QString group = one_size_group(*item); !group.isEmpty()) groups[group].push_back(item);
    }
    for (const auto& [group, texts] : groups) {
        int largest = 0;
        const QQuickItem* beside = texts.front();
        for (const QQuickItem* text : texts) {
            if (drawn_pixel_size(*text) > largest) {
                largest = drawn_pixel_size(*text);
                beside = text;
            }
        }
        for (const QQuickItem* text : texts) {
            if (drawn_pixel_size(*text) >= largest) continue;
            found.append(QStringLiteral("%1 \"%2\": drawn at %3 px beside \"%4\" at %5 px")
                             .arg(item_path(*text), shown_text(*text))
                             .arg(drawn_pixel_size(*text))
                             .arg(shown_text(*beside))
                             .arg(largest));
        }
    }
    return found;
}

QList<QQuickItem*> rows_of(QQuickItem& list) {
    auto* const content = list.property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return {};
    QList<QQuickItem*> rows;
    for (QQuickItem* child : content->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0.0 || child->height() <= 0) continue;
        if (child->inherits("QQuickColumn")) {
            rows.append(child->childItems());
        } else {
            rows.append(child);
        }
    }
    return rows;
}

// The room below `list` in its card (its nearest ancestor with a face, else the window): down
// to the card's foot or to the first text or control drawn under the list within its width.
static qreal room_below(const QQuickItem& list, const std::vector<QQuickItem*>& order) {
    const QRectF view = scene_box(list);
    qreal bottom = scene_box(*list.window()->contentItem()).bottom();
    for (const QQuickItem* at = list.parentItem(); at != nullptr; at = at->parentItem()) {
        if (at->inherits("QQuickRectangle") && at->property("color").value<QColor>().alpha() > 0) {
            bottom = scene_box(*at).bottom();
            break;
        }
    }
    for (const QQuickItem* item : order) {
        if (list.isAncestorOf(item) || item->isAncestorOf(&list)) continue;
        if (!item->inherits("QQuickText") && !is_drawn_control(*item)) continue;
        if (item->inherits("QQuickText") && shown_text(*item).trimmed().isEmpty()) continue;
        const QRectF box = scene_box(*item);
        if (box.top() < view.bottom() - 0.5 || box.right() <= view.left() || box.left() >= view.right()) continue;
        bottom = std::min(bottom, box.top());
    }
    return bottom - view.bottom();
}

// The lists of `window` that show a row cut in half at their bottom while their card has
// room below them for the rest of it: scrolled to their start, a list holds whole rows unless
// its card can grow no further. A list scrolled down cuts what it must; a form taller than
// its view is not a list of rows.
static QStringList lists_cutting_a_row(const std::vector<QQuickItem*>& order) {
    QStringList found;
    for (QQuickItem* const list : order) {
        if (!list->inherits("QQuickFlickable") || !list->clip()) continue;
        const qreal content_height = list->property("contentHeight").toReal();
        if (content_height <= list->height() + 1.0) continue;
        if (list->property("contentY").toReal() > list->property("originY").toReal() + 0.5) continue;
        const QRectF view = scene_box(*list);
        if (view.height() < 20 || in_view(*list, view).height() < view.height() - 1.0) continue;
        for (const QQuickItem* row : rows_of(*list)) {
            const QRectF box = scene_box(*row);
            const qreal hidden = box.bottom() - view.bottom();
            const qreal shown = view.bottom() - box.top();
            if (box.height() < 12 || box.height() > view.height() / 2 || hidden < 4 || shown < 4) continue;
            const qreal room = room_below(*list, order);
            if (room < hidden + 8) continue;
            QString name = item_path(*list);
            if (name.isEmpty()) name = clipper_name(*list);
            found.append(QStringLiteral("%1 \"row\": %2 of %3 px of a row shown, %4 px free below")
                             .arg(name)
                             .arg(qRound(shown))
                             .arg(qRound(box.height()))
                             .arg(qRound(room)));
            break;
        }
    }
    return found;
}

// Whether `item` holds a scrolling view or a text field: a card of a form, not a row of a list.
static bool holds_a_form(const QQuickItem& item) {
    for (const QQuickItem* child : item.childItems()) {
        if (child->inherits("QQuickFlickable") || child->inherits("QQuickTextInput") ||
            child->inherits("QQuickTextEdit") || holds_a_form(*child)) {
            return true;
        }
    }
    return false;
}

// Whether `row` was made for a model's element: a delegate of the list `list`, or of a
// repeater beside it.
static bool made_for_a_model_element(const QQuickItem& list, const QQuickItem& row) {
    if (list.inherits("QQuickItemView")) return true;
    const QQuickItem* const parent = row.parentItem();
    if (parent == nullptr) return false;
    for (QQuickItem* const sibling : parent->childItems()) {
        if (!sibling->inherits("QQuickRepeater")) continue;
        const int count = sibling->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem* made = nullptr;
            QMetaObject::invokeMethod(sibling, "itemAt", Q_RETURN_ARG(QQuickItem*, made), Q_ARG(int, index));
            if (made == &row) return true;
        }
    }
    return false;
}

// The lists of `window` lower than one of their rows: that row is never seen whole, however
// the list is scrolled. Rows are the delegates of the list's model, of one kind, two at least;
// a page's cards are not rows.
static QStringList lists_lower_than_a_row(const std::vector<QQuickItem*>& order) {
    QStringList found;
    for (QQuickItem* const list : order) {
        if (!list->inherits("QQuickFlickable") || !list->clip()) continue;
        const QRectF view = scene_box(*list);
        if (view.height() < 20 || in_view(*list, view).height() < view.height() - 1.0) continue;
        const QList<QQuickItem*> rows = rows_of(*list);
        for (const QQuickItem* row : rows) {
            if (row->height() <= view.height() + 1.0 || holds_a_form(*row) || !made_for_a_model_element(*list, *row))
                continue;
            const char* const kind = row->metaObject()->className();
            const auto same_kind = [&](const QQuickItem* other) {
                return std::strcmp(other->metaObject()->className(), kind) == 0;
            };
            if (std::ranges::count_if(rows, same_kind) < 2) continue;
            QString name = item_path(*list);
            if (name.isEmpty()) name = clipper_name(*list);
            found.append(QStringLiteral("%1 \"row\": a row of %2 px in a view of %3 px, never seen whole")
                             .arg(name)
                             .arg(qRound(row->height()))
                             .arg(qRound(view.height())));
            break;
        }
    }
    return found;
}

// Whether `item` is the face of a card, a frame, a row or a badge: a rectangle whose fill or
// border is drawn.
static bool is_face(const QQuickItem& item) {
    if (!item.inherits("QQuickRectangle") || !item.isVisible() || item.opacity() <= 0.0) return false;
    if (item.property("color").value<QColor>().alpha() > 0) return true;
    const auto* border = item.property("border").value<QObject*>();
    return border != nullptr && border->property("width").toReal() > 0 &&
           border->property("color").value<QColor>().alpha() > 0;
}

// The card or frame that holds `item`: its nearest ancestor with a face, or the face laid under
// the whole of an ancestor (a card's rectangle drawn beside its content), at least as wide as
// the glyphs `glyphs` (a colour mark beside its label holds nothing). Null when none does.
static const QQuickItem* frame_of(const QQuickItem& item, const QRectF& glyphs) {
    const auto holds = [&](const QQuickItem& face) {
        return is_face(face) && scene_box(face).width() >= glyphs.width() - 1.0;
    };
    const auto same_box = [](const QRectF& a, const QRectF& b) {
        return std::abs(a.left() - b.left()) <= 1.0 && std::abs(a.top() - b.top()) <= 1.0 &&
               std::abs(a.right() - b.right()) <= 1.0 && std::abs(a.bottom() - b.bottom()) <= 1.0;
    };
    for (const QQuickItem* at = item.parentItem(); at != nullptr && at->parentItem() != nullptr;
         at = at->parentItem()) {
        if (holds(*at)) return at;
        const QRectF box = scene_box(*at);
        for (const QQuickItem* child : at->childItems()) {
            if (child == &item || child->isAncestorOf(&item) || !holds(*child)) continue;
            if (same_box(scene_box(*child), box)) return child;
        }
    }
    return nullptr;
}

// Why the glyphs of `item` in view are drawn outside the card or frame that holds them, past
// its edge: on the page beside it, or under the next card.
static QString outside_its_frame(const QQuickItem& item) {
    const QRectF glyphs = in_view(item, drawn_glyphs(item));
    if (glyphs.width() <= 2.0 || glyphs.height() <= 2.0) return {};
    const QQuickItem* frame = frame_of(item, glyphs);
    if (frame == nullptr) return {};
    const QRectF inside = scene_box(*frame);
    if (glyphs.left() < inside.left() - 0.5 || glyphs.right() > inside.right() + 0.5 ||
        glyphs.top() < inside.top() - 0.5 || glyphs.bottom() > inside.bottom() + 0.5) {
        return QStringLiteral("drawn outside %1").arg(clipper_name(*frame));
    }
    return {};
}

// Entry `index` of a list held by a property, as text: a JavaScript array or a list of variants.
static QString list_entry(const QVariant& list, int index) {
    if (list.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue array = list.value<QJSValue>();
        return array.isArray() && index < array.property(QStringLiteral("length")).toInt()
                   ? array.property(static_cast<quint32>(index)).toString()
                   : QString();
    }
    const QVariantList entries = list.toList();
    return index < entries.size() ? entries.at(index).toString() : QString();
}

// The columns a table declares in its layout's records (TableColumns.layout) and does not show:
// a title of its header, or a text of one of its rows, with no item shown for it, one too
// narrow to hold a letter, or one placed past either end of its header or row.
static QStringList columns_not_shown(const std::vector<QQuickItem*>& order) {
    QStringList found;
    for (const QQuickItem* holder : order) {
        const QJSValue records = holder->property("columns").value<QJSValue>().property(QStringLiteral("records"));
        if (!records.isArray()) continue;
        const bool header = holder->property("titles").isValid();
        const QVariant texts = holder->property(header ? "titles" : "cells");
        if (!texts.isValid()) continue;
        const QRectF box = scene_box(*holder);
        const int count = std::min(6, records.property(QStringLiteral("length")).toInt());
        for (int column = 0; column < count; ++column) {
            const QString text = list_entry(texts, column).trimmed();
            if (text.isEmpty()) continue;
            const QString name = (header ? QStringLiteral("title_%1") : QStringLiteral("cell_%1")).arg(column);
            const QQuickItem* shown = nullptr;
            for (const QQuickItem* child : holder->childItems()) {
                if (child->objectName() == name && child->isVisible() && child->opacity() > 0.0) shown = child;
            }
            QString why;
            if (shown == nullptr) {
                why = QStringLiteral("not shown");
            } else if (const qreal letter = QFontMetricsF(QFont()).averageCharWidth(); shown->width() < letter) {
                why = QStringLiteral("%1 px wide").arg(shown->width());
            } else if (const QRectF at = scene_box(*shown);
                       at.left() < box.left() - 1.0 || at.right() > box.right() + 1.0) {
                why = QStringLiteral("past the end of its %1")
                          .arg(header ? QStringLiteral("header") : QStringLiteral("row"));
            }
            if (!why.isEmpty()) {
                found.append(
                    QStringLiteral("%1 \"%2\": column %3 %4").arg(item_path(*holder), text).arg(column).arg(why));
            }
        }
    }
    return found;
}

// The scrolling view that has scrolled `item` (partly) out of view above or below, or null.
static const QQuickItem* view_hiding(const QQuickItem& item) {
    const QRectF box = scene_box(item);
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable")) continue;
        const QRectF view = scene_box(*at);
        if (box.top() < view.top() - 1.0 || box.bottom() > view.bottom() + 1.0) return at;
    }
    return nullptr;
}

// The tables whose titles are out of view while lines of theirs show: a header (an item with
// `titles` over `columns`) scrolled out of view, by the table's own list or by a page that
// scrolls the whole table past its top, while a row laid out by the same columns is in view.
static QStringList tables_hiding_their_titles(QQuickWindow& window, const std::vector<QQuickItem*>& order) {
    QStringList found;
    const QRectF window_box = scene_box(*window.contentItem());
    const auto shown_height = [&](const QQuickItem& item) {
        return in_view(item, scene_box(item)).intersected(window_box).height();
    };
    for (const QQuickItem* header : order) {
        const QVariant titles = header->property("titles");
        if (!titles.isValid() || header->height() <= 0) continue;
        QString first_title;
        for (int i = 0; i < 6 && first_title.isEmpty(); ++i) first_title = list_entry(titles, i).trimmed();
        if (first_title.isEmpty()) continue;
        const QQuickItem* hiding = view_hiding(*header);
        if (hiding == nullptr) continue;
        const QJSValue columns = header->property("columns").value<QJSValue>();
        // The titles held over the lines are the header and the bands of titles stacked on it
        // (the figures' titles under the texts' ones, over lines on two rows): a row under any of
        // them is covered.
        QRectF held = in_view(*header, scene_box(*header));
        const QRectF header_box = scene_box(*header);
        for (const QQuickItem* band : header->parentItem()->childItems()) {
            if (band == header || !band->isVisible() || !band->property("titles").isValid()) continue;
            const QRectF box = scene_box(*band);
            if (std::abs(box.top() - header_box.bottom()) > 1.0 && std::abs(box.bottom() - header_box.top()) > 1.0) {
                continue;
            }
            if (const QRectF shown = in_view(*band, box); !shown.isEmpty()) {
                held = held.isEmpty() ? shown : held.united(shown);
            }
        }
        // Its rows: under the nearest ancestor that holds any.
        const QQuickItem* table = header->parentItem();
        for (int up = 0; table != nullptr && up < 6; ++up, table = table->parentItem()) {
            int rows = 0;
            const QQuickItem* in_view_row = nullptr;
            for_each_shown_item(const_cast<QQuickItem*>(table), [&](QQuickItem& row) {
                if (&row == header || row.property("titles").isValid() || !row.property("cells").isValid()) return;
                if (!row.property("columns").value<QJSValue>().strictlyEquals(columns)) return;
                ++rows;
                // What of the row the titles, held over the lines, lie on is not shown.
                const qreal under_titles =
                    in_view(row, scene_box(row)).intersected(window_box).intersected(held).height();
                if (in_view_row == nullptr && shown_height(row) - under_titles >= std::min<qreal>(8, row.height())) {
                    in_view_row = &row;
                }
            });
            if (rows == 0) continue;
            if (in_view_row != nullptr) {
                found.append(QStringLiteral("%1 \"%2\": the titles out of view while %3 shows")
                                 .arg(item_path(*header), first_title, item_path(*in_view_row)));
            }
            break;
        }
    }
    return found;
}

QStringList texts_not_shown_whole(QQuickWindow& window) {
    QStringList found;
    std::vector<QQuickItem*> order;
    paint_order(window.contentItem(), order);
    const std::vector<Cover> covers = covers_of(order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QQuickItem& item = *order[i];
        if (!is_judged_text(item) || beyond_a_list_sized_for_its_view(item)) {
            continue;
        }
        QString why = why_not_whole(item);
        if (why.isEmpty() && !shown_text(item).trimmed().isEmpty() && item.width() > 0 && item.height() > 0) {
            const QRectF glyphs = in_view(item, drawn_glyphs(item));
            if (glyphs.height() <= 2.0) continue;
            if (const QString over = covered_by(covers, i, item, glyphs); !over.isEmpty()) {
                why = QStringLiteral("covered by %1").arg(over);
            }
            if (why.isEmpty()) why = outside_its_frame(item);
        }
        if (!why.isEmpty()) {
            found.append(QStringLiteral("%1 \"%2\": %3").arg(item_path(item), shown_text(item), why));
        }
    }
    found.append(texts_drawn_smaller_than_their_kind(order));
    found.append(lists_cutting_a_row(order));
    found.append(lists_lower_than_a_row(order));
    found.append(columns_not_shown(order));
    found.append(tables_hiding_their_titles(window, order));
    return found;
}

QString part_name(const QQuickItem& item) {
    const QString text = is_judged_text(item) ? shown_text(item) : item.property("text").toString();
    QString path = item_path(item);
    if (path.isEmpty()) path = clipper_name(item);
    return text.trimmed().isEmpty() ? path : QStringLiteral("%1 \"%2\"").arg(path, text);
}

QString out_of_view(const QQuickItem& item) {
    QRectF shown = scene_box(item);
    if (shown.width() <= 0 || shown.height() <= 0) return {};
    for (const QQuickItem* at = item.parentItem(); at != nullptr; at = at->parentItem()) {
        if (!at->clip() && !at->inherits("QQuickFlickable") && at->parentItem() != nullptr) continue;
        const QRectF view = scene_box(*at);
        const QRectF common = shown.intersected(view);
        if (common.height() < std::min(shown.height(), view.height()) - 1.0 ||
            common.width() < std::min(shown.width(), view.width()) - 1.0) {
            return QStringLiteral("%1: %2 of %3 px in view of %4")
                .arg(part_name(item))
                .arg(qRound(std::max<qreal>(0, common.height())))
                .arg(qRound(shown.height()))
                .arg(clipper_name(*at));
        }
        shown = common;
    }
    return {};
}

// Whether `item` is a field the user types in.
bool is_typed_field(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

bool wholly_in_view(const QQuickItem& item) {
    const QRectF box = scene_box(item);
    const QRectF window = scene_box(*item.window()->contentItem());
    const QRectF shown = in_view(item, box).intersected(window);
    return shown.width() >= box.width() - 1.0 && shown.height() >= box.height() - 1.0;
}

std::vector<QQuickItem*> parts_to_reach(QQuickWindow& window) {
    std::vector<QQuickItem*> parts;
    for_each_shown_item(window.contentItem(), [&](QQuickItem& item) {
        if (item.width() <= 0 || item.height() <= 0 || item.inherits("QQuickScrollBar")) return;
        const bool text = is_judged_text(item) && !shown_text(item).trimmed().isEmpty();
        if (text || is_drawn_control(item) || item.objectName() == QLatin1String("card")) parts.push_back(&item);
    });
    return parts;
}

}  // namespace quillmoor::app::testing
