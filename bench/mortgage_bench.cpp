// A 360-month detailed mortgage: its creation, then its update once it carries
// three rate revisions and 120 posted payments (a fourth revision saved, the
// same revision previewed, the mortgage archived). Each figure is the median of
// repeated runs, set beside its floor: what SQLite itself takes, in the same
// run, for the rows the operation reads and writes. The updates run inside a
// transaction that is rolled back, so every run meets the same history.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/testing/mortgage_posting.hpp"
#include "service_support.hpp"

using namespace quillmoor;
using namespace quillmoor::bench;
using domain::CalendarDate;
using domain::EntityId;
namespace ms = application::mortgage_service;

namespace {

// Creations stay in the file while updates are rolled back, so a higher count also grows the
// tables the later creations write into: 25 pairs leave 50 mortgages before the one with the
// history is made.
constexpr int kRuns = 25;
// raw_create repeats this term as literals (360, and the end date 2050-01-05): the two must change
// together, or the creation and its floor write different loans. uint16_t because the terms take
// their duration in that type.
constexpr std::uint16_t kMonths = 360;

// The base opens the data file and the member initializers make the ids before the constructor's
// body runs, so the body can insert with both at hand.
struct Bench : bench::TemporaryDataFile {
    std::string household = new_id();
    std::string person = new_id();
    std::string account = new_id();

    Bench() {
        // Rows go in parents first: persons and accounts name the household, and the owner row
        // names both the account and the person.
        auto borrowed = database->acquire();
        must(borrowed.has_value(), "acquire");
        storage::Connection& c = borrowed->get();
        run(c, "INSERT INTO households (id, name) VALUES (?1, 'Home')", household);
        run(c, "INSERT INTO persons (id, household_id, display_name) VALUES (?1, ?2, 'Ann')", person, household);
        run(c,
            "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
            "VALUES (?1, ?2, 'Main', 'checking', 'EUR')",
            account, household);
        run(c, "INSERT INTO account_owners (account_id, person_id, owner_position) VALUES (?1, ?2, 0)", account,
            person);
    }

    // The text must be a valid id, as the parse result is dereferenced unchecked; the strings
    // given to it here are the ones made by new_id().
    [[nodiscard]] EntityId id_of(const std::string& text) const { return *domain::EntityId::parse(text); }

    // 300,000.00 EUR (30000000 minor units) at 3.50 % (350 basis points), first paid on 2020-02-05
    // and then on the 5th. raw_create writes these same figures. The request is built anew on each
    // call, within the timed part of a creation.
    [[nodiscard]] ms::NewMortgage loan() const {
        return bench::new_detailed_mortgage("Loan", id_of(person), id_of(account),
                                            detailed_terms(day(2020, 2, 5), 5, 30000000, kMonths, 350));
    }

    // The same rows as a creation writes, written directly.
    void raw_create() {
        auto borrowed = database->acquire();
        must(borrowed.has_value(), "acquire");
        storage::Connection& c = borrowed->get();
        // One transaction for all eight inserts: committed one by one, each would pay for its own
        // journal and sync, and the floor would come out far too high.
        auto tx = storage::TransactionGuard::immediate(c);
        must(tx.has_value(), "begin");
        // These two ids are made ahead because several rows below refer to them; the ids no other
        // row needs are made in place.
        const std::string rule = new_id();
        const std::string liability = new_id();
        // The amount is negative, as the payment leaves the account: -137000 is 1,370.00 EUR out.
        // The end date is that of the 360th payment, 359 months after 2020-02-05.
        run(c,
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES "
            "(?1, ?2, ?3, 'Loan', -137000, 'EUR', NULL, 'monthly', '2020-02-05', '2050-01-05', 1, 'standard', NULL)",
            rule, household, account);
        run(c,
            "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
            "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, active) "
            "VALUES (?1, ?2, '2020-02-05', 'standard', ?3, NULL, 'Loan', -137000, 'EUR', NULL, 'monthly', "
            "'2050-01-05', 1)",
            new_id(), rule, account);
        // The debt starts on 2020-01-05, one month before the first payment; the valuation, the
        // details and the first rate below carry the same date.
        run(c,
            "INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date, "
            "linked_asset_id, archived) VALUES (?1, ?2, 'Loan', 'mortgage', 'EUR', 30000000, '2020-01-05', NULL, 0)",
            liability, household);
        run(c, "INSERT INTO liability_owners (liability_id, person_id, owner_position) VALUES (?1, ?2, 0)", liability,
            person);
        // No column list, so the five values follow the table's own column order: a column added
        // to the table makes this insert fail.
        run(c, "INSERT INTO liability_valuations VALUES (?1, ?2, '2020-01-05', 30000000, 'EUR')", new_id(), liability);
        run(c,
            "INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, "
            "currency, start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id, "
            "annual_interest_rate_bps, lender, recurring_rule_id) VALUES (?1, 30000000, 30000000, 'EUR', "
            "'2020-01-05', 360, 137000, 5, ?2, 350, NULL, ?3)",
            liability, account, rule);
        run(c,
            "INSERT INTO mortgage_rate_revisions (liability_id, effective_from, annual_interest_rate_bps) "
            "VALUES (?1, '2020-01-05', 350)",
            liability);
        // The terms tie the liability to its payment rule, so both rows must exist by now. The
        // insurance is a fixed 3000 minor units, 30.00 EUR.
        run(c,
            "INSERT INTO mortgage_amortization_terms (liability_id, recurring_rule_id, anchor_principal_minor, "
            "currency, annual_rate_bps, duration_months, first_payment_date, payment_day, first_period_kind, "
            "insurance_kind, insurance_fixed_minor) VALUES (?1, ?2, 30000000, 'EUR', 350, 360, '2020-02-05', 5, "
            "'ordinary', 'fixed', 3000)",
            liability, rule);
        // The commit falls within the time main takes around this method, so the floor includes
        // making the rows durable and not just inserting them.
        must(tx->commit().has_value(), "commit");
    }
};

// Runs `work(connection)` in a transaction that is then rolled back.
template <typename Work>
double rolled_back_us(const storage::Database& database, Work&& work) {
    // Borrowing the connection and beginning the transaction stay outside the clock. The guard is
    // declared after the borrowed connection and so destroyed before it: the rollback still has
    // its connection.
    auto borrowed = database.acquire();
    must(borrowed.has_value(), "acquire");
    storage::Connection& c = borrowed->get();
    auto tx = storage::TransactionGuard::immediate(c);
    must(tx.has_value(), "begin");
    // The time is computed before the guard's destructor runs, so the figure holds neither a
    // commit nor the rollback.
    return time_of<std::micro>([&] { work(c); });
}

// The ratio divides the two medians, not the runs pair by pair: 3000 us over a floor of 1000 us
// prints 3.0.
void report(const char* what, const std::vector<double>& service, const std::vector<double>& floor) {
    const double s = median(service);
    const double f = median(floor);
    std::printf("%-42s %10.0f us   floor %8.0f us   ratio %6.1f\n", what, s, f, s / f);
}

}  // namespace

int main() {
    Bench bench;
    const storage::Database& db = *bench.database;

    std::vector<double> create, create_floor;
    // The service and its floor take turns, so a slow spell of the machine or the growing file
    // weighs on both alike.
    for (int i = 0; i < kRuns; ++i) {
        create.push_back(time_of<std::micro>([&] { require(ms::create_mortgage(db, bench.loan()), "create"); }));
        create_floor.push_back(time_of<std::micro>([&] { bench.raw_create(); }));
    }

    // One mortgage with its history: revised after 30, 60 and 90 payments, then paid up to 120.
    auto loan = ms::create_mortgage(db, bench.loan());
    require(loan, "create");
    // Posting a payment needs the rule the creation made for this loan, so the mortgage is loaded
    // back to learn its id.
    const EntityId rule = *ms::load_mortgage(db, loan->id()).value()->recurring_rule_id();
    const std::string label = ms::scheduled_payment_label(loan->name());
    // Read from the stored plan at each call, since every saved revision changes the installments
    // still to come; a list kept from before would hold the old dates and amounts.
    const auto schedule = [&] {
        return storage::mortgage_schedule::build_schedule_from_revisions(
                   *storage::detailed_mortgage::load_plan(db, loan->id()))
            .value();
    };
    // Lives outside the lambda so that each call goes on where the last one stopped:
    // post_until(60) after post_until(30) posts indexes 30 to 59. A count already reached posts
    // nothing.
    std::size_t posted = 0;
    const auto post_until = [&](std::size_t count) {
        // One schedule serves the whole loop, as no revision is saved while it posts.
        const auto installments = schedule();
        for (; posted < count; ++posted) {
            require(
                storage::testing::post_installment(db, *loan, rule, label, installments[posted], EntityId::generate()),
                "post");
        }
    };
    // Indexes start at 0, so schedule()[paid] is the first unpaid installment, and paid must stay
    // below the schedule's length. With 30 paid it is the 31st, due in August 2022: the revision
    // takes effect on 2022-08-10, moves the payment day to the 10th and spreads over the 330
    // months left.
    const auto revision_after = [&](std::size_t paid, std::int64_t rate) {
        const auto next = schedule()[paid].row.date;
        const auto effective = day(next.year(), next.month(), 10);
        return ms::PlanRevisionRequest{
            loan->id(), bench.id_of(bench.account),
            detailed_terms(effective, 10, 0, static_cast<std::uint16_t>(kMonths - paid), rate), effective};
    };
    // Payments come before each revision, because the revision starts at the first unpaid
    // installment. The history ends with 30 payments at each of four rates: 3.50, 3.00, 2.75 and
    // 2.50 %.
    for (const auto& [paid, rate] : {std::pair{30, 300}, std::pair{60, 275}, std::pair{90, 250}}) {
        post_until(static_cast<std::size_t>(paid));
        require(ms::save_plan_revision(db, revision_after(static_cast<std::size_t>(paid), rate)), "revise");
    }
    post_until(120);
    // Built once and never committed: 2.25 % over the 240 months left. The preview and the save
    // below both take this one request, so their figures compare.
    const auto fourth = revision_after(120, 225);

    std::vector<double> preview, preview_floor, save, save_floor, archive, archive_floor;
    const std::string liability = loan->id().to_string();
    // Each statement has the liability as its single parameter. Rows are stepped to the end
    // without reading a column, so the floor leaves out decoding but includes preparing the
    // statement.
    const auto read_all = [&](storage::Connection& c, std::initializer_list<const char*> statements) {
        for (const char* sql : statements) {
            auto statement = c.prepare(sql);
            must(statement.has_value(), sql);
            statement->bind_all(liability);
            while (statement->step().value()) {}
        }
    };
    // A revision reads the plan and the debt history; an archive the mortgage's own rows.
    const auto floor_reads = [&](storage::Connection& c) {
        read_all(c, {"SELECT * FROM mortgage_amortization_terms WHERE liability_id = ?1",
                     "SELECT * FROM mortgage_plan_revisions WHERE liability_id = ?1 ORDER BY revision_number",
                     "SELECT * FROM effective_liability_valuations WHERE liability_id = ?1",
                     "SELECT * FROM liabilities WHERE id = ?1"});
    };
    const auto mortgage_reads = [&](storage::Connection& c) {
        read_all(c,
                 {"SELECT * FROM liabilities WHERE id = ?1", "SELECT * FROM mortgage_details WHERE liability_id = ?1",
                  "SELECT * FROM mortgage_amortization_terms WHERE liability_id = ?1"});
    };
    // The name and the outstanding principal are those stored now, after the 120 payments; the
    // duration, payment day and rate are those of the creation. Turning the scheduled payment off
    // is why the archive floor also writes a rule revision.
    const auto archived =
        ms::MortgageUpdate{.liability_id = loan->id(),
                           .name = loan->name(),
                           .outstanding_principal = ms::load_mortgage(db, loan->id()).value()->outstanding_principal(),
                           .valuation_date = fourth.today,
                           .start_date = bench.loan().start_date,
                           .duration_months = kMonths,
                           .monthly_payment = bench.loan().monthly_payment,
                           .payment_day = 5,
                           .payment_account_id = bench.id_of(bench.account),
                           .annual_interest_rate_bps = 350,
                           .lender = std::nullopt,
                           .scheduled_payment_enabled = false};
    for (int i = 0; i < kRuns; ++i) {
        preview.push_back(time_of<std::micro>([&] { require(ms::prepare_plan_revision(db, fourth), "preview"); }));
        preview_floor.push_back(rolled_back_us(db, floor_reads));
        // The connection overload keeps the save inside the open transaction. Through the database
        // it would not be undone by this guard, and the next run would meet a longer history.
        save.push_back(
            rolled_back_us(db, [&](storage::Connection& c) { require(ms::save_plan_revision(c, fourth), "save"); }));
        save_floor.push_back(rolled_back_us(db, [&](storage::Connection& c) {
            floor_reads(c);
            // One row, its reference valuation looked up as the newest of the debt. The other
            // figures are literals: the row is there for the cost of an insert and is rolled back.
            run(c,
                "INSERT INTO mortgage_plan_revisions (id, liability_id, revision_number, effective_from, "
                "first_installment_number, payment_account_id, reference_valuation_id, anchor_principal_minor, "
                "currency, annual_rate_bps, duration_months, first_payment_date, payment_day, first_period_kind, "
                "insurance_kind, insurance_fixed_minor) SELECT ?1, ?2, 5, '2040-01-10', 200, ?3, "
                "(SELECT id FROM liability_valuations WHERE liability_id = ?2 ORDER BY valuation_date DESC LIMIT 1), "
                "1000, 'EUR', 225, 120, '2040-01-10', 10, 'ordinary', 'fixed', 3000",
                new_id(), liability, bench.account);
        }));
        archive.push_back(rolled_back_us(db, [&](storage::Connection& c) {
            require(ms::update_mortgage(c, archived, fourth.today, true), "archive");
        }));
        archive_floor.push_back(rolled_back_us(db, [&](storage::Connection& c) {
            mortgage_reads(c);
            // The archive's writes: the liability flagged, its details row updated with its
            // content unchanged, and a rule revision copied from the rule with active set to 0.
            run(c, "UPDATE liabilities SET archived = 1 WHERE id = ?1", liability);
            run(c, "UPDATE mortgage_details SET lender = lender WHERE liability_id = ?1", liability);
            run(c,
                "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id, "
                "destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date, "
                "active) SELECT ?1, id, '2040-01-01', 'standard', account_id, NULL, label, amount_minor, "
                "currency_code, NULL, 'monthly', end_date, 0 FROM recurring_rules WHERE id = ?2",
                new_id(), rule.to_string());
        }));
    }

    std::printf("360-month detailed mortgage, median of %d runs\n", kRuns);
    // The creation and its floor include their commit; the save and the archive, with their
    // floors, do not. Ratios compare within a line, not times across lines.
    report("create (with its payment rule and terms)", create, create_floor);
    report("revise after 3 revisions, 120 payments", save, save_floor);
    report("preview of that revision", preview, preview_floor);
    report("archive after 3 revisions, 120 payments", archive, archive_floor);
    return 0;
}
