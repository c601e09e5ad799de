// Every write path of the ledger against what a disk does: each read, write, sync,
// truncation and removal the path makes fails in turn with an I/O error, each write
// in turn meets a full disk that stays full, and the power is cut at each sync and
// right after the path reports its result (every write the disk had not synced
// lost, all of them or a random part). After each fault the file is opened again as
// the program opens it after a restart, and:
// - it opens, and SQLite's integrity and foreign-key checks are clean;
// - the kept sums equal their fresh computation;
// - the stored state is wholly the one before the write or wholly the one after,
//   and it is the one after exactly when the write reported success;
// - the same kind of write succeeds again once the disk is sound.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/application/reconciliation_service.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/application/transfer_service.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"
#include "quillmoor/testing/fault_vfs.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::application {
namespace {

namespace vfs = quillmoor::testing::fault_vfs;
using storage::Database;
using storage::testing::date;
using storage::testing::id;
using storage::testing::TempDir;
using storage::testing::TestDb;
using storage::testing::with_uuids;
using Provenance = storage::transaction_repository::PlannedProvenance;

domain::Money eur(std::int64_t minor) { return domain::Money{*domain::Currency::parse("EUR"), minor}; }

constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
INSERT INTO account_owners (account_id, person_id, owner_position) VALUES (@main, @ann, 0), (@savings, @ann, 0);
INSERT INTO categories (id, household_id, name, kind) VALUES
    (@salary, @home, 'Salary', 'income'), (@food, @home, 'Food', 'expense'), (@rent, @home, 'Rent', 'expense');
)sql";

std::string tag(std::string_view name, int attempt) { return std::string{name} + std::to_string(attempt); }

transaction_service::StandardTransactionRequest groceries(std::string_view name, int attempt, std::int64_t cents,
                                                          std::string_view day) {
    return {.label = "Courses " + std::to_string(attempt),
            .amount = eur(-cents),
            .splits = {{eur(-(cents - 1000)), id("food")}, {eur(-1000), id("rent")}},
            .transaction_id = id(tag(name, attempt)),
            .account_id = id("main"),
            .date = date(day)};
}

bool record(Database& database, std::string_view name, int attempt, std::int64_t cents, std::string_view day) {
    return transaction_service::record_transaction(database, groceries(name, attempt, cents, day),
                                                   Provenance::unknown())
        .has_value();
}

std::string csv_export(int attempt) {
    return "Date;Libellé;Montant\n05/03/2024;CB BOULANGERIE " + std::to_string(attempt) +
           ";-12,50\n06/03/2024;VIREMENT SALAIRE;2345,67\n07/03/2024;PRLV LOYER;-800,00\n";
}

bool import_file(Database& database, int attempt) {
    auto suggestions = category_suggestion::load_suggestions(database);
    if (!suggestions) return false;
    const std::string bytes = csv_export(attempt);
    const std::string path = "/imports/bank-" + std::to_string(attempt) + ".csv";
    import_csv::CsvImportMapping mapping;
    mapping.label_column = 1;
    mapping.amount_column = 2;
    mapping.has_header = true;
    return import_csv::commit_import(database, import_csv::ImportRequest{id("main"), path, bytes, mapping, *suggestions})
        .has_value();
}

// One write a user makes, done for the `attempt`-th time (each attempt writes
// something new), on a file that `seed` prepared.
struct WritePath {
    const char* name;
    std::function<void(Database&)> seed;
    std::function<bool(Database&, int attempt)> write;
};

const std::vector<WritePath>& write_paths() {
    static const std::vector<WritePath> paths = {
        {"a transaction with two splits", [](Database&) {},
         [](Database& db, int attempt) { return record(db, "groceries", attempt, 4250 + attempt, "2024-05-02"); }},
        {"a transfer",
         [](Database&) {},
         [](Database& db, int attempt) {
             const transfer_service::TransferRequest request{.amount = eur(10000 + attempt),
                                                             .label = "Épargne",
                                                             .household_id = id("home"),
                                                             .from_account_id = id("main"),
                                                             .to_account_id = id("savings"),
                                                             .date = date("2024-05-03")};
             const transfer_service::TransferIds ids{id(tag("transfer", attempt)), id(tag("from", attempt)),
                                                     id(tag("to", attempt))};
             return transfer_service::record_transfer(db, request, ids, Provenance::unknown()).has_value();
         }},
        {"an edit of a transaction's splits",
         [](Database& db) { ASSERT_TRUE(record(db, "edited", 0, 6000, "2024-04-10")); },
         [](Database& db, int attempt) {
             auto changed = groceries("edited", 0, 7000 + attempt, "2024-04-11");
             return transaction_service::update_transaction(db, {std::nullopt, changed}).has_value();
         }},
        {"a deletion",
         [](Database& db) {
             ASSERT_TRUE(record(db, "deleted", 1, 3000, "2024-04-12"));
             ASSERT_TRUE(record(db, "deleted", 2, 3100, "2024-04-13"));
         },
         [](Database& db, int attempt) {
             return transaction_service::delete_transaction(db, id(tag("deleted", attempt))).has_value();
         }},
        {"a reconciliation",
         [](Database& db) { ASSERT_TRUE(record(db, "reconciled", 0, 5000, "2024-03-01")); },
         [](Database& db, int attempt) {
             return reconciliation_service::add_reconciliation(db, id("main"),
                                                               date(attempt == 1 ? "2024-03-31" : "2024-04-30"),
                                                               eur(-5000), date("2024-06-01"))
                 .has_value();
         }},
        {"an import of a bank's export", [](Database&) {}, import_file},
    };
    return paths;
}

bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0 && !std::isupper(static_cast<unsigned char>(c)); }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the identifier text (8-4-4-4-12 lower-case hex digits) at `at`, or 0.
std::size_t uuid_at(std::string_view text, std::size_t at) {
    if (text.size() - at < 36) return 0;
    for (std::size_t i = 0; i < 36; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[at + i] != '-' : !is_hex(text[at + i])) return 0;
    }
    return 36;
}

// The length of the moment text ("2024-05-02 10:00:00", with fraction and zone) at `at`, or 0.
std::size_t moment_at(std::string_view text, std::size_t at) {
    static constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    if (text.size() - at < shape.size()) return 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = text[at + i];
        const bool ok = shape[i] == 'd' ? is_digit(c) : shape[i] == ' ' ? (c == ' ' || c == 'T') : c == shape[i];
        if (!ok) return 0;
    }
    std::size_t end = at + shape.size();
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && is_digit(text[end])) ++end;
    }
    if (end < text.size() && text[end] == 'Z') {
        ++end;
    } else if (end + 6 <= text.size() && (text[end] == '+' || text[end] == '-') && text[end + 3] == ':') {
        end += 6;
    }
    return end - at;
}

// Every identifier text in `text`.
std::set<std::string> identifiers_in(std::string_view text) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto n = uuid_at(text, i); n != 0) {
            out.emplace(text.substr(i, n));
            i += n - 1;
        }
    }
    return out;
}

// The stored rows of every table, each table's rows sorted, with the identifiers a
// write creates at random (those not in `known`) and the moments it stamps replaced by markers.
std::string stored_state(const std::filesystem::path& path, const std::set<std::string>& known) {
    TestDb db = TestDb::open_raw(path);
    std::string out;
    for (const auto& table : db.column("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                       "'sqlite_%' ORDER BY name")) {
        std::vector<std::string> lines;
        for (const auto& row : db.rows("SELECT * FROM \"" + table + "\"")) {
            std::string line;
            for (const std::string& cell : row) {
                for (std::size_t i = 0; i < cell.size();) {
                    if (const auto n = uuid_at(cell, i); n != 0) {
                        const std::string text = cell.substr(i, n);
                        line += known.contains(text) ? text : std::string{"<new>"};
                        i += n;
                    } else if (const auto m = moment_at(cell, i); m != 0) {
                        line += "<moment>";
                        i += m;
                    } else {
                        line += cell[i++];
                    }
                }
                line += '|';
            }
            lines.push_back(std::move(line));
        }
        std::sort(lines.begin(), lines.end());
        out += table + ":\n";
        for (const auto& line : lines) out += "  " + line + '\n';
    }
    return out;
}

// What SQLite and the kept sums say of the file; empty when all is sound.
std::string soundness(const std::filesystem::path& path) {
    TestDb db = TestDb::open_raw(path);
    std::string problems;
    if (const auto integrity = db.value("PRAGMA integrity_check"); integrity != "ok") {
        problems += "integrity: " + integrity + '\n';
    }
    if (const auto keys = db.rows("PRAGMA foreign_key_check"); !keys.empty()) problems += "foreign keys broken\n";
    const auto kept_days = db.value(
        "SELECT count(*) FROM ("
        "SELECT household_id, currency_code, account_id, day, high_sum, low_sum, row_count FROM account_day_sums "
        "WHERE row_count <> 0 "
        "EXCEPT SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*) "
        "FROM account_day_contributions GROUP BY 1, 2, 3, 4)");
    const auto fresh_days = db.value(
        "SELECT count(*) FROM ("
        "SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*) "
        "FROM account_day_contributions GROUP BY 1, 2, 3, 4 "
        "EXCEPT SELECT household_id, currency_code, account_id, day, high_sum, low_sum, row_count "
        "FROM account_day_sums WHERE row_count <> 0)");
    const auto kept_months = db.value(
        "SELECT count(*) FROM ("
        "SELECT household_id, currency_code, month, expense, category_key, high_sum, low_sum, row_count "
        "FROM category_month_sums WHERE row_count <> 0 "
        "EXCEPT SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*) "
        "FROM category_month_contributions GROUP BY 1, 2, 3, 4, 5)");
    const auto fresh_months = db.value(
        "SELECT count(*) FROM ("
        "SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), count(*) "
        "FROM category_month_contributions GROUP BY 1, 2, 3, 4, 5 "
        "EXCEPT SELECT household_id, currency_code, month, expense, category_key, high_sum, low_sum, row_count "
        "FROM category_month_sums WHERE row_count <> 0)");
    if (kept_days != "0" || fresh_days != "0") problems += "kept day sums differ from the entries\n";
    if (kept_months != "0" || fresh_months != "0") problems += "kept month sums differ from the entries\n";
    return problems;
}

// A fault and how it is planned.
struct Injection {
    std::string name;
    std::function<void()> plan;
    bool power_cut = false;
    std::uint32_t seed = 0;
};

std::vector<Injection> injections(const std::map<vfs::Call, std::uint64_t>& counts) {
    std::vector<Injection> out;
    struct Kind {
        vfs::Call call;
        const char* name;
        int code;
    };
    const Kind kinds[] = {{vfs::Call::read, "read", SQLITE_IOERR_READ},
                          {vfs::Call::write, "write", SQLITE_IOERR_WRITE},
                          {vfs::Call::sync, "sync", SQLITE_IOERR_FSYNC},
                          {vfs::Call::truncate, "truncation", SQLITE_IOERR_TRUNCATE},
                          {vfs::Call::remove, "removal", SQLITE_IOERR_DELETE}};
    for (const auto& kind : kinds) {
        for (std::uint64_t at = 1; at <= counts.at(kind.call); ++at) {
            out.push_back({"I/O error at " + std::string{kind.name} + " " + std::to_string(at),
                           [=] { vfs::plan({kind.call, at, kind.code, false}); }});
        }
    }
    for (std::uint64_t at = 1; at <= counts.at(vfs::Call::write); ++at) {
        out.push_back({"disk full from write " + std::to_string(at),
                       [=] { vfs::plan({vfs::Call::write, at, SQLITE_FULL, true}); }});
    }
    // Power lost at each sync (before it reaches the disk) and after the write
    // returned, every unsynced write lost, or a random part of them.
    for (std::uint64_t at = 1; at <= counts.at(vfs::Call::sync) + 1; ++at) {
        for (const std::uint32_t seed : {0U, 1U, 2U, 3U}) {
            const std::string moment = at <= counts.at(vfs::Call::sync) ? "at sync " + std::to_string(at)
                                                                         : std::string{"after the write returned"};
            out.push_back({"power cut " + moment + (seed == 0 ? "" : ", part of the cache written, seed " +
                                                                          std::to_string(seed)),
                           [=] { vfs::plan_power_cut_at_sync(at); }, true, seed});
        }
    }
    return out;
}

Database open_data_file(const std::filesystem::path& path) {
    auto opened = Database::lock_and_open(path);
    if (!opened) {
        ADD_FAILURE() << "the data file does not open: " << opened.error().debug();
        std::abort();
    }
    return std::move(*opened);
}

class WritePathFaultsTest : public ::testing::TestWithParam<std::size_t> {
protected:
    static void SetUpTestSuite() { vfs::install(); }
    void TearDown() override { vfs::disarm(); }
    TempDir dir;
};

TEST_P(WritePathFaultsTest, EveryFaultLeavesTheFileWhollyBeforeOrAfterAndSound) {
    const WritePath& path = write_paths()[GetParam()];
    const auto base = storage::testing::copy_migrated_template(dir.file("base.sqlite"));
    {
        TestDb raw = TestDb::open_raw(base);
        ASSERT_EQ(raw.exec(with_uuids(kHousehold)), "");
    }
    {
        Database database = open_data_file(base);
        path.seed(database);
        std::move(database).close();
    }
    if (HasFatalFailure()) return;
    const std::set<std::string> known = identifiers_in(stored_state(base, {}));
    const std::string before = stored_state(base, known);

    const auto file = dir.file("quillmoor.sqlite");
    const auto fresh_copy = [&] {
        std::filesystem::remove(storage::DatabaseLock::lock_path(file));
        std::filesystem::copy_file(base, file, std::filesystem::copy_options::overwrite_existing);
    };

    // The write without a fault: the state after it, and the calls it makes.
    fresh_copy();
    std::map<vfs::Call, std::uint64_t> counts;
    {
        Database database = open_data_file(file);
        vfs::arm();
        ASSERT_TRUE(path.write(database, 1)) << path.name;
        for (const auto call : {vfs::Call::read, vfs::Call::write, vfs::Call::sync, vfs::Call::truncate,
                                vfs::Call::remove}) {
            counts[call] = vfs::count(call);
        }
        vfs::disarm();
        std::move(database).close();
    }
    const std::string after = stored_state(file, known);
    ASSERT_NE(before, after) << path.name;
    ASSERT_GT(counts[vfs::Call::sync], 0u) << path.name << " never syncs";

    int faults_tried = 0;
    for (const auto& injection : injections(counts)) {
        SCOPED_TRACE(std::string{path.name} + ": " + injection.name);
        fresh_copy();
        bool reported_success = false;
        {
            Database database = open_data_file(file);
            vfs::arm();
            injection.plan();
            reported_success = path.write(database, 1);
            if (injection.power_cut) {
                vfs::cut_power_now();
                std::move(database).close();
                vfs::restore_disk(injection.seed);
            } else {
                vfs::disarm();
                std::move(database).close();
            }
        }
        ++faults_tried;
        // The program starts again on the file.
        {
            Database reopened = open_data_file(file);
            std::move(reopened).close();
        }
        EXPECT_EQ(soundness(file), "");
        const std::string state = stored_state(file, known);
        const bool is_before = state == before;
        const bool is_after = state == after;
        EXPECT_TRUE(is_before || is_after) << "a partial state:\n" << state;
        if (is_before || is_after) {
            EXPECT_EQ(reported_success, is_after) << (reported_success ? "reported success, the write is lost"
                                                                       : "reported failure, the write is stored");
        }
        // The disk is sound again: the next write succeeds.
        {
            Database database = open_data_file(file);
            EXPECT_TRUE(path.write(database, 2)) << "the next write after the fault fails";
            std::move(database).close();
        }
        if (::testing::Test::HasFailure()) break;  // one fault's report is enough to read
    }
    RecordProperty("faults_tried", faults_tried);
}

INSTANTIATE_TEST_SUITE_P(WritePaths, WritePathFaultsTest, ::testing::Range<std::size_t>(0, 6),
                         [](const auto& info) {
                             std::string name = write_paths()[info.param].name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace quillmoor::application
