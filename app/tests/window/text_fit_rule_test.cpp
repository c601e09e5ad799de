/*
 * Feeds small QML scenes to testing::texts_not_shown_whole and checks what it reports about the
 * item named subject. Each Scene pairs a piece of QML with an empty string, meaning no report, or
 * with a part of the one report expected. The macros hold QML that scenes share; the varying
 * number or text is passed as a string and joined by literal concatenation. The parameterised test
 * wraps a scene in a window, lets it settle, runs the rule and separates reports on the subject
 * from all others. A separate test applies the same rule to the program's own TableRow.
 */
#include <gtest/gtest.h>

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickwindow.h>

#include <memory>
#include <ostream>
#include <string>

#include "case_names.hpp"
#include "ui_module.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

// A small scene and what the rule finds about its item named "subject" (or a text inside
// it): an empty `why` when it is shown whole, else a part of the reason given. Nothing else
// of the scene is cut.
struct Scene {
    // Shown in failure output through PrintTo and turned into the test's name, so it has to tell
    // its scene from the others in the same array. Rewording it renames the test, which matters to
    // filters that pick tests by name.
    const char* what;
    // One or more QML objects without imports or an enclosing window, since the test adds both.
    // Toolkit controls need the prefix QQC, as in QQC.Button. An inline `component` declaration
    // may come first, as in FIGURE_COMPONENT, because the text lands directly in the window's
    // body. One live item carries the objectName subject; delegates of repeated rows therefore
    // choose their name by index, for example index === 1 ? 'subject' : 'row'.
    const char* qml;
    // A fragment suffices: "15 of 30 px" is enough for LIST_OF_ROWS("0", "105", "0"). Its rows are
    // 30 px high and 105 = 3 * 30 + 15, so the fourth row shows 15 px. At height 90 three rows fit
    // exactly and `why` is empty. An empty string is no wildcard: it demands that nothing is
    // reported about the subject. The pointer must not be null, since the test builds a
    // std::string from it.
    const char* why;
};

// Rows of a list 200 wide that scrolls both ways, its table 400 wide; `row` holds the
// subject.
#define SIDEWAYS_TABLE(content_x, row)                                                        \
    "ListView { width: 200; height: 100; clip: true; contentWidth: 400; contentX: " content_x \
    "; flickableDirection: Flickable.HorizontalAndVerticalFlick; model: 1;"                   \
    " delegate: Item { width: 400; height: 30; " row " } }"

// A table row whose columns 0 and 1 give way, as the program's rows do, and `cell` in it.
#define GIVING_ROW(cell) "Item { width: 400; height: 42; property var columns: ({ give_way: [1, 0] }); " cell " }"

// The cell `index` of a row, its text (`text_props`, 90 wide) elided and its tooltip loaded
// with `tip` while `shown`.
#define ELIDED_CELL(index, text_props, tip, shown)                                                                     \
    "Item { objectName: 'cell_" index                                                                                  \
    "'; width: 102; height: 42; Item { width: 102; height: 42; Text {"                                                 \
    " objectName: 'subject'; x: 6; width: 90; height: 42; elide: Text.ElideRight; wrapMode: Text.WordWrap;"            \
    " maximumLineCount: 2; verticalAlignment: Text.AlignVCenter; text: 'Abonnement de la famille Lefèvre';" text_props \
    " } } Loader { objectName: 'cut_tooltip'; width: 102; height: 42; active: " shown                                  \
    ";"                                                                                                                \
    " sourceComponent: Item { property string text: '" tip "' } } }"

// The cell 1 of a row, a name that gives way shortened before its mark kept whole: `shown` drawn
// `width` px wide on at most two lines, the whole name and its mark in its tooltip.
#define MARKED_CELL(shown, width)                                                                                        \
    "Item { objectName: 'cell_1'; width: " width                                                                         \
    " + 12; height: 42; Item { width: parent.width; height: 42; Text {"                                                  \
    " objectName: 'subject'; x: 6; width: " width                                                                        \
    "; height: 42; elide: Text.ElideRight; wrapMode: Text.WordWrap; maximumLineCount: 2;"                                \
    " verticalAlignment: Text.AlignVCenter; text: '" shown "' } } Loader { objectName: 'cut_tooltip'; width: " width     \
    " + 12; height: 42; sourceComponent: Item { property string text: 'Abonnement de la famille Lefèvre (archivé)' } " \
    "} }"

// A table laid out as the program lays out its own: a header (`title_props` for its first
// title) over one row whose cell 0 shows "Loyer" (`other_props`) and whose cell 1, a label
// that gives way, is elided `label_width` wide, whole in its tooltip (on one line when its
// first word is wider, as the program's rows do); `extra` adds to the row.
#define GIVING_TABLE(title_props, other_props, label_width, extra)                                                     \
    "Item { width: 400; height: 100; property var layout: ({ give_way: [1, 0] });"                                     \
    " Item { width: 400; height: 38; property var columns: parent.layout; property var titles: [];"                    \
    " Text { id: title; objectName: 'title_0'; x: 6; height: 38; " title_props                                         \
    " } }"                                                                                                             \
    " Item { y: 40; width: 400; height: 42; property var columns: parent.layout;"                                      \
    " Item { objectName: 'cell_0'; width: 130; height: 42; Text { x: 6; height: 42; text: 'Loyer'; " other_props       \
    " } }"                                                                                                             \
    " Item { objectName: 'cell_1'; x: 130; width: " label_width                                                        \
    " + 12; height: 42; Text { objectName: 'subject';"                                                                 \
    " x: 6; width: " label_width                                                                                       \
    "; height: 42; elide: Text.ElideRight;"                                                                            \
    " wrapMode: width < 100 ? Text.NoWrap : Text.WordWrap; maximumLineCount: 2; verticalAlignment: Text.AlignVCenter;" \
    " font.pixelSize: 14;"                                                                                             \
    " text: 'Abonnement de la famille Lefèvre' } Loader { objectName: 'cut_tooltip'; width: " label_width              \
    " + 12;"                                                                                                           \
    " height: 42; sourceComponent: Item { property string text: 'Abonnement de la famille Lefèvre' } } } " extra       \
    " } }"

// The row's edit button, showing `label`.
#define EDIT_BUTTON(label)                                                               \
    "Item { objectName: 'edit_action'; x: 300; y: 6; Rectangle { width: 90; height: 30;" \
    " signal clicked(); Text { objectName: 'label'; x: 4; height: 30; text: '" label "' } } }"

// A figure of `width` in a component of the scene's own, as a table's cell or a card draws
// one: `amount` at 14 px, shrinking to fit.
#define FIGURE_COMPONENT(width)                                                                             \
    "component Figure: Item { property string amount; width: 160; height: 30; Text { objectName: 'figure';" \
    " width: " width                                                                                        \
    "; height: 30; text: parent.amount; font.pixelSize: 14; fontSizeMode: Text.HorizontalFit;"              \
    " minimumPixelSize: 4 } }"

// A page's heading in a band that clips it and is moved up with the view under it, which is
// scrolled by `scrolled`: the band is scrolled away 30 px all the same.
#define BAND_SCROLLED_WITH(scrolled)                                                               \
    "Item { Flickable { id: view; y: 30; width: 300; height: 200; clip: true; contentHeight: 600;" \
    " contentY: " scrolled                                                                         \
    " }"                                                                                           \
    " Item { property Item scrolled_by: view; width: 300; height: 30; clip: true;"                 \
    " Item { y: -30; width: 300; height: 60; Text { objectName: 'subject'; y: 20; height: 20;"     \
    " text: 'Paramètres' } } } }"

// A list 105 high at `y` of rows 30 high: three and a half in view.
#define LIST_OF_ROWS(y, height, scrolled)                                     \
    "ListView { objectName: 'subject'; y: " y "; width: 200; height: " height \
    "; clip: true; model: 8;"                                                 \
    " Component.onCompleted: contentY = " scrolled                            \
    "; delegate: Text { width: 200; height: 30; text: 'Loyer ' + index } }"

// A list 40 high at `scrolled` of rows of three lines, 60 high.
#define LIST_OF_TALL_ROWS(height, scrolled)                                                            \
    "ListView { objectName: 'subject'; width: 200; height: " height                                    \
    "; clip: true; model: 3;"                                                                          \
    " Component.onCompleted: contentY = " scrolled                                                     \
    "; delegate: Item { width: 200; height: 60; Column { Text { height: 20; text: 'Compte ' + index }" \
    " Text { height: 20; text: 'de la famille' } Text { height: 20; text: '1 234,56 €' } } } }"

// A list 60 high of four lines 30 high, which keeps the lines below its view made, sized for
// its lines in view where `sized` says so; line `line` holds a label elided in 100 px, the
// others a short one.
#define LINES_IN_VIEW(sized, line)                                               \
    "ListView { width: 200; height: 60; clip: true; cacheBuffer: 200; model: 4;" \
    " readonly property bool sized_for_rows_in_view: " sized                     \
    "; delegate: Item { required property int index;"                            \
    " width: 200; height: 30; Text { objectName: index === " line                \
    " ? 'subject' : 'line'; width: 100;"                                         \
    " height: 30; elide: Text.ElideRight; text: index === " line                 \
    " ? 'Abonnement de la famille Lefèvre' :"                                   \
    " 'Loyer' } } }"

const Scene kScenes[] = {
    {"a label elided in a line kept made below the view of a list sized for its lines in view",
     LINES_IN_VIEW("true", "3"), ""},
    {"a label elided in a line in the view of a list sized for its lines in view", LINES_IN_VIEW("true", "1"),
     "elided"},
    {"a label elided in a line kept made below the view of another list", LINES_IN_VIEW("false", "3"), "elided"},
    {"a label that gives way elided to a few letters, whole in its tooltip",
     GIVING_TABLE("text: 'Loyer'", "width: implicitWidth", "30", ""), "elided to"},
    {"a label that gives way elided beside a column wider than its texts and its title",
     GIVING_TABLE("width: 100; text: 'Loyer'", "width: 100", "120", ""), "elided while column 0 has"},
    {"a label that gives way elided beside a column as wide as its title over short texts",
     GIVING_TABLE("width: implicitWidth; text: 'Fälligkeitsdatum'", "width: title.width", "120", ""), ""},
    {"a label that gives way elided while the edit button shows its words",
     GIVING_TABLE("width: implicitWidth; text: 'Loyer'", "width: implicitWidth", "120", EDIT_BUTTON("✎ Modifier")),
     "elided while the edit button shows"},
    {"a label that gives way elided once the edit button shows the pencil alone",
     GIVING_TABLE("width: implicitWidth; text: 'Loyer'", "width: implicitWidth", "120", EDIT_BUTTON("✎")), ""},
    {"an amount shrunk a little beside the others of its column",
     FIGURE_COMPONENT("120") " Column { Repeater { model: ['75,15 €', '1 234 567 890,12 €'];"
                             " Figure { objectName: index === 1 ? 'subject' : 'row'; amount: modelData } } }",
     "px beside \"75,15 €\" at 14 px"},
    {"a figure shrunk a little beside the others of its row of cards",
     FIGURE_COMPONENT("120") " Row { Repeater { model: ['441,90 €', '1 234 567 890,12 €'];"
                             " Figure { objectName: index === 1 ? 'subject' : 'card'; amount: modelData } } }",
     "beside \"441,90 €\""},
    {"the figures of two rows of cards, each row at one size",
     FIGURE_COMPONENT("120") " Repeater { model: ['1 234 567 890,12 €', '1 234 567 890,12 €', '441,90 €', '441,90 €'];"
                             " Figure { objectName: index === 2 ? 'subject' : 'card'; x: (index % 2) * 170; y: "
                             "Math.floor(index / 2) * 40;"
                             " amount: modelData } }",
     ""},
    {"a column's amounts and its smaller second lines",
     "component Line: Column { property string amount; Text { text: parent.amount; font.pixelSize: 14 }"
     " Text { objectName: 'note'; text: 'prévu'; font.pixelSize: 11 } }"
     " Column { Repeater { model: ['75,15 €', '1 234 567 890,12 €']; Line { objectName: index === 1 ? 'subject' :"
     " 'row'; amount: modelData } } }",
     ""},
    {"a figure shrunk far below its size in a box with no neighbour",
     FIGURE_COMPONENT("100") " Figure { objectName: 'subject'; amount: '1 234 567 890,12 €' }", "its size 14 px"},
    {"a dialog's line shrunk below its size",
     "Text { objectName: 'subject'; width: 225; text: 'Compte débité : Compte de la famille Lefèvre';"
     " font.pixelSize: 13; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 7 }",
     "its size 13 px"},
    {"a key figure a layout sets below the least size of its kind",
     "Text { objectName: 'subject'; width: 300; text: '1 235 047,89 €'; font.pixelSize: 14; font.weight: 700;"
     " fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20 }",
     "its kind at least 20 px"},
    {"a list showing half a row with room below it", LIST_OF_ROWS("0", "105", "0"), "15 of 30 px of a row shown"},
    {"a list showing half a row at the window's bottom", LIST_OF_ROWS("195", "105", "0"), ""},
    {"a list showing half a row above the card's button",
     "Rectangle { width: 220; height: 160; color: 'white'; " LIST_OF_ROWS(
         "0", "105", "0") " QQC.Button { y: 110; text: 'Fermer' } }",
     ""},
    {"a list showing half a row in a card with room under it",
     "Rectangle { width: 220; height: 200; color: 'white'; " LIST_OF_ROWS("0", "105", "0") " }", "15 of 30 px"},
    {"a list of whole rows with room below it", LIST_OF_ROWS("0", "90", "0"), ""},
    {"a list scrolled down, half a row at its bottom", LIST_OF_ROWS("0", "105", "40"), ""},
    {"a list lower than its rows", LIST_OF_TALL_ROWS("40", "0"), "a row of 60 px in a view of 40 px"},
    {"a list lower than its rows, scrolled down", LIST_OF_TALL_ROWS("40", "30"), "never seen whole"},
    {"a list as high as its rows", LIST_OF_TALL_ROWS("60", "0"), ""},
    {"a scrolling column of repeated rows lower than its rows",
     "component AccountRow: Item { required property int index; width: 180; height: 60; Column {"
     " Text { height: 20; text: 'Compte ' + index } Text { height: 20; text: 'de la famille' }"
     " Text { height: 20; text: '1 234,56 €' } } }"
     " QQC.ScrollView { objectName: 'subject'; width: 200; height: 50; clip: true; contentHeight: rows.height;"
     " Column { id: rows; width: 180; Repeater { model: 3; delegate: AccountRow {} } } }",
     "a row of 60 px in a view of 50 px"},
    {"a form taller than its view",
     "Flickable { objectName: 'subject'; width: 200; height: 60; clip: true; contentHeight: 200;"
     " Column { Rectangle { width: 200; height: 100; color: 'white'; TextInput { text: 'Loyer' } }"
     " Rectangle { width: 200; height: 100; color: 'white'; TextInput { text: 'Livret' } } } }",
     ""},
    {"a category that gives way, elided, whole in its tooltip",
     GIVING_ROW(ELIDED_CELL("1", "", "Abonnement de la famille Lefèvre", "true")), ""},
    {"a category that gives way, elided, with no tooltip",
     GIVING_ROW(ELIDED_CELL("1", "", "Abonnement de la famille Lefèvre", "false")), "elided"},
    {"a category that gives way, elided, its tooltip showing another text",
     GIVING_ROW(ELIDED_CELL("1", "", "Abonnement", "true")), "elided"},
    {"a name shortened before its mark, its start and its mark whole",
     GIVING_ROW(MARKED_CELL("Abonnement d… (archivé)", "200")), ""},
    {"a name shortened to a few letters before its mark", GIVING_ROW(MARKED_CELL("Abo… (archivé)", "200")),
     "elided to 3 characters before its mark"},
    {"a mark cut after a name shortened away", GIVING_ROW(MARKED_CELL("… (archivé)", "40")), "elided"},
    {"a state, a column that does not give way, elided with a tooltip",
     GIVING_ROW(ELIDED_CELL("4", "", "Abonnement de la famille Lefèvre", "true")), "elided"},
    {"an amount in a column that gives way, elided with a tooltip",
     GIVING_ROW(ELIDED_CELL("0", " horizontalAlignment: Text.AlignRight;", "Abonnement de la famille Lefèvre", "true")),
     "elided"},
    {"a column title elided with a tooltip",
     "Item { width: 400; height: 38; property var columns: ({ give_way: [1] }); Text { objectName: 'subject';"
     " width: 60; height: 38; elide: Text.ElideRight; text: 'Voraussichtliches Ende'; Loader {"
     " objectName: 'cut_tooltip'; width: 60; height: 38; sourceComponent: Item {"
     " property string text: 'Voraussichtliches Ende' } } } }",
     "elided"},
    {"an amount right-aligned at the far end of a table scrolled to its start",
     SIDEWAYS_TABLE("0",
                    "Text { objectName: 'subject'; x: 300; width: 90; height: 30;"
                    " horizontalAlignment: Text.AlignRight; text: '1 234,56 €' }"),
     "cut sideways by QQuickListView"},
    {"an amount half in view in a table scrolled sideways",
     SIDEWAYS_TABLE("0",
                    "Text { objectName: 'subject'; x: 150; width: 90; height: 30;"
                    " horizontalAlignment: Text.AlignRight; text: '1 234,56 €' }"),
     "cut sideways"},
    {"an amount the table was scrolled sideways to",
     SIDEWAYS_TABLE("200",
                    "Text { objectName: 'subject'; x: 300; width: 90; height: 30;"
                    " horizontalAlignment: Text.AlignRight; text: '1 234,56 €' }"),
     ""},
    {"a label the table was scrolled sideways past",
     SIDEWAYS_TABLE("200", "Text { objectName: 'subject'; x: 10; width: 150; height: 30; text: 'Loyer' }"),
     "cut sideways"},
    {"a row half scrolled down out of a list",
     "ListView { y: 255; width: 200; height: 45; clip: true; model: 3; delegate: Text { objectName: index === 1 ?"
     " 'subject' : 'row'; width: 200; height: 30; text: 'Loyer ' + index } }",
     ""},
    {"a wide table, not clipping itself, in a card that clips",
     "Rectangle { width: 200; height: 100; clip: true; Flickable { width: 400; height: 100;"
     " contentWidth: 400; contentHeight: 100; Text { objectName: 'subject'; x: 300; text: '1 234,56 €' } } }",
     "cut sideways by QQuickRectangle"},
    {"a footer button past the window's right edge",
     "Text { objectName: 'subject'; x: 340; text: 'Enregistrer la règle' }", "cut sideways by the window's edge"},
    {"a text in the window", "Text { objectName: 'subject'; x: 10; text: 'Enregistrer la règle' }", ""},
    {"a button's label running past the window's right edge with its button",
     "Rectangle { x: 300; width: 200; height: 30; signal clicked();"
     " Text { objectName: 'subject'; x: 6; height: 30; text: 'Dupliquer vers Janvier 2027' } }",
     "cut sideways by the window's edge"},
    {"a button's face running past the window's right edge, its label still in the window",
     "Rectangle { x: 300; width: 120; height: 30; signal clicked();"
     " Text { objectName: 'subject'; x: 6; height: 30; text: 'Janvier' } }",
     "its control cut sideways by the window's edge"},
    {"a button's label wider than its face",
     "Rectangle { objectName: 'save'; width: 60; height: 30; signal clicked();"
     " Text { objectName: 'subject'; x: 6; height: 30; verticalAlignment: Text.AlignVCenter; text: 'Enregistrer' } }",
     "past the edge of save"},
    {"a button's label inside its face",
     "Rectangle { width: 120; height: 30; signal clicked();"
     " Text { objectName: 'subject'; x: 6; height: 30; verticalAlignment: Text.AlignVCenter; text: 'Enregistrer' } }",
     ""},
    {"a toolkit button too narrow for its label",
     "QQC.Button { objectName: 'subject'; width: 50; text: 'Supprimer la règle' }", "elided"},
    {"a combo box whose entry runs under its arrow",
     "QQC.ComboBox { width: 80; model: ['Compte de la famille Lefèvre'];"
     " Component.onCompleted: contentItem.objectName = 'subject' }",
     "wide"},
    {"a combo box with room for its entry",
     "QQC.ComboBox { width: 300; model: ['Compte'];"
     " Component.onCompleted: contentItem.objectName = 'subject' }",
     ""},
    {"a check box's word longer than the line beside its indicator",
     "QQC.CheckBox { id: box; width: 140; text: 'Schwarzenberger'; contentItem: Text { objectName: 'subject';"
     " leftPadding: 28; text: box.text; wrapMode: Text.WordWrap; font.pixelSize: 14 } }",
     "wide once wrapped"},
    {"a badge shrunk below a readable size",
     "Rectangle { width: 40; height: 24; Text { objectName: 'subject'; x: 4; width: 32; height: 24;"
     " text: 'Überfällig seit'; font.pixelSize: 12; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 4 } }",
     "shrunk to"},
    {"a badge shrunk a little",
     "Rectangle { width: 80; height: 24; Text { objectName: 'subject'; x: 4; width: 72; height: 24;"
     " text: 'Überfällig'; font.pixelSize: 14; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 4 } }",
     ""},
    {"a badge under the combo box laid beside it",
     "Item { width: 300; height: 32; Rectangle { width: 150; height: 22; color: 'wheat'; Text { objectName: 'subject';"
     " x: 9; text: 'Historique partiel' } } QQC.ComboBox { x: 80; width: 100; model: ['EUR'] } }",
     "covered by ComboBox"},
    {"a total the next one runs over",
     "Item { width: 300; height: 30; Text { objectName: 'subject'; x: 0; text: '99 999 999,99 €' }"
     " Text { x: 60; text: '2 469 135 780,24 €' } }",
     "covered by QQuickText"},
    {"a figure the next card is drawn over",
     "Item { width: 300; height: 60; Text { objectName: 'subject'; x: 10; text: '+400,00 € · 1 839,75 $' }"
     " Rectangle { x: 100; width: 100; height: 60; color: 'white' } }",
     "covered by QQuickRectangle"},
    {"a scroll bar over a row's last letter",
     "Item { width: 300; height: 60; Text { objectName: 'subject'; x: 10; width: 100; horizontalAlignment:"
     " Text.AlignRight; text: 'Mensuelle' } QQC.ScrollBar { x: 104; width: 10; height: 60;"
     " orientation: Qt.Vertical; size: 0.5; policy: QQC.ScrollBar.AlwaysOn } }",
     "covered by"},
    {"a page behind a dialog's backdrop and card",
     "Item { width: 400; height: 300; Text { objectName: 'subject'; x: 10; y: 10; text: 'Loyer' }"
     " Rectangle { width: 400; height: 300; color: '#80000000' } Rectangle { x: 20; y: 5; width: 200; height: 100;"
     " color: 'white'; Text { x: 4; y: 8; text: 'Comptabiliser' } } }",
     ""},
    {"rows above their separator lines",
     "Column { Repeater { model: 2; Rectangle { width: 200; height: 20; color: 'white'; Text { objectName: index"
     " === 0 ? 'subject' : 'row'; height: 20; verticalAlignment: Text.AlignVCenter; text: 'Loyer' }"
     " Rectangle { y: 19; width: 200; height: 1; color: 'grey' } } } }",
     ""},
    {"a row scrolled down out of a list, under the panel below it",
     "Item { ListView { width: 200; height: 45; model: 3; delegate: Text { objectName: index === 2 ? 'subject' :"
     " 'row'; width: 200; height: 30; text: 'Livret ' + index } } Rectangle { y: 45; width: 200; height: 100;"
     " color: 'white' } }",
     ""},
    {"a title above a clipped form scrolled up under it",
     "Item { Text { objectName: 'subject'; text: 'Paramètres' } Flickable { y: 30; width: 300; height: 100;"
     " clip: true; contentHeight: 300; contentY: 50; QQC.ComboBox { y: 20; width: 200; model: ['Français'] } } }",
     ""},
    {"a heading partly scrolled away by the band that the view beside it scrolls", BAND_SCROLLED_WITH("30"), ""},
    {"a heading clipped by such a band while the view stands at its start", BAND_SCROLLED_WITH("0"), "cut by"},
    {"a stored amount in a field too narrow for it",
     "QQC.TextField { objectName: 'subject'; width: 80; text: '1234567000,00' }", "wide"},
    {"a stored amount shown from its start, its last digits out of view",
     "QQC.TextField { objectName: 'subject'; width: 80; text: '1234567000,00'; Component.onCompleted: cursorPosition ="
     " 0 }",
     "wide"},
    {"a stored label too long for its field, its end in view",
     "QQC.TextField { objectName: 'subject'; width: 120; text: 'Virement de la famille Lefèvre-Dubois' }",
     "its start out of view"},
    {"a stored label too long for its field, shown from its start",
     "QQC.TextField { objectName: 'subject'; width: 120; text: 'Virement de la famille Lefèvre-Dubois';"
     " Component.onCompleted: cursorPosition = 0 }",
     ""},
    {"the field being typed in",
     "QQC.TextField { objectName: 'subject'; width: 80; text: '1234567000,00'; focus: true;"
     " Component.onCompleted: forceActiveFocus() }",
     ""},
};

// A card 200 x 60 with a border, its message at `y`.
#define CARD_MESSAGE(y)                                                                          \
    "Rectangle { width: 200; height: 60; color: 'white'; border.width: 1; border.color: 'grey';" \
    " Text { objectName: 'subject'; x: 12; y: " y                                                \
    "; width: 176; wrapMode: Text.WordWrap;"                                                     \
    " font.pixelSize: 13; horizontalAlignment: Text.AlignHCenter;"                               \
    " text: 'Aucune échéance prévue dans les 30 prochains jours.' } }"

// A table row 300 wide laid out by records of a date and a label, its label's cell `label_x`
// and `label_width`.
#define DECLARED_ROW(label_x, label_width)                                                                           \
    "Item { objectName: 'subject'; width: 300; height: 42;"                                                          \
    " property var columns: ({ records: [{ title: 'Date', role: 'date' }, { title: 'Libellé', role: 'label' }] });" \
    " property var cells: ['01/12/2026', 'Loyer'];"                                                                  \
    " Item { objectName: 'cell_0'; width: 100; height: 42; Text { x: 6; text: '01/12/2026' } }"                      \
    " Item { objectName: 'cell_1'; x: " label_x "; width: " label_width                                              \
    "; height: 42;"                                                                                                  \
    " Text { x: 6; width: Math.max(0, parent.width - 12); text: 'Loyer' } } }"

// A table's header over eight rows laid out by its one column of budgets; `header_outside`
// puts the header outside the scrolled view, `scrolled` scrolls the rows.
#define TITLED_TABLE(header_outside, scrolled)                                                                       \
    "Item { id: table; width: 300; height: 200;"                                                                     \
    " property var layout: ({ records: [{ title: 'Budget', role: 'planned' }] });"                                   \
    " component Header: Item { width: 300; height: 38; property var columns: table.layout;"                          \
    " property var titles: ['Budget']; Text { objectName: 'title_0'; x: 6; height: 38; text: 'Budget' } }"           \
    " component Rows: Column { Repeater { model: 8; Item { width: 300; height: 42; property var columns:"            \
    " table.layout; property var cells: ['12 500 000,00 €']; Item { objectName: 'cell_0'; width: 200; height: 42;" \
    " Text { x: 6; height: 42; text: '12 500 000,00 €' } } } } }"                                                  \
    " Loader { active: " header_outside                                                                              \
    "; sourceComponent: Header { objectName: 'subject' } }"                                                          \
    " Flickable { y: " header_outside " ? 38 : 0; width: 300; height: " header_outside                               \
    " ? 168 : 164; clip: true;"                                                                                      \
    " contentHeight: 400;"                                                                                           \
    " contentY: " scrolled "; Loader { active: !(" header_outside                                                    \
    "); sourceComponent: Header {"                                                                                   \
    " objectName: 'subject' } } Rows { y: " header_outside " ? 0 : 38 } } }"

// A page scrolled by `scrolled`: a heading, then a table of eight rows laid out by its one
// column of budgets, the header at `header_y` in the table.
#define PAGE_WITH_TABLE(scrolled, header_y)                                                                    \
    "Flickable { width: 300; height: 200; clip: true; contentHeight: 480; contentY: " scrolled                 \
    ";"                                                                                                        \
    " Text { y: 4; text: 'Gestion du patrimoine' }"                                                            \
    " Item { id: table; y: 40; width: 300; height: 374;"                                                       \
    " property var layout: ({ records: [{ title: 'Budget', role: 'planned' }] });"                             \
    " Column { y: 38; Repeater { model: 8; Item { width: 300; height: 42; property var columns: table.layout;" \
    " property var cells: ['12 500 000,00 €']; Item { objectName: 'cell_0'; width: 200; height: 42;"         \
    " Text { x: 6; height: 42; text: '12 500 000,00 €' } } } } }"                                            \
    " Rectangle { objectName: 'subject'; y: " header_y                                                         \
    "; z: 1; width: 300; height: 38; color: 'white';"                                                          \
    " property var columns: table.layout; property var titles: ['Budget'];"                                    \
    " Text { objectName: 'title_0'; x: 6; height: 38; text: 'Budget' } } } }"

// A page scrolled by `scrolled` over a table whose lines take two rows under two bands of titles,
// its list scrolled part of a line down and its titles held at its foot: the figures' band stands
// over the texts' rows that come up under it.
#define PAGE_WITH_TWO_BAND_TABLE(scrolled)                                                                         \
    "Flickable { width: 300; height: 200; clip: true; contentHeight: 700; contentY: " scrolled                     \
    ";"                                                                                                            \
    " Flickable { id: table; y: 40; width: 300; height: 412; clip: true; contentHeight: 580; contentY: 20;"        \
    " property var first: ({ records: [{ title: 'Libellé', role: 'label' }] });"                                  \
    " property var second: ({ records: [{ title: 'Montant', role: 'amount' }] });"                                 \
    " Column { y: 76; Repeater { model: 6; Column {"                                                               \
    " Item { width: 300; height: 42; property var columns: table.first; property var cells: ['Loyer'];"            \
    " Item { objectName: 'cell_0'; width: 200; height: 42; Text { x: 6; height: 42; text: 'Loyer' } } }"           \
    " Item { width: 300; height: 42; property var columns: table.second; property var cells: ['12,00 €'];"       \
    " Item { objectName: 'cell_0'; width: 200; height: 42; Text { x: 6; height: 42; text: '12,00 €' } } } } } }" \
    " Column { y: table.contentY + 336; z: 1;"                                                                     \
    " Rectangle { objectName: 'subject'; width: 300; height: 38; color: 'white'; property var columns:"            \
    " table.first; property var titles: ['Libellé'];"                                                             \
    " Text { objectName: 'title_0'; x: 6; height: 38; text: 'Libellé' } }"                                        \
    " Rectangle { width: 300; height: 38; color: 'white'; property var columns: table.second;"                     \
    " property var titles: ['Montant']; Text { objectName: 'title_0'; x: 6; height: 38; text: 'Montant' } } } } }"

// What is drawn outside its card, and the columns and titles of a table.
const Scene kCardAndTableScenes[] = {
    {"a card's message wrapped past its card's foot", CARD_MESSAGE("40"), "drawn outside"},
    {"a card's message on its card's bottom edge", CARD_MESSAGE("29"), "drawn outside"},
    {"a card's message inside its card", CARD_MESSAGE("12"), ""},
    {"a message past the foot of the card drawn beside it",
     "Item { width: 200; height: 50; Rectangle { anchors.fill: parent; color: 'white'; border.width: 1;"
     " border.color: 'grey' } Text { objectName: 'subject'; x: 12; y: 40; text: 'Aucun budget' } }",
     "drawn outside"},
    {"a message wrapped under the next card",
     "Column { spacing: 4; Rectangle { width: 200; height: 60; color: 'white'; Text { objectName: 'subject';"
     " x: 12; y: 40; width: 176; wrapMode: Text.WordWrap; text: 'No payments due in the next 30 days.' } }"
     " Rectangle { width: 200; height: 60; color: 'white' } }",
     "covered by"},
    {"a label beside its colour mark",
     "Rectangle { width: 10; height: 10; color: 'red'; Text { objectName: 'subject'; x: 14; text: 'Dépensé' } }", ""},
    {"a row showing every column it declares", DECLARED_ROW("100", "200"), ""},
    {"a row giving no room to a column it declares", DECLARED_ROW("300", "0"), "column 1 0 px wide"},
    {"a row placing a column it declares past its end", DECLARED_ROW("250", "100"), "column 1 past the end"},
    {"a header missing a title it declares",
     "Item { objectName: 'subject'; width: 300; height: 38;"
     " property var columns: ({ records: [{ title: 'Date' }, { title: 'Libellé' }] });"
     " property var titles: ['Date', 'Libellé']; Text { objectName: 'title_0'; text: 'Date' } }",
     "column 1 not shown"},
    {"a table scrolled with its titles out of view", TITLED_TABLE("false", "60"), "the titles out of view"},
    {"a table at its start, its titles over its lines", TITLED_TABLE("false", "0"), ""},
    {"a table whose titles stay over its scrolled lines", TITLED_TABLE("true", "60"), ""},
    {"a page scrolling a whole table past its top, the titles held at the page's top", PAGE_WITH_TABLE("140", "100"),
     ""},
    {"a page scrolling a table of two bands of titles past its top, the figures' band over the rows left",
     PAGE_WITH_TWO_BAND_TABLE("414"), ""},
    {"a page scrolled past a table's titles and the card above it",
     "Flickable { width: 300; height: 150; clip: true; contentHeight: 600; contentY: 100;"
     " Text { text: 'Actifs' } Item { y: 40; width: 300; height: 400;"
     " property var layout: ({ records: [{ title: 'Budget', role: 'planned' }] });"
     " Item { objectName: 'subject'; width: 300; height: 38; property var columns: parent.layout;"
     " property var titles: ['Budget']; Text { objectName: 'title_0'; x: 6; height: 38; text: 'Budget' } }"
     " Column { y: 38; Repeater { model: 8; Item { width: 300; height: 42; property var columns:"
     " parent.parent.layout; property var cells: ['12,00 €']; Item { objectName: 'cell_0'; width: 200;"
     " height: 42; Text { x: 6; height: 42; text: '12,00 €' } } } } } } }",
     "the titles out of view"},
    {"a list's lines scrolled under the titles held at its top",
     "ListView { width: 300; height: 150; clip: true; model: 8; Component.onCompleted: contentY = 50;"
     " headerPositioning: ListView.OverlayHeader; header: Rectangle { objectName: 'subject'; z: 2; width: 300;"
     " height: 38; color: 'white'; Text { x: 6; height: 38; text: 'Budget' } } delegate: Text { width: 300;"
     " height: 42; verticalAlignment: Text.AlignVCenter; text: '12,00 € ' + index } }",
     ""},
};

// GoogleTest finds this overload through Scene's namespace, so it has to stay beside the type.
// Without it a failing parameter would be printed as the bytes of three pointers, which tell a
// reader nothing and can change from run to run.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.what; }

// Carries no state: each scene gets a fresh fixture object, and the body makes its own engine and
// window, so scenes do not meet through them. Copying a Scene copies three pointers; the strings
// behind them are literals and last as long as the program.
class TextFitRuleTest : public ::testing::TestWithParam<Scene> {};

// Take SIDEWAYS_TABLE("0", ...) with an amount at x 300, 90 wide. The list shows its content from
// 0 to 200 and the amount covers 300 to 390, so one report on the subject must contain "cut
// sideways by QQuickListView". With content_x "200" the view covers 200 to 400, the amount lies
// inside it, and no report on the subject is allowed. In both runs the reports on other items must
// be none.
TEST_P(TextFitRuleTest, FindsWhatTheUserCannotRead) {
    // Comes from either array, as both instantiations share this body. A scene that is harder to
    // follow is PAGE_WITH_TWO_BAND_TABLE("414"): the table starts at 40 and its titles stand 336
    // px down its view, so the first band covers 376 to 414 of the page and the second 414 to 452.
    // Scrolled by 414, the page has just lost the subject, the first band, over its top edge,
    // while the second band stands at that edge. Nothing may be reported.
    const Scene& scene = GetParam();
    // Declared first so that it is destroyed last, after the window, the component and the engine.
    // Moving it down would leave part of their creation or destruction outside its lifetime.
    testing::WarningGuard guard;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The window's size is part of the expected results. A button at x 300 and 120 wide ends at
    // 420, so it is reported although its short label still lies within 400. Downwards, a list at
    // y 195 and 105 high ends exactly at 300, so its half row is accepted there and not at y 0,
    // where there is room below. Changing 400 or 300 would shift such results. The closing brace
    // at the end belongs to the window.
    const QByteArray source = QByteArray(
                                  "import QtQuick\nimport QtQuick.Controls as QQC\n"
                                  "Window { width: 400; height: 300; visible: true\n") +
                              scene.qml + "\n}\n";
    // Nothing is loaded from this address: setData compiles the bytes it is given and uses the URL
    // as the document's name and as the base for relative paths. The bytes are read as UTF-8, so
    // the accents, the euro sign and the pencil in the scenes arrive unchanged.
    component.setData(source, QUrl(QStringLiteral("qrc:/text_fit_rule_test.qml")));
    // create() hands ownership to the caller and returns null when the text does not compile or
    // its root cannot be built. The unique_ptr also covers the early return of a failed ASSERT,
    // deleting the window with its items.
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // A borrowed pointer, with `object` still the owner; the cast gives null if the root is not a
    // window.
    auto* const window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_NE(window, nullptr);
    // Column and ListView place their children while items are polished, which can come after
    // create() has returned. Measuring before this could judge rows that are not yet in their
    // final place.
    testing::settle();

    // The reports are split because they prove different things: the first list is compared with
    // `why`, while the second must be empty in each scene. A scene can thus not pass thanks to a
    // report about a neighbour.
    QStringList subject;
    QStringList others;
    // The rule is given the window and not the subject, so it is not told which item matters; the
    // sorting happens here. The conditional expression below yields a reference to one of the two
    // lists, so append() changes that list itself and not a copy.
    for (const QString& found : testing::texts_not_shown_whole(*window)) {
        // Only the part before the first space and double quote is split at '/'. What follows may
        // have slashes of its own, such as the date 01/12/2026 in DECLARED_ROW, and must not yield
        // path segments. If that marker is absent, indexOf gives -1, left(-1) returns the whole
        // string, and all of it is split. contains() compares whole segments: "page/subject/label"
        // would count for the subject, so a text inside it is credited to it, while a segment
        // "subject_2" would not.
        const QStringList path = found.left(found.indexOf(QStringLiteral(" \""))).split(u'/');
        (path.contains(QStringLiteral("subject")) ? subject : others).append(found);
    }
    // In the scene of two amounts 120 px wide, the longer one, index 1, is the subject and has to
    // be reported as smaller than "75,15 €" at 14 px. The short amount, named row, must stay
    // unreported although its size differs just as much. As an EXPECT, this lets the subject's own
    // result be checked and printed too.
    EXPECT_TRUE(others.isEmpty()) << others.join(u'\n').toStdString();
    if (std::string(scene.why).empty()) {
        // A tolerated scene, where a single report is one too many; printing it shows which reason
        // was given. The list scrolled by 40 belongs here: its view ends at 40 + 105 = 145, which
        // is 25 px into the fifth row, yet `why` is empty. The same list at rest with room below
        // it must be reported, so the scroll position decides the case.
        EXPECT_TRUE(subject.isEmpty()) << subject.join(u'\n').toStdString();
    } else {
        // Two reports on one subject fail just as none does. This has to be an ASSERT because
        // front() on an empty list is undefined.
        ASSERT_EQ(subject.size(), 1) << subject.join(u'\n').toStdString();
        // `why` is decoded as UTF-8 since some fragments hold a euro sign, such as the one with
        // "441,90 €". Matching a part leaves room for sizes that depend on the fonts in use:
        // "shrunk to" names the cause without a number, whereas "its size 14 px" repeats a value
        // fixed by the scene.
        EXPECT_TRUE(subject.front().contains(QString::fromUtf8(scene.why))) << subject.front().toStdString();
    }
    // Closing and then settling lets the events of closing be handled while the window, the engine
    // and the guard still exist.
    window->close();
    testing::settle();
}

// The program's own table row, its label column giving way and too narrow for a long
// label, its date and amount columns as wide as their texts: the label is elided, whole in
// the tooltip over it, and nothing of the row is cut.
TEST(TextFitRuleRowTest, ToleratesTheLabelOfATableRowThatGivesWay) {
    // The GIVING_TABLE and GIVING_ROW scenes only imitate a row of the program. Here the real
    // TableRow has to show the object names and the tooltip that those scenes take for granted. If
    // its names changed, the imitations would go on passing, and this test would be the one to
    // fail.
    testing::WarningGuard guard;
    QQmlEngine engine;
    // Called before setData, whose text imports Quillmoor. The scenes above import Qt's own
    // modules alone and do without this call.
    prepare_engine(engine);
    QQmlComponent component(&engine);
    // There are three cells for arrays of six entries; the last three columns have a least width
    // of 0 and no text. give_way names column 1, the label, which is also the only column with a
    // flex of 1 and has the smallest width of the three, 40 px against 90 for the date and 92 for
    // the amount. The label must stay too long for the room it gets within 380 px, or the tooltip
    // check below fails.
    component.setData(
        "import QtQuick\nimport Quillmoor\nWindow { width: 400; height: 100; visible: true\n"
        " TableRow { width: 380; cells: ['01/12/2026',"
        " 'Abonnement de la famille Lefèvre-Dubois-Martinez à Saint-Rémy-en-Provence', '1 234,56 €'];"
        " columns: ({ give_way: [1], flex: [0, 1, 0, 0, 0, 0], min_widths: [90, 40, 92, 0, 0, 0],"
        " right_aligned: [false, false, true, false, false, false], actions_width: 0 }) } }\n",
        QUrl(QStringLiteral("qrc:/text_fit_rule_row_test.qml")));
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* const window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_NE(window, nullptr);
    testing::settle();

    // Starts false, so a row with no tooltip in cell_1 fails in the same way as one whose tooltip
    // stays unloaded.
    bool tooltip_loaded = false;
    testing::for_each_shown_item(window->contentItem(), [&](QQuickItem& item) {
        // A row may have a tooltip of this name in more than one cell, so the parent's name
        // selects column 1. The match needs the Loader to be a direct child of the cell, as it is
        // in ELIDED_CELL; an extra item between the two in TableRow would break it.
        if (item.objectName() == QLatin1String("cut_tooltip") && item.parentItem()->objectName() == "cell_1") {
            // Reads the same property that the `shown` argument of ELIDED_CELL sets. It is read by
            // name because the item is known here only as a QQuickItem.
            tooltip_loaded = item.property("active").toBool();
        }
    });
    // Without this check the test would also pass for a label that simply fits, and would prove
    // nothing about tolerance. After a change to the texts or widths above, a failure here can
    // mean that the label now has room enough.
    EXPECT_TRUE(tooltip_loaded) << "the label is elided";
    // The label is cut on screen and still nothing may be reported, neither for it nor for the
    // date and the amount. The paths are not sorted as in the scenes, since no report is allowed
    // on any item.
    const QStringList found = testing::texts_not_shown_whole(*window);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    window->close();
    testing::settle();
}

// Each element becomes a test named Scenes/TextFitRuleTest.FindsWhatTheUserCannotRead/ followed by
// a name made from `what`. GoogleTest accepts only letters, digits and underscores there, so the
// sentences cannot serve as they stand. It also refuses duplicates within one instantiation: two
// scenes whose sentences end up as the same name would abort the program at registration.
INSTANTIATE_TEST_SUITE_P(Scenes, TextFitRuleTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return testing::case_name(info.param.what); });
// The prefix keeps these names apart from the first array's, so `what` has to be unique only
// within its own array. The results rest on simple sums: DECLARED_ROW("250", "100") ends at 350 in
// a row 300 wide and is reported, while ("100", "200") ends at 300 and passes.
// PAGE_WITH_TABLE("140", "100") puts the titles at 40 + 100 = 140, exactly the page's scroll
// offset, so they stand at its top. In TITLED_TABLE("false", "60") the titles are 38 px high and
// scrolled by 60, so they are gone.
INSTANTIATE_TEST_SUITE_P(CardsAndTables, TextFitRuleTest, ::testing::ValuesIn(kCardAndTableScenes),
                         [](const auto& info) { return testing::case_name(info.param.what); });

}  // namespace
}  // namespace quillmoor::app
