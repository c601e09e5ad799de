/*
 * Checks that a spoiled restore journal is refused without a change on disk, and that the start-up
 * window has words for each kind of failure. The fixture makes a real data file in a temporary
 * folder, keeps the serialized identity of that file and asks the storage layer where its journal
 * belongs. The first test rebuilds a whole journal for each case, spoils it, opens the data file
 * by two routes and compares the messages and the folder tree. The second needs no files: it
 * passes each listed error kind through the wording functions and then through the translation for
 * each slot.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "backup_messages.hpp"
#include "quillmoor/storage/backup_records.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "startup/startup.hpp"
#include "startup/startup_choice.hpp"
#include "startup_status_texts.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app {
namespace {

namespace fs = std::filesystem;

// Both tests walk this list, and a failure prints the slot as its number. A slot added to the
// enumeration is tested only once it is added here too.
constexpr UiLanguageSlot every_slot[] = {UiLanguageSlot::Source,  UiLanguageSlot::German, UiLanguageSlot::English,
                                         UiLanguageSlot::Spanish, UiLanguageSlot::French, UiLanguageSlot::Portuguese};

// The whole content of a valid ready file, line end included: the case that ends it with \r\n
// instead of \n has to be refused.
constexpr std::string_view marker_text = "Quillmoor restore v1\n";

// Every entry under a folder, links not followed: its kind and, for a file, its size and a
// digest of its bytes. The data file's lock file, which every start takes, is left aside.
std::map<std::string, std::string> tree_of(const fs::path& folder) {
    // Keyed by the path relative to the folder, so two snapshots compare with == and an added,
    // removed or changed entry makes them differ.
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.path().extension() == ".lock") continue;
        // Links have to be caught first: is_directory() follows a link, so a link to a folder
        // would otherwise be recorded as a plain folder.
        if (entry.is_symlink()) {
            tree[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            tree[name] = "folder";
        } else {
            std::ifstream in{entry.path(), std::ios::binary};
            std::ostringstream bytes;
            // An empty file inserts nothing and sets the failbit of the string stream, but str()
            // still gives an empty string, so the file is recorded with 0 bytes.
            bytes << in.rdbuf();
            tree[name] =
                std::to_string(bytes.str().size()) + " bytes, " + std::to_string(std::hash<std::string>{}(bytes.str()));
        }
    }
    return tree;
}

class StartupRecoveryTest : public testing::TempAppData {
protected:
    void SetUp() override {
        TempAppData::SetUp();
        state_file_ = root() / "Quillmoor" / "app-state.json";
        // Links in the temporary path are resolved here, so the target paths that the cases write
        // into JSON by hand differ from the real one only where a case means them to.
        folder_ = fs::canonical(root());
        data_file_ = folder_ / "comptes.sqlite";
        // Choice 0 has to leave a data file behind, since write_whole_journal() copies it. A fatal
        // failure here ends the test, as GoogleTest runs no test body after one in SetUp().
        ASSERT_EQ(startup::open_data_file(0, data_file_, state_file_, std::nullopt).kind,
                  startup::StartupOutcome::Kind::Ready);
        auto identity = storage::Identity::for_data_file(data_file_);
        ASSERT_TRUE(identity.has_value());
        // The exact text that counts as right in destination.json; cases append to it, or put it
        // behind a link.
        destination_ = identity->serialize().value();
        journal_ = storage::backup_restore::pending_restore_dir(data_file_).value();
    }

    // A journal as the preparation of a restore publishes it, before a case spoils it.
    void write_whole_journal(const fs::path& journal) const {
        // Needs a path that is free: create_directory() makes one level only, and copy_file()
        // throws when its target is already there.
        fs::create_directory(journal);
        write(journal / "destination.json", destination_);
        fs::copy_file(data_file_, journal / "selected.qmbackup");
        fs::copy_file(data_file_, journal / "previous.qmbackup");
        write(journal / "ready", marker_text);
    }

    fs::path state_file_;
    fs::path folder_;
    fs::path data_file_;
    fs::path journal_;
    std::string destination_;
};

// A restore journal that fails one of the checks made before anything is changed (its
// destination does not name this data file as the preparation writes it, or a marker is not
// one) is never applied: both ways of opening the file, at start and from the start-up
// window's choice, say that recovery is required and where the rescue files are, in every
// language, and leave every file as it was.
TEST_F(StartupRecoveryTest, AJournalThatFailsItsChecksIsNamedAndLeftAsItIs) {
    struct Case {
        const char* name;
        // Gets the journal folder, the right destination text and the path of the data file, and
        // changes the journal on disk.
        std::function<void(const fs::path& journal, const std::string& destination, const fs::path& data_file)> spoil;
    };
    const auto replace = [](const fs::path& path, std::string_view bytes) {
        // Whatever is at the path goes first, so the new bytes land in a fresh file and are not
        // written through a link or over a folder.
        fs::remove_all(path);
        write(path, bytes);
    };
    // Each case spoils one thing in a whole journal, save the first, which breaks the destination
    // and also drops the marker.
    const Case cases[] = {
        {"a destination that is no JSON and no ready marker",
         [&](const fs::path& j, const std::string&, const fs::path&) {
             replace(j / "destination.json", "{version: 2, target:");
             fs::remove(j / "ready");
         }},
        {"a destination that is no JSON", [&](const fs::path& j, const std::string&,
                                              const fs::path&) { replace(j / "destination.json", "pas du JSON"); }},
        {"a destination with text after its record",
         [&](const fs::path& j, const std::string& d, const fs::path&) { replace(j / "destination.json", d + " x"); }},
        {"an empty destination",
         [&](const fs::path& j, const std::string&, const fs::path&) { replace(j / "destination.json", ""); }},
        {"no destination",
         [](const fs::path& j, const std::string&, const fs::path&) { fs::remove(j / "destination.json"); }},
        {"a destination that is a folder",
         [](const fs::path& j, const std::string&, const fs::path&) {
             // The file has to go first, as a folder cannot be created under a name that a file
             // holds.
             fs::remove(j / "destination.json");
             fs::create_directory(j / "destination.json");
         }},
        {"a destination that is a link to a right one",
         [&](const fs::path& j, const std::string& d, const fs::path& f) {
             // The linked file holds the right bytes, so the link itself is the only reason left
             // to refuse the journal.
             write(f.parent_path() / "destination-copy.json", d);
             fs::remove(j / "destination.json");
             fs::create_symlink(f.parent_path() / "destination-copy.json", j / "destination.json");
         }},
        {"a destination of version 1",
         [&](const fs::path& j, const std::string&, const fs::path& f) {
             // The target is the right one here, so the refusal can only come from the version.
             replace(j / "destination.json", R"({"version":1,"target":")" + f.string() + R"("})");
         }},
        {"a destination with another key",
         [&](const fs::path& j, const std::string&, const fs::path& f) {
             replace(j / "destination.json", R"({"version":2,"target":")" + f.string() + R"(","x":1})");
         }},
        {"a destination naming another data file",
         [&](const fs::path& j, const std::string&, const fs::path& f) {
             replace(j / "destination.json",
                     R"({"version":2,"target":")" + (f.parent_path() / "autre.sqlite").string() + R"("})");
         }},
        {"a destination naming the file in another letter case",
         [&](const fs::path& j, const std::string&, const fs::path& f) {
             // Only the first letter differs. Even on a file system that ignores case, where this
             // path would open the same file, the names have to match as text.
             replace(j / "destination.json",
                     R"({"version":2,"target":")" + (f.parent_path() / "Comptes.sqlite").string() + R"("})");
         }},
        {"no ready marker", [](const fs::path& j, const std::string&, const fs::path&) { fs::remove(j / "ready"); }},
        {"a ready holding other text", [&](const fs::path& j, const std::string&,
                                           const fs::path&) { replace(j / "ready", "Quillmoor restore v1\r\n"); }},
        {"a ready that is a folder",
         [](const fs::path& j, const std::string&, const fs::path&) {
             fs::remove(j / "ready");
             fs::create_directory(j / "ready");
         }},
        {"a ready that is a link to a marker",
         [&](const fs::path& j, const std::string&, const fs::path& f) {
             write(f.parent_path() / "marker", marker_text);
             fs::remove(j / "ready");
             fs::create_symlink(f.parent_path() / "marker", j / "ready");
         }},
        {"a swapping that is a folder",
         [](const fs::path& j, const std::string&, const fs::path&) { fs::create_directory(j / "swapping"); }},
        {"a journal folder that is a link to a whole journal",
         [](const fs::path& j, const std::string&, const fs::path& f) {
             // The whole journal moves beside the data file and a link takes its place, so each
             // file read through the link is right and only the folder itself is not a real one.
             fs::rename(j, f.parent_path() / "ailleurs");
             fs::create_directory_symlink(f.parent_path() / "ailleurs", j);
         }},
        {"a complete holding other text",
         [](const fs::path& j, const std::string&, const fs::path&) { write(j / "complete", "fini"); }},
    };
    const std::string required_fr{recovery_required_message.fr};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all() removes a link and not what it points to, so after the linked journal case
        // the folder "ailleurs" has to be cleared on its own. For the paths a case did not create,
        // these calls do nothing.
        fs::remove_all(journal_);
        fs::remove_all(folder_ / "ailleurs");
        fs::remove(folder_ / "destination-copy.json");
        fs::remove(folder_ / "marker");
        write_whole_journal(journal_);
        c.spoil(journal_, destination_, data_file_);
        // Taken after the spoiling, so the comparison at the end covers only what the two ways of
        // opening did.
        const auto before = tree_of(folder_);

        auto at_start = storage::backup_restore::apply_pending_restore(data_file_);
        ASSERT_FALSE(at_start.has_value()) << "the journal was applied";
        const std::string started = startup::remembered_file_error_text(at_start.error(), data_file_);
        // Choice 1 opens the same file again with the journal still in place, so the second route
        // meets what the first one left.
        const std::string chosen = startup::open_data_file(1, data_file_, state_file_, std::nullopt).message;
        for (const UiLanguageSlot slot : every_slot) {
            // Both routes give a text that startup_status_line() turns into the wording of the
            // slot, so the two have to end in the same translation.
            const std::string_view expected = pick_translation(recovery_required_message, slot);
            EXPECT_EQ(startup_status_line(started, slot), expected) << "at start, slot " << static_cast<int>(slot);
            EXPECT_EQ(startup_status_line(chosen, slot), expected) << "chosen, slot " << static_cast<int>(slot);
        }
        EXPECT_EQ(started, required_fr);
        // One comparison after both routes: a change made by either shows up here, including a
        // link replaced by a file or a marker added.
        EXPECT_EQ(tree_of(folder_), before);
    }
}

// The start-up window words every refusal the start can name, from the list of the kinds of
// failure: a kind it did not know would read only as a file that does not open.
TEST(StartupStatusWords, EveryRefusalOfTheStartIsWordedInEveryLanguage) {
    const fs::path file = "/dossier/comptes.sqlite";
    for (const BackupErrorKind kind : storage::every_backup_error_kind) {
        SCOPED_TRACE(std::string(storage::debug_name(kind)));
        // The same kind is worded by two functions, one that gets only the kind and one that also
        // gets the path of the remembered file.
        for (const std::string& text :
             {startup::database_error_text(kind), startup::remembered_file_error_text(kind, file)}) {
            // The Source slot passes the text through unchanged, which makes it the reference for
            // the other slots.
            EXPECT_EQ(startup_status_line(text, UiLanguageSlot::Source), text);
            for (const UiLanguageSlot slot : every_slot) {
                const std::string shown = startup_status_line(text, slot);
                // "?" is a text with no translation, so it gives the fallback wording of the slot;
                // a kind that reads the same was not recognised.
                EXPECT_NE(shown, startup_status_line("?", slot)) << "slot " << static_cast<int>(slot);
                // The texts are written in French, so in these two slots an unchanged text is
                // right; in the other four it means a missing translation.
                if (slot != UiLanguageSlot::Source && slot != UiLanguageSlot::French) {
                    EXPECT_NE(shown, text) << "left in French in slot " << static_cast<int>(slot);
                }
            }
        }
    }
}

}  // namespace
}  // namespace quillmoor::app
