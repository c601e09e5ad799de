/*
 * Drives the start window's choices through open_data_file on real files: creating a data file,
 * opening one, accepting a backup, and restoring it under a new name. A restore takes two calls,
 * since the accepted backup must be handed back with the new path. A choice that ends Ready leaves
 * the file closed and its path in the state file; a refusal must leave both the disk and the state
 * as they were. The last tests cover window sizes and the delay after a wrong password, which are
 * plain calculations.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app_state.hpp"
#include "desktop_window.hpp"
#include "platform/files.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "quillmoor/storage/database.hpp"
#include "startup/startup.hpp"
#include "startup/startup_choice.hpp"
#include "startup/unlock.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;
using startup::StartupOutcome;
using startup::StartupRefusedField;

class StartupDataFileTest : public testing::TempAppData {
protected:
    void SetUp() override {
        TempAppData::SetUp();
        // Only the path is set; the file appears once a choice succeeds, so its absence means that
        // nothing has been recorded.
        state_file_ = root() / "Quillmoor" / "app-state.json";
    }
    // Kind 0 creates, 1 opens an existing data file, 2 checks a backup and 3 restores the given
    // backup into path. The kind stays a plain int so that values outside this range can be tried
    // too.
    StartupOutcome choose(int kind, const fs::path& path, const std::optional<fs::path>& backup = std::nullopt) {
        return startup::open_data_file(kind, path, state_file_, backup);
    }
    // Gives nullopt both when the state can't be read and when it holds no path; the tests treat
    // the two alike as nothing remembered.
    std::optional<fs::path> remembered() const {
        auto state = app_state::read(state_file_);
        return state ? state->last_database_path : std::nullopt;
    }
    // A data file made by the Create choice, with the state file reset afterwards.
    fs::path created(const std::string& name) {
        const fs::path path = root() / name;
        EXPECT_EQ(choose(0, path).kind, StartupOutcome::Kind::Ready);
        // Without this, the path recorded by the creation would still be there and break the later
        // checks that a refusal or an accepted backup records nothing.
        fs::remove(state_file_);
        return path;
    }

    fs::path state_file_;
};

TEST_F(StartupDataFileTest, CreateBuildsASeededFileRecordsItAndLeavesItClosed) {
    const fs::path path = root() / "nouveau.sqlite";
    const StartupOutcome outcome = choose(0, path);
    EXPECT_EQ(outcome.kind, StartupOutcome::Kind::Ready) << outcome.message;
    EXPECT_EQ(remembered(), fs::canonical(path));
    // Opening takes the lock, so this would be refused if the start still held the file.
    auto reopened = storage::Database::lock_and_open(path);
    ASSERT_TRUE(reopened.has_value()) << "the lock was released";
    EXPECT_TRUE(startup::ensure_household_and_categories(*reopened).has_value());
    // Closed before the next check, which reports a file that is held open as in use. An empty
    // result from that check means there is nothing to object to.
    std::move(*reopened).close();
    EXPECT_FALSE(startup::check_existing_data_file(path).has_value());
}

TEST_F(StartupDataFileTest, RefusalsNameTheProblemAndRecordNothing) {
    const fs::path existing = created("existant.sqlite");
    const fs::path text_file = root() / "texte.sqlite";
    write(text_file, "pas une base");
    const fs::path empty_file = root() / "vide.sqlite";
    ASSERT_TRUE(platform::create_new_file(empty_file).has_value());

    struct Case {
        int kind;
        fs::path path;
        std::string message;
        // A name taken is refused under the typed name, a file chosen as the file chosen (held
        // until another is selected); the rest under the listing.
        StartupRefusedField field = StartupRefusedField::none;
    };
    // Rows without a fourth value expect no refused field. The second row fails because its folder
    // is missing, and the kind 3 row because no backup is passed. Kinds 7 and -1 are refused
    // before the path matters: the file they name is a valid one.
    const Case cases[] = {
        {0, existing, "Ce fichier existe déjà.", StartupRefusedField::file_name},
        {0, root() / "absent" / "x.sqlite", "Impossible de créer le fichier de données."},
        {1, text_file, "Le fichier sélectionné est endommagé.", StartupRefusedField::chosen_file},
        {1, root() / "introuvable.sqlite", "Impossible d’accéder au fichier ou au dossier sélectionné.",
         StartupRefusedField::chosen_file},
        {2, text_file, "Le fichier sélectionné est endommagé.", StartupRefusedField::chosen_file},
        {3, root() / "restauree.sqlite", "Choisissez une sauvegarde valide."},
        {7, existing, "Choix invalide."},
        {-1, existing, "Choix invalide."},
    };
    for (const Case& c : cases) {
        const std::string before = read(c.path);
        const StartupOutcome outcome = choose(c.kind, c.path);
        EXPECT_EQ(outcome.kind, StartupOutcome::Kind::Failed) << c.path;
        EXPECT_EQ(outcome.message, c.message) << c.kind << " " << c.path;
        EXPECT_EQ(outcome.refused_field, c.field) << c.kind << " " << c.path;
        EXPECT_EQ(read(c.path), before) << "left as it was: " << c.path;
        EXPECT_EQ(remembered(), std::nullopt);
    }
    // An empty file is not a data file either, and stays empty.
    EXPECT_EQ(choose(1, empty_file).kind, StartupOutcome::Kind::Failed);
    // SQLite takes an empty file for a new database and would fill it at the first write, so the
    // size shows that the refusal came before any write.
    EXPECT_EQ(fs::file_size(empty_file), 0u);
}

TEST_F(StartupDataFileTest, ABackupIsAcceptedThenRestoredIntoANewFileThatIsRecorded) {
    const fs::path source = created("source.sqlite");
    const fs::path backup = root() / "copie.qmbackup";
    {
        auto database = storage::Database::lock_and_open(source);
        ASSERT_TRUE(database.has_value());
        ASSERT_TRUE(storage::backup_repository::create_backup(*database, backup).has_value());
        // The source is closed here so that the steps below meet an unlocked file; the backup
        // needs nothing more from it.
        std::move(*database).close();
    }
    const StartupOutcome accepted = choose(2, backup);
    ASSERT_EQ(accepted.kind, StartupOutcome::Kind::RestoreSourceAccepted) << accepted.message;
    EXPECT_EQ(accepted.backup, backup);
    EXPECT_EQ(remembered(), std::nullopt) << "accepting a backup records nothing";

    // The source still exists, so restoring onto it must be refused. The text adds advice that the
    // plain creation refusal lacks, but the field is the same.
    const StartupOutcome taken = choose(3, source, backup);
    EXPECT_EQ(taken.message, "Ce fichier existe déjà. Choisissez un autre nom.");
    EXPECT_EQ(taken.refused_field, StartupRefusedField::file_name) << "refused under the typed name";

    const fs::path restored = root() / "restauree.sqlite";
    const std::string backup_bytes = read(backup);
    const StartupOutcome outcome = choose(3, restored, backup);
    EXPECT_EQ(outcome.kind, StartupOutcome::Kind::Ready) << outcome.message;
    EXPECT_EQ(remembered(), fs::canonical(restored));
    EXPECT_EQ(read(backup), backup_bytes) << "the backup itself is never changed";
}

// The restore proposes a name it can use in the backup's folder: never the damaged file's
// own, which it would refuse.
TEST_F(StartupDataFileTest, ARestoreProposesTheFirstFreeNameOfTheBackupsFolder) {
    const fs::path folder = root() / "donnees";
    fs::create_directories(folder);
    // The lowest free name wins: the plain name first, then -2, -3 and so on. With the plain name,
    // -2 and -3 taken the answer is -4; a lone -2 does not matter while the plain name is free.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "quillmoor.sqlite"},
        {{"quillmoor.sqlite"}, "quillmoor-2.sqlite"},
        {{"quillmoor.sqlite", "quillmoor-2.sqlite", "quillmoor-3.sqlite"}, "quillmoor-4.sqlite"},
        {{"quillmoor-2.sqlite"}, "quillmoor.sqlite"},
    };
    for (const auto& [present, proposed] : cases) {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        for (const auto& name : present) write(folder / name, "x");
        EXPECT_EQ(startup::free_data_file_name(folder), proposed) << present.size();
    }

    // A backup beside a damaged "quillmoor.sqlite" restores under the name proposed.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    // Made in the root, not in the folder, so that it takes none of the names being counted.
    const fs::path source = created("source.sqlite");
    const fs::path backup = folder / "copie.qmbackup";
    {
        auto database = storage::Database::lock_and_open(source);
        ASSERT_TRUE(database.has_value());
        ASSERT_TRUE(storage::backup_repository::create_backup(*database, backup).has_value());
        std::move(*database).close();
    }
    // Its content plays no part in the proposal: the name is taken, so -2 is next. The last check
    // makes sure the damaged file survives the restore beside it.
    write(folder / "quillmoor.sqlite", "endommagé");
    const StartupOutcome accepted = choose(2, backup);
    ASSERT_EQ(accepted.kind, StartupOutcome::Kind::RestoreSourceAccepted) << accepted.message;
    EXPECT_EQ(accepted.restored_name, "quillmoor-2.sqlite");
    const StartupOutcome restored = choose(3, folder / accepted.restored_name, backup);
    EXPECT_EQ(restored.kind, StartupOutcome::Kind::Ready) << restored.message;
    EXPECT_EQ(read(folder / "quillmoor.sqlite"), "endommagé");
}

TEST_F(StartupDataFileTest, AFileHeldByAnotherInstanceIsRefusedWithItsMessage) {
    const fs::path path = created("tenu.sqlite");
    // The holder lives in this same process, so the lock has to conflict between two openings here
    // and not just between two programs.
    auto holder = storage::Database::lock_and_open(path);
    ASSERT_TRUE(holder.has_value());
    EXPECT_EQ(startup::check_existing_data_file(path),
              "Ce fichier de données est déjà utilisé par une autre instance de Quillmoor.");
    std::move(*holder).close();
}

TEST(StartupWindowSizes, TheStoredSizeIsRaisedToTheMinimumOnly) {
    using desktop_window::initial_size;
    EXPECT_EQ(initial_size(std::nullopt), (std::pair<std::uint32_t, std::uint32_t>{1920, 1080}));
    // Sizes are width then height, with 1280 by 720 as the minimum. 1000 by 600 is raised on both
    // sides, 1281 by 721 is just above and stays, and the final flag does not change the result.
    const std::pair<WindowGeometry, std::pair<std::uint32_t, std::uint32_t>> cases[] = {
        {{std::nullopt, 1000, 600, false}, {1280, 720}},
        {{std::nullopt, 1024, 700, true}, {1280, 720}},
        {{std::nullopt, 2560, 1440, false}, {2560, 1440}},
        {{std::nullopt, 1281, 721, false}, {1281, 721}},
    };
    for (const auto& [stored, expected] : cases) EXPECT_EQ(initial_size(stored), expected) << stored.width;
}

// The start-up and unlock windows in logical pixels: 760 by 640, at least 680 by 620, and
// never more than the screen's room, which a large display scale makes small.
TEST(StartupWindowSizes, TheStartWindowsKeepTheirLogicalSizeWithinTheScreensRoom) {
    using desktop_window::FixedWindowSizes;
    // Each result gives the opening size, then the minimum size, and every number is capped by the
    // room. In 853 by 480 the widths 760 and 680 fit, while the heights 640 and 620 both drop to
    // 480. In 700 by 630 only the opening size shrinks. Negative room counts as zero, so no size
    // is ever below it.
    const std::pair<std::pair<double, double>, FixedWindowSizes> cases[] = {
        {{1920, 1040}, {760, 640, 680, 620}},
        // 1280 x 720 at scale 1.5 and at 2, less a task bar.
        {{853, 480}, {760, 480, 680, 480}},
        {{640, 330}, {640, 330, 640, 330}},
        {{700, 630}, {700, 630, 680, 620}},
        {{-5, 0}, {0, 0, 0, 0}},
    };
    for (const auto& [room, sizes] : cases) {
        EXPECT_EQ(desktop_window::fixed_window_sizes(room.first, room.second), sizes)
            << room.first << "x" << room.second;
    }
}

TEST(UnlockAnswerTime, OnlyAWrongPasswordWaits) {
    // The function only computes a time, so nothing sleeps here: with a start at 5 s, a right
    // password is answered at 5 s and a wrong one at 5.7 s.
    const auto start = std::chrono::steady_clock::time_point{} + std::chrono::seconds(5);
    EXPECT_EQ(unlock::answer_time(start, true), start);
    EXPECT_EQ(unlock::answer_time(start, false), start + std::chrono::milliseconds(700));
}

}  // namespace
}  // namespace quillmoor::app
