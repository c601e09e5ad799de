// The CSV import and the category suggestions on a generated household, run by hand:
//   quillmoor-bench-import [transactions=100000] [csv rows=100000]
// The household holds that many transactions over fifteen years (standard ones with
// one or two splits, a transfer in ten) and about 120 categories; the CSV file has
// the given number of French rows ("05/03/2024;Label;-12,50;Category"), a category
// cell on half of them. The household file is kept under the temporary folder for
// the next run of that size; every commit works on a copy of it. With 0 csv rows
// only the suggestions are measured; QUILLMOOR_BENCH_COUNTING_ONLY=1 then runs only
// the counting of the history. QUILLMOOR_BENCH_IMPORT_ONLY=1 leaves the
// suggestions' figures out.
//
// Floors, measured in the same run on the same machine: for the suggestions, SQLite
// stepping through the same three tables' rows; for the analysis, reading the file
// and SQLite stepping the same rows out of one plain table; for the commit, SQLite
// inserting the same rows into one plain table in one transaction. Beside them, the
// same rows into this schema's tables with plain prepared statements, row by row
// with every trigger (how batches were written before they were written set-wise).
// The memory figure is the growth of the resident set over the commit (its peak,
// analysis included, less the set before it), told apart into the program's own
// memory and the data file's mapped pages.
//
// Built with the program's library (the UI build), it also measures the preview: its
// records built from the analysis (the task's share) and their install on the main
// window shown offscreen on the Imports tab, up to the first frame drawn with them (the
// UI thread's share); its floor is a frame drawn with nothing changed, in the same run.
// It runs after the commits, so that the window's memory is not counted in theirs;
// QUILLMOOR_BENCH_PREVIEW_ONLY=1 measures only the analysis and the preview.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/import_repository.hpp"
#include "quillmoor/storage/transaction_history.hpp"

#if QUILLMOOR_BENCH_IMPORT_SCREEN
#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include "controllers/settings/import_controller/import_preview.hpp"
#include "main_window.hpp"
#include "main_window_view.hpp"
#endif

namespace {

using namespace quillmoor;
using bench::must;
using bench::new_id;
using bench::run;
using Clock = std::chrono::steady_clock;
namespace import_csv = application::import_csv;
namespace category_suggestion = application::category_suggestion;

constexpr int kAccounts = 5;
constexpr int kExpenseCategories = 100;
constexpr int kIncomeCategories = 20;
constexpr int kLabels = 500;

using Household = bench::ledger_history::Household;

std::string expense_name(int i) { return "Dépense " + std::to_string(i); }
std::string label(int i) { return "Magasin " + std::to_string(i); }
std::vector<std::string> income_names() {
    std::vector<std::string> names;
    for (int i = 0; i < kIncomeCategories; ++i) names.push_back("Revenu " + std::to_string(i));
    return names;
}

Household fill(const std::filesystem::path& path, int transactions) {
    storage::Database database = bench::open_new_data_file(path);
    Household h;
    {
        auto borrowed = database.acquire();
        must(borrowed.has_value(), "acquire");
        storage::Connection& c = borrowed->get();
        auto transaction = storage::TransactionGuard::immediate(c);
        must(transaction.has_value(), "begin");
        h = bench::ledger_history::add_household(
            c, bench::ledger_history::french({.accounts = kAccounts,
                                              .expense_categories = kExpenseCategories,
                                              .group_size = 10,
                                              .income_names = income_names(),
                                              .income_group = "Revenus"}));
        for (int i = 0; i < 10; ++i) {
            run(c, "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (?, ?, ?, ?)", new_id(),
                h.home, "ENSEIGNE " + std::string(1, static_cast<char>('A' + i)),
                h.expense[static_cast<std::size_t>(i)]);
        }
        std::mt19937 random{20261227};
        const auto first = *domain::CalendarDate::from_ymd(2011, 1, 1);
        const std::int64_t days = 15 * 365;
        for (int n = 0; n < transactions; ++n) {
            const std::string id = new_id();
            const std::string day = first.add_days(static_cast<std::int64_t>(n) * days / transactions)->to_iso();
            const std::size_t from = random() % kAccounts;
            const std::string& account = h.accounts[from];
            const std::int64_t amount = 100 + random() % 20000;
            if (n % 10 == 9) {
                run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', 'Virement', 'transfer')", id, h.home, day);
                run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id, account, -amount);
                run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", new_id(), id,
                    h.accounts[(from + 1 + random() % (kAccounts - 1)) % kAccounts], amount);
                continue;
            }
            const bool earning = n % 25 == 0;
            const std::string entry = new_id();
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', ?, 'standard')", id, h.home, day,
                label(static_cast<int>(random() % kLabels)));
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", entry, id, account,
                earning ? amount : -amount);
            if (earning) {
                run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry,
                    h.income[random() % h.income.size()], amount);
            } else if (n % 3 == 0) {
                const std::size_t k = random() % (h.expense.size() - 1);
                run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry, h.expense[k],
                    -(amount / 2));
                run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry, h.expense[k + 1],
                    -(amount - amount / 2));
            } else {
                run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", new_id(), entry,
                    h.expense[random() % h.expense.size()], -amount);
            }
        }
        must(transaction->commit().has_value(), "commit");
    }
    std::move(database).close();
    return h;
}

std::string csv_file(int rows) {
    std::mt19937 random{20240305};
    std::string out =
        "\xEF\xBB\xBF"
        "Date;Libellé;Montant;Catégorie\r\n";
    const auto first = *domain::CalendarDate::from_ymd(2026, 1, 1);
    for (int n = 0; n < rows; ++n) {
        const auto day = first.add_days(n % 365)->ymd();
        char date[16];
        std::snprintf(date, sizeof date, "%02u/%02u/%04d", unsigned{day.day()}, unsigned{day.month()}, int{day.year()});
        const std::int64_t amount = 100 + random() % 20000;
        char money[32];
        std::snprintf(money, sizeof money, "-%lld,%02lld", static_cast<long long>(amount / 100),
                      static_cast<long long>(amount % 100));
        out += date;
        out += ';';
        out += n % 7 == 0 ? "CB ENSEIGNE " + std::string(1, static_cast<char>('A' + n % 10)) + " PARIS"
                          : label(static_cast<int>(random() % (kLabels + 100)));
        out += ';';
        out += money;
        out += ';';
        if (n % 2 == 0) out += expense_name(static_cast<int>(random() % kExpenseCategories));
        out += "\r\n";
    }
    return out;
}

double seconds_of(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds of processor time this process spent in `work` (every thread): on a
// loaded machine the wall time also holds the time spent waiting for a processor.
double cpu_seconds_of(const std::function<void()>& work) {
    const auto now = [] {
        timespec at{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &at);
        return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) / 1e9;
    };
    const double start = now();
    work();
    return now() - start;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

template <typename Work>
double median_of(int runs, Work&& work) {
    std::vector<double> values;
    for (int i = 0; i < runs; ++i) values.push_back(seconds_of(work));
    return median(values);
}

// SQLite stepping through every row of the three tables the suggestions read.
double read_floor(const std::filesystem::path& path) {
    sqlite3* handle = nullptr;
    must(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "floor open");
    const double taken = seconds_of([&] {
        std::size_t bytes = 0;
        for (const char* sql :
             {"SELECT id, household_id, transaction_date, status, label FROM transactions",
              "SELECT id, transaction_id, account_id, amount_minor, currency_code FROM transaction_entries",
              "SELECT id, transaction_entry_id, category_id, amount_minor, currency_code FROM transaction_splits"}) {
            sqlite3_stmt* statement = nullptr;
            must(sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK, "floor prepare");
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    if (sqlite3_column_type(statement, i) == SQLITE_INTEGER) {
                        bytes += static_cast<std::size_t>(sqlite3_column_int64(statement, i) != 0);
                    } else {
                        bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, i));
                    }
                }
            }
            sqlite3_finalize(statement);
        }
        must(bytes > 0, "floor rows");
    });
    sqlite3_close(handle);
    return taken;
}

// SQLite visiting the same rows and columns without handing any row out: what
// even an aggregate in SQL over these tables would cost at least.
double scan_floor(const std::filesystem::path& path) {
    sqlite3* handle = nullptr;
    must(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "scan floor open");
    const double taken = seconds_of([&] {
        std::int64_t total = 0;
        for (const char* sql :
             {"SELECT count(*), sum(length(id) + length(transaction_date) + length(status) + length(label)) "
              "FROM effective_transactions WHERE +household_id = (SELECT id FROM households) "
              "AND transaction_kind = 'standard'",
              "SELECT count(*), sum(length(transaction_id) + length(id) + length(account_id) + amount_minor + "
              "length(currency_code)) FROM transaction_entries",
              "SELECT count(*), sum(length(transaction_entry_id) + length(id) + length(category_id) + amount_minor + "
              "length(currency_code)) FROM transaction_splits"}) {
            sqlite3_stmt* statement = nullptr;
            must(sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK, "scan floor prepare");
            while (sqlite3_step(statement) == SQLITE_ROW) total += sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
        }
        must(total > 0, "scan floor rows");
    });
    sqlite3_close(handle);
    return taken;
}

// The rows the commit writes, as the analysis prepared them.
struct PlainRow {
    std::string transaction_id, entry_id, split_id, date, label, category_id;
    std::int64_t amount;
    std::int64_t line;
};

std::vector<PlainRow> plain_rows(const import_csv::ImportAnalysis& analysis) {
    std::vector<PlainRow> out;
    for (const auto& item : analysis.transactions) {
        const auto& t = item.transaction;
        out.push_back({t.header().id().to_string(), t.entry().id.to_string(), new_id(),
                       t.header().transaction_date().to_iso(), t.header().label(),
                       t.splits().empty() ? std::string{} : t.splits().front().category_id.to_string(),
                       t.entry().amount.amount_minor, static_cast<std::int64_t>(item.source_row)});
    }
    return out;
}

// SQLite inserting the rows into one plain table, in one transaction, on a copy of the file.
double plain_table_floor(const std::filesystem::path& path, const std::vector<PlainRow>& rows,
                         const std::string& account) {
    auto connection = storage::Connection::open(path);
    must(connection.has_value(), "floor open");
    storage::Connection& c = **connection;
    must(c.execute_script("CREATE TABLE plain_rows (id TEXT, entry_id TEXT, account_id TEXT, transaction_date TEXT, "
                          "label TEXT, amount_minor INTEGER, currency_code TEXT, category_id TEXT, source_row INTEGER)")
             .has_value(),
         "floor table");
    return seconds_of([&] {
        auto transaction = storage::TransactionGuard::immediate(c);
        must(transaction.has_value(), "floor begin");
        for (const PlainRow& row : rows) {
            run(c, "INSERT INTO plain_rows VALUES (?, ?, ?, ?, ?, ?, 'EUR', ?, ?)", row.transaction_id, row.entry_id,
                account, row.date, row.label, row.amount, row.category_id, row.line);
        }
        must(transaction->commit().has_value(), "floor commit");
    });
}

// The same rows into this schema's tables with plain prepared statements, one transaction.
double schema_floor(const std::filesystem::path& path, const std::vector<PlainRow>& rows, const Household& h) {
    auto connection = storage::Connection::open(path);
    must(connection.has_value(), "schema floor open");
    storage::Connection& c = **connection;
    return seconds_of([&] {
        auto transaction = storage::TransactionGuard::immediate(c);
        must(transaction.has_value(), "schema floor begin");
        const std::string batch = new_id();
        run(c, "INSERT INTO import_batches VALUES (?, ?, ?, '2026-12-27T00:00:00+00:00', 'f.csv', ?, ?)", batch, h.home,
            h.accounts[0], std::string(64, 'f'), static_cast<std::int64_t>(rows.size()));
        for (const PlainRow& row : rows) {
            run(c, "INSERT INTO transactions VALUES (?, ?, ?, 'posted', ?, 'standard')", row.transaction_id, h.home,
                row.date, row.label);
            run(c, "INSERT INTO transaction_entries VALUES (?, ?, ?, ?, 'EUR')", row.entry_id, row.transaction_id,
                h.accounts[0], row.amount);
            if (!row.category_id.empty()) {
                run(c, "INSERT INTO transaction_splits VALUES (?, ?, ?, ?, 'EUR')", row.split_id, row.entry_id,
                    row.category_id, row.amount);
            }
            run(c, "INSERT INTO import_batch_transactions VALUES (?, ?, ?)", batch, row.line, row.transaction_id);
        }
        must(transaction->commit().has_value(), "schema floor commit");
    });
}

// The household of a kept file: its id and its accounts in the order they were made.
Household kept_household(const std::filesystem::path& path) {
    auto connection = storage::Connection::open(path);
    must(connection.has_value(), "kept open");
    Household h;
    auto home = (*connection)->prepare("SELECT id FROM households");
    must(home.has_value() && home->step().value_or(false), "kept household");
    h.home = reinterpret_cast<const char*>(sqlite3_column_text(home->handle(), 0));
    auto accounts = (*connection)->prepare("SELECT id FROM accounts ORDER BY rowid");
    must(accounts.has_value(), "kept accounts");
    while (accounts->step().value_or(false)) {
        h.accounts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(accounts->handle(), 0)));
    }
    must(!h.accounts.empty(), "kept accounts");
    return h;
}

// Kibibytes of one line of /proc/self/status ("VmRSS", "RssAnon", "RssFile", "VmHWM").
long status_kib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string{field} + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    }
    return -1;
}

// Starts the peak resident set afresh (Linux: "5" into clear_refs).
void reset_peak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

// Reading the file, then SQLite stepping every column of the same rows out of one
// plain table (filled beforehand, not timed): the least an analysis reads.
double analysis_floor(const std::filesystem::path& dir, const std::string& bytes, const std::vector<PlainRow>& rows) {
    const auto csv = dir / "floor.csv";
    {
        std::ofstream out(csv, std::ios::binary);
        out << bytes;
    }
    const auto path = dir / "analysis-floor.sqlite";
    sqlite3* handle = nullptr;
    must(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK,
         "analysis floor open");
    const auto exec = [&](const char* sql) {
        must(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql);
    };
    exec(
        "CREATE TABLE plain_rows (id TEXT, transaction_date TEXT, label TEXT, amount_minor INTEGER, "
        "category_id TEXT, source_row INTEGER)");
    exec("BEGIN");
    {
        sqlite3_stmt* insert = nullptr;
        must(sqlite3_prepare_v2(handle, "INSERT INTO plain_rows VALUES (?, ?, ?, ?, ?, ?)", -1, &insert, nullptr) ==
                 SQLITE_OK,
             "analysis floor insert");
        for (const PlainRow& row : rows) {
            sqlite3_bind_text(insert, 1, row.transaction_id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, row.date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, row.label.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, row.amount);
            sqlite3_bind_text(insert, 5, row.category_id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 6, row.line);
            must(sqlite3_step(insert) == SQLITE_DONE, "analysis floor row");
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    exec("COMMIT");
    const double taken = median_of(5, [&] {
        std::ifstream in(csv, std::ios::binary);
        const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        must(read.size() == bytes.size(), "floor read");
        sqlite3_stmt* statement = nullptr;
        must(sqlite3_prepare_v2(handle, "SELECT * FROM plain_rows", -1, &statement, nullptr) == SQLITE_OK,
             "analysis floor prepare");
        std::size_t seen = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                seen += static_cast<std::size_t>(sqlite3_column_bytes(statement, i));
            }
        }
        sqlite3_finalize(statement);
        must(seen > 0, "analysis floor rows");
    });
    sqlite3_close(handle);
    std::filesystem::remove(path);
    std::filesystem::remove(csv);
    return taken;
}

void measure_suggestions(const std::filesystem::path& base) {
    auto database = storage::Database::lock_and_open(base);
    must(database.has_value(), "open");
    const double suggestions = median_of(5, [&] {
        auto index = category_suggestion::load_suggestions(*database);
        must(index.has_value(), "load_suggestions");
    });
    // The whole history rebuilt transaction by transaction, as when one does not load.
    const auto household = storage::household_repository::current_household(*database);
    must(household.has_value() && household->has_value(), "household");
    const double counting = median_of(5, [&] {
        auto uses = storage::transaction_history::posted_label_uses(*database, **household);
        must(uses.has_value() && uses->has_value(), "the history is counted without the rebuild");
    });
    const double rebuild = median_of(3, [&] {
        auto history = storage::transaction_history::standard_transactions_newest_first(*database, **household);
        must(history.has_value(), "rebuild");
    });
    std::move(*database).close();
    const double floor = median_of(5, [&] { (void)read_floor(base); });
    const double scan = median_of(5, [&] { (void)scan_floor(base); });
    std::printf("load_suggestions: %.3f s; floor (SQLite stepping the same rows) %.3f s; ratio %.2fx\n", suggestions,
                floor, suggestions / floor);
    std::printf("  floor (SQLite alone scanning the same columns, nothing stepped out) %.3f s; ratio %.2fx\n", scan,
                suggestions / scan);
    std::printf("  of which the counting of the history: %.3f s (%.2fx the floor)\n", counting, counting / floor);
    std::printf("  the full rebuild of the history: %.3f s (%.1fx the floor)\n", rebuild, rebuild / floor);
}

#if QUILLMOOR_BENCH_IMPORT_SCREEN
namespace import_view = app::controllers::import_controller;

// Events until `done`, or false after `seconds`.
bool wait_until(const std::function<bool()>& done, double seconds = 20) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > until) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Seconds until the window has drawn a frame after this call.
double next_frame(QQuickWindow& window) {
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
    const auto start = Clock::now();
    window.update();
    must(wait_until([&] { return drawn; }), "a frame");
    QObject::disconnect(connection);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The preview of one analysis: made ready as the task makes it, then put on the window
// shown on the Imports tab as the controller puts it, up to the frame that shows it; and
// put over the same preview already shown, up to its frame and the earlier rows' deletion.
void measure_preview(const import_csv::ImportAnalysis& analysis) {
    const auto ready = [&] { return import_view::ready_preview(analysis, app::DataLanguage::French, 0); };
    const double build = median_of(5, [&] { (void)ready(); });
    app::MainWindow window;
    auto view = app::MainWindowView::create(window);
    must(view.has_value(), "view");
    must((*view)->show().has_value(), "shown");
    QQuickWindow& shown = (*view)->window();
    window.set_current_page(app::MainWindow::Page::settings);
    window.set_settings_section(app::MainWindow::SettingsSection::imports);
    window.set_import_file_name(QStringLiteral("releve.csv"));
    must(wait_until([&] { return shown.findChild<QQuickItem*>(QStringLiteral("imports_section")) != nullptr; }),
         "the Imports tab");
    (void)next_frame(shown);
    std::vector<double> installs, frames, floors, models, replaced;
    for (int run = 0; run < 7; ++run) {
        import_view::ReadyPreview preview = ready();
        const auto count = preview.rows.size();
        // As the window stands before a first analysis: no rows, no amount shapes.
        window.set_import_preview_rows(std::vector<app::ImportPreviewData>{});
        window.set_import_amount_shapes({});
        window.set_import_preview_state(false);
        (void)next_frame(shown);
        floors.push_back(next_frame(shown));
        auto* const list = shown.findChild<QQuickItem*>(QStringLiteral("preview_list"));
        must(list != nullptr, "the preview list");
        bool drawn = false;
        const auto connection = QObject::connect(&shown, &QQuickWindow::frameSwapped, &shown, [&] { drawn = true; });
        const auto start = Clock::now();
        (void)import_view::show_preview(window, std::move(preview));
        installs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        must(wait_until([&] { return drawn && list->property("count").toInt() == static_cast<int>(count); }),
             "the preview drawn");
        frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        QObject::disconnect(connection);
        // The same analysis again over the rows shown (an analysis run twice): the earlier
        // model goes on the UI thread too, once control is back in the event loop.
        import_view::ReadyPreview again = ready();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bool gone = false;
        drawn = false;
        const auto redrawn = QObject::connect(&shown, &QQuickWindow::frameSwapped, &shown, [&] { drawn = true; });
        QObject::connect(window.get_import_preview_rows(), &QObject::destroyed, [&] { gone = true; });
        const auto again_start = Clock::now();
        // The earlier rows come back to be freed off the UI thread, as the controller does.
        std::thread freeing(
            [earlier = import_view::show_preview(window, std::move(again))]() mutable { earlier = {}; });
        // Outside an event loop processEvents keeps what is deleted later: it goes here as the
        // program's loop would take it.
        must(wait_until([&] {
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                 return drawn && gone;
             }),
             "the preview replaced");
        replaced.push_back(std::chrono::duration<double>(Clock::now() - again_start).count());
        freeing.join();
        QObject::disconnect(redrawn);
        // The install alone, on a window nothing shows.
        app::MainWindow bare;
        import_view::ReadyPreview bare_preview = ready();
        const auto model_start = Clock::now();
        (void)import_view::show_preview(bare, std::move(bare_preview));
        models.push_back(std::chrono::duration<double>(Clock::now() - model_start).count());
    }
    const double frame = median(frames), floor = median(floors), again = median(replaced);
    std::printf(
        "preview of %zu rows: made ready in the task %.1f ms; on the UI thread, installed %.2f ms (%.2f ms "
        "without a view), drawn %.1f ms after the install began; floor (a frame with nothing changed) %.1f ms; "
        "ratio %.1fx; target < 50 ms %s\n",
        analysis.rows.size(), build * 1000, median(installs) * 1000, median(models) * 1000, frame * 1000, floor * 1000,
        frame / floor, frame < 0.05 ? "met" : "MISSED");
    std::printf(
        "  over the same preview shown: drawn and the earlier rows deleted %.1f ms after the install began; "
        "ratio %.1fx; target < 50 ms %s\n",
        again * 1000, again / floor, again < 0.05 ? "met" : "MISSED");
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
#if QUILLMOOR_BENCH_IMPORT_SCREEN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
#endif
    const int transactions = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int csv_rows = argc > 2 ? std::atoi(argv[2]) : 100000;
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-import-bench-XXXXXX").string();
    must(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    const std::filesystem::path dir = pattern;
    const std::filesystem::path base = std::filesystem::temp_directory_path() /
                                       ("quillmoor-import-bench-household-" + std::to_string(transactions) + ".sqlite");

    std::printf("household of %d transactions, CSV of %d rows\n", transactions, csv_rows);
    Household h;
    if (!std::filesystem::exists(base)) {
        const auto made = dir / "base.sqlite";
        const double fill_seconds = seconds_of([&] { h = fill(made, transactions); });
        std::printf("  fill: %.1f s\n", fill_seconds);
        std::filesystem::copy_file(made, base);
        std::filesystem::remove(made);
    } else {
        h = kept_household(base);
    }

    if (std::getenv("QUILLMOOR_BENCH_COUNTING_ONLY") != nullptr) {
        // Only the counting of the history, ten times over, for a profiler.
        auto database = storage::Database::lock_and_open(base);
        must(database.has_value(), "open");
        const auto home = storage::household_repository::current_household(*database);
        for (int i = 0; i < 10; ++i) (void)storage::transaction_history::posted_label_uses(*database, **home);
        return 0;
    }
    if (std::getenv("QUILLMOOR_BENCH_IMPORT_ONLY") == nullptr) measure_suggestions(base);
    if (csv_rows == 0) {
        std::filesystem::remove_all(dir);
        return 0;
    }

    const std::string bytes = csv_file(csv_rows);
    const auto account = *domain::EntityId::parse(h.accounts[0]);
    import_csv::CsvImportMapping mapping;
    mapping.label_column = 1;
    mapping.amount_column = 2;
    mapping.category_column = 3;
    mapping.has_header = true;
    std::vector<PlainRow> rows;
#if QUILLMOOR_BENCH_IMPORT_SCREEN
    import_csv::ImportAnalysis preview;
#endif
    {
        auto database = storage::Database::lock_and_open(base);
        must(database.has_value(), "open");
        const auto index = category_suggestion::load_suggestions(*database);
        must(index.has_value(), "load_suggestions");
        const import_csv::ImportRequest request{account, "releve.csv", bytes, mapping, *index};
        const double analysis = median_of(3, [&] {
            auto analysed = import_csv::analyze_import(*database, request);
            if (!analysed) std::fprintf(stderr, "%s\n", analysed.error().debug().c_str());
            must(analysed.has_value(), "analyze_import");
            if (rows.empty()) rows = plain_rows(*analysed);
#if QUILLMOOR_BENCH_IMPORT_SCREEN
            if (preview.rows.empty()) preview = std::move(*analysed);
#endif
        });
        std::move(*database).close();
        const double floor = analysis_floor(dir, bytes, rows);
        std::printf(
            "analyze_import: %.3f s for %zu importable rows; floor (reading the file, SQLite stepping the "
            "same rows of one plain table) %.3f s; ratio %.1fx\n",
            analysis, rows.size(), floor, analysis / floor);
#if QUILLMOOR_BENCH_IMPORT_SCREEN
        if (std::getenv("QUILLMOOR_BENCH_PREVIEW_ONLY") != nullptr) {
            measure_preview(preview);
            std::filesystem::remove_all(dir);
            return 0;
        }
#endif
    }

    std::vector<double> commits, writes, plain, schema, commits_cpu, writes_cpu, plain_cpu;
    std::vector<long> grown, grown_own, grown_mapped;
    for (int k = 0; k < 3; ++k) {
        const auto copy = dir / ("run-" + std::to_string(k) + ".sqlite");
        std::filesystem::copy_file(base, copy, std::filesystem::copy_options::overwrite_existing);
        {
            auto database = storage::Database::lock_and_open(copy);
            must(database.has_value(), "open copy");
            const auto index = category_suggestion::load_suggestions(*database);
            must(index.has_value(), "load_suggestions");
            const import_csv::ImportRequest request{account, "releve.csv", bytes, mapping, *index};
            const long before = status_kib("VmRSS"), own = status_kib("RssAnon"), mapped = status_kib("RssFile");
            reset_peak();
            commits_cpu.push_back(cpu_seconds_of([&] {
                commits.push_back(seconds_of([&] {
                    auto batch = import_csv::commit_import(*database, request);
                    if (!batch) std::fprintf(stderr, "%s\n", batch.error().debug().c_str());
                    must(batch.has_value(), "commit_import");
                }));
            }));
            grown.push_back(status_kib("VmHWM") - before);
            grown_own.push_back(status_kib("RssAnon") - own);
            grown_mapped.push_back(status_kib("RssFile") - mapped);
            std::move(*database).close();
        }
        // The write alone, on a fresh copy: the analysis made first, outside the time.
        std::filesystem::copy_file(base, copy, std::filesystem::copy_options::overwrite_existing);
        {
            auto database = storage::Database::lock_and_open(copy);
            must(database.has_value(), "open copy");
            const auto index = category_suggestion::load_suggestions(*database);
            must(index.has_value(), "load_suggestions");
            const import_csv::ImportRequest request{account, "releve.csv", bytes, mapping, *index};
            auto analysed = import_csv::analyze_import(*database, request);
            must(analysed.has_value(), "analyze_import");
            const storage::import_repository::ImportBatch batch{
                domain::EntityId::generate(),
                *domain::EntityId::parse(h.home),
                account,
                std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()),
                analysed->source_filename,
                analysed->source_hash,
                analysed->transactions.size()};
            writes_cpu.push_back(cpu_seconds_of([&] {
                writes.push_back(seconds_of([&] {
                    must(storage::import_repository::insert_import_batch(*database, batch, analysed->transactions)
                             .has_value(),
                         "insert_import_batch");
                }));
            }));
            std::move(*database).close();
        }

        std::printf("  run %d: commit %.3f s (processor %.3f s), write %.3f s (processor %.3f s)\n", k, commits.back(),
                    commits_cpu.back(), writes.back(), writes_cpu.back());
        const auto floor_copy = dir / ("floor-" + std::to_string(k) + ".sqlite");
        std::filesystem::copy_file(base, floor_copy, std::filesystem::copy_options::overwrite_existing);
        plain_cpu.push_back(
            cpu_seconds_of([&] { plain.push_back(plain_table_floor(floor_copy, rows, h.accounts[0])); }));
        schema.push_back(schema_floor(floor_copy, rows, h));
        std::filesystem::remove(copy);
        std::filesystem::remove(floor_copy);
    }
    const double commit = median(commits), write = median(writes), floor = median(plain);
    std::printf(
        "commit_import (analysis and write): %.3f s; floor (one plain table, one transaction) %.3f s; "
        "ratio %.1fx\n",
        commit, floor, commit / floor);
    std::printf("  of which the write (insert_import_batch): %.3f s; %.1fx the floor\n", write, write / floor);
    std::printf("  processor time: commit %.3f s, write %.3f s, floor %.3f s (ratios %.1fx, %.1fx)\n",
                median(commits_cpu), median(writes_cpu), median(plain_cpu), median(commits_cpu) / median(plain_cpu),
                median(writes_cpu) / median(plain_cpu));
    std::printf(
        "  the same rows into the schema's tables row by row, every trigger per row: %.3f s (%.1fx the "
        "floor); the set-wise write takes %.2fx of it\n",
        median(schema), median(schema) / floor, write / median(schema));
    std::ranges::sort(grown);
    std::ranges::sort(grown_own);
    std::ranges::sort(grown_mapped);
    std::printf(
        "memory: the resident set grew by at most %.1f MiB over the commit (median of its peaks); after "
        "it, the program's own memory %+.1f MiB, the data file's mapped pages %+.1f MiB\n",
        static_cast<double>(grown[1]) / 1024.0, static_cast<double>(grown_own[1]) / 1024.0,
        static_cast<double>(grown_mapped[1]) / 1024.0);
#if QUILLMOOR_BENCH_IMPORT_SCREEN
    // Last, so that the window's memory is not counted in the commit's.
    measure_preview(preview);
#endif
    std::filesystem::remove_all(dir);
    return 0;
}
