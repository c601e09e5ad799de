// Every text on the screen in the window's language, through every change of it: the household
// of the every-state walk (every_state_walk.hpp) with the labels the program writes itself
// (movements into and out of a financial asset and a reversal, a mortgage's payment, the
// accounts' openings) and actions' result lines (an export's, a backup's, an import's), then
// each state of the walk
// with the language changed while it is shown, to another language and back, in a ring of the
// five. No text on the screen other than the user's own may be a text of another language
// than the window's: the program's texts come from its catalogues and the tables of its
// sources, so a text added later is checked without a new row here.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using namespace e2e::walk;

// A financial asset, whose movements the program labels itself.
const std::string kFund = sixty("Zénith");
// The file of the export, whose result line the transactions page shows.
const std::string kExported = "export-du-foyer";
// A bank export of one expense, imported: the import's result line.
const std::string kPurchase = "Achat importé";
const char* const kPurchases = "achats.csv";
// A backup, summarised on the backups tab.
const std::string kBackup = "avant-voyage";

// A transfer between the first account and the fund, left without a label: `kind` is the
// transfer form's kind ("#1" into the asset, "#2" out of it).
std::string fund_transfer(const std::string& kind, const std::string& amount) {
    return step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"}) +
           step({"choose", "editor_panel/transfer_kind_field", kind}) +
           step({"wait_item", "editor_panel/asset_field"}) + step({"choose", "editor_panel/asset_field", kFund}) +
           step({"type", "editor_panel/transfer_date_field/line_edit", today_typed()}) +
           step({"type", "editor_panel/transfer_amount_field", amount}) +
           step({"click", "editor_panel/save_transfer_button"}) + step({"wait", "editor_mode", "0"}) +
           step({"wait", "transactions_busy", "false"});
}

// After the walk's household, in French: the fund, a movement into it and one out of it, the
// first one reversed, the ledger exported, a backup made and a bank export imported.
std::string labelled_by_the_program() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           step({"click", "net_worth_page/add_asset"}) + step({"wait", "net_worth_editor_mode", "1"}) +
           step({"type", "net_worth_editor/asset_name_field", kFund}) +
           step({"choose", "net_worth_editor/asset_kind_choice", "Actif financier"}) +
           step({"type", "net_worth_editor/asset_valuation_date_field", "01/01/2024"}) +
           step({"type", "net_worth_editor/asset_value_field", "1000"}) +
           step({"click", "net_worth_editor/asset_owner_0"}) + step({"click", "net_worth_editor/editor_action"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_assets", "2"}) +
           step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           fund_transfer("#1", "100,00") + fund_transfer("#2", "40,00") +
           // The movement into the fund, the older of the two, reversed.
           step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"}) +
           step({"click", "net_worth_management/*@cells[0]=" + kFund}) + step({"wait", "net_worth_editor_mode", "2"}) +
           step({"wait", "financial_asset_movements", "2"}) + step({"click", "net_worth_editor/reverse_movement_1"}) +
           step({"wait_not", "reverse_movement_id", ""}) +
           step({"click", "net_worth_page/reverse_confirmation/confirm_button"}) +
           step({"wait", "reverse_movement_id", ""}) + step({"wait", "financial_asset_movements", "3"}) +
           step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_editor/close_editor"}) +
           step({"wait", "net_worth_editor_mode", "0"}) +
           // The export, whose result line stays on the transactions page.
           step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "export_button"}) + step({"wait", "export_dialog_open", "true"}) +
           step({"wait", "export_busy", "false"}) +
           step({"type", "export_chooser/file_name_field/file_name_input", kExported}) +
           step({"click", "export_chooser/confirm_button/confirm_action"}) +
           step({"wait", "export_dialog_open", "false"}) + step({"wait", "export_busy", "false"}) +
           // A backup and an import, whose lines stay on their tabs.
           step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_4"}) + step({"click", "settings_tab_4"}) +
           step({"wait_item", "backups_section/create_backup_button"}) +
           step({"click", "backups_section/create_backup_button"}) + step({"wait", "backup_dialog_open", "true"}) +
           step({"wait", "backup_busy", "false"}) +
           step({"type", "backup_chooser/file_name_field/file_name_input", kBackup}) +
           step({"click", "backup_chooser/confirm_button/confirm_action"}) + step({"wait", "backup_busy", "false"}) +
           step({"wait_item", "backups_section/created_backup_summary"}) + step({"click", "settings_tab_3"}) +
           step({"wait", "import_accounts", "3"}) + step({"click", "choose_button"}) +
           step({"wait", "csv_chooser_open", "true"}) +
           step({"wait_item", std::string("csv_chooser/listing/*@name=") + kPurchases}) +
           step({"click", std::string("csv_chooser/listing/*@name=") + kPurchases}) +
           step({"click", "csv_chooser/open_button/open_action"}) + step({"wait", "csv_chooser_open", "false"}) +
           step({"wait", "import_file_name", kPurchases}) + step({"click", "analyze_button"}) +
           step({"wait", "import_preview_state", "true"}) + step({"wait", "import_busy", "false"}) +
           step({"click", "import_button"}) + step({"wait", "import_history", "1"}) +
           step({"wait", "import_busy", "false"}) + step({"show_top", "imports_section/top_room"});
}

// The language each state is walked in; its states change to the others in turn and back,
// so that the ring fr → de → en → es → pt → fr is gone round over the states.
constexpr const char* kWalked = "pt";
const std::vector<std::string> kOthers{"fr", "de", "en", "es"};

// Each state's check: the language changed to the next of the ring, the screen searched, and
// back. The German and the Portuguese screens of the first states are pictured.
Check changed_and_back(const std::string& shots) {
    auto turn = std::make_shared<std::size_t>(0);
    return [turn, shots](const std::string& what) {
        const std::string other = kOthers[(*turn)++ % kOthers.size()];
        std::string steps = step({"language", other}) + step({"foreign", what + " in " + other});
        if (other == "de") steps += step({"shot", shots + "/" + what + " de.png"});
        steps += step({"language", kWalked}) + step({"foreign", what + " back in " + std::string{kWalked}});
        if (other == "de") steps += step({"shot", shots + "/" + what + " pt.png"});
        return steps;
    };
}

class LanguageWalkTest : public WalkTest {};

TEST_F(LanguageWalkTest, EveryStateShowsNoTextOfAnotherLanguageAfterALiveChange) {
    const std::string shots = screenshot_folder("language-walk");
    const std::string user_folder = exports_folder(root());
    std::ofstream(root() / "exports" / kPurchases, std::ios::binary)
        << "DATE;LIBELLÉ;MONTANT;CATÉGORIE\n"
        << today_typed() << ";" << kPurchase << ";-12,50;" << kCategory << "\n";
    const std::string script = household_steps() + labelled_by_the_program() + step({"language", kWalked}) +
                               own_texts({kFund, kExported + ".csv", kPurchase, kPurchases, kBackup + ".qmbackup"}) +
                               every_state(kWalked, changed_and_back(shots));
    // The export is written where the chooser opens, the user's home.
    const std::vector<ReportLine> lines = run_script(script, {user_folder, "HOME=" + (root() / "exports").string()});
    std::string foreign;
    int checked = 0;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "foreign" && line.fields.size() >= 3) foreign += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "foreign_checked") ++checked;
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done") << "the walk went through every state";
    EXPECT_EQ(checked, 2 * kStates) << "each state searched after each change";
    EXPECT_TRUE(foreign.empty()) << "texts of another language:\n" << foreign;
}

}  // namespace
}  // namespace quillmoor::app
