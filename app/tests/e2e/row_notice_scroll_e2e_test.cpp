// What a list says under one of its rows, or of one of them, belongs to the row's data, not to
// the row the list draws: the list makes and drops its drawn rows as it scrolls, and the notice
// stays through any scroll until its cause or the user's next act ends it. From a new data file,
// on the program's own screens: an account whose statement of today is confirmed, a weekly rule
// paid from it since eight weeks ago, so that its past payments fill the list past its foot.
#include <gtest/gtest.h>

#include <QtCore/QDate>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "controllers/accounts_controller/accounts_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using controllers::accounts_controller::AccountsView;
using walk::Screen;
using walk::today_typed;

const std::string kRule = "Courses Biocoop samedi";

std::string household_steps() {
    const std::string start = QDate::currentDate().addDays(-56).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    return first_user_steps() + first_account_steps() + step({"click", "nav_accounts"}) +
           step({"wait", "accounts_busy", "false"}) + walk::statement_confirmed_today() +
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
           step({"type", "rule_editor/editor_label", kRule}) + step({"type", "rule_editor/editor_amount", "100"}) +
           step({"choose", "rule_editor/editor_frequency", "Hebdomadaire"}) +
           step({"type", "rule_editor/editor_start/line_edit", start}) + step({"click", "rule_editor/editor_save"}) +
           step({"wait", "rule_editor_mode", "false"}) + step({"wait", "recurring_busy", "false"});
}

// A list's notice under or of a row, the press that brings it, and the row the wheel turns the
// list to and back from.
struct RowNotice {
    std::string name;
    std::string list;
    std::string press;
    std::string notice;
};

std::vector<RowNotice> row_notices() {
    return {
        // The third payment's ✓: a confirmed statement covers its day.
        {.name = "a refused posting",
         .list = "payments_list",
         .press = step({"click", "payments_list/payment_row_2/post_action"}),
         .notice = "payments_card/payment_refusal"},
    };
}

// A delegate's block of QML: its lines from "delegate:" to the brace that closes it.
struct DelegateBlock {
    std::string file;
    std::size_t line;
    std::vector<std::string> lines;
};

std::vector<DelegateBlock> delegate_blocks() {
    std::vector<DelegateBlock> blocks;
    const std::regex opens(R"re(^\s*delegate:\s*[A-Z]\w*\s*\{)re");
    for (const QmlSource& source : screen_sources()) {
        for (std::size_t at = 0; at < source.lines.size(); ++at) {
            if (!std::regex_search(source.lines[at], opens)) continue;
            DelegateBlock block{source.file, at + 1, {}};
            int depth = 0;
            for (std::size_t line = at; line < source.lines.size(); ++line) {
                block.lines.push_back(source.lines[line]);
                depth += static_cast<int>(std::ranges::count(source.lines[line], '{')) -
                         static_cast<int>(std::ranges::count(source.lines[line], '}'));
                if (depth <= 0) break;
            }
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

// What a delegate writes into an item outside itself while it is made: a `Binding` whose target
// is no id of the delegate's own, or a handler of its making or its end that sets another item's
// property. The list drops the delegate as it scrolls away, and what it wrote goes with it (a
// Binding restores the value it found): a notice shown by it is lost to a scroll.
std::vector<std::string> held_by_delegate(const DelegateBlock& block) {
    std::set<std::string> own;
    const std::regex id(R"re(^\s*id:\s*(\w+))re");
    for (const std::string& line : block.lines) {
        std::smatch found;
        if (std::regex_search(line, found, id)) own.insert(found[1]);
    }
    std::vector<std::string> faults;
    const std::regex target(R"re(^\s*target:\s*(\w+)\s*$)re");
    const std::regex made(R"re(Component\.on(Completed|Destruction):.*\b(\w+)\.\w+\s*=[^=])re");
    bool in_binding = false;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const std::string& line = block.lines[i];
        if (line.find("Binding {") != std::string::npos) in_binding = true;
        std::smatch found;
        if (in_binding && std::regex_search(line, found, target)) {
            in_binding = false;
            if (!own.contains(found[1])) {
                faults.push_back(block.file + ":" + std::to_string(block.line + i) + ": a Binding on " +
                                 found[1].str());
            }
        }
        if (std::regex_search(line, found, made) && !own.contains(found[2])) {
            faults.push_back(block.file + ":" + std::to_string(block.line + i) + ": sets " + found[2].str());
        }
    }
    return faults;
}

// Every delegate of the program's lists, read from its QML: none holds what the list says of a
// row outside itself, so that no scroll can take it away.
TEST(RowNoticeRule, NoDelegateHoldsWhatItsListSays) {
    const std::vector<DelegateBlock> blocks = delegate_blocks();
    ASSERT_GE(blocks.size(), 20U) << "the delegates were not found";
    std::string faults;
    for (const DelegateBlock& block : blocks) {
        for (const std::string& fault : held_by_delegate(block)) faults += fault + "\n";
    }
    EXPECT_EQ(faults, "");
    // The judge itself: a delegate that holds its list's note in a Binding is found.
    const DelegateBlock holding{"scene.qml",
                                1,
                                {"delegate: TableLine {", "    id: row", "    Binding {", "        target: root",
                                 "        property: \"switch_shown\"", "    }", "}"}};
    EXPECT_EQ(held_by_delegate(holding).size(), 1U);
    const DelegateBlock own{"scene.qml",
                            1,
                            {"delegate: TableLine {", "    id: row", "    Binding {", "        target: row",
                             "        property: \"second_hovered\"", "    }", "}"}};
    EXPECT_TRUE(held_by_delegate(own).empty());
}

class RowNoticeScrollTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
    }
};

TEST_P(RowNoticeScrollTest, ANoticeOfARowStaysThroughTheListsScroll) {
    const Screen& screen = GetParam();
    name_shots(std::string("row-notice-") + screen.language + "-" + screen.name + "-");
    std::string script = household_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                         step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
                         step({"wait", "forecast_busy", "false"});
    for (const RowNotice& row : row_notices()) {
        const std::string list = row.list;
        script += row.press + step({"wait_item", row.notice}) + step({"drawn"}) +
                  step({"shot", shot(row.name + " pressed")}) +
                  // One notch up over the list, then down past its foot, its drawn rows dropped,
                  // and back to its top: the row in view, its notice whole under it.
                  step({"wheel", list, "-1"}) + step({"drawn"}) + step({"in_view", row.name + "|up", row.notice}) +
                  step({"shot", shot(row.name + " one notch up")}) + step({"wheel", list, "12"}) +
                  step({"wheel", list, "-12"}) + step({"drawn"}) + step({"in_view", row.name + "|back", row.notice}) +
                  step({"shot", shot(row.name + " scrolled back")});
    }
    const std::vector<ReportLine> lines = run_script(script);
    EXPECT_EQ(script_end(lines), "script-done");
    EXPECT_EQ(faults_of(lines, {"unseen"}), "");
    std::size_t judged = 0;
    for (const auto& line : lines) judged += line.fields.size() == 3 && line.fields[0] == "in_view" ? 1 : 0;
    EXPECT_EQ(judged, 2 * row_notices().size());
}

// French at 1400 × 800, where the cards stand side by side; Spanish at 1280 × 720.
INSTANTIATE_TEST_SUITE_P(Screens, RowNoticeScrollTest,
                         ::testing::Values(Screen{"fr", 1400, 800, "1", "1400x800"},
                                           Screen{"es", 1280, 720, "1", "1280x720"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
