// The categories writes of the settings page as a user waits for them, in the real main
// window (offscreen) with the page controllers installed as the program installs them,
// on the Categories section of a small household (QUILLMOOR_BENCH_TRANSACTIONS
// transactions, default 2,000, and its 120 categories). Each figure is the median of
// several runs, from the click (the callback on the interface object) to the next frame
// drawn with the list reloaded and the buttons enabled again; beside it the floor
// measured in the same run: SQLite itself making the same write in its own transaction
// on the same file, then reading the category list back. Run by hand:
//   quillmoor-bench-category-writes
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include "controllers/controller_context.hpp"
#include "ledger_history.hpp"
#include "main_window.hpp"
#include "main_window_view.hpp"
#include "startup/startup_sequence.hpp"
#include "task_runtime/task_runtime.hpp"
#include "window_bench_support.hpp"

using namespace quillmoor;
using quillmoor::bench::median;
using quillmoor::bench::ms_since;
using quillmoor::bench::must;
using quillmoor::bench::settle;
using quillmoor::bench::wait_for_frame;
using quillmoor::bench::wait_until;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRuns = 9;

// SQLite alone, on a read-write connection of its own set as the program's are: the
// write in one immediate transaction, then the list the section shows read back.
class WriteFloor {
public:
    explicit WriteFloor(const fs::path& file) {
        must(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "floor open");
        exec("PRAGMA foreign_keys = ON");
        exec("PRAGMA synchronous = EXTRA");
        // The program still has this file open while the floor is measured; a lock it holds is
        // waited for up to 5 seconds instead of failing at once.
        sqlite3_busy_timeout(db_, 5000);
    }
    // The destructor closes the handle, so a copy would close it twice.
    WriteFloor(const WriteFloor&) = delete;
    WriteFloor& operator=(const WriteFloor&) = delete;
    ~WriteFloor() { sqlite3_close(db_); }

    // Returns the milliseconds from before BEGIN IMMEDIATE to the last row read back.
    // set_household() has to come first, since the read-back filters on that id.
    double write(const char* sql, const std::vector<std::string>& texts) {
        const auto start = Clock::now();
        exec("BEGIN IMMEDIATE");
        step(sql, texts);
        exec("COMMIT");
        // Runs after COMMIT, outside the write transaction. step() reads no column, so the floor
        // holds no conversion of rows into objects.
        step("SELECT id, household_id, name, kind, group_name, preset_key FROM categories WHERE household_id = ?",
             {household_});
        return ms_since(start);
    }

    void set_household(std::string id) { household_ = std::move(id); }

    // First column of the first row, or an empty string when there is no row. The text is copied
    // before sqlite3_finalize, which ends the life of SQLite's pointer.
    std::string text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        must(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db_));
        std::string out;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return out;
    }

private:
    void exec(const char* sql) { must(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql); }

    // Runs one statement to its end, passing over its rows. SQLite numbers parameters from 1, so
    // texts[0] goes to the first `?`. Any end but SQLITE_DONE, such as a constraint error, goes to
    // must().
    void step(const char* sql, const std::vector<std::string>& texts) {
        sqlite3_stmt* statement = nullptr;
        must(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db_));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            sqlite3_bind_text(statement, static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {}
        must(rc == SQLITE_DONE, sqlite3_errmsg(db_));
        sqlite3_finalize(statement);
    }

    sqlite3* db_ = nullptr;
    std::string household_;
};

void report(const char* what, double ms, double floor) {
    std::printf("%-44s %8.1f ms   floor %6.2f ms   ratio %7.1f\n", what, ms, floor, ms / floor);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, because Qt picks its platform plugin while
    // constructing it. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const int transactions = bench::ledger_history::transaction_count(2000);
    const fs::path generated = bench::ledger_history::generated_file(transactions);
    // The writes go to this copy, so the generated file keeps its content. The process id keeps
    // two benches running at once off each other's file.
    const fs::path file =
        generated.parent_path() / ("quillmoor-category-writes-bench-" + std::to_string(::getpid()) + ".sqlite");
    fs::copy_file(generated, file, fs::copy_options::overwrite_existing);
    std::printf("%d transactions, %d categories\n", transactions, bench::ledger_history::kCategories);

    {
        auto opened = storage::Database::lock_and_open(file);
        must(opened.has_value(), "open");
        const storage::Database& database = *opened;
        auto runtime = std::make_shared<app::task_runtime::TaskRuntime>();
        {
            app::MainWindow window;
            auto view = app::MainWindowView::create(window);
            must(view.has_value(), "view");
            must((*view)->show().has_value(), "shown");
            QQuickWindow& platform_window = (*view)->window();
            const auto context = app::controllers::program_context(window, runtime);
            app::install_page_controllers(context, database);
            window.set_settings_section(app::MainWindow::SettingsSection::categories);
            window.set_current_page(app::MainWindow::Page::settings);
            // The model may still be null here, so the pointer is tested before rowCount().
            // id_named() below relies on this wait and does not test it again.
            wait_until([&] {
                return window.get_categories_rows() != nullptr && window.get_categories_rows()->rowCount() > 0;
            });
            settle(1000);

            // Searches the displayed list, not the database, so a hit proves that the page's model
            // was reloaded. Gives an empty string when no row has the name, which the add and
            // delete conditions test for.
            const auto id_named = [&](const QString& name) {
                const auto* rows = window.get_categories_rows();
                const auto roles = rows->roleNames();
                for (int row = 0; row < rows->rowCount(); ++row) {
                    if (rows->data(rows->index(row), roles.key("name")).toString() == name) {
                        return rows->data(rows->index(row), roles.key("id")).toString();
                    }
                }
                return QString();
            };
            // The time from `write()` to the frame after the list shows the change and the
            // buttons are enabled again.
            const auto measure = [&](const std::function<void()>& write, const std::function<bool()>& shown) {
                const auto start = Clock::now();
                write();
                // Both conditions are needed: shown() ties the wait to this very write, while the
                // busy flag alone could already read false with the old list still in place.
                wait_until([&] { return shown() && !window.get_categories_busy(); });
                wait_for_frame(platform_window);
                return ms_since(start);
            };

            std::vector<double> adds;
            std::vector<double> renames;
            std::vector<double> deletes;
            // Each run adds, renames and deletes one category, so the list is back to its starting
            // length for the next. Run 3 goes from "Bench 3" to "Bench 3 bis" to gone.
            for (int run = 0; run < kRuns; ++run) {
                const QString name = QStringLiteral("Bench %1").arg(run);
                const QString renamed = name + QStringLiteral(" bis");
                adds.push_back(measure(
                    [&] {
                        // The id is cleared because the rename of the run before put a category's
                        // id there. Setting these properties counts in the measured time.
                        window.set_category_editor_id(QString());
                        window.set_category_editor_new_subcategory(false);
                        window.set_category_editor_open(true);
                        window.add_category(name, 0);
                    },
                    [&] { return !id_named(name).isEmpty(); }));
                // Looked up between two measures, so the search is not timed. The rename then
                // waits for the new name under this same id, which a newly added row would not
                // satisfy.
                const QString id = id_named(name);
                renames.push_back(measure(
                    [&] {
                        window.set_category_editor_id(id);
                        window.set_category_editor_open(true);
                        window.save_category(renamed, 0);
                    },
                    [&] { return id_named(renamed) == id; }));
                deletes.push_back(measure(
                    [&] {
                        window.set_category_delete_id(id);
                        window.set_category_delete_open(true);
                        window.delete_category(id);
                    },
                    [&] { return id_named(renamed).isEmpty(); }));
                settle(100);
            }

            // A second connection to the file the window has just written, opened after the last
            // measured click so that it cannot hold up the program's writes.
            WriteFloor floor{file};
            floor.set_household(floor.text("SELECT id FROM households LIMIT 1"));
            const std::string household = floor.text("SELECT id FROM households LIMIT 1");
            std::vector<double> floor_adds;
            std::vector<double> floor_renames;
            std::vector<double> floor_deletes;
            for (int run = 0; run < kRuns; ++run) {
                const std::string id = bench::new_id();
                const std::string name = "Floor " + std::to_string(run);
                // Insert, update and delete act on the same new id, so each run leaves the table
                // as it found it. The values stand in the order of the `?` marks.
                floor_adds.push_back(
                    floor.write("INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) "
                                "VALUES (?, ?, ?, 'expense', ?, NULL)",
                                {id, household, name, name}));
                floor_renames.push_back(
                    floor.write("UPDATE categories SET name = ? WHERE id = ?", {name + " bis", id}));
                floor_deletes.push_back(floor.write("DELETE FROM categories WHERE id = ?", {id}));
            }
            report("add a category, list shown again", median(adds), median(floor_adds));
            report("rename a category, list shown again", median(renames), median(floor_renames));
            report("delete a category, list shown again", median(deletes), median(floor_deletes));
            settle(300);
        }
        // The inner scope has already ended the window, its view and the floor connection. The
        // runtime stops next and the database closes last, since the page controllers were given
        // both.
        runtime->shutdown();
        std::move(*opened).close();
    }
    fs::remove(file);
    fs::remove(file.string() + ".lock");
    return 0;
}
