// A restore journal left beside the data file that fails its checks, as a user meets it at
// the next start: the start-up window says that recovery is required and where the rescue
// files are, in the window's language, and every file stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/storage/backup_restore.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

class StartupRecoveryEndToEndTest : public EndToEndTest {};

TEST_F(StartupRecoveryEndToEndTest, AJournalWhoseDestinationDoesNotReadIsNamedAtTheNextStart) {
    const fs::path path = make_data_file();
    ASSERT_TRUE(app_state::set_last_database_path(folder_ / "app-state.json", path));
    const auto journal = storage::backup_restore::pending_restore_dir(path);
    ASSERT_TRUE(journal.has_value());
    // Made by hand: a destination that is no JSON, no "ready" marker.
    fs::create_directory(*journal);
    write(*journal / "destination.json", "{version: 2, target:");
    write(*journal / "selected.qmbackup", read_bytes(path));
    const std::string data = read_bytes(path);
    const std::string message =
        "Récupération nécessaire : les fichiers de secours ont été conservés dans le dossier de données.";
    // language, what the status line reads
    const std::vector<std::tuple<std::string, std::string>> cases{
        {"pt", "É necessária uma recuperação: os ficheiros de recuperação foram mantidos na pasta de dados."},
        {"en", "Recovery required: rescue files have been retained in the data folder."},
    };
    for (const auto& [language, shown] : cases) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", language));
        fs::remove(report_);
        const int pid = start_driven();
        const ReportLine window = wait_for_report("startup-window", pid, message);
        EXPECT_EQ(window.fields.at(1), message);
        EXPECT_EQ(window.fields.at(3), shown) << "the status line reads it in the window's language";
        EXPECT_EQ(terminate(pid), 0);
        EXPECT_EQ(read_bytes(path), data) << "the data file is left as it was";
        EXPECT_EQ(read_bytes(*journal / "destination.json"), "{version: 2, target:");
        EXPECT_EQ(read_bytes(*journal / "selected.qmbackup"), data);
        EXPECT_FALSE(fs::exists(*journal / "ready"));
    }
}

}  // namespace
}  // namespace quillmoor::app
