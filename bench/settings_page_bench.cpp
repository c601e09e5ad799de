// The settings page as a user waits for it, in the real main window (offscreen) with the
// page controllers installed as the program installs them, on a household of
// QUILLMOOR_BENCH_TRANSACTIONS transactions (default 1,000,000). Each figure is the median
// of several runs, from the click (a page or tab change on the interface object) to the
// next frame drawn with the section in place and its load answered; beside it the floor
// measured in the same run: SQLite itself reading what the section shows (the persons,
// the password row, the preferences row). Run by hand:
//   quillmoor-bench-settings-page
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>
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

// Whether an item of that name is shown, looked for through the items' own tree: the
// sections are made by Loaders, whose items are not the window's QObject children.
bool shown_below(const QQuickItem& item, QLatin1String name) {
    for (const QQuickItem* child : item.childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name || shown_below(*child, name)) return true;
    }
    return false;
}

bool shown(QQuickWindow& window, const char* name) { return shown_below(*window.contentItem(), QLatin1String(name)); }

// SQLite alone: the rows the settings page's sections show, on a connection of its own.
double floor_ms(const fs::path& file) {
    const bench::SqliteFloor floor{file};
    const auto start = Clock::now();
    for (const char* sql : {"SELECT * FROM persons ORDER BY display_name, id", "SELECT * FROM open_password",
                            "SELECT * FROM international_preferences"}) {
        floor.rows(sql);
    }
    return ms_since(start);
}

void report(const char* what, double ms, double floor, double target_ms) {
    std::printf("%-44s %8.1f ms   floor %6.2f ms   ratio %7.1f   target < %4.0f ms  %s\n", what, ms, floor, ms / floor,
                target_ms, ms < target_ms ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const int transactions = bench::ledger_history::transaction_count(1000000);
    const fs::path generated = bench::ledger_history::generated_file(transactions);
    const fs::path file =
        generated.parent_path() / ("quillmoor-settings-bench-" + std::to_string(::getpid()) + ".sqlite");
    fs::copy_file(generated, file, fs::copy_options::overwrite_existing);
    std::printf("%d transactions over %d years\n", transactions, bench::ledger_history::kYears);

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
            settle(2000);

            struct Section {
                const char* what;
                app::MainWindow::SettingsSection section;
                const char* item;
            };
            const Section sections[] = {
                {"General section shown", app::MainWindow::SettingsSection::general, "general_section"},
                {"Users section shown, persons loaded", app::MainWindow::SettingsSection::users, "users_section"},
                {"Appearance section shown", app::MainWindow::SettingsSection::appearance, "appearance_section"},
                {"About section shown", app::MainWindow::SettingsSection::about, "about_section"},
            };
            std::vector<double> floors;
            for (int run = 0; run < kRuns; ++run) floors.push_back(floor_ms(file));
            const double floor = median(floors);

            // The page entered from the dashboard, on the section it last showed: its
            // creation loads the persons (and the categories).
            std::vector<double> entries;
            for (int run = 0; run < kRuns; ++run) {
                window.set_current_page(app::MainWindow::Page::dashboard);
                settle(300);
                window.set_settings_section(app::MainWindow::SettingsSection::general);
                const auto start = Clock::now();
                window.set_current_page(app::MainWindow::Page::settings);
                wait_until([&] { return shown(platform_window, "general_section") && !window.get_persons_busy(); });
                wait_for_frame(platform_window);
                entries.push_back(ms_since(start));
            }
            report("settings page entered (General)", median(entries), floor, 200);

            for (const Section& section : sections) {
                std::vector<double> times;
                for (int run = 0; run < kRuns; ++run) {
                    window.set_settings_section(app::MainWindow::SettingsSection::backups);
                    settle(300);
                    const auto start = Clock::now();
                    window.set_settings_section(section.section);
                    if (section.section == app::MainWindow::SettingsSection::users) window.load_household_persons();
                    wait_until([&] { return shown(platform_window, section.item) && !window.get_persons_busy(); });
                    wait_for_frame(platform_window);
                    times.push_back(ms_since(start));
                }
                report(section.what, median(times), floor, 200);
            }
            settle(300);
        }
        runtime->shutdown();
        std::move(*opened).close();
    }
    fs::remove(file);
    fs::remove(file.string() + ".lock");
    return 0;
}
