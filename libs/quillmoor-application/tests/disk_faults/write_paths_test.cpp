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
// - a write that failed says the disk refused it (full, or an I/O error), so the screen
//   can say so instead of asking to check the typed values;
// - the same kind of write succeeds again once the disk is sound.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/application/reconciliation_service.hpp"
#include "quillmoor/application/recurring_posting_service.hpp"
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

// What a write reported: nothing, or its refusal.
template <typename T>
Result<void> outcome_of(const Result<T>& result) {
    if (!result) return fail(result.error());
    return {};
}

Result<void> record(Database& database, std::string_view name, int attempt, std::int64_t cents, std::string_view day) {
    return outcome_of(
        transaction_service::record_transaction(database, groceries(name, attempt, cents, day), Provenance::unknown()));
}

std::string csv_export(int attempt) {
    return "Date;Libellé;Montant\n05/03/2024;CB BOULANGERIE " + std::to_string(attempt) +
           ";-12,50\n06/03/2024;VIREMENT SALAIRE;2345,67\n07/03/2024;PRLV LOYER;-800,00\n";
}

Result<void> import_file(Database& database, int attempt) {
    auto suggestions = category_suggestion::load_suggestions(database);
    if (!suggestions) return fail(suggestions.error());
    const std::string bytes = csv_export(attempt);
    const std::string path = "/imports/bank-" + std::to_string(attempt) + ".csv";
    import_csv::CsvImportMapping mapping;
    mapping.label_column = 1;
    mapping.amount_column = 2;
    mapping.has_header = true;
    return outcome_of(
        import_csv::commit_import(database, import_csv::ImportRequest{id("main"), path, bytes, mapping, *suggestions}));
}

// One write a user makes, done for the `attempt`-th time (each attempt writes
// something new), on a file that `seed` prepared.
struct WritePath {
    const char* name;
    std::function<void(Database&)> seed;
    std::function<Result<void>(Database&, int attempt)> write;
};

const std::vector<WritePath>& write_paths() {
    static const std::vector<WritePath> paths = {
        {"a transaction with two splits", [](Database&) {},
         [](Database& db, int attempt) { return record(db, "groceries", attempt, 4250 + attempt, "2024-05-02"); }},
        {"a transfer", [](Database&) {},
         [](Database& db, int attempt) {
             const transfer_service::TransferRequest request{.amount = eur(10000 + attempt),
                                                             .label = "Épargne",
                                                             .household_id = id("home"),
                                                             .from_account_id = id("main"),
                                                             .to_account_id = id("savings"),
                                                             .date = date("2024-05-03")};
             const transfer_service::TransferIds ids{id(tag("transfer", attempt)), id(tag("from", attempt)),
                                                     id(tag("to", attempt))};
             return outcome_of(transfer_service::record_transfer(db, request, ids, Provenance::unknown()));
         }},
        {"an edit of a transaction's splits",
         [](Database& db) { ASSERT_TRUE(record(db, "edited", 0, 6000, "2024-04-10")); },
         [](Database& db, int attempt) {
             auto changed = groceries("edited", 0, 7000 + attempt, "2024-04-11");
             return outcome_of(transaction_service::update_transaction(db, {std::nullopt, changed}));
         }},
        {"a deletion",
         [](Database& db) {
             ASSERT_TRUE(record(db, "deleted", 1, 3000, "2024-04-12"));
             ASSERT_TRUE(record(db, "deleted", 2, 3100, "2024-04-13"));
         },
         [](Database& db, int attempt) {
             return outcome_of(transaction_service::delete_transaction(db, id(tag("deleted", attempt))));
         }},
        {"a reconciliation", [](Database& db) { ASSERT_TRUE(record(db, "reconciled", 0, 5000, "2024-03-01")); },
         [](Database& db, int attempt) {
             return outcome_of(reconciliation_service::add_reconciliation(
                 db, id("main"), date(attempt == 1 ? "2024-03-31" : "2024-04-30"), eur(-5000), date("2024-06-01")));
         }},
        {"an import of a bank's export", [](Database&) {}, import_file},
        {"a scheduled payment posted",
         [](Database& db) {
             auto connection = db.acquire();
             ASSERT_TRUE(connection);
             ASSERT_TRUE(
                 (*connection)
                     ->execute_script(with_uuids(
                         "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, "
                         "currency_code, "
                         "category_id, frequency, start_date, end_date, active, rule_kind, destination_account_id, "
                         "archived) "
                         "VALUES (@gym, @home, @main, 'Gym', -3500, 'EUR', @food, 'monthly', '2024-01-15', NULL, 1, "
                         "'standard', NULL, 0);"
                         "INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, label, "
                         "amount_minor, "
                         "category_id, rule_kind, destination_account_id, account_id, currency_code, frequency, "
                         "end_date, "
                         "active, schedule_start_date) VALUES (@gym_revision, @gym, '2024-01-15', 'Gym', -3500, @food, "
                         "'standard', NULL, @main, 'EUR', 'monthly', NULL, 1, '2024-01-15');")));
         },
         [](Database& db, int attempt) -> Result<void> {
             const auto today = date("2024-06-30");
             auto preview = recurring_posting_service::preview_occurrence(
                 db, {id("gym"), date(attempt == 1 ? "2024-02-15" : "2024-03-15"), today});
             if (!preview) return fail(preview.error());
             return outcome_of(recurring_posting_service::confirm_posting(db, {*preview, today}));
         }},
    };
    return paths;
}

bool is_hex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0 && !std::isupper(static_cast<unsigned char>(c));
}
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
    std::string out = "schema:\n";
    for (const auto& row : db.rows("SELECT type, name, sql FROM sqlite_schema ORDER BY type, name")) {
        std::string sql = row[2];
        std::replace(sql.begin(), sql.end(), '\n', ' ');
        out += "  " + row[0] + ' ' + row[1] + ": " + sql + '\n';
    }
    for (const auto& table : db.column("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                       "'sqlite_%' ORDER BY name")) {
        std::vector<std::string> lines;
        // How long each migration took is a measurement, not data.
        std::string columns;
        for (const auto& column : db.column("SELECT name FROM pragma_table_info('" + table + "')")) {
            if (column == "execution_time") continue;
            columns += (columns.empty() ? "\"" : ", \"") + column + '"';
        }
        for (const auto& row : db.rows("SELECT " + columns + " FROM \"" + table + "\"")) {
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

// The lines of `actual` and of `expected` that the other lacks, each table named.
std::string differences(const std::string& expected, const std::string& actual) {
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::string table;
        std::size_t start = 0;
        while (start < text.size()) {
            const auto end = text.find('\n', start);
            std::string line = text.substr(start, end - start);
            if (!line.starts_with("  ")) table = line;
            out.push_back(table + line);
            start = end == std::string::npos ? text.size() : end + 1;
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto want = lines(expected);
    const auto got = lines(actual);
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(missing));
    std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(extra));
    std::string out;
    std::size_t shown = 0;
    for (const auto& line : missing) {
        if (++shown <= 12) out += "  - " + line.substr(0, 200) + '\n';
    }
    for (const auto& line : extra) {
        if (++shown <= 24) out += "  + " + line.substr(0, 200) + '\n';
    }
    if (shown > 24) out += "  (" + std::to_string(shown) + " lines differ)\n";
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

// How many random parts of the unsynced writes each power cut also tries: 3 here,
// QUILLMOOR_POWER_CUT_SEEDS for a longer sweep by hand.
std::uint32_t partial_cache_seeds() {
    if (const char* text = std::getenv("QUILLMOOR_POWER_CUT_SEEDS"); text != nullptr) {
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    }
    return 3;
}

// A fault and how it is planned.
struct Injection {
    std::string name;
    std::function<void()> plan;
    bool power_cut = false;
    std::uint32_t seed = 0;
    // What a write it fails reports: a full disk, or the disk's I/O error (a machine
    // switched off answers every call with one).
    ApplicationError::Kind refusal = ApplicationError::Kind::DiskFailure;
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
            out.push_back({"I/O error at " + std::string{kind.name} + " " + std::to_string(at), [=] {
                               vfs::plan({kind.call, at, kind.code, false});
                           }});
        }
    }
    for (std::uint64_t at = 1; at <= counts.at(vfs::Call::write); ++at) {
        out.push_back({"disk full from write " + std::to_string(at),
                       [=] {
                           vfs::plan({vfs::Call::write, at, SQLITE_FULL, true});
                       },
                       false, 0, ApplicationError::Kind::DiskFull});
    }
    // Power lost at each sync (before it reaches the disk) and after the write
    // returned, every unsynced write lost, or a random part of them.
    for (std::uint64_t at = 1; at <= counts.at(vfs::Call::sync) + 1; ++at) {
        for (std::uint32_t seed = 0; seed <= partial_cache_seeds(); ++seed) {
            const std::string moment = at <= counts.at(vfs::Call::sync) ? "at sync " + std::to_string(at)
                                                                        : std::string{"after the write returned"};
            out.push_back(
                {"power cut " + moment + (seed == 0 ? "" : ", part of the cache written, seed " + std::to_string(seed)),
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

// What one act under a fault reported, and the data file it may leave open.
struct Outcome {
    bool success = false;
    std::optional<Database> database;
    // The refusal a failed write reported (a start that fails reports none).
    std::optional<ApplicationError::Kind> refusal = std::nullopt;
};
// Opens the file and makes the write, calling `start_faults` where faults begin.
using Act = std::function<Outcome(const std::filesystem::path& file, const std::function<void()>& start_faults)>;

// Runs `act` on copies of `base` under every fault it reaches; `retry` makes the next
// write on the sound disk.
// `between` are files holding the states an act of several committed steps passes
// through (a migration over several versions), each as sound as the last.
void run_fault_matrix(const std::string& name, const TempDir& dir, const std::filesystem::path& base, const Act& act,
                      const std::function<bool(Database&)>& retry,
                      const std::vector<std::filesystem::path>& between = {}) {
    const std::set<std::string> known = identifiers_in(stored_state(base, {}));
    std::set<std::string> steps;
    for (const auto& step : between) steps.insert(stored_state(step, known));
    const std::string before = stored_state(base, known);
    const auto file = dir.file("quillmoor.sqlite");
    const auto fresh_copy = [&] {
        std::filesystem::remove(storage::DatabaseLock::lock_path(file));
        std::filesystem::copy_file(base, file, std::filesystem::copy_options::overwrite_existing);
    };

    // The act without a fault: the state after it, and the calls it makes.
    fresh_copy();
    std::map<vfs::Call, std::uint64_t> counts;
    {
        Outcome clean = act(file, [] { vfs::arm(); });
        ASSERT_TRUE(clean.success) << name;
        for (const auto call :
             {vfs::Call::read, vfs::Call::write, vfs::Call::sync, vfs::Call::truncate, vfs::Call::remove}) {
            counts[call] = vfs::count(call);
        }
        vfs::disarm();
        if (clean.database) std::move(*clean.database).close();
    }
    const std::string after = stored_state(file, known);
    ASSERT_NE(before, after) << name;
    ASSERT_GT(counts[vfs::Call::sync], 0u) << name << " never syncs";

    int tried = 0;
    for (const auto& injection : injections(counts)) {
        SCOPED_TRACE(name + ": " + injection.name);
        fresh_copy();
        Outcome outcome = act(file, [&] {
            vfs::arm();
            injection.plan();
        });
        if (injection.power_cut) {
            vfs::cut_power_now();
            if (outcome.database) std::move(*outcome.database).close();
            vfs::restore_disk(injection.seed);
        } else {
            vfs::disarm();
            if (outcome.database) std::move(*outcome.database).close();
        }
        // What the disk holds (a journal left hot is rolled back by this first open),
        // then the program starts again on the file.
        const std::string state = stored_state(file, known);
        std::move(open_data_file(file)).close();
        EXPECT_EQ(soundness(file), "");
        const bool is_before = state == before;
        const bool is_after = state == after;
        const bool is_step = steps.contains(state);
        EXPECT_TRUE(is_before || is_after || is_step) << "a partial state; beside the state before:\n"
                                                      << differences(before, state) << "beside the state after:\n"
                                                      << differences(after, state);
        if (is_before || is_after || is_step) {
            EXPECT_EQ(outcome.success, is_after)
                << (outcome.success ? "reported success, the write is lost" : "reported failure, the write is stored");
            if (!outcome.success && outcome.refusal) {
                EXPECT_EQ(ApplicationError::name(*outcome.refusal), ApplicationError::name(injection.refusal))
                    << "the refusal a screen words";
            }
        }
        // The disk is sound again: the next write succeeds.
        {
            Database database = open_data_file(file);
            EXPECT_TRUE(retry(database)) << "the next write after the fault fails";
            std::move(database).close();
        }
        ++tried;
        if (::testing::Test::HasFailure()) break;  // one fault's report is enough to read
    }
    std::printf("%s: %d faults over %llu reads, %llu writes, %llu syncs, %llu truncations, %llu removals\n",
                name.c_str(), tried, static_cast<unsigned long long>(counts[vfs::Call::read]),
                static_cast<unsigned long long>(counts[vfs::Call::write]),
                static_cast<unsigned long long>(counts[vfs::Call::sync]),
                static_cast<unsigned long long>(counts[vfs::Call::truncate]),
                static_cast<unsigned long long>(counts[vfs::Call::remove]));
}

class DiskFaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vfs::install(); }
    void TearDown() override { vfs::disarm(); }
    TempDir dir;
};

class WritePathFaultsTest : public DiskFaultsTest, public ::testing::WithParamInterface<std::size_t> {};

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
    run_fault_matrix(
        path.name, dir, base,
        [&](const std::filesystem::path& file, const std::function<void()>& start_faults) {
            Outcome outcome{false, open_data_file(file)};
            start_faults();
            const auto written = path.write(*outcome.database, 1);
            outcome.success = written.has_value();
            if (!written) outcome.refusal = written.error().kind();
            return outcome;
        },
        [&](Database& database) { return path.write(database, 2).has_value(); });
}

INSTANTIATE_TEST_SUITE_P(WritePaths, WritePathFaultsTest, ::testing::Range<std::size_t>(0, write_paths().size()),
                         [](const auto& info) {
                             std::string name = write_paths()[info.param].name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// A file of an older version is migrated when it opens: a fault during the
// migration leaves the older file as it was, which the next start migrates.
TEST_F(DiskFaultsTest, AMigrationFromAnOlderVersionIsWhollyDoneOrNot) {
    constexpr std::int64_t kOlder = 44;  // before the kept sums existed
    const auto base = dir.file("base.sqlite");
    {
        TestDb old = storage::testing::open_test_db(dir, kOlder, "base.sqlite");
        ASSERT_EQ(old.exec(with_uuids(std::string{kHousehold} + R"sql(
INSERT INTO transactions VALUES (@t1, @home, '2024-01-05', 'posted', 'Loyer', 'standard'),
    (@t2, @home, '2024-02-07', 'posted', 'Salaire', 'standard');
INSERT INTO transaction_entries VALUES (@e1, @t1, @main, -80000, 'EUR'), (@e2, @t2, @main, 250000, 'EUR');
)sql")),
                  "");
    }
    // The file as each version between leaves it.
    std::vector<std::filesystem::path> between;
    const auto latest = storage::migrations().back().version;
    for (std::int64_t version = kOlder + 1; version < latest; ++version) {
        const auto step = dir.file("version-" + std::to_string(version) + ".sqlite");
        std::filesystem::copy_file(base, step);
        storage::OpenOptions options;
        options.migration_options.stop_after = version;
        auto opened = Database::lock_and_open(step, options);
        ASSERT_TRUE(opened) << opened.error().debug();
        std::move(*opened).close();
        between.push_back(step);
    }
    run_fault_matrix(
        "a migration from an older version", dir, base,
        [](const std::filesystem::path& file, const std::function<void()>& start_faults) {
            start_faults();
            auto opened = Database::lock_and_open(file);
            Outcome outcome{opened.has_value(), std::nullopt};
            if (opened) outcome.database.emplace(std::move(*opened));
            return outcome;
        },
        [](Database& database) { return record(database, "after", 1, 1500, "2024-05-06").has_value(); }, between);
}

}  // namespace
}  // namespace quillmoor::application
