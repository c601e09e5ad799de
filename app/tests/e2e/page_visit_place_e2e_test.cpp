// A visit scrolls no page: every page of the side bar opens at its top on its first visit and
// comes back to the place the user left it, whatever message it holds. The household holds a
// planned transaction whose origin was never recorded on the account a rule pays from (the
// program's own editor records one; here it is taken out of the data file), so the forecast
// says it cannot tell what to count, below the fold of "Paiements planifiés": a message the
// page is made with, or computes by itself as it shows, is no answer to bring into view.
#include <gtest/gtest.h>

#include <QtCore/QDate>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using walk::Screen;
using walk::today_typed;

// A side-bar entry's page once shown and ready, or why the entry has no page to visit.
struct PageVisit {
    std::string entry;
    std::string ready;
    std::string no_page = {};
};

std::vector<PageVisit> page_visits() {
    return {
        {"nav_dashboard", step({"wait", "dashboard_busy", "false"})},
        {"nav_transactions", step({"wait", "transactions_busy", "false"})},
        {"nav_accounts", step({"wait", "accounts_busy", "false"})},
        {"nav_budgets", step({"wait", "budgets_busy", "false"})},
        {"nav_scheduled_payments", step({"wait", "recurring_busy", "false"}) +
                                       step({"wait", "forecast_busy", "false"}) +
                                       step({"wait_not", "forecast_notice_text", ""})},
        {"nav_net_worth", step({"wait", "net_worth_busy", "false"})},
        {"nav_analysis", step({"wait", "statistics_analysis_busy", "false"})},
        {"nav_settings", step({"wait_item", "settings_tab_0"})},
        {"nav_quit", {}, "it ends the program"},
    };
}

// Every entry the side bar declares has its row: a page added there is visited here too.
TEST(PageVisitPlaceRows, EverySideBarEntryHasARow) {
    const std::set<std::string> declared = declared_object_names(std::regex(R"(^\s*SidebarNavItem\s*\{)"));
    ASSERT_GE(declared.size(), 8U);
    std::set<std::string> rows;
    for (const PageVisit& visit : page_visits()) rows.insert(visit.entry);
    for (const std::string& entry : declared) EXPECT_TRUE(rows.contains(entry)) << entry << " has no row";
    for (const std::string& row : rows) EXPECT_TRUE(declared.contains(row)) << row << " is no side-bar entry";
}

class PageVisitPlaceTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
        // A first user and account, a rule paid from it, and a planned transaction typed in
        // the transaction editor.
        const std::string made =
            first_user_steps() + first_account_steps() + step({"click", "nav_scheduled_payments"}) +
            step({"wait", "recurring_busy", "false"}) + step({"click", "new_rule_button"}) +
            step({"wait", "rule_editor_mode", "true"}) + step({"type", "rule_editor/editor_label", "Loyer"}) +
            step({"type", "rule_editor/editor_amount", "100"}) +
            step({"type", "rule_editor/editor_start/line_edit", today_typed()}) +
            step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
            step({"wait", "recurring_busy", "false"}) + step({"click", "nav_transactions"}) +
            step({"wait", "transactions_busy", "false"}) + step({"click", "new_transaction_button"}) +
            step({"wait", "editor_mode", "1"}) +
            step({"type", "editor_panel/date_field/line_edit",
                  QDate::currentDate().addDays(3).toString(QStringLiteral("dd/MM/yyyy")).toStdString()}) +
            step({"type", "editor_panel/amount_field", "42,00"}) +
            step({"type", "editor_panel/label_field", "Courses"}) +
            step({"choose", "editor_panel/status_field", "Prévue"}) +
            step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
            step({"wait", "transactions_busy", "false"}) + step({"quit"});
        ASSERT_EQ(script_end(run_script(made)), "script-done");
        ASSERT_EQ(stored("SELECT count(*) FROM planned_provenance").at(0), "1");
        sql("DELETE FROM planned_provenance");
    }
};

// The view places reported under `label`, by view name.
std::map<std::string, std::string> places(const std::vector<ReportLine>& lines, const std::string& label) {
    std::map<std::string, std::string> found;
    for (const auto& line : lines) {
        if (line.fields.size() == 4 && line.fields[0] == "view_place" && line.fields[1] == label) {
            found[line.fields[2]] = line.fields[3];
        }
    }
    return found;
}

TEST_P(PageVisitPlaceTest, EveryPageOpensAtItsTopAndAVisitBackKeepsItsPlace) {
    const Screen& screen = GetParam();
    name_shots(std::string("visit-") + screen.language + "-" + screen.name + "-");
    std::string script = step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    std::vector<std::string> visited;
    for (const PageVisit& visit : page_visits()) {
        if (!visit.no_page.empty()) continue;
        visited.push_back(visit.entry);
        // The first visit, then one to another page and back again.
        const std::string other = visit.entry == "nav_accounts" ? "nav_transactions" : "nav_accounts";
        script += step({"click", visit.entry}) + visit.ready + step({"drawn"}) +
                  step({"view_places", visit.entry + ":first"}) + step({"shot", shot(visit.entry + "-first")}) +
                  step({"click", other}) + step({"wait", "current_page", other.substr(4)}) + step({"drawn"}) +
                  step({"click", visit.entry}) + visit.ready + step({"drawn"}) +
                  step({"view_places", visit.entry + ":back"}) + step({"shot", shot(visit.entry + "-back")});
    }
    const std::vector<ReportLine> lines = run_script(script);
    EXPECT_EQ(script_end(lines), "script-done");
    for (const std::string& entry : visited) {
        SCOPED_TRACE(entry);
        const auto first = places(lines, entry + ":first");
        for (const auto& [view, offset] : first) {
            EXPECT_EQ(offset, "0") << view << " is scrolled from its top on the first visit";
        }
        EXPECT_EQ(places(lines, entry + ":back"), first) << "the page did not come back where it was left";
    }
    // The page that holds the message scrolls at these sizes: its views were measured.
    EXPECT_FALSE(places(lines, "nav_scheduled_payments:first").empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PageVisitPlaceTest,
                         ::testing::Values(Screen{"en", 1280, 720, "1", "1280x720"},
                                           Screen{"fr", 1400, 800, "1", "1400x800"}),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
