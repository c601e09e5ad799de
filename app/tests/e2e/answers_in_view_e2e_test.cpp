// Every press is answered where the user looks. From a new data file, each press whose answer
// is laid out below the fold (a preview, a summary, a refusal, a result line) is made with the
// page scrolled as the user left it: once the answer is there and nothing moves any more, it
// is in view, and the item the user was reading keeps its place on the screen, or, where the
// answer could not be shown without moving the page, the page moved the least that shows it
// (the answer then stands against the edge of the part of the window its views show, or just
// under the control pressed, which keeps the keyboard and stays in view over it). Each row
// on the screens its users met it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/accounts_controller/accounts_view.hpp"
#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

using controllers::accounts_controller::AccountsView;
using walk::today_typed;

// The bank export the import reads: more rows than the preview shows at once.
const std::string kCsv = "releve.csv";
// Another month's export, chosen after the first was analysed.
const std::string kNextCsv = "releve_avril.csv";
// The backup chosen for a restore.
const std::string kBackup = "avant";
// The rule whose payment of today a confirmed statement covers.
const std::string kRule = "Loyer";
// A financial asset, valued once.
const std::string kFund = "Fonds";

// The household: a first user and account, a backup, the account's statement of today
// confirmed, a rule paid from it from today on and a financial asset.
std::string household_steps() {
    return first_user_steps() + first_account_steps() +
           // The automatic backup runs at start and holds the backup gate meanwhile.
           step({"wait_not", "auto_backup_detail_text", ""}) + step({"click", "nav_settings"}) +
           step({"wait_item", "settings_tab_4"}) + step({"click", "settings_tab_4"}) +
           step({"wait_item", "backups_section/create_backup_button"}) +
           step({"click", "backups_section/create_backup_button"}) + step({"wait", "backup_dialog_open", "true"}) +
           step({"wait", "backup_busy", "false"}) +
           step({"type", "backup_chooser/file_name_field/file_name_input", kBackup}) +
           step({"click", "backup_chooser/confirm_button/confirm_action"}) + step({"wait", "backup_busy", "false"}) +
           step({"wait_not", "backup_success_text", ""}) + step({"click", "nav_accounts"}) +
           step({"wait", "accounts_busy", "false"}) + walk::statement_confirmed_today() +
           step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"}) +
           step({"type", "rule_editor/editor_label", kRule}) + step({"type", "rule_editor/editor_amount", "100"}) +
           step({"type", "rule_editor/editor_start/line_edit", today_typed()}) +
           step({"click", "rule_editor/editor_save"}) + step({"wait", "rule_editor_mode", "false"}) +
           step({"wait", "recurring_busy", "false"}) + step({"click", "nav_net_worth"}) +
           step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_page/management_tab"}) +
           step({"wait", "net_worth_tab_index", "1"}) + step({"click", "net_worth_page/add_asset"}) +
           step({"wait", "net_worth_editor_mode", "1"}) + step({"type", "net_worth_editor/asset_name_field", kFund}) +
           step({"choose", "net_worth_editor/asset_kind_choice", "Actif financier"}) +
           step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
           step({"type", "net_worth_editor/asset_value_field", "1000"}) +
           step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"});
}

using walk::Screen;

// One press: the steps that bring the user to it, the page scrolled as they left it; the item
// they were reading; the press itself and what waits for its answer to come; the answer's
// parts (each judged), and the steps that leave it. `screens` names the screens it is pressed on.
struct Press {
    std::string name;
    std::vector<std::string_view> screens;
    std::string open;
    std::string read;
    std::string press;
    std::string answered;
    std::vector<std::string> answer;
    std::string leave = {};
};

std::vector<Press> presses() {
    const std::string import_tab =
        step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) + step({"wait_item", "import_card/card"});
    const std::string backups_tab = step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_4"}) +
                                    step({"click", "settings_tab_4"}) +
                                    step({"wait_item", "backups_section/choose_backup_button"});
    const std::string fund = step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
                             step({"click", "net_worth_page/management_tab"}) +
                             step({"wait", "net_worth_tab_index", "1"}) +
                             step({"click", "net_worth_management/*@cells[0]=" + kFund + "/edit_action"}) +
                             step({"wait", "net_worth_editor_mode", "2"});
    return {
        // The list scrolled down to the forecast, its payment of today still in view above it:
        // the confirmed statement refuses its posting under the row.
        {.name = "posting under a confirmed statement",
         .screens = {"es_1280x720"},
         .open = step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
                 step({"wait", "forecast_busy", "false"}) + step({"show_top", "forecast_panel/forecast_heading"}),
         .read = "forecast_panel/forecast_heading",
         .press = step({"click", "payments_list/*@cells[1]=" + kRule + "/post_action"}),
         .answered = step({"wait_item", "payments_card/payment_refusal"}),
         .answer = {"payments_card/payment_refusal"},
         .leave = step({"click", "rules_card"}) + step({"gone", "payments_card/payment_refusal"})},
        // The file read: its preview below the form.
        {.name = "import analysis",
         .screens = {"de_1280x720_scale_1_5", "en_1280x720_scale_1_5"},
         .open = import_tab + step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
                 step({"wait_item", "csv_chooser/listing/*@name=" + kCsv}) +
                 step({"click", "csv_chooser/listing/*@name=" + kCsv}) +
                 step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
                 step({"wait", "import_file_name", kCsv}) + step({"choose", "account_choice/box", "Courant (EUR)"}) +
                 step({"show_top", "mapping_form/analyze_button"}),
         .read = "mapping_form/analyze_button",
         .press = step({"click", "mapping_form/analyze_button"}),
         .answered = step({"wait", "import_busy", "false"}) + step({"wait_item", "preview_table"}),
         .answer = {"preview_table"},
         // Settings opens again on its first tab's top.
         .leave = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"})},
        // Another file chosen with the chooser's button, the account kept, its analysis pressed
        // with the mouse: the keyboard the chooser gave back to its button stays there, and the
        // preview still comes into view.
        {.name = "import analysis of another file",
         .screens = {"de_1280x720_scale_1_5", "en_1280x720_scale_1_5"},
         .open = import_tab + step({"show_top", "choose_button"}) + step({"click", "choose_button"}) +
                 step({"wait", "csv_chooser_open", "true"}) +
                 step({"wait_item", "csv_chooser/listing/*@name=" + kNextCsv}) +
                 step({"click", "csv_chooser/listing/*@name=" + kNextCsv}) +
                 step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
                 step({"wait", "import_file_name", kNextCsv}) + step({"show_top", "mapping_form/analyze_button"}),
         .read = "mapping_form/analyze_button",
         .press = step({"click", "mapping_form/analyze_button"}),
         .answered = step({"wait", "import_busy", "false"}) + step({"wait_item", "preview_table"}),
         .answer = {"preview_table"},
         .leave = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"})},
        // The backup chosen: its summary and the button that restores it under the chooser's button.
        {.name = "backup chosen",
         .screens = {"de_1280x720_scale_1_5"},
         .open = backups_tab + step({"show_top", "backups_section/restore_card"}),
         .read = "backups_section/choose_backup_button",
         .press = step({"click", "backups_section/choose_backup_button"}) +
                  step({"wait", "backup_dialog_open", "true"}) + step({"wait", "backup_busy", "false"}) +
                  step({"click", "backup_chooser/listing/*@name=" + kBackup + ".qmbackup"}) +
                  step({"click", "backup_chooser/open_button/open_action"}) +
                  step({"wait", "backup_dialog_open", "false"}),
         .answered =
             step({"wait", "backup_busy", "false"}) + step({"wait_item", "backups_section/restore_chosen_button"}),
         .answer = {"backups_section/chosen_backup_summary", "backups_section/restore_chosen_button"}},
        // A withdrawal from the fund larger than its value, refused under its amount; then the
        // page left and the language changed: the editor opens again with its refusal.
        {.name = "fund withdrawal refused after a visit",
         .screens = {"de_1280x720_scale_1_5", "es_1280x720"},
         .open = step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
                 step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
                 step({"choose", "editor_panel/transfer_kind_field", "#2"}) +
                 step({"wait_item", "editor_panel/asset_field"}) + step({"choose", "editor_panel/asset_field", kFund}) +
                 step({"type", "editor_panel/transfer_date_field/line_edit", today_typed()}) +
                 step({"type", "editor_panel/transfer_amount_field", "999999"}) +
                 step({"click", "editor_panel/save_transfer_button"}) +
                 step({"refusal", "fund withdrawal", "editor_panel", "editor_panel/transfer_amount_field"}),
         .read = "editor_panel/editor_title",
         .press = step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
                  step({"language", "fr"}) + step({"click", "nav_transactions"}) +
                  step({"wait", "transactions_busy", "false"}) + step({"wait_item", "editor_panel"}),
         .answered = {},
         .answer = {"editor_panel/transfer_amount_field", "editor_panel/amount_refusal"},
         .leave = step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"})},
    };
}

// What a run reported of one press.
struct Seen {
    std::string unseen;
    // "answered" lines of the answer's parts, and the read item's top before the press.
    std::vector<std::vector<std::string>> answered;
    std::optional<int> read_before;
};

class AnswersInViewTest : public EndToEndTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        make_known_data_file();
        // The import's chooser opens on the user's folder.
        exports_ = root() / "exports";
        fs::create_directories(exports_);
        std::ofstream csv(exports_ / kCsv, std::ios::binary);
        csv << "Date;Libellé;Montant\n";
        for (int day = 10; day <= 29; ++day) csv << day << "/03/2024;ACHAT " << day << ";-" << day << ",50\n";
        std::ofstream next(exports_ / kNextCsv, std::ios::binary);
        next << "Date;Libellé;Montant\n";
        for (int day = 10; day <= 29; ++day) next << day << "/04/2024;ACHAT " << day << ";-" << day << ",50\n";
    }
    fs::path exports_;
};

TEST_P(AnswersInViewTest, EachAnswerComesIntoViewAndThePageMovesNoMoreThanItNeeds) {
    const Screen screen = GetParam();
    const std::string on_screen = step({"language", screen.language}) +
                                  step({"resize", std::to_string(screen.width), std::to_string(screen.height)});
    name_shots(std::string("answers-") + screen.name + "-");
    std::string script = step({"resize", "1280", "800"}) + household_steps() + on_screen;
    std::vector<Press> pressed;
    for (const Press& press : presses()) {
        if (std::ranges::find(press.screens, std::string_view(screen.name)) == press.screens.end()) continue;
        // The page as the user reads it: what they read in view, where it stands.
        script += press.open + step({"answered", press.name + "|before", press.read, press.read}) + press.press +
                  press.answered;
        for (const std::string& part : press.answer) {
            script += step({"answered", press.name + "|" + part, part, press.read});
        }
        script += step({"shot", shot(press.name)}) + press.leave + on_screen;
        pressed.push_back(press);
    }
    ASSERT_FALSE(pressed.empty());
    const std::vector<ReportLine> lines =
        run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale, "USERPROFILE=" + exports_.string()});
    std::map<std::string, Seen> seen;
    std::string ended;
    for (const auto& line : lines) {
        const auto& fields = line.fields;
        if (fields.empty()) continue;
        if (fields[0] == "script-done" || fields[0] == "script-failed") ended = fields[0];
        // "unseen|<press>|<part>|<why>".
        if (fields[0] == "unseen" && fields.size() >= 4) seen[fields[1]].unseen += fields[2] + ": " + fields[3] + "\n";
        // "answered|<press>|<part>|<read top>|<top>|<bottom>|<view top>|<view bottom>".
        if (fields[0] == "answered" && fields.size() == 8) {
            if (fields[2] == "before") {
                seen[fields[1]].read_before = std::stoi(fields[3]);
            } else {
                seen[fields[1]].answered.push_back(fields);
            }
        }
    }
    EXPECT_EQ(ended, "script-done");
    for (const Press& press : pressed) {
        SCOPED_TRACE(press.name);
        const Seen& row = seen[press.name];
        ASSERT_TRUE(row.read_before.has_value());
        ASSERT_EQ(row.answered.size(), press.answer.size());
        std::string faults = row.unseen.empty() ? std::string() : "out of view:\n" + row.unseen;
        // The answer's parts as one: from the top of the first to the bottom of the last.
        int top = std::stoi(row.answered.front()[4]);
        int bottom = std::stoi(row.answered.front()[5]);
        for (const auto& fields : row.answered) {
            top = std::min(top, std::stoi(fields[4]));
            bottom = std::max(bottom, std::stoi(fields[5]));
        }
        const int view_top = std::stoi(row.answered.front()[6]);
        const int view_bottom = std::stoi(row.answered.front()[7]);
        const int moved = std::stoi(row.answered.front()[3]) - *row.read_before;
        // Where the page moved, no less would have shown the answer, which then stands against
        // the edge it came in by (its top, when it is taller than the view).
        const bool taller = bottom - top > view_bottom - view_top;
        // The control pressed keeps the keyboard and stays in view over its answer: an answer
        // taller than the view then starts under it, the control against the view's top.
        const int read_top = std::stoi(row.answered.front()[3]);
        const bool read_pressed = press.press.find(press.read) != std::string::npos;
        const bool under_pressed = read_pressed && std::abs(read_top - view_top) <= 2 && top >= read_top;
        const bool least =
            std::abs(moved) <= 2 || (moved < 0 ? std::abs(bottom - view_bottom) <= 2 ||
                                                     (taller && (std::abs(top - view_top) <= 2 || under_pressed))
                                               : std::abs(top - view_top) <= 2);
        if (!least) {
            faults += "the read item moved " + std::to_string(moved) + " px, the answer at " + std::to_string(top) +
                      "–" + std::to_string(bottom) + " in a view of " + std::to_string(view_top) + "–" +
                      std::to_string(view_bottom) + "\n";
        }
        EXPECT_TRUE(faults.empty()) << faults;
    }
}

// Spanish at 1280 × 720; German and English at display scale 1.5 on 1280 × 720, where the
// window has 853 × 480 of its own units.
INSTANTIATE_TEST_SUITE_P(Screens, AnswersInViewTest,
                         ::testing::Values(Screen{"es", 1280, 720, "1", "es_1280x720"},
                                           Screen{"de", 853, 480, "1.5", "de_1280x720_scale_1_5"},
                                           Screen{"en", 853, 480, "1.5", "en_1280x720_scale_1_5"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmoor::app
