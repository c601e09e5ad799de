// The start-up and unlock windows' refusals stand beside what they refuse. The program is
// started without a remembered data file: "Créer une base de données" is pressed with the new
// file's name emptied, given a path, another extension or the name of a file already there,
// or too long a name, and "Ouvrir une base existante" (by a click) and "Importer une
// sauvegarde" (by Return) with a file that is no data file, whose refusal goes once another file
// is selected with the arrow keys; a protected data file's unlock window is given a wrong
// password. Each refusal stands right under its field (the name, the listing, the password), in
// view, in the danger colour and the body's face, is heard there (the listing's, which refuses
// no field, as an alert its keys tell, holding the keyboard), and goes once the field reads.
// The rows are the program's own lists of the two windows' refused fields, each pressed at least
// once or named with the reason no input reaches it. Neither window offers a change of language
// while its refusal shows (the start-up card's language choice lies under the chooser), so each
// row is seen in each of the five languages at start, at 1920 × 1080 and at 1280 × 720 on
// display scale 1.5.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/database.hpp"
#include "startup/startup_choice.hpp"
#include "ui_bridge/editor_values.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// The names the walk's files have in the chooser's folder: one a new name may not take, and
// one that is no data file.
const std::string kTakenName = "ancien.sqlite";
const std::string kNotADataFile = "texte.sqlite";
const std::string kPassword = "un mot de passe solide";
const std::string kBackup = "sauvegarde.qmbackup";

const std::vector<RefusedList>& start_refused_lists() {
    static const std::vector<RefusedList> lists = {
        {"start-up", {QUILLMOOR_STARTUP_REFUSED_FIELDS(QUILLMOOR_NAME_OF)}},
        {"unlock", {QUILLMOOR_UNLOCK_ERROR_KINDS(QUILLMOOR_NAME_OF)}},
    };
    return lists;
}

const std::vector<Unreachable>& start_unreachable() {
    static const std::vector<Unreachable> fields = {
        {{"unlock", "none"}, "the window's value while nothing is refused"},
        {{"start-up", "none"},
         "the window's value while nothing is refused; the line's own refusals (a folder that cannot be read, a file "
         "that cannot be written) come from the disk, never from what is typed or chosen in the walk's folder"},
        {{"unlock", "unreadable"},
         "nothing sets it: the window is shown only once the file's password was read, and checking a typed "
         "password reads no file"},
    };
    return fields;
}

// A refusal of the start-up window's chooser, whose file name a user types; pressed from a
// chooser just opened, and left with Escape.
Refusal chooser_row(const std::string& name, std::string_view field, const std::string& wrong, const std::string& press,
                    const std::string& mend) {
    const std::string chooser = "startup_chooser/";
    const std::string create = step({"click", "create_button"}) + step({"wait", "chooser_open", "true"}) +
                               step({"wait", "busy", "false"}) +
                               step({"wait_item", chooser + "file_name_field/file_name_input"});
    const std::string open = step({"click", "open_button"}) + step({"wait", "chooser_open", "true"}) +
                             step({"wait", "busy", "false"}) +
                             step({"wait_item", chooser + "listing/*@name=" + kNotADataFile});
    const bool names_file_name = field == "file_name";
    return {.name = name,
            .listed = {"start-up", field},
            .open = names_file_name ? create : open,
            .wrong = wrong,
            // The refusal of a file looked at comes once the check ends.
            .press = press + step({"wait", "busy", "false"}),
            .form = "startup_chooser",
            .field = chooser + (names_file_name ? "file_name_field" : "listing_panel"),
            .mend = mend,
            .leave = step({"key", "Escape"}) + step({"wait", "chooser_open", "false"})};
}

// The row `row` pressed where the chooser asks where the backup of the walk's folder is
// restored, once it was accepted.
Refusal restore_row(Refusal row) {
    const std::string chooser = "startup_chooser/";
    row.open =
        step({"click", "import_button"}) + step({"wait", "chooser_open", "true"}) + step({"wait", "busy", "false"}) +
        step({"click", chooser + "listing/*@name=" + kBackup}) + step({"click", chooser + "open_button/open_action"}) +
        step({"wait", "choice_kind", std::to_string(static_cast<int>(startup::StartupChoice::restore_location))}) +
        step({"wait", "busy", "false"}) + step({"wait_item", chooser + "file_name_field/file_name_input"});
    return row;
}

// A refusal of the file chosen in the start-up window's listing, the file selected by `wrong`
// and the keyboard taken elsewhere: it names no field, so it is an alert, and the listing's keys
// tell it and take the keyboard after the press. The refused file selected again keeps it; the
// entry above it, reached with the Up key, does not.
Refusal chosen_file_row(const std::string& name, const std::string& wrong, const std::string& press) {
    Refusal row = chooser_row(name, "chosen_file", wrong, press,
                              step({"click", "startup_chooser/listing/*@name=" + kNotADataFile}) + step({"key", "Up"}));
    row.mended_at = "startup_chooser/key_scope";
    return row;
}

// The row `row` pressed in the chooser of a backup to import.
Refusal backup_chosen_row(Refusal row) {
    row.open = step({"click", "import_button"}) + step({"wait", "chooser_open", "true"}) +
               step({"wait", "busy", "false"}) + step({"wait_item", "startup_chooser/listing/*@name=" + kNotADataFile});
    return row;
}

// The start-up window's rows, with the French text each refuses with.
struct StartRow {
    Refusal refusal;
    std::string french;
};
std::vector<StartRow> startup_rows() {
    const std::string input = "startup_chooser/file_name_field/file_name_input";
    const std::string confirm = step({"click", "startup_chooser/confirm_button/confirm_action"});
    const std::string mend = step({"type", input, "budget"});
    return {
        {chooser_row("data file name emptied", "file_name", step({"type", input, ""}), confirm, mend),
         "Saisissez un nom de fichier."},
        // Enter in the name field presses as the button does.
        {chooser_row("data file name with a path", "file_name", step({"type", input, "a/b"}), step({"key", "Return"}),
                     mend),
         "Choisissez un nom de fichier simple, sans chemin."},
        // The extension alone would make a hidden file, which the chooser would not list.
        {chooser_row("data file name of the extension alone", "file_name", step({"type", input, ".sqlite"}),
                     step({"key", "Return"}), mend),
         "Ce nom cacherait le fichier : commencez-le par une lettre ou un chiffre, pas par un point."},
        {chooser_row("data file name of another extension", "file_name", step({"type", input, "notes.txt"}), confirm,
                     mend),
         "Utilisez l’extension .sqlite ou .db."},
        {chooser_row("data file name taken", "file_name", step({"type", input, kTakenName}), confirm, mend),
         "Ce fichier existe déjà."},
        // Longer than a folder takes once ".sqlite" is added: said before any file is made.
        {chooser_row("data file name too long", "file_name", step({"type", input, std::string(250, 'a')}), confirm,
                     mend),
         "Ce nom de fichier est trop long : raccourcissez-le."},
        {restore_row(chooser_row("restored data file name taken", "file_name", step({"type", input, kTakenName}),
                                 confirm, mend)),
         "Ce fichier existe déjà. Choisissez un autre nom."},
        // Said of the file chosen alone: selecting another entry with the arrow keys takes it away.
        {chosen_file_row("data file opened that is no data file",
                         step({"click", "startup_chooser/listing/*@name=" + kNotADataFile}) + step({"key", "Tab"}),
                         step({"click", "startup_chooser/open_button/open_action"})),
         "Le fichier sélectionné est endommagé."},
        // The same for a backup to import, pressed from the keyboard: "Ouvrir" reached with
        // Tab from the listing, and Return.
        {backup_chosen_row(chosen_file_row("backup imported that is no backup",
                                           step({"click", "startup_chooser/listing/*@name=" + kNotADataFile}) +
                                               step({"tab_to", "startup_chooser/open_button"}),
                                           step({"key", "Return"}))),
         "Le fichier sélectionné est endommagé."},
    };
}

// The unlock window's row: the typed password refused under its field; typing again mends it.
StartRow unlock_row() {
    return {{.name = "opening password wrong",
             .listed = {"unlock", "wrong_password"},
             .open = step({"wait_item", "password_field"}),
             .wrong = step({"type", "password_field", "faux"}),
             .press = step({"click", "unlock_button"}) + step({"wait", "error_kind", "1"}),
             .form = "card",
             .field = "password_field",
             .mend = step({"type", "password_field", "f"}),
             .leave = {}},
            "Mot de passe incorrect."};
}

std::vector<Refusal> refusals_of(const std::vector<StartRow>& rows) {
    std::vector<Refusal> refusals;
    for (const StartRow& row : rows) refusals.push_back(row.refusal);
    return refusals;
}

// The rows still refused away from their field, or not heard: each is expected faulty until it
// is mended, so that the mending shows here as a row to take off this list.
const std::vector<NotYet>& start_not_yet_in_place() {
    static const std::vector<NotYet> rows = {};
    return rows;
}

// The start-up window's walks, which find a backup to restore where they list.
class StartWindowTest : public EndToEndTest {
protected:
    // A backup in `folder` (the chooser's own by default), of a data file no longer there.
    void make_backup(const fs::path& folder = {}) {
        const fs::path source = make_data_file();
        {
            auto database = storage::Database::lock_and_open(source);
            ASSERT_TRUE(database.has_value());
            ASSERT_TRUE(
                storage::backup_repository::create_backup(*database, (folder.empty() ? folder_ : folder) / kBackup)
                    .has_value());
            std::move(*database).close();
        }
        fs::remove(source);
    }
};

class StartRefusalsTest : public StartWindowTest, public ::testing::WithParamInterface<RefusalScreen> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        const RefusalScreen& screen = GetParam();
        use_screen(screen.width, screen.height);
        ASSERT_TRUE(platform_folder());
        ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", screen.language));
        pictures_ = screenshot_folder("start_refusals/" + std::string(screen.language) + "_" + screen.name);
    }

    // Walks `rows` on the window the program starts with, and judges them; a row seen outside
    // French is no longer in French.
    void walk(const std::vector<StartRow>& rows) {
        const RefusalScreen& screen = GetParam();
        std::string script;
        for (const StartRow& row : rows) {
            script += row_steps(row.refusal, nullptr) + row.refusal.mend;
            if (!row.refusal.mend.empty()) script += step({"no_refusal", row.refusal.name, row.refusal.form});
            script += row.refusal.leave;
        }
        const std::vector<ReportLine> lines =
            run_script(script, {"QT_SCALE_FACTOR=" + std::string(screen.scale), "QUILLMOOR_FIT_PICTURES=" + pictures_},
                       "QUILLMOOR_E2E_START_SCRIPT");
        judge_refusal_walk(lines, refusals_of(rows), screen, start_not_yet_in_place());
        std::map<std::string, std::string> refused;
        for (const auto& line : lines) {
            if (line.fields.size() >= 3 && line.fields[0] == "refused") refused[line.fields[1]] = line.fields[2];
        }
        for (const StartRow& row : rows) {
            const std::string& shown = refused[row.refusal.name];
            if (std::string_view(screen.language) == "fr") {
                EXPECT_EQ(shown, row.french) << row.refusal.name;
            } else {
                EXPECT_NE(shown, row.french) << row.refusal.name << " is still in French";
            }
        }
    }

    std::string pictures_;
};

TEST_P(StartRefusalsTest, EachRefusalStandsUnderItsFieldInViewAndGoesOnceTheFieldReads) {
    std::ofstream(folder_ / kTakenName) << "";
    std::ofstream(folder_ / kNotADataFile) << "pas une base";
    make_backup();
    walk(startup_rows());

    const fs::path protected_file = make_data_file(kPassword);
    ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", protected_file));
    walk({unlock_row()});
}

// A backup chosen at the start is accepted, and the chooser asks where its data file goes: a
// notice of what to do next, not a refusal, so it is not drawn in the danger colour.
TEST_P(StartRefusalsTest, TheRestoredFilesPlaceIsAskedAsANoticeNotAsARefusal) {
    make_backup();
    const std::string& backup = kBackup;
    const std::string label = "place of the restored file asked";
    const std::string restore_location = std::to_string(static_cast<int>(startup::StartupChoice::restore_location));
    const std::string script =
        step({"click", "import_button"}) + step({"wait", "chooser_open", "true"}) + step({"wait", "busy", "false"}) +
        step({"click", "startup_chooser/listing/*@name=" + backup}) +
        step({"click", "startup_chooser/open_button/open_action"}) + step({"wait", "choice_kind", restore_location}) +
        step({"wait", "busy", "false"}) + step({"no_refusal", label, "startup_chooser"});
    const RefusalScreen& screen = GetParam();
    const std::vector<ReportLine> lines =
        run_script(script, {"QT_SCALE_FACTOR=" + std::string(screen.scale), "QUILLMOOR_FIT_PICTURES=" + pictures_},
                   "QUILLMOOR_E2E_START_SCRIPT");
    std::string misplaced;
    std::string ended;
    bool judged = false;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "misplaced" && line.fields.size() >= 3) misplaced += line.fields[2] + "\n";
        if (kind == "unrefused" && line.fields.size() >= 2 && line.fields[1] == label) judged = true;
        if (kind == "script-done" || kind == "script-failed") ended = kind;
    }
    EXPECT_EQ(ended, "script-done");
    EXPECT_TRUE(judged);
    EXPECT_TRUE(misplaced.empty()) << misplaced;
}

// A restore proposes, for the data file it makes, a name free in the folder listed: beside the
// backup, where "quillmoor.sqlite" is taken, "quillmoor-2.sqlite"; in a folder opened from
// there, where it is free, "quillmoor.sqlite", found anew as each folder opens, so the chooser
// never refuses its own proposal as taken. A name the user typed stays in the next folder.
class StartRestoreNameTest : public StartWindowTest {};

TEST_F(StartRestoreNameTest, TheRestoredFilesNameFollowsTheFolderListedUntilTyped) {
    ASSERT_TRUE(platform_folder());
    const fs::path backups = folder_ / "sauvegardes";
    fs::create_directories(backups / "ailleurs" / "plus-loin");
    make_backup(backups);
    std::ofstream(backups / "quillmoor.sqlite") << "";
    const std::string restore_location = std::to_string(static_cast<int>(startup::StartupChoice::restore_location));
    // A folder opened by a double click: Return in a chooser that names a file confirms that name.
    const auto open_folder = [](const std::string& name, const fs::path& path) {
        return step({"double_click", "startup_chooser/listing/*@name=" + name}) +
               step({"wait", "folder_path", path.string()}) + step({"wait", "busy", "false"});
    };
    const std::string script =
        step({"click", "import_button"}) + step({"wait", "chooser_open", "true"}) + step({"wait", "busy", "false"}) +
        open_folder("sauvegardes", backups) + step({"click", "startup_chooser/listing/*@name=" + kBackup}) +
        step({"click", "startup_chooser/open_button/open_action"}) + step({"wait", "choice_kind", restore_location}) +
        step({"wait", "busy", "false"}) + step({"report", "entered_file_name"}) +
        open_folder("ailleurs", backups / "ailleurs") + step({"report", "entered_file_name"}) +
        step({"type", "startup_chooser/file_name_field/file_name_input", "mien"}) +
        open_folder("plus-loin", backups / "ailleurs" / "plus-loin") + step({"report", "entered_file_name"});
    const std::vector<ReportLine> lines = run_script(script, {}, "QUILLMOOR_E2E_START_SCRIPT");
    EXPECT_EQ(reported(lines, "entered_file_name", 0), "quillmoor-2.sqlite");
    EXPECT_EQ(reported(lines, "entered_file_name", 1), "quillmoor.sqlite");
    EXPECT_EQ(reported(lines, "entered_file_name", 2), "mien");
}

// Every enumerator of the two windows' lists of refused fields has a row of the walk or is
// named, with its reason, among those no input reaches.
TEST(StartRefusalsTableTest, EveryListedRefusedFieldHasARowOrAReasonWhyNoInputReachesIt) {
    std::vector<StartRow> rows = startup_rows();
    rows.push_back(unlock_row());
    check_refusal_table(start_refused_lists(), refusals_of(rows), start_unreachable(), start_not_yet_in_place());
}

// Each language at 1920 × 1080, and at 1280 × 720 on display scale 1.5.
std::vector<RefusalScreen> screens() {
    std::vector<RefusalScreen> all;
    for (const char* language : {"fr", "de", "en", "es", "pt"}) {
        all.push_back({language, nullptr, 1920, 1080, "1", "1920x1080"});
        all.push_back({language, nullptr, 1280, 720, "1.5", "1280x720_scale_1_5"});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartRefusalsTest, ::testing::ValuesIn(screens()), language_and_screen);

}  // namespace
}  // namespace quillmoor::app
