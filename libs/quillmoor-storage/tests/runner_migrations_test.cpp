/*
 * Runs the migration runner over temporary SQLite files and checks what it leaves behind. Four
 * fixture scripts are read once into a shared read-only list, and tests hand the runner a prefix
 * of it: three for a good run, four to end in a failure. The direct tests then query the record
 * table; an empty string from `migrate` or `exec` means success. The parameterised tests migrate a
 * file, tamper with it, close it, and then try the locked open, which must refuse without changing
 * a byte.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "quillmoor/storage/database.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::StorageTest;
using testing::TestDb;

// The fixture migrations of tests/fixtures, read once and kept alive.
struct Fixtures {
    // Declared before `list`, so the strings are destroyed after the migrations built from them.
    std::vector<std::string> texts;
    std::vector<Migration> list;

    Fixtures() {
        const std::vector<std::pair<std::string, std::string>> files = {
            {"0001_start.sql", "start"},
            {"0002_widgets.sql", "widgets"},
            {"0003_widget_sizes.sql", "widget sizes"},
            {"0004_failing.sql", "failing"},
        };
        // Reserving up front keeps `push_back` from reallocating, so strings already stored do not
        // move while later ones are added; a view of `texts.back()` would dangle after such a
        // move.
        texts.reserve(files.size());
        for (const auto& [name, description] : files) {
            // Binary mode keeps line endings as they are on disk, because the checksum covers the
            // exact bytes.
            std::ifstream in{std::filesystem::path(QUILLMOOR_STORAGE_FIXTURES_DIR) / name, std::ios::binary};
            std::ostringstream buffer;
            buffer << in.rdbuf();
            texts.push_back(buffer.str());
            // The version is the list size before the push plus one: 0 + 1 = 1 for the first file,
            // 3 + 1 = 4 for the last. The order of `files` must therefore follow the numbers in
            // the file names.
            list.push_back(Migration::make(static_cast<std::int64_t>(list.size()) + 1, description, texts.back()));
        }
    }

    // The first `count` migrations: 3 is the good set, 4 ends with a failing one.
    [[nodiscard]] std::span<const Migration> first(std::size_t count) const {
        // `count` may be at most 4, the number loaded; `span::first` has undefined behaviour
        // beyond the size.
        return std::span<const Migration>(list).first(count);
    }
};

const Fixtures& fixtures() {
    // Built on the first call and kept until the program ends, so spans handed out by `first` stay
    // valid.
    static const Fixtures instance;
    return instance;
}

TestDb fresh(const testing::TempDir& dir) {
    return TestDb::open_raw(testing::create_empty_file(dir.file("data.sqlite")));
}

class RunnerTest : public StorageTest {};

TEST_F(RunnerTest, EmptyFileGetsEveryMigrationAndItsRecord) {
    TestDb db = fresh(dir);
    ASSERT_EQ(db.migrate(fixtures().first(3)), "");

    // A SHA-384 digest has 384 / 8 = 48 bytes. The execution time differs from run to run, so the
    // query checks just its sign.
    EXPECT_EQ(db.rows("SELECT version, description, success, length(checksum), execution_time >= 0 "
                      "FROM _quillmoor_migrations ORDER BY version"),
              (std::vector<std::vector<std::string>>{
                  {"1", "start", "1", "48", "1"},
                  {"2", "widgets", "1", "48", "1"},
                  {"3", "widget sizes", "1", "48", "1"},
              }));
    EXPECT_EQ(db.value("SELECT hex(checksum) FROM _quillmoor_migrations WHERE version = 2"), [] {
        // SQLite's `hex()` writes capital letters, so the expected digest is raised to capitals
        // too. The cast to unsigned char is needed because `toupper` is undefined for negative
        // values.
        std::string hex = to_hex(sha384(fixtures().texts[1]));
        for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return hex;
    }());
    EXPECT_EQ(db.exec("INSERT INTO widgets (id, name) VALUES ('a', 'x'); UPDATE widgets SET name = 'y'"),
              "widget name is locked");
}

TEST_F(RunnerTest, RunningAgainChangesNothing) {
    TestDb db = fresh(dir);
    ASSERT_EQ(db.migrate(fixtures().first(3)), "");
    const auto records = db.rows("SELECT * FROM _quillmoor_migrations ORDER BY version");
    const auto before = testing::read_bytes(db.path());
    ASSERT_EQ(db.migrate(fixtures().first(3)), "");
    EXPECT_EQ(db.rows("SELECT * FROM _quillmoor_migrations ORDER BY version"), records);
    // Comparing the whole file also catches a write that leaves the records equal.
    EXPECT_EQ(testing::read_bytes(db.path()), before);
}

TEST_F(RunnerTest, StopAfterLeavesLaterMigrationsForALaterRun) {
    TestDb db = fresh(dir);
    ASSERT_EQ(db.migrate(fixtures().first(3), 2), "");
    EXPECT_EQ(db.column("SELECT version FROM _quillmoor_migrations ORDER BY version"),
              (std::vector<std::string>{"1", "2"}));
    // Rows in the form of migration 2, converted by migration 3.
    ASSERT_EQ(db.exec("INSERT INTO widgets (id, name) VALUES ('a', 'four'), ('b', 'sixsix')"), "");
    // Versions 1 and 2 are already recorded, so just 3 runs. It must convert the existing rows:
    // 'four' gets size 4 and 'sixsix' size 6.
    ASSERT_EQ(db.migrate(fixtures().first(3)), "");
    EXPECT_EQ(db.rows("SELECT id, size FROM widgets ORDER BY id"),
              (std::vector<std::vector<std::string>>{{"a", "4"}, {"b", "6"}}));
}

TEST_F(RunnerTest, AFailingMigrationLeavesNeitherItsChangesNorItsRecord) {
    TestDb db = fresh(dir);
    const std::string error = db.migrate(fixtures().first(4));
    EXPECT_NE(error.find("Statement(version 4"), std::string::npos) << error;
    EXPECT_NE(error.find("CHECK constraint failed"), std::string::npos) << error;
    // The earlier migrations of the same run stay applied.
    EXPECT_EQ(db.column("SELECT version FROM _quillmoor_migrations ORDER BY version"),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_schema WHERE name = 'gadgets'"), "0");
    // Autocommit is on when no transaction is open, so the failed migration was rolled back and
    // not left pending.
    EXPECT_TRUE(db.connection().in_autocommit());
}

TEST_F(RunnerTest, AMissingLowerMigrationIsAppliedBeforeAChecksumMismatchStops) {
    TestDb db = fresh(dir);
    ASSERT_EQ(db.migrate(fixtures().first(1)), "");
    // Records version 3 by hand with a checksum that does not match and leaves version 2 out. The
    // runner goes through the list in order, so it applies 2 before it stops at 3.
    ASSERT_EQ(db.exec("INSERT INTO _quillmoor_migrations (version, description, success, checksum, execution_time) "
                      "VALUES (3, 'widget sizes', TRUE, zeroblob(48), 0)"),
              "");
    EXPECT_EQ(db.migrate(fixtures().first(3)), "ChecksumMismatch(version 3)");
    EXPECT_EQ(db.column("SELECT version FROM _quillmoor_migrations ORDER BY version"),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_schema WHERE name = 'widgets'"), "1");
}

TEST_F(RunnerTest, AListThatIsNotNumberedFromOneIsRefused) {
    TestDb db = fresh(dir);
    const std::vector<Migration> gap = {fixtures().list[0], fixtures().list[2]};
    EXPECT_EQ(db.migrate(gap), "InvalidList(version 3)");
    // An empty schema shows that the numbering is checked before even the record table is created.
    EXPECT_EQ(db.value("SELECT count(*) FROM sqlite_schema"), "0");
}

// A file the program does not recognise is refused through a real open: it is
// left byte for byte as it was and its lock is released.
struct Refusal {
    // Becomes part of the test's name, so it may hold letters, digits and underscores.
    const char* name;
    // Changes the migrated file; the changes are committed before the open.
    void (*tamper)(TestDb&);
    MigrationError::Kind kind;
    // The migration named by the error, or 0 where the whole file is refused and no single
    // migration is to blame.
    std::int64_t version;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusalTest : public StorageTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, LeavesTheFileByteIdenticalAndReleasesTheLock) {
    const auto path = testing::create_empty_file(dir.file("quillmoor.sqlite"));
    {
        TestDb db = TestDb::open_raw(path);
        ASSERT_EQ(db.migrate(fixtures().first(3)), "");
        ASSERT_EQ(db.exec("INSERT INTO widgets (id, name) VALUES ('w', 'kept')"), "");
        // A failed ASSERT inside `tamper` returns from that function alone; the test goes on but
        // is reported as failed. The end of this block closes the connection before the bytes are
        // read.
        GetParam().tamper(db);
    }
    const auto before = testing::read_bytes(path);

    OpenOptions options;
    options.migrations = fixtures().first(3);
    auto refused = Database::lock_and_open(path, options);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), StorageError::Kind::Migration);
    EXPECT_EQ(refused.error().message(), "SQLite migration failed");
    ASSERT_NE(refused.error().migration_error(), nullptr);
    EXPECT_EQ(refused.error().migration_error()->kind, GetParam().kind);
    EXPECT_EQ(refused.error().migration_error()->version, GetParam().version);

    EXPECT_EQ(testing::read_bytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("quillmoor.sqlite-journal")));
    // Acquiring works just if the refused open gave its lock back.
    EXPECT_TRUE(DatabaseLock::acquire(path));
}

INSTANTIATE_TEST_SUITE_P(
    Runner, RefusalTest,
    ::testing::Values(
        Refusal{"FailedRecord",
                [](TestDb& db) {
                    ASSERT_EQ(db.exec("UPDATE _quillmoor_migrations SET success = FALSE WHERE version = 2"), "");
                },
                MigrationError::Kind::FailedRecord, 2},
        Refusal{"UnknownVersion",
                [](TestDb& db) {
                    ASSERT_EQ(db.exec("INSERT INTO _quillmoor_migrations "
                                      "(version, description, success, checksum, execution_time) "
                                      "SELECT 4, 'from a newer program', TRUE, checksum, 1 "
                                      "FROM _quillmoor_migrations WHERE version = 3"),
                              "");
                },
                MigrationError::Kind::UnknownVersion, 4},
        Refusal{"ChecksumOneByteOff",
                [](TestDb& db) {
                    MigrationChecksum checksum = fixtures().list[1].checksum;
                    // Flips the lowest bit of the last of the 48 bytes, which a comparison of a
                    // shorter prefix would miss.
                    checksum[47] ^= 0x01;
                    auto update =
                        db.connection().prepare("UPDATE _quillmoor_migrations SET checksum = ?1 WHERE version = 2");
                    ASSERT_TRUE(update);
                    ASSERT_EQ(update->bind_blob(1, checksum).execute(), 1);
                },
                MigrationError::Kind::ChecksumMismatch, 2},
        Refusal{"ChecksumStoredAsText",
                [](TestDb& db) {
                    // The digest is right but stored as 96 characters of text; the type and length
                    // differ from a 48-byte blob, so it must count as a mismatch.
                    ASSERT_EQ(db.exec("UPDATE _quillmoor_migrations SET checksum = hex(checksum) WHERE version = 1"),
                              "");
                },
                MigrationError::Kind::ChecksumMismatch, 1},
        // Another program's database: tables, no record table. Migrating it would
        // make it look like a data file of ours.
        Refusal{"ForeignDatabase", [](TestDb& db) { ASSERT_EQ(db.exec("DROP TABLE _quillmoor_migrations"), ""); },
                MigrationError::Kind::ForeignDatabase, 0},
        Refusal{"ForeignDatabaseWithOnlyAView",
                [](TestDb& db) {
                    // Leaves a view in the file, so the check for foreign content has to look at
                    // more than tables.
                    ASSERT_EQ(db.exec("DROP TABLE _quillmoor_migrations; DROP TABLE widgets; "
                                      "CREATE VIEW answer AS SELECT 42 AS n"),
                              "");
                },
                MigrationError::Kind::ForeignDatabase, 0}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmoor::storage
