// The net-worth editor's panels through the net-worth controller on a bare main window,
// on QUILLMOOR_BENCH_TRANSACTIONS transactions (default 1,000,000) of the shared history
// with a fund of 5,000 movements: the fund's valuations and movements opened, its value
// history opened, a valuation added to it, and the projection of a 1,200-month loan. Jobs and results are run by
// hand, so each figure is the read plus the UI thread's apply. Each is the median of
// several runs beside its floor measured in the same run: SQLite reading the fund's rows,
// and the amortization calculation alone. The file is made once in the temporary folder
// (about as large as the shared history; delete it after). Run by hand:
//   quillmoor-bench-net-worth-editor
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.hpp"
#include "controllers/net_worth_controller.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "ledger_history.hpp"
#include "main_window.hpp"
#include "net_worth_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/asset_service.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "task_runtime/manual_runner.hpp"

using namespace quillmoor;
using bench::must;
namespace lh = bench::ledger_history;

namespace {

using bench::net_worth_fixture::eur;
using bench::net_worth_fixture::kFundFloor;
using bench::net_worth_fixture::ok;

// Each run also records one valuation in the file, dated a day after that of the run before.
constexpr int kRuns = 7;
// The panel is checked against this exact number, so a file made with another count stops the
// benchmark.
constexpr int kMovements = 5000;
// A fixed day, so that what the page shows does not depend on when the benchmark is run. It lies
// after the last movement (2023-09-13) and after the valuations added in main.
const domain::CalendarDate kToday = *domain::CalendarDate::from_ymd(2024, 12, 31);

// The fund's id is ?1. Ordering by event_order within a day makes SQLite deliver the events in a
// settled sequence, a cost that belongs in the floor.
constexpr const char* kEventsFloor =
    "SELECT * FROM asset_events WHERE asset_id = ?1 ORDER BY effective_date, event_order";

// SQLite alone, on a connection of its own.
using Floor = bench::SqliteFloor;

// The shared history with a fund of many movements added, kept beside it.
std::filesystem::path with_fund(int transactions) {
    // Handed to ledger_copy, which supplies the database, household and persons. It takes the
    // first person and the first account, so the history must have at least one of each.
    const auto add = [](storage::Database& database, const auto& household, const auto& persons) {
        const auto accounts = ok(application::account_service::list_accounts(database), "accounts");
        // The fund starts at 10,000.00 EUR on 2010-01-01, four days before its first movement.
        // main finds it again by the name "Fonds", so the two literals must match.
        const auto fund = ok(application::asset_service::create_asset(
                                 database, {.name = "Fonds",
                                            .kind = domain::AssetKind::FinancialAsset,
                                            .currency = *domain::Currency::parse("EUR"),
                                            .acquisition_date = std::nullopt,
                                            .acquisition_cost = std::nullopt,
                                            .valuation_date = *domain::CalendarDate::from_ymd(2010, 1, 1),
                                            .initial_value = eur(1000000),
                                            .owners = {persons.front().id()}}),
                             "fund");
        // One a day from January 2010.
        const auto written = storage::Executor{database}.write_atomically([&](storage::Connection& connection) {
            // All the movements go in one atomic write; a transaction for each would mean 5,000
            // commits.
            for (int i = 0; i < kMovements; ++i) {
                const auto date = *domain::CalendarDate::from_ymd(2010, 1, 5)->add_days(i);
                // Three movements of 100.00 and then one of -200.00: each group of four adds
                // 100.00, so the 5,000 together add 125,000.00 while holding both signs.
                auto recorded = application::financial_asset_service::record_movement(
                    connection, {.household_id = household.id(),
                                 .asset_id = fund.id(),
                                 .account_id = accounts.front().id(),
                                 .effective_date = date,
                                 .amount = eur(i % 4 == 3 ? -20000 : 10000),
                                 .label = "Versement",
                                 .operation_key = domain::EntityId::generate(),
                                 .correction_of = std::nullopt});
                // The first failure ends the loop and reaches the check below, so no half-filled
                // fund is measured.
                if (!recorded) return application::Result<void>{std::unexpect, recorded.error()};
            }
            return application::Result<void>{};
        });
        must(written.has_value(), "movements");
    };
    return bench::net_worth_fixture::ledger_copy(transactions, "quillmoor-net-worth-editor-bench-", add);
}

// The row count tells how much the panel showed; it takes no part in the ratio.
void print(const char* what, std::size_t rows, double ms, double floor_ms) {
    std::printf("%-34s %6zu rows %9.2f ms   floor %9.2f ms   ratio %6.2f\n", what, rows, ms, floor_ms, ms / floor_ms);
}

}  // namespace

int main() {
    using namespace quillmoor::app;
    const int count = lh::transaction_count(1'000'000);
    const auto path = with_fund(count);
    auto opened = storage::Database::lock_and_open(path);
    must(opened.has_value(), "open");
    storage::Database& database = *opened;
    const auto assets = ok(application::asset_service::list_assets(database), "assets");
    // Looked up by name because the id was generated when the file was made. The iterator points
    // into assets, which must therefore live as long as fund is used.
    const auto fund = std::ranges::find_if(assets, [](const auto& a) { return a.name() == "Fonds"; });
    must(fund != assets.end(), "fund");
    const QString fund_id = QString::fromStdString(fund->id().to_string());
    Floor floor(path);

    // Nothing queued here runs by itself: jobs() holds the background work and ui() the results to
    // apply. Jobs are run first because they are what posts the results.
    auto runner = std::make_shared<task_runtime::ManualRunner>();
    MainWindow window;
    window.set_current_page(MainWindow::Page::net_worth);
    // The runner serves both as the task runner and as the source of the UI poster, and this
    // thread is named as the UI thread, so reads and applies happen here, one after the other.
    const controllers::ControllerContext context{window.as_weak(), runner, runner->ui_poster(),
                                                 std::this_thread::get_id()};
    const controllers::NetWorthController controller{context, database, [] { return kToday; }};
    // Must come before the first window call below, since those calls reach the controller through
    // the registered callbacks.
    controller.register_callbacks();
    // The page's first load is made outside the clock, so no figure below includes it.
    window.load_net_worth();
    runner->jobs().run_all();
    runner->ui().run_all();
    must(window.get_net_worth_status_text().isEmpty(), "screen load");

    // The same loan as the one typed into the form further down: 500,000.00 EUR at 3.50 % over
    // 1,200 months, with 30.00 of insurance. Should one change without the other, the floor would
    // time a different schedule.
    const domain::AmortizationTerms long_loan{.principal = eur(50000000),
                                              .annual_rate_bps = 350,
                                              .duration_months = 1200,
                                              .first_payment_date = *domain::CalendarDate::from_ymd(2025, 2, 5),
                                              .payment_day = 5,
                                              .insurance = domain::FixedInsurance{eur(3000)}};
    // The added valuation has no floor list of its own; it is printed beside the floor of the
    // fund's movements.
    std::vector<double> detail, detail_floor, valued, history, history_floor, preview, preview_floor;
    for (int run = 0; run < kRuns; ++run) {
        // Another asset between runs, so each opening is a first one.
        window.open_net_worth_editor();
        detail.push_back(bench::time_of([&] {
            window.open_financial_asset(fund_id);
            runner->jobs().run_all();
            runner->ui().run_all();
        }));
        // The checks stand outside the timed parts. This one shows that the result was applied to
        // the window, and not merely read.
        must(window.get_financial_asset_movements()->count() == kMovements, "movements shown");
        detail_floor.push_back(bench::time_of([&] { (void)floor.rows(kFundFloor, {fund->id().to_string()}); }));
        // A valuation recorded on the open panel: the replayed write, then the page and the
        // panel shown again.
        const auto on = *domain::CalendarDate::from_ymd(2024, 1, 1)->add_days(run);
        // The date moves with the run, from 2024-01-01 to 2024-01-07, so no two runs record the
        // same day.
        valued.push_back(bench::time_of([&] {
            window.add_asset_valuation(fund_id, QString::fromStdString(on.to_iso()), QStringLiteral("500000"));
            // Applying the write's result queues further reads, so one pass would stop too early.
            // The loop ends only when a pass has run nothing in either queue; which of the two
            // goes first within a pass does not matter.
            while (runner->jobs().run_all() + runner->ui().run_all() > 0) {}
        }));
        // At least one valuation after the first run and seven after the last. A lower bound, as
        // the fund's initial valuation may be listed too.
        must(window.get_net_worth_status_text().isEmpty() && window.get_asset_valuations()->count() > run,
             "valuation shown");

        // Closed first, so that each run measures an opening.
        window.set_asset_history_open(false);
        history.push_back(bench::time_of([&] {
            window.open_asset_history(fund_id);
            runner->jobs().run_all();
            runner->ui().run_all();
        }));
        must(window.get_asset_history_point_count() > 0, "history shown");
        history_floor.push_back(bench::time_of([&] { (void)floor.rows(kEventsFloor, {fund->id().to_string()}); }));

        // Back to a fresh editor to fill in the loan form. Filling it is not timed; only the
        // preview is.
        window.open_net_worth_editor();
        window.set_net_worth_editor_mode(3);
        window.set_liability_form_currency(QStringLiteral("EUR"));
        const auto loan = app::controllers::net_worth_controller::loan_editor_view(window);
        loan.set_principal(QStringLiteral("500000"));
        loan.set_start_date(QStringLiteral("2025-01-01"));
        // A duration of 100 with unit 1 must come out as 1,200 months, which the row count checks
        // after the preview. The rate is typed with a decimal comma: "3,5" is the 350 basis points
        // of long_loan.
        window.set_loan_form_duration_text(QStringLiteral("100"));
        loan.set_duration_unit(1);
        window.set_loan_form_rate_text(QStringLiteral("3,5"));
        loan.set_first_installment_date(QStringLiteral("2025-02-05"));
        window.set_detailed_loan_insurance_kind(1);
        window.set_detailed_loan_insurance_value_text(QStringLiteral("30"));
        preview.push_back(bench::time_of([&] {
            window.preview_mortgage_plan();
            runner->jobs().run_all();
            runner->ui().run_all();
        }));
        // All 1,200 installments must be listed and the projection marked valid; a rejected form
        // would otherwise be timed as a very fast preview.
        must(window.get_amortization_rows()->count() == 1200 && window.get_loan_projection_valid(), "preview shown");
        // Only the calculation, with no form to parse and no rows to show: the ratio tells what
        // the controller and the window add to it.
        preview_floor.push_back(
            bench::time_of([&] { must(domain::amortization_schedule(long_loan).has_value(), "plan"); }));
    }
    std::printf("%d transactions, a fund with %d movements, a loan of 1200 months\n", count, kMovements);
    std::printf("floors: the fund's movement rows read, its events read, the amortization calculated\n");
    // Row counts are those in the window after the last run, while the times are medians over all
    // the runs.
    print("fund valuations and movements", static_cast<std::size_t>(window.get_financial_asset_movements()->count()),
          bench::median(detail), bench::median(detail_floor));
    // Recording a valuation reloads the page and the panel as well, so beside the floor of one
    // read of the movements its ratio also carries that work.
    print("a valuation added, page and panel", static_cast<std::size_t>(window.get_asset_valuations()->count()),
          bench::median(valued), bench::median(detail_floor));
    print("fund value history", static_cast<std::size_t>(window.get_asset_history_point_count()),
          bench::median(history), bench::median(history_floor));
    print("1200-month preview", 1200, bench::median(preview), bench::median(preview_floor));
    // Closing consumes the database. The file stays in place, with the valuations these runs
    // added.
    std::move(database).close();
    return 0;
}
