// The table of where the keyboard lands: the walk of an event's order, each way out's own event,
// the guide's copy of the table, which must say what the code does, and the guide's list of the
// calls that move the keyboard outside a walk of the table, which must name every one.
#include <gtest/gtest.h>

#include <QtCore/qfile.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstringlist.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "keyboard/landing.hpp"
#include "program_sources.hpp"

namespace quillmoor::app::keyboard {
namespace {

// Places answered as a table of cases sets them: a control, a stop, or nothing; every place
// asked is noted.
class Answers final : public LandingPlaces {
public:
    explicit Answers(std::map<LandingPlace, Found> answers) : answers_(std::move(answers)) {}
    // Notes the place before looking it up, so a place with no answer still counts as asked. A
    // place missing from the map answers with a default `Found`, which sends the walk on to the
    // next place of its order.
    Found at(LandingPlace place) override {
        asked.push_back(place);
        const auto found = answers_.find(place);
        return found != answers_.end() ? found->second : Found{};
    }
    // In the order asked, repeats included. The cases compare the whole list, so a place skipped,
    // asked twice or asked after the walk should have ended fails as surely as a wrong landing.
    std::vector<LandingPlace> asked;

private:
    std::map<LandingPlace, Found> answers_;
};

// Two distinct controls, only ever compared: the walk never touches what it is handed.
QQuickItem* control(int which) {
    // Static, so the same `which` gives the same address on each call and the pointers can be
    // compared across a case and its result. `which` must be 0 or 1.
    static int items[2];
    // An address made to look like an item: no `QQuickItem` lives there, so reading through the
    // pointer would be undefined. It can stand for a control only while the code under test passes
    // it along unread.
    return reinterpret_cast<QQuickItem*>(&items[which]);
}

// Each case is one walk over scripted answers, judged on three things: where it lands, whether a
// waiting place ended it, and which places it asked on the way.
TEST(LandingTableTest, AWalkLandsOnTheFirstPlaceFoundAndStopsWhereAPlaceWaits) {
    using enum LandingPlace;
    struct Case {
        const char* name;
        LandingEvent event;
        // Only the places that matter to the case. An answer for a place late in the order is
        // often there to show that it is not reached.
        std::map<LandingPlace, LandingPlaces::Found> answers;
        QQuickItem* lands_on;
        // Tells apart the two walks that land on nothing: one ended by a waiting place (true) and
        // one whose order ran out (false).
        bool stopped;
        std::vector<LandingPlace> asked;
    };
    // An answer is a control, or `{nullptr, true}` for a place that waits. In the `list_reloaded`
    // case the first three places answer nothing, `reload_awaited` waits, and the walk ends there:
    // `key_fallback` would have given `control(0)`, but it is missing from the asked list.
    const std::vector<Case> cases = {
        {"the first place found wins",
         LandingEvent::start,
         {{page_fallback, {control(0)}}, {side_bar_entry, {control(1)}}},
         control(0),
         false,
         {page_fallback}},
        {"a place without a control falls back to the next",
         LandingEvent::start,
         {{side_bar_entry, {control(1)}}},
         control(1),
         false,
         {page_fallback, side_bar_entry}},
        {"a waiting place ends the walk with nothing, its fallbacks unasked",
         LandingEvent::list_reloaded,
         {{reload_awaited, {nullptr, true}}, {key_fallback, {control(0)}}},
         nullptr,
         true,
         {same_control_anew, nearest_row_control, pressed_since, reload_awaited}},
        {"an opener disabled by its work is awaited while the surface beneath holds the keyboard",
         LandingEvent::ended_confirmed,
         {{opener_surface, {control(1)}}},
         control(1),
         false,
         {opener, opener_awaited, opener_surface}},
        {"an order run out lands nowhere",
         LandingEvent::arrow_on_row,
         {},
         nullptr,
         false,
         {arrowed_row_control, stays}},
        {"a window without pages starts at its first control",
         LandingEvent::start,
         {{window_first_control, {control(0)}}},
         control(0),
         false,
         {page_fallback, side_bar_entry, page_first_control, window_first_control}},
        {"a press its control may not take moves nothing",
         LandingEvent::control_pressed,
         {},
         nullptr,
         false,
         {pressed_control, stays}},
        {"a press keeps the keyboard on what was pressed",
         LandingEvent::control_pressed,
         {{pressed_control, {control(0)}}},
         control(0),
         false,
         {pressed_control}},
        {"a closed list goes back to its opener",
         LandingEvent::list_closed,
         {{list_opener, {control(0)}}, {surface_on_top, {control(1)}}},
         control(0),
         false,
         {list_opener}},
        {"a closed list's opener gone, the surface stands for it or settles",
         LandingEvent::list_closed,
         {{surface_on_top, {nullptr, true}}},
         nullptr,
         true,
         {list_opener, surface_on_top}},
        {"shown again while the keyboard is in it, it stays",
         LandingEvent::opened_by_new,
         {{already_in_surface, {control(0)}}, {surface_first_field, {control(1)}}},
         control(0),
         false,
         {already_in_surface}},
        {"fields still to be made stop the opening, its first button unasked",
         LandingEvent::opened_by_new,
         {{first_field_awaited, {nullptr, true}}, {surface_first_button, {control(0)}}},
         nullptr,
         true,
         {already_in_surface, noted_field, surface_first_field, first_field_awaited}},
        {"fields that had their while leave the opening to the first button",
         LandingEvent::opened_from_row,
         {{surface_first_button, {control(1)}}},
         control(1),
         false,
         {already_in_surface, noted_field, surface_first_field, first_field_awaited, surface_first_button}},
        {"a copy whose fields are still to be made waits as any opening",
         LandingEvent::opened_by_copy,
         {{first_field_awaited, {nullptr, true}}, {surface_first_button, {control(1)}}},
         nullptr,
         true,
         {noted_field, surface_first_field, first_field_awaited}},
        {"a copy opens in its first field wherever the keyboard was",
         LandingEvent::opened_by_copy,
         {{already_in_surface, {control(0)}}, {surface_first_field, {control(1)}}},
         control(1),
         false,
         {noted_field, surface_first_field}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, since `asked` only grows and would carry the places of the case
        // before.
        Answers places(c.answers);
        const Landing landing = land(c.event, places);
        // These expectations do not end the test, so one failing case leaves the rest to run; the
        // name tells which one failed.
        EXPECT_EQ(landing.control, c.lands_on) << c.name;
        EXPECT_EQ(landing.stopped, c.stopped) << c.name;
        EXPECT_EQ(places.asked, c.asked) << c.name;
    }
}

TEST(LandingTableTest, TheKeeperWalksOnASurfacesEndWhereTheSurfaceLeftIt) {
    // The opener is given a control as a decoy: a walk from the start of the order that reached it
    // would land on `control(0)`, while one begun at `same_control_anew` comes to `key_fallback`
    // and `control(1)`.
    Answers places({{LandingPlace::opener, {control(0)}}, {LandingPlace::key_fallback, {control(1)}}});
    const Landing landing = land_from(LandingEvent::ended_deleted, LandingPlace::same_control_anew, places);
    EXPECT_EQ(landing.control, control(1));
    // The landing alone would not show an opener that was asked and passed over, so the places
    // asked are checked too.
    EXPECT_EQ(std::ranges::count(places.asked, LandingPlace::opener), 0);
}

TEST(LandingTableTest, EachWayOutEndsASurfaceAsTheEventOfItsName) {
// Turns each entry of the `QUILLMOOR_WAYS_OUT` list into a pair of its name as text and its value,
// so a way added to that list is tested here without a change to this test.
#define QUILLMOOR_WAY_CASE(name, value) {#name, value},
    const std::vector<std::pair<std::string, int>> ways = {QUILLMOOR_WAYS_OUT(QUILLMOOR_WAY_CASE)};
#undef QUILLMOOR_WAY_CASE
    for (const auto& [name, value] : ways) {
        // `none` is the one way without an event of its own name: it must end as `ended_escaped`.
        // Any other name is simply put after `ended_`.
        const std::string expected = name == "none" ? "ended_escaped" : "ended_" + name;
        EXPECT_EQ(event_name(ended_by(value)), expected) << name;
    }
}

// The guide's section "Keys and focus".
QString keys_and_focus() {
    QFile guide(QStringLiteral(QUILLMOOR_APP_SOURCE_DIR "/../../docs/architecture.md"));
    // A guide that can't be read gives an empty text, as does one without the heading below. The
    // readers of the section then find no rows and no exceptions, which shows up as a mismatch
    // with the code.
    if (!guide.open(QIODevice::ReadOnly)) return {};
    const QString whole = QString::fromUtf8(guide.readAll());
    const qsizetype from = whole.indexOf(QStringLiteral("### Keys and focus"));
    if (from < 0) return {};
    // The section runs to the next heading of the same level. A deeper `####` heading does not end
    // it, because the pattern wants a space after the third `#`.
    return whole.mid(from, whole.indexOf(QStringLiteral("\n### "), from + 1) - from);
}

// The guide's table under "Keys and focus": each row's event and its places in order.
std::map<std::string, std::vector<std::string>> guide_table() {
    const QString text = keys_and_focus();
    std::map<std::string, std::vector<std::string>> rows;
    // A row counts only when its first cell is a single word in backticks, which leaves out the
    // header and the dashed line under it. The second capture takes the rest of the row up to its
    // last bar.
    static const QRegularExpression row(QStringLiteral(R"(^\s*\| `(\w+)` \| (.*)\|\s*$)"),
                                        QRegularExpression::MultilineOption);
    // Picks the backticked words out of a row's places, so plain words and punctuation between
    // them are free. A row "| `arrow_on_row` | `arrowed_row_control`, else `stays` |" gives
    // `arrowed_row_control`, then `stays`.
    static const QRegularExpression name(QStringLiteral("`(\\w+)`"));
    for (auto match = row.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch line = match.next();
        // Makes the entry even when the row names no place. A second row for the same event adds
        // to the same order, so a doubled row does not pass unseen.
        std::vector<std::string>& order = rows[line.captured(1).toStdString()];
        for (auto place = name.globalMatch(line.captured(2)); place.hasNext();) {
            order.push_back(place.next().captured(1).toStdString());
        }
    }
    return rows;
}

TEST(LandingTableTest, TheGuideShowsEveryRowOfTheTableAsTheCodeHoldsIt) {
    std::map<std::string, std::vector<std::string>> code;
    for (const LandingRow& row : landing_table()) {
        std::vector<std::string>& order = code[std::string(event_name(row.event))];
        for (const LandingPlace place : row.order) order.emplace_back(place_name(place));
    }
    // Both sides are maps keyed by event, so the guide may list its rows in any sequence, but the
    // places within a row must match one for one.
    EXPECT_EQ(guide_table(), code);
}

// The guide's named exceptions under the table: each file, from the project's root, and the
// number of its calls that move the keyboard.
std::map<std::string, int> guide_exceptions() {
    const QString text = keys_and_focus();
    const qsizetype from = text.indexOf(QStringLiteral("Named exceptions:"));
    if (from < 0) return {};
    // The list ends at the next bullet that starts its line. Wrapped lines and indented bullets
    // below the marker still belong to it.
    static const QRegularExpression next_rule(QStringLiteral("\n- "));
    const QRegularExpressionMatch end = next_rule.match(text, from);
    // Where no bullet follows, the length of -1 takes the rest of the section.
    const QString list = text.mid(from, end.hasMatch() ? end.capturedStart() - from : -1);
    // A path in backticks followed by its count in brackets, on the same line or the next:
    // "`ui/Page.qml` (2)" is read as `ui/Page.qml` with 2 calls. A path without a count is passed
    // over.
    static const QRegularExpression named(QStringLiteral(R"(`([\w/.]+\.(?:qml|js|cpp))`\s*\((\d+)\))"));
    std::map<std::string, int> files;
    for (auto match = named.globalMatch(list); match.hasNext();) {
        const QRegularExpressionMatch file = match.next();
        files[file.captured(1).toStdString()] = file.captured(2).toInt();
    }
    return files;
}

// How many calls in `text` move the keyboard: `forceActiveFocus`, `take_keyboard_as_pressed` and
// `take_keyboard_by_tab` called, a line that is a comment or the definition of the function itself left out.
int keyboard_moves(const QString& text) {
    // The optional first group catches a `function` or `void` standing right before the name, with
    // or without a class in front. A definition therefore still matches, but is marked as one by
    // that capture. The word boundary keeps out longer names that merely end in one of the three.
    static const QRegularExpression call(QStringLiteral(
        R"((\bfunction\s+|\bvoid\s+(?:\w+::)?)?\b(?:forceActiveFocus|take_keyboard_as_pressed|take_keyboard_by_tab)\()"));
    int moves = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Only lines that begin with `//` are dropped; text after code on the same line is still
        // searched.
        if (line.trimmed().startsWith(QLatin1String("//"))) continue;
        for (auto match = call.globalMatch(line); match.hasNext();) {
            // In "function take_focus() { input.forceActiveFocus() }" the word `function` belongs
            // to another name, so the group stays empty and the call counts as 1.
            if (!match.next().hasCaptured(1)) ++moves;
        }
    }
    return moves;
}

// The program's own files that may move the keyboard (the interface's QML and scripts, the bridge's
// C++, its tests aside), each with the number of its calls that move it.
std::map<std::string, int> code_keyboard_moves() {
    std::map<std::string, int> files;
    for (const auto& source : testing::program_sources({
             {QStringLiteral("ui"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}},
             {QStringLiteral("app/src/ui_bridge"), {QStringLiteral("*.cpp")}},
         })) {
        // Files without such a call are left out, as the guide does not list them. The name is the
        // key compared with the guide's path, so both must be spelled alike.
        if (const int moves = keyboard_moves(source.text); moves > 0) files[source.name.toStdString()] = moves;
    }
    return files;
}

TEST(LandingTableTest, TheGuideNamesEveryCallThatMovesTheKeyboardOutsideTheTable) {
    struct Case {
        const char* text;
        int moves;
    };
    // The count itself: calls, not comments nor the function's own definition.
    const std::vector<Case> cases = {
        {"field.forceActiveFocus()", 1},
        {"    // root.forceActiveFocus() is not called here", 0},
        {"function take_keyboard_as_pressed() {\n    KeyActivators.take_keyboard_as_pressed(root)\n}", 1},
        {"void KeyActivators::take_keyboard_as_pressed(QQuickItem* control) {", 0},
        {"function take_focus() { input.forceActiveFocus() }", 1},
        {"function take_keyboard_by_tab() {\n    if (cancel_button.enabled) cancel_button.take_keyboard_by_tab()\n}",
         1},
        {"a.forceActiveFocus(); b.forceActiveFocus(Qt.TabFocusReason)", 2},
    };
    // The counter is proved on small texts first, because the comparison below is worth no more
    // than its count.
    for (const Case& c : cases) EXPECT_EQ(keyboard_moves(QString::fromUtf8(c.text)), c.moves) << c.text;
    const std::map<std::string, int> code = code_keyboard_moves();
    // Without this, a search that found no sources and a guide whose list could not be read would
    // both be empty and compare equal.
    ASSERT_FALSE(code.empty());
    // Works in both directions: a new call, a removed one, or a file named on one side only fails
    // until the guide's list and its numbers agree with the code.
    EXPECT_EQ(guide_exceptions(), code);
}

}  // namespace
}  // namespace quillmoor::app::keyboard
