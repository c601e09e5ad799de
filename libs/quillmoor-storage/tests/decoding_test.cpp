/*
 * Checks how stored SQLite values become typed values and which error an unreadable one gives. The
 * row tests run a SELECT against a database that starts as an empty file and read the columns by
 * name from a Row, so the SQL text is itself the test data. The other tests hand text straight to
 * the parsers, comparisons and conversions. Row reports a failure as a DecodeError kind, and the
 * decode functions built on it answer with an ApplicationError instead.
 */
#include <gtest/gtest.h>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using testing::StorageTest;
using testing::TestDb;

// Compared with whole results as std::unexpected(repository), so such a check fails on a decoded
// value as well as on an error of another kind.
const ApplicationError repository{ApplicationError::Kind::Repository};

// Pass real calendar dates only: the result of from_ymd is dereferenced without a check.
CalendarDate date(int y, unsigned m, unsigned d) { return *CalendarDate::from_ymd(y, m, d); }

class RowTest : public StorageTest {
protected:
    // Uses `dir` from the base fixture, which exists by now because base classes are constructed
    // before members.
    TestDb db = TestDb::open_raw(testing::create_empty_file(dir.file("data.sqlite")));

    // Runs `sql` (one row) and hands the row to `check`.
    template <typename F>
    void with_row(std::string_view sql, F check) {
        // An ASSERT that fails here leaves only this helper, so `check` is skipped but the calling
        // test carries on after with_row.
        auto statement = db.connection().prepare(sql);
        ASSERT_TRUE(statement) << statement.error().message;
        ASSERT_EQ(statement->step(), true);
        // The row is handed over while the statement is alive and standing on it, so `check`
        // should not keep it for later.
        check(statement->row());
    }
};

// The value in `broken` has the type TEXT, but its one byte 0xff can't occur in UTF-8. That
// separates a value of the wrong type from one of the right type with bad content.
TEST_F(RowTest, ColumnsAreReadByNameWithTheirStoredType) {
    with_row(
        "SELECT 42 AS amount_minor, 'abc' AS label, NULL AS note, 1.5 AS ratio, x'00ff' AS data, "
        "CAST(x'ff' AS TEXT) AS broken",
        [](const Row& row) {
            using K = DecodeError::Kind;
            EXPECT_EQ(row.int64("amount_minor"), 42);
            EXPECT_EQ(row.text("label"), "abc");
            // value() unwraps the result before the comparison, so a failed read can't pass for an
            // empty value. The same NULL is empty both as text and as an integer.
            EXPECT_EQ(row.optional_text("note").value(), std::nullopt);
            EXPECT_EQ(row.optional_int64("note").value(), std::nullopt);
            EXPECT_EQ(row.optional_int64("amount_minor").value(), 42);
            EXPECT_EQ(row.blob("data"), (std::vector<std::uint8_t>{0x00, 0xff}));

            const std::vector<std::pair<DecodeResult<std::string>, K>> text_failures = {
                {row.text("missing"), K::MissingColumn},  {row.text("note"), K::UnexpectedNull},
                {row.text("amount_minor"), K::WrongType}, {row.text("data"), K::WrongType},
                {row.text("broken"), K::InvalidValue},
            };
            for (const auto& [result, kind] : text_failures) {
                ASSERT_FALSE(result);
                EXPECT_EQ(result.error().kind, kind) << result.error().debug();
            }
            // A ratio of 1.5 is refused, not cut to 1, and a name that differs only in case counts
            // as a missing column.
            const std::vector<std::pair<DecodeResult<std::int64_t>, K>> int_failures = {
                {row.int64("label"), K::WrongType},
                {row.int64("ratio"), K::WrongType},
                {row.int64("note"), K::UnexpectedNull},
                {row.int64("Amount_Minor"), K::MissingColumn},
            };
            for (const auto& [result, kind] : int_failures) {
                ASSERT_FALSE(result);
                EXPECT_EQ(result.error().kind, kind) << result.error().debug();
            }
            // A column of another type is refused even when optional.
            EXPECT_FALSE(row.optional_int64("label"));
            // Above storage, every decoding failure is the one repository error.
            EXPECT_EQ(repository_error(row.text("note").error()), repository);
            // Read as bytes, the value that text() refuses comes back whole, since no UTF-8 rule
            // applies to it.
            EXPECT_EQ(row.optional_bytes("broken").value(), (std::vector<std::uint8_t>{0xff}));
        });
}

// Names are looked up from where the last one was found: whatever order a row is read
// in, a name is its column's, a name two columns share is the first's, and the next
// run of a statement that was prepared again (its table changed) finds its new columns.
TEST_F(RowTest, ColumnsAreFoundByNameInAnyOrderRunAfterRun) {
    ASSERT_TRUE(
        db.connection().execute_script("CREATE TABLE t (id TEXT, amount INTEGER); "
                                       "INSERT INTO t VALUES ('a', 1); CREATE TABLE u (id TEXT, note TEXT); "
                                       "INSERT INTO u VALUES ('b', 'x');"));
    // One row in each table gives one joined row with the columns id, amount, id, note at
    // positions 0 to 3. Both stars are expanded when the statement is prepared.
    auto statement = db.connection().prepare("SELECT t.*, u.* FROM t, u");
    ASSERT_TRUE(statement) << statement.error().message;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(statement->step(), true);
        const Row row = statement->row();
        // Starting with the last column makes the search for `id` begin behind both columns of
        // that name. It must still end at position 0 with "a", not at position 2 with "b".
        EXPECT_EQ(row.text("note"), "x");
        EXPECT_EQ(row.text("id"), "a");
        EXPECT_EQ(row.int64("amount"), 1);
        EXPECT_EQ(row.text("note"), "x");
        EXPECT_EQ(row.text("id"), "a");
        // Asking for the same name twice in a row must not move on to the second `id`, and neither
        // must the failed lookup that follows.
        EXPECT_EQ(row.text("id"), "a");
        EXPECT_FALSE(row.has_column("missing"));
        EXPECT_EQ(row.text("id"), "a");
        EXPECT_EQ(row.has_column("added"), run == 1);
        if (run == 1) {
            EXPECT_EQ(row.text("added"), "new");
        }
        ASSERT_EQ(statement->step(), false);
        // Stepped to its end and reset, the same statement can run again in the next pass, after
        // the table has changed.
        statement->reset();
        if (run == 0) {
            // The row already in `u` takes the default, so run 1 reads "new" without another
            // INSERT.
            ASSERT_TRUE(db.connection().execute_script("ALTER TABLE u ADD COLUMN added TEXT DEFAULT 'new'"));
        }
    }
}

TEST(UuidText, AnIdThatDoesNotParseIsARepositoryFailure) {
    // The final "g" is not a hexadecimal digit; length and hyphens are as they should be.
    EXPECT_EQ(parse_entity_id("67e55044-10b1-426f-9247-bb680e5fe0cg"), std::unexpected(repository));
    EXPECT_EQ(parse_entity_id("67E55044-10B1-426F-9247-BB680E5FE0C8"),
              *domain::EntityId::parse("67e55044-10b1-426f-9247-bb680e5fe0c8"));
}

TEST_F(RowTest, IdentifierColumns) {
    // The first id is written without hyphens and in upper case, yet it must equal the usual form.
    with_row("SELECT '67E5504410B1426F9247BB680E5FE0C8' AS id, NULL AS parent_id, 'x' AS bad_id, 7 AS number_id",
             [](const Row& row) {
                 EXPECT_EQ(decode_id_column(row, "id"),
                           *domain::EntityId::parse("67e55044-10b1-426f-9247-bb680e5fe0c8"));
                 // The same NULL is an error for the required reader and an empty value for the
                 // optional one.
                 EXPECT_EQ(decode_id_column(row, "parent_id"), std::unexpected(repository));
                 EXPECT_EQ(decode_optional_id_column(row, "parent_id").value(), std::nullopt);
                 EXPECT_EQ(decode_id_column(row, "bad_id"), std::unexpected(repository));
                 EXPECT_EQ(decode_id_column(row, "number_id"), std::unexpected(repository));
                 EXPECT_EQ(decode_id_column(row, "missing_id"), std::unexpected(repository));
             });
}

TEST(StoredDate, IsStrictYearMonthDay) {
    EXPECT_EQ(parse_stored_date("2024-02-29"), date(2024, 2, 29));
    // Each text breaks one rule: a day or month that doesn't exist, 29 February outside a leap
    // year, trailing or leading characters, missing zero padding, a short year, other separators,
    // or no text at all.
    for (const char* text : {"2024-02-30", "2023-02-29", "2024-02-29x", "2024-2-29", "24-02-29", "2024/02/29",
                             " 2024-02-29", "2024-13-01", ""}) {
        EXPECT_EQ(parse_stored_date(text), std::unexpected(repository)) << text;
    }
}

TEST(StoredDate, TextComparisons) {
    const CalendarDate may_first = date(2024, 5, 1);
    // Both comparisons include the day itself. They differ on a missing date: this one answers
    // false, the one below true.
    EXPECT_TRUE(stored_date_on_or_before("2024-05-01", may_first));
    EXPECT_TRUE(stored_date_on_or_before("2024-04-30", may_first));
    EXPECT_FALSE(stored_date_on_or_before("2024-05-01", date(2024, 4, 30)));
    EXPECT_FALSE(stored_date_on_or_before(std::nullopt, may_first));

    EXPECT_TRUE(stored_date_none_or_on_or_after(std::nullopt, may_first));
    EXPECT_TRUE(stored_date_none_or_on_or_after("2024-05-01", may_first));
    EXPECT_FALSE(stored_date_none_or_on_or_after("2024-05-01", date(2024, 5, 2)));
    // Zero-padded text orders like the calendar across years and months.
    EXPECT_TRUE(stored_date_none_or_on_or_after("2024-10-01", date(2024, 9, 30)));
    // The year decides first: 2025-01-01 is later than 2024-12-31 although its month and day are
    // smaller.
    EXPECT_FALSE(stored_date_on_or_before("2025-01-01", date(2024, 12, 31)));
}

TEST(SharedConversions, IdentifiersAndTexts) {
    EXPECT_EQ(optional_id_text(std::nullopt), std::nullopt);
    const EntityId id = EntityId::generate();
    EXPECT_EQ(optional_id_text(id), id.to_string());

    // A given text is returned as it is, without being checked as an id; only a missing one is
    // replaced by a new id.
    EXPECT_EQ(id_text_or_new("given"), "given");
    const std::string first = id_text_or_new(std::nullopt);
    const std::string second = id_text_or_new(std::nullopt);
    // 32 hexadecimal digits and 4 hyphens make 36 characters.
    EXPECT_EQ(first.size(), 36U);
    EXPECT_TRUE(domain::EntityId::parse(first));
    EXPECT_NE(first, second);

    EXPECT_EQ(optional_text_copy(std::nullopt), std::nullopt);
    EXPECT_EQ(optional_text_copy(std::string_view{"abc"}), "abc");

    EXPECT_EQ(optional_utf8_text(std::nullopt), std::nullopt);
    // 0xc3 0xa9 is one two-byte character and is kept. In the next case 0xff spoils the whole
    // text, so the leading "a" is not returned either.
    EXPECT_EQ(optional_utf8_text(std::vector<std::uint8_t>{'c', 'a', 'f', 0xc3, 0xa9}), "caf\xc3\xa9");
    EXPECT_EQ(optional_utf8_text(std::vector<std::uint8_t>{'a', 0xff}), std::nullopt);
}

enum class TransactionKind { Standard, Transfer, AccountOpening, AssetTransfer };
// decode_word_column gets this table as an argument and matches words exactly, so "Transfer" is
// refused although "transfer" is listed.
constexpr std::pair<std::string_view, TransactionKind> transaction_kinds[] = {
    {"standard", TransactionKind::Standard},
    {"transfer", TransactionKind::Transfer},
    {"account_opening", TransactionKind::AccountOpening},
    {"asset_transfer", TransactionKind::AssetTransfer},
};

TEST_F(RowTest, WordsFlagsAndCurrencies) {
    with_row(
        "SELECT 'transfer' AS known, 'Transfer' AS cased, 'refund' AS unknown, 1 AS active, 2 AS odd, "
        "'EUR' AS currency_code, 'EURO' AS bad_currency",
        [](const Row& row) {
            EXPECT_EQ(decode_word_column(row, "known", transaction_kinds), TransactionKind::Transfer);
            EXPECT_EQ(decode_word_column(row, "cased", transaction_kinds), std::unexpected(repository));
            EXPECT_EQ(decode_word_column(row, "unknown", transaction_kinds), std::unexpected(repository));
            EXPECT_EQ(decode_flag_column(row, "active"), true);
            // A flag of 2 is refused, not taken as true for being nonzero.
            EXPECT_EQ(decode_flag_column(row, "odd"), std::unexpected(repository));
            EXPECT_EQ(decode_currency_column(row, "currency_code"), domain::Currency::parse("EUR"));
            // A refusal of the validating constructor comes back unchanged.
            auto refused = decode_currency_column(row, "bad_currency");
            ASSERT_FALSE(refused);
            // The column holds readable text, so the error keeps the Domain kind and isn't turned
            // into a repository error.
            EXPECT_EQ(refused.error().kind(), ApplicationError::Kind::Domain);
        });
}

TEST_F(RowTest, DateColumns) {
    with_row("SELECT '2024-02-29' AS start_date, NULL AS end_date, '2024-02-30' AS bad_date", [](const Row& row) {
        EXPECT_EQ(decode_date_column(row, "start_date"), date(2024, 2, 29));
        EXPECT_EQ(decode_optional_date_column(row, "end_date").value(), std::nullopt);
        EXPECT_EQ(decode_date_column(row, "end_date"), std::unexpected(repository));
        // Optional covers NULL only; a date that is present but impossible is still an error and
        // doesn't read as empty.
        EXPECT_EQ(decode_optional_date_column(row, "bad_date"), std::unexpected(repository));
    });
}

}  // namespace
}  // namespace quillmoor::storage
