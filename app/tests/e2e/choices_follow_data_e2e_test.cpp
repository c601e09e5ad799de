// A choice shows what another page changed, as the user meets it: Settings › Imports looked
// at before the household has an account, an account made on the Accounts page, and back on
// Settings the import's "Compte cible" offers it and its analysis reads the file, no refusal
// standing. A button that opens a page for what its card shows opens it on that: the
// dashboard's "Budgets" opens the budgets of the month its card shows, not the month the page
// was left on. In the five languages, at 1280 × 720 and at display scale 1.5 there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using walk::Screen;

const std::string kCsv = "releve.csv";

class ChoicesFollowDataTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        exports_ = root() / "exports";
        fs::create_directories(exports_);
        std::ofstream csv(exports_ / kCsv, std::ios::binary);
        csv << "Date;Libellé;Montant\n";
        for (int day = 10; day <= 14; ++day) csv << day << "/03/2024;ACHAT " << day << ";-" << day << ",50\n";
    }
    std::vector<ReportLine> run(const std::string& steps) {
        const Screen screen = GetParam();
        return run_script(step({"language", screen.language}) +
                              step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) + steps,
                          {std::string("QT_SCALE_FACTOR=") + screen.scale, "USERPROFILE=" + exports_.string()});
    }
    fs::path exports_;
};

std::string ended(const std::vector<ReportLine>& lines) {
    std::string end;
    for (const auto& line : lines) {
        if (line.fields.empty()) continue;
        if (line.fields[0] == "script-done") end = "script-done";
        if (line.fields[0] == "script-failed") {
            end = "script-failed";
            for (std::size_t i = 1; i < line.fields.size(); ++i) end += " " + line.fields[i];
        }
    }
    return end;
}

TEST_P(ChoicesFollowDataTest, TheImportsTargetAccountOffersTheAccountMadeOnItsPage) {
    const std::string imports = step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_3"}) +
                                step({"click", "settings_tab_3"}) + step({"wait_item", "import_card/card"});
    const std::string script = first_user_steps() + imports +
                               // No account yet: the choice offers none.
                               step({"wait_item", "account_choice/box", "count", "0"}) + first_account_steps() +
                               // Back on Settings, the section shown as it was left: the account is offered and chosen.
                               step({"click", "nav_settings"}) + step({"wait_item", "import_card/card"}) +
                               step({"wait_item", "account_choice/box", "count", "1"}) +
                               step({"wait_item", "account_choice/box", "currentIndex", "0"}) +
                               step({"report_item", "account_choice/box", "displayText"}) +
                               // The file chosen and analysed: no refusal, the preview.
                               step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
                               step({"wait_item", "csv_chooser/listing/*@name=" + kCsv}) +
                               step({"click", "csv_chooser/listing/*@name=" + kCsv}) +
                               step({"click", "csv_chooser/open_button/open_action"}) +
                               step({"wait", "csv_chooser_open", "false"}) + step({"wait", "import_file_name", kCsv}) +
                               step({"click", "mapping_form/analyze_button"}) + step({"wait", "import_busy", "false"}) +
                               step({"wait_item", "preview_table"}) + step({"report", "import_status_text"});
    const auto lines = run(script);
    EXPECT_EQ(ended(lines), "script-done");
    EXPECT_NE(reported(lines, "account_choice/box.displayText").find("Courant"), std::string::npos);
    EXPECT_EQ(reported(lines, "import_status_text"), "");
}

TEST_P(ChoicesFollowDataTest, TheDashboardsBudgetsButtonOpensTheMonthItsCardShows) {
    const std::string script = first_user_steps() + first_account_steps() + step({"click", "nav_budgets"}) +
                               step({"wait", "current_page", "budgets"}) + step({"wait", "budgets_busy", "false"}) +
                               // The month the page opens on, the card's month: this one.
                               step({"report", "budget_month_label"}) +
                               // The page left on the month before.
                               step({"click", "previous_month_button"}) + step({"wait", "budgets_busy", "false"}) +
                               step({"click", "nav_dashboard"}) + step({"wait", "current_page", "dashboard"}) +
                               step({"wait", "dashboard_busy", "false"}) +
                               step({"click", "dashboard_page/budgets_card/list_card_action"}) +
                               step({"wait", "current_page", "budgets"}) + step({"wait", "budgets_busy", "false"}) +
                               step({"report", "budget_month_label"});
    const auto lines = run(script);
    ASSERT_EQ(ended(lines), "script-done");
    std::vector<std::string> months;
    for (const auto& line : lines) {
        if (line.fields.size() == 3 && line.fields[0] == "property" && line.fields[1] == "budget_month_label")
            months.push_back(line.fields[2]);
    }
    ASSERT_EQ(months.size(), 2U);
    EXPECT_FALSE(months[0].empty());
    EXPECT_EQ(months[1], months[0]) << "the card shows " << months[0] << ", the page opened on " << months[1];
}

INSTANTIATE_TEST_SUITE_P(Screens, ChoicesFollowDataTest,
                         ::testing::ValuesIn(walk::five_languages_on_the_least_screen()), language_and_screen);

}  // namespace
}  // namespace quillmoor::app
