// Every file chooser of the program, driven as a user would, in each language: a file the
// chooser refuses is refused beside its entry and heard there alone, the refusal goes once
// another entry is chosen, and Escape leaves the form or page behind the chooser as it was
// before the chooser opened. The choosers walked are the ones the program declares (each QML
// file built on FileChooserDialog, and each choice of the start-up window's), so that a new
// one without a row fails.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/database.hpp"
#include "ui_bridge/editor_values.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// The choosers the program declares: the objectName of each QML file whose root is a
// FileChooserDialog, the start-up window's by each of its choices ("startup_chooser/open").
std::set<std::string> declared_choosers() {
    std::set<std::string> names = declared_object_names(std::regex(R"(^FileChooserDialog\s*\{)"));
    if (names.erase("startup_chooser") > 0) {
        for (const std::string_view choice : {QUILLMOOR_STARTUP_CHOICES(QUILLMOOR_NAME_OF)})
            names.insert("startup_chooser/" + std::string(choice));
    }
    if (names.erase("backup_chooser") > 0) {
        names.insert("backup_chooser/create");
        names.insert("backup_chooser/restore");
    }
    return names;
}

// One chooser walked: what brings the form behind it to a state worth keeping, the window
// properties that show that form, how the chooser opens, and the entry it refuses with the
// entry under it (or why no entry of it is refused while it shows).
struct ChooserRow {
    std::string chooser;
    bool start_window = false;
    std::string before{};
    std::vector<std::string> form{};
    std::string open{};
    std::string refused{};
    std::string next{};
    std::string why_none{};
    std::string closed{};
    // How the keyboard goes back to its listing, which takes Ctrl+L, where it opens elsewhere
    // (in the name of the file it writes); or why its path is not typed.
    std::string to_listing{};
    std::string path_untyped{};
    // A chooser that writes a file: the names of a file and of a folder already in the folder
    // it opens on, each typed in its name field and refused with Return before Escape.
    std::vector<std::string> taken{};
};

// The entries the start-up choosers refuse: files named as data files that hold none.
const std::string kRefusedDataFile = "a-texte.sqlite";
const std::string kNextDataFile = "a-z-texte.sqlite";
const std::string kBackup = "sauvegarde.qmbackup";
// The folders a chooser that writes a file finds under the name it would write.
const std::vector<std::string> kTakenFolders{"dossier.qmbackup", "dossier.csv", "dossier.sqlite"};

std::vector<ChooserRow> main_rows() {
    const std::string backups_tab = step({"click", "nav_settings"}) + step({"wait_item", "settings_tab_4"}) +
                                    step({"click", "settings_tab_4"}) +
                                    step({"wait_item", "backups_section/create_backup_button"});
    const std::string create_chooser = backups_tab + step({"click", "backups_section/create_backup_button"}) +
                                       step({"wait", "backup_dialog_open", "true"}) +
                                       step({"wait", "backup_busy", "false"});
    const std::string restore_chooser = backups_tab + step({"click", "backups_section/choose_backup_button"}) +
                                        step({"wait", "backup_dialog_open", "true"}) +
                                        step({"wait", "backup_busy", "false"}) +
                                        step({"wait_item", "backup_chooser/listing/*@name=avant.qmbackup"});
    // The export is of the transactions listed: one is made first.
    const std::string a_transaction =
        step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
        step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"}) +
        step({"type", "editor_panel/amount_field", "12,50"}) + step({"type", "editor_panel/label_field", "Pain"}) +
        step({"click", "editor_panel/save_correction_button"}) + step({"wait", "editor_mode", "0"}) +
        step({"wait", "transactions", "1"}) + step({"wait", "transactions_busy", "false"});
    const std::string export_chooser = step({"click", "nav_transactions"}) +
                                       step({"wait", "transactions_busy", "false"}) + step({"click", "export_button"}) +
                                       step({"wait", "export_dialog_open", "true"}) +
                                       step({"wait", "export_busy", "false"});
    const std::string csv_chooser = step({"click", "choose_button"}) + step({"wait", "csv_chooser_open", "true"}) +
                                    step({"wait_item", "csv_chooser/listing/*@name=banque.csv"});
    const std::vector<std::string> backups_tab_lines{"backup_selected_summary", "backup_selected_path",
                                                     "backup_status_text", "backup_success_text"};
    return {
        // A good file chosen, its mapping shown and analysed, its preview shown.
        {.chooser = "csv_chooser",
         .before = step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) +
                   step({"wait", "import_accounts", "1"}) + csv_chooser +
                   step({"click", "csv_chooser/listing/*@name=banque.csv"}) +
                   step({"click", "csv_chooser/open_button/open_action"}) +
                   step({"wait", "csv_chooser_open", "false"}) + step({"wait", "import_file_name", "banque.csv"}) +
                   step({"choose", "account_choice/box", "Courant (EUR)"}) + step({"click", "analyze_button"}) +
                   step({"wait", "import_busy", "false"}) + step({"wait_not", "import_summary_text", ""}),
         .form = {"import_file_name", "import_summary_text", "import_preview_rows", "import_error_text",
                  "import_status_text", "import_refused_field", "import_column_choices_a"},
         .open = csv_chooser,
         .refused = "banque-vide.csv",
         .next = "banque.csv",
         .closed = step({"wait", "csv_chooser_open", "false"})},
        // The line of a backup made.
        {.chooser = "backup_chooser/create",
         .before = step({"wait_not", "auto_backup_detail_text", ""}) + create_chooser +
                   step({"type", "backup_chooser/file_name_field/file_name_input", "avant"}) +
                   step({"click", "backup_chooser/confirm_button/confirm_action"}) +
                   step({"wait", "backup_busy", "false"}) + step({"wait_not", "backup_success_text", ""}),
         .form = backups_tab_lines,
         .open = create_chooser,
         .why_none = "it names a file to create: an entry chosen gives its name to the name field",
         .closed = step({"wait", "backup_dialog_open", "false"}),
         .to_listing = step({"key", "Backtab"}),
         .taken = {"avant", "dossier.qmbackup"}},
        // A backup chosen to restore, its summary shown.
        {.chooser = "backup_chooser/restore",
         .before = restore_chooser + step({"click", "backup_chooser/listing/*@name=avant.qmbackup"}) +
                   step({"click", "backup_chooser/open_button/open_action"}) +
                   step({"wait", "backup_dialog_open", "false"}) + step({"wait", "backup_busy", "false"}) +
                   step({"wait_not", "backup_selected_summary", ""}),
         .form = backups_tab_lines,
         .open = restore_chooser,
         .why_none = "a backup chosen is checked once the chooser has closed: its refusal stands on the tab",
         .closed = step({"wait", "backup_dialog_open", "false"})},
        // The line of an export written.
        {.chooser = "export_chooser",
         .before = a_transaction + export_chooser +
                   step({"type", "export_chooser/file_name_field/file_name_input", "avant"}) +
                   step({"click", "export_chooser/confirm_button/confirm_action"}) +
                   step({"wait", "export_dialog_open", "false"}) + step({"wait_not", "export_message", ""}),
         .form = {"export_message"},
         .open = export_chooser,
         .why_none = "it names a file to write: a file of its listing is never chosen",
         .closed = step({"wait", "export_dialog_open", "false"}),
         .to_listing = step({"key", "Backtab"}),
         .taken = {"avant", "dossier.csv"}},
    };
}

std::vector<ChooserRow> start_rows() {
    const auto chooser_of = [](const std::string& button, const std::string& entry) {
        return step({"click", button}) + step({"wait", "chooser_open", "true"}) + step({"wait", "busy", "false"}) +
               step({"wait_item", "startup_chooser/listing/*@name=" + entry});
    };
    const std::string closed = step({"wait", "chooser_open", "false"});
    const std::vector<std::string> card{"status_message", "refused_field"};
    return {
        {.chooser = "startup_chooser/create",
         .start_window = true,
         .form = card,
         .open = chooser_of("create_button", kNextDataFile),
         .why_none = "it names a file to create: an entry chosen gives its name to the name field",
         .closed = closed,
         .to_listing = step({"key", "Backtab"}),
         .taken = {kRefusedDataFile, "dossier.sqlite"}},
        {.chooser = "startup_chooser/open",
         .start_window = true,
         .form = card,
         .open = chooser_of("open_button", kRefusedDataFile),
         .refused = kRefusedDataFile,
         .next = kNextDataFile,
         .closed = closed},
        {.chooser = "startup_chooser/import_backup",
         .start_window = true,
         .form = card,
         .open = chooser_of("import_button", kRefusedDataFile),
         .refused = kRefusedDataFile,
         .next = kNextDataFile,
         .closed = closed},
        {.chooser = "startup_chooser/restore_location",
         .start_window = true,
         .form = card,
         .open = chooser_of("import_button", kBackup) + step({"click", "startup_chooser/listing/*@name=" + kBackup}) +
                 step({"click", "startup_chooser/open_button/open_action"}) +
                 step({"wait", "choice_kind", std::to_string(3)}) + step({"wait", "busy", "false"}),
         .why_none = "it names the file the backup is restored to: an entry chosen gives its name to the name field",
         .closed = closed,
         .path_untyped = "it opens with the keyboard on its cancel button, where Ctrl+L types no path",
         .taken = {kRefusedDataFile, "dossier.sqlite"}},
    };
}

// The steps of one row: the form shown, the chooser opened, its refused entry pressed with
// Return and left with Down, each name already taken typed and refused, Escape, the form shown
// again.
std::string row_steps(const ChooserRow& row, const std::string& language,
                      const std::function<std::string(const std::string&)>& shot) {
    const std::string dialog = row.chooser.substr(0, row.chooser.find('/'));
    std::string script = row.before + step({"focus", row.chooser + ":before"});
    for (const std::string& property : row.form) script += step({"report", property});
    script += row.open + step({"report_item", dialog, "save_mode"});
    if (!row.refused.empty()) {
        script +=
            step({"click", dialog + "/listing/*@name=" + row.refused}) + step({"key", "Return"}) +
            step({"wait_item", dialog + "/status_view", "active", "true"}) +
            step({"report_item", dialog + "/listing", "refusal"}) + step({"described", row.chooser + ":refused"}) +
            step({"shot", shot(language + "-" + row.chooser + "-refused")}) + step({"key", "Down"}) +
            step({"described", row.chooser + ":moved"}) + step({"report_item", dialog + "/status_view", "active"}) +
            step({"shot", shot(language + "-" + row.chooser + "-moved")});
    }
    // Its path typed (Ctrl+L, the listing's key) beside the name it proposes, if any: each
    // proposal clicked where it stands and typed over reads what was typed alone; then Tab leaves
    // the typed path, which keeps Escape for itself.
    if (row.path_untyped.empty()) {
        script += row.to_listing + step({"key", "Ctrl+L"}) + step({"wait_item", dialog + "/path_field/path_input"});
    }
    // The step clicks each proposal once, the first click since the field took the keyboard:
    // a second click places the caret where it lands.
    script += step({"proposals", row.chooser, "7"});
    if (row.path_untyped.empty()) script += step({"key", "Tab"});
    // A name already taken is refused by the write itself, once the chooser has handed it on.
    for (const std::string& name : row.taken) {
        script += step({"type", dialog + "/file_name_field/file_name_input", name}) + step({"key", "Return"}) +
                  step({"wait_item", dialog + "/status_view", "active", "true"}) +
                  step({"report_item", dialog, "status_text"});
    }
    if (!row.taken.empty()) script += step({"shot", shot(language + "-" + row.chooser + "-taken")});
    script += step({"key", "Escape"}) + row.closed + step({"shot", shot(language + "-" + row.chooser + "-escaped")}) +
              step({"focus", row.chooser + ":after"});
    for (const std::string& property : row.form) script += step({"report", property});
    return script;
}

// What the walk saw of each row: the form's properties before and after, the refusal the
// listing told, and what the keyboard's item said on the refused entry and on the next one.
struct Seen {
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::string refusal;
    std::vector<std::string> refused_described;
    std::vector<std::string> moved_described;
    std::string line_after_move;
    // The texts its fields held as it opened, each with whether it is marked as a proposal; the
    // proposals it had clicked and typed over; what went astray doing so.
    std::vector<std::string> held;
    std::vector<std::string> unmarked;
    int proposals = -1;
    std::vector<std::string> astray;
    // Whether it writes a file, and its line after each name already taken.
    std::string save_mode;
    std::vector<std::string> taken_refusals;
};

std::map<std::string, Seen> seen_of(const std::vector<ReportLine>& lines) {
    std::map<std::string, Seen> seen;
    std::string row;
    bool after = false;
    for (const ReportLine& line : lines) {
        const auto& fields = line.fields;
        if (fields.size() >= 3 && fields[0] == "focus") {
            row = fields[1];
            after = false;
            if (const auto bar = row.rfind(':'); bar != std::string::npos) {
                after = row.substr(bar + 1) == "after";
                row = row.substr(0, bar);
            }
            continue;
        }
        if (fields.size() >= 5 && fields[0] == "held") {
            seen[fields[1]].held.push_back(fields[2]);
            if (fields[4] != "1") seen[fields[1]].unmarked.push_back(fields[2] + " holds \"" + fields[3] + "\"");
            continue;
        }
        if (fields.size() >= 3 && fields[0] == "proposals") {
            seen[fields[1]].proposals = std::stoi(fields[2]);
            continue;
        }
        if (fields.size() >= 3 && fields[0] == "astray") {
            seen[fields[1]].astray.push_back(fields[2]);
            continue;
        }
        if (row.empty()) continue;
        if (fields.size() == 3 && fields[0] == "property") {
            (after ? seen[row].after : seen[row].before).push_back(fields[1] + "=" + fields[2]);
        } else if (fields.size() == 4 && fields[0] == "item" && fields[2] == "refusal") {
            seen[row].refusal = fields[3];
        } else if (fields.size() == 4 && fields[0] == "item" && fields[2] == "save_mode") {
            seen[row].save_mode = fields[3];
        } else if (fields.size() == 4 && fields[0] == "item" && fields[2] == "status_text") {
            seen[row].taken_refusals.push_back(fields[3]);
        } else if (fields.size() == 4 && fields[0] == "item" && fields[2] == "active") {
            seen[row].line_after_move = fields[3];
        } else if (fields.size() >= 5 && fields[0] == "described") {
            const bool moved = fields[1].ends_with(":moved");
            const std::string label = fields[1].substr(0, fields[1].rfind(':'));
            (moved ? seen[label].moved_described : seen[label].refused_described) =
                std::vector<std::string>(fields.begin() + 2, fields.end());
        }
    }
    return seen;
}

struct ChooserScreen {
    const char* language;
    int width;
    int height;
    const char* scale;
};
void PrintTo(const ChooserScreen& screen, std::ostream* out) { *out << screen.language; }

class ChooserWaysOutTest : public EndToEndTest, public ::testing::WithParamInterface<ChooserScreen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        exports_ = root() / "exports";
        fs::create_directories(exports_);
        std::ofstream(exports_ / "banque.csv", std::ios::binary)
            << "Date opération;Libellé;Montant\n05/03/2024;CB BOULANGERIE;-12,50\n06/03/2024;SALAIRE;2345,67\n";
        std::ofstream(exports_ / "banque-vide.csv", std::ios::binary) << "";
        name_shots("", "choosers");
    }

    std::vector<std::string> environment() const {
        const ChooserScreen& screen = GetParam();
        // The exports go to the case's own home, never the user's.
        std::vector<std::string> environment{"USERPROFILE=" + exports_.string(), "HOME=" + exports_.string()};
        if (std::string_view(screen.scale) != "1")
            environment.push_back("QT_SCALE_FACTOR=" + std::string(screen.scale));
        return environment;
    }

    // Judges each row the walk took.
    static void judge(const std::vector<ChooserRow>& rows, const std::vector<ReportLine>& lines,
                      std::string_view language) {
        const std::map<std::string, Seen> seen = seen_of(lines);
        bool done = false;
        for (const auto& line : lines) {
            if (!line.fields.empty() && line.fields[0] == "script-done") done = true;
        }
        EXPECT_TRUE(done);
        for (const ChooserRow& row : rows) {
            SCOPED_TRACE(row.chooser);
            ASSERT_TRUE(seen.contains(row.chooser));
            const Seen& walked = seen.at(row.chooser);
            EXPECT_EQ(walked.before.size(), row.form.size());
            EXPECT_EQ(walked.after, walked.before) << "Escape did not leave the form as it was";
            // A chooser shows no stored value: every text it holds is its proposal (the folder it
            // opens on, the name it proposes), replaced by what is typed after a click.
            EXPECT_GE(walked.proposals, 1) << "no proposal met, not even its typed path";
            EXPECT_EQ(static_cast<int>(walked.held.size()), walked.proposals);
            EXPECT_TRUE(walked.unmarked.empty()) << ::testing::PrintToString(walked.unmarked) << " not marked proposed";
            EXPECT_TRUE(walked.astray.empty()) << ::testing::PrintToString(walked.astray);
            // Every chooser that writes a file is walked through a name already taken, a file's
            // and a folder's, which its write refuses: Escape after that refusal too.
            EXPECT_EQ(walked.save_mode == "true", !row.taken.empty())
                << "save mode " << walked.save_mode << ": a chooser that writes a file types the names it finds taken";
            EXPECT_EQ(walked.taken_refusals.size(), row.taken.size());
            for (const std::string& refusal : walked.taken_refusals) EXPECT_NE(refusal, "");
            if (row.refused.empty()) continue;
            EXPECT_NE(walked.refusal, "") << "the refused entry is told nothing";
            if (language != "fr") {
                EXPECT_NE(walked.refusal, "Le fichier est vide.");
            }
            ASSERT_EQ(walked.refused_described.size(), 3u);
            EXPECT_EQ(walked.refused_described[2], walked.refusal) << "the refusal is not heard where it stands";
            ASSERT_EQ(walked.moved_described.size(), 3u);
            EXPECT_EQ(walked.moved_described[1], row.next) << "Down reached another entry";
            EXPECT_EQ(walked.moved_described[2], "") << row.next << " is heard with the refusal of " << row.refused;
            EXPECT_EQ(walked.line_after_move, "false") << "the refusal of " << row.refused << " stays on " << row.next;
        }
    }

    fs::path exports_;
};

TEST(ChooserWaysOutTableTest, EveryDeclaredChooserHasARow) {
    std::set<std::string> walked;
    for (const auto& rows : {main_rows(), start_rows()}) {
        for (const ChooserRow& row : rows) {
            walked.insert(row.chooser);
            EXPECT_NE(row.refused.empty(), row.why_none.empty()) << row.chooser << ": a refused entry, or why none";
        }
    }
    const std::set<std::string> declared = declared_choosers();
    EXPECT_GE(declared.size(), 8u);
    EXPECT_EQ(walked, declared) << "a chooser without a row, or a row of no chooser";
}

TEST_P(ChooserWaysOutTest, ARefusalStaysWithItsEntryAndEscapeLeavesTheFormAsItWas) {
    const ChooserScreen& screen = GetParam();
    const auto shot_named = [this](const std::string& name) {
        std::string file = name;
        for (char& c : file) c = c == '/' ? '-' : c;
        return shot(file);
    };
    // The main window: a user and an account, then each chooser of its pages.
    make_known_data_file();
    for (const std::string& taken : kTakenFolders) {
        fs::create_directories(folder_ / taken);
        fs::create_directories(exports_ / taken);
    }
    std::string script = first_user_steps() + step({"language", screen.language}) +
                         step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                         step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
                         step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"}) +
                         step({"type", "editor_panel/name_field", "Courant"}) +
                         step({"wait_item", "editor_panel/owner_0", "checked", "true"}) +
                         step({"click", "editor_panel/save_button"}) + step({"wait", "account_editor_mode", "false"}) +
                         step({"wait", "accounts", "1"}) + step({"wait", "accounts_busy", "false"});
    for (const ChooserRow& row : main_rows()) script += row_steps(row, screen.language, shot_named);
    judge(main_rows(), run_script(script, environment()), screen.language);

    // The start-up window, with no data file known: the files its choosers refuse, and a
    // backup to restore.
    fs::remove(folder_ / "app-state.json");
    ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", screen.language));
    std::ofstream(folder_ / kRefusedDataFile) << "pas une base";
    std::ofstream(folder_ / kNextDataFile) << "pas une base non plus";
    {
        const fs::path source = folder_ / "source.sqlite";
        ASSERT_TRUE(platform::create_new_file(source).has_value());
        auto database = storage::Database::lock_and_open(source);
        ASSERT_TRUE(database.has_value());
        ASSERT_TRUE(startup::ensure_household_and_categories(*database).has_value());
        ASSERT_TRUE(storage::backup_repository::create_backup(*database, folder_ / kBackup).has_value());
        std::move(*database).close();
        fs::remove(source);
    }
    fs::remove(folder_ / "quillmoor.sqlite");
    std::string start;
    for (const ChooserRow& row : start_rows()) start += row_steps(row, screen.language, shot_named);
    judge(start_rows(), run_script(start, environment(), "QUILLMOOR_E2E_START_SCRIPT"), screen.language);
}

// Each language once, English at 1920 × 1080 and Spanish at 1280 × 720 as the users met them,
// German on the wide screen, Portuguese at display scale 1.5.
INSTANTIATE_TEST_SUITE_P(Languages, ChooserWaysOutTest,
                         ::testing::Values(ChooserScreen{"fr", 1280, 720, "1"}, ChooserScreen{"de", 1920, 1080, "1"},
                                           ChooserScreen{"en", 1920, 1080, "1"}, ChooserScreen{"es", 1280, 720, "1"},
                                           ChooserScreen{"pt", 853, 480, "1.5"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace quillmoor::app
