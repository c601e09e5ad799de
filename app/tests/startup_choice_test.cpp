/*
 * Checks how the start settles on a data file and what it tells the user when it can't. The choice
 * weighs the remembered path, the default path and any restore journal folder lying beside them,
 * and gives a path, a message, or neither on a first run. Other tests fix the journal folder's
 * name, the folder the chooser opens on, and the French texts for files that fail to open. They
 * work on real files in a temporary folder, since the outcome depends on what exists on disk.
 */
#include <filesystem>
#include <string>

#include "quillmoor/storage/digest.hpp"
#include "startup/startup.hpp"
#include "startup/startup_window_controller.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;

class StartupChoiceTest : public testing::TempAppData {
protected:
    void SetUp() override {
        TempAppData::SetUp();
        auto path = app_paths::default_database_path();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty default_path_.
        ASSERT_TRUE(path.has_value());
        default_path_ = *path;
        fs::create_directories(default_path_.parent_path());
        // The root is made canonical, not the whole path: the remembered file does not exist yet,
        // and canonical fails on a missing path.
        remembered_ = fs::canonical(root()) / "remembered.sqlite";
    }
    // A journal folder as the restore preparation leaves it.
    void prepare_restore_for(const fs::path& data_file) {
        // An empty folder of the right name is enough to count as a pending restore; nothing is
        // put inside it.
        const auto folder = startup::restore_journal_folder(data_file);
        ASSERT_TRUE(folder.has_value());
        fs::create_directory(*folder);
    }
    [[nodiscard]] app_state::AppState remembering(const fs::path& path) const {
        app_state::AppState state;
        state.last_database_path = path;
        return state;
    }

    fs::path default_path_;
    fs::path remembered_;
};

TEST_F(StartupChoiceTest, DefaultDataFileLiesInTheDataFolder) {
    EXPECT_EQ(default_path_, root() / "Quillmoor" / "quillmoor.sqlite");
    EXPECT_FALSE(fs::exists(default_path_));
}

TEST_F(StartupChoiceTest, RememberedFileWinsAndItsLossIsNeverReplacedByTheDefault) {
    write(default_path_, "");
    write(remembered_, "");
    EXPECT_EQ(startup::choose_database_path(remembering(remembered_), default_path_),
              (DataFileChoice{remembered_, std::nullopt}));

    // The default file is still there, yet it is not chosen: opening it in silence would show the
    // user other accounts than the ones last used.
    fs::remove(remembered_);
    EXPECT_EQ(startup::choose_database_path(remembering(remembered_), default_path_),
              (DataFileChoice{std::nullopt, startup::previous_file_missing}));

    // A folder under the remembered name counts as a missing file, so a check for mere existence
    // would not be enough.
    fs::create_directory(remembered_);
    EXPECT_EQ(startup::choose_database_path(remembering(remembered_), default_path_),
              (DataFileChoice{std::nullopt, startup::previous_file_missing}));
}

TEST_F(StartupChoiceTest, APendingRestoreKeepsAMissingFileChosen) {
    // Neither data file exists in this test. The journal folder alone keeps the path chosen, so
    // that an interrupted restore can be taken up again instead of being reported as a lost file.
    prepare_restore_for(remembered_);
    EXPECT_TRUE(startup::pending_restore_exists(remembered_));
    EXPECT_EQ(startup::choose_database_path(remembering(remembered_), default_path_),
              (DataFileChoice{remembered_, std::nullopt}));

    prepare_restore_for(default_path_);
    EXPECT_EQ(startup::choose_database_path({}, default_path_), (DataFileChoice{default_path_, std::nullopt}));
}

TEST_F(StartupChoiceTest, FirstRunAndAnUnreadableStateFile) {
    // With no remembered path and no default file the choice holds neither path nor message: a
    // first run is not an error.
    EXPECT_EQ(startup::choose_database_path({}, default_path_), DataFileChoice{});
    write(default_path_, "");
    EXPECT_EQ(startup::choose_database_path({}, default_path_), (DataFileChoice{default_path_, std::nullopt}));

    // The default file exists by now, so this shows that an unreadable state is reported and does
    // not fall back on the default. The readable but empty state below does take it.
    const IoResult<app_state::AppState> unreadable = std::unexpected(IoError{IoError::Kind::InvalidData, "x", 0});
    EXPECT_EQ(startup::choose_database_path_at_start(unreadable, default_path_),
              (DataFileChoice{std::nullopt, startup::state_file_unreadable}));
    EXPECT_EQ(startup::choose_database_path_at_start(app_state::AppState{}, default_path_),
              (DataFileChoice{default_path_, std::nullopt}));
}

TEST_F(StartupChoiceTest, JournalFolderIsNamedAfterTheDataFileIdentity) {
    const fs::path base = fs::canonical(root());
    // The quotes in the name test the escaping: the identity is JSON text, so each one must appear
    // as \" in what is hashed.
    const fs::path data_file = base / "my \"budget\".sqlite";
    const auto folder = startup::restore_journal_folder(data_file);
    ASSERT_TRUE(folder.has_value());
    // The raw string keeps its backslashes. The base path is inserted as it is, so this expected
    // text holds only while the temporary folder's path has no character that JSON escapes.
    const std::string identity = R"({"version":2,"target":")" + base.string() + R"(/my \"budget\".sqlite"})";
    EXPECT_EQ(*folder, base / (".pending_restore-" + storage::to_hex(storage::sha256(identity))));
    // 17 characters for ".pending_restore-" and 64 hexadecimal digits for the SHA-256 make 81.
    EXPECT_EQ(folder->filename().string().size(), 81u);
    EXPECT_NE(startup::restore_journal_folder(base / "other.sqlite"), folder);
    // The byte 0xFF never occurs in UTF-8, so this path can't be written into the identity and
    // gets no folder name.
    EXPECT_FALSE(startup::restore_journal_folder(base / "bad\xFF.sqlite").has_value());

    // A path without a file name has no journal, and no pending restore.
    EXPECT_FALSE(startup::pending_restore_exists(root() / "missing" / ".."));
    EXPECT_FALSE(startup::pending_restore_exists(root() / "nowhere" / "file.sqlite"));
}

// A fixture of its own, because the SetUp of StartupChoiceTest already creates the default file's
// folder, which must be absent here.
class FirstFolderTest : public testing::TempAppData {};

TEST_F(FirstFolderTest, TheChooserOpensOnTheDataFolderMadePrivateUnlessItsFolderExists) {
    const fs::path data = root() / "Quillmoor";
    ASSERT_FALSE(fs::exists(data));
    // A first run: the default file's folder is made, for the user alone.
    EXPECT_EQ(startup::startup_folder_for(data), data);
    ASSERT_TRUE(fs::is_directory(data));
    // The mask drops the set-id and sticky bits, leaving the nine access bits to compare with
    // 0700.
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    // A folder that exists is shown as it is; one that vanished gives the data folder, not
    // the folder the program was started from.
    EXPECT_EQ(startup::startup_folder_for(root()), root());
    EXPECT_EQ(startup::startup_folder_for(root() / "gone"), data);
    EXPECT_EQ(startup::startup_folder_for({}), data);
}

// The file the start could not open is named; a damaged one points to its automatic backup
// only when one of its own lies beside it.
TEST_F(StartupChoiceTest, ADamagedFileAtStartIsNamedWithTheWayBackWhenItsBackupIsBeside) {
    const fs::path folder = root() / "dossier";
    const fs::path file = folder / "Comptes du foyer.sqlite";
    // A backup belongs to a data file when its name is that file's stem followed by such a suffix.
    // "Comptes" begins like "Comptes du foyer" but is another stem, so its backup must not be
    // offered.
    const std::string stamp = ".autobackup.20261229-101500-0f8e2a6c-7d1b-4c3e-9a5f-1b2c3d4e5f60.sqlite";
    const std::string named =
        "Le fichier de données « Comptes du foyer.sqlite » est endommagé : Quillmoor ne peut pas "
        "l’ouvrir.";
    const std::string with_backup = named +
                                    " Une sauvegarde automatique est conservée dans son dossier : « Importer une "
                                    "sauvegarde » la restaure dans un nouveau fichier.";
    const std::string without = named + " Restaurez une sauvegarde avec « Importer une sauvegarde ».";
    struct Case {
        std::string beside;  // a file made beside the data file first, if any
        BackupErrorKind kind;
        std::string text;
    };
    const Case cases[] = {
        {"", BackupErrorKind::BackupDamaged, without},
        {"Comptes du foyer" + stamp, BackupErrorKind::BackupDamaged, with_backup},
        {"Comptes du foyer" + stamp, BackupErrorKind::InvalidReferences, with_backup},
        // Another file's backup, or one of ours that is only a folder, is no way back.
        {"Comptes" + stamp, BackupErrorKind::BackupDamaged, without},
        {"Autre" + stamp, BackupErrorKind::BackupDamaged, without},
        // A refusal that is no damage reads as for a chosen file.
        {"Comptes du foyer" + stamp, BackupErrorKind::NotABackup, "Ce fichier n’est pas une base Quillmoor valide."},
        {"", BackupErrorKind::DataFileInUse,
         "Ce fichier de données est déjà utilisé par une autre instance de Quillmoor."},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, or the backup of the previous one would still be
        // found. The data file itself is never created: the text depends on its name and on what
        // lies beside it.
        fs::remove_all(folder);
        fs::create_directory(folder);
        if (!c.beside.empty()) write(folder / c.beside, "sauvegarde");
        EXPECT_EQ(startup::remembered_file_error_text(c.kind, file), c.text) << c.beside;
    }
    // The name is right but it belongs to a folder, which can't be restored from, so the text
    // without a backup is expected.
    fs::remove_all(folder);
    fs::create_directories(folder / ("Comptes du foyer" + stamp));
    EXPECT_EQ(startup::remembered_file_error_text(BackupErrorKind::BackupDamaged, file), without) << "a folder";
}

TEST(StartupErrorText, BackupWordingIsReplacedForDataFiles) {
    struct Case {
        BackupErrorKind kind;
        const char* text;
    };
    // Several kinds share a text because the user can do the same about them: damage and broken
    // references read alike, as do a foreign file and incompatible migrations.
    const Case cases[] = {
        {BackupErrorKind::BackupDamaged, "Le fichier sélectionné est endommagé."},
        {BackupErrorKind::InvalidReferences, "Le fichier sélectionné est endommagé."},
        {BackupErrorKind::NotABackup, "Ce fichier n’est pas une base Quillmoor valide."},
        {BackupErrorKind::IncompatibleMigrations, "Ce fichier n’est pas une base Quillmoor valide."},
        {BackupErrorKind::BackupFromNewerVersion,
         "Ce fichier de données a été créé avec une version plus récente de Quillmoor."},
        {BackupErrorKind::DataFileInUse, "Ce fichier de données est déjà utilisé par une autre instance de Quillmoor."},
        {BackupErrorKind::DestinationExists, "Ce fichier existe déjà. Choisissez un autre nom."},
        {BackupErrorKind::RecoveryRequired,
         "Récupération nécessaire : les fichiers de secours ont été conservés dans le dossier de données."},
        {BackupErrorKind::DataFileReadOnly,
         "Ce fichier de données est en lecture seule : Quillmoor ne peut pas y écrire."},
    };
    for (const auto& c : cases) EXPECT_EQ(startup::database_error_text(c.kind), c.text);
}

}  // namespace
}  // namespace quillmoor::app
