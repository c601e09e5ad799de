// The Transactions screen as a user waits for it, on the main window's interface object
// with the page controllers installed as the program installs them, the real task
// runtime and the UI thread's event loop (offscreen, no view). The household holds
// QUILLMOOR_BENCH_TRANSACTIONS transactions (default 1,000,000) over fifteen years: the
// generated file is kept and each run works on a copy of it. Each figure is the median
// of several runs, beside the floor measured in the same run: SQLite itself reading the
// same 200 rows (headers, entries, splits) by the same index. Run by hand:
//   quillmoor-bench-transactions-screen
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>

#include "controllers/controller_context.hpp"
#include "ledger_history.hpp"
#include "main_window.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "startup/startup_sequence.hpp"
#include "task_runtime/task_runtime.hpp"

using namespace quillmoor;
using quillmoor::bench::must;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRuns = 9;
// "Charger plus" pressed this many times after the first page.
constexpr int kMorePages = 25;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the UI thread's events until `done` holds.
void wait_until(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Runs the UI thread's events for a while, so that late replies land before the next run.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int shown_rows(app::MainWindow& window) {
    const app::RecordListModel* model = window.get_transactions();
    return model == nullptr ? 0 : model->count();
}

void wait_for_rows(app::MainWindow& window, int rows) {
    wait_until([&] { return !window.get_transactions_busy() && shown_rows(window) == rows; });
}

// SQLite alone: a page of headers by the household/date/id index, then their entries and
// splits, every column read, on a connection of its own.
class Floor {
public:
    explicit Floor(const fs::path& file) {
        must(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "floor open");
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor() { sqlite3_close(db_); }

    struct Cursor {
        std::string date;
        std::string id;
    };

    // The milliseconds for one page after `cursor` (or the first); `last` gets its last row.
    double page(const std::string& household, const std::optional<Cursor>& cursor, Cursor* last = nullptr) {
        const auto start = Clock::now();
        std::string sql =
            "SELECT * FROM transactions WHERE household_id = ?1 AND transaction_kind <> 'account_opening'";
        if (cursor) sql += " AND (transaction_date, id) < (?2, ?3)";
        sql += " ORDER BY transaction_date DESC, id DESC LIMIT 201";
        std::vector<std::string> ids;
        Cursor seen;
        step_all(
            sql,
            [&](sqlite3_stmt* statement) {
                sqlite3_bind_text(statement, 1, household.c_str(), -1, SQLITE_STATIC);
                if (cursor) {
                    sqlite3_bind_text(statement, 2, cursor->date.c_str(), -1, SQLITE_STATIC);
                    sqlite3_bind_text(statement, 3, cursor->id.c_str(), -1, SQLITE_STATIC);
                }
            },
            [&](sqlite3_stmt* statement) {
                if (ids.size() == 200) return;
                ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
                seen = Cursor{reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)), ids.back()};
            });
        std::string in = "?";
        for (std::size_t i = 1; i < ids.size(); ++i) in += ",?";
        const auto bind_ids = [&](sqlite3_stmt* statement) {
            for (std::size_t i = 0; i < ids.size(); ++i) {
                sqlite3_bind_text(statement, static_cast<int>(i + 1), ids[i].c_str(), -1, SQLITE_STATIC);
            }
        };
        step_all("SELECT * FROM transaction_entries WHERE transaction_id IN (" + in + ") ORDER BY id", bind_ids,
                 [](sqlite3_stmt*) {});
        step_all(
            "SELECT s.* FROM transaction_splits s JOIN transaction_entries e ON e.id = s.transaction_entry_id "
            "WHERE e.transaction_id IN (" +
                in + ") ORDER BY s.id",
            bind_ids, [](sqlite3_stmt*) {});
        const double ms = ms_since(start);
        if (last != nullptr) *last = seen;
        return ms;
    }

    // The milliseconds for what a save writes (header, entry, split) in one transaction,
    // through plain statements; the rows are rolled back.
    double plain_insert(const fs::path& file, const std::string& household, const std::string& account,
                        const std::string& category) {
        sqlite3* writer = nullptr;
        must(sqlite3_open_v2(file.c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "writer open");
        const std::string id = bench::new_id();
        const std::string entry = bench::new_id();
        const auto start = Clock::now();
        must(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK, "begin");
        const std::string today = app::platform::local_today().to_iso();
        const std::string statements[] = {
            "INSERT INTO transactions VALUES ('" + id + "', '" + household + "', '" + today +
                "', 'posted', 'Bench', 'standard')",
            "INSERT INTO transaction_entries VALUES ('" + entry + "', '" + id + "', '" + account + "', -1234, 'EUR')",
            "INSERT INTO transaction_splits VALUES ('" + bench::new_id() + "', '" + entry + "', '" + category +
                "', -1234, 'EUR')",
        };
        for (const auto& statement : statements) {
            must(sqlite3_exec(writer, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, statement.c_str());
        }
        const double ms = ms_since(start);
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
        return ms;
    }

    // The latest posted mortgage payments, newest first: their transaction ids and their
    // principal, interest and insurance in cents.
    struct Payment {
        std::string id;
        long long principal = 0;
        long long interest = 0;
        long long insurance = 0;
    };
    std::vector<Payment> latest_payments(int count) {
        std::vector<Payment> payments;
        step_all(
            "SELECT transaction_id, principal_minor, interest_minor, insurance_minor FROM mortgage_payment_details "
            "ORDER BY occurrence_date DESC LIMIT ?1",
            [&](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 1, count); },
            [&](sqlite3_stmt* statement) {
                payments.push_back({reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                    sqlite3_column_int64(statement, 1), sqlite3_column_int64(statement, 2),
                                    sqlite3_column_int64(statement, 3)});
            });
        return payments;
    }

    // The milliseconds for stepping every header of the household, every entry and every split.
    double everything(const std::string& household) {
        const auto start = Clock::now();
        step_all(
            "SELECT * FROM transactions WHERE household_id = ?1 ORDER BY transaction_date DESC, id DESC",
            [&](sqlite3_stmt* statement) { sqlite3_bind_text(statement, 1, household.c_str(), -1, SQLITE_STATIC); },
            [](sqlite3_stmt*) {});
        step_all(
            "SELECT * FROM transaction_entries", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
        step_all(
            "SELECT * FROM transaction_splits", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
        return ms_since(start);
    }

private:
    template <typename Bind, typename Each>
    void step_all(const std::string& sql, Bind bind, Each each) {
        sqlite3_stmt* statement = nullptr;
        must(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sql.c_str());
        bind(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c) (void)sqlite3_column_text(statement, c);
            each(statement);
        }
        sqlite3_finalize(statement);
    }

    sqlite3* db_ = nullptr;
};

void report(const char* what, double ms, double floor_ms, double target_ms) {
    std::printf("%-46s %8.1f ms   floor %6.1f ms   ratio %6.1f   target < %4.0f ms  %s\n", what, ms, floor_ms,
                ms / floor_ms, target_ms, ms < target_ms ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const int transactions = bench::ledger_history::transaction_count(1000000);
    const fs::path generated = bench::ledger_history::generated_file(transactions);
    // The saves below write into the file: a copy keeps the generated one as it was.
    const fs::path file =
        generated.parent_path() / ("quillmoor-screen-bench-" + std::to_string(::getpid()) + ".sqlite");
    fs::copy_file(generated, file, fs::copy_options::overwrite_existing);
    std::printf("%d transactions over %d years, file %.0f MiB\n", transactions, bench::ledger_history::kYears,
                static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0));

    {
        auto opened = storage::Database::lock_and_open(file);
        must(opened.has_value(), "open");
        const storage::Database& database = *opened;
        auto household = application::household_service::current_household(database);
        must(household.has_value(), "household");
        const std::string home = household->id().to_string();
        auto accounts = storage::account_repository::list_accounts(database, household->id());
        must(accounts.has_value() && !accounts->empty(), "accounts");
        auto categories = application::category_service::list_categories(database);
        must(categories.has_value(), "categories");
        const auto expense = std::ranges::find_if(
            *categories, [](const domain::Category& c) { return c.kind() == domain::CategoryKind::Expense; });
        must(expense != categories->end(), "expense category");
        Floor floor{file};

        auto runtime = std::make_shared<app::task_runtime::TaskRuntime>();
        {
            app::MainWindow window;
            const auto context = app::controllers::program_context(window, runtime);
            // The user is on the Transactions screen: a write reloads its list.
            window.set_current_page(app::MainWindow::Page::transactions);
            app::install_page_controllers(context, database);
            wait_until([&] { return !window.get_transactions_busy() && shown_rows(window) > 0; });
            settle(300);

            // The first 200 rows, from the reload to the rows in the model.
            std::vector<double> first;
            std::vector<double> first_floor;
            for (int run = 0; run < kRuns; ++run) {
                const auto start = Clock::now();
                window.reload_transactions();
                wait_for_rows(window, 200);
                first.push_back(ms_since(start));
                first_floor.push_back(floor.page(home, std::nullopt));
            }
            const double page_floor = median(first_floor);
            report("first 200 rows shown", median(first), page_floor, 300);

            // Each "Charger plus": the next page appended.
            std::vector<double> more;
            std::vector<double> more_floor;
            for (int run = 0; run < 3; ++run) {
                window.reload_transactions();
                wait_for_rows(window, 200);
                std::optional<Floor::Cursor> cursor;
                Floor::Cursor last;
                floor.page(home, std::nullopt, &last);
                for (int page = 1; page <= kMorePages; ++page) {
                    const auto start = Clock::now();
                    window.load_more_transactions();
                    wait_for_rows(window, 200 * (page + 1));
                    more.push_back(ms_since(start));
                    cursor = last;
                    more_floor.push_back(floor.page(home, cursor, &last));
                }
            }
            report("each \"Charger plus\" (median of pages 2-26)", median(more), median(more_floor), 200);
            std::vector<double> second_pages;
            std::vector<double> last_pages;
            for (int run = 0; run < 3; ++run) {
                second_pages.push_back(more[static_cast<std::size_t>(run * kMorePages)]);
                last_pages.push_back(more[static_cast<std::size_t>(run * kMorePages + kMorePages - 1)]);
            }
            report("  page 2 (the first \"Charger plus\")", median(second_pages), median(more_floor), 200);
            report("  page 26 (5,000 rows shown before it)", median(last_pages), median(more_floor), 200);

            // The editor opening on a listed row, on the UI thread.
            window.reload_transactions();
            wait_for_rows(window, 200);
            std::vector<QString> standard_ids;
            for (int i = 0; i < shown_rows(window); ++i) {
                const auto row = window.get_transactions()->row<app::TransactionData>(i);
                if (!row.is_transfer) standard_ids.push_back(row.id);
            }
            must(standard_ids.size() >= static_cast<std::size_t>(kRuns), "standard rows");
            std::vector<double> openings;
            for (int run = 0; run < kRuns; ++run) {
                const auto start = Clock::now();
                window.edit_transaction(standard_ids[static_cast<std::size_t>(run * 7 % standard_ids.size())]);
                openings.push_back(ms_since(start));
                must(window.get_editor_mode() == 1, "editor open");
                settle(200);  // its protection arrives
                window.set_editor_mode(0);
            }
            report("editor opening on a listed row (UI thread)", median(openings), page_floor, 50);

            // A save to the reloaded first page: the editor's save on a new expense, until the
            // list shows the first page again. Each opening after a reload rebuilds the
            // category suggester in the background (a long read of the whole history); a save
            // made while it runs waits for it to commit. So the save is timed twice: at once
            // after the opening, and once the suggester is built (a user typing the entry).
            const auto time_saves = [&](int runs, int typing_ms) {
                std::vector<double> saves;
                std::vector<double> save_floor;
                for (int run = 0; run < runs; ++run) {
                    window.new_transaction();
                    must(window.get_editor_mode() == 1, "editor open");
                    settle(typing_ms);
                    const QString label = QStringLiteral("Bench %1 %2").arg(typing_ms).arg(run);
                    const auto start = Clock::now();
                    window.save_transaction(window.get_editor_account_index(), window.get_editor_date(), 0,
                                            QStringLiteral("12,34"), label, 1, 0, 1, -1);
                    // Until the list shows the first page again, or the save is refused.
                    wait_until([&] {
                        return (window.get_editor_mode() == 0 && !window.get_transactions_busy() &&
                                shown_rows(window) == 200) ||
                               !window.get_transactions_status_text().isEmpty();
                    });
                    saves.push_back(ms_since(start));
                    if (!window.get_transactions_status_text().isEmpty()) {
                        std::fprintf(stderr, "%s\n", window.get_transactions_status_text().toUtf8().constData());
                    }
                    must(window.get_transactions_status_text().isEmpty(), "saved");
                    // Dated today: on the first page (other rows of today may come first, by id).
                    bool listed = false;
                    for (int i = 0; i < shown_rows(window); ++i) {
                        listed = listed || window.get_transactions()->row<app::TransactionData>(i).label == label;
                    }
                    must(listed, "saved row listed");
                    save_floor.push_back(
                        floor.plain_insert(file, home, accounts->front().id().to_string(), expense->id().to_string()) +
                        floor.page(home, std::nullopt));
                }
                return std::pair{median(saves), median(save_floor)};
            };
            const auto typed = time_saves(5, 5000);
            report("save to the reloaded first page", typed.first, typed.second, 500);
            const auto at_once = time_saves(5, 0);
            report("  the same, saved at once after the opening", at_once.first, at_once.second, 500);

            // A posted mortgage payment corrected (1.00 moved from its interest to its
            // principal) and another one cancelled, each opened in the editor first, until the
            // list shows its first page again. Floor: the same as a save's.
            const auto cents = [](long long minor) {
                return QString::asprintf("%lld,%02lld", minor / 100, minor % 100);
            };
            const auto open_payment = [&](const std::string& id) {
                const QString wanted = QString::fromStdString(id);
                window.edit_transaction(wanted);
                // Read by id (not on the first page), then its protection: a payment to correct.
                wait_until([&] {
                    return window.get_editor_transaction_id() == wanted && window.get_editor_transaction_kind() != 5;
                });
                must(window.get_editor_transaction_kind() == 2, "payment opened for correction");
            };
            const auto wait_for_list = [&] {
                wait_until([&] {
                    return (window.get_editor_mode() == 0 && !window.get_transactions_busy() &&
                            shown_rows(window) == 200) ||
                           !window.get_transactions_status_text().isEmpty();
                });
                if (!window.get_transactions_status_text().isEmpty()) {
                    std::fprintf(stderr, "%s\n", window.get_transactions_status_text().toUtf8().constData());
                }
            };
            const auto payments = floor.latest_payments(2 * kRuns);
            must(payments.size() == static_cast<std::size_t>(2 * kRuns), "mortgage payments");
            std::vector<double> corrections;
            std::vector<double> cancellations;
            std::vector<double> write_floor;
            for (int run = 0; run < kRuns; ++run) {
                const Floor::Payment& corrected = payments[static_cast<std::size_t>(2 * run)];
                open_payment(corrected.id);
                const auto start = Clock::now();
                window.save_mortgage_payment_correction(QString::fromStdString(corrected.id),
                                                        cents(corrected.principal + 100),
                                                        cents(corrected.interest - 100), cents(corrected.insurance),
                                                        window.get_payment_correction_category_index());
                wait_for_list();
                corrections.push_back(ms_since(start));
                must(window.get_transactions_status_text().isEmpty(), "payment corrected");

                const Floor::Payment& cancelled = payments[static_cast<std::size_t>(2 * run + 1)];
                open_payment(cancelled.id);
                const auto cancel_start = Clock::now();
                window.cancel_mortgage_payment(QString::fromStdString(cancelled.id));
                wait_for_list();
                cancellations.push_back(ms_since(cancel_start));
                must(window.get_transactions_status_text().isEmpty(), "payment cancelled");
                write_floor.push_back(
                    floor.plain_insert(file, home, accounts->front().id().to_string(), expense->id().to_string()) +
                    floor.page(home, std::nullopt));
            }
            report("mortgage payment corrected", median(corrections), median(write_floor), 500);
            report("mortgage payment cancelled", median(cancellations), median(write_floor), 500);

            // The whole list exported once, for the record (no target: it runs off the UI
            // thread while the dialog shows it busy). Floor: SQLite stepping every header,
            // entry and split.
            const fs::path out = file.parent_path() / ("quillmoor-screen-bench-export-" + std::to_string(::getpid()));
            fs::create_directories(out);
            window.open_transactions_export();
            wait_until([&] { return !window.get_export_busy(); });
            window.export_browse_parent(0, QString::fromStdString(out.string()));
            wait_until([&] { return !window.get_export_busy(); });
            const auto export_start = Clock::now();
            window.export_transactions(QStringLiteral("all.csv"));
            wait_until([&] { return !window.get_export_busy(); });
            const double export_ms = ms_since(export_start);
            must(!window.get_export_dialog_open() && fs::exists(out / "all.csv"), "export");
            std::printf("whole list exported (%.0f MiB): %.0f ms, SQLite stepping every row %.0f ms, ratio %.1f\n",
                        static_cast<double>(fs::file_size(out / "all.csv")) / (1024.0 * 1024.0), export_ms,
                        floor.everything(home), export_ms / floor.everything(home));
            fs::remove_all(out);
            settle(300);
        }
        runtime->shutdown();
        std::move(*opened).close();
    }
    fs::remove(file);
    fs::remove(file.string() + ".lock");
    return 0;
}
