// Where a new entry may land on an account, on every path that stores one from the
// editor's screens: a save, a transfer (either side), an import and a movement of a
// financial asset. An opening no
// reconciliation confirms moves back to an earlier entry in the same write; a
// confirmed opening stays, and an entry before it, or on or before the latest
// confirmed statement, is refused with the date that bounds the account.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/application/transfer_service.hpp"

namespace quillmoor::application::testing {
namespace {

using domain::EntityId;
using domain::TransactionStatus;
using storage::transaction_repository::PlannedProvenance;
using Kind = ApplicationError::Kind;

// Each value picks one branch of write() that stores an entry on main, so one table of cases can
// run against them all. A transfer appears twice because main can be the account that gives or the
// one that receives, and its bound has to hold on both sides.
enum class Path { save, transfer_out, transfer_in, import, asset_movement };

// Every row the ledger keeps sums of, to show a refused write wrote nothing.
constexpr std::string_view kLedgerState =
    "SELECT (SELECT group_concat(id || transaction_date, ',') FROM (SELECT * FROM transactions ORDER BY id)) || '|' "
    "|| (SELECT COUNT(*) FROM transaction_entries) || '|' || (SELECT COUNT(*) FROM import_batches)";

// Tests date main's opening with open_main, may confirm it with reconcile_main, then store one
// entry through write and compare rows. The "@name" marks in the SQL and id("name") in the
// requests have to name the same rows, or a request would touch an account the arranged opening
// does not belong to.
class LedgerBoundsTest : public LedgerServiceTest {
protected:
    // Main's opening of 1 000,00 on `day`.
    void open_main(std::string_view day) {
        // clang-format off
        arrange_sql(
            "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES "
            "(@opening, @home, '" + std::string{day} + "', 'posted', 'Solde initial', 'account_opening');"
            "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES "
            "(@opening_entry, @opening, @main, 100000, 'EUR');");
        // clang-format on
    }
    // The row is inserted directly with a balance of 0, whatever main holds: these tests turn on
    // the statement's date and on the fact that one exists. A statement also confirms an opening
    // dated after it, as 2024-02-29 does for an opening of 2024-03-10.
    void reconcile_main(std::string_view day) {
        // clang-format off
        arrange_sql("INSERT INTO account_reconciliations (id, account_id, "
                    "statement_date, statement_balance_minor, currency) VALUES "
                    "(@statement, @main, '" + std::string{day} + "', 0, 'EUR');");
        // clang-format on
    }

    // An entry of main dated 2024-03-05 (the import's earliest row), by `path`.
    Result<void> write(Path path) {
        // The import branch does not use this value: its dates come from banque-fr.csv. Changing
        // the day here without changing that file's earliest row would make the tables of cases
        // wrong for the import alone.
        const domain::CalendarDate day = date("2024-03-05");
        switch (path) {
        case Path::save: {
            auto saved = transaction_service::record_transaction(
                *database,
                transaction_service::StandardTransactionRequest{
                    "Bakery", eur(-1250), {}, EntityId::generate(), id("main"), day, TransactionStatus::Posted},
                PlannedProvenance::independent());
            // Each service returns its own type on success. A branch drops that value and passes
            // on just the error, so callers can compare a refusal in the same way whichever path
            // produced it.
            if (!saved) return fail(saved.error());
            return {};
        }
        case Path::transfer_out:
        case Path::transfer_in: {
            // Both transfer values share one request, with an amount of +50.00 either way. The
            // direction lies wholly in the order of the two account ids: main then savings when
            // money leaves main, savings then main when it arrives.
            const bool out = path == Path::transfer_out;
            auto moved = transfer_service::record_transfer(
                *database,
                transfer_service::TransferRequest{eur(5000), "Savings", id("home"), id(out ? "main" : "savings"),
                                                  id(out ? "savings" : "main"), day, TransactionStatus::Posted},
                {EntityId::generate(), EntityId::generate(), EntityId::generate()}, PlannedProvenance::independent());
            if (!moved) return fail(moved.error());
            return {};
        }
        case Path::import: {
            const auto bytes = import_csv::read_import_file(std::filesystem::path{QUILLMOOR_APPLICATION_FIXTURES_DIR} /
                                                            "banque-fr.csv");
            EXPECT_TRUE(bytes.has_value());
            const auto layout = import_csv::read_csv_file(*bytes);
            EXPECT_TRUE(layout.has_value());
            // Columns, header and delimiter are taken as detected from the file itself, so the
            // mapping follows the fixture if its layout changes. The file needs exactly one row of
            // 2024-03-05, since a test below counts two entries on main up to that day: the
            // opening and this row.
            const import_csv::CsvImportMapping mapping{
                layout->date_column,   layout->label_column,           layout->amount_column,    layout->debit_column,
                layout->credit_column, layout->category_column,        layout->reference_column, layout->has_header,
                layout->delimiter,     import_csv::CsvDateFormat::Auto};
            auto suggestions = category_suggestion::load_suggestions(*database);
            EXPECT_TRUE(suggestions.has_value());
            auto batch = import_csv::commit_import(
                *database, import_csv::ImportRequest{id("main"), "banque-fr.csv", *bytes, mapping, *suggestions});
            if (!batch) return fail(batch.error());
            return {};
        }
        // The fund is inserted here, after a test may already have read kLedgerState. That query
        // covers transactions, entries and import batches and no asset table, so these rows do not
        // make a refused movement look as if it had written something. The ids are fixed names,
        // hence one call per fresh database.
        case Path::asset_movement: {
            // A fund valued since February: the deposit debits main.
            arrange_sql(
                "INSERT INTO assets (id, household_id, name, currency, acquisition_date, "
                "acquisition_cost_minor, archived, kind) VALUES (@fund, @home, 'Fund', 'EUR', NULL, NULL, 0, "
                "'financial_asset');"
                "INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES (@fund, @ann, 0);"
                "INSERT INTO asset_valuations (id, asset_id, valuation_date, value_minor, currency) VALUES "
                "(@fund_value, @fund, '2024-02-01', 100000, 'EUR');");
            auto moved = financial_asset_service::record_movement(
                *database, financial_asset_service::FinancialAssetMovementRequest{.household_id = id("home"),
                                                                                  .asset_id = id("fund"),
                                                                                  .account_id = id("main"),
                                                                                  .effective_date = day,
                                                                                  .amount = eur(15000),
                                                                                  .label = "Versement",
                                                                                  .operation_key = EntityId::generate(),
                                                                                  .correction_of = std::nullopt});
            if (!moved) return fail(moved.error());
            return {};
        }
        }
        // Each case above returns, so control arrives here just for a value that is no enumerator.
        // It then reports an error rather than running off the end of a function that must return
        // a result.
        return fail(Kind::Repository);
    }

    // The kept day sums of every account against the entries added up afresh.
    void expect_day_sums_kept() {
        // An opening that moves may leave a kept row with a count of 0 on its old day. The GROUP
        // BY side has no group for a day without entries, so such rows are filtered out before
        // comparing. Both sides sort by account and day because the rows are compared in order.
        EXPECT_EQ(raw->rows("SELECT account_id, day, high_sum, low_sum, row_count FROM account_day_sums "
                            "WHERE row_count <> 0 ORDER BY 1, 2"),
                  raw->rows("SELECT account_id, day, sum(high), sum(low), count(*) FROM account_day_contributions "
                            "GROUP BY 1, 2 ORDER BY 1, 2"));
    }
};

// The tests loop over this array and not over the enum itself: a new Path value is not exercised
// until it is added here, and it needs a branch in write() and in name_of() too.
constexpr Path kEveryPath[] = {Path::save, Path::transfer_out, Path::transfer_in, Path::import, Path::asset_movement};

// Used in SCOPED_TRACE, where it tells which path failed among loops that share the same
// assertions.
std::string name_of(Path path) {
    switch (path) {
    case Path::save: return "save";
    case Path::transfer_out: return "transfer from the account";
    case Path::transfer_in: return "transfer to the account";
    case Path::import: return "import";
    case Path::asset_movement: return "financial asset movement";
    }
    return {};
}

// With the entry on 2024-03-05, an opening of 2024-03-20 must come back to 2024-03-05 itself, not
// to the day before. Openings of 2024-03-05 and 2024-03-01 already allow the entry and must keep
// their date, which shows that the move never goes further than needed nor forward.
TEST_F(LedgerBoundsTest, AnUnconfirmedOpeningMovesBackToAnEarlierEntryInTheSameWrite) {
    const struct {
        const char* name;
        const char* opening;
        const char* opening_after;
    } cases[] = {
        {"opening after the entry moves to its day", "2024-03-20", "2024-03-05"},
        {"opening the same day stays", "2024-03-05", "2024-03-05"},
        {"opening before the entry stays", "2024-03-01", "2024-03-01"},
    };
    for (const Path path : kEveryPath) {
        for (const auto& c : cases) {
            SCOPED_TRACE(name_of(path) + ": " + c.name);
            // GoogleTest calls SetUp once for the whole test, not once per loop turn. Running the
            // pair by hand gives each combination a new ledger; without it the second open_main
            // would insert the same @opening row again and entries of earlier paths would be
            // counted.
            TearDown();
            SetUp();
            open_main(c.opening);
            const auto written = write(path);
            ASSERT_TRUE(written) << written.error().debug();
            // The same opening (identifiers, amount), on its new day, and the sums follow.
            EXPECT_EQ(rows("SELECT t.id = @opening, t.transaction_date, e.id = @opening_entry, e.amount_minor "
                           "FROM transactions t JOIN transaction_entries e ON e.transaction_id = t.id "
                           "WHERE t.transaction_kind = 'account_opening'"),
                      (std::vector<std::vector<std::string>>{{"1", c.opening_after, "1", "100000"}}));
            // When the opening moves from 2024-03-20 to 2024-03-05, its 100000 must leave the
            // first day's sum and join the second's, together with the new entry.
            expect_day_sums_kept();
            // A statement of the entry's day now counts both the opening and the entry (a
            // deposit to a fund takes money out of the account: the sum alone tells nothing).
            EXPECT_EQ(value("SELECT count(*) FROM transaction_entries e JOIN transactions t ON "
                            "t.id = e.transaction_id WHERE e.account_id = @main AND t.transaction_date <= "
                            "'2024-03-05'"),
                      "2");
        }
    }
}

// The entry is always of 2024-03-05. A statement of that very day refuses it, one of 2024-03-04
// lets it through, so the limit includes the statement's day. In the third case the statement of
// 2024-02-29 is too early to cover the entry, and what refuses it is the opening of 2024-03-10
// that this statement confirms.
TEST_F(LedgerBoundsTest, AConfirmedStatementOrOpeningRefusesAnEntryBeforeItWithItsDate) {
    const struct {
        const char* name;
        const char* opening;
        const char* statement;
        std::optional<ApplicationError> refusal;
    } cases[] = {
        {"statement on the entry's day", "2024-03-01", "2024-03-05",
         ApplicationError{Kind::EntryInReconciledPeriod, DateLimit{id("main"), date("2024-03-05")}}},
        {"statement after the entry", "2024-03-01", "2024-03-31",
         ApplicationError{Kind::EntryInReconciledPeriod, DateLimit{id("main"), date("2024-03-31")}}},
        {"confirmed opening after the entry", "2024-03-10", "2024-02-29",
         ApplicationError{Kind::EntryBeforeReconciledOpening, DateLimit{id("main"), date("2024-03-10")}}},
        {"statement the day before", "2024-03-01", "2024-03-04", std::nullopt},
    };
    // The expected limit names main for each path, also for the transfer into main, where savings
    // comes first in the request.
    for (const Path path : kEveryPath) {
        for (const auto& c : cases) {
            SCOPED_TRACE(name_of(path) + ": " + c.name);
            TearDown();
            SetUp();
            open_main(c.opening);
            reconcile_main(c.statement);
            const std::string before = value(kLedgerState);
            const auto written = write(path);
            // No refusal listed means the write must succeed. The turn ends there, since the
            // ledger is then meant to differ from the snapshot.
            if (!c.refusal) {
                EXPECT_TRUE(written) << written.error().debug();
                continue;
            }
            ASSERT_FALSE(written);
            EXPECT_EQ(written.error(), *c.refusal) << written.error().debug();
            // An import refused for one row must leave neither its other rows nor its batch
            // behind, and a refused transfer neither of its sides. The dates in the snapshot also
            // show that the opening was not moved before the refusal.
            EXPECT_EQ(value(kLedgerState), before);
        }
    }
}

// A planned operation moves no balance: it passes a confirmed opening, which it leaves
// where it is, and moves one no reconciliation confirms yet.
TEST_F(LedgerBoundsTest, APlannedEntryMovesOnlyAnUnconfirmedOpening) {
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "unconfirmed");
        TearDown();
        SetUp();
        open_main("2024-03-20");
        // The statement is dated before both the planned entry and the opening, so it confirms the
        // opening without covering the entry's day.
        if (confirmed) reconcile_main("2024-02-29");
        auto planned = transaction_service::record_transaction(
            *database,
            transaction_service::StandardTransactionRequest{"Rent",
                                                            eur(-80000),
                                                            {},
                                                            EntityId::generate(),
                                                            id("main"),
                                                            date("2024-03-05"),
                                                            TransactionStatus::Planned},
            PlannedProvenance::independent());
        ASSERT_TRUE(planned) << planned.error().debug();
        EXPECT_EQ(value("SELECT transaction_date FROM transactions WHERE id = @opening"),
                  confirmed ? "2024-03-20" : "2024-03-05");
        // Even though the entry is planned, the posted opening changes day in the unconfirmed run,
        // and its sums must follow.
        expect_day_sums_kept();
    }
}

// A correction that moves an entry before the opening moves it too.
TEST_F(LedgerBoundsTest, ACorrectionDatedBeforeTheOpeningMovesIt) {
    // The opening precedes the first save of 2024-03-05, which therefore leaves it in place. The
    // move checked at the end can come from the correction alone.
    open_main("2024-03-01");
    auto saved = transaction_service::record_transaction(
        *database,
        transaction_service::StandardTransactionRequest{
            "Bakery", eur(-1250), {}, EntityId::generate(), id("main"), date("2024-03-05"), TransactionStatus::Posted},
        PlannedProvenance::independent());
    ASSERT_TRUE(saved) << saved.error().debug();
    auto corrected = transaction_service::update_transaction(
        *database, transaction_service::UpdateTransactionRequest{std::nullopt,
                                                                 {"Bakery",
                                                                  eur(-1250),
                                                                  {},
                                                                  saved->header().id(),
                                                                  id("main"),
                                                                  date("2024-02-20"),
                                                                  TransactionStatus::Posted}});
    ASSERT_TRUE(corrected) << corrected.error().debug();
    EXPECT_EQ(value("SELECT transaction_date FROM transactions WHERE id = @opening"), "2024-02-20");
    // Two dates changed in one write: the entry went from 2024-03-05 and the opening from
    // 2024-03-01, both to 2024-02-20. The kept sums must have left both old days.
    expect_day_sums_kept();
}

}  // namespace
}  // namespace quillmoor::application::testing
