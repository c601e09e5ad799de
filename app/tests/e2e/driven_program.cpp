// The program as the end-to-end tests start it: the real entry with window hooks that
// act as the user. Offscreen windows cannot be clicked from outside, so the hooks read
// the steps from QUILLMOOR_E2E_STEPS (one per line) and write what each window shows to
// the file QUILLMOOR_E2E_REPORT, one line per event, prefixed with the process id (a
// relaunched instance reports to the same file). This file is built into the tests only.
//
// Steps, fields separated by tabs: "create <path>", "open <path>", "restore <backup>
// <destination>" (or "-" for the name the window proposes), "begin <kind>" for the
// start-up window; "password <text>" (one attempt each, in order) for the unlock window;
// "quit" for the main window. QUILLMOOR_E2E_SCRIPT, when set, holds the steps the main
// window runs as the user (window_script.hpp); an instance the program starts itself runs
// QUILLMOOR_E2E_NEXT_SCRIPT instead, or no script. QUILLMOOR_E2E_START_SCRIPT holds the steps
// the first start-up or unlock window shown runs as the user. With QUILLMOOR_E2E_WINDOW_FIT naming a
// label, the start-up or unlock window is judged as the user meets it.
#include <stdlib.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include <atomic>
#include <chrono>
#include <thread>

#include "main_window.hpp"
#include "quillmoor/testing/fault_vfs.hpp"
#include "startup/program_entry.hpp"
#include "startup_window.hpp"
#include "ui_language.hpp"
#include "unlock_window.hpp"
#include "window_script.hpp"

namespace {

using namespace quillmoor::app;

void report(const QString& line) {
    const char* const path = std::getenv("QUILLMOOR_E2E_REPORT");
    if (path == nullptr) return;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::Append | QIODevice::Text)) return;
    // One event a line: a line break inside a value is written as "\n".
    const QString one_line = QString(line).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    file.write((QString::number(::getpid()) + QLatin1Char('|') + one_line + QLatin1Char('\n')).toUtf8());
}

std::deque<QString> steps_with(const QString& prefix) {
    std::deque<QString> steps;
    const char* const text = std::getenv("QUILLMOOR_E2E_STEPS");
    if (text == nullptr) return steps;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(prefix + QLatin1Char('\t')) || line == prefix) steps.push_back(line);
    }
    return steps;
}

// A script's steps: the text itself, or "@" and the file that holds them.
QString script_text(const char* script) {
    if (script[0] != '@') return QString::fromUtf8(script);
    QFile file(QString::fromUtf8(script + 1));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Fields of a step are separated by tabs, so paths may hold spaces.
QString argument(const QString& step, int index) { return step.section(QLatin1Char('\t'), index, index); }

// Runs `tick` every 50 ms while `window` lives; `tick` returns false once it is done.
template <typename Window, typename Tick>
void every_tick(Window& window, Tick tick) {
    auto* const timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick]() mutable {
        if (!tick()) timer->stop();
    });
    timer->start(50);
}

// The program's shown window, or null.
QQuickWindow* shown_window() {
    for (QWindow* const shown : QGuiApplication::topLevelWindows()) {
        if (auto* const quick = qobject_cast<QQuickWindow*>(shown); quick != nullptr && quick->isVisible()) {
            return quick;
        }
    }
    return nullptr;
}

// With QUILLMOOR_E2E_WINDOW_FIT naming a label, the start-up or unlock window is judged as
// the user meets it (report_window_fit) once it is shown and placed and `ready` holds.
template <typename Window>
void judge_when(Window& window, std::function<bool()> ready) {
    const QString label = qEnvironmentVariable("QUILLMOOR_E2E_WINDOW_FIT");
    if (label.isEmpty()) return;
    auto shown_ticks = std::make_shared<int>(0);
    every_tick(window, [shown_ticks, ready = std::move(ready), label] {
        QQuickWindow* const view = shown_window();
        // The placement runs once the window's loop runs: a few ticks later it is done.
        if (view == nullptr || ++*shown_ticks < 3 || !ready()) return true;
        report_window_fit(*view, label, report);
        return false;
    });
}

// The steps of QUILLMOOR_E2E_START_SCRIPT, run by the first start-up or unlock window once it
// is shown; no later window runs them again.
template <typename Window>
void run_start_script(Window& window) {
    const char* const script = std::getenv("QUILLMOOR_E2E_START_SCRIPT");
    if (script == nullptr) return;
    std::deque<QString> steps;
    for (const QString& line : QString::fromUtf8(script).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        steps.push_back(line);
    }
    ::unsetenv("QUILLMOOR_E2E_START_SCRIPT");
    every_tick(window, [&window, steps = std::move(steps)]() mutable {
        QQuickWindow* const view = shown_window();
        if (view == nullptr) return true;
        run_window_script(window, *view, std::move(steps), report);
        return false;
    });
}

void drive_startup(StartupWindow& window) {
    // The message as the code set it, whether the window offers a return, and the status
    // line the user reads in the window's language.
    report(QStringLiteral("startup-window|%1|%2|%3")
               .arg(window.get_status_message())
               .arg(window.get_can_return() ? "true" : "false")
               .arg(StartupWindow::status_text(window.get_status_message(),
                                               TranslationContext::instance().current_ui_language())));
    QObject::connect(&window, &StartupWindow::status_message_changed, &window,
                     [&window] { report(QStringLiteral("startup-status|") + window.get_status_message()); });
    // "begin <kind>" only opens the chooser of that choice, for the judge to see it.
    const auto begins = steps_with(QStringLiteral("begin"));
    if (!begins.empty()) window.begin_choice(argument(begins.front(), 1).toInt());
    judge_when(window, [&window] { return !window.get_busy(); });
    run_start_script(window);
    auto steps = steps_with(QStringLiteral("create")), opens = steps_with(QStringLiteral("open")),
         restores = steps_with(QStringLiteral("restore"));
    steps.insert(steps.end(), opens.begin(), opens.end());
    steps.insert(steps.end(), restores.begin(), restores.end());
    if (steps.empty()) return;
    const QString step = steps.front();
    const QString verb = argument(step, 0);
    auto phase = std::make_shared<int>(0);
    every_tick(window, [&window, step, verb, phase] {
        if (window.get_busy()) return true;
        const auto submit_into = [&window](const QString& path) {
            const std::filesystem::path target(path.toStdString());
            window.set_folder_path(QString::fromStdString(target.parent_path().string()));
            window.submit_file_name(QString::fromStdString(target.filename().string()));
        };
        switch ((*phase)++) {
        case 0:
            window.begin_choice(verb == QLatin1String("create") ? 0 : verb == QLatin1String("open") ? 1 : 2);
            return true;
        case 1:
            if (verb == QLatin1String("create")) {
                submit_into(argument(step, 1));
                return false;
            }
            window.choose_file(argument(step, 1), false);
            return verb == QLatin1String("restore");
        default:
            if (window.get_choice_kind() != 3) return true;
            // "-" takes the name the window proposes, in the folder it shows.
            if (argument(step, 2) == QLatin1String("-")) {
                report(QStringLiteral("startup-proposed|") + window.get_entered_file_name());
                window.submit_file_name(window.get_entered_file_name());
                return false;
            }
            submit_into(argument(step, 2));
            return false;
        }
    });
}

void drive_unlock(UnlockWindow& window) {
    report(QStringLiteral("unlock-window|") + window.get_file_label());
    QObject::connect(&window, &UnlockWindow::error_kind_changed, &window,
                     [&window] { report(QStringLiteral("unlock-error|%1").arg(window.get_error_kind())); });
    auto steps = std::make_shared<std::deque<QString>>(steps_with(QStringLiteral("password")));
    judge_when(window, [&window, steps] { return steps->empty() && !window.get_checking(); });
    run_start_script(window);
    every_tick(window, [&window, steps] {
        if (window.get_checking()) return true;
        if (steps->empty()) return false;
        window.set_password(argument(steps->front(), 1));
        steps->pop_front();
        window.submit_password();
        return true;
    });
}

void drive_main(MainWindow& window) {
    // The first frame of the main window: what the cold-start benchmark waits for.
    for (QWindow* const shown : QGuiApplication::topLevelWindows()) {
        if (auto* const quick = qobject_cast<QQuickWindow*>(shown); quick != nullptr && quick->isVisible()) {
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = QObject::connect(quick, &QQuickWindow::frameSwapped, quick, [connection] {
                QObject::disconnect(*connection);
                report(QStringLiteral("first-frame"));
            });
        }
    }
    report(QStringLiteral("main-window|%1|%2|%3|%4")
               .arg(window.get_data_file_path())
               .arg(static_cast<int>(window.get_current_page()))
               .arg(window.get_persons_required() ? "true" : "false")
               .arg(window.get_app_version()));
    if (!steps_with(QStringLiteral("quit")).empty()) {
        QTimer::singleShot(100, &window, [&window] { window.quit(); });
    }
    if (const char* const script = std::getenv("QUILLMOOR_E2E_SCRIPT"); script != nullptr) {
        std::deque<QString> steps;
        for (const QString& line : script_text(script).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            steps.push_back(line);
        }
        // An instance this one starts (after a prepared restore) runs the next script, or none.
        if (const char* const next = std::getenv("QUILLMOOR_E2E_NEXT_SCRIPT"); next != nullptr) {
            const std::string following = next;
            ::unsetenv("QUILLMOOR_E2E_NEXT_SCRIPT");
            ::setenv("QUILLMOOR_E2E_SCRIPT", following.c_str(), 1);
        } else {
            ::unsetenv("QUILLMOOR_E2E_SCRIPT");
        }
        for (QWindow* const shown : QGuiApplication::topLevelWindows()) {
            if (auto* const quick = qobject_cast<QQuickWindow*>(shown); quick != nullptr && quick->isVisible()) {
                run_window_script(window, *quick, std::move(steps), report);
                break;
            }
        }
    }
}

// With QUILLMOOR_E2E_HOLD_READS naming a file, the first read SQLite makes of any file (the
// start's check of the data file, or the restore applied at start) waits while that file
// exists, until the program, asked to end, has asked the step to stop: the step is then
// surely under way when the stop arrives.
std::atomic<bool> reads_released{false};

void hold_first_read() {
    const char* const hold = std::getenv("QUILLMOOR_E2E_HOLD_READS");
    if (hold == nullptr) return;
    namespace vfs = quillmoor::testing::fault_vfs;
    vfs::install();
    vfs::arm();
    vfs::on_call(vfs::Call::read, 1, [path = std::filesystem::path{hold}] {
        report(QStringLiteral("reads-held"));
        while (std::filesystem::exists(path) && !reads_released.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

void opening_stopped() {
    report(QStringLiteral("opening-stopped"));
    reads_released.store(true);
}

// With QUILLMOOR_E2E_DISK_FAULTS set, every connection goes through the test file layer, so
// that a script's "disk" step can fill or break the disk under the open data file.
void use_test_file_layer() {
    if (std::getenv("QUILLMOOR_E2E_DISK_FAULTS") != nullptr) quillmoor::testing::fault_vfs::install();
}

}  // namespace

int main(int argc, char** argv) {
    use_test_file_layer();
    hold_first_read();
    return run_program(argc, argv, WindowHooks{drive_startup, drive_unlock, drive_main, opening_stopped});
}
