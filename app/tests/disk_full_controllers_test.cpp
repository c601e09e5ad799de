// A save that meets a full disk or an I/O error, for each kind of write a screen makes (a
// transaction, an account, the international preferences): the screen says it was not
// saved, keeps what the user typed in its open editor, shows the stored rows unchanged,
// and the same save succeeds once the disk has room again. The disk is SQLite's test file
// layer (every write failing from the first) and the platform's fault seam for the
// program's own files.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app_state.hpp"
#include "controller_fixture.hpp"
#include "controllers/accounts_controller.hpp"
#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/error_message.hpp"
#include "controllers/settings/international_preferences_controller.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/international_preferences.hpp"
#include "quillmoor/storage/sqlite.hpp"
#include "quillmoor/testing/fault_vfs.hpp"
#include "quillmoor/testing/file_faults.hpp"
#include "transactions_controller_editor_support.hpp"

namespace quillmoor::app {
namespace {

namespace vfs = quillmoor::testing::fault_vfs;

// What each fault makes a save say: the disk's own line, whatever the screen (the user can
// free space, or look at the disk; nothing in the typed values is at fault).
struct DiskFault {
    const char* name;
    int code;
    const char* line;
};
const std::vector<DiskFault> kDiskFaults{
    {"a full disk", SQLITE_FULL, "Le disque est plein : rien n'a été enregistré. Libérez de la place puis réessayez."},
    {"an I/O error", SQLITE_IOERR_WRITE,
     "Erreur du disque : rien n'a été enregistré. Réessayez ; si l'erreur revient, vérifiez le disque."}};

// Every write of SQLite fails from now on (a disk that stays full or broken).
void break_the_disk(int code) {
    vfs::arm();
    vfs::plan({vfs::Call::write, 1, code, true});
}

class DiskFullTransactionSaveTest : public testing::TransactionEditorFixture {
protected:
    // Before any connection of the case opens: each takes the process's default file layer.
    static void SetUpTestSuite() { vfs::install(); }
    void TearDown() override {
        vfs::disarm();
        TransactionEditorFixture::TearDown();
    }
    void save(const QString& amount, const QString& label) {
        window().save_transaction(0, QStringLiteral("2024-03-12"), 0, amount, label, 1, 0, 0, -1);
    }
};

TEST_F(DiskFullTransactionSaveTest, TheEditorStaysAsTypedWithItsMessageAndTheListAsStored) {
    for (const auto& fault : kDiskFaults) {
        SCOPED_TRACE(fault.name);
        reload();
        const int listed = window().get_transactions()->count();
        window().new_transaction();
        runner().run_until_idle();
        set_lines({{"6", 1}, {"6,34", 2}});
        break_the_disk(fault.code);
        const QString label = QString::fromUtf8(fault.name);
        save(QStringLiteral("12,34"), label);
        runner().run_until_idle();
        ASSERT_TRUE(vfs::fired());
        vfs::disarm();
        EXPECT_EQ(window().get_editor_mode(), 1) << "the editor stays open";
        EXPECT_EQ(window().get_category_picker_items()->count(), 2) << "with its lines";
        EXPECT_EQ(status(), fault.line);
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(window().get_transactions()->count(), listed);
        const std::string stored =
            "SELECT CAST(count(*) AS TEXT) AS v FROM transactions WHERE label = '" + std::string{fault.name} + "'";
        EXPECT_EQ(column(stored), std::vector<std::string>{"0"});

        // The disk has room again: the same save goes through.
        save(QStringLiteral("12,34"), label);
        runner().run_until_idle();
        EXPECT_EQ(window().get_editor_mode(), 0);
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_transactions()->count(), listed + 1);
        EXPECT_EQ(column(stored), std::vector<std::string>{"1"});
    }
}

class DiskFullAccountSaveTest : public testing::ControllerTest {
protected:
    static void SetUpTestSuite() { vfs::install(); }
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id().to_string();
        window().set_main_currency("EUR");
        controllers::AccountsController{
            context(), database(), [] { return *domain::CalendarDate::from_ymd(2026, 3, 31); }, [](const QString&) {}}
            .register_callbacks();
    }
    void TearDown() override {
        vfs::disarm();
        ControllerTest::TearDown();
    }
    void load() {
        window().load_accounts();
        runner().run_until_idle();
    }
    // The page's members that the window names generically.
    controllers::accounts_controller::AccountsView page() { return controllers::accounts_controller::view(window()); }
    std::string ann_;
};

TEST_F(DiskFullAccountSaveTest, TheEditorStaysOpenWithItsMessageAndTheListAsStored) {
    for (const auto& fault : kDiskFaults) {
        SCOPED_TRACE(fault.name);
        load();
        const int listed = window().get_accounts()->count();
        window().new_account();  // Ann, the only person, is its owner already
        break_the_disk(fault.code);
        const QString name = QString::fromUtf8(fault.name);
        window().save_account(name, "CHF", "-120,50", 3, "");
        runner().run_until_idle();
        ASSERT_TRUE(vfs::fired());
        vfs::disarm();
        EXPECT_TRUE(page().editor_open()) << "the editor stays open";
        EXPECT_FALSE(window().get_accounts_status_text().isEmpty()) << "and says it was not saved";
        EXPECT_EQ(window().get_accounts_status_text().toStdString(), fault.line);
        EXPECT_FALSE(page().busy());
        EXPECT_EQ(window().get_accounts()->count(), listed);
        const std::string stored =
            "SELECT CAST(count(*) AS TEXT) AS v FROM accounts WHERE name = '" + std::string{fault.name} + "'";
        EXPECT_EQ(column(stored), std::vector<std::string>{"0"});

        window().save_account(name, "CHF", "-120,50", 3, "");
        runner().run_until_idle();
        EXPECT_FALSE(page().editor_open());
        EXPECT_EQ(window().get_accounts()->count(), listed + 1);
        EXPECT_EQ(column(stored), std::vector<std::string>{"1"});
    }
}

class DiskFullPreferencesSaveTest : public testing::ControllerTest {
protected:
    static void SetUpTestSuite() { vfs::install(); }
    void SetUp() override {
        ControllerTest::SetUp();
        state_file_ = root() / "Quillmoor" / "app-state.json";
        std::filesystem::create_directories(state_file_.parent_path());
        controllers::international_preferences::UiHooks hooks{[](std::string_view) {}};
        controller_.emplace(context(), database(), state_file_, std::move(hooks));
        controller_->register_callbacks();
    }
    void TearDown() override {
        vfs::disarm();
        ControllerTest::TearDown();
    }
    std::vector<std::string> stored() {
        auto values = storage::international_preferences::load(database());
        EXPECT_TRUE(values.has_value());
        if (!values) return {};
        return {values->language(), values->locale(), values->main_currency().code()};
    }
    std::string error_line() { return window().get_preferences_error_text().toStdString(); }

    std::filesystem::path state_file_;
    std::optional<controllers::InternationalPreferencesController> controller_;
};

TEST_F(DiskFullPreferencesSaveTest, TheChoicesGoBackToWhatIsStoredWithTheMessage) {
    const auto before = stored();
    for (const auto& fault : kDiskFaults) {
        SCOPED_TRACE(fault.name);
        break_the_disk(fault.code);
        window().set_language_index(1);
        window().save_international_preferences(1, 1, 1);
        runner().run_until_idle();
        ASSERT_TRUE(vfs::fired());
        vfs::disarm();
        EXPECT_EQ(error_line(), "Impossible d’enregistrer les préférences.");
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(window().get_language_index(), 0) << "the choice shown is the stored one";
    }
    window().save_international_preferences(1, 1, 1);
    runner().run_until_idle();
    EXPECT_EQ(error_line(), "");
    EXPECT_NE(stored(), before);
}

// The state file beside the data file: a full disk while it is rewritten leaves the one
// already there whole, and the choice stored in the data file stands.
TEST_F(DiskFullPreferencesSaveTest, AStateFileThatCannotBeRewrittenStaysWhole) {
    ASSERT_TRUE(app_state::set_last_database_path(state_file_, database().path()));
    const auto read_state = [&] { return app_state::read(state_file_); };
    ASSERT_TRUE(read_state());
    for (const int error : {ENOSPC, EIO}) {
        SCOPED_TRACE(error);
        quillmoor::testing::FailingFileOperations files;
        files.plan({quillmoor::testing::FailingFileOperations::Operation::write, 1, error, true});
        window().save_international_preferences(2, 2, 2);
        runner().run_until_idle();
        EXPECT_TRUE(files.fired());
        auto state = read_state();
        ASSERT_TRUE(state) << "the old state file is still whole";
        ASSERT_TRUE(state->last_database_path.has_value());
        EXPECT_EQ(state->last_database_path->filename(), database().path().filename());
        EXPECT_FALSE(error_line().empty()) << "the failure is said";
    }
    for (const auto& entry : std::filesystem::directory_iterator{state_file_.parent_path()}) {
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    }
}

// How a refusal of SQLite reaches the screens: only the disk's own refusals get their line.
TEST(DiskFullMapping, OnlyTheDisksRefusalsGetTheirOwnLine) {
    using Kind = application::ApplicationError::Kind;
    struct Case {
        const char* name;
        storage::SqlError error;
        Kind kind;
        std::optional<std::string_view> line;
    };
    const std::vector<Case> cases{
        {"a full disk",
         {storage::SqlError::Kind::Sqlite, SQLITE_FULL, "database or disk is full"},
         Kind::DiskFull,
         controllers::disk_full_text},
        {"an I/O error on write",
         {storage::SqlError::Kind::Sqlite, SQLITE_IOERR_WRITE, "disk I/O error"},
         Kind::DiskFailure,
         controllers::disk_failure_text},
        {"an I/O error on sync",
         {storage::SqlError::Kind::Sqlite, SQLITE_IOERR_FSYNC, "disk I/O error"},
         Kind::DiskFailure,
         controllers::disk_failure_text},
        {"a constraint",
         {storage::SqlError::Kind::Sqlite, SQLITE_CONSTRAINT_UNIQUE, "UNIQUE"},
         Kind::Repository,
         std::nullopt},
        {"a busy file",
         {storage::SqlError::Kind::Sqlite, SQLITE_BUSY, "database is locked"},
         Kind::Repository,
         std::nullopt},
        {"a closed pool", storage::SqlError::pool_closed(), Kind::Repository, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = storage::repository_error(c.error);
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_EQ(controllers::shared_save_failure_text(error), c.line);
    }
}

}  // namespace
}  // namespace quillmoor::app
